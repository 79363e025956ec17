// The fight-soul window opened from the detail window's fight-soul panel against the sample
// server's fight-soul state: the empty slot, the equip button's rules for an empty and a worn slot,
// the unload gate on the souls held, experience souls fed on a click with the last level's
// question, the questions before ticked feeds, the select button, the five pages, the feed preview
// over the experience curve (and tables that are short or unreadable), the automatic feed, the
// level-up panel and the fight-value float, refusals (silent ones for equips and ticked feeds) and a
// transport fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EatSoulFixture.h"
#include "generals/WuJiangFight.h"
#include "generals/FightGain.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyFightSoulHelper.h"

namespace {

using growth_test::EatSoulTest;
using Ids = std::vector<int32_t>;

class EatSoulWindow : public EatSoulTest {
 protected:
  int32_t Room() { return server.holder->CurrentVIPLevelInfo()->vipFightSoulNum; }
  void SetRoom(int32_t room) { server.holder->CurrentVIPLevelInfo()->vipFightSoulNum = room; }
  plat::ui::Label* LabelAt(const std::string& p) {
    plat::SceneObject* o = ui->Find(WPath(p));
    return o ? o->GetComponent<plat::ui::Label>() : nullptr;
  }
  // The slot worn again as given, drawn again with a fresh page.
  void Rewear(const std::vector<Worn>& worn) {
    Wear(worn);
    win->NimblyLoadDetail();
    win->NimblyLoadFightSoulItems();
  }
  std::string Equip() { return WText("EquipBtn/equipBtnTitle"); }
  std::string Tip() { return WText("tip"); }
};

TEST_F(EatSoulWindow, AnEmptySlotOpensWithTheUnloadTitleAndOnlyTheEquipButtonOn) {
  // Slot 3 holds a record whose soul has no kind: an empty slot as well.
  Ready({{0, Soul(1, 1, 3)}, {3, Soul(2, FightSoulType::FightSoulType_None, 0)}},
        {Soul(11, 3, 3), Soul(12, 2, 2), Exp(13, 1, 30, 5)});
  ASSERT_FALSE(HasFatalFailure());
  for (int32_t slot : {2, 3}) {
    SCOPED_TRACE(slot);
    OpenSlot(slot);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Equip(), "FightSoul_unload");
    EXPECT_TRUE(Takes("EquipBtn"));
    EXPECT_FALSE(Takes("SelectBtn"));
    EXPECT_FALSE(Takes("EatBtn"));
    EXPECT_EQ(WText("EatBtn/lbEat"), "eatsoul_eat");
    EXPECT_EQ(WText("title"), "[e52c2c]fightsoul_0_0[-]");
    EXPECT_EQ(WSprite("frame"), "ui_com_yuankuang1");
    for (const char* hidden : {"fightSoulIcon", "level1", "level2", "exp", "attr"}) EXPECT_FALSE(WShown(hidden)) << hidden;
    EXPECT_EQ(WText("capacity"), "2/" + std::to_string(Room()));
    EXPECT_EQ(RowIds(), (Ids{13, 11, 12})) << "the cache's order: experience first, then the higher star";
    // The equip button keeps the unload title and sends the unload; the server refuses it.
    TapWindow("EquipBtn");
    ASSERT_TRUE(SentAndSettled("UnloadFightSoul", slot == 2 ? 1 : 2));
    EXPECT_EQ(Toast(), "FightSoul_unloadFail");
    ClearToast();
    // Ticking a soul previews nothing for an empty slot; unticked, the button is off again.
    TapRow(11);
    EXPECT_EQ(WText("eatExp"), "fightsoul_eatnotexistsoul");
    TapRow(11);
    EXPECT_FALSE(Takes("EquipBtn"));
    // The close button, then a click on the dimmed background, go back to the panel (the window
    // is gone with the click, so the harness reports no clicked object).
    if (slot == 2)
      ui->Click(WPath("CloseBtn"));
    else
      ui->ClickAt({20, 20});
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }));
  }
}

