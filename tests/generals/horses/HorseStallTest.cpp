// The horse panel's list pane against the sample server's horse state: the slide that opens it,
// the three tabs and the order of the horses, the single choice with its preview counted from the
// ridden horse, and the equip, unload and change commands with their replies and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "generals/horses/HorseStallTabs.h"
#include "generals/horses/NimblyHorseList.h"
#include "ui/UIPageTable.h"

namespace {

using horse_test::HorsePanelTest;
using Panel = HorseNimblyUIManager;
using S = NimblyHorseCurStatus;
using Tab = EHorseTabType;

constexpr const char* kHeadBtn = "Main/horseMain/horseHeadBtn";
// One button serves two commands: with a horse chosen it equips, and with none chosen while a
// horse is ridden it unloads. Its label tells which, Equip_Dress or Equip_Unload.
constexpr const char* kEquipBtn = "Main/horseMain/CurHorsePanel/equipHorseBtn";
constexpr const char* kChangeBtn = "Main/horseMain/CurHorsePanel/changeHorseBtn";

NimblyHorseBase Owned(int32_t id, const std::string& kind, int32_t level, int32_t star, const std::string& owner) {
  NimblyHorseBase h;
  h.horseId = id;
  h.horseName = kind;
  h.level = level;
  h.star = star;
  h.owner = owner;
  // The aptitudes carry the id, so a displayed figure names its horse: horse 3 has 203.
  h.lifeAptitude = h.phyHurtAptitude = h.magHurtAptitude = h.critAptitude = 200 + id;
  return h;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<NimblyHorseItemVal>>& rows) {
  std::vector<int32_t> out;
  for (const auto& r : rows) out.push_back(r->horse->horseId);
  return out;
}

// The tests call the helpers in a fixed order: Open builds the server's state and the panel,
// OpenStall brings up the pane, and Choose needs the rows that OpenStall waited for. Open returns
// null on failure, so its result is checked first.
class HorseStall : public HorsePanelTest {
 protected:
  // The window open with the horses of the state: 1 the shown general's, 2 another general's,
  // 3 to 5 free (level 5 one-star, level 4 five-star, level 5 three-star).
  Panel* Open(bool rides) {
    OpenWindow();
    // A fatal assertion inside OpenWindow ends that function alone, so the failure has to be
    // looked for here before going on.
    if (HasFatalFailure()) return nullptr;
    other = OtherGeneral();
    if (other.empty()) {
      // ASSERT macros return without a value and can't be used in a function that returns a
      // pointer, so the failure is recorded and null returned by hand.
      ADD_FAILURE() << "the sample has one general only";
      return nullptr;
    }
    // The horses are listed out of display order, so the sorting shows in the result: 1, 2, 3, 4,
    // 5 becomes 1, 5, 3, 4, 2.
    items.SetHorses({Owned(1, "horse_chitu", 10, 5, rides ? g->name : ""), Owned(2, "horse_dilu", 3, 4, other),
                     Owned(3, "horse_jueying", 5, 1, ""), Owned(4, "horse_jueying", 4, 5, ""),
                     Owned(5, "horse_dilu", 5, 3, "")});
    if (rides) {
      RideBoth(10, 0, false, "", 1);
    } else {
      // A general without a horse has an empty detail record here, not a null one.
      g->horse = std::make_shared<NimblyHorseDetailPB>();
      items.SetGeneral(*g);
    }
    // The other general's record must agree with the owner written on horse 2 above, since
    // equipping that horse later changes both riders.
    auto o = items.General(other);
    o->horse = std::make_shared<NimblyHorseDetailPB>();
    o->horse->id = 2;
    o->horse->horseName = "horse_dilu";
    o->horse->level = 3;
    items.SetGeneral(*o);
    return OpenPanel();
  }
  std::string OtherGeneral() {
    for (const char* n : {"wujiang_sample_1", "wujiang_sample_0", "wujiang_sample_2"})
      if (n != g->name && items.General(n)) return n;
    return std::string();
  }
  // The head button pressed; true once the pane shows its tab.
  bool OpenStall(Panel* p) {
    PanelClick(kHeadBtn);
    // The pane can be active before its rows exist, as their asset is cached separately. The wait
    // therefore covers the pane, the list and at least one row.
    return StepUntil([&] { return p->horseStall->activeSelf() && p->horseList && !p->horseList->NimblyItems().empty(); });
  }
  std::shared_ptr<NimblyHorseItemVal> RowOf(Panel* p, int32_t id) {
    // The search covers the current tab alone. A horse filed under another tab gives null, and so
    // does the shown general's own horse, which is in none.
    for (const auto& r : p->horsePackageCache[p->curTabIndex])
      if (r->horse->horseId == id) return r;
    return nullptr;
  }
  // A row chosen and, when it is chosen, its detail answered.
  void Choose(Panel* p, int32_t id) {
    auto row = RowOf(p, id);
    ASSERT_NE(row, nullptr) << id;
    // With the log cleared, a horseDetail found afterwards belongs to this choice, and index 0 of
    // the requests is the right one.
    server.game().ClearLog();
    p->horseList->OnDetailNimblyClick()(row);
    // Choosing a checked row un-checks it and sends no horseDetail, so waiting for an answer would
    // fail.
    if (row->isChecked) {
      ASSERT_TRUE(Answered("horseDetail"));
    }
  }
  std::string other;
};

TEST_F(HorseStall, TheHeadButtonSlidesTheMainPaneAsideAndListsTheHorsesByTabInLevelThenStarOrder) {
  Panel* p = Open(true);
  ASSERT_NE(p, nullptr);
  PanelClick(kHeadBtn);
  EXPECT_EQ(Status(p), S::EquipOrChange);
  EXPECT_FALSE(p->horseStall->activeSelf()) << "the pane opens once the slide ends";
  ASSERT_TRUE(StepUntil([&] { return p->horseStall->activeSelf(); }));
  // The main pane has reached its end position by the time the list pane becomes active.
  EXPECT_FLOAT_EQ(p->horseMain->localPosition().x, Panel::kSlideX);
  std::vector<int32_t> order;
  // The order is read from the panel's own reply, so the sort has to rearrange that list and not
  // just the rows on screen.
  for (const auto& h : p->horseResp->horses) order.push_back(h->horseId);
  // Level 10, then the two of level 5 by star, then level 4 five-star before level 3.
  EXPECT_EQ(order, (std::vector<int32_t>{1, 5, 3, 4, 2}));
  EXPECT_EQ(Ids(p->horsePackageCache[static_cast<int32_t>(Tab::All)]), (std::vector<int32_t>{5, 3, 4, 2}))
      << "the shown general's own horse is in no tab";
  EXPECT_EQ(Ids(p->horsePackageCache[static_cast<int32_t>(Tab::NoEquipment)]), (std::vector<int32_t>{5, 3, 4}));
  EXPECT_EQ(Ids(p->horsePackageCache[static_cast<int32_t>(Tab::Equipped)]), (std::vector<int32_t>{2}));
  // The tab bar switches the shown list; the tab is kept for the next opening.
  p->horsePage->Check(static_cast<int32_t>(Tab::Equipped), true);
  EXPECT_EQ(p->curTabIndex, static_cast<int32_t>(Tab::Equipped));
  // The list has no data until its row asset is cached, so the optional must be waited for before
  // it is read.
  ASSERT_TRUE(StepUntil([&] { return p->horseList->NimblyData().has_value(); })) << "the rows' asset cached";
  EXPECT_EQ(p->horseList->NimblyData()->front()->horse->horseId, 2);
  // The head button again changes nothing.
  PanelClick(kHeadBtn);
  EXPECT_EQ(Status(p), S::EquipOrChange);
  EXPECT_FLOAT_EQ(p->horseMain->localPosition().x, Panel::kSlideX);
  // Leaving by the feed button hides the pane at once and slides the main pane back.
  p->OneatHorseBtnNimblyClick(nullptr);
  EXPECT_FALSE(p->horseStall->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return p->horseMain->localPosition().x == 0.0f; }));
  ASSERT_TRUE(OpenStall(p));
  EXPECT_EQ(p->curTabIndex, static_cast<int32_t>(Tab::Equipped));
}

