// The biography window as other windows open it: the general it opens on, the general list with its
// arrows and swipes, the shown general's name, stars and country, the checks of a stage tap in
// order (with the attempt purchase and its spending report), the sweep click, and the opening that
// goes straight to a stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BiographyFixture.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "ui/FingerMove.h"
#include "ui/NimblyAlertView.h"
#include "ui/UI3DFX.h"

namespace {

// The default opening lands on this general because it heads the formation, so the shaped stages,
// the cache lookups and the assertions can share one key.
constexpr const char* kGeneral = "wujiang_sample_0";

// Shaping comes in two halves with a fixed order. ShapeGenerals only stores a callback over the
// main sync response, so a test calls it before Open; ShapeSummaries writes through Holder() into
// the session, so it comes after Open and before the window is opened.
class BiographyMainWindow : public BiographyTest {
 protected:
  // The first general's stages: 1 passed with attempts, 2 not passed without attempts (2 of 5 purchases made, 30 gold
  // each), 3 after it.
  void ShapeGenerals() {
    adjust = [](NimblyMainPBRespExt& r) {
      // With five purchases allowed and two made on stage 2, the purchase offer has to read "3 of
      // 5 left".
      SetAllowance(r, 5);
      auto s1 = StageOf(r, kGeneral, 1);
      s1->isPassed = true;
      s1->star = 3;
      auto s2 = StageOf(r, kGeneral, 2);
      // No attempts, but purchases remain, which is the state that leads a tap to the purchase
      // offer. Stage 2 also stays unpassed, and that is what locks stage 3.
      s2->leaveCount = 0;
      s2->buyCount = 2;
      s2->buyMoney = 30;
    };
  }
  // The summaries in the session caches: the first awakened with five stars, the fourth at break
  // level 3 with two.
  void ShapeSummaries() {
    auto first = Holder()->NimblyGetWuJiang(kGeneral);
    first->isAwake = true;
    first->star = 5;
    auto fourth = Holder()->NimblyGetWuJiang("wujiang_sample_3");
    fourth->breakLevel = 3;
    fourth->star = 2;
  }
  // Either sign is enough, playing now or the isPlayed flag set, and a null effect counts as off.
  static bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
  int ActiveStars() const {
    int n = 0;
    for (const auto& s : BioWindow()->stars) n += ShownObj(s.get());
    return n;
  }
  // Reads the order from the window's own response, because checkIndex is compared with positions
  // in this list.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& g : BioWindow()->liezhuanResp->wuJiangs) names.push_back(g->name);
    return names;
  }
};

TEST_F(BiographyMainWindow, OpensOnTheGeneralGivenOrTheFormationsFirstWithItsNameStarsAndCountry) {
  ShapeGenerals();
  ASSERT_TRUE(Open());
  ShapeSummaries();
  struct Case {
    const char* what;
    UIManager::Pars pars;
    std::string shown, name, country;
    int stars;
  };
  // The two rows also cover both name decorations: the awakened general gets the "awake" prefix,
  // and break level 3 gives "white3". The general in the second row is fourth in the list, so its
  // check index must be 3.
  const Case cases[] = {
      {"no parameter: the formation's first general", std::nullopt, kGeneral, "awake Sample general 1", "ui_com_wei1", 5},
      {"a general given", plat::ValueArray{plat::Value("wujiang_sample_3")}, "wujiang_sample_3", "white3 Sample general 4",
       "ui_com_qun1", 2},
  };
  // Both openings run in one session, so the second row also shows that a given general replaces
  // the one shown before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBiography(c.pars));
    Window* w = BioWindow();
    EXPECT_EQ(Shown()->wuJiang, c.shown);
    EXPECT_EQ(Shown(), Holder()->wuJCache.NimblyFindLieZhuanItem(c.shown)) << "the cached biography itself";
    // Owned generals only: the formation's in its order, then the strongest first.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2",
                                                  "wujiang_sample_3", "wujiang_sample_4", "wujiang_sample_7",
                                                  "wujiang_sample_6", "wujiang_sample_5"}));
    EXPECT_EQ(w->checkIndex, w->NimblyFindIndex(c.shown));
    EXPECT_EQ(w->wujiangList->checkedValue->name, c.shown);
    EXPECT_EQ(ui->LabelText(WindowPath("top/wuJiangName")), c.name);
    EXPECT_EQ(ActiveStars(), c.stars);
    // Together with the count above, this pins the stars to the front of the row: with two stars,
    // indexes 0 and 1 are shown and no other.
    for (int i = 0; i < c.stars; ++i) { EXPECT_TRUE(ShownObj(w->stars[static_cast<size_t>(i)].get())) << i; }
    EXPECT_EQ(w->country->spriteName(), c.country);
    EXPECT_EQ(w->xiaoguanList->dataValues->size(), 3u);
    // A refresh keeps the name's key.
    w->NimblyChangeValue();
    EXPECT_EQ(ui->LabelText(WindowPath("top/wuJiangName")), c.name);
    EXPECT_TRUE(StepUntil([&] { return w->hintable; }, 10)) << "hints answer one frame after showing";
  }
}

