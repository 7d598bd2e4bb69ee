/*
 * Reads a picture's visible fills and strokes as coloured areas. The picture is first rendered to
 * plain SVG text, which ShapeReader walks as a tree, handing transforms, opacity and clips down to
 * the children. ReadShapes does this once for each glow group alone and once for the whole
 * picture, then matches the two by fingerprint to learn which shapes glow.
 */
#include "bake/svg/shapes.h"

#include <cairo-svg.h>

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <tuple>

#include "bake/svg/intricacy.h"
#include "bake/svg/path_area.h"

namespace hueloom::bake {
namespace {

constexpr double kPageSize = 1000;
constexpr double kMinOpacity = 0.5;

// Drawing onto cairo's SVG surface resolves styles, units, references and primitives into plain paths.
std::string Simplify(const SvgDocument& picture, const std::string& id) {
  std::string text;
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_svg_surface_create_for_stream(append, &text, kPageSize, kPageSize), cairo_surface_destroy);
  // Declared after the surface, so it is destroyed before it.
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
  picture.Render(context.get(), kPageSize, kPageSize, id);
  // Finishing makes cairo write out the rest of the document, so text is complete only after this.
  cairo_surface_finish(surface.get());
  return text;
}

// Cairo writes a property into the style attribute or as an attribute of its own, depending on its version.
std::string Property(pugi::xml_node node, const std::string& name) {
  if (const auto attribute = node.attribute(name.c_str())) return attribute.value();
  // The leading semicolon lets the first property match like the others, and the search for
  // ";name:" keeps "stroke" from matching "stroke-width". For "fill:none;stroke-width:2" the key
  // is found at 10, so the value starts at 10 + 12 + 2 = 24; with no semicolon after it, substr
  // runs to the end and gives "2".
  std::string style = std::string(";") + node.attribute("style").value();
  std::erase(style, ' ');
  const size_t key = style.find(";" + name + ":");
  if (key == style.npos) return {};
  const size_t value = key + name.size() + 2;
  return style.substr(value, style.find(';', value) - value);
}

double NumberProperty(pugi::xml_node node, const std::string& name, double fallback) {
  const std::vector<double> numbers = NumbersIn(Property(node, name));
  return numbers.empty() ? fallback : numbers[0];
}

Pen PenOf(pugi::xml_node node, const Affine& toPlane) {
  // The path's points are already in the plane, so the width must be scaled to match. The mitre
  // limit is a ratio and stays as it is.
  Pen pen{.width = NumberProperty(node, "stroke-width", 1) * toPlane.scale(),
          .mitreLimit = NumberProperty(node, "stroke-miterlimit", 4)};
  if (Property(node, "stroke-linejoin") == "round") pen.join = LineJoin::Round;
  if (Property(node, "stroke-linejoin") == "bevel") pen.join = LineJoin::Bevel;
  if (Property(node, "stroke-linecap") == "round") pen.cap = LineCap::Round;
  if (Property(node, "stroke-linecap") == "square") pen.cap = LineCap::Square;
  return pen;
}

class ShapeReader {
 public:
  explicit ShapeReader(const std::string& simplified) {
    m_xml.load_buffer(simplified.data(), simplified.size());
    // Indexed up front, as references may point to any place in the document. If an id occurs
    // twice, the first found wins.
    for (const auto& found : m_xml.select_nodes("//*[@id]")) {
      m_byId.emplace(found.node().attribute("id").value(), found.node());
    }
  }

  // Callable only on a temporary, because it moves the shapes out and leaves the reader spent.
  std::vector<Shape> Read() && {
    const double scale = kPlaneSize / kPageSize;
    // SVG's y points down and the plane's points up: page y 0 lands on kPlaneSize, and page y 1000
    // on 0.
    Visit(m_xml.document_element(), {.toPlane = {scale, 0, 0, -scale, 0, kPlaneSize}});
    return std::move(m_shapes);
  }

 private:
  // Passed to Visit by value, so what a node changes reaches its descendants but not its siblings.
  struct State {
    Affine toPlane;
    double opacity = 1;
    std::vector<Geometry> clips{};
  };

  // Follows "#id" or "url(#id)".
  pugi::xml_node Resolve(const std::string& reference) const {
    // Without a '#', npos + 1 wraps to 0 and the whole text is looked up. Without a ')', the rest
    // of the text is the id.
    const size_t start = reference.find('#') + 1;
    const auto found = m_byId.find(reference.substr(start, reference.find(')') - start));
    return found == m_byId.end() ? pugi::xml_node() : found->second;
  }

  void Visit(pugi::xml_node node, State state) {
    const std::string_view name = node.name();
    // Definitions paint nothing where they stand; they are reached through Resolve.
    if (name == "defs") return;
    if (const auto m = NumbersIn(node.attribute("transform").value()); m.size() == 6) {
      // The node's own transform goes on the right, so it applies before those of its ancestors.
      // This must come before the clip and the path are read, as both use it.
      state.toPlane = state.toPlane * Affine{m[0], m[1], m[2], m[3], m[4], m[5]};
    }
    // A group's opacity arrives as a mask of one rectangle; any other mask hides who knows what.
    if (const auto mask = Resolve(Property(node, "mask"))) {
      // A mask without a rectangle falls back to 0, which drops the whole subtree just below.
      state.opacity *= NumberProperty(mask.select_node(".//rect").node(), "fill-opacity", 0);
    }
    if (state.opacity < kMinOpacity) return;
    if (const auto clip = Resolve(Property(node, "clip-path"))) {
      const bool evenOdd = Property(node, "clip-rule") == "evenodd";
      state.clips.push_back(FilledArea(PathOf(clip.first_child(), state.toPlane), evenOdd));
    }

    if (name == "path" || name == "rect") ReadPath(node, state);
    // A reference that leads nowhere gives a null node, which has no name and no children, so
    // visiting it does nothing.
    if (name == "use") Visit(Resolve(node.attribute("xlink:href").value()), state);
    for (const pugi::xml_node child : node.children()) Visit(child, state);
  }

