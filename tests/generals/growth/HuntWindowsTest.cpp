// The hunts on the window stack against the sample server's "DoHuntSoul" and "DoHuntHorse": the
// hub's gates, the draw buttons' gold checks and spend reports (the fake host's call record), the
// fight-soul capacity check, the box animation before the request, the results one cell or ten
// popping in one after another, the again button, the close with its back action; and the result
// cells of both hunts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "core/BoxedAction.h"
#include "generals/growth/HuntResultCells.h"
#include "generals/growth/HuntWindows.h"
#include "net/NimblyPayCache.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/Draws.h"
#include "records/SessionCore.h"

namespace growth_test {
namespace {

// The window names double as the first argument of At, which turns a path inside the window into a
// full scene path.
constexpr const char* kSoul = huntsoulNimblyUIManager::kWindowName;
constexpr const char* kHorse = hunthorseNimblyUIManager::kWindowName;

// Drives one hunt window at a time against the sample server. A test opens the window with Ready,
// sets prices and gold, taps buttons by path and steps frames until the screen changes, then
// compares the number of requests with a count taken before the tap. Ready stores the window name
// that Shown and Tap put in front of each path, so a test that opens its window itself has to set
// name first.
class HuntWindows : public RecruitTest {
 protected:
  // The templates are kept short so a toast can be compared as a whole: a gate at level 12 reads
  // "soul at 12".
  void SetUp() override {
    RecruitTest::SetUp();
    texts["huntsoulfull"] = "full {0}";
    texts["huntsoulUnlock"] = "soul at {0}";
    texts["hunthorseUnlock"] = "horse at {0}";
  }
  // An ASSERT in here only leaves Ready, not the test that called it, so callers check
  // HasFatalFailure before they use win. The optional pars go to the window as its opening
  // arguments.
  void Ready(const char* window, std::optional<plat::ValueArray> pars = std::nullopt) {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    Player().playerId = "p-7";
    Player().nickName = "Liu";
    ASSERT_TRUE(OpenWindow(window, std::move(pars))) << ctrl->currentWindow << testing::PrintToString(log().texts());
    name = window;
    win = Window(window)->GetComponent<NimblyHuntWindow>();
    ASSERT_NE(win, nullptr);
  }
  // The price state on both sides and the purse.
  void SoulState(int64_t nextFree, int32_t gold) {
    // s refers to the cached record itself. It is filled in first and then handed to the server
    // with PutHuntSoul, so both work from the same prices, 100 for one draw and 900 for ten.
    auto& s = *server.holder->payCache.huntSoulInitResp;
    s.money = 100;
    s.tenMoney = 900;
    s.nextFreeTime = nextFree;
    growth.PutHuntSoul(s);
    // The server's purse and the player record get the same amount, so a draw that passes the
    // window's gold check can also be paid on the server.
    growth.SetPurse(gold, 0);
    Player().gold = gold;
    // A reply replaces the player record.
    Player().playerId = "p-7";
    Player().nickName = "Liu";
  }
  bool Shown(const std::string& p) const { return ShownAt(At(name, p)); }
  void Tap(const std::string& p) { ClickFull(At(name, p)); }
  // The count covers the whole test so far, which is why each check compares it with a value read
  // before the tap.
  size_t Hunts(const char* command) { return server.Sent(command); }
  // Returns the visible cells in order: 0 to 9 are the cells of a ten-draw and 10 stands for the
  // single cell. A result of {10} therefore also proves that no cell of the ten is left on screen.
  std::vector<int> CellsShown() const {
    std::vector<int> out;
    for (int k = 0; k < 10; ++k)
      if (Shown("ten" + std::to_string(k))) out.push_back(k);
    if (Shown("one")) out.push_back(10);
    return out;
  }

