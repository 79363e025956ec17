// The aptitude re-roll state of the horse panel against the sample server's re-roll rules: the
// cost shown and paid by the re-roll item or gold with the host's spend report, the single
// re-roll, continue, cancel and save with their refusals, the leave check's hooks, and the
// client-side quick run with its stop reasons, pauses and stop button.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/Value.h"

namespace {

using horse_test::HorsePanelTest;
using Panel = HorseNimblyUIManager;
using S = NimblyHorseCurStatus;
using Items = sample::ItemsContent;

constexpr const char* kTab = "Main/horseMain/consiceBtn";
constexpr const char* kReRoll = "Main/horseMain/consicePanel/outHorseConciseBtns/conciseBtn";
constexpr const char* kContinue = "Main/horseMain/consicePanel/inHorseConciseBtns/continueBtn";
constexpr const char* kCancel = "Main/horseMain/consicePanel/inHorseConciseBtns/cancelBtn";
constexpr const char* kSave = "Main/horseMain/consicePanel/inHorseConciseBtns/saveBtn";

class HorseConciseBase : public HorsePanelTest {
 protected:
  void SetUp() override {
    HorsePanelTest::SetUp();
    if (HasFatalFailure()) return;
    // Frames of 0.04 s: the 1.5 s pause ends inside a frame, never on a frame's end.
    clock().SetSimulatedFrameSeconds(0.04);
    auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      static const std::set<std::string> counted = {"horseConciseCount", "horseConcise_cost"};
      return counted.count(key) ? key + " {0}" : base(key);
    };
  }
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "count", nullptr));
    HorsePanelTest::TearDown();
  }
  // The panel in the re-roll state on a horse of aptitudes 300 of 600 (awakened or not), with
  // the item count and gold given on both sides.
  Panel* Open(bool awake, int32_t items_, int32_t gold) {
    OpenWindow();
    if (HasFatalFailure()) return nullptr;
    RideBoth(10, 0, false, "", 1);
    g->horse->isAwake = awake;
    items.SetGeneral(*g);
    SetPay(items_, gold);
    if (auto* bus = MsgCenter::instance())
      bus->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                     MsgAction::Named(this, "count", [this](const plat::Value&) { ++changed; }));
    Panel* p = OpenPanel();
    if (!p) return nullptr;
    PanelClick(kTab);
    EXPECT_EQ(Status(p), S::Consice);
    return p;
  }
  void SetPay(int32_t count, int32_t gold) {
    items.SetBagItem(Items::kConciseItem, count);
    Bag(Items::kConciseItem, count);
    auto pl = *items.Player();
    pl.gold = gold;
    items.SetPlayer(pl);
    Player().gold = gold;
  }
  // Steps until pred holds, noting every new float text on the way.
  bool Until(const std::function<bool()>& pred, int maxFrames = 3000) {
    return StepUntil(
        [&] {
          Note();
          return pred();
        },
        maxFrames);
  }
  void Note() {
    const std::string t = Toast();
    if (!t.empty() && (floats.empty() || floats.back() != t)) floats.push_back(t);
  }
  // A click once the bars' animation no longer holds the input blocker.
  void Press(const std::string& path) {
    EXPECT_TRUE(InputFree());
    PanelClick(path);
  }
  size_t Sent(const std::string& c) { return server.game().CommandsNamed(c).size(); }
  bool Shown(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
  std::string Apt(Panel* p, size_t i) { return T(p->aptitudes[i]); }

  int changed = 0;
  std::vector<std::string> floats;
};

class HorseConcise : public HorseConciseBase {};
class HorseQuickConcise : public HorseConciseBase {};