TEST_F(BiographyMainWindow, TheArrowEffectsPlayFromEightGenerals) {
  ASSERT_TRUE(Open());
  // Eight has to come first: giving up a general changes the session cache and is not undone, so
  // the reverse order would leave seven for both passes.
  for (size_t owned : {size_t{8}, size_t{7}}) {
    SCOPED_TRACE(owned);
    // The sample player owns eight generals; the last one is given up for the second case.
    if (owned == 7) Holder()->NimblyGetWuJiang("wujiang_sample_7")->isWuJiang = false;
    // The window is opened again in each pass so that its list is built from the current
    // ownership.
    ASSERT_TRUE(OpenBiography());
    Window* w = BioWindow();
    EXPECT_EQ(w->liezhuanResp->wuJiangs.size(), owned);
    EXPECT_TRUE(FxOn(w->backFx.get()));
    // The arrows depend on the count, on at eight and off at seven, while the background effect
    // above is expected in both passes.
    EXPECT_EQ(FxOn(w->leftFX.get()), owned == 8);
    EXPECT_EQ(FxOn(w->rightFX.get()), owned == 8);
  }
}

TEST_F(BiographyMainWindow, SwipesStepThroughTheGeneralsAndStopAtTheEnds) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBiography());
  Window* w = BioWindow();
  FingerMove* swipe = w->fingerMove.get();
  ASSERT_NE(swipe, nullptr);
  const std::vector<std::string> listed = Listed();
  // Waits for the biography and the index together, so a step that has moved only one of them does
  // not pass.
  auto shows = [&](size_t i) {
    return StepUntil([&] { return Shown() && Shown()->wuJiang == listed[i] && w->checkIndex == static_cast<int32_t>(i); });
  };
  // The handlers are called directly, without simulated touches. A slide to the right goes back
  // one general, and a slide to the left goes forward.
  swipe->onSlideRight();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(w->checkIndex, 0) << "nothing before the first";
  EXPECT_EQ(Shown()->wuJiang, listed[0]);
  // Starting from index 0, a list of eight takes seven left slides to reach index 7, and each one
  // must settle before the next.
  for (size_t i = 1; i < listed.size(); ++i) {
    swipe->onSlideLeft();
    ASSERT_TRUE(shows(i)) << i;
  }
  EXPECT_EQ(w->wujiangList->checkedValue->name, listed.back());
  swipe->onSlideLeft();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(w->checkIndex, static_cast<int32_t>(listed.size() - 1)) << "nothing after the last";
  // After the refused slide at the end, one step back must land on the last but one, which shows
  // that the refused slide left no hidden offset.
  swipe->onSlideRight();
  ASSERT_TRUE(shows(listed.size() - 2));
}

