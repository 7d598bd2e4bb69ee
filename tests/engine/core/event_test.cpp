/*
 * Pins down what happens to callbacks when listeners are removed, added or destroyed, even halfway
 * through a raise. Each listener writes to a string owned by the test, so the text shows who was
 * called and in which order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/ref.h"

// The optimiser sees these tests free a bound object, but not that the call is then skipped.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

namespace hueloom {
namespace {

struct Listener : Object {
  explicit Listener(std::string* heard) : log(heard) {}
  void First(int value) { *log += "first" + std::to_string(value) + " "; }
  // Takes no argument, yet is added to an event that passes an int.
  void Second() { *log += "second "; }

  std::string* log;
};

TEST(Event, RemovesOneMemberOrAllOfAnOwner) {
  std::string log;
  Listener listener(&log);
  Event<int> event;
  event.Add(&listener, &Listener::First);
  event.Add(&listener, &Listener::Second);
  event.Raise(1);
  event.Remove(&listener, &Listener::First);
  event.Raise(2);
  event.Remove(&listener);
  event.Raise(3);

  EXPECT_EQ(log, "first1 second second ");
  EXPECT_FALSE(event.hasListeners());
}

TEST(Event, ARaiseThatHasBegunSkipsOnlyDestroyedOwners) {
  std::string log;
  Listener removed(&log), added(&log);
  auto destroyed = std::make_unique<Listener>(&log);
  auto event = std::make_unique<Event<int>>();
  // Added first, so it runs before the others and changes everything under the running raise. The
  // removed listener is still called, the added one is not, the destroyed one is skipped, and the
  // event itself is gone before the raise returns.
  event->Add([&] {
    event->Remove(&removed);
    event->Add(&added, &Listener::First);
    destroyed.reset();
    event.reset();
  });
  event->Add(destroyed.get(), &Listener::First);
  event->Add(&removed, &Listener::Second);

  event->Raise(7);

  EXPECT_EQ(log, "second ");
}

TEST(Ref, AndBoundCallbacksLetGoOfADestroyedObject) {
  std::string log;
  auto listener = std::make_unique<Listener>(&log);
  const Ref<Listener> ref = listener.get();
  const std::function<void(int)> callback = Bind(listener.get(), &Listener::First);
  callback(1);
  ASSERT_EQ(ref, listener.get());

  listener.reset();
  callback(2);

  EXPECT_EQ(log, "first1 ");
  EXPECT_FALSE(ref);
  // A reference whose object has gone compares as empty and throws on use, where the bound
  // callback above silently does nothing.
  EXPECT_THROW(ref->Second(), std::logic_error);
}

}  // namespace
}  // namespace hueloom
