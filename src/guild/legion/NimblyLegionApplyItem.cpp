/*
 * Looks up the row's widgets by slot number and then fills them from an application record. SetUp
 * has to run before a bind, because the bind writes through the references SetUp stores.
 */
#include "guild/legion/NimblyLegionApplyItem.h"

#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void NimblyLegionApplyItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 1);
}

void NimblyLegionApplyItem::NimblyDoBindValue(const NimblyApplyRecordPtr& record) {
  // A null record leaves the row showing whatever it showed before.
  if (!record) return;
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), record->headTexture, false);
  // The name is text a player chose, so its markup is escaped.
  SetText(nickName, EscapeMarkup(record->nickName));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(record->level));
}
