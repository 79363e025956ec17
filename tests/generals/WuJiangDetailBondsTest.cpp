// The general detail window's formation, lock, favour, gift and bond actions and the windows it
// hands over to, on the window stack against the sample server: the bond offer once the favour is
// full, the gift limit, the bond result by the general's sex with its text written out on game time
// and the sworn window after it, the lock round trip, the inheritance gates, the descendant gate and
// the formation round trip.
#include <gtest/gtest.h>

#include <algorithm>

#include "DetailGrowthFixture.h"
#include "StandInWindows.h"
#include "core/BoxedAction.h"
#include "platform/engine/Clock.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Texture.h"
#include "records/CampaignRequests.h"
#include "records/ConquestTavern.h"
#include "ui/UI3DFX.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;
using generals_test::StandInWindow;

// Adds to the growth fixture a text source that shows its arguments, alerts that are recorded and
// not shown, and helpers for favour, list rows and waiting on a window.
class WuJiangDetailBonds : public generals_test::DetailGrowthTest {
 protected:
  void OpenWindow() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    // Takes the present text function before it is replaced. Keys without an entry below still go
    // to it, so other texts read as they do in the other tests.
    const auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      // The added places {0} and {1} are filled by the code under test, so a text such as
      // "wujiangInhertUnlock 20" shows both the key and the value that was passed.
      static const std::set<std::string> one = {"SwornDesp_Male", "SwornDesp_Female", "wujiangInhertUnlock",
                                                "wujiangInhertUnlockLevelId", "wujiangInhertUnlockVipLV"};
      static const std::set<std::string> two = {"BeforeSwornGift_Count", "Marry_Success", "Sworn_Success"};
      if (one.count(key)) return key + " {0}";
      if (two.count(key)) return key + " {0} {1}";
      return base(key);
    };
    // Records the alert's texts and keeps its agreement action. Nothing happens until a test runs
    // alertSure, which lets it check the state in between.
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c + "/" + cancel + "/" + sure);
      alertSure = onSure;
    };
    // Level 1 and stage -1 keep the bond's own gate open, so the tests meet the favour rules and
    // nothing before them.
    Sys().unlockSwornLevel = 1;
    Sys().unlockSwornLevelId = -1;
    Player().Level = 30;
    Player().nickName = "Nick";
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    ClearToast();
  }
  // Writes into the window's own record and redraws. The bond is taken back each time, so one
  // general can serve case after case. The record must already have its favour part, which is not
  // made here.
  void Favour(int32_t sex, int32_t cur, int32_t max, int32_t gifts = 0, int32_t maxGifts = 5) {
    auto& f = g->favorInfo;
    f->sex = sex;
    f->curDegree = cur;
    f->maxDegree = max;
    f->isSworn = false;
    f->curGiftCount = gifts;
    f->maxGiftCount = maxGifts;
    w->NimblyloadFavorability(g);
  }
  // The expected texts use the title from the same table as the game data. A missing entry gives
  // an empty title and not a failure.
  std::string Title() { return ResTableContainer::GetTable("actor")->Get(g->name, "title").value_or(""); }
  // Looks through the list's row objects and passes over those without a value. The result is null
  // when no row shows the general, so callers check it.
  WuJiangDetailWuJiangItem* RowOf(const std::string& name) {
    for (plat::SceneObject* o : w->wuJiangList->NimblyItems())
      if (auto* row = o->GetComponent<WuJiangDetailWuJiangItem>(); row && row->NimblyValue() && row->NimblyValue()->name == name)
        return row;
    return nullptr;
  }
  // The name alone is not enough, since an opening can still be under way; the wait also asks that
  // the stack has finished showing a window.
  bool Current(const std::string& window) {
    return StepUntil([&] { return ctrl->currentWindow == window && !ctrl->isShowingWindow; });
  }

  Detail* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
  // Holds the agreement of the latest alert, so a new alert replaces the former one.
  SysDelegate::Action alertSure;
};