  std::vector<Subpath> PathOf(pugi::xml_node node, const Affine& toPlane) {
    std::vector<Subpath> path = FlattenPath(node.attribute("d").value(), toPlane);
    if (std::string_view(node.name()) == "rect") {
      const Point from{node.attribute("x").as_double(), node.attribute("y").as_double()};
      const Point to =
          from + Point{node.attribute("width").as_double(), node.attribute("height").as_double()};
      path = {{{toPlane(from), toPlane({to.x, from.y}), toPlane(to), toPlane({from.x, to.y})}, true}};
    }
    // Fills, strokes and clips all get their outlines here, so the limit is checked before the
    // costly geometry starts.
    m_limit.Admit(path);
    return path;
  }

  void ReadPath(pugi::xml_node node, const State& state) {
    const std::vector<Subpath> path = PathOf(node, state.toPlane);
    // The fill is added before the stroke because SVG paints the stroke over it, and the shapes
    // are kept bottom first.
    if (const auto color = ColorOf(node, "fill", state)) {
      Add(FilledArea(path, Property(node, "fill-rule") == "evenodd"), Property(node, "fill"), *color, state);
    }
    if (const auto color = ColorOf(node, "stroke", state);
        color && Property(node, "stroke-dasharray").empty()) {
      Add(StrokedArea(path, PenOf(node, state.toPlane)), Property(node, "stroke"), *color, state);
    }
  }

  // Nothing when the paint is absent, a pattern or faint; a gradient is as faint as its faintest stop.
  std::optional<Rgb> ColorOf(pugi::xml_node node, const std::string& paint, const State& state) const {
    std::string color = Property(node, paint);
    double faintestStop = 1;
    if (color.starts_with("url")) {
      const pugi::xml_node gradient = Resolve(color);
      // A pattern has no stops, so the colour becomes empty and yields no numbers below, just as
      // "none" does.
      color = Property(gradient.child("stop"), "stop-color");
      for (const pugi::xml_node stop : gradient.children("stop")) {
        faintestStop = std::min(faintestStop, NumberProperty(stop, "stop-opacity", 1));
      }
    }
    const std::vector<double> percent = NumbersIn(color);
    // The opacities multiply: a group at 0.8 with a faintest stop of 0.7 gives 0.56 and is kept,
    // but a fill-opacity of 0.8 on top makes it 0.448 and the shape is dropped.
    const double opacity = state.opacity * faintestStop * NumberProperty(node, paint + "-opacity", 1);
    if (percent.size() != 3 || opacity < kMinOpacity) return std::nullopt;
    return Rgb{percent[0] / 100, percent[1] / 100, percent[2] / 100};
  }

  void Add(Geometry area, const std::string& paint, Rgb color, const State& state) {
    for (const Geometry& clip : state.clips) {
      // Areas that merely touch can intersect in points or lines, so only the polygons are kept
      // and joined again.
      area = Geometry::Collection(area.Intersection(clip).Polygons()).Union();
    }
    if (!area.empty()) m_shapes.push_back({area, paint, color});
  }

  pugi::xml_document m_xml;
  // These nodes are handles into m_xml and hold good only while it lives.
  std::map<std::string, pugi::xml_node> m_byId;
  std::vector<Shape> m_shapes;
  IntricacyLimit m_limit;
};

// Tells a shape again when its group is drawn alone.
auto Fingerprint(const Shape& shape) {
  // Rounding absorbs small differences between two renderings. The paint is left out, since a
  // gradient's is a reference whose id need not be the same in both.
  const Point inside = shape.area.PointInside();
  return std::tuple(std::lround(inside.x), std::lround(inside.y), std::lround(shape.area.area()),
                    shape.color.ToHex());
}

}  // namespace

std::vector<Shape> ReadShapes(const SvgDocument& picture) {
  std::map<decltype(Fingerprint(std::declval<Shape>())), int> glowing;
  for (size_t group = 0; group < picture.glowIds().size(); ++group) {
    for (const Shape& shape : ShapeReader(Simplify(picture, picture.glowIds()[group])).Read()) {
      // A later group overwrites an earlier one, so a shape inside two nested glow elements gets
      // the index of the inner one, which comes later in document order.
      glowing[Fingerprint(shape)] = static_cast<int>(group);
    }
  }
  // An empty id renders the whole picture. Its order is the one returned; the renderings above
  // only supply glow indices.
  std::vector<Shape> shapes = ShapeReader(Simplify(picture, {})).Read();
  for (Shape& shape : shapes) {
    if (const auto found = glowing.find(Fingerprint(shape)); found != glowing.end())
      shape.glow = found->second;
  }
  return shapes;
}

}  // namespace hueloom::bake
