#pragma once
// The client's door to the Android host activity (the publisher's login, payment and tracking
// services), on the scene object "sdk": the start-up half of the bridge (SdkBridge) extended with
// login, payment and tracking. The client calls static methods of the host class
// "activity" by name with positional arguments (texts, 32-bit integers, booleans); the host
// answers with the call's value or later by calling one of four methods of this object by name
// ("doLoginSuccess", "doSubmitSuccess", "doLogout", "DoGameQuit"), which the engine delivers on
// the main thread. Integer answers are flags that count only when they are 1.
//
// The bridge also keeps the server's flags (`flags`) that choose the features and the payment
// route, the session identity the host needs (user id, player id, address) and the payment state
// of the running purchase. Everything runs on the main thread except SendMsg.
//
// Host answers and callback texts are outside input: a null or non-text answer is the empty
// text (or the configuration's fallback where one exists), a non-integer flag is not set.
// The bridge's own log never shows the inputs of the request signature, login tokens or
// payment receipts.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "boot/SdkBridge.h"
#include "core/Singleton.h"
#include "platform/engine/Value.h"

namespace plat {
class HostClass;
}
struct SubmitTypeInfo;
class NimblyHttpWrapper;

class GenSDKHelper : public SingletonBehaviour<GenSDKHelper>, public SdkBridge {
 public:
  // The host's callbacks, told to it by "init".
  static constexpr const char* kLoginCallback = "doLoginSuccess";
  static constexpr const char* kSubmitCallback = "doSubmitSuccess";
  static constexpr const char* kLogoutCallback = "doLogout";
  static constexpr const char* kQuitCallback = "DoGameQuit";
  // The text a refused second purchase gets back (the host's own failure text).
  static constexpr const char* kFailedResult = "-1";

  using SubmitBack = std::function<void(const std::string& result)>;
  using LoginSuccess = std::function<void(const std::vector<std::string>& parts)>;

  // A message posted with SendMsg, delivered later by method name on the main thread.
  struct Msg {
    std::string methodName;
    plat::Value val;
  };

  // The thirteen purchase arguments.
  struct Purchase {
    std::string serverid, serverName, playerId, playerName;
    int32_t level = 0, vipLevel = 0;
    std::string order, pid, pName, pData, money, point;
    SubmitBack submitback;
  };

  // A result callback carried as a window's open parameter (the pay-way window's last one).
  struct BoxedSubmitBack : plat::Boxed {
    explicit BoxedSubmitBack(SubmitBack f) : fn(std::move(f)) {}
    SubmitBack fn;
  };

  // ---- fields ----
  LoginSuccess onLoginSuccessAction;
  SubmitBack onSubmitback;
  std::optional<std::string> ip;  // null until the first login
  std::string base64;
  std::string playerId;
  std::string userId;
  bool isInSubmit = false;
  bool isInWebSubmit = false;
  std::string DeviceName;
  bool bMobile = true;
  bool isOpenPayment = false;
  bool isMicrosoftPay = false;
  std::map<std::string, std::string> iosPayItemInfo;

  // ---- start-up ----
  // Points the platform hooks of SysDelegate (the install report and the store hand-off among
  // them) and PresentationDelegate::inAudit at the bridge; the boot chain calls it once, when it
  // sets the bridge up, and the scene initialisation leaves the install report as it is.
  void BindSysDelegate() override;
  // The scene initialisation's step: when the host pays through its own page (is3rdSubmit),
  // onSubmitbackAction to the holder's result handler (LoginDelegate::payResult).
  static void BindPayBack();

  // Points the holder's main-sync payment seam (hostPayInfo) and its pay cache's payment-open
  // seam at the live bridge (either may come first).
  static void BindHolder(NimblyHttpWrapper* holder);

