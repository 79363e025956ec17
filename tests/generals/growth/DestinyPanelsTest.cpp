// The destiny page of the general detail window, its level-up panel and the unlock pop-up, against
// the sample server's growth content: the rows' members, bonus line, colour and button; the panel's
// columns, member rows and button look, a raise to the next and to the top level, the refusals and
// failures; the destiny without a next level and the reply naming no destiny of the settings; the
// pop-up walking its destinies tap by tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthPanelsFixture.h"
#include "core/MyTween.h"
#include "generals/NimblyDestinyList.h"
#include "generals/WuJiangFight.h"
#include "generals/growth/DestinyUpGradePro.h"
#include "generals/growth/destinyunlockNimblyUIManager.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/GeneralRequests.h"

namespace {

using Pro = DestinyUpGradePro;

// The defaults give hurt 10 and crit 50, the two bonuses most rows show. The fight value grows
// with the level, 20 at level 2 and 30 at level 3, so a raise can be seen in the general's fight.
std::shared_ptr<NimblyDestinyLvItem> Level(int32_t lv, int32_t hurt = 10, int32_t life = 0, int32_t crit = 50,
                                           int32_t defCrit = 0) {
  auto l = std::make_shared<NimblyDestinyLvItem>();
  l->lv = lv;
  l->hurt = hurt;
  l->life = life;
  l->crit = crit;
  l->defCrit = defCrit;
  l->fight = 10 * lv;
  l->name = "destiny_name";
  return l;
}

std::string Sample(int i) { return "wujiang_sample_" + std::to_string(i); }

// Compares the three colour channels within a small tolerance and leaves out alpha, so a faded
// widget of the same tint still matches.
bool SameColour(const plat::Color& a, const plat::Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

class DestinyPanels : public growth_test::GrowthPanelsTest {
 protected:
  // The window open on the first sample general with no destiny but the test's, the top level 5,
  // and the owned sample generals 0 to 3 at 3 stars.
  void Ready() {
    EnterAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    // The settings are emptied so that the rows, their order and the counts depend only on what a
    // test adds. Add therefore has to come after Ready.
    Sys().destinyItems.clear();
    Sys().destinyMaxLevel = 5;
    // The top level is given to the settings and to the server's content alike; if they differed,
    // the panel and the reply would disagree about which raise is the last.
    growth.SetDestinyMaxLevel(5);
    // Three stars are just enough for a raise to level 3 and one short of a raise to level 4.
    // Tests that need another outcome change the stars after Ready.
    for (int i = 0; i < 4; ++i) Summary(Sample(i))->star = 3;
    ASSERT_EQ(g->name, Sample(0));
  }
  std::shared_ptr<NimblyDestiny> Add(int32_t id, std::vector<std::string> members, std::shared_ptr<NimblyDestinyLvItem> now,
                                     std::shared_ptr<NimblyDestinyLvItem> next) {
    auto d = std::make_shared<NimblyDestiny>();
    d->id = id;
    d->wuJiang = g->name;
    d->wuJiangs = std::move(members);
    d->currentdestinyLv = std::move(now);
    d->nextdestinyLv = std::move(next);
    // The settings hold the same object that is returned, so a test can change the destiny through
    // its pointer and later check that a reply was written into this very entry.
    Sys().destinyItems.push_back(d);
    NimblyDestinyHelper::Clear();
    // The server is given the destiny as it stands now. A test that alters it afterwards hands it
    // over again before raising it.
    growth.PutDestiny(*d);
    return d;
  }
  // The destiny page with its rows drawn.
  void ShowPage() {
    Click("Pages/Page4");
    ASSERT_TRUE(StepUntil([&] { return w->destinyList && !w->destinyList->items.empty(); }));
  }
  // Null when the list has no object for the destiny or the object has no item component; callers
  // that are not sure of the row assert on it first.
  NimblyDestinyItem* RowOf(const std::shared_ptr<NimblyDestiny>& d) {
    plat::SceneObject* o = w->destinyList->NimblyFindObjOfVal(d);
    return o ? o->GetComponent<NimblyDestinyItem>() : nullptr;
  }
  // Opens the level-up panel from the destiny's row.
  void OpenPanel(const std::shared_ptr<NimblyDestiny>& d) {
    NimblyDestinyItem* row = RowOf(d);
    ASSERT_NE(row, nullptr);
    ClickObject(row->sceneObject());
    // Reports a failure inside the click helper before the wait below spends its frames on a panel
    // that cannot come.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return w->destinyUpObj && w->destinyUpObj->activeInHierarchy(); }));
    panel = w->destinyUpObj->GetComponent<Pro>();
    ASSERT_NE(panel, nullptr);
    // A toast left from the page is dropped here, so what a test reads afterwards was caused by
    // the panel.
    ClearToast();
  }
  static std::string P(const std::string& p) { return "windows/ui_win_DestinyUp/" + p; }
  std::string PanelText(const std::string& p) { return Text(P(p)); }
  bool PanelShown(const std::string& p) { return Shown(P(p)); }
  std::string Member(int i) { return "Main/members/member" + std::to_string(i); }
  int StarsShown(int member) {
    int n = 0;
    // Counts the visible stars among the seven in a member's row. That is the number the level
    // asks for, not the number the member owns.
    for (int k = 0; k < 7; ++k) n += PanelShown(Member(member) + "/star" + std::to_string(k)) ? 1 : 0;
    return n;
  }
  plat::Color HeadColour(int member) {
    return ui->Find(Path(P(Member(member) + "/head")))->GetComponent<plat::ui::Sprite>()->color;
  }
  // The caller passes how many raises the server has already received, and the wait asks for one
  // more. A refused status still counts as received, so the raise after it passes 1. A click that
  // sends nothing makes this helper fail.
  void Raise(size_t sentBefore) {
    Click(P("Main/upgradeBtn"));
    ASSERT_TRUE(StepUntil([&] { return server.Sent(Pro::kCommand) == sentBefore + 1; }));
    ASSERT_TRUE(Settle());
    Step(2);
  }

  Pro* panel = nullptr;
};

TEST_F(DestinyPanels, RowsShowTheirMembersBonusLineColourAndOneButtonRaisableFirst) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  Summary(Sample(1))->breakLevel = 2;
  // The four differ in one respect each: the first has no next level, the second lacks Sample(9),
  // the third can be raised with the three stars, and the fourth has six members, two of them not
  // owned.
  auto top = Add(1, {Sample(0), Sample(1), Sample(2)}, Level(5), nullptr);
  auto missing = Add(2, {Sample(0), Sample(9)}, Level(2, 0, 5, 0, 0), Level(3));
  auto raisable = Add(3, {Sample(0), Sample(1)}, Level(2, 0, 0, 0, 7), Level(3));
  auto six = Add(4, {Sample(0), Sample(1), Sample(2), Sample(3), Sample(9), Sample(10)}, Level(1), Level(2));
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  const auto& data = *w->destinyList->dataValues;
  // Expected order by id is 3, 1, 2, 4: the raisable one jumps ahead and the rest stay ascending.
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0], raisable) << "the one that can be raised first, then by id";
  EXPECT_EQ(data[1], top);
  EXPECT_EQ(data[3], six);

  struct Case {
    std::shared_ptr<NimblyDestiny> destiny;
    const char* desc;
    bool complete;
    const char* button;  // the one of the three shown
    int cells;
  };
  // Complete means that every member is owned; it sets the colour of the bonus line. The button
  // follows separately, as the top-level destiny is complete and shows levelMaxBtn. The row has
  // five cells, so the destiny with six members fills five.
  const Case cases[] = {{top, "hurt+10%  crit+50 ", true, "levelMaxBtn", 3},
                        {missing, "life+5% ", false, "levelDetailBtn", 2},
                        {raisable, "defcrit+7", true, "levelUpBtn", 2},
                        {six, "hurt+10%  crit+50 ", false, "levelDetailBtn", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destiny->id);
    NimblyDestinyItem* row = RowOf(c.destiny);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->destinyName->text(), "destiny_name");
    EXPECT_EQ(row->desc->text(), c.desc);
    EXPECT_TRUE(SameColour(row->desc->color, c.complete ? NimblyDestinyItem::kCompleteColor : NimblyDestinyItem::kIncompleteColor));
    for (auto* b : {row->levelUpBtn.get(), row->levelDetailBtn.get(), row->levelMaxBtn.get()})
      EXPECT_EQ(b->activeSelf(), b->name() == c.button) << b->name();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row->wuJiangs[i]->sceneObject()->activeSelf(), i < c.cells) << i;
  }
  // An owned member: its icon framed by its break level; one not owned: the cover, the plain frame.
  NimblyDestinyItem* row = RowOf(missing);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->wuJiangs[0]->hei->activeSelf());
  EXPECT_TRUE(row->wuJiangs[1]->hei->activeSelf());
  // Frames come with their atlas.
  EXPECT_TRUE(StepUntil([&] { return row->wuJiangs[1]->frame->spriteName() == "ui_com_touxiangnew1"; }));
  EXPECT_TRUE(StepUntil([&] { return RowOf(top)->wuJiangs[1]->frame->spriteName() == "ui_com_touxiangnew3"; }));
  EXPECT_EQ(row->wuJiangs[1]->itemName, Sample(9));
  // A destiny at its top level opens nothing and says so.
  ClickObject(RowOf(top)->sceneObject());
  // The click is answered with a toast alone. After three more frames the panel pointer is still
  // empty, so the panel was not even created.
  EXPECT_EQ(Toast(), "dentinyUpGrade_Max destiny_name");
  Step(3);
  EXPECT_EQ(w->destinyUpObj.get(), nullptr);
}