TEST_F(HorseConcise, AReRollPaysByTheItemOrGoldAndReportsTheSpend) {
  struct Case {
    const char* what;
    int32_t items, gold;
    bool sent;
    int32_t itemsAfter, goldAfter;
  } const cases[] = {
      {"an item held, no gold", 2, 0, true, 1, 0},
      {"the last item", 1, 0, true, 0, 0},
      {"no item, gold enough", 0, 100, true, 0, 80},
      {"neither", 0, Items::kConciseMoney - 1, false, 0, Items::kConciseMoney - 1},
  };
  Panel* p = Open(true, 0, 0);
  ASSERT_NE(p, nullptr);
  items.SetConciseDraws({{450, 451, 452, 453}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPay(c.items, c.gold);
    p->LoadBtnStatus();
    EXPECT_EQ(Shown(p->horseConciseObj), c.items > 0);
    EXPECT_EQ(Shown(p->moneyConciseObj), c.items == 0);
    if (c.items > 0) {
      EXPECT_EQ(T(p->horseConciseNumL), std::to_string(c.items));
    }
    EXPECT_EQ(T(p->conciseMoneyL), "horseConcise_cost " + std::to_string(Items::kConciseMoney));
    const size_t before = Sent("horseConcise"), consumes = Consumes();
    warnings.clear();
    changed = 0;
    Press(kReRoll);
    if (!c.sent) {
      Settle();
      EXPECT_EQ(warnings, (std::vector<std::string>{"warning/horseconcise_3/sure"}));
      EXPECT_EQ(Sent("horseConcise"), before);
      EXPECT_EQ(Consumes(), consumes);
      EXPECT_FALSE(p->isInHorseConcise);
      continue;
    }
    ASSERT_TRUE(Answered("horseConcise", before + 1));
    const bool goldPaid = c.items == 0;
    EXPECT_EQ(Consumes(), consumes + (goldPaid ? 1 : 0)) << "a re-roll the item pays spends no gold";
    if (goldPaid) {
      plat::ValueArray args;
      for (const auto& call : host->calls())
        if (call.method == "consume") args = call.args;
      std::vector<std::string> texts;
      for (const auto& a : args) texts.push_back(a.ToDisplayString());
      ASSERT_GE(texts.size(), 9u);
      EXPECT_EQ(texts[6], "HorseConcise");
      EXPECT_EQ(texts[5], std::to_string(Items::kConciseMoney));
      EXPECT_EQ(texts[7], std::to_string(c.gold));
    }
    EXPECT_TRUE(p->isInHorseConcise);
    ASSERT_NE(p->horseConciseDetail, nullptr);
    EXPECT_EQ(Apt(p, 0), "450/600");
    EXPECT_EQ(Apt(p, 3), "453/600");
    EXPECT_EQ(g->horse->lifeAptitude, 300) << "the general is not stored by a single re-roll";
    EXPECT_EQ(server.holder->NimblyGetPackageItemNum(Items::kConciseItem), c.itemsAfter);
    EXPECT_EQ(Player().gold, c.goldAfter);
    EXPECT_GE(changed, 1);
    EXPECT_TRUE(Shown(p->inHorseConciseBtns));
    EXPECT_FALSE(Shown(p->outHorseConciseBtns));
    EXPECT_EQ(T(p->horseConciseBtnL), "horse_saveConcise");
    Press(kCancel);
  }
}

TEST_F(HorseConcise, ContinueCancelAndSave) {
  Panel* p = Open(true, 0, 1000);
  ASSERT_NE(p, nullptr);
  items.SetConciseDraws({{310, 320, 330, 340}, {410, 420, 430, 440}, {510, 520, 530, 540}});
  Press(kReRoll);

  ASSERT_TRUE(Answered("horseConcise"));
  EXPECT_EQ(Apt(p, 0), "310/600");
  // Continue repeats the single re-roll.
  Press(kContinue);
  ASSERT_TRUE(Answered("horseConcise", 2));
  EXPECT_EQ(Apt(p, 1), "420/600");
  // Cancel sends nothing and shows the general's own horse with the re-roll buttons.
  changed = 0;
  const size_t before = server.game().Commands().size();
  Press(kCancel);
  Settle();
  EXPECT_EQ(server.game().Commands().size(), before);
  EXPECT_EQ(p->horseConciseDetail, nullptr);
  EXPECT_FALSE(p->isInHorseConcise);
  EXPECT_EQ(Apt(p, 0), "300/600");
  EXPECT_GE(changed, 1);
  EXPECT_FALSE(Shown(p->inHorseConciseBtns)) << "save is not offered after a cancel";
  EXPECT_TRUE(Shown(p->outHorseConciseBtns));
  p->OnContinueConciseBtnNimblyClick(nullptr);
  p->OnSaveConciseBtnNimblyClick(nullptr);
  Settle();
  EXPECT_EQ(Sent("horseConcise"), 2u);
  EXPECT_EQ(Sent("saveConcise"), 0u);
  // A refused save keeps the result; a save answered 4 stores the general like 0.
  Press(kReRoll);
  ASSERT_TRUE(Answered("horseConcise", 3));
  items.ForceStatus("saveConcise", 6);
  warnings.clear();
  Press(kSave);
  ASSERT_TRUE(Answered("saveConcise"));
  EXPECT_EQ(warnings, (std::vector<std::string>{"warning/horseconcise_6/sure"}));
  EXPECT_NE(p->horseConciseDetail, nullptr);
  items.ForceStatus("saveConcise", 4);
  Press(kSave);
  ASSERT_TRUE(Answered("saveConcise", 2));
  EXPECT_TRUE(Until([&] { return p->horseConciseDetail == nullptr; }));
  EXPECT_EQ(g->horse->lifeAptitude, 510);
  EXPECT_EQ(items.General(g->name)->horse->critAptitude, 540);
  EXPECT_EQ(Apt(p, 0), "510/600");
  EXPECT_EQ(Toast(), "horse_saveSuccess");
  EXPECT_FALSE(p->isInHorseConcise);
}

TEST_F(HorseConcise, RefusalsAndRepliesWithoutARecordChangeNothing) {
  Panel* p = Open(false, 0, 1000);
  ASSERT_NE(p, nullptr);
  items.ForceStatus("horseConcise", 7);
  const size_t consumes = Consumes();
  Press(kReRoll);
  ASSERT_TRUE(Answered("horseConcise"));
  EXPECT_EQ(warnings, (std::vector<std::string>{"warning/horseconcise_7/sure"}));
  EXPECT_FALSE(p->isInHorseConcise);
  EXPECT_EQ(p->horseConciseDetail, nullptr);
  EXPECT_EQ(Consumes(), consumes) << "a refused re-roll spends nothing";
  // A success without a horse draws no result and leaves nothing to save.
  for (int32_t status : {4, 0}) {
    SCOPED_TRACE(status);
    Reply<NimblyHorseConciseResp>("horseConcise", [status](const sample::GameServer::Command&) {
      NimblyHorseConciseResp r;
      r.status = status;
      return r;
    });
    const size_t sent = Sent("horseConcise");
    Press(kReRoll);
    ASSERT_TRUE(Answered("horseConcise", sent + 1));
    EXPECT_EQ(p->horseConciseDetail, nullptr);
    EXPECT_FALSE(p->isInHorseConcise) << "no result is held";
    EXPECT_EQ(Apt(p, 0), "300/600");
  }
}

TEST_F(HorseConcise, TheLeaveCheckSavesOrDiscardsTheResult) {
  Panel* p = Open(true, 0, 1000);
  ASSERT_NE(p, nullptr);
  items.SetConciseDraws({{350, 350, 350, 350}});
  Press(kReRoll);
  ASSERT_TRUE(Answered("horseConcise"));
  alerts.clear();
  Press("Main/CloseBtn");
  EXPECT_EQ(alerts, (std::vector<std::string>{"tip/horse_saveTips"}));
  ASSERT_TRUE(p->discardConcise);
  p->discardConcise();
  EXPECT_EQ(p->horseConciseDetail, nullptr);
  EXPECT_EQ(Sent("saveConcise"), 0u);
  Press(kReRoll);
  ASSERT_TRUE(Answered("horseConcise", 2));
  ASSERT_TRUE(p->saveConcise);
  p->saveConcise();
  ASSERT_TRUE(Answered("saveConcise"));
  EXPECT_TRUE(Until([&] { return p->horseConciseDetail == nullptr; }));
  EXPECT_EQ(g->horse->lifeAptitude, 350);
}

// ---- the quick run ----

plat::ValueArray Pars(int32_t n, int32_t target, bool autoAwake) {
  return {plat::Value(n), plat::Value(target), plat::Value(target), plat::Value(target), plat::Value(target),
          plat::Value(autoAwake)};
}

TEST_F(HorseQuickConcise, RunsEndForTheirReasons) {
  struct Case {
    const char* what;
    bool awake;
    int32_t items, gold, awakeStep, n, target;
    bool autoAwake;
    size_t steps;
    std::string last;
  } const cases[] = {
      {"unreachable targets", true, 0, 1000, 0, 5, 600, false, 5, "horseconcise_5horseConciseCount 5"},
      {"the last item used", true, 2, 0, 0, 5, 600, false, 2, "horseconcise_4horseConciseCount 2"},
      {"the gold runs out", true, 0, 2 * Items::kConciseMoney + 5, 0, 5, 600, false, 2,
       "horseconcise_5horseConciseCount 2"},
      {"a target met", true, 0, 1000, 0, 5, 400, false, 3, "horseconcise_0horseConciseCount 3"},
      {"an awakening step", false, 0, 1000, 3, 5, 600, false, 3, "horseAwakeSuccesshorseConciseCount 3"},
      {"awakening only", false, 0, 1000, 2, 5, 0, true, 2, "horseAwakeSuccesshorseConciseCount 2"},
      {"no payment", true, 0, 0, 0, 5, 600, false, 0, "horseconcise_3horseConciseCount 0"},
      {"a count of 0", true, 0, 1000, 0, 0, 600, false, 0, "horseconcise_5horseConciseCount 0"},
  };
  Panel* p = Open(true, 0, 0);
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p->NimblyClearConciseArrtibute();
    RideBoth(10, 0, false, "", 1);
    g->horse->isAwake = c.awake;
    items.SetGeneral(*g);
    SetPay(c.items, c.gold);
    items.SetConciseDraws({{100, 100, 100, 100}, {200, 200, 200, 200}, {450, 450, 450, 450}});
    items.SetConciseAwakeStep(c.awakeStep);
    const size_t sent = Sent("horseConcise"), consumes = Consumes();
    floats.clear();
    ClearToast();
    p->BackQuickConsise(Pars(c.n, c.target, c.autoAwake));
    if (c.n > 0) {
      EXPECT_TRUE(Shown(p->horseShtretch));
      EXPECT_EQ(T(p->horseConciseBtnL), "stopconcise");
    }
    ASSERT_TRUE(Until([&] { return !Shown(p->horseShtretch); }));
    ASSERT_TRUE(Until([&] { return !server.holder->isRequiring; }));
    EXPECT_EQ(Sent("horseConcise") - sent, c.steps);
    EXPECT_EQ(Consumes() - consumes, c.items > 0 ? 0u : c.steps) << "the item pays its steps; gold the others";
    ASSERT_FALSE(floats.empty());
    EXPECT_EQ(floats.back(), c.last);
    EXPECT_FALSE(p->doConsise);
    EXPECT_EQ(p->consiseCount, 0);
    EXPECT_EQ(T(p->horseConciseBtnL), "horse_saveConcise");
    EXPECT_EQ(p->isInHorseConcise, c.steps > 0);
    if (c.steps == 0) continue;
    // The result stays unsaved: closing asks first.
    alerts.clear();
    Press("Main/CloseBtn");
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/horse_saveTips"}));
  }
}

