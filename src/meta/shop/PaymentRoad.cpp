/*
 * Chains the steps of a payment through callbacks: create the order, pay with its serial number,
 * then run the caller's step on the check result. Each stage starts from the reply of the one
 * before, and a null or refused reply ends the chain.
 */
#include "meta/shop/PaymentRoad.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "resources/ResourceManager.h"

namespace shop {

bool IsNoPay() {
  ResourceManager* conf = ResourceManager::instance();
  if (!conf) return false;
  // The configuration is loaded before the lookup. A missing value, or one that is not a boolean,
  // counts as payments being on.
  conf->LoadConfig();
  auto v = conf->ConfigValue("IsNoPay");
  return v && v->IsBool() && v->AsBool();
}

void StartPayment(plat::SceneObject* owner, const std::shared_ptr<NimblyGiftItem>& item, AfterCheck afterCheck) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !item) return;
  auto req = std::make_shared<NimblyCreateOrderReq>();
  req->productId = item->id;
  // This reference does not stop the payment; it is only consulted when the check answers, to
  // decide whether afterCheck runs.
  plat::LiveRef<plat::SceneObject> alive(owner);
  h->NimblyCreateOnlyOrder(
      req,
      [item, alive, afterCheck](std::shared_ptr<NimblyCreateOrderResp> resp) {
        NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
        if (!holder || !resp) return;
        // An order the server did not create is not paid for.
        if (!resp->created) {
          plat::EngineLog::Warning("CreateOnlyOrder: the server created no order for product " + std::to_string(item->id));
          return;
        }
        holder->NimblyPay(item, resp->serialNum, [alive, afterCheck](std::shared_ptr<NimblyCheckOrderResp> check) {
          // The road has merged the reply already; the closed window's part is left out.
          if (!alive.get() || !afterCheck) return;
          afterCheck(check);
        });
      },
      nullptr);
}

}  // namespace shop
