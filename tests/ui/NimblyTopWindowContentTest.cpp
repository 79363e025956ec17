// The currency bar over the window stack: gains counted up while the bar is active and set at once
// while it is not, losses at once, the power colours, numbers read back from coloured labels, the
// buy buttons over the purchase windows and the host flags, and the spending checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "core/LayerManager.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/SessionCore.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

constexpr const char* kAddSilver = "root/topwindow/window/top/value/silver/addsilver";
constexpr const char* kAddGold = "root/topwindow/window/top/value/gold/addgold";
constexpr const char* kAddPower = "root/topwindow/window/top/value/power/addpower";

struct Alert {
  std::string title, content, cancel, sure;
  SysDelegate::Action onSure;
  bool warning = false;
};

class NimblyTopWindowContentTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    plat::TypeRegistry::Instance().Register<RecordingWindow>("payNimblyUIManager");
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    player().silver = 100;
    player().gold = 50;
    player().power = 60;
    player().maxPower = 120;
    SysDelegate::getLocalStr = [](const std::string& key) {
      return key == "store_buy_error_notEnough" ? std::string("not enough {0}") : "L(" + key + ")";
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back({t, c, cancel, sure, onSure});
    };
    SysDelegate::showWarning = [this](const std::string& t, const std::string& c, const std::string& sure,
                                      SysDelegate::Action onSure, bool) {
      alerts.push_back({t, c, "", sure, onSure, true});
    };
    bar = MakeOverlay<NimblyTopWindowContent>("topwindow");
    ASSERT_NE(bar, nullptr);
    NimblyTopWindowContent::BindDelegates();
    NimblyTopWindowContent::BindPresence();
    bar->Init();
    bar->BindValue();
    SysDelegate::ShowTopWindowContent(false, ctrl->currentDepthOffset);
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    OverlayTest::TearDown();
    plat::TypeRegistry::Instance().Unregister("payNimblyUIManager");
  }
  NimblyPlayerInfo& player() { return *holder->playerInfo; }
  std::string Text(const plat::LiveRef<plat::ui::Label>& l) const { return l->text(); }
  // Steps until the label shows text, at most frames frames; the texts shown meanwhile.
  std::vector<std::string> Until(const plat::LiveRef<plat::ui::Label>& l, const std::string& text, int frames = 60) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames && l->text() != text; ++i) {
      Step();
      seen.push_back(l->text());
    }
    return seen;
  }

  NimblyHttpWrapper* holder = nullptr;
  NimblyTopWindowContent* bar = nullptr;
  std::vector<Alert> alerts;
};

TEST_F(NimblyTopWindowContentTest, GainsCountUpOverASecondWhileActiveAndLossesAndHiddenChangesJump) {
  EXPECT_EQ(Text(bar->silver), "100");
  EXPECT_EQ(Text(bar->gold), "50");
  EXPECT_EQ(Text(bar->power), "[fff5c8]60[-]");
  EXPECT_EQ(Text(bar->maxPower), "120");

  player().silver = 400;
  bar->UpdateValue();
  EXPECT_EQ(Text(bar->silver), "100");  // the first frame of the count shows the start
  std::vector<std::string> seen = Until(bar->silver, "400");
  EXPECT_EQ(Text(bar->silver), "400");
  EXPECT_NEAR(static_cast<int>(seen.size()), 30, 1);  // one second of real time
  for (size_t i = 1; i < seen.size(); ++i) { EXPECT_GE(std::stoll(seen[i]), std::stoll(seen[i - 1])); }
  EXPECT_GT(std::stoll(seen[seen.size() / 2]), 100);
  EXPECT_LT(std::stoll(seen[seen.size() / 2]), 400);

  player().gold = 20;  // a loss is shown at once
  bar->UpdateValue();
  EXPECT_EQ(Text(bar->gold), "20");

  // while the bar is inactive a gain is set at once
  bar->sceneObject()->SetActive(false);
  player().silver = 900;
  bar->UpdateValue();
  EXPECT_EQ(Text(bar->silver), "900");
  bar->sceneObject()->SetActive(true);

  // the player-info event refreshes the bar
  player().gold = 10;
  bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
  EXPECT_EQ(Text(bar->gold), "10");
}

