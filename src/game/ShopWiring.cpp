#include "game/ShopWiring.h"

#include "meta/shop/PayWayNimblyUIManager.h"
#include "meta/shop/payNimblyUIManager.h"

namespace game {

void WireShop() {
  // The recharge window (its list rows and rights page are added by the window itself).
  payNimblyUIManager::RegisterWindowType();
  // The pay-way choice of pay route 3 and the direct order routes.
  PayWayNimblyUIManager::RegisterWindowType();
  choosePayWayNimblyUIManager::RegisterWindowType();
}

}  // namespace game
