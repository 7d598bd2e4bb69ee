/*
 * Builds the kit's texts, images, buttons and indicators as node trees. Wording goes through
 * Value, which sets the text, and Label, which then offers it to the installed localizer; sprites
 * go through Art. Buttons take fill, ink and shadow from one table, indexed by Style. Two
 * components move by themselves: SwitchToggle slides its knob when the state changes, and Spin
 * turns with the clock and asks for a new frame each time.
 */
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"

namespace hueloom::kit {
namespace {

Localizer g_localizer = nullptr;

struct Look {
  Color fill;
  Color ink;
  BoxShadow shadow;
};

constexpr BoxShadow Glow(Color color) {
  return {color.WithAlpha(0.3f), {0, -7}, 18};
}

// In the order of Style.
constexpr Look kLooks[] = {
    {theme::kPrimary, theme::kCard, Glow(theme::kPrimary)},
    {theme::kCard, theme::kInk, theme::kSoftShadow},
    {theme::kPrimaryTint, theme::kPrimary, {}},
    {theme::kGold, theme::kCard, Glow(theme::kGold)},
    {theme::kCoral, theme::kCard, Glow(theme::kCoral)},
    {theme::kInk, theme::kCard, {}},
    {Color::Clear(), theme::kMuted, {}},
};

const Look& LookOf(Style style) {
  // The enum value is the index: Gold is 3 and picks the fourth row. A Style that is added or
  // moved needs the same change in kLooks.
  return kLooks[static_cast<int>(style)];
}

template <class T>
Node Passive(std::string name) {
  // Not a raycast target, so a touch on a button's label or icon reaches the button.
  return Node(std::move(name)).With<T>([](T& graphic) { graphic.SetRaycastTarget(false); });
}

class SwitchToggle final : public Toggle {
 public:
  static constexpr Vec2 kTrackSize{128, 76};
  static constexpr float kKnobSize = 60;

  Ref<Image> track;
  Ref<RectTransform> knob;

 private:
  // Shows the state at once when enabled, without a slide.
  void OnEnable() override { ShowState(false); }

  void ShowState(bool animate) override {
    // Ends a slide under way, so that two tweens don't both drive the knob. The new one starts
    // from m_shown, so a switch flipped back halfway returns from where the knob stands.
    m_slide.Kill();
    if (!animate) return Show(isOn());
    m_slide = TweenValue(this, m_shown, isOn(), 0.16f, [this](float on) { Show(on); }).SetRealTime();
  }

  void Show(float on) {
    m_shown = on;
    track->SetColor(Lerp(theme::kFaint, theme::kPrimary, on));
    // The travel is 128 - 76 = 52, so the knob's centre goes from -26 to 26. At 26 its edge is at
    // 26 + 30 = 56, which leaves 8 to the track's end at 64, the same as the (76 - 60) / 2 above
    // and below it.
    knob->SetAnchoredPosition(kHorizontal, (on - 0.5f) * (kTrackSize.x - kTrackSize.y));
  }

