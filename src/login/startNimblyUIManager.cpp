/*
 * Drives the start screen from the session handshake through login or registration to zone entry.
 * The handshake's reply leads to NimblyShowLogin, which picks a login path; the paths meet in
 * NimblyafterLogin, which stores the player and chooses a zone, and NimblyEnterZone then points
 * the HTTP layer at that zone's server and opens the next window. isConnect and connectDone carry
 * the handshake's outcome to the buttons and routines that wait on it, while pwdStr carries the
 * password digest from the panels to the requests. Replies can arrive after the window is gone, so
 * request callbacks hold a LiveRef and test it first.
 */
#include "login/startNimblyUIManager.h"

#include <algorithm>
#include <cmath>

#include "boot/InitManager.h"
#include "core/AudioManager.h"
#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMusicSetting.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "login/LoginRules.h"
#include "login/NimblyAccountValidator.h"
#include "login/NimblyEncode.h"
#include "login/NimblyLoginWrapper.h"
#include "login/ZoneRules.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Orders.h"
#include "records/SessionCore.h"
#include "resources/LocalizationHelper.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "ui/ButtonList.h"
#include "ui/DialogManager.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIController.h"

namespace {

// The widget references stay empty when the window object has no WidgetLists component; these
// helpers then do nothing, so callers need no test of their own.
void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}

// A missing field reads as empty text, the same as a field left blank, so the validators meet one
// case instead of two.
std::string Value(const plat::LiveRef<plat::ui::InputField>& f) { return f ? f->value() : std::string(); }

void Clear(const plat::LiveRef<plat::ui::InputField>& f) {
  if (f) f->SetValue(std::string());
}

// Without an SDK helper the questions below answer false, which leads a connected NimblyShowLogin
// to the host panel.
GenSDKHelper* Sdk() { return GenSDKHelper::instance(); }
bool SelfLogin() { return Sdk() && Sdk()->isSelfLogin(); }
bool HostIsTest() { return Sdk() && Sdk()->IsTest(); }
bool HostHidesPay() { return Sdk() && Sdk()->sdkHideSubmit(); }
bool HostHidesChannel() { return Sdk() && Sdk()->flags.HideChannel; }

// Options of the anonymous login, which NimblyselfLogin passes straight to HttpBehaviour::Request;
// the account login goes through NimblyLoginWrapper and does not take them.
const RequestOptions kAnonLogin{.er = true, .dr = true, .showLoading = false, .retry = false, .includeOther = false};

}  // namespace

// One table for the whole process, made at the first call. An empty slot skips its step, except
// checkGuide: without it the step it would have been handed runs at once.
startNimblyUIManager::Seams& startNimblyUIManager::seams() {
  static Seams s;
  return s;
}

// ---- window steps ----

void startNimblyUIManager::NimblyInitOther() {
  ResManager::bInGame = false;
  hideTopWindow = true;
  // Widgets are bound by list name and position, so the order in the window's asset is a contract
  // with this code: with inputs 0 and 1 swapped, the password would be sent as the account.
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    progress = lists->At<plat::ui::Slider>("sliders", 0);
    status = lists->At<plat::ui::Label>("labels", 0);
    total = lists->At<plat::ui::Label>("labels", 1);
    zoneName = lists->At<plat::ui::Label>("labels", 2);
    zoneStatus = lists->At<plat::ui::Sprite>("sprites", 0);
    password = lists->At<plat::ui::InputField>("inputs", 0);
    account = lists->At<plat::ui::InputField>("inputs", 1);
    rAccount = lists->At<plat::ui::InputField>("inputs", 2);
    rPassword = lists->At<plat::ui::InputField>("inputs", 3);
    repassword = lists->At<plat::ui::InputField>("inputs", 4);
    login = lists->ObjectAt("objects", 0);
    registerGroup = lists->ObjectAt("objects", 1);
    zone = lists->ObjectAt("objects", 2);
    // Objects 4 and 5 are not bound here. The indices follow the asset, so the gap must not be
    // closed up.
    LanguageBtn = lists->ObjectAt("objects", 6);
    AgePanel = lists->ObjectAt("objects", 7);
    facebookBtn = lists->ObjectAt("objects", 3);
    progressPanel = lists->ObjectAt("panels", 0);
    loginPanel = lists->ObjectAt("panels", 1);
    zones = lists->ObjectAt("panels", 2);
    tolvarlogin = lists->ObjectAt("panels", 3);
  }
  // An effect is taken only when the list is long enough: two entries fill fx and fxback and leave
  // fx1 as it was.
  if (auto* effects = sceneObject()->GetComponent<UI3DFxContainer>()) {
    const auto& list = effects->ui3dFx;
    if (list.size() > 0) fx = list[0];
    if (list.size() > 1) fxback = list[1];
    if (list.size() > 2) fx1 = list[2];
  }
  SetActive(login, true);
  SetActive(LanguageBtn, false);
  // The host never answers a Facebook login: its button shows only when the configuration asks.
  if (plat::SceneObject* fb = facebookBtn.get()) fb->SetActive(Sdk() && Sdk()->isShowFacebookLoginBtn());
  NimblyinitZoneProp();
  ButtonList::Clear();
  // May be empty; later uses test it. Without it the handshake resets no language and the
  // general-main question counts as no.
  sceneType = NimblySceneType::Load();
}

