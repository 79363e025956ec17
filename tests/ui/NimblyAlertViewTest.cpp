// The alert view over a real current window, clicked through the widget harness: which buttons a
// dialog shows and where, which close runs which callback, the 400-unit text rule, replacing and
// layered dialogs, and the depth above the current window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Panel.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyButtonHelper.h"

namespace {

// Alerts, warnings and buy dialogs share these window buttons. The quit window is a sibling with
// its own pair, so it can be up while the other stays beneath.
constexpr const char* kSure = "root/alertview/window/SureBtn";
constexpr const char* kCancel = "root/alertview/window/CancelBtn";
constexpr const char* kClose = "root/alertview/window/CloseBtn";
constexpr const char* kBackground = "root/alertview/shadow";
constexpr const char* kQuitSure = "root/alertview/quitWindow/QuitSureBtn";
constexpr const char* kQuitCancel = "root/alertview/quitWindow/QuitCancelBtn";

// Gives each test a fresh view. Callbacks made by Note leave their names in ran, so a test can
// tell which ones ran, how often and in what order.
class NimblyAlertViewTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // The key "sure" alone is translated; other keys come back unchanged. The test of the cancel
    // button's look relies on "OK" being the sure text.
    SysDelegate::getLocalStr = [](const std::string& key) { return key == "sure" ? std::string("OK") : key; };
    view = MakeOverlay<NimblyAlertView>("alertview");
    ASSERT_NE(view, nullptr);
  }
  NimblyAlertView::Action Note(const std::string& what) {
    return [this, what] { ran.push_back(what); };
  }
  // Parents count too: an object under a hidden parent is not active. A path that finds nothing
  // also gives false.
  bool Active(const char* path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // The path must exist, since the result of the search is used unchecked.
  float X(const char* path) const { return ui->Find(path)->localPosition().x; }

  NimblyAlertView* view = nullptr;
  std::vector<std::string> ran;
};

