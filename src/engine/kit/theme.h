#pragma once

#include "engine/ui/image.h"

// The game's look, in one place. Lengths are canvas units; the canvas is at least 1080 by 1920.
namespace hueloom::theme {

inline constexpr Color kPaper = Color::Hex(0xFAF5EE);  // Behind everything.
inline constexpr Color kBoard = Color::Hex(0xEFE6DA);  // The board, tracks, resting chips.
inline constexpr Color kCard = Color::White();
inline constexpr Color kInk = Color::Hex(0x2E2A3B);
inline constexpr Color kMuted = Color::Hex(0x6F6880);
inline constexpr Color kFaint = Color::Hex(0xCFC7C0);  // What is off, empty or locked.
inline constexpr Color kPrimary = Color::Hex(0x525AB1);
inline constexpr Color kPrimaryTint = Color::Hex(0xECEDF8);
inline constexpr Color kGold = Color::Hex(0xF2A93B);  // Wands and rewards.
inline constexpr Color kGoldTint = Color::Hex(0xFDF1DC);
inline constexpr Color kCoral = Color::Hex(0xF0605D);  // News, warnings, deleting.
inline constexpr Color kGreen = Color::Hex(0x2F9E7E);  // Done.

// Font sizes. Nothing is smaller than a caption.
inline constexpr float kDisplaySize = 96;
inline constexpr float kTitleSize = 60;
inline constexpr float kButtonSize = 46;
inline constexpr float kBodySize = 42;
inline constexpr float kSmallSize = 34;
inline constexpr float kCaptionSize = 28;

inline constexpr int kMargin = 48;  // From the screen's edge, and inside a card.
inline constexpr int kGap = 24;
inline constexpr float kCardRadius = 36;
inline constexpr float kSheetRadius = 56;
inline constexpr float kDialogWidth = 900;
inline constexpr float kButtonHeight = 136;
inline constexpr float kTouchSize = 104;  // A round button; no target is under 96.
inline constexpr float kIconSize = 60;
inline constexpr float kRowHeight = 128;
inline constexpr float kTopBarHeight = 200;

inline constexpr BoxShadow kSoftShadow{kInk.WithAlpha(0.13f), {0, -5}, 16};

}  // namespace hueloom::theme
