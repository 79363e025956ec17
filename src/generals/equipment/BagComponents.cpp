/*
 * Registers the bag windows and their views with the engine's type registry under fixed names. The
 * two windows and the bottom bar register through their own static methods, and the remaining
 * views are registered here directly.
 */
#include "generals/equipment/BagComponents.h"

#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageBottomView.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageCountPanels.h"
#include "generals/equipment/NimblyPackageItemProp.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/PackageChooseRewardList.h"
#include "generals/equipment/horsepackageNimblyUIManager.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

// Run this before a layout or window that names one of these classes is built, as the lookup goes
// by the registered name.
void RegisterBagComponents() {
  packageNimblyUIManager::RegisterWindowType();
  horsepackageNimblyUIManager::RegisterWindowType();
  NimblyPackageBottomView::RegisterComponent();
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  // Each string is the key the class is found by. It is separate from the C++ name, so renaming a
  // class does not change it, and the key has to stay equal to the name the layouts use.
  types.Register<NimblyPackageContentList>("NimblyPackageContentList");
  types.Register<NimblyPackageContentProp>("NimblyPackageContentProp");
  types.Register<NimblyPackageLeftInfoProp>("NimblyPackageLeftInfoProp");
  types.Register<NimblyPackageItemScrollList>("NimblyPackageItemScrollList");
  types.Register<NimblyPackageItemProp>("NimblyPackageItemProp");
  types.Register<NimblyPackageSellDetailProp>("NimblyPackageSellDetailProp");
  types.Register<NimblyPackageUseDetailProp>("NimblyPackageUseDetailProp");
  types.Register<PackageChooseRewardList>("PackageChooseRewardList");
  types.Register<PackageChooseRewardProp>("PackageChooseRewardProp");
  types.Register<NimblyHorsePackageList>("NimblyHorsePackageList");
  types.Register<NimblyHorsePackageProp>("NimblyHorsePackageProp");
}
