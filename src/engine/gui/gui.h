#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hueloom {

// A developer's tool that describes its controls anew in every frame, after the late updates. They are drawn
// over everything else, and the game gets no touch that lands on them. Nothing is set up until one is
// enabled.
class GuiComponent : public Component {
 public:
  virtual void OnGui() = 0;

 protected:
  void OnEnable() override;
};

// Immediate-mode controls, for OnGui only. Lengths are those of a 720 x 1280 screen, from the top left.
struct Gui {
  static constexpr Color kGrey{0.62f, 0.62f, 0.66f};
  static constexpr Color kYellow{1, 0.92f, 0.2f};
  static constexpr Color kRed{1, 0.3f, 0.3f};

  // The screen in these lengths: larger than 720 x 1280 in one direction if it has another shape.
  static Vec2 screenSize();

  // A window that can be dragged from where `area` first puts it, and keeps its place in these lengths when
  // the screen changes size. A size of 0 follows the content.
  static void Window(const std::string& id, const Rect& area, const Action& content);
  // A text outside any window, which takes no touches.
  static void FloatingLabel(Vec2 position, const std::string& text, float size, Color color);

  // The rest goes inside a window. Buttons and toggles follow each other in a line until it is full.
  static bool Button(const std::string& label, Color tint = Color::White());
  static void Toggle(const std::string& label, bool& isOn, Color tint = Color::White());
  static void Label(const std::string& text, Color tint = Color::White());
  static void Divider();

  // A scrolling list that takes `share` of the height that is left, and asks only for the rows in view.
  static void List(int count, float share, const std::function<void(int index)>& row);
  // A row of a list. True when it is tapped.
  static bool Selectable(const std::string& text, bool isSelected, Color tint);

  // At any time: where the last frame showed the first control or label that holds `text`, in window pixels
  // from the top left.
  static std::optional<Rect> Find(const std::string& text);
};

}  // namespace hueloom
