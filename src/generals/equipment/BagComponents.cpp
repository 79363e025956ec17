#include "generals/equipment/BagComponents.h"

#include "generals/equipment/NimblyPackageBottomView.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageItemProp.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBagComponents() {
  packageNimblyUIManager::RegisterWindowType();
  NimblyPackageBottomView::RegisterComponent();
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<NimblyPackageContentList>("NimblyPackageContentList");
  types.Register<NimblyPackageContentProp>("NimblyPackageContentProp");
  types.Register<NimblyPackageLeftInfoProp>("NimblyPackageLeftInfoProp");
  types.Register<NimblyPackageItemScrollList>("NimblyPackageItemScrollList");
  types.Register<NimblyPackageItemProp>("NimblyPackageItemProp");
}
