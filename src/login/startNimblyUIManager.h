#pragma once
// The login window "ui_win_start": the session handshake with the login server, the choice of a
// login path (remembered account, anonymous, account panel, the host's own login), the login or
// registration itself, the after-login bookkeeping and the choice of a zone.
//
// Passwords: the window sends and remembers only the digest (net::PasswordDigest); the account
// name and the digest are remembered sealed (NimblyRemember) and only after a login succeeded.
// The window shows its zone list panel (NimblyZoneProp) and enters the chosen zone itself
// (NimblyEnterZone); it reaches the notice window, the main window's notices and the tutorial
// through the slots of Seams.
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
class NimblyZoneProp;
class UI3DFX;
struct ZoonLeftItem;

class startNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_start";

  // What the window needs of the subsystems above login (the tutorial, the main window, the notice
  // window), which it cannot include; an empty slot does nothing. `onPath` and
  // `onLoggedIn` are notices for observers (the main job, tests): the path chosen ("account
  // panel", "remembered account", "anonymous", "host panel", "not connected") and a finished
  // login with its chosen zone.
  struct Seams {
    // the tutorial's state check before the main window; calls `done` when it finishes (an
    // empty slot goes on at once)
    std::function<void(std::function<void()> done)> checkGuide;
    std::function<void()> showSysNotice;  // the main window shows the system notices once
    // a notice for observers: the zone entered, the transport now at its game server
    std::function<void(startNimblyUIManager&, const NimblyLoginZoneResponse&)> onZoneEntered;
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
  // The backdrop: the bird's model and the backdrop camera "startcam" (a modelled backdrop only).
  plat::LiveRef<plat::SceneObject> obj, cfwCam;
  // The backdrop's lightmap time: always day.
  static constexpr int32_t LightTime = 0;

  // ---- widgets (by position in the window's widget lists) ----
  plat::LiveRef<plat::ui::Slider> progress;
  plat::LiveRef<plat::ui::Label> status, total, zoneName;
  plat::LiveRef<plat::ui::Sprite> zoneStatus;
  plat::LiveRef<plat::ui::InputField> password, account, rAccount, rPassword, repassword;
  plat::LiveRef<plat::SceneObject> login, registerGroup, zone, LanguageBtn, AgePanel, facebookBtn;
  plat::LiveRef<plat::SceneObject> progressPanel, loginPanel, tolvarlogin, zones;
  plat::LiveRef<NimblyZoneProp> zoneProp;  // on the zone list panel
  plat::LiveRef<UI3DFX> fx, fxback, fx1;   // the backdrop's effects

  // ---- window steps ----
  std::string NimblygroupName() const override { return kWindow; }
  void NimblyInitOther() override;
  void FirstFrame() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoShow3D() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDeActive() override;
  void NimblyClearGroup() override;

  // ---- the backdrop ----
  // Scene types 1 and 2, a general model or the bird.
  bool NimblyIsModelled() const;
  // Prepares the backdrop by scene type and calls onFinished: at once for no scene, a scene of
  // type 1 (which then loads behind the window) or a 2D background; for type 2 once the scene's
  // assets are cached and the scene is made.
  void NimblyPrepareBackdrop(InitShowDone onFinished);
  // The scene's asset and, unless the quality settings forbid lightmaps, its row's lightmaps.
  void NimblyCheckAssets(std::vector<std::string>& list) const;
  // The effect name itself while the host routes payments to its own SDK; else the login effect.
  static std::string CheckLoginFX(const std::string& name);
  // The backdrop camera "startcam" unless it exists.
  void NimblyinitCamera();
  // The backdrop part of NimblyDoEnable: the camera of a modelled backdrop and the effects.
  void NimblyEnableBackdrop();
  // The bird: caches its model, material and three actions, then flies in, rests, flies away and
  // waits, over and over.
  plat::Routine LoadBird();
  // An idle loop for a model with two or three actions (slot i plays action i): slot 0 loops; every
  // 3 seconds a fair draw may play slot 1 once, after which slot 0 loops again (two actions) or
  // slot 2 plays once first (three actions). It ends when the model goes or is inactive.
  plat::Routine DoAni(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> actions);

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
  // The zones sorted by zoneId, highest first; the zone named lastZone is chosen, else the first;
  // the zone group shows its title and status icon.
  void NimblyCheckZoneInfo(const std::vector<std::shared_ptr<ZoneStatus>>& zones);
  // The zone list panel's component on the panel of the window's lists.
  void NimblyinitZoneProp();
  // Builds the left column from zoneInfo, caches the four row assets in the window's group and
  // then shows the panel with the own-zones group checked when it holds zones, else the number
  // group of the chosen zone.
  void NimblyinitZoneInfo();
  void NimblyShowZoneList(std::vector<std::shared_ptr<ZoonLeftItem>> column);
  // The right column shows the group's zones, the chosen zone checked.
  void NimblyClickLeft(const std::shared_ptr<ZoonLeftItem>& group);
  // The panel's label shows the chosen zone's title.
  void NimblyinitLastZone();
  // Chooses the zone, hides the panel and shows the zone in the zone group.
  void NimblyclickRight(const std::shared_ptr<ZoneStatus>& zone);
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
  // Enters the chosen zone: asks for its game server, switches the transport to it, remembers the
  // zone and opens the nickname window, the prologue or the main window. An unusable address
  // (not http or https with a host, or plain http after an https login) is refused with an
  // error and the player stays on the zone list.
  void NimblyEnterZone();
  void NimblyAfterChooseZone(const std::string& dbName, const std::string& zoneTitle,
                             const std::optional<std::string>& error, std::shared_ptr<NimblyLoginZoneResponse> reply);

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