  std::string name;
  NimblyHuntWindow* win = nullptr;
};

// The cases share one open window and run in order, so each has to end with the hunt view back in
// place. A round takes one of three ways: refused by the server, stopped by the gold check, or
// played through box, request, reply and results.
TEST_F(HuntWindows, DrawButtonsCheckGoldReportPaidSpendsAndSendAfterTheBox) {
  Ready(kSoul);
  ASSERT_FALSE(HasFatalFailure());
  auto* soul = static_cast<huntsoulNimblyUIManager*>(win);
  // A high limit keeps the bag check out of the way, so only gold decides here.
  soul->FightSoulMaxCount = 1000;
  struct Case {
    const char* name;
    int64_t nextFree;
    int32_t gold;
    const char* button;
    int32_t sent;            // 0: nothing sent
    const char* alert;       // "" for none
    const char* spend;       // "" for no report
    const char* reason;
    bool serverFull = false;  // the server answers "full" and takes no gold
  } const cases[] = {
      {"paid single", 3600000, 100, "hunt/goldhuntsoul", 1, "", "100", "GoldHuntSoul_1"},
      {"single short", 3600000, 99, "hunt/goldhuntsoul", 0, "BuyTitle/buy_gold", "", ""},
      {"ten exact", 3600000, 900, "hunt/goldhuntsoulten", 10, "", "900", "GoldHuntSoul_10"},
      {"paid single the server turns down", 3600000, 100, "hunt/goldhuntsoul", 1, "", "", "", true},
      // The countdown reaches 0: the single draw is free, the ten-draw never is.
      {"free single without gold", 0, 0, "hunt/goldhuntsoul", 1, "", "", ""},
      {"ten without gold", 0, 0, "hunt/goldhuntsoulten", 0, "BuyTitle/buy_gold", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoulState(c.nextFree, c.gold);
    // The free state follows the countdown task.
    ASSERT_TRUE(StepUntil([&] { return win->isFree == (c.nextFree <= 0); }));
    // Read after the state is set and before the tap, so the difference is this round's requests
    // alone.
    const size_t before = Hunts("DoHuntSoul");
    // Set in each round, so the refusal of one case does not carry over to the next.
    growth.SetHuntFull(c.serverFull);
    host->ClearCalls();
    alerts.clear();
    Tap(c.button);
    if (c.serverFull) {
      // The step ends silently with the buttons in place, and nothing was spent.
      ASSERT_TRUE(StepUntil([&] { return Hunts("DoHuntSoul") == before + 1 && !server.holder->isRequiring; }));
      // A few more frames give a late spend report the chance to turn up before the record is
      // checked for being empty.
      Step(5);
      EXPECT_TRUE(ConsumeArgs().empty()) << "no gold went";
      EXPECT_TRUE(Shown("hunt"));
      continue;
    }
    if (c.sent == 0) {
      // Even an accepted tap sends nothing at once, because the request waits for the box. Frames
      // have to pass before an unchanged count means anything.
      Step(90);
      EXPECT_EQ(Hunts("DoHuntSoul"), before);
      EXPECT_EQ(alerts, (std::vector<std::string>{c.alert}));
      continue;
    }
    // The box animation marks the stages: "play" after the tap, "loop" once the results are up,
    // "closeloop" after the background tap.
    EXPECT_EQ(win->boxSkeleton->AnimationName(), "play");
    EXPECT_EQ(Hunts("DoHuntSoul"), before) << "nothing is sent while the box plays";
    ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }));
    EXPECT_EQ(Hunts("DoHuntSoul"), before + 1);
    // The last request sent is this round's, and its count tells a single draw (1) from a ten-draw
    // (10).
    EXPECT_EQ(Sent<NimblyHuntSoulReq>("DoHuntSoul").back()->count, c.sent);
    EXPECT_EQ(win->boxSkeleton->AnimationName(), "loop");
    // An empty spend string ends at its first character, so this is false for the free draw.
    if (*c.spend)
      EXPECT_EQ(ConsumeArgs(), (std::vector<std::vector<std::string>>{
                                   {"1001", "Zone One", "", Player().playerId, Player().nickName, c.spend, c.reason,
                                    std::to_string(c.gold), "1"}}))
          << "reported after the reply, which names the player";
    else
      EXPECT_TRUE(ConsumeArgs().empty()) << "a free draw spends no gold";
    // Leaves the results, so the next case finds the hunt buttons again.
    Tap("background");
    EXPECT_TRUE(Shown("hunt"));
    EXPECT_EQ(win->boxSkeleton->AnimationName(), "closeloop");
  }
}