TEST_F(HorseStall, ChoosingPreviewsAgainstTheRiddenHorseAndChoosingAgainShowsItsOwnValues) {
  Panel* p = Open(true);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(OpenStall(p));
  // The own value is noted before any preview, to be compared once the choice is taken back.
  const std::string ownLife = T(p->stats[0]);
  Choose(p, 3);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Requests<NimblyHorseDetailReq>("horseDetail")[0]->horseId, 3);
  EXPECT_EQ(p->chosenCount, 1);
  EXPECT_TRUE(Enabled(p->changeHorseBtn));
  EXPECT_FALSE(Enabled(p->equipHorseBtn)) << "one horse chosen: no unload";
  // Horse 3 (level 5) has 250 life against the ridden horse's 100, and 50 physical hurt
  // against 40; magic hurt 40 and crit 10 against the ridden horse's 0.
  ASSERT_TRUE(StepUntil([&] { return T(p->stats[0]) == "250"; }));
  struct Expect {
    size_t stat;
    const char* value;
    plat::Color color;
  } const expects[] = {{0, "250", Panel::kHigherColor}, {1, "50", Panel::kHigherColor},
                       {2, "40", Panel::kHigherColor}, {3, "10", Panel::kHigherColor}};
  // The first figure reaching its end says nothing about the others, so the fourth one's colour is
  // awaited too before all are read.
  ASSERT_TRUE(StepUntil([&] { return p->stats[3]->color == Panel::kHigherColor; }));
  for (const Expect& e : expects) {
    EXPECT_EQ(T(p->stats[e.stat]), e.value) << e.stat;
    EXPECT_EQ(p->stats[e.stat]->color, e.color) << e.stat;
  }
  // 203 is 200 plus the id 3, so the aptitude shown is the chosen horse's.
  EXPECT_EQ(T(p->aptitudes[0]), "203/600");
  EXPECT_EQ(T(p->level), "10") << "the ridden horse's level stays";
  // Horse 4 (level 4): 40 physical hurt, equal to the ridden horse's, turns red; higher life stays green.
  Choose(p, 4);
  ASSERT_FALSE(HasFatalFailure());
  // Only a higher value counts as better: 40 against 40 takes the lower colour. Horse 3 was still
  // chosen, so this also replaces one choice with another.
  ASSERT_TRUE(StepUntil([&] { return T(p->stats[1]) == "40" && p->stats[1]->color == Panel::kLowerColor; }));
  EXPECT_EQ(p->stats[0]->color, Panel::kHigherColor);
  EXPECT_EQ(T(p->stats[0]), "200");
  // Choosing it again un-chooses it: the unload is offered and the own values come back.
  Choose(p, 4);
  // A count of 0 after one un-choose shows that horse 4 had replaced horse 3. Had both been
  // counted, 1 would be left.
  EXPECT_EQ(p->chosenCount, 0);
  EXPECT_TRUE(server.game().CommandsNamed("horseDetail").empty());
  EXPECT_TRUE(Enabled(p->equipHorseBtn));
  EXPECT_EQ(T(p->equipHorseBtnL), "Equip_Unload");
  EXPECT_EQ(T(p->stats[0]), ownLife);
  EXPECT_EQ(p->stats[0]->color, p->starColor);
}