  // ---- host values (login and payment) ----
  bool isSelfLogin() { return AskFlag("isSelfLogin"); }
  std::string loginUrl() { return AskText("loginUrl").value_or(std::string()); }
  std::string chooseZoneUrl() { return AskText("chooseZoneUrl").value_or(std::string()); }
  bool sdkHideSubmit() { return AskFlag("hidePay"); }
  bool HideActivity() { return flags.isTest && AskFlag("hideActivity"); }
  bool is3rdSubmit() { return AskFlag("is3rdPay"); }
  bool isStandIOSSubmit() { return AskFlag("isStandardClientPay"); }
  bool submitShowLoading() { return AskFlag("payShowLoading"); }
  bool ShowUserCenter() { return AskFlag("usercenter"); }
  bool isShowFacebookLoginBtn() const { return loadValue("isShowFacebookLoginBtn", false); }
  std::string GetLoaclZoneTag() const { return std::string(); }
  void SetDeviceName(const std::string& name);
  // A configuration value; def when there is no configuration or no such key.
  std::string loadValue(const std::string& tag, const std::string& def) const;
  bool loadValue(const std::string& tag, bool def) const;

  // ---- flags ----
  bool HasPrologue() const { return flags.hasPrologue && !flags.isTest; }
  void SetHasPrologue(bool v) { flags.hasPrologue = v; }
  bool HideSubmit() const { return flags.hideSubmit; }
  bool bInAudit() const { return flags._binaudit; }
  int32_t PayType() const { return flags.PayType; }
  void SetIP(std::string v) { ip = std::move(v); }
  void SetUserId(std::string v) { userId = std::move(v); }
  void SetPlayerId(std::string v) { playerId = std::move(v); }
  void onSubmitbackAction(SubmitBack back) { onSubmitback = std::move(back); }

  // ---- login, logout, quit ----
  void login(LoginSuccess loginSuccess);
  void DoRegister(const std::string& userName) { CallHost("DoRegister", {plat::Value(userName)}); }
  void doFaceBookLogin() { CallHost("doFaceBookLogin"); }
  void selectServer(const std::string& id) { CallHost("selectServer", {plat::Value(id)}); }
  void userCenter(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                  const std::string& playerName, int32_t level, int32_t vipLevel);
  void hunter(const std::string& url) { CallHost("loadHunter", {plat::Value(url)}); }
  void doInstall() { CallHost("doInstall"); }
  void setSDKConfig(const std::string& key, const std::string& value) {
    CallHost("setSDKConfig", {plat::Value(key), plat::Value(value)});
  }
  void copyTextToClipboard(const std::string& text) { CallHost("CopyTextToClipboard", {plat::Value(text)}); }
  // The host's callbacks (also reached by name).
  void doLoginSuccess(const std::string& msg);
  void doLogout(const std::string& msg);
  void DoGameQuit(const std::string& needHint);
  // Saves the preference store, then asks the host to "finish".
  void doQuit();
  // Steps 3 to 6 of the host's logout: the common LogoutSequence (event 3, the logout reset, the
  // login server's address, the stack back to "ui_win_start"), then the shadow hidden, and at the
  // login window event 4 (SysMsgDef::Notify_ResetStart), on which it connects again.
  static void HostLogout(bool loginWindowWasCurrent);

  // ---- message queue ----
  // Appends a message (any thread); the bridge delivers one a frame, oldest first.
  static void SendMsg(const std::string& methodName, plat::Value val);
  static size_t PendingMessages();
  static void ClearMessages();

  // ---- payment ----
  void submit(const std::string& serverid, const std::string& serverName, const std::string& playerId,
              const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order,
              const std::string& pid, const std::string& pName, const std::string& pData, const std::string& money,
              const std::string& point, SubmitBack submitback);
  void submit(Purchase p);
  // The host's own payment page.
  void submit(const std::string& serverid, const std::string& serverName, const std::string& playerId,
              const std::string& playerName, int32_t level, int32_t vipLevel);
  void doPlatformSubmit(Purchase p);
  void doSelfWebSubmit(Purchase p);
  void doABWebSubmit(Purchase p);
  void doBFBSubmit(const std::string& payType, Purchase p);
  void doBFMSubmit(Purchase p);
  void doWCSubmit(Purchase p);
  void doAPSubmit(Purchase p);
  void doSubmitSuccess(const std::string& msg);
  void OnMicrosoftCheck(const std::string& orderInfo);
  // The application gained or lost focus (on a web route this ends the purchase on the client).
  void OnApplicationFocus(bool focus);