TEST_F(WuJiangDetailBonds, FullFavourOffersTheBondOtherwiseTheFavourPanelShowsTheGifts) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t sex, cur, max;
    bool offer;
    std::string first, second;
  };
  const std::string title = Title();
  // The favour counts as full at 10 of 10 and beyond it at 12 of 10. With 2 of 5 gifts given, the
  // panel shows the 3 that are left, not the 2 used.
  const Case cases[] = {
      {0, 10, 10, true, "SwornDesp_Male " + title, "SwornTitle_Male"},
      {1, 12, 10, true, "SwornDesp_Female " + title, "SwornTitle_Female"},
      {0, 4, 10, false, "BeforeSwornGift_Count 3 5", "BeforeSworn_Max"},
      {2, 4, 10, false, "BeforeSwornGift_Count 3 5", "BeforeMarried_Max"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.second);
    Favour(c.sex, c.cur, c.max, 2, 5);
    Click("Favorability_Btn");
    Step(2);
    EXPECT_EQ(Shown("Sworn_Panel"), c.offer);
    EXPECT_EQ(Shown("Favorability_panel"), !c.offer);
    const std::string panel = c.offer ? "Sworn_Panel/" : "Favorability_panel/";
    EXPECT_EQ(Text(panel + (c.offer ? "desp" : "count")), c.first);
    EXPECT_EQ(Text(panel + (c.offer ? "title" : "max")), c.second);
    if (!c.offer) {
      // 4 of 10 fills the slider to 0.4.
      EXPECT_FLOAT_EQ(ui->Find(Path("Favorability_panel/slider"))->GetComponent<plat::ui::Slider>()->value(), 0.4f);
    }
    Click(c.offer ? "Sworn_Panel/CancelSworn_Btn" : "Favorability_panel/CloseFavorability_Btn");
    Step(2);
    EXPECT_FALSE(Shown("Sworn_Panel"));
    EXPECT_FALSE(Shown("Favorability_panel"));
  }
  // Opening and cancelling the offer must not reach the server; a bond needs the player's
  // agreement.
  EXPECT_EQ(server.Sent("jieYi"), 0u);
}

TEST_F(WuJiangDetailBonds, GiftsAreRefusedAtTheDailyLimitAndAGiftRedrawsTheFavour) {
  generals_test::StandIns standIns({"GiftGivingNimblyUIManager"});
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // Five of five gifts are used, so the button answers with a toast and the gift window stays
  // shut.
  Favour(0, 4, 10, 5, 5);
  Click("Favorability_Btn");
  Step(2);
  Click("Favorability_panel/Gift_Btn");
  Step(2);
  EXPECT_EQ(Toast(), "BeforeSwornGift_NoCount");
  EXPECT_EQ(ctrl->currentWindow, kWin);

  // One gift of five leaves room. The favour panel is still open from the refusal, so the gift
  // button can be pressed without opening it again.
  Favour(0, 4, 10, 1, 5);
  Click("Favorability_panel/Gift_Btn");
  ASSERT_TRUE(Current("ui_win_GiftGiving"));
  EXPECT_FALSE(Shown("Favorability_panel")) << "the favour panel hides while the gift window is open";
  const auto& pars = StandInWindow::opened["ui_win_GiftGiving"];
  ASSERT_TRUE(pars && pars->size() == 2);
  EXPECT_EQ((*pars)[0].AsText(), g->name);
  auto onGift = BoxedValuesAction::From((*pars)[1]);
  ASSERT_TRUE(onGift);
  auto reply = std::make_shared<UseGiftResp>();
  // Copying the general copies just the pointer to its favour, so the favour is copied as well.
  // Without the next line the new degree would be written into the window's own record, and the
  // redraw would prove nothing.
  reply->detail = std::make_shared<NimblyWuJiang>(*g);
  reply->detail->favorInfo = std::make_shared<NimblyFavorInfo>(*g->favorInfo);
  reply->detail->favorInfo->curDegree = 8;
  onGift(plat::ValueArray{plat::Value(reply)});
  // 8 of 10 gives 0.8 on the slider and 80% on the button, so both places were drawn again.
  EXPECT_FLOAT_EQ(w->Favorability_Slider->value(), 0.8f);
  EXPECT_EQ(Text("Favorability_Btn/percent"), "80%");
}

