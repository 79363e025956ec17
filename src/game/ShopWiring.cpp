#include "game/ShopWiring.h"

#include "core/SocialMetaDelegate.h"
#include "meta/guides/RewardHubSeam.h"
#include "meta/shop/BuyCountWindows.h"
#include "meta/shop/HuoDongGiftPanels.h"
#include "meta/shop/jiangliNimblyUIManager.h"
#include "meta/shop/NimblyStoreItemList.h"
#include "meta/shop/PayWayNimblyUIManager.h"
#include "meta/shop/TomorrowGiftNimblyUIManager.h"
#include "meta/shop/LeiJiLoginGiftNimblyUIManager.h"
#include "meta/shop/buygiftNimblyUIManager.h"
#include "meta/shop/firstpaygiftNimblyUIManager.h"
#include "meta/shop/onlinegiftNimblyUIManager.h"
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
  onlinegiftNimblyUIManager::RegisterWindowType();
  firstpaygiftNimblyUIManager::RegisterWindowType();
  LeiJiLoginGiftNimblyUIManager::RegisterWindowType();
  // The reward hub with its start-up popup, and the entry selection other windows ask for once the
  // hub is shown.
  jiangliNimblyUIManager::RegisterWindowType();
  // The timed activity gift panels of the hub and their two stand-alone windows.
  huodong_gift_panels::Register();
  buy_count_windows::Register();
  RewardHubSeam::Current().select = [](plat::SceneObject* hub, int32_t id) {
    if (auto* w = hub ? hub->GetComponent<jiangliNimblyUIManager>() : nullptr) w->NimblyOnJiangLiItemNimblyClick(id);
  };
  SocialMetaDelegate::selectJiangLiEntry = [](int32_t id) {
    if (jiangliNimblyUIManager* w = jiangliNimblyUIManager::Current()) w->NimblyOnJiangLiItemNimblyClick(id);
  };
}

}  // namespace game
