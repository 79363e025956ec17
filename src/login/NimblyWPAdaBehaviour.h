#pragma once
// The host answers of a build on the other phone platform (channel "WP", orders checked under
// "checkMicrosoftOrder"), taken from callbacks that platform's layer installs, and the layer's
// messages to the game, delivered on the main thread one a frame to the receiving object by
// method name. The layer is not part of this build: nothing creates the component here, and every
// answer falls back to its default while no callback is installed.
//
// The layer reaches the adapter only through its Link, from any thread: the twelve callbacks are
// installed and read under one lock, the message queue is posted to and taken under another.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/io/Monitor.h"

class InterOp;

class NimblyWPAdaBehaviour : public SingletonBehaviour<NimblyWPAdaBehaviour> {
 public:
  static constexpr const char* kChannel = "WP";
  static constexpr const char* kCheckOrderURL = "checkMicrosoftOrder";
  static constexpr const char* kLoginURL = "WPLogin";
  static constexpr const char* kChooseZoneURL = "doChooseZone";
  static constexpr const char* kQuitMethod = "DoGameQuit";
  // The native library's message of a purchase (its text is the product id).
  static constexpr int32_t kPayMessage = 3;

  enum class CallbackId : int32_t { onLogin = 0, onPayback = 1, onLogout = 2, onQuit = 3 };
  struct CallbackRec {
    CallbackId id = CallbackId::onLogin;
    std::string msg;
  };

  using TextFn = std::function<std::string()>;
  using TextAction = std::function<void(const std::string&)>;
  using PayType = std::function<void(
      const std::string& serverid, const std::string& serverName, const std::string& playerId,
      const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order, const std::string& pid,
      const std::string& pName, const std::string& money, const std::string& point, const std::string& ip)>;
  using GameCenterAction = std::function<void(const std::string& serverid, const std::string& serverName,
                                              const std::string& playerId, const std::string& playerName)>;

  struct Callbacks {
    TextAction _Login;
    PayType _Pay;
    GameCenterAction _ToGameCenter;
    std::function<void()> _GameQuit;
    TextAction _GameUpdate;
    TextFn _GetChannel, _GetSubChannel, _GetPlatform, _GetUdid, _CheckOrderURL, _LoginURL, _ChooseZoneURL;
  };

  // What the platform layer calls, from its own threads.
  class Link {
   public:
    void SetCallback(TextAction _login, PayType _pay, GameCenterAction _toGameCenter, std::function<void()> _gameQuit,
                     TextAction _gameUpdate, TextFn _getChannel, TextFn _getSubChannel, TextFn _getPlatform,
                     TextFn _getUdid, TextFn _checkOrderURL, TextFn _loginURL, TextFn _chooseZoneURL);
    // Appends a message for the game; delivered on the main thread, one a frame, oldest first.
    void SendMsgToGame(CallbackId id, std::string msg);

    // The main thread's side.
    Callbacks Installed();
    std::optional<CallbackRec> TakeOldest();
    size_t Pending();
    // Forgets the callbacks and the queued messages.
    void Clear();

   private:
    plat::Monitor callbackLock;
    Callbacks callbacks;
    plat::Monitor callbackQueueLock;
    std::deque<CallbackRec> callbackQueue;
  };

  // ---- fields ----
  plat::LiveRef<plat::SceneObject> gb;  // receives the layer's messages
  std::string onLogin, onPayback, onLogout, onGameQuit;  // the method names they arrive under
  bool isMSPay = false;
  bool IsTestMode = false;

  const std::shared_ptr<Link>& link() const { return link_; }
  void SetLink(std::shared_ptr<Link> l) { link_ = l ? std::move(l) : std::make_shared<Link>(); }
  // The channel to the native library (none until the layer sets one up).
  void SetInterOp(std::shared_ptr<InterOp> op) { interOp_ = std::move(op); }

  // ---- operations ----
  void InitWP(plat::SceneObject* receiver, std::string onLogin, std::string onPayback, std::string onLogout,
              std::string onGameQuit);
  void Login(const std::string& ip);
  // Sends message 3 with the product id to the native library; the installed _Pay is not used.
  void Pay(const std::string& serverid, const std::string& serverName, const std::string& playerId,
           const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order,
           const std::string& pid, const std::string& pName, const std::string& money, const std::string& point,
           const std::string& ip);
  // The installed _GameQuit, else "DoGameQuit" with "1" delivered to the receiving object.
  void GameQuit();
  void ToGameCenter(const std::string& serverid, const std::string& serverName, const std::string& playerId,
                    const std::string& playerName);
  void GameUpdate(const std::string& url);

  std::string Channel();
  std::string SubChannel();
  std::string Platform();
  // The installed _GetUdid, else the device identifier the transport sends.
  std::string Udid();
  bool IsSelfLogin() const { return true; }
  std::string CheckOrderURL() const { return kCheckOrderURL; }
  std::string LoginURL();
  std::string ChooseZoneURL();
  bool Is3rdPay() const { return false; }

  // Delivers the oldest queued message.
  void EveryFrame() override;

 private:
  bool Deliver(const std::string& method, const std::string& arg);

  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  std::shared_ptr<InterOp> interOp_;
};
