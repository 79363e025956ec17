/*
 * Ties the horse view classes to the names by which the engine's type registry finds them, so that
 * a view can be created from a string. It keeps no state of its own: the entries go into the
 * registry's one shared instance.
 */
#include "generals/horses/HorseComponents.h"

#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/TalentDescProp.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

void RegisterHorseComponents() {
  // The strings are written by hand and equal the class names. Renaming a class does not change
  // its string, so code or assets that look the view up by name must be kept in step with what is
  // written here.
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<NimblyHorseList>("NimblyHorseList");
  types.Register<NimblyHorseItem>("NimblyHorseItem");
  types.Register<NimblyHorseFodderList>("NimblyHorseFodderList");
  types.Register<NimblyHorseFodderItem>("NimblyHorseFodderItem");
  types.Register<HorseTalentInitProp>("HorseTalentInitProp");
  types.Register<HorseTalentBatchRefreshOwnItem>("HorseTalentBatchRefreshOwnItem");
  types.Register<HorseTalentRefreshItem>("HorseTalentRefreshItem");
  types.Register<HorseTalentCustomItem>("HorseTalentCustomItem");
  types.Register<TalentDescProp>("TalentDescProp");
  types.Register<HorseTalentCustomWindow>("HorseTalentCustomWindow");
  types.Register<HorseTalentRefreshResultList>("HorseTalentRefreshResultList");
  types.Register<HorseTalentRefreshResultItem>("HorseTalentRefreshResultItem");
  types.Register<NimblyhorseDropList>("NimblyhorseDropList");
  types.Register<NimblyhorseDropItem>("NimblyhorseDropItem");
  types.Register<NimblyDropGuideList>("NimblyDropGuideList");
  types.Register<NimblydropGuideItem>("NimblydropGuideItem");
}
