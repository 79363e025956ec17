/*
 * Binds a potion row through the widget set shared with the other potion rows. Which of the row's
 * two clicks is live depends on the held count of the potion.
 */
#include "modes/challenge/NimblyBaGuaYaoShuiList.h"

#include "generals/GeneralListViews.h"
#include "generals/NimblyYaoShuiPropItem.h"
#include "ui/OnClickWrapper.h"

namespace {

NimblyPotionRowWidgets WidgetsOf(const NimblyBaGuaYaoShuiPropItem& row) {
  // Matched by position, so the order must follow NimblyPotionRowWidgets.
  return {row.onDetailNimblyClick, row.onBtnNimblyClick, row.btn, row.num, row.exp, row.icon, row.frame};
}

}  // namespace

void NimblyBaGuaYaoShuiPropItem::SetUp() { NimblyPotionRowWidgets::Of(sceneObject()).Into(*this); }

void NimblyBaGuaYaoShuiPropItem::NimblyDoBindValue(const NimblyBaGuaYaoShuiPtr& v) {
  if (v) WidgetsOf(*this).Draw(v->name, v->name, v->exp);
}

bool NimblyBaGuaYaoShuiPropItem::NimblyCanClickDetail() { return val && generals_views::HeldCount(val->name) > 0; }

// The exact opposite of the detail test, so it is also true for a row without a value.
bool NimblyBaGuaYaoShuiPropItem::NimblyCanClickBtn() { return !NimblyCanClickDetail(); }
