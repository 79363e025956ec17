#include "login/GenSDKHelper.h"
#include "boot/SdkHooks.h"

#include "core/Debuger.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "login/LoginDelegate.h"
#include "login/NimblyHunterer.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/io/PrefStore.h"
#include "records/MainSync.h"
#include "ui/LogoutSequence.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kRedacted = "<redacted>";

// The text of a callback argument; null and non-text values are the empty text.
std::string TextOf(const plat::Value& v) { return v.IsText() ? v.AsText() : std::string(); }

// A host call as the bridge's log shows it: the request signature's inputs and answer are left out.
std::string Describe(const std::string& method, const plat::ValueArray& args) {
  std::string out = "gensdkhelper: " + method + "(";
  const bool secret = method == "calcSign";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    if (secret) out += kRedacted;
    else if (args[i].IsNull()) out += "null";
    else out += args[i].ToDisplayString();
  }
  return out + ")";
}

}  // namespace

// ---- creation ----

void GenSDKHelper::AfterAwake() {
  activity_ = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  CallHost("init", {plat::Value(base64), plat::Value(sceneObject()->name()), plat::Value(kLoginCallback),
                    plat::Value(kSubmitCallback), plat::Value(kLogoutCallback), plat::Value(kQuitCallback)});
  NimblyHunterer::init();
  RegisterMessage(kLoginCallback, [this](const plat::Value& v) { doLoginSuccess(TextOf(v)); });
  RegisterMessage(kSubmitCallback, [this](const plat::Value& v) { doSubmitSuccess(TextOf(v)); });
  RegisterMessage(kLogoutCallback, [this](const plat::Value& v) { doLogout(TextOf(v)); });
  RegisterMessage(kQuitCallback, [this](const plat::Value& v) { DoGameQuit(TextOf(v)); });
}

void GenSDKHelper::OnDestroy() {
  ClearMessages();
}

std::shared_ptr<plat::HostClass> GenSDKHelper::Activity() {
  if (!activity_) activity_ = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  return activity_;
}

plat::Value GenSDKHelper::CallHost(const std::string& method, const plat::ValueArray& args) {
  Debuger::Log(Describe(method, args));
  auto host = Activity();
  if (!host) return plat::Value();
  return host->CallStatic(method, args);
}

bool GenSDKHelper::AskFlag(const std::string& method) {
  plat::Value v = CallHost(method);
  return (v.IsInt32() || v.IsInt64()) && v.ToInt64() == 1;
}

plat::ValueArray GenSDKHelper::Prefix(const std::string& serverId, const std::string& serverName,
                                      const std::string& player, const std::string& playerName) const {
  return {plat::Value(serverId), plat::Value(serverName), plat::Value(userId), plat::Value(player),
          plat::Value(playerName)};
}

// ---- start-up ----

void GenSDKHelper::BindSysDelegate() {
  BindBridgeHooks(this);
  plat::LiveRef<GenSDKHelper> self(this);
  SysDelegate::ReportInstall = [self]() {
    if (self) self->doInstall();
  };
  PresentationDelegate::inAudit = [self]() { return self && self->bInAudit(); };
}

void GenSDKHelper::BindPayBack() {
  GenSDKHelper* sdk = instance();
  if (!sdk || !sdk->is3rdSubmit()) return;
  // The host's page reports its result to the holder, whose handler runs the order check.
  sdk->onSubmitback = [](const std::string& result) {
    if (LoginDelegate::payResult) LoginDelegate::payResult(result);
  };
}