void startNimblyUIManager::FirstFrame() {
  if (password) {
    // The handler holds a LiveRef rather than a bare this, so input reported after the window is
    // gone does nothing.
    plat::LiveRef<startNimblyUIManager> self(this);
    password->onChange.Add([self] {
      if (self) self->NimblyOnInputPwd();
    });
  }
  if (progress) progress->SetValue(0);
  SetText(status, "");
  SetText(total, "");
  if (AudioManager* audio = AudioManager::instance()) {
    // The stored settings are "off" switches, hence the negation.
    audio->MusicEnabled(!NimblyMusicSetting::NimblyMusic_OFF());
    audio->SoundEnabled(!NimblyMusicSetting::NimblySound_OFF());
  }
  // Must come before NimblyConnectServer: with a handshake already on record that call handles its
  // outcome at once, and a reset after it could undo the flags and panels it had set.
  Nimblyinit();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_UpOver, plat::Value());
  // The window's work starts with the session handshake, in its first frame (the frame after the
  // window stack made it).
  NimblyConnectServer();
}

void startNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  ResTableContainer::LoadTables();
  plat::LiveRef<startNimblyUIManager> self(this);
  // The completion travels from the base class's init through the backdrop to the caller. The
  // shared_ptr lets the lambda be copied while the one completion is moved out at its end, so the
  // lambda may run only once. If the window is gone the completion is called directly, and whoever
  // waits for the show is still released.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  UIManager::NimblyDoInitShow(pars, InitShowDone(
                                        [self, done] {
                                          // The audio set-up runs on; its end starts the login music.
                                          if (AudioManager* audio = AudioManager::instance())
                                            audio->InitAudios([] {
                                              // Looked up again, since the manager may be gone by
                                              // the time the set-up ends.
                                              if (AudioManager* a = AudioManager::instance())
                                                a->PlayBg("music_login", true, 2, 1);
                                            });
                                          if (self) self->NimblyPrepareBackdrop(std::move(*done));
                                          else (*done)();
                                        },
                                        nullptr, kWindow));
}

void startNimblyUIManager::NimblyDoEnable() {
  NimblyEnableBackdrop();
  SubscribeEvents(true);
  // Unlike the request in NimblyDoInitShow this one does not wait for InitAudios, so the music is
  // also asked for when the window is enabled without a new init.
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_login", true, 2, 1);
}

void startNimblyUIManager::NimblyDoDisable() { SubscribeEvents(false); }

void startNimblyUIManager::SubscribeEvents(bool on) {
  auto* bus = MsgCenter::instance();
  // A second enable in a row returns here, so a message is not handled twice. Without a bus the
  // flag stays as it was, and a later call can still subscribe.
  if (!bus || on == subscribed_) return;
  subscribed_ = on;
  // The actions are new objects on each call and lambdas cannot be compared, so the owner and the
  // name are what tie an unsubscribe to its earlier subscribe. Both must be the same for on and
  // off.
  MsgAction restart = MsgAction::Named(this, "NimblyOnRestart", [this](const plat::Value&) { NimblyOnRestart(); });
  MsgAction nickBack = MsgAction::Named(this, "NimblyOnNickBack", [this](const plat::Value&) { NimblyOnNickBack(); });
  if (on) {
    bus->Subscribe(SysMsgDef::Notify_ResetStart, restart);
    bus->Subscribe(NimblyWorkMsg::Notify_ResetZone, nickBack);
  } else {
    bus->Unsubscribe(SysMsgDef::Notify_ResetStart, restart);
    bus->Unsubscribe(NimblyWorkMsg::Notify_ResetZone, nickBack);
  }
}

// ---- panels ----

void startNimblyUIManager::NimblySetActive(bool boolLogin, bool booltolvarLogin, bool boolRegister, bool boolZone) {
  // The four groups are set together, so a call states the whole picture: (false, false, true,
  // false) returns to the registration form after a refusal, and (false, false, false, true) shows
  // the zone group after a login.
  SetActive(login, boolLogin);
  SetActive(tolvarlogin, booltolvarLogin);
  SetActive(registerGroup, boolRegister);
  SetActive(zone, boolZone);
}

void startNimblyUIManager::Nimblyinit() {
  // Clears the outcome of any earlier handshake. With isConnect false a login button starts a new
  // handshake instead of sending a login.
  isConnect = connectDone = false;
  SetActive(progressPanel, false);
  SetActive(tolvarlogin, true);
  SetActive(loginPanel, false);
}

void startNimblyUIManager::Path(const std::string& what) {
  if (seams().onPath) seams().onPath(what);
}

void startNimblyUIManager::Refuse(const std::string& title, const std::string& key, std::function<void()> then) {
  // Title and key are localisation keys, translated here; callers must not pass text that is
  // already localised.
  NimblyShowWarning(SysDelegate::Localised(title), SysDelegate::Localised(key), SysDelegate::Localised("sure"),
                    std::move(then), false);
}

// ---- connecting ----

void startNimblyUIManager::NimblyConnectServer() {
  // Clearing both flags first keeps a waiting routine from acting on an earlier handshake. Three
  // ways lead on from here: no transport is reported as a network failure, a handshake on record
  // has its stored outcome replayed, and otherwise a request goes out. All three lead to
  // NimblyAfterConnectServer, the first two before this method returns.
  isConnect = connectDone = false;
  SetActive(progressPanel, false);
  SetActive(tolvarlogin, false);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) {
    NimblyAfterConnectServer(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
    return;
  }
  if (http->IsServerConnect()) {
    NimblyAfterConnectServer(http->curConnectError, http->curConnect);
    return;
  }
  plat::LiveRef<startNimblyUIManager> self(this);
  http->ConnectServer(
      [self](const std::optional<std::string>& err, std::shared_ptr<ConnectServer> reply) {
        if (self) self->NimblyAfterConnectServer(err, std::move(reply));
      },
      true);
}

