/*
 * Binds one selectable flag picture, taking both atlas and sprite name from the record, so no
 * table is read while rows are drawn.
 */
#include "guild/legion/NimblyLegionFlagItem.h"

#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/WidgetSteps.h"

void NimblyLegionFlagItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  flag = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionFlagItem::NimblyDoBindValue(const NimblyLegionFlagPtr& value) {
  // A null record keeps the picture already drawn.
  if (!value) return;
  NimblyAtlasHelper::NimblyBindSprite(flag.get(), value->atlasName, value->name, true);
}