TEST_F(NimblyTopWindowContentTest, PowerColoursAndTheCountUpColourFromAboveTheMaximum) {
  player().power = 130;  // above the maximum: at once (a count-up is only for gains)
  bar->sceneObject()->SetActive(false);
  bar->UpdateValue();
  bar->sceneObject()->SetActive(true);
  EXPECT_EQ(Text(bar->power), "[ffdf7f]130[-]");

  // a count-up that starts above the maximum runs in 58E3FF and ends in the power colour
  player().power = 160;
  bar->UpdateValue();
  std::vector<std::string> seen = Until(bar->power, "[ffdf7f]160[-]");
  ASSERT_GT(seen.size(), 10u);
  EXPECT_EQ(seen[seen.size() / 2].rfind("[58E3FF]", 0), 0u) << seen[seen.size() / 2];
  EXPECT_EQ(Text(bar->power), "[ffdf7f]160[-]");

  // one that starts at or below it runs without colour
  player().power = 50;
  bar->UpdateValue();
  EXPECT_EQ(Text(bar->power), "[fff5c8]50[-]");
  player().power = 80;
  bar->UpdateValue();
  seen = Until(bar->power, "[fff5c8]80[-]");
  EXPECT_EQ(seen[seen.size() / 2].find('['), std::string::npos) << seen[seen.size() / 2];
}

TEST_F(NimblyTopWindowContentTest, NumbersAreReadBackFromColouredLabels) {
  struct Case {
    const char* text;
    int64_t number;
  };
  const Case cases[] = {
      {"[58E3FF]105[-]", 105}, {"[fff5c8]60[-]", 60}, {"2500", 2500}, {"[ff0000]", 0}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bar->power->SetText(c.text);
    EXPECT_EQ(NimblyTopWindowContent::ShownNumber(bar->power.get()), c.number);
  }
  // a count-up starts from the number read back
  bar->power->SetText("[58E3FF]105[-]");
  player().power = 110;
  bar->UpdateValue();
  std::vector<std::string> seen = Until(bar->power, "[fff5c8]110[-]");
  for (const std::string& s : seen)
    if (s.find("[fff5c8]") == std::string::npos) {
      EXPECT_GE(std::stoll(s), 105);
    }
}

TEST_F(NimblyTopWindowContentTest, TheBuyButtonsOpenThePurchaseWindowsButNotOverThem) {
  EXPECT_EQ(bar->sceneObject()->layer(), LayerManager::After3DUILayer);
  ui->Click(kAddGold);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_pay");
  // the window got the bar's refresh as its parameter
  RecordingWindow* pay = Recording("ui_win_pay");
  ASSERT_NE(pay, nullptr);
  ASSERT_TRUE(pay->lastPars && !pay->lastPars->empty());
  std::function<void()> refresh = BoxedAction::From((*pay->lastPars)[0]);
  ASSERT_TRUE(refresh);
  int others = 0;
  bar->BindUpdateOther([&] { ++others; });
  refresh();
  EXPECT_EQ(others, 1);

  // over each purchase window every buy button does nothing
  OverlayDelegate::IsPlatformSubmit = [] { return true; };  // so that the VIP entry would open one
  for (const char* over : {"ui_win_pay", "ui_win_buysilver", "ui_win_buypower"}) {
    SCOPED_TRACE(over);
    if (ctrl->currentWindow != over) {
      ctrl->ShowWindow(ctrl->CurrentWindowObject(), over, std::nullopt, false, nullptr);
      ASSERT_TRUE(StepUntilIdle());
      ASSERT_EQ(ctrl->currentWindow, over);
    }
    SysDelegate::ShowTopWindowContent(true, ctrl->currentDepthOffset);
    for (const char* b : {kAddGold, kAddSilver, kAddPower}) {
      SCOPED_TRACE(b);
      ui->Step(4);
      EXPECT_NE(ui->Click(b), nullptr);
      EXPECT_FALSE(ctrl->isShowingWindow);
      EXPECT_EQ(ctrl->currentWindow, over);
    }
    bar->VIPRight(nullptr);
    EXPECT_FALSE(ctrl->isShowingWindow);
  }

  // after a Hide the window's callbacks are gone
  SysDelegate::HideTopWindow();
  EXPECT_EQ(bar->sceneObject()->layer(), LayerManager::NoShow);
  bar->UpdateValue();
  EXPECT_EQ(others, 1);
}