TEST_F(DestinyPanels, AllMembersWithTheStarsRaiseTheDestinyInPlaceAndClosingTheSuccessRefreshesTheWindow) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // The current level has life only and the next has hurt, life and crit, so the two columns have
  // different lines and the success view has one bonus, defCrit, to leave out.
  auto d = Add(3, {Sample(0), Sample(1)}, Level(2, 0, 5, 0, 0), Level(3, 8, 6, 40, 0));
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel(d);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(panel->panel->depth, w->depth + 19);
  EXPECT_EQ(panel->successPanel->depth, w->depth + 21);
  EXPECT_EQ(PanelText("Main/currentInfo/currentLV"), "LV2");
  EXPECT_EQ(PanelText("Main/nextInfo/nextLV"), "LV3");
  // An empty first line without hurt, then life with one decimal.
  EXPECT_EQ(PanelText("Main/currentInfo/currentAtrr"), "\n[FFE5D2]life [86C23D]+5.0%[-]");
  EXPECT_EQ(PanelText("Main/nextInfo/nextAtrr"),
            "[FFE5D2]hurt [86C23D]+8.0%[-]\n[FFE5D2]life [86C23D]+6.0%[-]\n[FFE5D2]crit [86C23D]+40[-]");
  EXPECT_EQ(PanelText("Main/upgradeBtn/btnLabel"), "levelUP");
  EXPECT_EQ(SpriteName(P("Main/upgradeBtn")), "ui_com_anniu1");
  // Both members own the three stars that level 3 asks, so their heads keep the plain white tint.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(StarsShown(i), 3) << i;
    EXPECT_TRUE(SameColour(HeadColour(i), plat::Color::White())) << i;
  }
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(PanelShown(Member(i))) << i;

  // Taken before the raise, to be compared after it. The comparison also fails if the fight were
  // still worked out from the old level.
  const int64_t fightBefore = generals::GetFight(*g);
  Raise(0);
  ASSERT_FALSE(HasFatalFailure());
  auto req = Sent<NimblyDestinyUpReq>(Pro::kCommand).at(0);
  EXPECT_EQ(req->id, 3);
  EXPECT_EQ(Toast(), "dentinyUpGrade_status0");
  EXPECT_TRUE(PanelShown("Success/upgradeSuccess"));
  EXPECT_EQ(panel->fx->AnimationName(), Pro::kSuccessAnimation);
  EXPECT_EQ(PanelText("Success/upgradeSuccess/successLV"), "LV3");
  EXPECT_EQ(PanelText("Success/upgradeSuccess/hurtObj/successHurt"), "+8.0%");
  EXPECT_EQ(PanelText("Success/upgradeSuccess/critObj/successCrit"), "+40");
  EXPECT_FALSE(PanelShown("Success/upgradeSuccess/defcritObj"));
  // The settings entry itself took the reply, so the list, the panel and the fight see level 3.
  EXPECT_EQ(Sys().destinyItems.at(0), d);
  EXPECT_EQ(d->currentdestinyLv->lv, 3);
  EXPECT_EQ(panel->curDestiny, d);
  EXPECT_EQ(PanelText("Main/currentInfo/currentLV"), "LV3");
  EXPECT_EQ(PanelText("Main/nextInfo/nextLV"), "LV4");
  EXPECT_NE(generals::GetFight(*g), fightBefore);
  // Closing the success view refreshes the row and shows the fight gain.
  Click(P("Success/upgradeSuccess/closeUpgradeSuccsee"));
  EXPECT_FALSE(PanelShown("Success/upgradeSuccess"));
  EXPECT_TRUE(Shown("fightAddPanel"));
  // The members still have three stars and the destiny is now at level 3, so the refreshed row
  // falls back from the raise button to the detail button.
  EXPECT_EQ(RowOf(d)->levelDetailBtn->activeSelf(), true) << "level 4 asks 4 stars";
}