  std::string checkOrderUrl();
  bool enableABWebSubmit() const { return Route() == 1; }
  bool enableSelfWebSubmit() const { return Route() == 2; }
  bool enableBFBSubmit() const { return Route() == 3; }
  bool enableBFMSubmit() const { return Route() == 4; }
  bool enableWCSubmit() const { return false; }
  bool enableAPSubmit() const { return false; }
  std::string doABOrderUrl() { return AskText("doAibeiOrderUrl").value_or(std::string()); }
  static constexpr const char* doBFMOrderUrl = "doUnionOrder";
  static constexpr const char* doBFBOrderUrl = "upOrderTopayfu";
  static constexpr const char* doWCOrderUrl = "";
  static constexpr const char* doAPOrderUrl = "";
  std::string getReceiptCode(const std::string& receipt) const { return receipt; }
  void SetIosPayItemInfo(const std::vector<std::shared_ptr<SubmitTypeInfo>>& infoList);
  bool bIosPayItem(const std::string& itemId) const { return iosPayItemInfo.count(itemId) != 0; }
  // The own web order page's address for a purchase.
  std::string SelfWebOrderAddress(const Purchase& p);
  // Whether a text is an http or https address with a host.
  static bool IsWebAddress(const std::string& url);
  // Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~").
  static std::string UrlEncode(const std::string& text);

  // ---- tracking reports ----
  void createRole(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                  const std::string& playerName);
  void enterGame(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                 const std::string& playerName, int32_t level, int32_t vipLevel);
  void levelUp(const std::string& serverId, const std::string& serverName, const std::string& playerId,
               const std::string& playerName, int32_t level, int32_t vipLevel);
  void vipLevelup(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                  const std::string& playerName, int32_t level, int32_t vipLevel);
  void submitPVEMission(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                        const std::string& playerName, int32_t daGuanId, int32_t xiaoGuanId);
  void onSubmit(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order,
                const std::string& pid, const std::string& pName, const std::string& pData, const std::string& money,
                int32_t gold);
  void give(const std::string& serverId, const std::string& serverName, const std::string& playerId,
            const std::string& playerName, int32_t amount, const std::string& why, int32_t balance);
  void consume(const std::string& serverId, const std::string& serverName, const std::string& playerId,
               const std::string& playerName, int32_t amount, const std::string& why, int32_t balance,
               int32_t consumeType);
  void task(const std::string& serverId, const std::string& serverName, const std::string& playerId,
            const std::string& playerName, int32_t taskType, int32_t taskId, const std::string& taskName,
            int32_t taskState);
  // Reports that do nothing.
  void openAppStore(const std::string&) {}
  void addItem() {}
  void useItem() {}
  void getItem() {}
  void LogCompletedTutorialEvent(int32_t step);
  void LogCreateGroupEvent(const std::string& groupName, const std::string& groupLogo);
  void LogUnlockedAchievementItem(const std::string&) {}

  void EveryFrame() override;

 protected:
  void AfterAwake() override;
  void OnDestroy() override;

 private:
  // The route of a purchase: 1 to 4, or 0 for the host's payment.
  int32_t Route() const;
  std::shared_ptr<plat::HostClass> Activity();
  // Every host call of the bridge is logged (the request signature's inputs left out).
  plat::Value CallHost(const std::string& method, const plat::ValueArray& args = {}) override;
  bool AskFlag(const std::string& method);
  // The five texts that begin most host calls.
  plat::ValueArray Prefix(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                          const std::string& playerName) const;
  plat::Value IpValue() const { return ip ? plat::Value(*ip) : plat::Value(); }
  void TakeSubmitBack(SubmitBack& back);
  // A second purchase while one is in flight: refused, told to its own caller.
  bool RefuseWhileInSubmit(const Purchase& p);
  void ShowOrderFailure();
  // Opens a payment page in the browser; its close (or a focus change) ends the purchase.
  bool OpenPaymentPage(const std::string& url);
  // The purchase ended on the client without a result: the order check runs, no receipt.
  void EndWebSubmit();

  struct MsgQueue {
    std::mutex mu;
    std::deque<Msg> queue;
  };
  static MsgQueue& Queue();

  std::shared_ptr<plat::HostClass> activity_;
};