void startNimblyUIManager::NimblyAfterConnectServer(const std::optional<std::string>& error,
                                                    std::shared_ptr<ConnectServer> reply) {
  // Reply and error are judged separately: a reply that comes with an error still updates the
  // texts and flags. Without a reply the two texts are emptied, while reServer keeps its earlier
  // value.
  if (reply) {
    reServer = reply;
    notice = reply->notice;
    activity = reply->activity;
    // The mode and flags go to the SDK helper before NimblyShowLogin runs, since that method
    // chooses the path from them. HasPrologue is read much later, at zone entry.
    if (GenSDKHelper* sdk = Sdk()) {
      sdk->setMode(reply->isTest);
      sdk->SetHandshakeFlags(reply->hideChannel, reply->hasPrologue);
    }
  } else {
    notice = activity = "";
  }
  // Done before the alert below is built, because its texts are localised at that moment.
  if (sceneType) LocalizationHelper::resetLanguage(sceneType->NimblyDefaultLanguage());
  // An unset error and an empty one both mean success.
  if (!error || error->empty()) {
    if (InitManager* boss = InitManager::instance()) boss->afterUpdate();
    DelayShowLogin();
    return;
  }
  // connectDone without isConnect is the sign of failure: it ends the waiting loops in
  // DoConnectAndLogin and DoConnectAndRegister without sending anything.
  connectDone = true;
  Path("not connected");
  plat::LiveRef<startNimblyUIManager> self(this);
  NimblyShowWarning(
      SysDelegate::Localised("networking_cannotConnect"), SysDelegate::Localised(HttpBehaviour::ParseError(*error)),
      SysDelegate::Localised("networking_retry"),
      [self] {
        // The button does not reconnect by itself. NimblyShowLogin finds isConnect false and
        // resets the panels, and the player's next press of a login button starts a new handshake.
        if (self) self->NimblyShowLogin(self->notice, self->activity, false);
      },
      false);
}

void startNimblyUIManager::DelayShowLogin() {
  // The coroutine lambda captures nothing and takes the window as a parameter. Parameters are
  // copied into the coroutine's frame, whereas captures live in the lambda object, which is
  // destroyed at the end of this statement while the routine may still be waiting.
  StartRoutine("DelayShowLogin", [](plat::LiveRef<startNimblyUIManager> self) -> plat::Routine {
    // The login controls wait for the second start-up stage to end: BInitOver, checked each frame.
    // A condition wait, so the controls show in the frame in which the stage ends.
    auto stageOver = [] {
      InitManager* boss = InitManager::instance();
      // No InitManager counts as a finished stage; otherwise the wait would never end without one.
      return !boss || boss->BInitOver();
    };
    if (!stageOver()) {
      // (the wait is a named local: GCC 12 mishandles a capturing temporary inside co_yield)
      plat::Wait over = plat::WaitUntil(stageOver);
      co_yield std::move(over);
    }
    // The window may have gone during the wait.
    if (!self) co_return;
    // Success is marked here and not when the reply arrives, so the loops that wait on connectDone
    // also wait for the start-up stage. The flags come before NimblyShowLogin, which turns back
    // while isConnect is false.
    self->isConnect = self->connectDone = true;
    self->NimblyShowLogin(self->notice, self->activity, true);
  }(plat::LiveRef<startNimblyUIManager>(this)));
}

void startNimblyUIManager::DoConnectAndLogin(bool anonymous) {
  // Keeps the player's press while the handshake runs: the routine looks at connectDone once a
  // frame and sends the login as soon as the handshake has succeeded.
  NimblyConnectServer();
  StartRoutine("DoConnectAndLogin", [](plat::LiveRef<startNimblyUIManager> self, bool anon) -> plat::Routine {
    while (self && !self->connectDone) co_yield plat::NextFrame();
    // Both tests are needed: the window can go while the loop waits, and a failed handshake ends
    // the loop too, with its alert already on screen.
    if (self && self->isConnect) self->NimblyDoLogin(anon);
  }(plat::LiveRef<startNimblyUIManager>(this), anonymous));
}

void startNimblyUIManager::DoConnectAndRegister(const std::string& user) {
  NimblyConnectServer();
  // The name is copied into the coroutine, because the caller's string is gone before the loop
  // ends. The digest is not passed; NimblyDoRegister reads it from pwdStr.
  StartRoutine("DoConnectAndRegister", [](plat::LiveRef<startNimblyUIManager> self, std::string u) -> plat::Routine {
    while (self && !self->connectDone) co_yield plat::NextFrame();
    if (self && self->isConnect) self->NimblyDoRegister(u);
  }(plat::LiveRef<startNimblyUIManager>(this), user));
}

// ---- the path ----

