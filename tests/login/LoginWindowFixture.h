#pragma once
// The login window's own suites on the loopback fixture (see LoginLoopback.h), without the dimming
// shadow and the toast, with the language window's assets; the player types into the real input
// fields, and the last alert's confirmation is kept.
#include <gtest/gtest.h>

#include <string>

#include "LoginLoopback.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "login/ChangeLanguageNimblyUIManager.h"
#include "boot/InitManager.h"
#include "login/NimblyEncode.h"
#include "platform/crypto/Xxtea.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace login_window_test {

inline constexpr const char* kAccount = login_test::kLoopbackAccount;
inline constexpr const char* kPassword = login_test::kLoopbackPassword;
inline const std::string kWin = "root/ui_win_start/";

class startNimblyUIManagerLoopback : public login_test::LoginLoopback {
 protected:
  startNimblyUIManagerLoopback() {
    withOverlays = false;
    extraAssets = {"ui_win_ChangeLanguage", "ui_item_ChangeLanguage"};
  }
  void SetUp() override {
    LoginLoopback::SetUp();
    if (HasFatalFailure()) return;
    b.host.Answer("idfa", plat::Value(std::string("ad-1")));
    b.host.Answer("androidid", plat::Value(std::string("and-1")));
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action onSure, bool) {
      alerts.push_back(title + "/" + content);
      lastAlertAction = std::move(onSure);
    };
  }

  // Opens the login window (without waiting for its path).
  void Open() {
    plat::LogCapture cap;
    StartController("ui_win_start");
    if (!Win())
      for (const auto& t : cap.texts()) ADD_FAILURE() << t;
    ASSERT_NE(Win(), nullptr);
  }
  startNimblyUIManager* Win() const { return Login(); }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kWin + path);
    return o && o->activeInHierarchy();
  }
  void TypeAndLogIn(const std::string& acc, const std::string& pwd) {
    ASSERT_TRUE(ui->Type(kWin + "login/loginPanel/Account", acc));
    ASSERT_TRUE(ui->Type(kWin + "login/loginPanel/Password", pwd));
    ui->Click(kWin + "login/loginPanel/Login");
  }

  SysDelegate::Action lastAlertAction;
  int& logins_ = loggedIn;
};

// Zone entry over loopback: the sample server answers "doChooseZone" with its own address.
class ZoneEntryLoopback : public startNimblyUIManagerLoopback {
 protected:
  void SetUp() override {
    startNimblyUIManagerLoopback::SetUp();
    if (HasFatalFailure()) return;
    logins.RegisterZones(*game, server->Url("/vornkServer/"));
    b.host.Answer("chooseZoneUrl", plat::Value(std::string("doChooseZone")));
    startNimblyUIManager::seams().onZoneEntered = [this](startNimblyUIManager&, const NimblyLoginZoneResponse& r) {
      entered.push_back(r);
    };
  }
  std::vector<NimblyLoginZoneResponse> entered;
};

}  // namespace login_window_test