TEST_F(HorseStall, WithoutARiddenHorseTheChoiceShowsTheEmptyDisplayThenCountsUpFromZeroWithoutColours) {
  Panel* p = Open(false);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(OpenStall(p));
  // With no rider, horse 1 has no owner and appears in the tab. The exact list also shows that the
  // tab's cache holds no padding rows.
  EXPECT_EQ(Ids(p->horsePackageCache[static_cast<int32_t>(Tab::All)]), (std::vector<int32_t>{1, 5, 3, 4, 2}));
  auto row = RowOf(p, 1);
  ASSERT_NE(row, nullptr);
  server.game().ClearLog();
  // The handler is called directly because Choose would wait for the answer, and the empty display
  // has to be read before that.
  p->horseList->OnDetailNimblyClick()(row);
  EXPECT_EQ(T(p->horseName), "horse_None") << "the empty display first";
  ASSERT_TRUE(Answered("horseDetail"));
  const int32_t early = std::stoi(T(p->stats[0]));
  EXPECT_LT(early, 500) << "counted up from 0";
  // Life comes to 50 a level in these samples: 500 at level 10 here, as 250 at level 5 and 200 at
  // level 4 in the preview test.
  ASSERT_TRUE(StepUntil([&] { return T(p->stats[0]) == "500"; }));
  // The panel is left to settle first, so a colour applied late would still be caught.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(p->stats[0]->color, p->starColor);
  EXPECT_TRUE(Enabled(p->equipHorseBtn));
  EXPECT_EQ(T(p->equipHorseBtnL), "Equip_Dress");
}