void startNimblyUIManager::NimblyShowLogin(const std::string& noticeText, const std::string& activityText,
                                           bool showNotice) {
  // No login path can work without a connection, so the panels are reset and the two texts are
  // left unused.
  if (!isConnect) {
    Nimblyinit();
    return;
  }
  GenSDKHelper* sdk = Sdk();
  // A missing SDK helper does not hold the notice back. Callers that return from an error alert
  // pass showNotice as false, so the notice does not follow the alert.
  const bool wantNotice = showNotice && !(sdk && (sdk->HideActivity() || sdk->IsTest() || sdk->flags.HideChannel));
  const bool generalMain = sceneType && sceneType->NimblyisGeneralMain();
  // The cases are tested in order. A test host that hides payment, outside the general main scene,
  // logs in anonymously whatever is stored; next, self login looks at the stored data; otherwise
  // the host's own login waits for a press of its button.
  if (HostIsTest() && HostHidesPay() && !generalMain) {
    Path("anonymous");
    NimblyselfLogin(true);
  } else if (SelfLogin()) {
    SetActive(progressPanel, false);
    SetActive(tolvarlogin, false);
    bool remembered = false;
    // NimblyafterLogin writes both values together, so if either is missing there is no earlier
    // login to resume.
    if (!LocalPrefs::GetBool("IsLogin") || LocalPrefs::GetString("PlayerId").empty()) {
      // the account panel
    } else if (LocalPrefs::GetBool("IsAnonLogin")) {
      // The anonymous mark is tested before the remembered account, because an anonymous login can
      // store an account and digest as well. In the other order such a player would move to the
      // account path.
      Path("anonymous");
      NimblyselfLogin(true);
      remembered = true;
    } else if (LocalPlayerData::LoadCurrentUser()) {
      // Drops a digest left from earlier input. If the stored values cannot be read, the account
      // panel then starts without one and OnLoginNimblyClick hashes what the player types.
      pwdStr.reset();
      const std::string acc = NimblyReadRemembered("Account");
      const std::string digest = NimblyReadRemembered("Password");
      // Without a readable account and digest the account panel shows.
      if (!acc.empty() && !digest.empty()) {
        if (account) account->SetValue(acc);
        NimblySetPanelPwd(digest);
        pwdStr = digest;
        Path("remembered account");
        NimblyselfLogin(false);
        remembered = true;
      }
    }
    // Covers both ways to get here: nothing was stored, or what was stored could not be read.
    if (!remembered) {
      SetActive(loginPanel, true);
      Path("account panel");
    }
  } else {
    SetActive(progressPanel, false);
    SetActive(tolvarlogin, true);
    SetActive(loginPanel, false);
    Path("host panel");
  }
  // This block ends in a return, so with the privacy notice switched on the activity notice is not
  // opened, even when a stored 1 skips the privacy window.
  if (reServer && reServer->showPrivacyNotice) {
    std::vector<std::string> privacy = reServer->privacyNotice;
    if (plat::PrefStore::Default().GetInt("showPrivacyNotice") != 1) {
      // The window takes the list as its first parameter, hence an array inside an array: texts a
      // and b are passed as [[a, b]], not [a, b].
      plat::ValueArray texts;
      for (const std::string& t : privacy) texts.emplace_back(t);
      NimblyShowWindow(sceneObject(), "ui_win_PrivacyPolicy", plat::ValueArray{plat::Value(std::move(texts))}, true,
                       nullptr);
    }
    // The closure owns a copy of the texts, so they stay readable after this window and its reply
    // are gone.
    SysDelegate::privacy = [privacy] { return privacy; };
    return;
  }
  if (wantNotice && seams().openNotice) seams().openNotice(*this, noticeText, activityText);
}

void startNimblyUIManager::NimblyDoLogin(bool anonymous) {
  // Clears the holder's mark before the attempt; a successful anonymous login sets it again from
  // the reply's isAnnoLogin.
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetNimblyIsAnonLogin(false);
  // The anonymous argument matters only here. The host's login below does not look at it.
  if (SelfLogin()) {
    NimblyselfLogin(anonymous);
    return;
  }
  GenSDKHelper* sdk = Sdk();
  if (!sdk) return;
  plat::LiveRef<startNimblyUIManager> self(this);
  sdk->login([self](const std::vector<std::string>& parts) {
    if (!self) return;
    auto req = std::make_shared<NimblyGenLoginReq>();
    // The host answers with strings known by position only. A short answer is padded: three parts
    // fill msg, channel and subChannel and leave the other four fields empty.
    auto at = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    req->msg = at(0);
    req->channel = at(1);
    req->subChannel = at(2);
    req->platform = at(3);
    req->udid = at(4);
    req->imei = at(5);
    req->androidid = at(6);
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    if (!holder) return;
    holder->NimblyGenLogin(
        req,
        [self](std::shared_ptr<UserLoginResponse> reply) {
          if (self && reply) self->NimblyafterLogin(*reply);
        },
        nullptr);
  });
}

void startNimblyUIManager::LoginFailed(const std::optional<std::string>& error) {
  // The controls come back before the alert, so the player can try again once it is closed. An
  // unset error is handed to ParseError as empty text.
  SetActive(login, true);
  SetActive(loginPanel, true);
  Refuse("error", HttpBehaviour::ParseError(error.value_or(std::string())));
}