TEST_F(NimblyAlertViewTest, TheButtonsThatCountAreShownAndPlacedAndRunTheirCallbacks) {
  struct Case {
    const char* name;
    std::string cancelTitle;
    bool cancelCallback;
    std::string sureTitle;
    bool sureCallback;
    bool cancelShown, sureShown;
    float cancelX, sureX;
  };
  // A callback is enough to make the sure button count, even with an empty title. Two buttons
  // stand at -100 and 100, a single one at 0. When neither counts, cancel is still shown, so the
  // dialog can be left.
  const Case cases[] = {
      {"both", "Later", true, "Go", true, true, true, -100, 100},
      {"only sure counts", "", false, "Go", true, false, true, 0, 0},
      {"sure by its callback alone", "", false, "", true, false, true, 0, 0},
      {"sure does not count", "Later", true, "", false, true, false, 0, 0},
      {"nothing counts", "", false, "", false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    view->NimblyShowAlertView("T", "text", c.cancelTitle, c.cancelCallback ? Note("cancel") : nullptr, c.sureTitle,
                              c.sureCallback ? Note("sure") : nullptr);
    Step();
    EXPECT_EQ(Active(kCancel), c.cancelShown);
    EXPECT_EQ(Active(kSure), c.sureShown);
    if (c.cancelShown) {
      EXPECT_EQ(X(kCancel), c.cancelX);
    }
    if (c.sureShown) {
      EXPECT_EQ(X(kSure), c.sureX);
    }
    EXPECT_EQ(ui->Find(kSure)->localPosition().y, ui->Find(kCancel)->localPosition().y);
    EXPECT_TRUE(view->NimblyOpened());
    // Sure is pressed wherever it is shown, so the row with both buttons also proves that cancel's
    // callback stays unrun.
    const char* press = c.sureShown ? kSure : kCancel;
    EXPECT_NE(ui->Click(press), nullptr);
    EXPECT_FALSE(view->NimblyOpened());
    EXPECT_FALSE(Active("root/alertview/window"));
    std::vector<std::string> want;
    if (c.sureShown && c.sureCallback) want = {"sure"};
    // The last row has no callback at all: the press closes the dialog and the list stays empty.
    if (!c.sureShown && c.cancelCallback) want = {"cancel"};
    EXPECT_EQ(ran, want);
    ui->Step(4);  // past the click guard
  }
}

TEST_F(NimblyAlertViewTest, TheCancelButtonLooksPrimaryOnlyWithTheSureTextOrForcedAndAlwaysStaysClickable) {
  struct Case {
    const char* name;
    std::string cancelTitle;
    bool forced;
    bool primary;
  };
  // The first row is primary without force because its title equals what the stubbed lookup
  // returns for "sure".
  const Case cases[] = {
      {"titled with the sure text", "OK", false, true},
      {"another title", "Later", false, false},
      {"another title, forced", "Later", true, true},
  };
  plat::SceneObject* cancel = ui->Find(kCancel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    view->NimblyShowAlertView("T", "x", c.cancelTitle, Note("cancel"), "Go", Note("sure"), false, false, c.forced);
    EXPECT_EQ(cancel->GetComponent<plat::ui::Sprite>()->spriteName(), c.primary ? "ui_com_anniu1" : "ui_com_anniu2");
    const plat::Color label = cancel->GetComponentInChildren<plat::ui::Label>(true)->color;
    // The secondary look borrows the disabled label colour although the button still takes clicks,
    // so the colour says nothing about whether it can be pressed.
    const plat::Color want = NimblyButtonHelper::ColorOf(c.primary ? NimblyButtonHelper::kLabelEnabled
                                                                   : NimblyButtonHelper::kLabelDisabled);
    EXPECT_FLOAT_EQ(label.r, want.r);
    EXPECT_FLOAT_EQ(label.b, want.b);
    EXPECT_NE(ui->Click(kCancel), nullptr);  // clickable either way
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    ui->Step(4);
  }
}

TEST_F(NimblyAlertViewTest, TheContentWrapsAtFourHundredUnitsFromTheMeasuredWidth) {
  plat::ui::Label* hint = view->normalHint.get();
  ASSERT_NE(hint, nullptr);
  hint->SetFontSize(2);  // one unit per character
  hint->sceneObject()->SetLocalPosition({-180, 12, 0});

  view->NimblyShowAlertView("T", std::string(399, 'a'), "", nullptr, "Go", nullptr);
  // The colour tags surround the text but do not count towards its width: 399 characters measure
  // 399 units.
  EXPECT_EQ(hint->text(), "[E2C9B7]" + std::string(399, 'a') + "[-]");
  EXPECT_EQ(hint->width(), 399);
  EXPECT_EQ(hint->overflow(), plat::ui::Label::Overflow::ResizeFreely);
  EXPECT_EQ(hint->pivot(), plat::ui::Pivot::Center);
  // Centring sets x to 0 and leaves y alone.
  EXPECT_EQ(hint->sceneObject()->localPosition().x, 0);
  EXPECT_EQ(hint->sceneObject()->localPosition().y, 12);

  // The short text moved the label to x 0. Putting it back at -180 lets the next show prove that a
  // long text keeps its place.
  hint->sceneObject()->SetLocalPosition({-180, 12, 0});
  // Exactly 400 already counts as long: the width is fixed, the height grows and the pivot goes to
  // the left.
  view->NimblyShowAlertView("T", std::string(400, 'a'), "", nullptr, "Go", nullptr);
  EXPECT_EQ(hint->width(), 400);
  EXPECT_EQ(hint->overflow(), plat::ui::Label::Overflow::ResizeHeight);
  EXPECT_EQ(hint->pivot(), plat::ui::Pivot::Left);
  EXPECT_EQ(hint->sceneObject()->localPosition().x, -180);  // position kept

  view->NimblyShowAlertView("T", std::string(1000, 'a'), "", nullptr, "Go", nullptr);
  EXPECT_EQ(hint->width(), 400);
  // 1000 characters at one unit each make lines of 400, 400 and 200.
  EXPECT_EQ(hint->printedLines().size(), 3u);  // wrapped at 400

  view->NimblyShowAlertView("T", "short", "", nullptr, "Go", nullptr);  // a later short text stands centred again
  EXPECT_EQ(hint->overflow(), plat::ui::Label::Overflow::ResizeFreely);
  EXPECT_EQ(hint->width(), 5);
  EXPECT_EQ(hint->pivot(), plat::ui::Pivot::Center);
}

TEST_F(NimblyAlertViewTest, WhichCloseRunsWhichCallback) {
  // a warning's close button and background run its sure callback
  view->NimblyShowWarning("W", "careful", "OK", Note("warning sure"));
  Step();
  EXPECT_TRUE(Active(kClose));
  EXPECT_FALSE(Active(kCancel));
  EXPECT_EQ(X(kSure), 0);
  ui->Click(kClose);
  EXPECT_EQ(ran, std::vector<std::string>{"warning sure"});
  ui->Step(4);
  view->NimblyShowWarning("W", "careful", "OK", Note("warning sure"));
  ui->Click(kBackground);
  EXPECT_EQ(ran, (std::vector<std::string>{"warning sure", "warning sure"}));
  ui->Step(4);

  // the buy dialog's close runs nothing
  ran.clear();
  // The buy dialog swaps the normal content for its own, with the price in a separate label.
  // Unlike a warning, it must not treat closing as consent, so neither callback may run below.
  view->NimblyShowBuyCountAlertView("Buy", "buy 5?", 50, "Later", Note("buy cancel"), "Buy", Note("buy sure"));
  Step();
  EXPECT_TRUE(Active("root/alertview/window/buyCountContent"));
  EXPECT_FALSE(Active("root/alertview/window/normalContent"));
  EXPECT_EQ(ui->LabelText("root/alertview/window/buyCountContent/costLabel"), "50");
  EXPECT_EQ(ui->LabelText("root/alertview/window/buyCountContent/buyCountHint"), "buy 5?");
  ui->Click(kClose);
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(view->NimblyOpened());
  ui->Step(4);

  // an alert's own close action, and a blacked-down alert that ignores its background
  view->NimblyShowAlertView("A", "x", "Later", Note("cancel"), "Go", Note("sure"), false, false, false, Note("close"));
  // With a close action given, a click on the background runs that action and not the cancel
  // callback.
  ui->Click(kBackground);
  EXPECT_EQ(ran, std::vector<std::string>{"close"});
  ui->Step(4);
  ran.clear();
  // The second of the three flags hides the close button and makes the background ignore clicks.
  // It also shows the tag object and shifts the text to x -5. The dialog then stays open until one
  // of its buttons is pressed.
  view->NimblyShowAlertView("A", "x", "Later", Note("cancel"), "Go", Note("sure"), false, true, false, Note("close"));
  Step();
  EXPECT_FALSE(Active(kClose));
  EXPECT_TRUE(Active("root/alertview/window/normalContent/tagObj"));
  EXPECT_EQ(ui->Find("root/alertview/window/normalContent/labObj")->localPosition().x, -5);
  ui->Click(kBackground);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(view->NimblyOpened());
  ui->Click(kCancel);
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
  // the next plain alert brings the close button back
  view->NimblyShowAlertView("A", "x", "", nullptr, "Go", nullptr);
  Step();
  EXPECT_TRUE(Active(kClose));
  // The tag and the shift of the text are undone as well, so one show's layout does not carry over
  // into the next.
  EXPECT_FALSE(Active("root/alertview/window/normalContent/tagObj"));
  EXPECT_EQ(ui->Find("root/alertview/window/normalContent/labObj")->localPosition().x, 0);
}

TEST_F(NimblyAlertViewTest, AReplacingAlertDropsTheOldCallbacksUnrun) {
  view->NimblyShowAlertView("first", "1", "No", Note("first cancel"), "Yes", Note("first sure"), false, false, false,
                            Note("first close"));
  // Shown while the first alert is still open, and without a close action. The first alert's
  // callbacks must be replaced as a set: a leftover close action would run at the click on the
  // close button below.
  view->NimblyShowAlertView("second", "2", "No", Note("second cancel"), "Yes", Note("second sure"));
  Step();
  EXPECT_EQ(ui->LabelText("root/alertview/window/Title"), "second");
  ui->Click(kClose);  // the first alert's close action is gone too
  EXPECT_TRUE(ran.empty());
  ui->Step(4);
  view->NimblyShowAlertView("third", "3", "No", Note("third cancel"), "Yes", Note("third sure"));
  ui->Click(kSure);
  EXPECT_EQ(ran, std::vector<std::string>{"third sure"});
}

TEST_F(NimblyAlertViewTest, ACallbackMayOpenTheNextDialogAtOnce) {
  // The first dialog must be finished with its own closing before this callback runs. Closing
  // afterwards would hide the second dialog or lose its callback, and the checks below would fail.
  view->NimblyShowAlertView("first", "1", "", nullptr, "Next", [this] {
    ran.push_back("first sure");
    view->NimblyShowWarning("second", "2", "OK", Note("second sure"));
  });
  ui->Click(kSure);
  EXPECT_TRUE(view->NimblyOpened());
  EXPECT_EQ(ui->LabelText("root/alertview/window/Title"), "second");
  ui->Step(4);
  ui->Click(kSure);
  EXPECT_EQ(ran, (std::vector<std::string>{"first sure", "second sure"}));
  EXPECT_FALSE(view->NimblyOpened());
}

TEST_F(NimblyAlertViewTest, QuitOverTheBuyDialogKeepsItBeneathAndBothWorkAfterwards) {
  view->NimblyShowBuyCountAlertView("Buy", "buy?", 20, "Later", Note("buy cancel"), "Buy", Note("buy sure"));
  int quits = 0;
  // The quit dialog has its own window and callback, so showing it must leave the buy dialog's
  // content and callbacks as they are.
  view->ShowQuit([&] { ++quits; });
  Step();
  EXPECT_TRUE(Active("root/alertview/quitWindow"));
  EXPECT_TRUE(Active("root/alertview/window/buyCountContent"));
  EXPECT_FALSE(Active("root/alertview/window/normalContent"));
  ui->Click(kQuitCancel);
  EXPECT_FALSE(Active("root/alertview/quitWindow"));
  EXPECT_TRUE(Active("root/alertview/window/buyCountContent"));
  EXPECT_EQ(quits, 0);
  // The buy dialog's callback outlived the quit window that lay over it.
  ui->Click(kSure);
  EXPECT_EQ(ran, std::vector<std::string>{"buy sure"});
  ui->Step(4);

  // the quit dialog alone, its sure button once only
  view->ShowQuit([&] { ++quits; });
  Step();
  // With no dialog beneath, the shared window stays hidden and the quit window stands alone.
  EXPECT_FALSE(Active("root/alertview/window"));
  ui->Click(kQuitSure);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Active("root/alertview/quitWindow"));  // nothing is hidden
  // Stepping past the click guard lets the second press through, so the unchanged count comes from
  // the callback being used up and not from the guard.
  ui->Step(4);
  ui->Click(kQuitSure);
  EXPECT_EQ(quits, 1);
}

