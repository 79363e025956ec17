#pragma once
// The window side of a real-money payment: the order is created for a recharge item
// ("CreateOnlyOrder"), then handed to the host with the window's after-check step. The step is
// bound to the window object that started the payment: when that object is gone by the time the
// check answers, the road still merges the reply and tells the session (event 134), and the
// window's step is skipped.
#include <functional>
#include <memory>

#include "platform/engine/SceneObject.h"

struct NimblyGiftItem;
struct NimblyCheckOrderResp;

namespace shop {

using AfterCheck = std::function<void(const std::shared_ptr<NimblyCheckOrderResp>&)>;

// Whether real-money payments are switched off by the configuration ("IsNoPay" true).
bool IsNoPay();

// A refused or failed order is shown by the request path and starts no payment.
void StartPayment(plat::SceneObject* owner, const std::shared_ptr<NimblyGiftItem>& item, AfterCheck afterCheck);

}  // namespace shop