void startNimblyUIManager::NimblyselfLogin(bool anonymous) {
  plat::LiveRef<startNimblyUIManager> self(this);
  if (!anonymous) {
    LocalPrefs::SetBool("IsAnonLogin", false);
    // The account path sends what the panel holds, so the account field and pwdStr must be set
    // first, as NimblyShowLogin, OnLoginNimblyClick and NimblyDoRegister do. Both values are
    // copied into the callback: typing during the request cannot change what is remembered.
    const std::string acc = Value(account);
    const std::string digest = pwdStr.value_or(std::string());
    NimblyLoginWrapper::NimblyLogin(acc, digest, [self, acc, digest](const std::optional<std::string>& err,
                                                                     std::shared_ptr<UserLoginResponse> reply) {
      if (!self) return;
      if ((err && !err->empty()) || !reply) return self->LoginFailed(err ? err : std::optional<std::string>("1155"));
      // Makes the player the current user, so it has to run before the two NimblyRemember calls,
      // or their values would go to the previous user. False means the reply was refused and
      // nothing is remembered.
      if (!self->NimblyafterLogin(*reply)) return;
      // Remembered only once the login succeeded, under the user it logged in as.
      NimblyRemember("Account", acc);
      NimblyRemember("Password", digest);
      LocalPlayerData::SaveToDisk();
    });
    return;
  }
  // The remembered account and the anonymous mark change only once the login succeeded: a refused
  // or failed anonymous login leaves the next start on the path it had.
  auto req = std::make_shared<NimblyAnonLoginReq>();
  // With no stored UDID the SDK helper's identifiers are sent, and the UDID is saved before the
  // reply comes, so another attempt after a failure sends the same one. Later logins send the
  // stored UDID with the channel "os" and set neither imei nor androidid.
  const std::string udid = LocalPrefs::GetString("UDID");
  if (udid.empty()) {
    if (GenSDKHelper* sdk = Sdk()) {
      req->udid = sdk->Udid();
      req->channel = sdk->Channel();
      req->imei = sdk->idfa();
      req->androidid = sdk->androidid();
    }
    LocalPrefs::SetString("UDID", req->udid);
    LocalPrefs::SaveToDisk();
  } else {
    req->udid = udid;
    req->channel = "os";
  }
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return LoginFailed(std::to_string(HttpBehaviour::kNetworkFailure));
  http->Request<NimblyAnonLoginReq, NimblyAnonLoginResp>(
      login_commands::kAnonLogin, req,
      [self](const std::optional<std::string>& err, std::shared_ptr<NimblyAnonLoginResp> reply) {
        if (!self) return;
        // NimblyafterLogin needs the inner resp, so a reply without it counts as a failure. An
        // empty error text is replaced by a code, which gives the alert something to look up.
        if ((err && !err->empty()) || !reply || !reply->resp)
          return self->LoginFailed(err && !err->empty() ? err : std::optional<std::string>("1155"));
        if (!self->NimblyafterLogin(*reply->resp)) return;
        LocalPrefs::SetBool("IsAnonLogin", true);
        if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetNimblyIsAnonLogin(reply->isAnnoLogin);
        // Both stay empty when isAnnoLogin is false, and storing them overwrites any account
        // remembered for this user. The next start then depends on the IsAnonLogin mark alone.
        std::string account, digestText;
        if (reply->isAnnoLogin) {
          // The password arrives as Base64 bytes that decode to the digest text. If decoding fails
          // the digest stays empty, which NimblyShowLogin treats as not remembered.
          auto digest = plat::crypto::Base64Decode(std::string(reply->pwd.begin(), reply->pwd.end()));
          account = reply->userId;
          if (digest) digestText.assign(digest->begin(), digest->end());
        }
        NimblyRemember("Account", account);
        NimblyRemember("Password", digestText);
        LocalPlayerData::SaveToDisk();
      },
      kAnonLogin);
}

// ---- account login and registration ----

std::string startNimblyUIManager::NimblyMd5Pwd(const std::string& text) { return net::PasswordDigest(text); }

void startNimblyUIManager::NimblySetPanelPwd(const std::string& digest) {
  // SetValue can fire the change handler added in FirstFrame, so the digest is stored after the
  // mask, not before it. The field holds only asterisks from here on; pwdStr is what the login
  // sends.
  if (password) password->SetValue("******");
  pwdStr = digest;
}

void startNimblyUIManager::NimblyAutoLogin() {
  // Unlike the buttons this starts no handshake: without a connection it does nothing.
  if (isConnect) NimblyDoLogin(false);
}

void startNimblyUIManager::OnLoginNimblyClick(plat::SceneObject*) {
  const std::string acc = Value(account);
  const std::string pwd = Value(password);
  if (auto refusal = NimblyAccountValidator::CheckLogin(acc, pwd)) return Refuse(refusal->title, refusal->key);
  // A digest that is already set belongs to a field showing the mask. Hashing again would give the
  // digest of "******" instead of the player's password.
  if (!pwdStr) pwdStr = NimblyMd5Pwd(pwd);
  // "Account" and "Password" are remembered by the login's success, never before.
  if (isConnect) NimblyDoLogin(false);
  else DoConnectAndLogin(false);
}

void startNimblyUIManager::OnAnonLoginNimblyClick(plat::SceneObject*) {
  if (isConnect) NimblyDoLogin(true);
  else DoConnectAndLogin(true);
}

void startNimblyUIManager::OnLoginGameNimblyClick(plat::SceneObject*) {
  // With self login this button only makes sure there is a connection; the end of the handshake
  // reaches NimblyShowLogin, which picks the path. With the host's login it goes on to
  // NimblyDoLogin.
  if (SelfLogin()) {
    if (!isConnect) NimblyConnectServer();
    return;
  }
  if (isConnect) NimblyDoLogin(false);
  else DoConnectAndLogin(false);
}

void startNimblyUIManager::OnFacebookLoginGameNimblyClick(plat::SceneObject*) {
  // The host never answers a Facebook login: the button is hidden unless the configuration shows
  // it, and a press reports the failure at once.
  plat::EngineLog::Info("FacebookLoginGame Failure");
  if (NimblyFloatView* toast = NimblyFloatView::instance())
    toast->NimblyShow(SysDelegate::Localised("FacebookLoginGame Failure"));
}