TEST_F(DestinyPanels, AMemberShortOfTheStarsGreysItsHeadAndTheButtonRefusesWithoutSending) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // Two stars against the three that level 3 asks. One short member is enough to refuse the raise,
  // while the head of the other stays white.
  Summary(Sample(1))->star = 2;
  auto d = Add(3, {Sample(0), Sample(1)}, Level(2), Level(3));
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel(d);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(SameColour(HeadColour(0), plat::Color::White()));
  EXPECT_TRUE(SameColour(HeadColour(1), DestinyUpgradeWujiangItem::kShort));
  EXPECT_EQ(SpriteName(P("Main/upgradeBtn")), "ui_com_anniu2");
  Click(P("Main/upgradeBtn"));
  EXPECT_EQ(Toast(), "dentinyUpGrade_noStarCount");
  Step(5);
  EXPECT_EQ(server.Sent(Pro::kCommand), 0u);
}

TEST_F(DestinyPanels, ARaiseToTheTopLevelLeavesTheCurrentColumnAloneAndAFurtherClickRefuses) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  auto d = Add(3, {Sample(0), Sample(1)}, Level(2), Level(3));
  // The levels are moved to 4 and 5, so this raise reaches the top level set in Ready. The members
  // get five stars to meet it, and the server is handed the changed destiny before the page is
  // drawn.
  d->currentdestinyLv->lv = 4;
  d->nextdestinyLv->lv = 5;
  for (int i = 0; i < 2; ++i) Summary(Sample(i))->star = 5;
  growth.PutDestiny(*d);
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel(d);
  ASSERT_FALSE(HasFatalFailure());
  Raise(0);
  ASSERT_FALSE(HasFatalFailure());
  // At the top level the success view shows the maximum text where it would otherwise read LV5,
  // and the reply's empty next level also empties the entry's.
  EXPECT_EQ(PanelText("Success/upgradeSuccess/successLV"), "dentinyUpGrade_levelMax");
  EXPECT_EQ(d->nextdestinyLv, nullptr);
  EXPECT_FLOAT_EQ(LocalX(P("Main/currentInfo")), Pro::kTopLevelX);
  EXPECT_FALSE(PanelShown("Main/nextInfo"));
  EXPECT_EQ(PanelText("Main/upgradeBtn/btnLabel"), "dentinyUpGrade_levelMax");
  EXPECT_EQ(SpriteName(P("Main/upgradeBtn")), "ui_com_anniu2");
  EXPECT_EQ(StarsShown(0), 5) << "at the top the rows ask the top level's stars";
  Click(P("Success/upgradeSuccess/closeUpgradeSuccsee"));
  ClearToast();
  Click(P("Main/upgradeBtn"));
  EXPECT_EQ(Toast(), "dentinyUpGrade_Max destiny_name");
  Step(5);
  // The single command is the raise above; the click at the top level added none.
  EXPECT_EQ(server.Sent(Pro::kCommand), 1u);
}