TEST_F(BiographyMainWindow, StageAndSweepClicksRunTheirChecksInOrder) {
  ShapeGenerals();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBiography());
  Window* w = BioWindow();
  // These point at the cached records themselves, so a row's shape function changes what the
  // window reads.
  const std::shared_ptr<NimblyLieZhuanXiaoGuan> s1 = Cached(kGeneral, 1), s2 = Cached(kGeneral, 2), s3 = Cached(kGeneral, 3);
  struct Case {
    const char* what;
    std::function<void()> shape;
    bool sweep;
    std::shared_ptr<NimblyLieZhuanXiaoGuan> stage;
    std::string toast, alert, buyHint;  // "" for none
    std::string opens;                  // the window that opens, "" for none
  };
  // Several rows fail more than one check, and the message shows which check runs first. The sweep
  // of stage 2 has neither three stars nor a token, yet only the star toast is expected. The row
  // with a count of -1 expects no message, no offer and no window.
  const Case cases[] = {
      {"stage 3 while stage 2 is not passed", [] {}, false, s3, "L(liezhuanxiaoguanlocked)", "", "", ""},
      {"stage 1 above the level: no stage 0 to wait for", [&] { s1->unlockLevel = 99; }, false, s1, "Lv.99", "", "", ""},
      {"attempts left", [] {}, false, s1, "", "", "", Popup::kWindowName},
      {"a negative count", [&] { s1->leaveCount = -1; }, false, s1, "", "", "", ""},
      {"no attempt: the purchase is offered", [] {}, false, s2, "", "", "3 of 5 left", ""},
      {"no attempt, purchases used up", [&] { s2->buyCount = 5; }, false, s2, "", "L(buycountnotenough)", "", ""},
      {"sweep of a stage without three stars", [] {}, true, s2, "L(saodangthreestar)", "", "", ""},
      {"sweep without a token", [] {}, true, s1, "", "L(saodanglingnotenough)", "", ""},
      {"sweep with a token", [&] { Hold(NimblyCheckStatusHelper::kSaodanglingItem, 2); }, true, s1, "", "", "",
       "ui_win_saodang"},
  };
  // Copies by value: each row assigns them back into the same objects, so the pointers in the
  // table and in the cache stay valid.
  const NimblyLieZhuanXiaoGuan saved1 = *s1, saved2 = *s2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *s1 = saved1;
    *s2 = saved2;
    // Cleared before the shape function runs, because the last row's shape raises the count to 2.
    Hold(NimblyCheckStatusHelper::kSaodanglingItem, 0);
    c.shape();
    alerts.clear();
    buyAlerts.clear();
    ClearToast();
    if (c.sweep)
      w->OnSaoDangNimblyClick(c.stage);
    else
      w->NimblyOnXiaoGuanDetail(c.stage);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(c.toast.empty() ? std::string() : NextToast(), c.toast);
    ASSERT_EQ(alerts.size(), c.alert.empty() ? 0u : 1u);
    if (!c.alert.empty()) { EXPECT_EQ(alerts[0].content, c.alert); }
    ASSERT_EQ(buyAlerts.size(), c.buyHint.empty() ? 0u : 1u);
    if (!c.buyHint.empty()) {
      EXPECT_EQ(buyAlerts[0].title, "L(BuyTitle)");
      EXPECT_EQ(buyAlerts[0].content, c.buyHint);
      EXPECT_EQ(buyAlerts[0].cost, 30);
    }
    if (c.opens.empty()) {
      EXPECT_EQ(Current(), Window::kWindowName);
    } else {
      ASSERT_TRUE(WaitFor(c.opens));
      // The two windows a row can open are told apart by whether a stage popup exists; without
      // one, the opened window must be the sweep.
      if (Popup* p = StagePopup()) {
        EXPECT_EQ(p->wuJiangName, kGeneral);
        EXPECT_EQ(p->xiaoguanData, c.stage);
        EXPECT_EQ(p->formation, Holder()->BattleFormation());
        EXPECT_EQ(w->currentXiaoGuan, c.stage->xiaoguanId);
      } else {
        auto* sweep = WindowObject(c.opens)->GetComponent<saodangNimblyUIManager>();
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(sweep->saodangType, NimblyESaodangType::liezhuan);
        EXPECT_EQ(sweep->liezhuanXiaoguan, c.stage);
      }
      // Each row starts on the biography window, so whatever opened is closed again first.
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(WaitFor(Window::kWindowName));
    }
    // An alert left open would still be there when the next row clicks, so it is dismissed here.
    if (NimblyAlertView* v = NimblyAlertView::instance(); v && !alerts.empty()) ClickAlert(false);
    ASSERT_TRUE(Idle());
  }
}