void startNimblyUIManager::OnRegBtnNimblyClick(plat::SceneObject*) {
  const std::string acc = Value(rAccount);
  const std::string pwd = Value(rPassword);
  const std::string again = Value(repassword);
  auto refusal = NimblyAccountValidator::CheckRegister(acc, pwd, again, [](std::string_view name) {
    return NimblyWordFilter::IsValid(std::string(name));
  });
  if (refusal) {
    Refuse(refusal->title, refusal->key);
    // A refusal titled "error" empties the form; under another title the typed text stays for the
    // player to correct.
    if (refusal->title == "error") {
      Clear(rAccount);
      Clear(rPassword);
      Clear(repassword);
    }
    return;
  }
  // Set before the registration starts, because NimblyDoRegister reads it. The fields can be
  // emptied below since acc and pwdStr already hold what the request needs.
  pwdStr = NimblyMd5Pwd(pwd);
  if (isConnect) NimblyDoRegister(acc);
  else DoConnectAndRegister(acc);
  Clear(rAccount);
  Clear(rPassword);
  Clear(repassword);
}

void startNimblyUIManager::NimblyDoRegister(const std::string& user) {
  plat::LiveRef<startNimblyUIManager> self(this);
  NimblyLoginWrapper::NimblyRegister(
      user, pwdStr.value_or(std::string()),
      [self, user](const std::optional<std::string>& err, std::shared_ptr<UserLoginResponse> reply) {
        if (!self) return;
        if ((err && !err->empty()) || !reply) {
          // Brings the registration form back for another attempt. Its fields are empty by now, as
          // OnRegBtnNimblyClick cleared them when it sent the request.
          self->NimblySetActive(false, false, true, false);
          self->Refuse("error", HttpBehaviour::ParseError(err.value_or(std::string("1155"))));
          return;
        }
        // A registration is not yet a login: the new name and digest go into the login panel, and
        // NimblyDoLogin reads them from there as if the player had typed them. The four groups
        // stay hidden meanwhile.
        if (self->account) self->account->SetValue(user);
        self->NimblySetActive(false, false, false, false);
        self->NimblySetPanelPwd(self->pwdStr.value_or(std::string()));
        self->NimblyDoLogin(false);
        if (GenSDKHelper* sdk = Sdk()) sdk->DoRegister(user);
      });
}

// ---- after the login ----

bool startNimblyUIManager::NimblyafterLogin(const UserLoginResponse& reply) {
  // The result tells callers whether they may remember the account. A window without its scene
  // object is on its way out, so it returns false without an alert.
  if (!sceneObject()) return false;
  // One string yields two ids: userName serves as the player id from here on, while hostUserId
  // goes only to the SDK helper.
  const auto ids = NimblycheckPlayerId(reply.playerId);
  // A reply without a usable player id is no login.
  if (!ids) {
    LoginFailed(std::to_string(HttpBehaviour::kBadReply));
    return false;
  }
  const std::string user = ids->userName;
  // Must be set before NimblyCheckZoneInfo below, which uses it to choose the zone.
  lastZone = reply.lastZone;
  LocalPrefs::SetBool("IsLogin", true);
  LocalPrefs::SetString("PlayerId", user);
  LocalPlayerData::SetCurrentUser(user);
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) {
    if (holder->playerInfo) holder->playerInfo->playerId = user;
    holder->NimblyClear();
  }
  DialogManager::instance()->InitDialog();
  if (seams().initGuide) seams().initGuide();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->Init();
  NimblyCheckZoneInfo(reply.zones);
  const bool generalMain = sceneType && sceneType->NimblyisGeneralMain();
  // Skips the zone choice. curZoneDbName was filled just above, so the order matters: on a test
  // host that hides payment, outside the general main scene, a database name such as "a-1" is
  // entered at once, while "a1" shows the zone group. A host that hides the channel enters
  // directly in either case.
  const bool direct = (HostIsTest() && curZoneDbName.find('-') != std::string::npos && HostHidesPay() && !generalMain) ||
                      HostHidesChannel();
  NimblySetActive(false, false, false, !direct);
  SetActive(zones, false);
  if (GenSDKHelper* sdk = Sdk()) {
    sdk->SetIP(reply.ip);
    sdk->SetUserId(ids->hostUserId);
    sdk->SetPlayerId(ids->userName);
  }
  if (seams().onLoggedIn) seams().onLoggedIn(*this);
  // Runs after the onLoggedIn seam, so its listener is called before the zone request goes out.
  if (direct) OngotoGameNimblyClick(nullptr);
  if (reply.isNewPlayer)
    if (GenSDKHelper* sdk = Sdk()) sdk->DoRegister(user);
  return true;
}