TEST_F(DestinyPanels, RefusalsAndFailuresChangeNothingAndOnlyTheStatusIsToasted) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  auto d = Add(3, {Sample(0), Sample(1)}, Level(2), Level(3));
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel(d);
  ASSERT_FALSE(HasFatalFailure());
  growth.Refuse(Pro::kCommand, 2);
  Raise(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Toast(), "dentinyUpGrade_status2");
  EXPECT_EQ(d->currentdestinyLv->lv, 2);
  EXPECT_EQ(PanelText("Main/currentInfo/currentLV"), "LV2");
  EXPECT_FALSE(PanelShown("Success/upgradeSuccess"));
  // A server code: the error alert, no toast, nothing changed.
  growth.Refuse(Pro::kCommand, 0);
  server.game().InjectFault(Pro::kCommand, sample::PostFault::Code(905));
  ClearToast();
  // The refused raise did reach the server, so the count starts at 1 here.
  Raise(1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(warnings, (std::vector<std::string>{"error/905"}));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(d->currentdestinyLv->lv, 2);
  EXPECT_FALSE(PanelShown("Success/upgradeSuccess"));
}

TEST_F(DestinyPanels, ADestinyWithoutANextLevelSendsNothingAndAReplyNamingNoEntryChangesNoEntry) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // Level 2 is below the top level 5, yet there is no next level. The panel takes the top-level
  // layout, but the click gives no toast, unlike a destiny that really stands at level 5.
  auto lone = Add(5, {Sample(0), Sample(1)}, Level(2), nullptr);
  auto d = Add(3, {Sample(0), Sample(1)}, Level(2), Level(3));
  ShowPage();
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel(lone);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(LocalX(P("Main/currentInfo")), Pro::kTopLevelX);
  EXPECT_FALSE(PanelShown("Main/nextInfo"));
  EXPECT_EQ(SpriteName(P("Main/upgradeBtn")), "ui_com_anniu2");
  Click(P("Main/upgradeBtn"));
  Step(5);
  EXPECT_EQ(server.Sent(Pro::kCommand), 0u);
  EXPECT_EQ(Toast(), "");

  // A reply for a destiny the settings do not hold.
  Reply<NimblyDestinyUpResp>(Pro::kCommand, [](const sample::GameServer::Command&) {
    // The reply carries id 77, which matches no entry, and has no next level. Its name differs
    // from the common one, so the label shows which destiny the panel took.
    NimblyDestinyUpResp r;
    r.destiny = std::make_shared<NimblyDestiny>();
    r.destiny->id = 77;
    r.destiny->wuJiangs = {"wujiang_sample_0"};
    r.destiny->currentdestinyLv = Level(3);
    r.destiny->currentdestinyLv->name = "other";
    return r;
  });
  Click(P("Main/CloseBtn"));
  OpenPanel(d);
  ASSERT_FALSE(HasFatalFailure());
  Raise(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Toast(), "dentinyUpGrade_status0");
  // The raised entry keeps level 2 and nothing is added to the settings. The panel still shows the
  // reply's own destiny and its success view, so panel and settings differ from here on.
  EXPECT_EQ(d->currentdestinyLv->lv, 2);
  EXPECT_EQ(Sys().destinyItems.size(), 2u);
  for (const auto& entry : Sys().destinyItems) EXPECT_NE(entry->id, 77);
  EXPECT_EQ(PanelText("Main/destinyName"), "other");
  EXPECT_EQ(PanelText("Success/upgradeSuccess/successLV"), "LV3");
  EXPECT_NE(panel->curDestiny, d);
  EXPECT_EQ(panel->curDestiny->id, 77);
}

