/*
 * Draws one gift of a bond into a list cell and passes a newly chosen general on to the cells.
 * SetUp fetches the widgets by list name and index, so the prefab's widget order must match it. A
 * cell draws from two inputs, its gift and its general, which may arrive in either order; both
 * routes end in NimblyDoBindValue.
 */
#include "social/bonds/GiftList.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/bonds/GiftTable.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::ClickAt;
using widget_steps::SetText;

void GiftItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  preferenceIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void GiftItemProp::Detail(const std::shared_ptr<NimblyWuJiang>& general) {
  detail = general;
  NimblyDoBindValue(NimblyValue());
}

void GiftItemProp::NimblyDoBindValue(const GiftItemPtr& item) {
  if (!item || item->giftId.empty()) {
    if (OnClickWrapper* w = onDetailNimblyClick.get()) w->onClick = nullptr;
    if (plat::ui::Sprite* s = logo.get()) s->SetSpriteName("");
    if (plat::ui::Sprite* s = preferenceIcon.get()) s->SetSpriteName("");
    SetText(count, "");
    if (plat::ui::Sprite* s = frame.get()) s->SetSpriteName("ui_com_wupinbai2");
    return;
  }
  const auto name = ResTableFullNameWrapper::GetItem(GiftTable::tblName, item->giftId, GiftTable::giftName);
  const auto color = ResTableFullNameWrapper::GetItem(GiftTable::tblName, item->giftId, GiftTable::color);
  if (!name || !color) return;  // no row: the cell keeps what it showed
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), item->giftId, true);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), GiftTable::GetSwornGiftColor(item->giftId), true);
  SetText(count, std::to_string(item->count));
  // Without a general the preference sprite is left as it is; Detail binds the cell again once a
  // general arrives.
  if (!detail) return;
  plat::ui::Sprite* pref = preferenceIcon.get();
  if (!pref) return;
  if (item->status.empty()) {
    pref->SetSpriteName("");
    return;
  }
  // a status that is no number is drawn as "-1"
  int32_t status = -1;
  // stoi stops at the first character that is no digit, so the used count rejects a text such as
  // "2x". A status of "2" gives "ui_com_hgd03", the fallback -1 gives "ui_com_hgd00".
  try {
    size_t used = 0;
    status = std::stoi(item->status, &used);
    if (used != item->status.size()) status = -1;
  } catch (...) {
    status = -1;
  }
  pref->SetSpriteName("ui_com_hgd0" + std::to_string(status + 1));
}

void GiftList::Detail(const std::shared_ptr<NimblyWuJiang>& general) {
  // Pointers are compared, so a record changed in place does not redraw the cells.
  if (general == detail_) return;
  for (GiftItemProp* cell : sceneObject()->GetComponentsInChildren<GiftItemProp>(true)) cell->Detail(general);
  detail_ = general;
}