TEST_F(HorseStall, EquippingAnotherRidersHorseUpdatesBothGeneralsAndTheRowGoesAtOnce) {
  Panel* p = Open(false);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(OpenStall(p));
  // The equip button without a choice only floats why.
  ClearToast();
  // The handler is called directly, and nothing is chosen or ridden, so there is neither a horse
  // to equip nor one to unload.
  p->OnEquiphorseBtnNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "equipHorse_notSelectTips");
  Choose(p, 2);
  ASSERT_FALSE(HasFatalFailure());
  // The row is kept by pointer, so the search below looks for this very value and not for an equal
  // one.
  auto row = RowOf(p, 2);
  server.game().ClearLog();
  PanelClick(kEquipBtn);
  ASSERT_TRUE(Answered("equipHorse"));
  auto req = Requests<NimblyEquipHorseReq>("equipHorse");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0]->wuJiang, g->name);
  EXPECT_EQ(req[0]->horseId, 2);
  const auto& shown = *p->horseList->NimblyData();
  EXPECT_EQ(std::find(shown.begin(), shown.end(), row), shown.end()) << "the equipped row is gone at once";
  EXPECT_EQ(g->horse->id, 2);
  auto before = server.holder->wuJCache.NimblyFindWuJiangDetail(other);
  ASSERT_NE(before, nullptr);
  // The former rider may be stored with no horse record or with an unnamed one; both mean that he
  // rides nothing.
  EXPECT_TRUE(!before->horse || before->horse->horseName.empty()) << "the former rider is stored without it";
  // The horse stays in the panel's full list with a new owner; what disappears is its row.
  auto it = std::find_if(p->horseResp->horses.begin(), p->horseResp->horses.end(), [](const auto& h) { return h->horseId == 2; });
  ASSERT_NE(it, p->horseResp->horses.end());
  EXPECT_EQ((*it)->owner, g->name);
  EXPECT_EQ(Status(p), S::CurStatus);
  EXPECT_FALSE(p->horseStall->activeSelf());
  // The title is coloured by the star, which is 4 for horse 2.
  EXPECT_EQ(T(p->horseName), "[" + NimblyStarHelper::NimblyLabelColor(4) + "]Dilu[-]");
}

