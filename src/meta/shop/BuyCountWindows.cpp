/*
 * Passes a single Register call on to each purchase window class's own registration function.
 */
#include "meta/shop/BuyCountWindows.h"

#include "meta/shop/buyConsumeGoodNimblyUIManager.h"
#include "meta/shop/buypowerNimblyUIManager.h"
#include "meta/shop/buysilverNimblyUIManager.h"

namespace buy_count_windows {

void Register() {
  buypowerNimblyUIManager::RegisterWindowType();
  buyConsumeGoodNimblyUIManager::RegisterWindowType();
  buysilverNimblyUIManager::RegisterWindowType();
}

}  // namespace buy_count_windows
