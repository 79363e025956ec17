// Zone entry of a new character over loopback: the sample server answers "doChooseZone" with
// needNickName for an account made in this session, and the window opens the prologue when the
// host has one, else the nickname window.
#include <gtest/gtest.h>

#include "LoginWindowFixture.h"

using namespace login_window_test;

namespace {

TEST_F(ZoneEntryLoopback, ANewCharacterGoesToThePrologueWhenTheHostHasOneElseToTheNicknameWindow) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  ui->Click(kWin + "login/loginPanel/Register");
  ASSERT_TRUE(ui->Type(kWin + "register/rAccount", "machao"));
  ASSERT_TRUE(ui->Type(kWin + "register/rPassword", "silver-spear"));
  ASSERT_TRUE(ui->Type(kWin + "register/repassword", "silver-spear"));
  ui->Click(kWin + "register/RegBtn");
  ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  struct Case {
    bool prologue;
    const char* window;
  };
  for (const Case& c : {Case{true, "ui_win_prologue"}, Case{false, "ui_win_nickname"}}) {
    SCOPED_TRACE(c.window);
    b.bridge->SetHasPrologue(c.prologue);
    ASSERT_TRUE(StepUntilIdle());
    plat::LogCapture cap;
    const size_t before = entered.size();
    Win()->OngotoGameNimblyClick(nullptr);
    ASSERT_TRUE(Wait([&] { return entered.size() > before; }));
    EXPECT_TRUE(entered.back().needNickName);
    // The sample content has neither window: the stack reports the one it was asked for.
    ASSERT_TRUE(Wait([&] { return cap.Contains(std::string("window ") + c.window); }));
    EXPECT_FALSE(cap.Contains(std::string("window ") + (c.prologue ? "ui_win_nickname" : "ui_win_prologue")));
    EXPECT_FALSE(Active("zone"));
    EXPECT_FALSE(Active("register"));
    EXPECT_NE(ctrl->MainWindow, "ui_win_main");
  }
}

}  // namespace