TEST_F(HorseStall, UnloadAndChangeMoveTheHorsesAndKeepTheOrder) {
  Panel* p = Open(true);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(OpenStall(p));
  Choose(p, 4);
  ASSERT_FALSE(HasFatalFailure());
  server.game().ClearLog();
  PanelClick(kChangeBtn);
  ASSERT_TRUE(Answered("changeHorse"));
  EXPECT_EQ(Requests<NimblyEquipHorseReq>("changeHorse")[0]->horseId, 4);
  EXPECT_EQ(g->horse->id, 4);
  std::vector<std::pair<int32_t, std::string>> owners;
  for (const auto& h : p->horseResp->horses) owners.emplace_back(h->horseId, h->owner);
  // The change moves two owners and no positions: horse 1 becomes free and horse 4 gets the
  // general, while the order stays 1, 5, 3, 4, 2.
  EXPECT_EQ(owners, (std::vector<std::pair<int32_t, std::string>>{{1, ""}, {5, ""}, {3, ""}, {4, g->name}, {2, other}}));
  EXPECT_EQ(Status(p), S::CurStatus);
  EXPECT_FALSE(p->horseStall->activeSelf());
  // Unload: the equip button with nothing chosen.
  ASSERT_TRUE(OpenStall(p));
  server.game().ClearLog();
  // This press unloads because the change above left no choice behind. A choice still held would
  // make it something other than an unload.
  PanelClick(kEquipBtn);
  ASSERT_TRUE(Answered("unloadHorse"));
  EXPECT_EQ(Requests<NimblyUnloadHorseReq>("unloadHorse")[0]->wuJiang, g->name);
  EXPECT_TRUE(g->horse->horseName.empty());
  EXPECT_EQ(T(p->horseName), "horse_None");
  EXPECT_FALSE(p->horseStall->activeSelf());
  ASSERT_TRUE(OpenStall(p));
  // Both former mounts, 1 and 4, are free now. Horse 2 is missing because the other general still
  // rides it.
  EXPECT_EQ(Ids(p->horsePackageCache[static_cast<int32_t>(Tab::NoEquipment)]), (std::vector<int32_t>{1, 5, 3, 4}));
  // A refresh from a linked window while the pane shows rebuilds the tabs from the new state.
  auto horses = items.Horses();
  // At level 1 the new horse sorts below the rest, so it is expected at the back of the tab.
  horses.push_back(Owned(6, "horse_dilu", 1, 1, ""));
  items.SetHorses(horses);
  p->RefreshHorseStall();
  // The refresh ends some steps after the call, so the tab's new size is awaited.
  ASSERT_TRUE(StepUntil([&] { return p->horsePackageCache[static_cast<int32_t>(Tab::NoEquipment)].size() == 5u; }));
  EXPECT_EQ(p->horsePackageCache[static_cast<int32_t>(Tab::NoEquipment)].back()->horse->horseId, 6);
}

TEST_F(HorseStall, ARefusalShowsItsWarningAndKeepsThePaneAndTheChoice) {
  Panel* p = Open(false);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(OpenStall(p));
  // A choose of 0 means no row, which is what the unload needs. The cases share one window and run
  // in order, so each starts from what the refusal before it left.
  struct Case {
    const char* command;
    bool rides;
    int32_t choose;
    const char* button;
    const char* warning;
  } const cases[] = {
      {"equipHorse", false, 3, kEquipBtn, "warning/equiphorse_6/sure"},
      {"unloadHorse", true, 0, kEquipBtn, "warning/unloadhorse_6/sure"},
      {"changeHorse", true, 3, kChangeBtn, "warning/changehorse_6/sure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    if (c.rides) RideBoth(10, 0, false, "", 1);
    // A refusal keeps the choice, so horse 3 is still checked after the first case. Choosing it
    // again clears it; otherwise the unload case would begin with a horse chosen.
    if (auto chosen = p->ChosenRow()) Choose(p, chosen->horse->horseId);
    if (c.choose) Choose(p, c.choose);
    ASSERT_FALSE(HasFatalFailure());
    // The rider was changed outside the panel's own commands, so the buttons are worked out again
    // before one is pressed.
    p->LoadBtnStatus();
    items.ForceStatus(c.command, 6);
    warnings.clear();
    server.game().ClearLog();
    PanelClick(c.button);
    ASSERT_TRUE(Answered(c.command));
    // The whole list is compared, so a second warning would fail as well.
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_TRUE(p->horseStall->activeSelf());
    EXPECT_EQ(Status(p), S::EquipOrChange);
    EXPECT_EQ(p->chosenCount, c.choose ? 1 : 0);
    // The forced status is lifted so that it doesn't reach beyond its own case.
    items.ForceStatus(c.command, std::nullopt);
  }
}

TEST(HorseStallTabs, TheSortPutsHigherLevelsFirstThenHigherStarsAndNullHorsesLast) {
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;
  // Horse 1 has five stars but a lower level than 2 and 3, which shows that the level decides
  // first. Horses 2 and 3 share level 5, so their stars decide.
  for (auto [id, level, star] : {std::tuple{1, 4, 5}, {2, 5, 1}, {3, 5, 3}, {4, 1, 1}})
    horses.push_back(std::make_shared<NimblyHorseBase>(Owned(id, "horse_dilu", level, star, "")));
  // The null goes in near the front, so the sort has to compare it with real horses and move it to
  // the end.
  horses.insert(horses.begin() + 1, nullptr);
  horse_stall::SortHorses(horses);
  ASSERT_EQ(horses.back(), nullptr);
  // The null is removed before the ids are read, because the loop dereferences each entry.
  horses.pop_back();
  std::vector<int32_t> ids;
  for (const auto& h : horses) ids.push_back(h->horseId);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 1, 4}));
}

}  // namespace

