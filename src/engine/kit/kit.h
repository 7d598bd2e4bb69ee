#pragma once

#include <string_view>

#include "engine/kit/node.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// The parts that screens are made of. A template is one expression that reads like the screen:
//
//   using namespace kit;
//
//   const Template kLayout("UI/Prefabs/Panel_Rest", [](SceneObject* root) {
//     auto& view = *root->AddComponent<Panel_Rest>();
//     Window(root).Add({
//         Dialog({
//             Title("Take a break?"),
//             Picture().Size(480).Radius(theme::kCardRadius).As("preview", view.preview),
//             Value().TextColor(theme::kMuted).As("progress_txt", view.progress_txt),
//             ListRow("icon_music", "Music", Switch().As("music_toggle", view.music_toggle)),
//             Row({
//                 PillButton("Later", Style::Soft).Grow().As("btn_no", view.btn_no),
//                 PillButton("Continue").Grow().As("btn_ok", view.btn_ok),
//             }),
//             CloseButton().As("btn_close", view.btn_close),
//         }).As("panel", view.panel),
//     });
//   });
//
// node.h lists the modifiers. Rows, columns and cards lay themselves out again when a text changes or a child
// is hidden; a child of a Stack stays where At put it, so use one for whatever code moves or sizes. Texts,
// icons and pictures let touches through; boxes, cards and buttons take them. Sprites are named by their file
// in content/sprites: "icon_back".
namespace hueloom::kit {

// The root of a template: a full-screen window with a canvas of its own, or a cell or other part.
Node Window(SceneObject* root);
Node Root(SceneObject* root);

// Containers. Rows and columns centre their children and leave theme::kGap between them.
Node Stack(Nodes children = {});
Node Row(Nodes children = {});
Node Column(Nodes children = {});
Node Grid(int columns, Vec2 cellSize, Nodes children = {});
// A stack that keeps clear of notches and system bars.
Node SafeArea(Nodes children);
// A column or row that scrolls; bind its ScrollRect.
Node ScrollColumn(Nodes children = {});
Node ScrollRow(Nodes children = {});
// In a row or column: all the spare room, or this much more.
Node Spacer();
Node Space(float length);

// Surfaces. A card is a white, padded column; a dialog is one in the middle of the screen, and a sheet one
// along its bottom edge. All three are as high as their content.
Node Box(Color color, float radius = 0);
Node Circle(Color color, float diameter);
Node Card(Nodes children = {});
Node Dialog(Nodes children);
Node Sheet(Nodes children);
Node Divider();

// Centred, wrapping texts that follow the player's language; `key` is the English wording.
Node Label(std::string_view key, float size = theme::kBodySize, Color color = theme::kInk);
Node Title(std::string_view key);
Node Caption(std::string_view key);
// A text that is shown as it stands, or that code fills in. An empty key above gives the same.
Node Value(std::string_view text = {}, float size = theme::kBodySize, Color color = theme::kInk);

// A tinted line icon; a sprite in its own colours and at its own size; a RawImage for code to fill.
Node Icon(std::string_view sprite, Color color = theme::kInk, float size = theme::kIconSize);
Node Art(std::string_view sprite);
Node Picture();

enum class Style {
  Primary,  // The one thing to do on a screen.
  Plain,    // White with a shadow, on paper.
  Soft,     // Tinted, on a card.
  Gold,     // Wands and rewards.
  Danger,
  Dark,
  Bare,  // Only the text or icon.
};

// Bind the Button, and if need be the Text or Image inside, with a second As.
Node PillButton(std::string_view key, Style style = Style::Primary, std::string_view icon = {});
Node IconButton(std::string_view icon, Style style = Style::Plain, float size = theme::kTouchSize);
// Floats in the top right corner of a card, dialog or sheet.
Node CloseButton();
// A Toggle.
Node Switch();
// A small pill such as "New" or a count.
Node Badge(std::string_view key, Color color = theme::kCoral);
// Bind the Image and set its fill amount.
Node ProgressBar(Color color = theme::kPrimary, float height = 16);
Node Spinner(Color color = theme::kPrimary, float size = 88);

// An icon (if any), a label and something at the right end; by default an arrow, and the row is then a
// Button.
Node ListRow(std::string_view icon, std::string_view key, Node trailing);
Node ListRow(std::string_view icon, std::string_view key);
// Along the top of a screen: a title, with controls at both ends.
Node TopBar(Nodes leading, Node title, Nodes trailing = {});

// How a label comes by the player's language. The game installs this; until then a key shows as it stands.
using Localizer = void (*)(Text& label, std::string_view key);
void SetLocalizer(Localizer localizer);

}  // namespace hueloom::kit
