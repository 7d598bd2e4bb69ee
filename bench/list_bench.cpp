/*
 * Times a frame of a scrolling list whose rows BuildRow lays out and NumberedRow fills in. The
 * list is filled, refreshed and moved to its middle before the clock starts, and the timed loop
 * then only pushes it and runs a frame.
 */
#include <benchmark/benchmark.h>

#include "support/ui_test.h"
#include "widgets/list/list_kit.h"

namespace hueloom::test {
namespace {

struct NumberedRow : ScrollViewItem {
  Ref<Text> label;
  void OnRefreshData(int index, const std::any&) override {
    label->SetText("Picture " + std::to_string(index));
  }
};

void BuildRow(SceneObject* root) {
  using namespace kit;
  // The layout below stores its text in row.label, which OnRefreshData writes to.
  auto& row = *root->AddComponent<NumberedRow>();
  Root(root).Height(200).Add({
      Card({Row({Icon("icon_picture"), Value().Grow().As(row.label), Badge("New")})})
          .Fill()
          .Inset(48, 12, 48, 12),
  });
}

// One frame of a list in motion, by the number of entries; without and with drawing it.
void ScrollingFrame(benchmark::State& state) {
  const TestEngine engine(
      WindowOptions{.size = Vec2i(648, 1152), .offscreen = true, .drawEveryFrame = state.range(1) != 0});
  Ref<ScrollView> list;
  ShowNodes(MakeCanvas()->sceneObject(), [&] {
    return kit::Nodes{kit::List<ScrollView>(kVertical, {{"Row", &BuildRow}}).As(list)};
  });
  list->Init();
  for (int i = 0; i < state.range(0); ++i) list->AddData(std::make_shared<ScrollViewItemData>("Row", i));
  list->Refresh(true);
  // Starting halfway leaves rows to scroll through in both directions.
  list->MoveToItem(state.range(0) / 2);
  RunFrames();

  int frame = 0;
  for (auto _ : state) {
    // The velocity is set anew on every frame and changes sign every 60: frames 0 to 59 get 3000,
    // 60 to 119 get -3000. The list thus swings about its middle.
    list->SetVelocity({0, frame++ / 60 % 2 ? -3000 : 3000});
    RunFrames();
  }
}
BENCHMARK(ScrollingFrame)
    ->ArgsProduct({{100, 10'000}, {0, 1}})
    ->ArgNames({"entries", "drawn"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace hueloom::test
