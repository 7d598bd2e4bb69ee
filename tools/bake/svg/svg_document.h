#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): the library's own name for it.

namespace hueloom::bake {

// A parsed SVG that refers to no other file. It stays on the thread that made it. Failures throw BakeError.
class SvgDocument {
 public:
  explicit SvgDocument(const std::string& text);

  // From the root's width and height, else from its viewBox.
  double width() const { return m_width; }
  double height() const { return m_height; }
  // Empty when the root has no such attribute.
  std::string RootAttribute(const char* name) const;
  // The ids of the elements of class "glow", in document order; those without an id are given one.
  const std::vector<std::string>& glowIds() const { return m_glowIds; }

  // Draws the document, or only the element of that id, into the rectangle from the origin to (width,
  // height).
  void Render(cairo_t* context, double width, double height, const std::string& id = {}) const;

 private:
  std::shared_ptr<_RsvgHandle> m_handle;
  std::vector<std::pair<std::string, std::string>> m_rootAttributes;
  std::vector<std::string> m_glowIds;
  double m_width = 0;
  double m_height = 0;
};

// The numbers in an attribute such as "0 0, 24 24" or "matrix(1,0,0,1,0,0)"; whatever is between them is
// skipped.
std::vector<double> NumbersIn(std::string_view text);

}  // namespace hueloom::bake