TEST_F(WuJiangDetailBonds, TheBondResultBySexWritesItsTextOnGameTimeThenOpensTheSwornWindow) {
  generals_test::StandIns standIns({"SwornNimblyUIManager"});
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  const std::string title = Title();
  struct Case {
    int32_t sex;
    std::string texture, fx, text;
  };
  // The texture, effect and text go by the sex in the reply. A value with no entry, here 2, leaves
  // them empty, yet the sworn window must still follow.
  const Case cases[] = {
      {1, "ui_background_jh", "fx_ui_background_xjly", "Marry_Success Nick " + title},
      {0, "ui_background_tyjy", "fx_ui_background_tyjy", "Sworn_Success Nick " + title},
      {2, "", "", ""},
  };
  // Shared with the reply handler, which is set up once and reads the value of the case in hand at
  // each request.
  auto sex = std::make_shared<int32_t>(0);
  // The member g is taken anew at the end of each case, so the handler keeps its own pointer to
  // the first record.
  auto general = g;
  Reply<SwornResp>("jieYi", [sex, general](const sample::GameServer::Command&) {
    SwornResp r;
    r.detail = std::make_shared<NimblyWuJiang>(*general);
    r.detail->favorInfo = std::make_shared<NimblyFavorInfo>(*general->favorInfo);
    r.detail->favorInfo->isSworn = true;
    r.detail->favorInfo->sex = *sex;
    r.swornTeamAddValue = std::make_shared<SwornTeamAddValue>();
    // Gives 0.25, 0.375 and 0.5 for 0, 1 and 2, so a bonus left over from the case before would
    // not match. These fractions are exact in a float, which allows the plain comparison below.
    r.swornTeamAddValue->hurtAddValue = 0.25f + 0.125f * static_cast<float>(*sex);
    r.swornTeamAddValue->finalLifeAddValue = 0.5f;
    return r;
  });
  auto* texture = ui->Find(Path("swornResult/back"))->GetComponent<plat::ui::Texture>();
  auto* fx = w->anifx.get();
  ASSERT_NE(fx, nullptr);
  const plat::Clock& clock = engine().clock();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sex);
    *sex = c.sex;
    // Emptied so that the look of the case before cannot pass for the new one.
    texture->SetTextureName("");
    fx->fxName.clear();
    Favour(c.sex, 10, 10);
    server.game().ClearLog();
    Click("Favorability_Btn");
    Step(2);
    Click("Sworn_Panel/SureSworn_Btn");
    ASSERT_TRUE(StepUntil([&] { return Shown("swornResult"); }));
    EXPECT_FALSE(Shown("Sworn_Panel"));
    EXPECT_EQ(server.Sent("jieYi"), 1u);
    EXPECT_EQ(w->Current()->favorInfo->isSworn, true) << "the window holds the cached record of the reply";
    ASSERT_TRUE(w->addAttribute && w->addAttribute->swornTeamAddValue);
    EXPECT_EQ(w->addAttribute->swornTeamAddValue->hurtAddValue, 0.25f + 0.125f * static_cast<float>(c.sex))
        << "the bond's team bonus is copied into the window's";
    EXPECT_EQ(w->addAttribute->swornTeamAddValue->finalLifeAddValue, 0.5f);
    EXPECT_EQ(texture->textureName(), c.texture);
    EXPECT_EQ(fx->fxName, c.fx);
    // The text grows by one character every 0.1 s of game time.
    std::vector<double> times;
    // Sampling starts when the result is already up, so some of the text may have been written by
    // now.
    std::string shown = Text("swornResult/text");
    times.push_back(clock.timeD());
    // The size counts bytes, which is at least the number of characters, so the bound leaves room
    // enough. A wait that runs out ends the loop, and the comparison after it reports the
    // unfinished text. An empty text skips the loop.
    while (shown != c.text && times.size() <= c.text.size() + 1) {
      if (!StepUntil([&] { return Text("swornResult/text") != shown; }, 30)) break;
      shown = Text("swornResult/text");
      times.push_back(clock.timeD());
    }
    ASSERT_EQ(shown, c.text);
    // Starts at 2, because the span from the first sample to the first change may be just part of
    // a step. The tolerance is there because a change is noticed only after a step of the engine.
    for (size_t i = 2; i < times.size(); ++i) { EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.034) << i; }
    // Taken as soon as the text is complete; for the empty text, that is right after the result
    // appears.
    const double last = clock.timeD();
    ASSERT_TRUE(Current("ui_win_Sworn"));
    EXPECT_GE(clock.timeD() - last, 3.0 - 0.034) << "the sworn window opens 3 s after the last character";
    EXPECT_LE(clock.timeD() - last, 3.2);
    EXPECT_FALSE(ui->Find(Path("swornResult"))->activeSelf());
    const auto& pars = StandInWindow::opened["ui_win_Sworn"];
    ASSERT_TRUE(pars && pars->size() == 3);
    EXPECT_EQ((*pars)[0].AsText(), g->name);
    // Compares pointers: the sworn window gets the very prestige record that came into the
    // window's bonus.
    EXPECT_EQ((*pars)[1].As<PrestigeInfo>(), w->addAttribute->prestigeInfo);
    // Goes back to the detail window so that the next case can start there. The test keeps using
    // w, so the window object has to live through the trip.
    ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Current(kWin));
    g = w->Current();
  }
}