TEST_F(EatSoulWindow, TheUnloadGateCountsTheSoulsHeldNotTheRowsShown) {
  Ready({{0, Soul(1, 1, 3)}},
        {Soul(11, 3, 4), Soul(12, 2, 4), Soul(13, 4, 2), Exp(14, 1, 30, 5), Exp(15, 2, 30, 5), Exp(16, 3, 30, 5)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  growth.Refuse("UnloadFightSoul", 1);
  struct Case {
    const char* what;
    int32_t page;
    int32_t room;
    bool sent;
  } const cases[] = {
      // Six rows on page 1 against a room of 4: the souls held (3) and the one coming back fit.
      {"experience stacks take no room", 1, 4, true},
      {"the room taken by the souls held", 1, 3, false},
      // Page 2 lists nothing, yet the bag is as full.
      {"a page showing fewer rows", 2, 3, false},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRoom(c.room);
    TapPage(c.page);
    ClearToast();
    TapWindow("EquipBtn");
    if (c.sent) ++sent;
    ASSERT_TRUE(SentAndSettled("UnloadFightSoul", sent));
    Step(2);
    EXPECT_EQ(Toast(), c.sent ? "FightSoul_unloadFail" : "FightSoul_maxCount");
  }
  // Without the VIP level's record there is no room: "3/0" and no request.
  server.holder->sysInfo->vipLevelInfos.clear();
  TapPage(1);
  EXPECT_EQ(WText("capacity"), "3/0");
  ClearToast();
  TapWindow("EquipBtn");
  Step(4);
  EXPECT_EQ(Toast(), "FightSoul_maxCount");
  EXPECT_EQ(server.Sent("UnloadFightSoul"), sent);
}

TEST_F(EatSoulWindow, AnUnloadMovesTheSoulBackAndRedrawsThePanel) {
  Ready({{0, Soul(1, 1, 3, 2)}}, {Soul(11, 3, 4)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(WText("level1"), "2");
  EXPECT_EQ(WText("level2"), "level 2");
  EXPECT_EQ(WText("exp/expVal"), "0/100");
  EXPECT_EQ(WText("attr/pinZhi"), "fightsoulpinzhi_3");
  EXPECT_EQ(LabelAt("attr/pinZhi")->color, NimblyFightSoulHelper::NimblyStarColor(3));
  EXPECT_EQ(LabelAt("title")->color, NimblyFightSoulHelper::NimblyTypeColor(1));
  const int32_t before = generals::Fight(*g);
  TapWindow("EquipBtn");
  ASSERT_TRUE(SentAndSettled("UnloadFightSoul", 1));
  EXPECT_EQ(WText("title"), "[e52c2c]fightsoul_0_0[-]");
  EXPECT_EQ(RowIds(), (Ids{11, 1}));
  EXPECT_EQ(WText("capacity"), "2/" + std::to_string(Room()));
  EXPECT_EQ(Text("windows/ui_win_fightsoul/Main/slot0/hint"), "fightsoulClick") << "the panel's slots redrawn";
  // The fight fell with the soul: the float shows the bare difference, then hides.
  ASSERT_TRUE(StepUntil([&] { return WShown("fightAddPanel"); }, 30));
  EXPECT_EQ(WText("fightAddPanel/fightAdd"), generals_detail::FightGainText(before, generals::Fight(*g)));
  EXPECT_EQ(WText("fightAddPanel/fightAdd").front(), '-');
  ASSERT_TRUE(StepUntil([&] { return !WShown("fightAddPanel"); }, 200));
  EXPECT_EQ(win->oldFightVal, generals::Fight(*g));
}

TEST_F(EatSoulWindow, AnEmptySlotTakesOneSoulAndNotAKindTheGeneralWears) {
  Ready({{0, Soul(1, 1, 3)}}, {Soul(21, 3, 3), Soul(22, 2, 4, 3), Soul(23, 1, 2)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(2);
  ASSERT_FALSE(HasFatalFailure());
  struct Step {
    int32_t tap;
    Ids ticked;
    bool enabled;
    const char* tip;
  } const steps[] = {
      {21, {21}, true, ""},
      {22, {22}, true, ""},  // single choice: the first is unticked
      {23, {23}, false, "fightsoul_existtypeequip"},  // slot 0 wears a kind-1 soul
      {23, {}, false, "fightsoul_existtypeequip"},
      {22, {22}, true, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap);
    TapRow(s.tap);
    EXPECT_EQ(TickedIds(), s.ticked);
    EXPECT_EQ(Equip(), "FightSoul_equip");
    EXPECT_EQ(Takes("EquipBtn"), s.enabled);
    EXPECT_EQ(Tip(), s.tip);
  }
  const int32_t before = generals::Fight(*g);
  TapWindow("EquipBtn");
  ASSERT_TRUE(SentAndSettled("EquipFightSoul", 1));
  auto req = plat::proto::Decode<NimblyEquipFightSoulReq>(server.game().CommandsNamed("EquipFightSoul")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->wuJiang, g->name);
  EXPECT_EQ(req->pos, 2);
  EXPECT_EQ(req->soulId, 22);
  ASSERT_TRUE(Slot(2));
  EXPECT_EQ(Slot(2)->soulItem->id, 22);
  EXPECT_EQ(WText("title"), "fightsoul_2_0");
  EXPECT_EQ(WText("level1"), "3");
  EXPECT_EQ(RowIds(), (Ids{21, 23}));
  EXPECT_TRUE(TickedIds().empty());
  EXPECT_EQ(Text("windows/ui_win_fightsoul/Main/slot2/valObj/level"), "level 3") << "the panel's slots redrawn";
  ASSERT_TRUE(StepUntil([&] { return WShown("fightAddPanel"); }, 30));
  EXPECT_EQ(WText("fightAddPanel/fightAdd"), "+" + std::to_string(generals::Fight(*g) - before));
}

TEST_F(EatSoulWindow, AWornSoulCountsItsTicksAndChangesForOne) {
  Ready({{0, Soul(1, 1, 3, 2)}, {1, Soul(2, 2, 3)}}, {Soul(31, 3, 3), Soul(32, 4, 3), Soul(33, 2, 2)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Equip(), "FightSoul_unload");
  struct Step {
    int32_t tap;
    const char* title;
    bool enabled;
    const char* tip;
  } const steps[] = {
      {31, "FightSoul_Change", true, ""},
      {32, "FightSoul_equip", false, "fightsoul_morethanone"},
      {32, "FightSoul_Change", true, ""},
      {31, "FightSoul_unload", true, ""},
      {33, "FightSoul_Change", false, "fightsoul_existtype"},  // slot 1 wears a kind-2 soul
      {33, "FightSoul_unload", true, ""},
      {31, "FightSoul_Change", true, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap);
    TapRow(s.tap);
    EXPECT_EQ(Equip(), s.title);
    EXPECT_EQ(Takes("EquipBtn"), s.enabled);
    EXPECT_EQ(Tip(), s.tip);
  }
  TapWindow("EquipBtn");
  ASSERT_TRUE(SentAndSettled("EquipFightSoul", 1));
  EXPECT_EQ(Slot(0)->soulItem->id, 31);
  EXPECT_EQ(RowIds(), (Ids{1, 32, 33})) << "the soul worn before is back among the loose ones";
}

TEST_F(EatSoulWindow, ExperienceSoulsFeedOnTheClickAndAskBeforeTheLastLevel) {
  const Worn nine{0, Soul(1, 3, 3, 9), 60, 100};
  Ready({nine}, {Exp(41, 1, 40, 3), Exp(42, 2, 41, 2)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(WText("EatBtn/lbEat"), "eatsoul_eatExp");
  EXPECT_TRUE(Takes("EatBtn"));
  // 60 + 41 passes the last level's need of 100: asked first, nothing sent.
  TapRow(42);
  Step(2);
  EXPECT_EQ(alerts, (std::vector<std::string>{"Hint/eatFightsoulExp_max"}));
  EXPECT_EQ(server.Sent("EatFightSoulExp"), 0u);
  EXPECT_TRUE(TickedIds().empty()) << "experience souls are never ticked";
  // 60 + 40 does not: fed at once. The stack's row is the cache's record, redrawn in place.
  const auto row = RowOf(41);
  const auto cached = server.holder->fightSoulCache.NimblyfindFightSoul(41);
  ASSERT_EQ(row->soulItem, cached);
  TapRow(41);
  ASSERT_TRUE(SentAndSettled("EatFightSoulExp", 1));
  EXPECT_EQ(alerts.size(), 1u);
  auto req = plat::proto::Decode<NimblyEatFightSoulExpReq>(server.game().CommandsNamed("EatFightSoulExp")[0].plaintext);
  EXPECT_EQ(req->star, 1);
  EXPECT_EQ(RowOf(41), row) << "no rebuild";
  EXPECT_EQ(cached->count, 2);
  EXPECT_EQ(plat::ui::At<plat::ui::Label>(RowObject(41), "labels", 0)->text(), "x2");
  // The feed reached level 10: the level-up panel shows the slot before and after.
  EXPECT_TRUE(WShown("successPanel"));
  EXPECT_EQ(WText("successPanel/from/fromLevel1"), "9");
  EXPECT_EQ(WText("successPanel/to/toLevel1"), "10");
  EXPECT_EQ(WText("successPanel/successType"), "water");
  EXPECT_EQ(WText("level1"), "10");
  EXPECT_FLOAT_EQ(Bar(), 1) << "the server's top level";
  EXPECT_EQ(WText("exp/expVal"), "");
  plat::ui::Sprite* icon = ui->Find(WPath("successPanel/to/toIcon"))->GetComponent<plat::ui::Sprite>();
  ASSERT_TRUE(StepUntil([&] { return icon->width() == 72; }, 100)) << "the icon at its native size";
  TapWindow("successPanel/SuccessClose");
  EXPECT_FALSE(WShown("successPanel"));
  // At level 10 a click only says so, and the eat button is off.
  EXPECT_FALSE(Takes("EatBtn"));
  ClearToast();
  TapRow(41);
  Step(2);
  EXPECT_EQ(Toast(), "fightsoul_maxlevel");
  EXPECT_EQ(server.Sent("EatFightSoulExp"), 1u);
  // Back at level 9, the answer "sure" to the question feeds.
  Rewear({nine});
  TapRow(42);
  ASSERT_EQ(alerts.size(), 2u);
  ASSERT_TRUE(sure);
  sure();
  ASSERT_TRUE(SentAndSettled("EatFightSoulExp", 2));
  req = plat::proto::Decode<NimblyEatFightSoulExpReq>(server.game().CommandsNamed("EatFightSoulExp")[1].plaintext);
  EXPECT_EQ(req->star, 2);
}

TEST_F(EatSoulWindow, TickedFeedsAskBeforeEatingAboveTheSlotOrAbovePurple) {
  Ready({{0, Soul(1, 1, 6)}}, {Soul(51, 3, 5), Soul(52, 4, 3), Soul(53, 2, 2)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t slotStar;
    int32_t tick;
    const char* asked;
  } const cases[] = {
      {6, 51, "tip/fightsoul_eatpurple"},
      {2, 52, "tip/fightsoul_eathigher"},
      {2, 53, nullptr},
  };
  size_t fed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    alerts.clear();
    Rewear({{0, Soul(1, 1, c.slotStar)}});
    TapRow(c.tick);
    EXPECT_EQ(WText("EatBtn/lbEat"), "eatsoul_eat");
    EXPECT_EQ(WText("eatExp"), "fightsoul_eatexp 10");
    TapWindow("EatBtn");
    if (c.asked) {
      Step(2);
      EXPECT_EQ(alerts, (std::vector<std::string>{c.asked}));
      EXPECT_EQ(server.Sent("EatFightSoul"), fed) << "nothing sent before the answer";
      ASSERT_TRUE(sure);
      sure();
    } else {
      EXPECT_TRUE(alerts.empty());
    }
    ASSERT_TRUE(SentAndSettled("EatFightSoul", ++fed));
    auto req = plat::proto::Decode<NimblyEatFightSoulReq>(server.game().CommandsNamed("EatFightSoul")[fed - 1].plaintext);
    EXPECT_EQ(req->eatSoulIds, (Ids{c.tick}));
    EXPECT_EQ(req->pos, 0);
    EXPECT_EQ(RowOf(c.tick), nullptr) << "eaten";
    EXPECT_FALSE(server.holder->fightSoulCache.NimblyfindFightSoul(c.tick));
  }
}

TEST_F(EatSoulWindow, SelectTicksTheLowerQualitiesUpToPurple) {
  std::vector<FightSoulItem> souls;
  for (int32_t star = 1; star <= 6; ++star) souls.push_back(Soul(60 + star, 3, star, 1, 10 * star));
  souls.push_back(Exp(67, 1, 500, 3));
  Ready({{0, Soul(1, 1, 6)}}, souls);
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t slotStar;
    Ids ticked;
    int32_t exp;
  } const cases[] = {{6, {64, 63, 62, 61}, 100}, {2, {62, 61}, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotStar);
    Rewear({{0, Soul(1, 1, c.slotStar)}});
    EXPECT_TRUE(Takes("SelectBtn"));
    TapWindow("SelectBtn");
    EXPECT_EQ(TickedIds(), c.ticked);
    EXPECT_EQ(WText("eatExp"), "fightsoul_eatexp " + std::to_string(c.exp));
    EXPECT_EQ(WText("EatBtn/lbEat"), "eatsoul_eat");
    EXPECT_TRUE(Takes("EatBtn"));
  }
}

TEST_F(EatSoulWindow, PagesKeepTheirQualitiesAndOnlyThePagesWithExperienceFeedIt) {
  Ready({{0, Soul(1, 1, 3, 5)}},
        {Soul(72, 3, 6), Soul(73, 3, 5), Soul(74, 3, 4), Soul(75, 3, 3), Soul(76, 3, 1), Exp(71, 2, 30, 3)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t page;
    Ids rows;
    bool eat;
  } const cases[] = {
      {2, {72}, false}, {3, {73}, false}, {4, {74}, false}, {5, {71, 75, 76}, true}, {1, {71, 72, 73, 74, 75, 76}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    TapPage(c.page);
    EXPECT_EQ(win->index, c.page);
    EXPECT_EQ(RowIds(), c.rows);
    EXPECT_EQ(WText("EatBtn/lbEat"), "eatsoul_eatExp");
    EXPECT_EQ(Takes("EatBtn"), c.eat);
    EXPECT_EQ(WText("capacity"), "5/" + std::to_string(Room()));
  }
  // A page change starts with nothing ticked.
  TapRow(73);
  TapPage(3);
  TapPage(1);
  EXPECT_TRUE(TickedIds().empty());
}

TEST_F(EatSoulWindow, ThePreviewWalksTheCurveToTheServersTopAndReadsTheValueRow) {
  // A blue water soul at level 4 with 50 of 200; the blue curve needs 150 x the level.
  const Worn four{0, Soul(1, 3, 3, 4), 50, 200};
  Ready({four}, {Soul(81, 2, 2, 1, 300), Soul(82, 2, 2, 1, 3000)}, 6);
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  // 350: 200 to level 5, then 150 of level 5's 750; the value of row 3_5_0.
  TapRow(81);
  EXPECT_EQ(WText("eatExp"), "fightsoul_eatexp 300");
  EXPECT_EQ(WText("level1"), "4");
  EXPECT_EQ(WText("level2"), "level 5");
  EXPECT_EQ(WText("exp/expVal"), "150/750");
  EXPECT_FLOAT_EQ(Bar(), 0.2f);
  EXPECT_EQ(WText("attr/addVal"), "val 13.5");
  // 3350 passes the server's top level 6: a full bar and no count.
  TapRow(82);
  EXPECT_EQ(WText("level2"), "level 6");
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(WText("exp/expVal"), "");
  // Nothing ticked: the slot as it is.
  TapRow(81);
  TapRow(82);
  EXPECT_EQ(WText("eatExp"), "");
  EXPECT_EQ(WText("level2"), "level 4");
  EXPECT_EQ(WText("exp/expVal"), "50/200");

  // Short and unreadable tables: a blue curve of two entries ends the walk at level 5, where the
  // value's cell is no number and leaves the value as it was.
  ChangeTables(
      [](const std::string& table, nlohmann::json& t) {
        for (auto& row : t["rows"]) {
          if (table == "zhanhun" && std::stoi(row[0].get<std::string>()) > 2) row[3] = "";
          if (table == "zhanhunadd" && row[0] == "3_5_0") row[3] = "much";
        }
      },
      {"zhanhun", "zhanhunadd"});
  ASSERT_FALSE(HasFatalFailure());
  const std::string value = WText("attr/addVal");
  TapRow(82);
  EXPECT_EQ(WText("level2"), "level 5");
  EXPECT_EQ(WText("attr/addVal"), value);
  TapRow(82);

  // A soul already at the server's top level: the preview leaves bar and value alone.
  Rewear({{0, Soul(1, 3, 3, 6), 0, 0}});
  const std::string top = WText("attr/addVal");
  TapRow(81);
  EXPECT_EQ(WText("eatExp"), "fightsoul_eatexp 300");
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(WText("exp/expVal"), "");
  EXPECT_EQ(WText("level2"), "level 6");
  EXPECT_EQ(WText("attr/addVal"), top);
}

TEST_F(EatSoulWindow, TheAutomaticFeedRedrawsItsStacksAndRebuildsForAnEmptiedOrUnknownOne) {
  // Level 5 needs 400: eight of the 50s reach level 6. The server also holds a stack the client's
  // cache lacks.
  const Worn five{0, Soul(1, 3, 3, 5), 0, 400};
  Ready({five}, {Exp(91, 1, 50, 10)});
  ASSERT_FALSE(HasFatalFailure());
  growth.PutFightSouls({Exp(91, 1, 50, 10), Exp(92, 2, 100, 1)});
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  // Refused: a toast, nothing changes.
  growth.Refuse("autoEatFightSoulExp", 1);
  TapWindow("EatBtn");
  ASSERT_TRUE(SentAndSettled("autoEatFightSoulExp", 1));
  EXPECT_EQ(Toast(), "FightSoul_eatExpFail");
  EXPECT_EQ(WText("level1"), "5");
  growth.Refuse("autoEatFightSoulExp", 0);

  const auto row = RowOf(91);
  TapWindow("EatBtn");
  ASSERT_TRUE(SentAndSettled("autoEatFightSoulExp", 2));
  EXPECT_EQ(WText("level1"), "6");
  EXPECT_TRUE(WShown("successPanel"));
  EXPECT_EQ(RowOf(91), row) << "a stack still counted is redrawn in place";
  EXPECT_EQ(plat::ui::At<plat::ui::Label>(RowObject(91), "labels", 0)->text(), "x2");
  TapWindow("successPanel/SuccessClose");
  // The rest of 91 and all of 92, unknown to the cache: the page is built again and lists it.
  TapWindow("EatBtn");
  ASSERT_TRUE(SentAndSettled("autoEatFightSoulExp", 3));
  EXPECT_NE(RowOf(91), row);
  EXPECT_EQ(RowIds(), (Ids{92, 91}));
  EXPECT_EQ(server.holder->fightSoulCache.NimblyfindFightSoul(92)->count, 0);
  EXPECT_FALSE(Takes("EatBtn")) << "no stack left with a count";

  // A transport fault: the request path's alert, no toast, the window as it was.
  PutSouls({Exp(93, 1, 50, 4)});
  win->NimblyLoadFightSoulItems();
  ASSERT_TRUE(Takes("EatBtn"));
  server.game().InjectFault("autoEatFightSoulExp", sample::PostFault::Code(905));
  ClearToast();
  TapWindow("EatBtn");
  ASSERT_TRUE(SentAndSettled("autoEatFightSoulExp", 4));
  Step(2);
  EXPECT_EQ(warnings, (std::vector<std::string>{"error/905"}));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(WText("level1"), "6");
  EXPECT_EQ(server.holder->fightSoulCache.NimblyfindFightSoul(93)->count, 4);
}

TEST_F(EatSoulWindow, RefusedEquipsAndTickedFeedsSayNothingAndRedrawFromTheCaches) {
  Ready({{0, Soul(1, 1, 3, 2)}}, {Soul(101, 3, 3), Soul(102, 4, 2)});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* command;
    const char* button;
  } const cases[] = {{"EquipFightSoul", "EquipBtn"}, {"EatFightSoul", "EatBtn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    growth.Refuse(c.command, 1);
    TapRow(102);
    ASSERT_EQ(TickedIds(), (Ids{102}));
    ClearToast();
    TapWindow(c.button);
    ASSERT_TRUE(SentAndSettled(c.command, 1));
    Step(2);
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(Slot(0)->soulItem->id, 1) << "the slot as it was";
    EXPECT_EQ(WText("level1"), "2");
    EXPECT_EQ(RowIds(), (Ids{101, 102})) << "the page rebuilt from the cache";
    EXPECT_TRUE(TickedIds().empty());
    EXPECT_EQ(Equip(), "FightSoul_unload");
  }
}

}  // namespace