TEST_F(BiographyMainWindow, ABoughtAttemptIsReportedFirstAndRedrawsTheStages) {
  ShapeGenerals();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBiography());
  Window* w = BioWindow();
  const std::shared_ptr<NimblyLieZhuanXiaoGuan> s2 = Cached(kGeneral, 2);
  EXPECT_EQ(Text(Row(2)->btnLabel), "L(reset)");
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  // The refused purchase runs first because it leaves stage 2 without attempts. After a successful
  // one the count is 3, and the same click would open the popup instead of offering a purchase.
  for (bool succeeds : {false, true}) {
    SCOPED_TRACE(succeeds);
    buySucceeds = succeeds;
    // A clone, so that editing the reply does not touch the cached stage before the reply arrives.
    buyReply = plat::proto::Clone(*s2);
    buyReply->leaveCount = succeeds ? 3 : 0;
    buyReply->buyCount = 3;
    buyAlerts.clear();
    ClearBought();
    // Clears the calls of the previous pass, so that exactly one report can be demanded in each.
    host->ClearCalls();
    w->NimblyOnXiaoGuanDetail(s2);
    ASSERT_EQ(buyAlerts.size(), 1u);
    buyAlerts[0].onSure();
    ASSERT_TRUE(StepUntil([&] { return Bought().size() == 1 && Idle(); }));
    EXPECT_EQ(Bought()[0], std::string(kGeneral) + "/2");
    // The report is expected in both passes, since it goes out before the outcome of the request
    // is known.
    EXPECT_EQ(ConsumesBeforeBuy(), 1u);
    ASSERT_EQ(HostCalls("consume"), 1u);
    for (const auto& call : host->calls())
      if (call.method == "consume") {
        EXPECT_EQ(call.args[5].ToInt64(), 30);
        EXPECT_EQ(call.args[6].AsText(), std::string("BuyLieZhuanCount_") + kGeneral + "_2");
        EXPECT_EQ(call.args[7].ToInt64(), gold);
      }
    EXPECT_EQ(Cached(kGeneral, 2), s2) << "merged into the cached stage";
    EXPECT_EQ(Text(Row(2)->btnLabel), succeeds ? "L(tiaozhan)" : "L(reset)");
    if (succeeds) { EXPECT_EQ(Text(Row(2)->leaveCount), "3"); }
  }
}

TEST_F(BiographyMainWindow, OpenedWithAGeneralAndAStageItGoesStraightToThatStage) {
  ShapeGenerals();
  ASSERT_TRUE(Open());
  // The general comes first in the array and the stage id second. The wait below is for the popup,
  // because the biography window does not stay on top.
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Window::kWindowName,
                       plat::ValueArray{plat::Value("wujiang_sample_0"), plat::Value(1)}, true, nullptr);
  ASSERT_TRUE(WaitFor(Popup::kWindowName));
  Popup* p = StagePopup();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->xiaoguanData, Cached(kGeneral, 1));
  EXPECT_EQ(BioWindow()->currentXiaoGuan, 1);
  EXPECT_EQ(Shown()->wuJiang, kGeneral);
}

}  // namespace
