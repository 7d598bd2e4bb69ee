/*
 * Queues small tasks that write their names and checks the order in which the queue runs them. A
 * task starts when its scene is active, the queue is not paused and the one before has finished.
 * Windows in the queue hold up what follows until they are hidden.
 */
#include "support/scripted_native.h"
#include "views/common/panel_top_mask_window.h"
#include "views/popups/pop_ui_task_mananger.h"

namespace hueloom::test {
namespace {

using enum PopWindowScene;

class PopUpQueue : public testing::Test {
 protected:
  void Add(const std::string& name, int priority = 0) {
    // Calling done is what lets the queue move on to the next task.
    const auto run = [this, name](const Action& done) {
      heard += name;
      done();
    };
    queue->AddAction(Main, run, name, priority);
  }
  // Returns everything heard since the test began, not just the words of these 30 frames.
  std::string Settle() {
    RunFrames(30);
    return heard;
  }

  TestPhone phone;
  PopUITaskMananger* queue = PopUITaskMananger::Instance();
  std::string heard;
};

TEST_F(PopUpQueue, RunsByPriorityOnceItsSceneIsActive) {
  Add("n", -1);
  Add("a");
  Add("x");
  Add("b");
  Add("c", 2);
  Add("d", 1);
  Add("e", 2);
  queue->RemoveAction(Main, "x");
  // Another scene becoming active must not start the tasks of Main.
  queue->SetActive(Paint, true);
  EXPECT_EQ(Settle(), "");

  queue->SetActive(Main, true);
  // Higher priorities go first and equal ones keep the order they were added in: c and e at 2, d
  // at 1, a and b at 0, n at -1.
  EXPECT_EQ(Settle(), "cednab");
}

TEST_F(PopUpQueue, WaitsForAWindowToGoAndForThePauseToEnd) {
  queue->SetActive(Main, true);
  queue->AddWindow<Panel_TopMaskWindow>(Main);
  Add("a");
  EXPECT_TRUE(queue->IsExistWindow<Panel_TopMaskWindow>());
  EXPECT_EQ(Settle(), "");

  queue->SetPause(true);
  // The window is gone now, so the pause alone holds the task back.
  UIManager::Instance()->GetWindow<Panel_TopMaskWindow>()->Hide();
  EXPECT_EQ(Settle(), "");
  queue->SetPause(false);
  EXPECT_EQ(Settle(), "a");
}

TEST_F(PopUpQueue, GoesOnAfterATaskThatFails) {
  queue->SetActive(Main, true);
  // One entry yields no window to wait for and the next throws before calling done. Neither may
  // block the task after them.
  queue->AddWindow<Panel_TopMaskWindow>(Main, PopUITaskMananger::ShowViewHandle([] { return nullptr; }));
  queue->AddAction(Main, [](const Action&) { throw std::runtime_error("a task's fault"); });
  Add("a");
  EXPECT_EQ(Settle(), "a");
}

}  // namespace
}  // namespace hueloom::test
