/*
 * Loads SVG text into librsvg after giving glow elements ids by which they can be drawn alone. The
 * XML is parsed first for the root's attributes and those ids, then written out again, and librsvg
 * reads that text. Failures of either parser, and later of rendering, become BakeError.
 */
#include "bake/svg/svg_document.h"

#include <librsvg/rsvg.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "bake/bake_error.h"

namespace hueloom::bake {
namespace {

[[noreturn]] void Fail(GError* error) {
  // Copied before g_clear_error frees the error that holds it.
  const std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  throw BakeError("not a usable SVG: " + message);
}

// The query pads the class list with spaces to match whole words: "soft glow" is found, "glowing"
// is not.
std::vector<std::string> NameGlowElements(pugi::xml_document& xml) {
  std::vector<std::string> ids;
  for (const auto& found :
       xml.select_nodes("//*[contains(concat(' ', normalize-space(@class), ' '), ' glow ')]")) {
    pugi::xml_node element = found.node();
    if (!element.attribute("id")) {
      // The number of ids collected so far differs for each element, so no two generated ids are
      // the same.
      element.append_attribute("id") = ("hueloom-glow-" + std::to_string(ids.size())).c_str();
    }
    ids.push_back(element.attribute("id").value());
  }
  return ids;
}

}  // namespace

SvgDocument::SvgDocument(const std::string& text) {
  pugi::xml_document xml;
  if (const auto parsed = xml.load_buffer(text.data(), text.size()); !parsed) {
    throw BakeError(std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset));
  }
  for (const auto& attribute : xml.document_element().attributes()) {
    m_rootAttributes.emplace_back(attribute.name(), attribute.value());
  }
  // Must run before the save, or librsvg would not know the new ids and Render could not find
  // them.
  m_glowIds = NameGlowElements(xml);
  std::ostringstream named;
  xml.save(named, "", pugi::format_raw);

  GError* error = nullptr;
  // A view into named's own buffer, so named must outlive the parsing.
  const std::string_view data = named.view();
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
  if (!handle) Fail(error);
  m_handle.reset(handle, g_object_unref);

  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &m_width, &m_height)) {
    // Librsvg gives no pixel size if, for instance, width and height are percentages. The viewBox
    // lists x, y, width and height, so "0 0 24 12" makes 24 by 12.
    const std::vector<double> viewBox = NumbersIn(RootAttribute("viewBox"));
    if (viewBox.size() == 4) {
      m_width = viewBox[2];
      m_height = viewBox[3];
    }
  }
  // Written as a negation so that NaN is refused too.
  if (!(m_width > 0 && m_height > 0)) throw BakeError("the SVG needs a viewBox, or a width and a height");
}

std::string SvgDocument::RootAttribute(const char* name) const {
  for (const auto& [key, value] : m_rootAttributes) {
    if (key == name) return value;
  }
  return {};
}

void SvgDocument::Render(cairo_t* context, double width, double height, const std::string& id) const {
  const RsvgRectangle viewport{0, 0, width, height};
  const std::string reference = "#" + id;
  GError* error = nullptr;
  // A null id draws everything. A single element is drawn as a layer, in the place it has in the
  // whole document, so its coordinates agree with those of a full rendering.
  if (!rsvg_handle_render_layer(m_handle.get(), context, id.empty() ? nullptr : reference.c_str(), &viewport,
                                &error)) {
    Fail(error);
  }
}

std::vector<double> NumbersIn(std::string_view text) {
  std::vector<double> numbers;
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    double number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // Where no number starts, from_chars does not move, so one character is skipped to keep the
    // loop going. "M1-2" skips the M and gives 1 and -2. A number out of range is passed over
    // whole and not added.
    at = next == at ? at + 1 : next;
  }
  return numbers;
}

}  // namespace hueloom::bake
