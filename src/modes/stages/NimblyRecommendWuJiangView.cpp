/*
 * SetUp collects the items, and NimblyBindValue later pairs them by position with the names of one
 * table row, so SetUp has to run first.
 */
#include "modes/stages/NimblyRecommendWuJiangView.h"

#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"

void NimblyRecommendWuJiangView::SetUp() {
  // Cleared first so that a repeated SetUp does not list the same items twice.
  wuJiangs.clear();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  for (size_t i = 0;; ++i) {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    // The first index without an object ends the scan, so objects after a gap are not picked up.
    if (!o) break;
    wuJiangs.emplace_back(o->GetOrAddComponent<NimblyRecommendWuJiangItem>());
  }
}

void NimblyRecommendWuJiangView::NimblyBindValue(const std::string& recommendType) {
  const std::vector<std::string> names = NimblyRecommendWuJiangTbl::GetWuJiangNames(recommendType);
  for (size_t i = 0; i < wuJiangs.size() && i < names.size(); ++i)
    if (NimblyRecommendWuJiangItem* item = wuJiangs[i].get()) item->NimblyBindValue(names[i]);
}

void NimblyRecommendWuJiangView::RegisterComponents() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<NimblyRecommendWuJiangView>("NimblyRecommendWuJiangView");
  types.Register<NimblyRecommendWuJiangItem>("NimblyRecommendWuJiangItem");
}
