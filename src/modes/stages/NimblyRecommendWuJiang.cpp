/*
 * Shows the generals recommended for a type, each with icon, title and a panel visible while
 * pressed. The view collects its items in SetUp, and NimblyBindValue reads the type's table row
 * and gives each item the name at its own position. SetUp has to come first, since binding only
 * fills items already collected.
 */
#include "modes/stages/NimblyRecommendWuJiang.h"

#include "modes/stages/detail/StageWidgets.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/UIController.h"

using namespace stages_detail;

std::vector<std::string> NimblyRecommendWuJiangTbl::GetWuJiangNames(const std::string& type) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return {};
  // The type is the row key and the row's cells are the names; an absent table or row gives an
  // empty list.
  return table->GetRowAll(type).value_or(std::vector<std::string>());
}

void NimblyRecommendWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  wuJiangTitle = At<plat::ui::Label>(o, "labels", 0);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
  SetShown(detailPanel.get(), false);
}

void NimblyRecommendWuJiangItem::NimblyBindValue(const std::string& wuJiangName) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), wuJiangName, false);
  if (plat::ui::Label* l = wuJiangTitle.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(wuJiangName));
}

void NimblyRecommendWuJiangItem::OnPress(bool isDown) {
  if (depth == -1) {
    UIController* c = UIController::instance();
    // Worked out at the first press and kept, then written to the panel at each press and release.
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  plat::ui::Panel* panel = detailPanel.get();
  if (!panel) return;
  panel->depth = depth;
  SetShown(panel, isDown);
}

void NimblyRecommendWuJiangView::SetUp() {
  wuJiangs.clear();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  for (size_t i = 0;; ++i) {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    // The first empty slot ends the list: with objects 0, 1 and 3 set, only 0 and 1 become items.
    if (!o) break;
    wuJiangs.emplace_back(o->GetOrAddComponent<NimblyRecommendWuJiangItem>());
  }
}

void NimblyRecommendWuJiangView::NimblyBindValue(const std::string& recommendType) {
  const std::vector<std::string> names = NimblyRecommendWuJiangTbl::GetWuJiangNames(recommendType);
  // Stops at the shorter of the two lists: with five items and three names, the last two items
  // stay as they were.
  for (size_t i = 0; i < wuJiangs.size() && i < names.size(); ++i)
    if (NimblyRecommendWuJiangItem* item = wuJiangs[i].get()) item->NimblyBindValue(names[i]);
}

void NimblyRecommendWuJiangView::RegisterComponents() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<NimblyRecommendWuJiangView>("NimblyRecommendWuJiangView");
  types.Register<NimblyRecommendWuJiangItem>("NimblyRecommendWuJiangItem");
}
