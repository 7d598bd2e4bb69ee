#include "engine/application/frame_phases.h"
#include "engine/codec/digest.h"
#include "engine/codec/image.h"
#include "engine/input/screen.h"
#include "engine/render/render_loop.h"
#include "engine/storage/files.h"
#include "journeys/play_journey.h"
#include "support/returning_player.h"
#include "support/sandbox.h"
#include "support/wand_test.h"

namespace hueloom::test {
namespace {

// After every frame, holds what the screen shows against the same frame drawn whole, which the next frame
// then starts from: a frame that drew only its damage, and one that kept the screen as it was.
struct FrameCheck {
  int frames = 0;
  int kept = 0;
  int partial = 0;
  int differing = 0;
  std::string firstDifference;
};

FrameCheck* g_check = nullptr;

// Where two images of one size differ in colour, and by how much at most; empty if nowhere.
std::string Difference(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return "the sizes differ";
  PixelRect where;
  int pixels = 0;
  int most = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.At(x, y);
      const uint8_t* q = b.At(x, y);
      if (std::equal(p, p + 3, q)) continue;
      ++pixels;
      where = where.Union({x, y, x + 1, y + 1});
      for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(p[channel] - q[channel]));
    }
  }
  if (pixels == 0) return "";
  return fmt::format("{} pixels within {},{} {}x{} from the top left, by up to {}", pixels, where.x0,
                     where.y0, where.width(), where.height(), most);
}

void CheckFrame() {
  static int lastDrawn = -1;
  if (!g_check) return;
  const bool kept = RenderLoop::framesDrawn() == lastDrawn;
  FrameCheck& check = *g_check;
  ++(kept ? check.kept : check.frames);
  const PixelRect damage = kept ? PixelRect{} : RenderLoop::damage();
  if (!kept && damage != PixelRect{0, 0, Screen::size().x, Screen::size().y}) ++check.partial;
  const Bitmap shown = RenderLoop::ReadScreen();
  // The same frame again, drawn whole on the same screen from nothing, not even the image of the bottom
  // that a frame with HUELOOM_FULL_FRAMES=1 may still copy.
  RenderLoop::Invalidate();
  RenderLoop::DrawFrame();
  lastDrawn = RenderLoop::framesDrawn();
  const Bitmap whole = RenderLoop::ReadScreen();
  const std::string difference = Difference(shown, whole);
  if (difference.empty()) return;
  if (check.differing++ == 0) {
    if (const char* folder = std::getenv("HUELOOM_SHOTS")) {
      WriteFileSafely(std::string(folder) + "/damaged.png", EncodePng(shown));
      WriteFileSafely(std::string(folder) + "/whole.png", EncodePng(whole));
    }
    check.firstDifference =
        kept ? fmt::format("a frame kept after frame {}: {}", check.frames, difference)
             : fmt::format("frame {}, damaged at {},{} {}x{} from the bottom left: {}", check.frames,
                           damage.x0, damage.y0, damage.width(), damage.height(), difference);
  }
}

// Runs after the frame has been drawn.
const FrameHook kCheck(FramePhase::Render, &CheckFrame, 1);

// Each frame drawn, a line: the digest of its colours and whether it was drawn whole.
std::string* g_frames = nullptr;

void NoteFrame() {
  static int lastDrawn = -1;
  if (!g_frames || RenderLoop::framesDrawn() == lastDrawn) return;
  lastDrawn = RenderLoop::framesDrawn();
  Bitmap shown = RenderLoop::ReadScreen();
  for (size_t alpha = 3; alpha < shown.pixels.size(); alpha += Bitmap::kChannels) shown.pixels[alpha] = 0;
  const bool whole = RenderLoop::damage() == PixelRect{0, 0, Screen::size().x, Screen::size().y};
  *g_frames += Md5Hex(shown.pixels) + (whole ? " whole\n" : " damage\n");
}

