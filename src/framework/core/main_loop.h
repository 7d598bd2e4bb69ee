#pragma once

#include "engine/scene/component.h"

namespace hueloom {

// Runs posted actions on the main thread, once a frame and in posting order. What an action posts itself runs
// in the same pass. An action that throws ends the pass, and those behind it run in the next.
class MainLoop : public Component {
 public:
  // Main thread. Makes sure that a dispatcher exists.
  static void Init();
  static MainLoop* instance();

  // Any thread; an empty action is ignored. What a worker posts before Init waits for it.
  static void DispatchMainQueue(Action action);
  void Enqueue(Action action) { DispatchMainQueue(std::move(action)); }

 private:
  void OnWake() override;
  // Posts wake the loop; what a pass leaves asks for the next frame.
  void Update() override;
};

}  // namespace hueloom