TEST_F(WuJiangDetailBonds, LockingAndUnlockingAGeneralGoThroughTheAlertAndMarkItsRow) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  auto summary = w->SelectedSummary();
  ASSERT_NE(summary, nullptr);
  // A known start: the first pass has to lock and the second to unlock.
  summary->isLocked = false;
  auto success = std::make_shared<bool>(true);
  Reply<NimblyLockWuJiangResp>("lockoptimize", [summary, success](const sample::GameServer::Command&) {
    NimblyLockWuJiangResp r;
    // A copy, so the flag changes in the reply alone and the summary has to get it through the
    // client's merge.
    r.wuJiang = std::make_shared<WuJiangBase>(*summary);
    // A refusal answers the summary as it stands.
    r.wuJiang->isLocked = *success ? !summary->isLocked : summary->isLocked;
    r.success = *success;
    return r;
  });
  struct LockStep {
    bool locked;
    const char* tips;
    const char* sprite;
    const char* toast;
  };
  for (const auto& s : {LockStep{true, "lockWuJiang_Tips", "ui_sz_bangdingzhanghao", "lockWuJiangSuccess"},
                        LockStep{false, "unlockWuJiang_Tips", "ui_sz_bangdingzhanghao_1", "unlockWuJiangSuccess"}}) {
    SCOPED_TRACE(s.tips);
    alerts.clear();
    // Cleared so that an action kept from the first pass cannot stand in for the one the second
    // click should bring.
    alertSure = nullptr;
    server.game().ClearLog();
    ClearToast();
    Click("LockWuJiang");
    Step(2);
    ASSERT_EQ(alerts, std::vector<std::string>{std::string("tip/") + s.tips + "/cancel/sure"});
    EXPECT_EQ(server.Sent("lockoptimize"), 0u) << "nothing is sent before the player agrees";
    ASSERT_TRUE(alertSure);
    alertSure();
    ASSERT_TRUE(StepUntil([&] { return server.Sent("lockoptimize") == 1 && !server.holder->isRequiring; }));
    Step(2);
    // Read through the pointer taken at the start, so the summary must be updated in place and not
    // replaced by a new object.
    EXPECT_EQ(summary->isLocked, s.locked);
    EXPECT_EQ(w->lockSprite->spriteName(), s.sprite);
    EXPECT_EQ(Toast(), s.toast);
    auto* row = RowOf(g->name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lockObj->activeSelf(), s.locked);
  }
  // A reply without success changes nothing.
  *success = false;
  ClearToast();
  // This click brings its own alert, and with it a new agreement action.
  Click("LockWuJiang");
  Step(2);
  alertSure();
  // The log was last cleared in the unlocking pass, which sent one request, so the refused one
  // makes two.
  ASSERT_TRUE(StepUntil([&] { return server.Sent("lockoptimize") == 2 && !server.holder->isRequiring; }));
  Step(2);
  EXPECT_FALSE(summary->isLocked);
  EXPECT_EQ(w->lockSprite->spriteName(), "ui_sz_bangdingzhanghao_1");
  EXPECT_EQ(Toast(), "");
}