TEST_F(DestinyPanels, TheBonusTextsOfALevel) {
  struct Case {
    int32_t hurt, life, crit, defCrit;
    const char* row;
    const char* panel;
  };
  // The row writes whole percents on one line, the panel one decimal with one line per bonus. Zero
  // and negative bonuses are left out. Each part brings its own separator, so life alone gives a
  // trailing space in the row and a leading line break in the panel.
  const Case cases[] = {
      {10, 0, 50, 0, "hurt+10%  crit+50 ", "[FFE5D2]hurt [86C23D]+10.0%[-]\n[FFE5D2]crit [86C23D]+50[-]"},
      {0, 5, 0, 0, "life+5% ", "\n[FFE5D2]life [86C23D]+5.0%[-]"},
      {1, 2, 3, 4, "hurt+1%  life+2% crit+3 defcrit+4",
       "[FFE5D2]hurt [86C23D]+1.0%[-]\n[FFE5D2]life [86C23D]+2.0%[-]\n[FFE5D2]crit [86C23D]+3[-]\n[FFE5D2]defCrit [86C23D]+4[-]"},
      {0, 0, 0, 0, "", ""},
      {-3, -1, 0, 0, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto level = Level(1, c.hurt, c.life, c.crit, c.defCrit);
    EXPECT_EQ(NimblyDestinyItem::DescText(*level), c.row);
    EXPECT_EQ(Pro::AttributeText(*level), c.panel);
  }
}

using DestinyUnlockWindow = DestinyPanels;

TEST_F(DestinyUnlockWindow, ThreeDestiniesShowOneATapPoppingInAndTheThirdTapGoesBack) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::shared_ptr<NimblyDestiny>> ds = {
      Add(11, {Sample(0), Sample(1)}, Level(1), Level(2)), Add(12, {Sample(0), Sample(2)}, Level(1), Level(2)),
      Add(13, {Sample(0), Sample(3)}, Level(1), Level(2))};
  // Add gives all of them the same name, so each gets its own here, before the pop-up opens; the
  // label is then the way to tell which one is on show.
  for (size_t i = 0; i < ds.size(); ++i) ds[i]->currentdestinyLv->name = "destiny_" + std::to_string(i);
  NimblyDestinyHelper::NimblyShowUnlockedDestines({g->name});
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == NimblyDestinyHelper::kUnlockWindow && !ctrl->isShowingWindow; }));
  plat::SceneObject* popup = Window(NimblyDestinyHelper::kUnlockWindow);
  ASSERT_NE(popup, nullptr);
  auto text = [&] { return ui->LabelText(std::string("root/") + NimblyDestinyHelper::kUnlockWindow + "/destiny/name"); };
  // Taps in two ways, on the shadow near the corner or on the close control, because both must
  // lead on. Its assertions leave only the lambda, so the loop checks for a fatal failure
  // afterwards.
  auto tap = [&](int how) {
    if (how == 0) {
      ASSERT_NE(ui->ClickAt({20, 20}), nullptr) << "the shadow";
    } else {
      ASSERT_NE(ui->Click(std::string("root/") + NimblyDestinyHelper::kUnlockWindow + "/close"), nullptr);
    }
  };
  // Each destiny pops in: the window's scale follows the back-eased curve for half a second.
  for (size_t i = 0; i < ds.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(StepUntil([&] { return text() == "destiny_" + std::to_string(i); }));
    // Only the second destiny is measured. Its pop-in starts in the frame of the tap, which gives
    // a known starting time; the first starts with the window's own opening.
    if (i == 1) {
      // The tap that showed it started the pop-in in its own frame.
      const float t0 = RealNow();
      for (int f = 0; RealNow() - t0 < destinyunlockNimblyUIManager::kPopSeconds; ++f) {
        const float elapsed = RealNow() - t0;
        // The curve runs from scale 0.1 to 1.0 over half a second, so the elapsed time is doubled
        // to get its progress: 0.25 s is 0.5 of the way.
        EXPECT_NEAR(popup->localScale().x, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.0f, 2 * elapsed), 1e-4f)
            << "at " << elapsed << " s";
        Step();
        // Ends the loop with a failure if the real-time clock does not advance, instead of
        // stepping for ever.
        ASSERT_LT(f, 3000);
      }
    }
    // The pop-in has to end at exactly 1, without a tolerance, and the next tap waits for that so
    // it does not fall into a running animation.
    ASSERT_TRUE(StepUntil([&] { return popup->localScale().x == 1.0f; }));
    // The first tap goes to the shadow and the second to the close control. The third destiny is
    // not tapped in the loop, so the check after it can show that two taps left the pop-up open.
    if (i < 2) tap(static_cast<int>(i));
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_EQ(ctrl->currentWindow, NimblyDestinyHelper::kUnlockWindow);
  tap(1);
  // The third tap has no destiny left to show, so it leaves the pop-up and the general detail
  // window becomes current again.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == wujiangdetailNimblyUIManager::kWindow && !ctrl->isShowingWindow; }));
}

}  // namespace