TEST_F(HorseQuickConcise, AHeldResultMeetingTheTargetsDoesNoStep) {
  Panel* p = Open(true, 0, 1000);
  ASSERT_NE(p, nullptr);
  items.SetConciseDraws({{500, 500, 500, 500}});
  Press(kReRoll);
  ASSERT_TRUE(Answered("horseConcise"));
  floats.clear();
  p->BackQuickConsise(Pars(5, 400, false));
  ASSERT_TRUE(Until([&] { return !Shown(p->horseShtretch); }));
  EXPECT_EQ(Sent("horseConcise"), 1u);
  EXPECT_EQ(floats, (std::vector<std::string>{"horseconcise_0horseConciseCount 0"}));
}

TEST_F(HorseQuickConcise, StepsArePausedAndTheStopButtonEndsOnlyTheRun) {
  Panel* p = Open(true, 0, 1000);
  ASSERT_NE(p, nullptr);
  // Each reply is held on the wire for a while (the frames wait for it).
  server.game().InjectFault("horseConcise", sample::PostFault::Delay(300).Times(-1));
  std::vector<float> sentAt;
  size_t seen = 0;
  p->BackQuickConsise(Pars(5, 600, false));
  ASSERT_TRUE(Until([&] {
    if (static_cast<size_t>(p->consiseCount) > seen) {
      seen = static_cast<size_t>(p->consiseCount);
      sentAt.push_back(clock().realtimeSinceStartup());
    }
    return seen >= 3;
  }));
  for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_GE(sentAt[i] - sentAt[i - 1], Panel::kQuickPauseSeconds - 0.05f);
  EXPECT_TRUE(p->doConsise);
  EXPECT_EQ(T(p->horseConciseBtnL), "stopconcise");
  // A bar animation of the panel goes on past the stop.
  const int32_t bars = p->barRun;
  floats.clear();
  Press(kSave);
  EXPECT_EQ(floats.empty() ? Toast() : floats.back(), "horseConciseCount 3");
  EXPECT_FALSE(Shown(p->horseShtretch));
  EXPECT_FALSE(p->doConsise);
  EXPECT_EQ(T(p->horseConciseBtnL), "horse_saveConcise");
  EXPECT_GT(p->barRun, bars) << "the result is drawn again";
  // The request already sent is answered and applied; no further step goes out.
  ASSERT_TRUE(Until([&] { return !server.holder->isRequiring && server.game().CommandsNamed("horseConcise").size() == 3; }));
  Step(120);
  EXPECT_EQ(Consumes(), 3u);
  EXPECT_EQ(Sent("horseConcise"), 3u);
  EXPECT_TRUE(p->isInHorseConcise);
  EXPECT_EQ(Sent("saveConcise"), 0u) << "stopping does not save";
}

}  // namespace

