#pragma once

#include "engine/kit/node.h"

namespace hueloom {

class Button;
class Text;

// The two pages of the player's works.
enum class PaintTagType { notFinish = 0, finished = 1 };

// The button of one of those pages.
class PaintedTagComp : public Component {
 public:
  static kit::Node Build(std::string_view key);

  void Init(PaintTagType type, float width, std::function<void(PaintTagType)> clickHandle);
  void SetSelect(PaintTagType curType);

 private:
  Ref<Button> btn;
  Ref<SceneObject> selectedBg;
  Ref<Text> txt;
  PaintTagType m_type = PaintTagType::notFinish;
};

}  // namespace hueloom