// The limit is set relative to what the player already holds. With room for five, a ten-draw would
// end at held + 10 and is refused; with room for one, a single draw ends exactly on the limit and
// passes.
TEST_F(HuntWindows, CapacityCheckPassesOneAndRefusesTen) {
  Ready(kSoul);
  ASSERT_FALSE(HasFatalFailure());
  auto* soul = static_cast<huntsoulNimblyUIManager*>(win);
  const int32_t held = server.holder->NimblyNimblyFightSoulCount();
  soul->FightSoulMaxCount = held + 5;
  // 5000 gold covers both the 900 and the 100, so a refusal can only come from the bag.
  SoulState(3600000, 5000);
  const size_t before = Hunts("DoHuntSoul");
  Tap("hunt/goldhuntsoulten");
  Step(90);
  EXPECT_EQ(Hunts("DoHuntSoul"), before);
  // The toast names the soul number of the current VIP level, not the FightSoulMaxCount set above,
  // and 0 if there is no such level.
  const auto vip = server.holder->CurrentVIPLevelInfo();
  EXPECT_EQ(Toast(), "full " + std::to_string(vip ? vip->vipFightSoulNum : 0));
  // One more fills the bag to its limit exactly: still allowed.
  soul->FightSoulMaxCount = held + 1;
  Tap("hunt/goldhuntsoul");
  ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }));
  EXPECT_EQ(Hunts("DoHuntSoul"), before + 1);
}

TEST_F(HuntWindows, TenResultsPopInOneAfterAnotherAndAgainRepeatsTen) {
  Ready(kSoul);
  ASSERT_FALSE(HasFatalFailure());
  static_cast<huntsoulNimblyUIManager*>(win)->FightSoulMaxCount = 1000;
  SoulState(3600000, 5000);
  // Twelve items: only ten cells are shown.
  std::vector<std::pair<std::string, int32_t>> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back({"fightsoul_1_2", 1});
  // The second argument picks the draw size this pool answers: 10 here, 1 for the single draw
  // further down.
  growth.SetHuntPool("DoHuntSoul", 10, twelve);
  Tap("hunt/goldhuntsoulten");
  std::vector<double> shownAt;
  // The predicate doubles as a recorder: whenever more cells are visible than times are stored, it
  // adds the current time. Two cells appearing together would get the same time, and the gap check
  // below would fail on 0.
  ASSERT_TRUE(StepUntil([&] {
    const size_t n = CellsShown().size();
    while (shownAt.size() < n) shownAt.push_back(RealNow());
    return Shown("continue");
  }, 3000));
  EXPECT_EQ(CellsShown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_EQ(shownAt.size(), 10u);
  // Cells become visible only on a frame, so a gap between 0.25 and 0.35 s passes.
  const double frame = 0.05;
  for (size_t i = 1; i < shownAt.size(); ++i)
    EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.3, frame) << "a 0.2 s pop-in, then 0.1 s before the next";
  EXPECT_EQ(ui->LabelText(At(kSoul, "continue/huntagain/text")), "huntanotherten");
  const size_t before = Hunts("DoHuntSoul");
  Tap("continue/huntagain");
  ASSERT_TRUE(StepUntil([&] { return Hunts("DoHuntSoul") == before + 1; }, 600));
  EXPECT_EQ(Sent<NimblyHuntSoulReq>("DoHuntSoul").back()->count, 10);

  // A single item uses the single cell.
  ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }, 3000));
  // Closes the results of the repeated ten-draw before the single one starts.
  Tap("background");
  growth.SetHuntPool("DoHuntSoul", 1, {{"fightsoul_2_3", 1}});
  Tap("hunt/goldhuntsoul");
  ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }, 3000));
  EXPECT_EQ(CellsShown(), (std::vector<int>{10}));
  EXPECT_EQ(ui->LabelText(At(kSoul, "one/count")), "x1");
}