namespace {

// This suite builds on the panel fixture directly, without the five horses that the stall
// fixture's Open sets up.
class HorsePanelBadInput : public HorsePanelTest {};

TEST_F(HorsePanelBadInput, EmptyListsUnknownKindsAndRepliesWithoutRecordsLeaveThePanelWorking) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Reply<NimblyInitHorseResp>("initHorse", [](const sample::GameServer::Command&) {
    NimblyInitHorseResp r;
    // The maximum level is the one field filled, so the panel starts with neither horses nor
    // fodder.
    r.maxLevel = sample::ItemsContent::kHorseMaxLevel;
    return r;
  });
  RideBoth(3, 0, false, "", 1);
  // The kind is changed before the panel opens, so its first drawing already meets a name without
  // a row.
  g->horse->horseName = "horse_unknown";
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(T(p->role), "") << "a kind without a row draws empty texts";
  // Feeding without stacks: an empty list and the float.
  p->OneatHorseBtnNimblyClick(nullptr);
  ASSERT_EQ(Status(p), S::EatForder);
  ASSERT_TRUE(StepUntil([&] { return p->fodderRowsCached; }));
  EXPECT_TRUE(p->fodderList->NimblyItems().empty());
  ClearToast();
  p->OnLevelUpOnceNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "horseLevel_Needfodder");
  // The list pane without horses: padded empty rows that choose nothing.
  p->OnhorseHeadBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return p->horseStall->activeSelf() && p->horseList->NimblyData().has_value(); }));
  const auto rows = *p->horseList->NimblyData();
  ASSERT_FALSE(rows.empty());
  server.game().ClearLog();
  p->horseList->OnDetailNimblyClick()(rows.front());
  EXPECT_EQ(p->chosenCount, 0);
  // A request sent by mistake might come later than the tap, so the panel settles before the log
  // is checked.
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server.game().CommandsNamed("horseDetail").empty());
  // Successful replies that carry no records change nothing they do not name.
  Reply<NimblyUnloadHorseResp>("unloadHorse", [](const sample::GameServer::Command&) { return NimblyUnloadHorseResp(); });
  // Nothing is chosen and a horse is ridden, so this press is the unload.
  PanelClick("Main/horseMain/CurHorsePanel/equipHorseBtn");
  ASSERT_TRUE(Answered("unloadHorse"));
  EXPECT_EQ(Status(p), S::CurStatus);
  EXPECT_FALSE(p->horseStall->activeSelf());
  EXPECT_EQ(g->horse->horseName, "horse_unknown") << "no general in the reply: the cached one stays";
  Reply<NimblyEatFodderResp>("eatFodder", [](const sample::GameServer::Command&) {
    // The reply reports a level-up but names no general and no item.
    NimblyEatFodderResp r;
    r.isLevelup = true;
    return r;
  });
  auto stack = std::make_shared<NimblyFodder>();
  stack->fodderName = "fodder_hay";
  stack->count = 2;
  server.game().ClearLog();
  p->OnFodderNimblyClick(stack);
  ASSERT_TRUE(Answered("eatFodder"));
  // The panel doesn't count the stack down by itself: without an item in the reply, 2 stays 2.
  EXPECT_EQ(stack->count, 2);
  EXPECT_EQ(Status(p), S::EatForder);
  Reply<NimblyHorseBreakupResp>("horseBreakup", [](const sample::GameServer::Command&) { return NimblyHorseBreakupResp(); });
  // The horse is marked ready and needs no material, so the press gets as far as sending the
  // command.
  g->horse->canBreakup = true;
  g->horse->breakMaterialCount = 0;
  server.game().ClearLog();
  p->OnHorseBreakUpNimblyClick(nullptr);
  ASSERT_TRUE(Answered("horseBreakup"));
  EXPECT_TRUE(p->horseResp->horses.empty());
  // The success panel opens on the reply's status, even though no horse came with it.
  EXPECT_TRUE(p->successPanel->sceneObject()->activeSelf());
}

}  // namespace