void startNimblyUIManager::NimblyCheckZoneInfo(const std::vector<std::shared_ptr<ZoneStatus>>& list) {
  // Empty entries are dropped while copying, because the sort and the search below read each entry
  // without a test.
  zoneInfo.clear();
  for (const auto& z : list)
    if (z) zoneInfo.push_back(z);
  // The highest zoneId comes first: 1, 3, 2 becomes 3, 2, 1. If the last zone played was 2,
  // curZoneIndex becomes 1; a last zone that is no longer listed leaves it at 0. Equal ids keep
  // the reply's order.
  std::stable_sort(zoneInfo.begin(), zoneInfo.end(), [](const auto& a, const auto& b) { return a->zoneId > b->zoneId; });
  // Index -1 with empty names stands for "no zone"; NimblyEnterZone tests for it and does nothing.
  curZoneIndex = -1;
  curZoneDbName = curZoneName = "";
  if (zoneInfo.empty()) {
    SetText(zoneName, "");
    return;
  }
  curZoneIndex = 0;
  // An empty last zone (none played yet) matches no zone, not even one without a database name.
  for (size_t i = 0; i < zoneInfo.size() && !lastZone.empty(); ++i)
    if (zoneInfo[i]->name == lastZone) {
      curZoneIndex = static_cast<int32_t>(i);
      break;
    }
  const ZoneStatus& chosen = *zoneInfo[curZoneIndex];
  // name is the database name, matched against lastZone and sent at zone entry.
  curZoneDbName = chosen.name;
  curZoneName = chosen.chName;
  SetText(zoneName, NimblyZoneTitle(SysDelegate::Localised("start_zoneformat"), chosen));
  // A status without a sprite gives null, and the icon stays as it was.
  if (const char* icon = NimblyZoneStatusSprite(chosen.status))
    if (zoneStatus) zoneStatus->SetSpriteName(icon);
}

// ---- update progress ----

void startNimblyUIManager::NimblyShowDownloadState(int32_t state, int64_t downloaded, int64_t totalBytes) {
  SetActive(progressPanel, true);
  NimblyShowStatus(state);
  // State 0 has no amounts to show, so the bar goes back to zero and the amount is emptied instead
  // of keeping those of an earlier state.
  if (state == 0) {
    if (progress) progress->SetValue(0);
    SetText(total, "");
    return;
  }
  NimblyShowProgress(state, downloaded, totalBytes);
}

void startNimblyUIManager::NimblyShowStatus(int32_t state) {
  static constexpr const char* kKeys[] = {"CheckResource", "UpdateResource", "unZipResource"};
  // The state is the index into kKeys. The range test keeps the lookup inside the array, and any
  // other state leaves the text as it was.
  if (state >= 0 && state <= 2) SetText(status, SysDelegate::Localised(kKeys[state]));
}

void startNimblyUIManager::NimblyShowProgress(int32_t state, int64_t downloaded, int64_t totalBytes) {
  // The cast avoids integer division: 50 of 200 gives 0.25, not 0. A total of zero or less gives 0
  // rather than a division by zero, and the clamp turns 150 of 100 into 1. The label still gets
  // the unclamped counts.
  double f = totalBytes > 0 ? static_cast<double>(downloaded) / static_cast<double>(totalBytes) : 0.0;
  f = std::clamp(f, 0.0, 1.0);
  if (progress) progress->SetValue(static_cast<float>(f));
  SetText(total, NimblyProgressAmount(state, downloaded, totalBytes));
}

void startNimblyUIManager::NimblyUpdateError(const std::string& errorKey) {
  // Releases the routines waiting on connectDone. isConnect is left alone, so closing the alert
  // leads to a login path if there is a connection and to the reset panels if not.
  connectDone = true;
  plat::LiveRef<startNimblyUIManager> self(this);
  Refuse("error", errorKey, [self] {
    if (self) self->NimblyShowLogin(self->notice, self->activity, false);
  });
}

void startNimblyUIManager::NimblyUpdateFromStore(const std::string& address) {
  NimblyShowWarning(
      SysDelegate::Localised("downloadFromStoreTitle"), SysDelegate::Localised("downloadFromStoreContent"),
      SysDelegate::Localised("sure"),
      [address] {
        if (GenSDKHelper* sdk = Sdk()) sdk->gameUpdate(address);
      },
      false);
}

void startNimblyUIManager::SetPositionX(plat::SceneObject* obj, float v) {
  if (!obj) return;
  // The position is changed in a local copy, so it takes effect only when written back; the other
  // two axes keep their values.
  plat::Vec3 p = obj->localPosition();
  p.x = v;
  obj->SetLocalPosition(p);
}
void startNimblyUIManager::SetPositionY(plat::SceneObject* obj, float v) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.y = v;
  obj->SetLocalPosition(p);
}
void startNimblyUIManager::SetPositionZ(plat::SceneObject* obj, float v) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.z = v;
  obj->SetLocalPosition(p);
}

void startNimblyUIManager::NimblyOnRestart() {
  // NimblyConnectServer leaves these two groups alone, so they are hidden here before the
  // handshake runs again.
  SetActive(zone, false);
  SetActive(registerGroup, false);
  NimblyConnectServer();
}

void startNimblyUIManager::NimblyOnNickBack() {
  // Undoes the hiding done by NimblyAfterChooseZone when it opened the next window, so the player
  // can enter a zone again.
  SetActive(zone, true);
  SetActive(registerGroup, false);
}

// ---- other handlers ----

void startNimblyUIManager::OngotoGameNimblyClick(plat::SceneObject*) { NimblyEnterZone(); }

void startNimblyUIManager::NimblyEnterZone() {
  // Both tests are needed: a zone in the list can still have an empty database name.
  if (curZoneIndex < 0 || curZoneDbName.empty()) return;
  plat::LiveRef<startNimblyUIManager> self(this);
  // Copied for the callback, since the chosen zone can change while the request runs; the reply is
  // then applied to the zone it was asked for.
  const std::string db = curZoneDbName, name = curZoneName;
  NimblyLoginWrapper::NimblyChooseGenZone(
      db, [self, db, name](const std::optional<std::string>& error, std::shared_ptr<NimblyLoginZoneResponse> reply) {
        if (self) self->NimblyAfterChooseZone(db, name, error, std::move(reply));
      });
}