// Covers two ways out. ReturnBack during the box drops the draw and leaves the back action alone;
// the close button goes back and runs it once.
TEST_F(HuntWindows, ClosingDuringTheBoxSendsNothingAndRunsTheBackAction) {
  int backs = 0;
  Ready(kHorse, plat::ValueArray{BoxedAction::Make([&] { ++backs; })});
  ASSERT_FALSE(HasFatalFailure());
  auto& s = *server.holder->payCache.huntHorseInitResp;
  // A free draw keeps the gold check from stopping the tap, so the missing request is due to the
  // closing.
  s.nextFreeTime = 0;
  growth.PutHuntHorse(s);
  ASSERT_TRUE(StepUntil([&] { return win->isFree; }));
  const size_t before = Hunts("DoHuntHorse");
  // The window goes while the box plays (the collider holds the taps): nothing is sent.
  Tap("hunt/goldhunthorse");
  ctrl->ReturnBack(Window(kHorse), nullptr);
  ASSERT_TRUE(StepUntil([&] { return !Window(kHorse) && !ctrl->isShowingWindow; }));
  // The window is gone by now; these frames would reveal a request still waiting on the box.
  Step(120);
  EXPECT_EQ(Hunts("DoHuntHorse"), before);
  EXPECT_EQ(backs, 0);
  // The close button goes back, then runs the opener's refresh.
  ASSERT_TRUE(OpenWindow(kHorse, plat::ValueArray{BoxedAction::Make([&] { ++backs; })}));
  plat::SceneObject* close = ui->Find(At(kHorse, "CloseBtn"));
  ASSERT_NE(close, nullptr);
  Window(kHorse)->GetComponent<NimblyHuntWindow>()->OnCloseBtnNimblyClick(close);
  ASSERT_TRUE(StepUntil([&] { return !Window(kHorse) && !ctrl->isShowingWindow; }));
  EXPECT_EQ(backs, 1);
}

// The soul gate is set one level above the player and refuses with a toast, while the horse gate
// equals the player's level and lets the tap through, so the limit itself counts as reached.
TEST_F(HuntWindows, HubOpensAHuntOnlyPastItsGate) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  auto& sys = *server.holder->sysInfo;
  sys.unlockFightSoulLevel = Player().Level + 1;
  sys.unlockHorseLevel = Player().Level;
  sys.unlockHorseLevelId = -1;
  ASSERT_TRUE(OpenWindow(huntNimblyUIManager::kWindowName));
  // Ready is not used here, so the path prefix for Tap is set by hand.
  name = huntNimblyUIManager::kWindowName;
  Tap("SoulBtn");
  Step(10);
  EXPECT_EQ(Toast(), "soul at " + std::to_string(Player().Level + 1));
  EXPECT_TRUE(IsCurrent(huntNimblyUIManager::kWindowName));
  Tap("HorseBtn");
  EXPECT_TRUE(StepUntil([&] { return IsCurrent(kHorse); }));
}

using HuntResultCells = HuntWindows;

// The marker depends on the part of the name before the underscore: "horsesoul" shows it, "horse"
// does not. Names without a matching horse row, or without any underscore, still have to end up
// with a label and a count.
TEST_F(HuntResultCells, HorseCellsShowTheSoulMarkerByTheNamesFirstPartAndDropsOtherwise) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  // The cell is built by hand with the child names the item component works on, so no window or
  // prefab is needed.
  auto* cell = plat::SceneObject::Create("cell");
  for (const char* c : {"frame", "icon"}) plat::SceneObject::Create(c, cell)->AddComponent<plat::ui::Sprite>();
  for (const char* c : {"name", "count"}) plat::SceneObject::Create(c, cell)->AddComponent<plat::ui::Label>();
  plat::SceneObject* soul = plat::SceneObject::Create("soul", cell);
  auto* prop = cell->AddComponent<NimblyHuntHorseItemProp>();
  struct Case {
    const char* item;
    const char* label;
    bool marker;
  } const cases[] = {
      {"horse_chitu", "Chitux2", false},
      {"horsesoul_chitu", "Chitux2", true},
      {"horse_nosuchrow", "", false},  // drawn through the drop look-ups
      {"forage_1", "", false},
      {"plainname", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Starts the marker in the opposite state, so binding has to switch it both on and off to
    // pass.
    soul->SetActive(!c.marker);
    NimblyHuntHorseRespItem item;
    item.name = c.item;
    item.count = 2;
    prop->NimblyBindValue(item);
    EXPECT_EQ(soul->activeSelf(), c.marker);
    const std::string text = prop->name->text();
    // Without an expected label only the count at the end is checked, since the text before it
    // comes from the drop look-ups.
    if (*c.label) EXPECT_EQ(text, c.label);
    else EXPECT_TRUE(text.ends_with("x2")) << text;
  }
}

}  // namespace
}  // namespace growth_test
