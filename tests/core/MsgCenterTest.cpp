/*
 * Tests a message bus that keeps a list of actions for each integer key and calls them from the
 * newest to the oldest. An action joins a receiver to an operation, and two that were built
 * separately are equal when both parts match, so the tests make a new one for each subscribe and
 * unsubscribe. Listeners add their numbers to one shared vector, and Fire empties it, broadcasts
 * once and returns the order of the calls. The harder cases use a listener's react function to
 * change subscriptions, destroy receivers, throw or broadcast again while a broadcast is running.
 */
#include "core/MsgCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/MsgDef.h"
#include "support/EngineFixture.h"

using plat::Value;

namespace {

// A listener component; what it does when called can be set per test.
class Listener : public plat::Component {
 public:
  // The call is recorded before react runs, so a listener that throws or removes itself still
  // appears in the order.
  void OnEvent(const Value& v) {
    calls->push_back(id);
    last = v;
    if (react) react();
  }
  // Adding 100 keeps this operation apart from OnEvent in the shared vector: listener 1 gives 101
  // here and 1 there.
  void OnOther() { calls->push_back(100 + id); }
  int id = 0;
  // Points to the fixture's vector and is not owned. Make() sets it, and it must be set before the
  // first event arrives.
  std::vector<int>* calls = nullptr;
  std::function<void()> react;
  Value last;
};

class MsgCenterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bus = plat::SceneObject::Create("boot")->AddComponent<MsgCenter>();
  }
  Listener* Make(int id) {
    auto* l = plat::SceneObject::Create("l" + std::to_string(id))->AddComponent<Listener>();
    l->id = id;
    l->calls = &calls;
    return l;
  }
  static MsgAction On(Listener* l) { return MsgAction(l, &Listener::OnEvent); }
  // Returns a copy, so a later broadcast does not change a result already taken.
  std::vector<int> Fire(int key = MsgDef::Notify_PlayerInfoChanged) {
    calls.clear();
    bus->Broadcast(key, Value());
    return calls;
  }
  MsgCenter* bus = nullptr;
  std::vector<int> calls;
};

TEST_F(MsgCenterTest, TheBusIsTheInstanceOnceCreated) { EXPECT_EQ(MsgCenterT<int>::instance(), bus); }

TEST_F(MsgCenterTest, NewestSubscriptionRunsFirstAndThePayloadArrivesUnchanged) {
  auto* a = Make(1);
  auto* b = Make(2);
  bus->Subscribe(MsgDef::Notify_LevelLoaded, On(a));
  bus->Subscribe(MsgDef::Notify_LevelLoaded, On(b));
  auto payload = std::make_shared<plat::Boxed>();
  calls.clear();
  bus->Broadcast(MsgDef::Notify_LevelLoaded, Value(payload));
  EXPECT_EQ(calls, (std::vector<int>{2, 1}));
  // Comparing the pointers shows that the listener got the very same object and not a copy of it.
  EXPECT_EQ(a->last.AsObject(), payload);
  // other keys and unknown keys reach nobody
  EXPECT_TRUE(Fire(MsgDef::Notify_BattleEnd).empty());
}

TEST_F(MsgCenterTest, EqualActionsAreTheSameOperationOnTheSameReceiver) {
  auto* a = Make(1);
  auto* b = Make(2);
  int fnCalls = 0;
  auto fn = [&](const Value&) { ++fnCalls; };
  EXPECT_EQ(On(a), On(a));
  EXPECT_FALSE(On(a) == On(b));
  EXPECT_FALSE(On(a) == MsgAction(a, &Listener::OnOther));
  // Named actions are compared by receiver and name only. The function plays no part, so an action
  // with a null one is enough to match.
  EXPECT_EQ(MsgAction::Named(a, "x", fn), MsgAction::Named(a, "x", nullptr));
  EXPECT_FALSE(MsgAction::Named(a, "x", fn) == MsgAction::Named(a, "y", fn));
  EXPECT_FALSE(MsgAction::Named(a, "OnEvent", fn) == On(a));

  // a second subscription of an equal action is ignored; one Unsubscribe with a fresh action removes it
  const int key = SysMsgDef::Notify_SessionExpired;
  bus->Subscribe(key, On(a));
  bus->Subscribe(key, On(a));
  bus->Subscribe(key, MsgAction(a, &Listener::OnOther));
  // The repeated subscription added nothing, and OnOther, being the newest, runs first.
  EXPECT_EQ(Fire(key), (std::vector<int>{101, 1}));
  bus->Unsubscribe(key, On(a));
  EXPECT_EQ(Fire(key), (std::vector<int>{101}));
  bus->Unsubscribe(key, MsgAction(a, &Listener::OnOther));
  bus->Unsubscribe(key, MsgAction(a, &Listener::OnOther));  // not there: nothing
  // This key never had a subscriber, and removing from it must do nothing.
  bus->Unsubscribe(999, On(a));
  EXPECT_EQ(bus->ListenerCount(key), 0u);
  EXPECT_TRUE(bus->HasList(key)) << "a list stays once created";
}