const FrameHook kNote(FramePhase::Render, &NoteFrame, 2);

// The guide's hand and mask, a piece placed with its shadow and sparkle, the rest with their glow, and the
// finish with its confetti.
void PlayTheFirstPuzzle(Driver& game) {
  RunSeconds(5);
  game.Run("place 1");
  RunSeconds(1);
  game.Run("place all");
  game.Run("until " + kFinishView);
  RunSeconds(2);
}

class DrawingWhatChanged : public testing::Test {
 protected:
  void SetUp() override { g_check = &m_check; }
  void TearDown() override {
    g_check = nullptr;
    EXPECT_EQ(m_check.differing, 0) << "of " << m_check.frames << " frames drawn and " << m_check.kept
                                    << " kept; the first: " << m_check.firstDifference;
    // Or the journey would not have tried the damage at all.
    EXPECT_GT(m_check.partial, m_check.frames / 4) << "of " << m_check.frames;
    // Or no frame that kept the screen would have been held against it.
    EXPECT_GT(m_check.kept, 0);
  }

 private:
  FrameCheck m_check;
};

// The guide's hand and mask, pieces that land with their shadows and sparkle, the finish and its
// confetti, and the windows' tweens.
TEST_F(DrawingWhatChanged, ShowsWhatTheWholeFrameShowsThroughTheFirstPuzzle) {
  Driver game({.offline = true}, true);
  PlayTheFirstPuzzle(game);
  game.Run("tap continue_btn");
  UntilGallery();
}

// The gallery's fling as its thumbnails arrive, a picture opening, a wand's flights, and pieces placed on
// a board of many.
TEST_F(DrawingWhatChanged, ShowsWhatTheWholeFrameShowsThroughTheGalleryAndAWand) {
  ReturningPlayer player({}, true);
  const Vec2 window = Screen::size();
  Drag(window * Vec2(0.5f, 0.75f), window * Vec2(0.5f, 0.3f), 0.1);
  RunSeconds(1.5);
  TapPicture([](const std::string&) { return true; });
  UntilPlayable();
  TapNode("magicPropComp/btn");
  RunSeconds(3);
  PlacePieces(2);
  RunSeconds(1);
}

// The first puzzle played with HUELOOM_FULL_FRAMES=1 and then as players see it, each in a process of its
// own: the switch draws every frame whole, and the two draw the same frames to the byte.
TEST(FullFrames, DrawTheFramesThatDrawingWhatChangedDraws) {
  const auto play = [](bool fullFrames) {
    const std::string file = TempDir() / (fullFrames ? "whole" : "damaged");
    InFreshProcess([&] {
      if (fullFrames) {
        setenv("HUELOOM_FULL_FRAMES", "1", 1);
      } else {
        unsetenv("HUELOOM_FULL_FRAMES");
      }
      std::string frames;
      g_frames = &frames;
      {
        Driver game({.dataDir = file + "-data", .offline = true}, true);
        PlayTheFirstPuzzle(game);
      }
      g_frames = nullptr;
      ASSERT_TRUE(WriteFileSafely(file, AsBytes(frames)));
    });
    std::vector<std::string> lines;
    std::istringstream text(ReadTextFile(file).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  };
  const std::vector<std::string> whole = play(true);
  const std::vector<std::string> damaged = play(false);
  const auto drawnWhole = [](const std::string& line) { return line.ends_with(" whole"); };
  EXPECT_TRUE(std::ranges::all_of(whole, drawnWhole));
  EXPECT_GT(std::ranges::count_if(damaged, std::not_fn(drawnWhole)), std::ssize(damaged) / 4);
  ASSERT_EQ(whole.size(), damaged.size());
  ASSERT_GT(whole.size(), 100u);
  for (size_t frame = 0; frame < whole.size(); ++frame) {
    ASSERT_EQ(whole[frame].substr(0, 32), damaged[frame].substr(0, 32)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace hueloom::test