void startNimblyUIManager::NimblyAfterChooseZone(const std::string& db, const std::string& name,
                                                 const std::optional<std::string>& error,
                                                 std::shared_ptr<NimblyLoginZoneResponse> reply) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  HttpBehaviour* http = HttpBehaviour::instance();
  // The transport's error alert; the window's own alert of the same texts without a holder.
  auto showError = [this, holder](const std::string& code) {
    if (holder) holder->NimblyShowError(code, nullptr, false);
    else Refuse("error", code);
  };
  if (error && !error->empty()) {
    showError(*error);
    return;
  }
  // The transport is needed below for its server address, so its absence is reported like a
  // missing reply.
  if (!reply || !http) {
    showError(std::to_string(HttpBehaviour::kBadReply));
    return;
  }
  // Compares the new address with the current one, so it must run before serverURL is replaced. Up
  // to here nothing has been changed: a refused address leaves the server, the holder's zone and
  // the stored zone as they were.
  if (!NimblyZoneUrlAcceptable(reply->url, http->serverURL)) {
    plat::EngineLog::Error("zone entry: the game server address of zone " + db + " is not usable");
    showError(std::to_string(HttpBehaviour::kBadReply));
    return;
  }
  if (GenSDKHelper* sdk = Sdk()) sdk->selectServer(db);
  http->serverURL = reply->url;
  if (holder) {
    holder->NimblyserverDbName = db;
    holder->NimblyserverName = name;
  }
  // A name without a number keeps the earlier "LASTZONE", while SetCurrentZoneName below still
  // stores the full name.
  if (auto number = NimblyZoneDbNumber(db))
    LocalPrefs::SetInt("LASTZONE", *number);
  else
    plat::EngineLog::Warning("zone entry: zone " + db + " has no numeric database name; \"LASTZONE\" kept");
  LocalPlayerData::SetCurrentZoneName(db);
  if (seams().onZoneEntered) seams().onZoneEntered(*this, *reply);
  // A player without a nickname goes to the prologue or the nickname window, and the return keeps
  // the main window from opening as well.
  if (reply->needNickName) {
    GenSDKHelper* sdk = Sdk();
    const std::string channel = sdk ? sdk->Channel() : std::string();
    if (DialogManager* dialogs = DialogManager::instance()) dialogs->clearDebateStatus();
    SetActive(zone, false);
    SetActive(registerGroup, false);
    // The order is fixed, zone then channel; both windows are given the same two values.
    plat::ValueArray pars{plat::Value(db), plat::Value(channel)};
    if (sdk && sdk->HasPrologue())
      NimblyShowWindowWithOthersHide(nullptr, "ui_win_prologue", pars, true, nullptr);
    else
      NimblyShowWindow(nullptr, "ui_win_nickname", pars, true, nullptr);
    return;
  }
  const bool review = NimblyIsReviewZone(db);
  // May run later, when checkGuide calls it, so it holds only the bool worked out beforehand and
  // does not touch this window or db.
  auto toMain = [review] {
    UIController* c = UIController::instance();
    if (!c) return;
    if (review) return NimblyResetToReviewMain();
    if (seams().showSysNotice) seams().showSysNotice();
    c->ResetMain("ui_win_main", false, nullptr);
  };
  // With the seam filled, checkGuide decides when the main window opens, by calling the function
  // it is given.
  if (seams().checkGuide)
    seams().checkGuide(toMain);
  else
    toMain();
}
void startNimblyUIManager::OnzoneNameNimblyClick(plat::SceneObject*) { NimblyinitZoneInfo(); }
void startNimblyUIManager::oncloseNimblyClick(plat::SceneObject*) { SetActive(zones, false); }
void startNimblyUIManager::OnageBtnNimblyClick(plat::SceneObject*) { SetActive(AgePanel, true); }
void startNimblyUIManager::OnprivacyCloseBtnNimblyClick(plat::SceneObject*) { SetActive(AgePanel, false); }
void startNimblyUIManager::OnLanguageBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), "ui_win_ChangeLanguage", std::nullopt, true, nullptr);
}

const UIHandlers& startNimblyUIManager::Handlers() const {
  using W = startNimblyUIManager;
  // Built at the first call and shared by all instances of the window. It extends the base class's
  // table, so the base handlers stay in it; a new click method needs its own entry here.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnLoginNimblyClick)
                                      .NIMBLY_ON(W, OnAnonLoginNimblyClick)
                                      .NIMBLY_ON(W, OnLoginGameNimblyClick)
                                      .NIMBLY_ON(W, OnFacebookLoginGameNimblyClick)
                                      .NIMBLY_ON(W, OnRegisterNimblyClick)
                                      .NIMBLY_ON(W, OnCancelNimblyClick)
                                      .NIMBLY_ON(W, OnRegBtnNimblyClick)
                                      .NIMBLY_ON(W, OngotoGameNimblyClick)
                                      .NIMBLY_ON(W, OnzoneNameNimblyClick)
                                      .NIMBLY_ON(W, oncloseNimblyClick)
                                      .NIMBLY_ON(W, OnageBtnNimblyClick)
                                      .NIMBLY_ON(W, OnprivacyCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLanguageBtnNimblyClick);
  return table;
}