TEST_F(MsgCenterTest, SubscribingDuringABroadcastTakesEffectFromTheNextOne) {
  auto* a = Make(1);
  auto* late = Make(9);
  a->react = [&] { bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, On(late)); };
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, On(a));
  EXPECT_EQ(Fire(), (std::vector<int>{1}));
  a->react = nullptr;
  // The late listener was subscribed last, so from this broadcast on it runs before the one that
  // added it.
  EXPECT_EQ(Fire(), (std::vector<int>{9, 1}));
}

// Listeners 0..3 subscribed in order (so called 3, 2, 1, 0). When the listener `who` runs, it
// unsubscribes (or re-subscribes) others; no listener may be skipped, repeated or run past.
TEST_F(MsgCenterTest, UnsubscribingDuringABroadcast) {
  struct Op {
    bool subscribe;
    int target;
  };
  // The list now is the order expected in the broadcast where the change happens, and next is the
  // order in the one after it. In "two others and itself", 3 and 2 have run when 3, 1 and 2 are
  // removed; only 0 is left, and the running broadcast must still reach it although its place in
  // the list has moved. In "itself, then again", 1 becomes the newest: it is not called twice now,
  // but runs first next time.
  struct Case {
    const char* what;
    int who;
    std::vector<Op> ops;
    std::vector<int> now, next;
  } cases[] = {
      {"itself", 2, {{false, 2}}, {3, 2, 1, 0}, {3, 1, 0}},
      {"one not yet called", 2, {{false, 1}}, {3, 2, 0}, {3, 2, 0}},
      {"one already called", 2, {{false, 3}}, {3, 2, 1, 0}, {2, 1, 0}},
      {"two others and itself", 2, {{false, 3}, {false, 1}, {false, 2}}, {3, 2, 0}, {0}},
      {"everyone, first to run", 3, {{false, 0}, {false, 1}, {false, 2}, {false, 3}}, {3}, {}},
      {"itself, then again", 1, {{false, 1}, {true, 1}}, {3, 2, 1, 0}, {1, 3, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own key from its place in the array, 500, 501 and so on, so listeners
    // from earlier cases are not called.
    const int key = 500 + static_cast<int>(&c - cases);
    std::vector<Listener*> ls;
    for (int i = 0; i < 4; ++i) ls.push_back(Make(i));
    for (auto* l : ls) bus->Subscribe(key, On(l));
    ls[c.who]->react = [&, key] {
      for (const Op& op : c.ops) {
        if (op.subscribe) bus->Subscribe(key, On(ls[op.target]));
        else bus->Unsubscribe(key, On(ls[op.target]));
      }
    };
    EXPECT_EQ(Fire(key), c.now);
    // The function refers to this pass's local variables, so it is removed before they go out of
    // scope, and the second broadcast runs without changes.
    ls[c.who]->react = nullptr;
    EXPECT_EQ(Fire(key), c.next);
    EXPECT_EQ(bus->ListenerCount(key), c.next.size());
  }
}

TEST_F(MsgCenterTest, DestroyedReceiversAreNotCalled) {
  auto* a = Make(1);
  auto* b = Make(2);
  auto* c = Make(3);
  for (auto* l : {a, b, c}) bus->Subscribe(MsgDef::Notify_SoldierDead, On(l));
  // c runs first and destroys b at once, in the middle of the broadcast
  c->react = [&] { scene().DestroyNow(b->sceneObject()); };
  // The full order would be 3, 2, 1. Listener 2 is destroyed before its turn and is passed over,
  // while 1 is still reached.
  EXPECT_EQ(Fire(MsgDef::Notify_SoldierDead), (std::vector<int>{3, 1}));
  c->react = nullptr;
  // the ordinary, end-of-frame destruction: still called this frame, never after
  plat::Destroy(a->sceneObject());
  EXPECT_EQ(Fire(MsgDef::Notify_SoldierDead), (std::vector<int>{3, 1}));
  Step();
  EXPECT_EQ(Fire(MsgDef::Notify_SoldierDead), (std::vector<int>{3}));
  // Only the third listener is counted: the destroyed ones drop out without having unsubscribed.
  EXPECT_EQ(bus->ListenerCount(MsgDef::Notify_SoldierDead), 1u);
}

TEST_F(MsgCenterTest, SharedReceiversAreNotKeptAliveNorCalledOnceReleased) {
  // A plain class and not a component, so its lifetime is governed by the shared pointer alone.
  struct Window {
    std::vector<int>* calls;
    void OnEvent(const Value&) { calls->push_back(7); }
  };
  auto w = std::make_shared<Window>(Window{&calls});
  bus->Subscribe(MsgDef::Notify_UpOver, MsgAction(w, &Window::OnEvent));
  EXPECT_EQ(Fire(MsgDef::Notify_UpOver), (std::vector<int>{7}));
  // The test's own pointer is the only owner, so the subscription does not hold the receiver
  // alive.
  EXPECT_EQ(w.use_count(), 1);
  w.reset();
  EXPECT_TRUE(Fire(MsgDef::Notify_UpOver).empty());
}

TEST_F(MsgCenterTest, AFailingListenerEndsTheBroadcastThere) {
  auto* a = Make(1);
  auto* b = Make(2);
  auto* c = Make(3);
  for (auto* l : {a, b, c}) bus->Subscribe(MsgDef::Notify_Boss, On(l));
  b->react = [&] {
    bus->Unsubscribe(MsgDef::Notify_Boss, On(c));
    throw std::runtime_error("boom");
  };
  // Listener 1 is not reached. The exception does not leave Broadcast but ends up in the log,
  // once.
  EXPECT_EQ(Fire(MsgDef::Notify_Boss), (std::vector<int>{3, 2}));
  EXPECT_EQ(log().Count("boom"), 1u);
  b->react = nullptr;
  // Listener 3 was removed before the throw, and that removal holds. The bus goes on working for
  // the other two.
  EXPECT_EQ(Fire(MsgDef::Notify_Boss), (std::vector<int>{2, 1}));
}

TEST_F(MsgCenterTest, ABroadcastInsideABroadcastOfTheSameKey) {
  auto* a = Make(1);
  auto* b = Make(2);
  bus->Subscribe(MsgDef::Notify_NextWave, On(a));
  bus->Subscribe(MsgDef::Notify_NextWave, On(b));
  int depth = 0;
  b->react = [&] {
    // The inner broadcast calls this listener again, and without this guard it would go on
    // broadcasting without end.
    if (depth++ > 0) return;
    bus->Unsubscribe(MsgDef::Notify_NextWave, On(a));
    // Goes to the bus directly, because Fire would empty the vector in which the outer call is
    // already recorded.
    bus->Broadcast(MsgDef::Notify_NextWave, Value());
  };
  // The outer broadcast calls 2, which removes 1 and starts the inner one. That calls 2 again, and
  // when the outer one goes on, 1 is no longer there to be called.
  EXPECT_EQ(Fire(MsgDef::Notify_NextWave), (std::vector<int>{2, 2}));
  b->react = nullptr;
  EXPECT_EQ(Fire(MsgDef::Notify_NextWave), (std::vector<int>{2}));
}

}  // namespace