  float m_shown = 0;
  Tween m_slide;
};

// Turns on the clock, so it moves in every frame that it is enabled.
class Spin final : public Component {
  void OnEnable() override { Frames::Next(); }
  void Update() override {
    constexpr double kDegreesPerSecond = 330;
    // The angle comes from the clock and not from a running sum, so skipped frames don't slow it:
    // at 2 seconds it is 660, less a full turn 300. The remainder is taken in double, which keeps
    // the motion smooth after a long run.
    transform()->SetLocalEulerAngles({0, 0, -std::fmod(Time::unscaledTime() * kDegreesPerSecond, 360)});
    Frames::Next();
  }
};

}  // namespace

void SetLocalizer(Localizer localizer) {
  g_localizer = localizer;
}

Node Value(std::string_view text, float size, Color color) {
  return Passive<Text>("text").FontSize(size).Tint(color).With<Text>(
      [text](Text& label) { label.SetText(text); });
}

Node Label(std::string_view key, float size, Color color) {
  return Value(key, size, color).Name("label").With<Text>([key](Text& label) {
    // Value has already set the key as the text, so it shows if no localizer is installed. The
    // localizer is looked up while the label is built; installing one later doesn't reach labels
    // that exist.
    if (g_localizer && !key.empty()) g_localizer(label, key);
  });
}

Node Title(std::string_view key) {
  return Label(key, theme::kTitleSize).Name("title");
}

Node Caption(std::string_view key) {
  return Label(key, theme::kSmallSize, theme::kMuted).Name("caption");
}

Node Art(std::string_view sprite) {
  Node art = Passive<Image>(sprite.empty() ? "art" : std::string(sprite));
  return art.With<Image>([&](Image& image) {
    if (!sprite.empty()) image.SetSprite(sprite);
    // A sprite with a border is meant to stretch between its edges, so only one without a border
    // keeps its aspect.
    const bool sliced = image.sprite() && image.sprite()->border() != Vec4(0);
    image.SetPreserveAspect(!sliced);
    // Without a sprite no size is set here, and the caller has to give one.
    if (image.sprite()) art.Size(image.sprite()->rect().width, image.sprite()->rect().height);
  });
}

Node Icon(std::string_view sprite, Color color, float size) {
  return Art(sprite).Name("icon").Tint(color).Size(size);
}

Node Picture() {
  return Passive<RawImage>("picture");
}

Node PillButton(std::string_view key, Style style, std::string_view icon) {
  const Look& look = LookOf(style);
  Node button = Row().Name("button").Height(theme::kButtonHeight).Pad(44, 0).Gap(18);
  if (!icon.empty()) button.Add({Icon(icon, look.ink, 56)});
  button.Add({Label(key, theme::kButtonSize, look.ink).OneLine()});
  return button.Background(look.fill, kFullyRound).Shadow(look.shadow).Clickable();
}

Node IconButton(std::string_view icon, Style style, float size) {
  const Look& look = LookOf(style);
  Node button =
      Circle(look.fill, size).Name("button").Shadow(look.shadow).Add({Icon(icon, look.ink, size * 0.56f)});
  return button.With<Button>([](Button& control) { control.pressedScale = 0.9f; });
}

Node CloseButton() {
  return IconButton("icon_close", Style::Bare).Name("close").At(Anchor::UpperRight, 24, 24);
}

Node Switch() {
  // The node takes the touches, at the height of a touch target; the visible track inside has a
  // height of its own.
  Node node = Node("switch").Size(SwitchToggle::kTrackSize.x, theme::kTouchSize).Blocking();
  // Added before the children are built, because As binds them to its track and knob.
  SwitchToggle& toggle = *node.object()->AddComponent<SwitchToggle>();
  return node.Add({
      Box(theme::kFaint, kFullyRound).Height(SwitchToggle::kTrackSize.y).As("track", toggle.track),
      Circle(theme::kCard, SwitchToggle::kKnobSize)
          .Shadow({theme::kInk.WithAlpha(0.2f), {0, -2}, 5})
          .As("knob", toggle.knob),
  });
}

Node Badge(std::string_view key, Color color) {
  constexpr float kHeight = 54;
  Node badge = Row({Label(key, 30, theme::kCard).OneLine()}).Name("badge").Background(color, kFullyRound);
  // The minimum width equals the height, so a short text gives a circle: 10 wide plus 2 * 18 is
  // 46, raised to 54. A text 40 wide gives a pill of 76.
  return badge.Pad(18, 0).Height(kHeight).MinWidth(kHeight).Hug().Untouchable();
}

Node ProgressBar(Color color, float height) {
  const Node fill = Box(color, kFullyRound).Name("fill");
  return Stack({Box(theme::kBoard, kFullyRound).Name("track"), fill})
      .Name("progress")
      .Height(height)
      .SetContent(fill);
}

Node Spinner(Color color, float size) {
  const float stroke = size * 0.12f;
  const auto ring = [stroke](Color tint, float share) {
    return Box(tint, kFullyRound).Name("ring").With<Image>([&](Image& image) {
      image.SetStroke(stroke);
      image.SetFillMethod(Image::FillMethod::Radial360);
      image.SetFillAmount(share);
    });
  };
  // A quarter ring from the top to the right, with a dot as wide as the stroke at each end to
  // round it off. Spin sits on this stack only, so the faint full ring behind it stands still.
  const Node arc = Stack({
                             ring(color, 0.25f),
                             Circle(color, stroke).At(Anchor::UpperCenter),
                             Circle(color, stroke).At(Anchor::MiddleRight),
                         })
                       .Name("arc")
                       .With<Spin>();
  return Stack({ring(color.WithAlpha(0.2f), 1), arc}).Name("spinner").Size(size).Untouchable();
}

Node ListRow(std::string_view icon, std::string_view key, Node trailing) {
  Node row = Row().Name("list_row").Height(theme::kRowHeight).Gap(32);
  if (!icon.empty()) row.Add({Icon(icon, theme::kPrimary)});
  // The label takes the spare room, which pushes the trailing part to the right end.
  return row.Add({Label(key).OneLine().Align(Anchor::MiddleLeft).Grow(), std::move(trailing)});
}

Node ListRow(std::string_view icon, std::string_view key) {
  Node row = ListRow(icon, key, Icon("icon_forward", theme::kFaint, 48)).Clickable();
  return row.With<Button>([](Button& button) { button.pressedScale = 0.98f; });
}

}  // namespace hueloom::kit
