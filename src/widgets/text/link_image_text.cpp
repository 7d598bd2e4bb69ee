/*
 * Rewrites links and quad tags into text that can be laid out, then finds them again in the
 * finished mesh. SetVerticesDirty starts the rewriting, which notes the vertices that each link
 * and image will have. OnPopulateMesh uses these numbers to measure the links, place the images
 * and add underlines. Both stages must count alike: four vertices for each character that is not
 * blank, in text order. A press is tested against the boxes of the last mesh, and its target is
 * kept for the release and the click.
 */
#include "widgets/text/link_image_text.h"

#include "engine/assets/assets.h"

namespace hueloom {
namespace {

constexpr int kVerticesPerGlyph = 4;
constexpr float kUnderlineDepth = 0.2f;

struct Link {
  size_t begin = 0;
  size_t end = 0;
  std::string_view target;
  std::string_view label;
};

// Finds the first whole link at or after `from`. In "<a href=shop>Shop</a>" the target is at 8 to
// 12, the label at 13 to 17, and the link ends at 21. The views point into `text`, which must
// outlive the result.
std::optional<Link> FindLink(std::string_view text, size_t from) {
  constexpr std::string_view kOpen = "<a href=";
  constexpr std::string_view kClose = "</a>";
  for (size_t begin = text.find(kOpen, from); begin != text.npos; begin = text.find(kOpen, begin + 1)) {
    const size_t target = begin + kOpen.size();
    const size_t targetEnd = text.find_first_of("> \t\r\n", target);
    // An empty target, or one broken by white space, makes no link. Its tag stays in the text and
    // the search goes on behind it.
    if (targetEnd == text.npos || targetEnd == target || text[targetEnd] != '>') continue;
    const size_t label = targetEnd + 1;
    const size_t close = text.find(kClose, label);
    // Without a closing tag after this label, no later opening can have one either.
    if (close == text.npos) break;
    return Link{begin, close + kClose.size(), text.substr(target, targetEnd - target),
                text.substr(label, close - label)};
  }
  return std::nullopt;
}

// The characters that the text will emit a quad for, in order.
std::vector<StyledCharacter> GlyphsOf(std::string_view text, const TextFormat& format) {
  std::vector<StyledCharacter> characters = ParseRichText(text, format.fontSize, format.richText);
  // Blanks get no vertices, so counting them would shift every index behind them: in "a b" the b
  // has vertices 4 to 7.
  std::erase_if(characters, std::mem_fn(&StyledCharacter::isBlank));
  return characters;
}

// Of the quad tag that the text starts with.
std::string SpriteNameIn(std::string_view text) {
  constexpr std::string_view kName = " name=";
  std::string_view tag = text.substr(0, text.find('>'));
  const size_t at = tag.find(kName);
  if (at == tag.npos) return {};
  tag.remove_prefix(at + kName.size());
  // The name ends at " size=", so it may itself contain spaces.
  return std::string(tag.substr(0, tag.find(" size=")));
}

}  // namespace

void LinkImageText::SetMode(bool special, std::string_view text) {
  // The mode comes first, because SetVerticesDirty rewrites the text only in special mode.
  isSpecilTxt = special;
  SetText(text);
  // The shown text depends on the mode as well, so the shaping is renewed even when the text is
  // the same.
  ResetShaping();
}

void LinkImageText::SetHerfColor(std::string color) {
  m_HerfColor = std::move(color);
  ResetShaping();
}

std::string LinkImageText::GetOutputText(std::string_view outputText) {
  std::string output;
  std::vector<std::pair<size_t, size_t>> labels;
  m_HrefInfos.clear();
  size_t position = 0;
  while (const std::optional<Link> link = FindLink(outputText, position)) {
    output += outputText.substr(position, link->begin - position);
    output += "<color=" + herfColor() + ">";
    // Offsets refer to the output, behind the colour tag, since that is the text whose characters
    // are counted below.
    labels.emplace_back(output.size(), output.size() + link->label.size());
    output += link->label;
    output += "</color>";
    m_HrefInfos.emplace_back().name = link->target;
    position = link->end;
  }
  output += outputText.substr(position);

  // Counting waits for the complete output, so that the tags are parsed in pairs and left out of
  // the count.
  const std::vector<StyledCharacter> glyphs = GlyphsOf(output, format());
  const auto verticesBefore = [&glyphs](size_t offset) {
    const auto at = std::ranges::lower_bound(glyphs, offset, {}, &StyledCharacter::offset);
    return static_cast<int>(at - glyphs.begin()) * kVerticesPerGlyph;
  };
  for (size_t i = 0; i < labels.size(); ++i) {
    m_HrefInfos[i].startIndex = verticesBefore(labels[i].first);
    // "Go <a href=x>now</a>" has two characters before the label and five up to its end, which
    // gives vertices 8 to 19. An empty or blank label ends one before it starts and so gets no
    // box.
    m_HrefInfos[i].endIndex = verticesBefore(labels[i].second) - 1;
  }
  return output;
}

void LinkImageText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  if (isSpecilTxt) UpdateQuadImage();
}

