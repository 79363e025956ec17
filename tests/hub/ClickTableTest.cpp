// The main window's click handlers as a player meets them: one table of (button, state, window
// opened or toast or nothing), clicked through the widget kit over the sample server's player.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPayCache.h"
#include "records/AllRecords.h"
#include "records/TimedModes.h"

namespace {

using mainNimblyUIManagerTest = HubTest;

TEST_F(mainNimblyUIManagerTest, TheClickHandlersOpenTheirWindowsOrRefuse) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  SysDelegate::getLocalStr = [](const std::string& key) { return key + " {0}"; };
  struct Row {
    const char* path;  // below the main window; "handler:<name>" calls the handler by name
    std::function<void(HubTest&)> state;
    const char* window;  // the window current afterwards ("ui_win_main": nothing opened)
    const char* toast;   // the toast shown ("" none)
  };
  auto moWang = [](bool open, int32_t level) {
    return [open, level](HubTest& t) {
      t.Holder()->moWangCache.resp->timesup = open;
      t.Holder()->NimblySysInfo()->unlockMoWangLevel = level;
    };
  };
  const Row rows[] = {
      {"entries/Mail", nullptr, "ui_win_mailmain", ""},
      {"entries/Rank", nullptr, "ui_win_rank", ""},
      {"topwindow/topRight/store", nullptr, "ui_win_store", ""},
      {"topwindow/topleft/value/value/gold/addgold", nullptr, "ui_win_pay", ""},
      {"topwindow/topleft/vipRight", nullptr, "ui_win_pay", ""},
      {"topwindow/topleft/nickname", nullptr, "ui_win_mainplayerinfo", ""},
      {"entries/DailyTask", nullptr, "ui_win_dailyTask", ""},
      {"entries/Formation", nullptr, "ui_win_pveformation", ""},
      {"entries/TomorrowGift", nullptr, "ui_win_TomorrowGift", ""},
      {"entries/BuyGiftBtn", nullptr, "ui_win_buygift", ""},
      {"entries/BuyGiftBtn", [](HubTest& t) { t.Holder()->showBuyGift = false; }, "ui_win_main", "todaynoGift {0}"},
      {"entries/Roulette", nullptr, "ui_win_roulette", ""},
      {"entries/Roulette", [](HubTest& t) { t.Holder()->weekActivities.assign(16, false); }, "ui_win_main",
       "huodongjieshu {0}"},
      {"entries/jianianhua", nullptr, "ui_win_main", "jianianhua_notopen {0}"},
      {"entries/jianianhua", [](HubTest& t) { t.content.SetRunningActivities(2); }, "ui_win_jianianhua", ""},
      // The MoWang button follows its clock routine; its handler is reached by name.
      {"handler:OnmowangNimblyClick", moWang(true, 50), "ui_win_main", "mowanghuodonglevel 50"},
      {"handler:OnmowangNimblyClick", moWang(false, 50), "ui_win_main", ""},
      {"handler:OnmowangNimblyClick", moWang(true, 10), "ui_win_mowang", ""},
      // The unlock pass hides the button while the event is closed; the handler refuses when the
      // event has closed while the button is shown.
      {"entries/FreePower",
       [](HubTest& t) { t.Ctrl()->CurrentWindowObject()->Find("entries/FreePower")->SetActive(true); }, "ui_win_main",
       "freepowernottimesup {0}"},
      // The generals scene hides the kneeling general's button.
      {"handler:OnZhangfeiNimblyClick", nullptr, "ui_win_main", ""},
      {"entries/CreateRoleReward", nullptr, "ui_win_CreateRoleReward", ""},
      {"entries/CreateRoleReward",
       [](HubTest& t) {
         t.Holder()->payCache.createRoleRewardResp->allRecieved = true;
         t.Main()->BindCreateRoleGift();
       },
       "ui_win_main", "createRoleRewardreceived {0}"},
      {"handler:OnLiaotianNimblyClick", [](HubTest& t) { t.Holder()->ChatType = 0; }, "ui_win_main", ""},
      {"handler:OnLiaotianNimblyClick", [](HubTest& t) { t.Holder()->ChatType = 1; }, "ui_win_chat", ""},
      {"bottomwindow/bottom/buttons/Chuzheng", nullptr, "ui_win_pve", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.path) + " -> " + r.window);
    if (Current() != "ui_win_main") {
      ASSERT_TRUE(ShowMain());
      // Replacing the home window keeps the dimming shadow of a shadowed window left behind (the
      // logout hides it itself); the next row taps the main window.
      if (SysDelegate::hideShadow) SysDelegate::hideShadow();
    }
    ClearToast();
    if (r.state) r.state(*this);
    const std::string path = r.path;
    if (path.rfind("handler:", 0) == 0) {
      Main()->Invoke(Main()->sceneObject(), path.substr(8));
    } else {
      ASSERT_TRUE(ui->Find("root/ui_win_main/" + path)) << path;
      EXPECT_EQ(ui->Click("root/ui_win_main/" + path), ui->Find("root/ui_win_main/" + path));
    }
    if (std::string(r.window) != "ui_win_main") {
      EXPECT_TRUE(StepUntil([&] { return Current() == r.window && Settled(); }, 300)) << Current();
    } else {
      Step(20);
      ASSERT_TRUE(Idle());
      EXPECT_EQ(Current(), "ui_win_main");
    }
    EXPECT_EQ(Toast(), r.toast);
  }
}

}  // namespace
