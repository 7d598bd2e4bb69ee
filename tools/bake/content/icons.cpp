/*
 * Copies one SVG drawing unchanged as the scalable icon, then renders it into a square PNG for
 * each requested size. The drawing is read and parsed once, whatever the number of sizes.
 */
#include "bake/content/icons.h"

#include <fmt/format.h>

#include "bake/svg/canvas.h"
#include "bake/svg/svg_document.h"

namespace hueloom::bake {

FileSet BakeIcons(const Path& drawing, const std::string& name, const std::vector<int>& sizes) {
  const Bytes source = ReadSource(drawing);
  const SvgDocument document(ToText(source));
  FileSet files{{fmt::format("scalable/apps/{}.svg", name), source}};
  for (const int size : sizes) {
    const Canvas canvas(size, size);
    document.Render(canvas.context(), size, size);
    files[fmt::format("{0}x{0}/apps/{1}.png", size, name)] = EncodePng(canvas.ToBitmap());
  }
  return files;
}

}  // namespace hueloom::bake