namespace {

// A reply that comes after the panel was put away updates the caches; the panel draws nothing until
// it is opened again, and then shows the unsaved result behind the leave check.
TEST_F(HorseConcise, AReplyAfterClosingUpdatesTheCachesOnly) {
  Panel* p = Open(true, 1, 0);
  ASSERT_NE(p, nullptr);
  items.SetConciseDraws({{480, 480, 480, 480}});
  server.game().InjectFault("horseConcise", sample::PostFault::Delay(300));
  Press(kReRoll);
  Press("Main/CloseBtn");
  ASSERT_TRUE(StepUntil([&] { return !w->horseObj->activeInHierarchy(); }));
  const std::string shown = Apt(p, 0);
  ASSERT_TRUE(Answered("horseConcise"));
  EXPECT_EQ(server.holder->NimblyGetPackageItem(Items::kConciseItem), nullptr) << "the spent item leaves the bag";
  EXPECT_EQ(Apt(p, 0), shown) << "nothing drawn while put away";
  OpenPanel();
  ASSERT_TRUE(w->horseObj->activeInHierarchy());
  EXPECT_EQ(Apt(p, 0), "480/600");
  alerts.clear();
  Press("Main/CloseBtn");
  EXPECT_EQ(alerts, (std::vector<std::string>{"tip/horse_saveTips"}));
}

}  // namespace

