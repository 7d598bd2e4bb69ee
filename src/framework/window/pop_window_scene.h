#pragma once

namespace hueloom {

// Where a queued pop-up belongs: over the main view, over a puzzle, or anywhere else.
enum class PopWindowScene { Main = 0, Paint = 1, Other = 2 };

}  // namespace hueloom
