/*
 * Puts a drop list on an object on demand; repeated calls refill the same list component.
 */
#include "modes/stages/NimblyDropItemList.h"

void NimblyDropItemList::ShowDrops(plat::SceneObject* obj, const std::vector<std::string>& items) {
  if (!obj) return;
  NimblyDropItemList* list = obj->GetOrAddComponent<NimblyDropItemList>();
  std::vector<std::string> names = items;
  list->UpdateList(names, 0, false);
  list->Reposition();
}