void GenSDKHelper::BindHolder(NimblyHttpWrapper* holder) {
  if (!holder) return;
  holder->hostPayInfo = [](const std::vector<std::shared_ptr<SubmitTypeInfo>>& infos, bool isMSPay, int32_t payType) {
    GenSDKHelper* sdk = instance();
    if (!sdk) return;
    sdk->SetIosPayItemInfo(infos);
    if (sdk->flags.isPlatformSubmit != isMSPay) sdk->flags.isPlatformSubmit = isMSPay;
    sdk->flags.PayType = payType;
  };
  holder->payCache.bridgeIsOpenPayment = [](bool open) {
    if (GenSDKHelper* sdk = instance()) sdk->isOpenPayment = open;
  };
  // The catalogue's payment operations reach the bridge through these slots.
  NimblyPayHost& pay = holder->payHost;
  pay.submit = [](const NimblyPayHost::Purchase& p, NimblyPayHost::ResultBack back) {
    GenSDKHelper* sdk = instance();
    if (!sdk) return plat::EngineLog::Error("gensdkhelper: no bridge; the purchase is dropped");
    sdk->submit(p.serverId, p.serverName, p.playerId, p.playerName, p.level, p.vipLevel, p.order, p.pid, p.pName,
                p.pData, p.money, p.point, std::move(back));
  };
  pay.onSubmit = [](const NimblyPayHost::Purchase& p) {
    if (GenSDKHelper* sdk = instance())
      sdk->onSubmit(p.serverId, p.serverName, p.playerId, p.playerName, p.level, p.vipLevel, p.order, p.pid, p.pName,
                    p.pData, p.money, p.gold);
  };
  pay.checkOrderUrl = [] {
    GenSDKHelper* sdk = instance();
    return sdk ? sdk->checkOrderUrl() : std::string();
  };
  pay.loginUrl = [] {
    GenSDKHelper* sdk = instance();
    return sdk ? sdk->loginUrl() : std::string();
  };
  pay.isStandIOSSubmit = [] {
    GenSDKHelper* sdk = instance();
    return sdk && sdk->isStandIOSSubmit();
  };
  pay.isPlatformSubmit = [] {
    GenSDKHelper* sdk = instance();
    return sdk && sdk->IsPlatformSubmit();
  };
  pay.anyWebRoute = [] {
    GenSDKHelper* sdk = instance();
    return sdk && (sdk->enableSelfWebSubmit() || sdk->enableABWebSubmit() || sdk->enableWCSubmit() ||
                   sdk->enableBFBSubmit() || sdk->enableBFMSubmit() || sdk->enableAPSubmit());
  };
  pay.isOpenPayment = [] {
    GenSDKHelper* sdk = instance();
    return sdk && sdk->isOpenPayment;
  };
  // The host's own payment page reports its result to the same handler as a routed purchase.
  LoginDelegate::payResult = [](const std::string& result) {
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) w->NimblyonPayBack(result);
  };
}

// ---- host values ----

void GenSDKHelper::SetDeviceName(const std::string& name) {
  DeviceName = name;
  bMobile = name.find("Desktop") == std::string::npos;
}

std::string GenSDKHelper::loadValue(const std::string& tag, const std::string& def) const {
  if (!config_) return def;
  auto v = config_(tag);
  return v ? *v : def;
}

bool GenSDKHelper::loadValue(const std::string& tag, bool def) const {
  if (!config_) return def;
  auto v = config_(tag);
  if (!v) return def;
  if (*v == "true" || *v == "True") return true;
  if (*v == "false" || *v == "False") return false;
  plat::EngineLog::Warning("configuration: \"" + tag + "\" is no flag; " + (def ? "true" : "false") + " applies");
  return def;
}

// ---- login, logout, quit ----

void GenSDKHelper::login(LoginSuccess loginSuccess) {
  onLoginSuccessAction = std::move(loginSuccess);
  CallHost("doLogin", {IpValue()});
}

void GenSDKHelper::doLoginSuccess(const std::string& msg) {
  Debuger::Log(std::string("gensdkhelper: doLoginSuccess(") + kRedacted + ")");
  if (!onLoginSuccessAction) return;
  std::vector<std::string> parts{msg, Channel(), SubChannel(), Platform(), Udid(), idfa(), androidid()};
  LoginSuccess action = onLoginSuccessAction;
  action(parts);
}

void GenSDKHelper::userCenter(const std::string& serverId, const std::string& serverName, const std::string& player,
                              const std::string& playerName, int32_t level, int32_t vipLevel) {
  plat::ValueArray args = Prefix(serverId, serverName, player, playerName);
  args.push_back(plat::Value(level));
  args.push_back(plat::Value(vipLevel));
  CallHost("userCenter", args);
}

void GenSDKHelper::doLogout(const std::string&) {
  Debuger::Log("gensdkhelper: doLogout");
  LocalPrefs::SetBool("IsLogin", false);
  LocalPrefs::SetString("PlayerId", std::string());
  // No purchase of the ended session can still report back.
  isInSubmit = false;
  isInWebSubmit = false;
  UIController* ui = UIController::instance();
  plat::SceneObject* current = ui ? ui->CurrentWindowObject() : nullptr;
  const bool atLogin = current && current->name() == UIController::kLoginWindow;
  HostLogout(atLogin);
}

void GenSDKHelper::HostLogout(bool loginWindowWasCurrent) {
  // Event 3, the logout reset, the login server's address, and the stack back to the login window
  // (which does nothing when the login window is current already).
  LogoutSequence::Run();
  if (loginWindowWasCurrent) {
    if (NimblyShadow* shadow = NimblyShadow::instance()) shadow->Hide();
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_ResetStart, plat::Value());
  } else {
    if (NimblyShadow* shadow = NimblyShadow::instance()) shadow->Hide();
  }
}

void GenSDKHelper::DoGameQuit(const std::string& needHint) {
  if (needHint != "1") return;
  plat::LiveRef<GenSDKHelper> self(this);
  if (!LoginDelegate::showQuit) {
    plat::EngineLog::Warning("gensdkhelper: the host asks to quit, and there is no quit confirmation");
    return;
  }
  LoginDelegate::showQuit([self] {
    if (self) self->doQuit();
  });
}

