/*
 * Carries login, payment and user-change results from posting threads to the main thread and acts
 * on them there. The Do methods of Results fill a slot and the Take methods empty it; EveryFrame
 * calls the Take methods in a fixed priority. A login taken this way becomes a server request
 * whose reply goes to afterLogin, and a payment goes to afterPay. BeginLogin and Pay set those
 * handlers, each call replacing the handler of the one before.
 */
#include "login/NimblyWPWrapper.h"

#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Login.h"
#include "records/Session.h"
#include "ui/LogoutSequence.h"
#include "ui/UIController.h"

// ---- Results ----

void NimblyWPWrapper::Results::DoPimloLogin(std::string userId, std::string token, std::string loginTime) {
  // The record is assembled before locking, so the lock covers only the move into the slot.
  PimloLoginRec rec{std::move(userId), std::move(token), std::move(loginTime)};
  plat::Monitor::Lock lock(pimloLoginLock);
  pimloLogin = std::move(rec);
}

void NimblyWPWrapper::Results::DoPimloPay(PimloPayResult rec) {
  plat::Monitor::Lock lock(pimloPayLock);
  // A payment result not yet taken is overwritten, so the slot holds just the latest.
  pimloPay = std::move(rec);
}

void NimblyWPWrapper::Results::DoChangeUser() {
  plat::Monitor::Lock lock(toChangeUserLock);
  toChangeUser = true;
}

std::optional<NimblyWPWrapper::PimloLoginRec> NimblyWPWrapper::Results::TakeLogin() {
  plat::Monitor::Lock lock(pimloLoginLock);
  std::optional<PimloLoginRec> out = std::move(pimloLogin);
  // Moving from an optional leaves it engaged with a moved-from value. Without this reset the next
  // frame would take the same login again with unspecified contents.
  pimloLogin.reset();
  return out;
}

std::optional<NimblyWPWrapper::PimloPayResult> NimblyWPWrapper::Results::TakePay() {
  plat::Monitor::Lock lock(pimloPayLock);
  std::optional<PimloPayResult> out = std::move(pimloPay);
  pimloPay.reset();
  return out;
}

bool NimblyWPWrapper::Results::TakeChangeUser() {
  plat::Monitor::Lock lock(toChangeUserLock);
  const bool was = toChangeUser;
  toChangeUser = false;
  return was;
}

bool NimblyWPWrapper::Results::HasLogin() {
  plat::Monitor::Lock lock(pimloLoginLock);
  return pimloLogin.has_value();
}

bool NimblyWPWrapper::Results::HasPay() {
  plat::Monitor::Lock lock(pimloPayLock);
  return pimloPay.has_value();
}

bool NimblyWPWrapper::Results::HasChangeUser() {
  plat::Monitor::Lock lock(toChangeUserLock);
  return toChangeUser;
}

// Works by taking and discarding, one lock at a time. The three slots are not cleared as a single
// step, so a result posted meanwhile can remain.
void NimblyWPWrapper::Results::Clear() {
  TakeLogin();
  TakePay();
  TakeChangeUser();
}

// ---- operations ----

void NimblyWPWrapper::BeginLogin(std::function<void(std::shared_ptr<UserLoginResponse>)> onLogin) {
  // Stored before _DoLogin runs, so the handler is in place even if the login result is posted
  // during that call. Pay keeps the same order.
  afterLogin = std::move(onLogin);
  if (_DoLogin) _DoLogin();
}

void NimblyWPWrapper::Pay(const std::string& gameZone, const std::string& userId, const std::string& goodId,
                          std::function<void(const PimloPayResult&)> afterPimloPay) {
  afterPay = std::move(afterPimloPay);
  if (_DoPay) _DoPay(gameZone, userId, goodId);
}

void NimblyWPWrapper::EnterGame() {
  if (_DoEnterGame) _DoEnterGame();
}

void NimblyWPWrapper::SendLogin(const PimloLoginRec& rec) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  // The login has already left its slot here, so a missing holder means it is dropped, not tried
  // again next frame.
  if (!w) {
    plat::EngineLog::Error("NimblyWPWrapper: no session holder; the channel login is not sent");
    return;
  }
  auto req = std::make_shared<NimblyPIMLOLoginReq>();
  req->userId = rec.userId;
  req->token = rec.token;
  req->loginTime = rec.loginTime;
  // The reply may come after this component is gone. The LiveRef lets the callback test for that,
  // where a raw this would dangle.
  plat::LiveRef<NimblyWPWrapper> self(this);
  w->NimblyPimloLogin(
      std::move(req),
      [self](std::shared_ptr<UserLoginResponse> resp) {
        if (self && self->afterLogin) self->afterLogin(std::move(resp));
      },
      nullptr);
}

void NimblyWPWrapper::ChangeUser() {
  UIController* ui = UIController::instance();
  plat::SceneObject* current = ui ? ui->CurrentWindowObject() : nullptr;
  // Only a window known to be the login window stops the logout; with no controller or no current
  // window the sequence still runs.
  if (current && current->name() == UIController::kLoginWindow) return;
  LogoutSequence::Run();
}

void NimblyWPWrapper::EveryFrame() {
  // Each return leaves the lower slots untouched for later frames. If all three are set, the first
  // call sends the login, the second handles the payment and the third the user change.
  if (auto login = results_->TakeLogin()) return SendLogin(*login);
  if (auto pay = results_->TakePay()) {
    // The result has been consumed by now, so without a handler it is discarded.
    if (afterPay) afterPay(*pay);
    return;
  }
  if (results_->TakeChangeUser()) ChangeUser();
}