TEST_F(WuJiangDetailBonds, InheritanceOpensOnlyPastTheLevelStageAndVipGates) {
  generals_test::StandIns standIns({"WuJiangInheritNimblyUIManager"});
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // The gate is set relative to the stage the account has reached: the same number passes, and one
  // more falls short by exactly one.
  const int32_t stage = server.holder->CurrentLevelId();
  Sys().unlockWujiangInhertLevel = 20;
  Sys().unlockWujiangInhertVIPLv = 3;
  struct Case {
    int32_t level, stageNeeded, vip;
    std::string toast;
  };
  // In each case a single gate fails while the others are met, so the toast names that gate: level
  // 19 for 20, one stage too few, VIP 2 for 3.
  const Case cases[] = {
      {19, stage, 5, "wujiangInhertUnlock 20"},
      {20, stage + 1, 5, "wujiangInhertUnlockLevelId stage " + std::to_string(stage + 1)},
      {20, stage, 2, "wujiangInhertUnlockVipLV 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    Player().Level = c.level;
    Player().VipLevel = c.vip;
    Sys().unlockWujiangInhertLevelId = c.stageNeeded;
    ClearToast();
    Click("WujiangInhertBtn");
    Step(2);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(ctrl->currentWindow, kWin);
  }
  // Level 20, the current stage and VIP 3 each equal what is asked, so this also shows that the
  // limits themselves pass.
  Player().VipLevel = 3;
  // Taken before the click, because the detail window is gone afterwards and w may no longer be
  // used.
  const auto summary = w->SelectedSummary();
  Click("WujiangInhertBtn");
  ASSERT_TRUE(Current("ui_win_WuJiangInherit"));
  EXPECT_EQ(Window(kWin), nullptr) << "the inheritance window replaces the detail window";
  const auto& pars = StandInWindow::opened["ui_win_WuJiangInherit"];
  ASSERT_TRUE(pars && pars->size() == 1);
  EXPECT_EQ((*pars)[0].As<WuJiangBase>(), summary);
}

TEST_F(WuJiangDetailBonds, TheDescendantWindowOpensOnlyWhenTheFeatureIsOpen) {
  generals_test::StandIns standIns({"DescendantNimblyUIManager"});
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // Shown by hand, so that the click does not depend on whether the general on show brings the
  // button with it.
  ui->Find(Path("DescendantBtn"))->SetActive(true);
  // The closed feature comes first: a refusal leaves the window in place, and the same button can
  // be pressed again once the feature is open.
  server.holder->NimblyIsOpenDescendent = false;
  Click("DescendantBtn");
  Step(2);
  EXPECT_EQ(Toast(), "Descendant_notOpen");
  EXPECT_EQ(ctrl->currentWindow, kWin);
  server.holder->NimblyIsOpenDescendent = true;
  Click("DescendantBtn");
  ASSERT_TRUE(Current("ui_win_Descendant"));
  EXPECT_EQ(Window(kWin), nullptr);
}

TEST_F(WuJiangDetailBonds, AConfirmedFormationReturnsToTheWindowWhichListsTheNewFormationFirst) {
  generals_test::StandIns standIns({"pveformationNimblyUIManager"});
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  const auto formation = server.holder->BattleFormation();
  // With fewer than two generals the reversed order would equal the old one, and the test could
  // not see a change.
  ASSERT_TRUE(formation && formation->wuJiangs.size() >= 2);
  std::vector<std::string> names;
  // Empty names are unfilled places in the formation and are left out of the new order.
  for (const auto& n : formation->wuJiangs)
    if (!n.empty()) names.push_back(n);
  std::reverse(names.begin(), names.end());
  // Kept before the change, since the test asks at the end that the window still shows this
  // general and not the new first one.
  const std::string shown = g->name;
  Reply<NimblyFormation>("ChangeFormation", [names](const sample::GameServer::Command&) {
    NimblyFormation f;
    f.wuJiangs = names;
    return f;
  });
  Click("FormationBtn");
  ASSERT_TRUE(Current("ui_win_pveformation"));
  // Copies the shared pointer, not a reference into the map, so the parameters stay as they were
  // at this opening.
  const auto pars = StandInWindow::opened["ui_win_pveformation"];
  ASSERT_TRUE(pars && pars->size() == 6);
  EXPECT_EQ((*pars)[0].As<NimblyFormation>(), formation);
  EXPECT_EQ((*pars)[2].AsText(), "sure");
  EXPECT_TRUE((*pars)[3].IsNull());
  EXPECT_TRUE((*pars)[4].IsNull());
  ASSERT_TRUE(BoxedAction::From((*pars)[5]));
  auto confirm = BoxedValuesAction::From((*pars)[1]);
  ASSERT_TRUE(confirm);
  // The callback takes the chosen names as a list in its first value; the second is a list as well
  // and is empty here.
  plat::ValueArray list;
  for (const auto& n : names) list.emplace_back(n);
  confirm(plat::ValueArray{plat::Value(list), plat::Value(plat::ValueArray{})});
  // The request goes out on agreement, and the window comes back after it, so the two are waited
  // for in that order.
  ASSERT_TRUE(StepUntil([&] { return server.Sent("ChangeFormation") == 1; }));
  auto req = plat::proto::Decode<NimblyChangeFormationReq>(server.game().CommandsNamed("ChangeFormation")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->wuJiangs, names);
  ASSERT_TRUE(Current(kWin));
  // The list may be filled some frames after the window is back, so the wait goes on until its
  // first entry is the new first general. Null lists and entries are checked on the way.
  ASSERT_TRUE(StepUntil([&] {
    const auto& data = w->wuJiangList->dataValues;
    return data && !data->empty() && data->front() && data->front()->name == names[0];
  })) << "the list holds the new formation's generals first";
  for (size_t i = 0; i < names.size(); ++i) { EXPECT_EQ((*w->wuJiangList->dataValues)[i]->name, names[i]) << i; }
  ASSERT_TRUE(w->wuJiangList->NimblyCheckedValue());
  // With the order reversed, the general shown before need not be first any more. The marking has
  // to follow its name and not its old place.
  EXPECT_EQ(w->wuJiangList->NimblyCheckedValue()->name, shown) << "shown from the general it showed";
  EXPECT_EQ(w->Current()->name, shown) << "the window still shows the general it showed";
}

}  // namespace
