#pragma once
// The Pimlo channel's login and payment results on the other phone platform: the platform layer
// posts them from its own threads into three result slots, each written and taken under its own
// lock; each frame the wrapper takes at most one of them on the main thread (a login first, then
// a payment result, then a user change) and acts on it there. The slot is cleared inside its lock
// before the result is used outside it. A login posted twice before a frame sends only the second.
// The layer is not part of this build: nothing creates the component here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/io/Monitor.h"

struct UserLoginResponse;

class NimblyWPWrapper : public SingletonBehaviour<NimblyWPWrapper> {
 public:
  struct PimloLoginRec {
    std::string userId, token, loginTime;
  };
  struct PimloPayResult {
    int32_t errCode = 0;
    std::string errMsg, gameId, goodId, goodName, goodPrice, orderId, playerId;
  };

  // The three result slots, reached by the platform layer from any thread.
  class Results {
   public:
    // Replaces a login not yet taken.
    void DoPimloLogin(std::string userId, std::string token, std::string loginTime);
    void DoPimloPay(PimloPayResult rec);
    void DoChangeUser();

    // The main thread's side: each takes and clears its slot under its lock.
    std::optional<PimloLoginRec> TakeLogin();
    std::optional<PimloPayResult> TakePay();
    bool TakeChangeUser();
    // Which slots are set (a look without taking).
    bool HasLogin();
    bool HasPay();
    bool HasChangeUser();
    void Clear();

   private:
    plat::Monitor pimloLoginLock;
    std::optional<PimloLoginRec> pimloLogin;
    plat::Monitor pimloPayLock;
    std::optional<PimloPayResult> pimloPay;
    plat::Monitor toChangeUserLock;
    bool toChangeUser = false;
  };

  // Installed by the platform's game code.
  std::function<void()> _DoLogin;
  std::function<void(const std::string& gameZone, const std::string& userId, const std::string& goodId)> _DoPay;
  std::function<void()> _DoEnterGame;
  // The login reply and the payment result go here.
  std::function<void(std::shared_ptr<UserLoginResponse>)> afterLogin;
  std::function<void(const PimloPayResult&)> afterPay;

  const std::shared_ptr<Results>& results() const { return results_; }
  void SetResults(std::shared_ptr<Results> r) { results_ = r ? std::move(r) : std::make_shared<Results>(); }

  void BeginLogin(std::function<void(std::shared_ptr<UserLoginResponse>)> afterLogin);
  void Pay(const std::string& gameZone, const std::string& userId, const std::string& goodId,
           std::function<void(const PimloPayResult&)> afterPimloPay);
  void EnterGame();

  void EveryFrame() override;

 private:
  void SendLogin(const PimloLoginRec& rec);
  // A user change away from the login window: the common logout sequence back to it.
  static void ChangeUser();

  std::shared_ptr<Results> results_ = std::make_shared<Results>();
};
