#pragma once
// The login window "ui_win_start": the session handshake with the login server, the choice of a
// login path (remembered account, anonymous, account panel, the host's own login), the login or
// registration itself, the after-login bookkeeping and the choice of a zone.
//
// Passwords: the window sends and remembers only the digest (net::PasswordDigest); the account
// name and the digest are remembered sealed (NimblyRemember) and only after a login succeeded.
// The zone list panel and the zone entry belong to the zone list; the window reaches them, the
// notice window and the tutorial through the slots of Seams.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NimblySceneType.h"
#include "records/Login.h"
#include "records/Session.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Slider;
class Label;
class Sprite;
class InputField;
class Panel;
}  // namespace plat::ui

class startNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_start";

  // What the window needs of later subsystems; an empty slot does nothing. `onPath` and
  // `onLoggedIn` are notices for observers (the main job, tests): the path chosen ("account
  // panel", "remembered account", "anonymous", "host panel", "not connected") and a finished
  // login with its chosen zone.
  struct Seams {
    std::function<void(startNimblyUIManager&)> zonePropInit;  // the zone list panel's set-up
    std::function<void(startNimblyUIManager&)> initZoneInfo;  // opens the zone list
    std::function<void(startNimblyUIManager&)> gotoGame;      // enters the chosen zone
    // opens the notice window "ui_win_notice" with the handshake's notice and activity texts
    std::function<void(startNimblyUIManager&, const std::string&, const std::string&)> openNotice;
    std::function<void()> initGuide;                          // the tutorial's helper and guides, when it exists
    std::function<void(const std::string&)> onPath;
    std::function<void(startNimblyUIManager&)> onLoggedIn;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  using UIManager::UIManager;

  // ---- state ----
  std::vector<std::shared_ptr<ZoneStatus>> zoneInfo;
  std::string curZoneDbName;
  std::string curZoneName;
  int32_t curZoneIndex = -1;
  int32_t curZonePartIndex = 0;
  std::string lastZone;
  std::optional<std::string> pwdStr;  // the digest the next account login or registration sends
  bool isConnect = false;
  bool connectDone = false;
  std::string notice, activity;
  std::shared_ptr<ConnectServer> reServer;
  std::shared_ptr<NimblySceneType> sceneType;

  // ---- widgets (by position in the window's widget lists) ----
  plat::LiveRef<plat::ui::Slider> progress;
  plat::LiveRef<plat::ui::Label> status, total, zoneName;
  plat::LiveRef<plat::ui::Sprite> zoneStatus;
  plat::LiveRef<plat::ui::InputField> password, account, rAccount, rPassword, repassword;
  plat::LiveRef<plat::SceneObject> login, registerGroup, zone, LanguageBtn, AgePanel, facebookBtn;
  plat::LiveRef<plat::SceneObject> progressPanel, loginPanel, tolvarlogin, zones;

  // ---- window steps ----
  std::string NimblygroupName() const override { return kWindow; }
  void NimblyInitOther() override;
  void FirstFrame() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;

  // ---- operations ----
  void NimblySetActive(bool boolLogin, bool booltolvarLogin, bool boolRegister, bool boolZone);
  void Nimblyinit();
  void NimblyConnectServer();
  void NimblyAfterConnectServer(const std::optional<std::string>& error, std::shared_ptr<ConnectServer> reply);
  void NimblyShowLogin(const std::string& notice, const std::string& activity, bool showNotice);
  void NimblyDoLogin(bool anonymous);
  void NimblyselfLogin(bool anonymous);
  void NimblyDoRegister(const std::string& user);
  // False (the login refused, nothing remembered) for a reply without a usable player id.
  bool NimblyafterLogin(const UserLoginResponse& reply);
  // The zones sorted by zoneId, highest first; the zone named lastZone is chosen, else the first.
  void NimblyCheckZoneInfo(const std::vector<std::shared_ptr<ZoneStatus>>& zones);
  static std::string NimblyMd5Pwd(const std::string& password);
  void NimblySetPanelPwd(const std::string& digest);
  void NimblyOnInputPwd() { pwdStr.reset(); }
  void NimblyAutoLogin();
  void NimblyShowDownloadState(int32_t state, int64_t downloaded, int64_t totalBytes);
  void NimblyShowStatus(int32_t state);
  void NimblyShowProgress(int32_t state, int64_t downloaded, int64_t totalBytes);
  void NimblyUpdateError(const std::string& errorKey);
  void NimblyUpdateFromStore(const std::string& address);
  static void SetPositionX(plat::SceneObject* obj, float v);
  static void SetPositionY(plat::SceneObject* obj, float v);
  static void SetPositionZ(plat::SceneObject* obj, float v);
  void NimblyOnRestart();
  void NimblyOnNickBack();

  // ---- widget handlers ----
  void OnLoginNimblyClick(plat::SceneObject*);
  void OnAnonLoginNimblyClick(plat::SceneObject*);
  void OnLoginGameNimblyClick(plat::SceneObject*);
  void OnFacebookLoginGameNimblyClick(plat::SceneObject*);
  void OnRegisterNimblyClick(plat::SceneObject*) { NimblySetActive(false, false, true, false); }
  void OnCancelNimblyClick(plat::SceneObject*) { NimblySetActive(true, false, false, false); }
  void OnRegBtnNimblyClick(plat::SceneObject*);
  void OngotoGameNimblyClick(plat::SceneObject*);
  void OnzoneNameNimblyClick(plat::SceneObject*);
  void oncloseNimblyClick(plat::SceneObject*);
  void OnageBtnNimblyClick(plat::SceneObject*);
  void OnprivacyCloseBtnNimblyClick(plat::SceneObject*);
  void OnLanguageBtnNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

 private:
  void Refuse(const std::string& title, const std::string& key, std::function<void()> then = nullptr);
  void LoginFailed(const std::optional<std::string>& error);
  void DoConnectAndLogin(bool anonymous);
  void DoConnectAndRegister(const std::string& user);
  void DelayShowLogin();
  void Path(const std::string& what);
  void SubscribeEvents(bool on);
  bool subscribed_ = false;
};
