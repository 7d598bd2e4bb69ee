#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace hueloom {

// A text that, in its special mode, also understands links, `<a href=target>label</a>`, and inline images,
// `<quad name=sprite size=40 width=1 />`. It owns the Image children that show the latter.
// In normal mode it keeps reporting the links of its last special text.
class LinkImageText : public Text,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  // A link's target; unset for a press beside every link.
  using Target = std::optional<std::string>;

  struct HrefInfo {
    // The label's first and last vertex.
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<Rect> boxes;  // One a line, in local space.
  };

  // Unset: sprites come from the atlas.
  static inline std::function<Sprite*(const std::string& name)> funLoadSprite;

  Event<Target> onHrefClick;
  std::function<void(const Target&)> onPointDown;
  std::function<void(const Target&)> onPointUp;
  float ImgOffset_Y = 0;
  Color UnderlineColor = Color::Hex(0x3968FF);

  void SetSpecilText(std::string_view text) { SetMode(true, text); }
  void SetNormalText(std::string_view text) { SetMode(false, text); }
  void SethasUnderLine(bool on) { ChangeMesh(hasUnderLine, on); }
  // As in a colour tag: a name, or "#rrggbb".
  std::string herfColor() const { return m_HerfColor.empty() ? "blue" : m_HerfColor; }
  void SetHerfColor(std::string color);
  const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }

  // The text with each link turned into its coloured label. Also fills the table of links.
  virtual std::string GetOutputText(std::string_view outputText);

  void SetVerticesDirty() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  std::string_view displayText() const override { return isSpecilTxt ? m_OutputText : text(); }
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void SetMode(bool special, std::string_view text);
  void UpdateQuadImage();
  Image* ImageAt(size_t index);
  void PlaceImages(VertexHelper& mesh);
  void MeasureLinks(const VertexHelper& mesh);
  void AddUnderlines(VertexHelper& mesh) const;

  std::string m_OutputText;
  std::vector<Ref<Image>> m_ImagesPool;
  std::vector<int> m_ImagesVertexIndex;  // The last vertex of each image's placeholder.
  std::vector<HrefInfo> m_HrefInfos;
  std::string m_HerfColor;
  Target m_pressedTarget;
  bool isSpecilTxt = false;
  bool hasUnderLine = false;
};

}  // namespace hueloom
