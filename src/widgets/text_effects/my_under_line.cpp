#include "widgets/text_effects/my_under_line.h"

#include "framework/core/coroutine_controller.h"

namespace hueloom {

void MyText::OnPopulateMesh(VertexHelper& mesh) {
  Text::OnPopulateMesh(mesh);
  onWidthChange.Raise(preferredWidth());
}

void MyUnderLine::OnWake() {
  if (!myText) return;
  myText->onWidthChange.Add(this, &MyUnderLine::OnWidthChange);
  // A text that was drawn before the line woke has to report again.
  myText->SetVerticesDirty();
}

void MyUnderLine::OnWidthChange(float width) {
  recordWidth = std::min(width, myText->rectTransform()->size().x);
  CoroutineController::DelayDoActionNextFrame(Bind(this, &MyUnderLine::SetWidth));
}

}  // namespace hueloom