TEST_F(NimblyTopWindowContentTest, TheHostFlagsChooseTheWindowsOrTheHostPayment) {
  struct Submit {
    std::string server, name, player, nick;
    int32_t level, vip;
  };
  std::vector<Submit> submits;
  OverlayDelegate::submit = [&](const std::string& s, const std::string& n, const std::string& p, const std::string& k,
                                int32_t l, int32_t v) {
    submits.push_back({s, n, p, k, l, v});
  };
  holder->NimblyserverDbName = "17";
  holder->NimblyserverName = "Luoyang";
  player().playerId = "p9";
  player().nickName = "Cao";
  player().Level = 33;
  player().VipLevel = 4;

  // the host's own payment: no window
  OverlayDelegate::is3rdSubmit = [] { return true; };
  bar->AddGold(nullptr);
  EXPECT_FALSE(ctrl->isShowingWindow);
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_EQ(submits[0].server, "17");
  EXPECT_EQ(submits[0].name, "Luoyang");
  EXPECT_EQ(submits[0].player, "p9");
  EXPECT_EQ(submits[0].nick, "Cao");
  EXPECT_EQ(submits[0].level, 33);
  EXPECT_EQ(submits[0].vip, 4);

  // the locked silver purchase opens nothing
  OverlayDelegate::CheckAddSilver = [] { return false; };
  bar->AddSilver(nullptr);
  EXPECT_FALSE(ctrl->isShowingWindow);

  // the review substitutes, and the pay button hidden
  OverlayDelegate::HideSubmit = [] { return true; };
  SysDelegate::ShowTopWindowContent(false, ctrl->currentDepthOffset);
  EXPECT_FALSE(bar->payBtn->activeSelf());
  bar->AddPower(nullptr);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_buypoweraudit");
  bar->VIPRight(nullptr);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_payaudit");
  EXPECT_EQ(Stack().size(), 1u);  // the VIP entry replaces the window and clears the stack
  EXPECT_EQ(submits.size(), 1u);
}

TEST_F(NimblyTopWindowContentTest, CheckGoldWithExactlyEnoughIsSilentAndOneShortOffersThePurchase) {
  EXPECT_TRUE(bar->CheckGold(50));
  EXPECT_TRUE(alerts.empty());
  EXPECT_FALSE(bar->CheckGold(51));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(BuyTitle)");
  EXPECT_EQ(alerts[0].content, "L(buy_gold)");
  EXPECT_EQ(alerts[0].cancel, "L(cancel)");
  EXPECT_EQ(alerts[0].sure, "L(sure)");
  ASSERT_TRUE(alerts[0].onSure);
  alerts[0].onSure();  // the sure button buys gold
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_pay");

  EXPECT_TRUE(bar->CheckSilver(100));
  EXPECT_FALSE(bar->CheckSilver(101));
  EXPECT_TRUE(bar->CheckPower(60));
  EXPECT_FALSE(bar->CheckPower(61));
  ASSERT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[1].content, "L(buy_silver)");
  EXPECT_EQ(alerts[2].content, "L(buy_power)");

  // under the review substitutes a short purchase is only a warning
  OverlayDelegate::HideSubmit = [] { return true; };
  EXPECT_FALSE(bar->CheckGold(51));
  ASSERT_EQ(alerts.size(), 4u);
  EXPECT_TRUE(alerts[3].warning);
  EXPECT_EQ(alerts[3].content, "not enough L(store_type_yuanbao)");
  EXPECT_FALSE(alerts[3].onSure);
}

TEST_F(NimblyTopWindowContentTest, ThePowerRoutineWaitsTheSecondsPartAndEndsAtTheMaximum) {
  holder->nextPowerTime = 125000;  // 2 min 5 s: the routine waits 5 s
  SysDelegate::ShowTopWindowContent(false, ctrl->currentDepthOffset);
  EXPECT_EQ(bar->RunningRoutineCount(), 1u);
  player().power = 130;  // a point arrives, unseen until the wait is over
  Step(140);
  EXPECT_EQ(Text(bar->power), "[fff5c8]60[-]");
  Step(20);
  EXPECT_EQ(Text(bar->power), "[ffdf7f]130[-]");
  Step(2);
  EXPECT_EQ(bar->RunningRoutineCount(), 0u);  // at the maximum it ends

  SysDelegate::ShowTopWindowContent(false, 20);
  EXPECT_EQ(bar->RunningRoutineCount(), 0u);  // at the maximum it ends at once
  EXPECT_EQ(bar->panel->depth, 19);
  SysDelegate::ShowTopWindowContent(false, 0);
  EXPECT_EQ(bar->panel->depth, 0);
  EXPECT_TRUE(SysDelegate::hasTopWindow());
}

}  // namespace