TEST_F(NimblyAlertViewTest, EveryShowLiesAboveTheWindowCurrentAtThatMoment) {
  plat::SceneObject* main = Window("ui_win_main");
  ASSERT_NE(main, nullptr);
  plat::SceneObject* deep = plat::SceneObject::Create("Deep", main);
  // This panel sits below the window's root: the dialog has to clear the panels nested in the
  // current window too, which is why its depths start from 40.
  deep->AddComponent<plat::ui::Panel>()->depth = 40;
  view->NimblyShowAlertView("T", "x", "", nullptr, "Go", nullptr);
  std::vector<int> depths;
  // Passing true takes in inactive panels, so the hidden parts of the dialog are numbered as well.
  for (plat::ui::Panel* p : view->sceneObject()->GetComponentsInChildren<plat::ui::Panel>(true))
    depths.push_back(p->depth);
  EXPECT_EQ(depths, (std::vector<int>{123, 124, 125}));  // 40 + 3 + 80 and up, in hierarchy order
  EXPECT_EQ(view->sceneObject()->layer(), LayerManager::Before3DUILayer);
  EXPECT_FLOAT_EQ(view->shadow->alpha(), 160.0f / 255.0f);

  // in the 3D-effect layer the shadow is clear
  view->NimblyShowWarning("T", "x", "OK", nullptr, true);
  EXPECT_EQ(ui->Find("root/alertview/window/SureBtn")->layer(), LayerManager::UI3DFxLayer);
  EXPECT_EQ(view->shadow->alpha(), 0);
  // Sets the layer for shows outside the 3D-effect layer, checked here after the next show.
  // ResetLayer brings back the default in the same way.
  view->SetViewNot3DFXLayer(LayerManager::After3DUILayer);
  view->NimblyShowWarning("T", "x", "OK", nullptr, false);
  EXPECT_EQ(ui->Find(kSure)->layer(), LayerManager::After3DUILayer);
  view->ResetLayer();
  view->NimblyShowWarning("T", "x", "OK", nullptr, false);
  EXPECT_EQ(ui->Find(kSure)->layer(), LayerManager::Before3DUILayer);

  // the dialog takes the click above the window beneath
  plat::Engine::Current().scene().Destroy(deep);
  Step();
  // Click returns the object that took the press: the dialog's shadow covers the window's close
  // button and receives the click in its place.
  EXPECT_EQ(ui->Click("root/ui_win_main/CloseBtn"), ui->Find(kBackground));
}

