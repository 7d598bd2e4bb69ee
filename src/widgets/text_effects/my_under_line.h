#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace hueloom {

class MyText final : public Text {
 public:
  // Its width without wrapping, each time that its mesh is made. That is no time to change the UI.
  Event<float> onWidthChange;

 private:
  void OnPopulateMesh(VertexHelper& mesh) override;
};

// Keeps its object as wide as a text, but no wider than the text's rectangle. It follows a frame later.
class MyUnderLine final : public UiComponent {
 public:
  Ref<MyText> myText;

  void SetWidth() { rectTransform()->SetSizeWithCurrentAnchors(kHorizontal, recordWidth); }

 private:
  void OnWake() override;
  void OnWidthChange(float width);

  float recordWidth = 0;
};

}  // namespace hueloom
