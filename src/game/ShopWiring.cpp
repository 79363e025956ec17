#include "game/ShopWiring.h"

#include "meta/shop/NimblyStoreItemList.h"
#include "meta/shop/PayWayNimblyUIManager.h"
#include "meta/shop/TomorrowGiftNimblyUIManager.h"
#include "meta/shop/buygiftNimblyUIManager.h"
#include "meta/shop/payNimblyUIManager.h"
#include "meta/shop/storeNimblyUIManager.h"

namespace game {

void WireShop() {
  // The recharge window (its list rows and rights page are added by the window itself).
  payNimblyUIManager::RegisterWindowType();
  // The pay-way choice of pay route 3 and the direct order routes.
  PayWayNimblyUIManager::RegisterWindowType();
  choosePayWayNimblyUIManager::RegisterWindowType();
  // The store (its tabs, rows and detail panel are added by the window itself).
  storeNimblyUIManager::RegisterWindowType();
  NimblyStoreItemProp::RegisterComponent();
  // The tomorrow gift.
  TomorrowGiftNimblyUIManager::RegisterWindowType();
  // The daily buy gift.
  buygiftNimblyUIManager::RegisterWindowType();
}

}  // namespace game