TEST_F(NimblyAlertViewTest, TheSlotsReachTheLiveViewAndTheAuditAssetWorksTheSame) {
  NimblyAlertView::BindDelegates();
  // The call goes through the slot and not through the view, so the press below proves that the
  // binding passes the callback on.
  SysDelegate::showBuyCountAlertView("Buy", "b", 3, "No", nullptr, "Yes", Note("buy"), false, "ui_com_yuanbao",
                                     "atlas_general");
  ui->Click(kSure);
  EXPECT_EQ(ran, std::vector<std::string>{"buy"});

  // The slots are not bound again after this view is gone. They have to find the current instance
  // at each call, since one that kept the old view would reach a destroyed object.
  plat::Engine::Current().scene().Destroy(view->sceneObject());
  Step();
  auto* audit = MakeOverlay<NimblyAlertView>("alertviewAudit");
  ASSERT_NE(audit, nullptr);
  EXPECT_EQ(NimblyAlertView::instance(), audit);
  SysDelegate::showAlertView("A", "x", "", nullptr, "Go", Note("audit sure"), false, false, false, nullptr);
  // The audit asset has its own root name, but the path below it is the same.
  ui->Click("root/alertviewAudit/window/SureBtn");
  EXPECT_EQ(ran, (std::vector<std::string>{"buy", "audit sure"}));
}

}  // namespace