void GenSDKHelper::doQuit() {
  plat::PrefStore::Default().Save();
  CallHost("finish");
}

// ---- message queue ----

GenSDKHelper::MsgQueue& GenSDKHelper::Queue() {
  static MsgQueue q;
  return q;
}

void GenSDKHelper::SendMsg(const std::string& methodName, plat::Value val) {
  MsgQueue& q = Queue();
  std::lock_guard<std::mutex> lock(q.mu);
  q.queue.push_back(Msg{methodName, std::move(val)});
}

size_t GenSDKHelper::PendingMessages() {
  MsgQueue& q = Queue();
  std::lock_guard<std::mutex> lock(q.mu);
  return q.queue.size();
}

void GenSDKHelper::ClearMessages() {
  MsgQueue& q = Queue();
  std::lock_guard<std::mutex> lock(q.mu);
  q.queue.clear();
}

void GenSDKHelper::EveryFrame() {
  if (plat::InputState::Current().GetKeyUp(plat::KeyCode::Escape)) CallHost("gameQuit");
  std::optional<Msg> next;
  {
    MsgQueue& q = Queue();
    std::lock_guard<std::mutex> lock(q.mu);
    if (!q.queue.empty()) {
      next = std::move(q.queue.front());
      q.queue.pop_front();
    }
  }
  if (next && !sceneObject()->SendMessage(next->methodName, next->val))
    plat::EngineLog::Warning("gensdkhelper: no receiver for the message " + next->methodName);
}

// ---- tracking reports ----

namespace {
std::string RegTime() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  return holder ? holder->RegTime : std::string();
}
}  // namespace

void GenSDKHelper::createRole(const std::string& serverId, const std::string& serverName, const std::string& player,
                              const std::string& playerName) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.push_back(IpValue());
  a.push_back(plat::Value(RegTime()));
  CallHost("createRole", a);
}

void GenSDKHelper::enterGame(const std::string& serverId, const std::string& serverName, const std::string& player,
                             const std::string& playerName, int32_t level, int32_t vipLevel) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(level), plat::Value(vipLevel), IpValue(), plat::Value(RegTime())});
  CallHost("enterGame", a);
}

void GenSDKHelper::levelUp(const std::string& serverId, const std::string& serverName, const std::string& player,
                           const std::string& playerName, int32_t level, int32_t vipLevel) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(level), plat::Value(vipLevel), IpValue()});
  CallHost("levelUp", a);
}

void GenSDKHelper::vipLevelup(const std::string& serverId, const std::string& serverName, const std::string& player,
                              const std::string& playerName, int32_t level, int32_t vipLevel) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(level), plat::Value(vipLevel)});
  CallHost("vipLevelup", a);
}

void GenSDKHelper::submitPVEMission(const std::string& serverId, const std::string& serverName,
                                    const std::string& player, const std::string& playerName, int32_t daGuanId,
                                    int32_t xiaoGuanId) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(daGuanId), plat::Value(xiaoGuanId), IpValue()});
  CallHost("submitPVEMission", a);
}

void GenSDKHelper::onSubmit(const std::string& serverId, const std::string& serverName, const std::string& player,
                            const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order,
                            const std::string& pid, const std::string& pName, const std::string& pData,
                            const std::string& money, int32_t gold) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(level), plat::Value(vipLevel), plat::Value(order), plat::Value(pid),
                     plat::Value(pName), plat::Value(pData), plat::Value(money), plat::Value(gold)});
  CallHost("onPay", a);
}

void GenSDKHelper::give(const std::string& serverId, const std::string& serverName, const std::string& player,
                        const std::string& playerName, int32_t amount, const std::string& why, int32_t balance) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(amount), plat::Value(why), plat::Value(balance)});
  CallHost("give", a);
}

void GenSDKHelper::consume(const std::string& serverId, const std::string& serverName, const std::string& player,
                           const std::string& playerName, int32_t amount, const std::string& why, int32_t balance,
                           int32_t consumeType) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(amount), plat::Value(why), plat::Value(balance), plat::Value(consumeType)});
  CallHost("consume", a);
}

void GenSDKHelper::task(const std::string& serverId, const std::string& serverName, const std::string& player,
                        const std::string& playerName, int32_t taskType, int32_t taskId, const std::string& taskName,
                        int32_t taskState) {
  plat::ValueArray a = Prefix(serverId, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(taskType), plat::Value(taskId), plat::Value(taskName), plat::Value(taskState)});
  CallHost("task", a);
}

void GenSDKHelper::LogCompletedTutorialEvent(int32_t) { Debuger::Log("gensdkhelper:tutorial"); }
void GenSDKHelper::LogCreateGroupEvent(const std::string&, const std::string&) {
  Debuger::Log("gensdkhelper:creategroup");
}