namespace {

// The server holds each "horseConcise" reply until the test lets it go.
struct ReplyGate {
  std::mutex mu;
  std::condition_variable cv;
  int released = 0, arrived = 0;
  void Release(int n) {
    std::lock_guard<std::mutex> lock(mu);
    released = n;
    cv.notify_all();
  }
};

// A reply slower than the pause holds the next step back until it is in: the step's payment test
// then reads the bag the reply left. With the last item spent by the held step the run ends there,
// and no step pays with gold the item was meant to spare.
TEST_F(HorseQuickConcise, ALateReplyHoldsTheNextStepUntilItIsIn) {
  Panel* p = Open(true, 1, 1000);
  ASSERT_NE(p, nullptr);
  auto gate = std::make_shared<ReplyGate>();
  auto original = server.game().Replace("horseConcise", nullptr);
  server.game().Replace("horseConcise", [gate, original](const sample::GameServer::Command& cmd) {
    std::unique_lock<std::mutex> lock(gate->mu);
    const int index = ++gate->arrived;
    gate->cv.wait_for(lock, std::chrono::seconds(30), [&] { return gate->released >= index; });
    lock.unlock();
    return original(cmd);
  });
  struct Opened {
    std::shared_ptr<ReplyGate> g;
    ~Opened() { g->Release(1 << 20); }
  } const opened{gate};
  // Plain frames: waiting for the wire here would wait for the held reply.
  const auto frames = [&](const std::function<bool()>& pred) {
    return OverlayServer::StepUntil([&] {
      Note();
      return pred();
    });
  };
  const auto arrived = [&] {
    std::lock_guard<std::mutex> lock(gate->mu);
    return gate->arrived;
  };
  p->BackQuickConsise(Pars(3, 600, false));
  ASSERT_TRUE(frames([&] { return arrived() == 1; }));
  // Well past two pauses with the first reply still held.
  const float from = clock().realtimeSinceStartup();
  ASSERT_TRUE(frames([&] { return clock().realtimeSinceStartup() >= from + 3 * Panel::kQuickPauseSeconds; }));
  EXPECT_TRUE(p->doConsise) << "the run goes on, waiting";
  EXPECT_EQ(p->consiseCount, 1) << "no second step while the first reply is out";
  EXPECT_EQ(Consumes(), 0u) << "nothing is reported before the reply";
  gate->Release(3);
  ASSERT_TRUE(frames([&] { return !Shown(p->horseShtretch); }));
  ASSERT_TRUE(Until([&] { return !server.holder->isRequiring; }));
  EXPECT_EQ(Sent("horseConcise"), 1u);
  EXPECT_EQ(arrived(), 1);
  EXPECT_EQ(Player().gold, 1000) << "no step paid with gold";
  EXPECT_EQ(Consumes(), 0u) << "the item paid";
  ASSERT_FALSE(floats.empty());
  EXPECT_EQ(floats.back(), "horseconcise_4horseConciseCount 1");
  EXPECT_NE(p->horseConciseDetail, nullptr);
}

}  // namespace
