/*
 * Follows the queue that shows windows one at a time. A window waits until its scene is active and
 * the queue is not stopped, and its turn lasts until it is hidden or destroyed, which lets the
 * next one in. ShownWindows is read after a few frames, as showing is not immediate.
 */
#include "framework/pop_queue/pop_window_manager.h"

#include "framework/window/ui_manager.h"
#include "support/engine_test.h"
#include "support/window_commands.h"

namespace hueloom::test {
namespace {

using enum PopWindowScene;
using Names = std::vector<std::string>;
using PopWindowManagerTest = EngineTest;

struct Notice : BaseWindow {
  void BuildLayout(RectTransform*) override {}
  void OnInitProperty(UIWindowProperty&) override {}
};
struct Gift : Notice {};

TEST_F(PopWindowManagerTest, WindowsTakeTurnsWhileTheirSceneIsActive) {
  const UIResPathAttribute<Notice> notice("Test/Notice");
  const UIResPathAttribute<Gift> gift("Test/Gift");
  PopWindowManager& queue = *PopWindowManager::Instance();
  const auto shownSoon = [] {
    RunFrames(3);
    return ShownWindows();
  };
  // This entry's condition is false, so Notice comes up first. It does not stay behind either: the
  // queue is empty at the end.
  queue.AddWindow<Gift>(Main, {}, [] { return false; });
  queue.AddWindow<Notice>(Main);
  queue.AddWindow<Gift>(Main);

  queue.SetActive(Paint, false);
  EXPECT_TRUE(queue.GetActive(Other));
  EXPECT_EQ(shownSoon(), Names());
  queue.SetActive(Main, true);
  queue.SetStop(true);
  // Stopping overrides the scene, so GetActive is false even though Main has just been activated.
  EXPECT_FALSE(queue.GetActive(Other));
  EXPECT_EQ(shownSoon(), Names());

  queue.SetStop(false);
  EXPECT_EQ(shownSoon(), Names{"Notice"});
  EXPECT_TRUE(queue.IsExistWindow<Notice>());
  EXPECT_FALSE(queue.IsExistWindow<Notice>(Paint));
  UIManager::Instance()->HideWindow<Notice>();
  EXPECT_EQ(shownSoon(), Names{"Gift"});
  UIManager::Instance()->DestroyWindow<Gift>();
  RunFrames();
  EXPECT_FALSE(queue.IsExistWindow());
}

}  // namespace
}  // namespace hueloom::test