Image* LinkImageText::ImageAt(size_t index) {
  // Images destroyed in the meantime leave null entries, which would otherwise be handed out.
  std::erase(m_ImagesPool, nullptr);
  // An empty pool first takes over the images already among the children; new ones are created
  // only when these run out.
  if (m_ImagesPool.empty()) {
    for (Image* image : GetComponentsInChildren<Image>()) m_ImagesPool.push_back(image);
  }
  while (index >= m_ImagesPool.size()) {
    Image* const image = RectTransform::Create("Image", sceneObject())->sceneObject()->AddComponent<Image>();
    m_ImagesPool.push_back(image);
  }
  return m_ImagesPool[index];
}

void LinkImageText::UpdateQuadImage() {
  m_OutputText = GetOutputText(text());
  m_ImagesVertexIndex.clear();
  const std::vector<StyledCharacter> glyphs = GlyphsOf(m_OutputText, format());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (!glyphs[i].placeholder) continue;
    Image* const image = ImageAt(m_ImagesVertexIndex.size());
    // A placeholder that is the third character has i = 2 and ends at vertex 3 * 4 - 1 = 11.
    m_ImagesVertexIndex.push_back(static_cast<int>(i + 1) * kVerticesPerGlyph - 1);
    const std::string name = SpriteNameIn(std::string_view(m_OutputText).substr(glyphs[i].offset));
    // A sprite that already has the right name is kept, which spares a load on each rebuild.
    if (!image->sprite() || image->sprite()->name() != name) {
      image->SetSprite(funLoadSprite ? funLoadSprite(name) : Assets::GetSprite(name));
    }
  }
}

void LinkImageText::OnPopulateMesh(VertexHelper& mesh) {
  Text::OnPopulateMesh(mesh);
  if (!isSpecilTxt) return;
  // Links are measured before PlaceImages collapses the placeholders, as an image inside a label
  // counts towards its box. Underlines need the boxes and are appended last, which leaves the
  // earlier indexes valid.
  MeasureLinks(mesh);
  PlaceImages(mesh);
  if (hasUnderLine) AddUnderlines(mesh);
}

void LinkImageText::PlaceImages(VertexHelper& mesh) {
  for (size_t i = 0; i < m_ImagesPool.size(); ++i) {
    Image* const image = m_ImagesPool[i];
    if (!image) continue;
    // Surplus pooled images, and those whose placeholder is not in the mesh, are switched off and
    // kept for reuse.
    const bool shown = i < m_ImagesVertexIndex.size() && m_ImagesVertexIndex[i] < std::ssize(mesh.vertices);
    image->SetEnabled(shown && image->sprite());
    if (!shown) continue;

    const std::span quad =
        std::span(mesh.vertices).subspan(m_ImagesVertexIndex[i] + 1 - kVerticesPerGlyph, kVerticesPerGlyph);
    const Rect area = Rect::FromMinMax(quad[3].position, quad[1].position);
    image->rectTransform()->SetSize(area.size());
    image->rectTransform()->SetLocalPosition(Vec3(area.center() + Vec2(0, ImgOffset_Y), 0));
    // Collapsing the quad to a point makes it invisible, while its vertices stay and keep the
    // later indexes right.
    for (Vertex& vertex : quad) vertex.position = quad[0].position;
  }
}

void LinkImageText::MeasureLinks(const VertexHelper& mesh) {
  const std::vector<PlacedGlyph> glyphs = LayOut().glyphs;
  for (HrefInfo& link : m_HrefInfos) {
    link.boxes.clear();
    int line = -1;
    for (int i = link.startIndex; i <= link.endIndex && i < std::ssize(mesh.vertices); ++i) {
      const Vec2 point = mesh.vertices[i].position;
      // A label that wraps gets a new box for each line, so the space beside its parts does not
      // react. Starting from -1 makes the first vertex open a box.
      if (const int own = glyphs[i / kVerticesPerGlyph].line; own != line) {
        line = own;
        link.boxes.push_back(Rect::FromMinMax(point, point));
      }
      Rect& box = link.boxes.back();
      box = Rect::FromMinMax(glm::min(box.min(), point), glm::max(box.max(), point));
    }
  }
}

void LinkImageText::AddUnderlines(VertexHelper& mesh) const {
  // Only the underscore's middle is used: its rounded ends would stretch with the label.
  const Rect underscore = Font::Default().GlyphFor(U'_').uv;
  const Rect uv{underscore.center().x, underscore.y, 0, underscore.height};
  // At a font size of 30 the strip is 6 high and hangs directly below the box.
  const float depth = kUnderlineDepth * fontSize();
  for (const HrefInfo& link : m_HrefInfos) {
    for (const Rect& box : link.boxes)
      mesh.AddQuad({box.x, box.y - depth, box.width, depth}, Color32::From(UnderlineColor), uv);
  }
}

void LinkImageText::OnPointerDown(const PointerEventData& event) {
  m_pressedTarget.reset();
  const std::optional<Vec2> point =
      rectTransform()->ScreenToLocalPoint(event.position, event.pressEventCamera());
  const auto underFinger = [&point](const Rect& box) { return point && box.Contains(*point); };
  for (const HrefInfo& link : m_HrefInfos) {
    // Where boxes overlap, the earlier link wins.
    if (!m_pressedTarget && std::ranges::any_of(link.boxes, underFinger)) m_pressedTarget = link.name;
  }
  if (onPointDown) onPointDown(m_pressedTarget);
}

void LinkImageText::OnPointerUp(const PointerEventData&) {
  if (onPointUp) onPointUp(m_pressedTarget);
}

void LinkImageText::OnPointerClick(const PointerEventData&) {
  onHrefClick.Raise(m_pressedTarget);
}

}  // namespace hueloom
