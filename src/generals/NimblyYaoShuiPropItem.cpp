/*
 * Finds, draws and gates the widgets of a potion row. Of and Into fill a row class once in SetUp,
 * and Draw later works on a struct rebuilt from that row's members, so other rows with the same
 * members can share both steps. The held count decides the look and also which of the two clicks
 * is open.
 */
#include "generals/NimblyYaoShuiPropItem.h"

#include <string>

#include "generals/GeneralListViews.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::ClickAt;
using widget_steps::SetText;
using widget_steps::SetShown;

void SetColor(const plat::LiveRef<plat::ui::Sprite>& s, plat::Color c) {
  if (plat::ui::Sprite* p = s.get()) p->color = c;
}

}  // namespace

NimblyPotionRowWidgets NimblyPotionRowWidgets::Of(plat::SceneObject* o) {
  NimblyPotionRowWidgets w;
  w.detail = ClickAt(o, 0);
  w.button = ClickAt(o, 1);
  w.btn = ObjectAt(o, "clicks", 1);
  w.num = At<plat::ui::Label>(o, "labels", 0);
  w.exp = At<plat::ui::Label>(o, "labels", 1);
  w.icon = At<plat::ui::Sprite>(o, "sprites", 0);
  w.frame = At<plat::ui::Sprite>(o, "sprites", 1);
  return w;
}

void NimblyPotionRowWidgets::Draw(const std::string& iconName, const std::string& bagName, int32_t expValue) const {
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), iconName, false);
  // The frame colour is looked up by the icon's name, while the count below is looked up by
  // bagName; swapping the two would mix up the lookups.
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(iconName), false);
  const int32_t count = generals_views::HeldCount(bagName);
  if (count > 0) {
    SetColor(icon, generals_views::kHeldIcon);
    SetShown(btn.get(), false);
    if (plat::ui::Label* l = num.get()) {
      // Switched on again because the branch for a missing potion deactivates the label's object.
      l->sceneObject()->SetActive(true);
      l->SetText("x" + std::to_string(count));
    }
  } else {
    SetColor(icon, generals_views::kMissingIcon);
    SetShown(btn.get(), true);
    if (plat::ui::Label* l = num.get()) l->sceneObject()->SetActive(false);
  }
  SetText(exp, "+" + std::to_string(expValue));
}

void NimblyYaoShuiPropItem::SetUp() { NimblyPotionRowWidgets::Of(sceneObject()).Into(*this); }

bool NimblyYaoShuiPropItem::Held() const { return val && generals_views::HeldCount(val->name) > 0; }

void NimblyYaoShuiPropItem::NimblyDoBindValue(const NimblyYaoShuiItemPtr& v) {
  if (!v) return;
  // Aggregate initialisation goes by position, so this list must follow the order in which
  // NimblyPotionRowWidgets declares its members.
  NimblyPotionRowWidgets{onDetailNimblyClick, onBtnNimblyClick, btn, num, exp, icon, frame}.Draw(
      kIconPrefix + std::to_string(v->id), v->name, v->exp);
}

bool NimblyYaoShuiPropItem::NimblyCanClickDetail() { return Held(); }
// The exact opposite of the detail click, so one of the two is open at any time; a row without a
// value counts as not held.
bool NimblyYaoShuiPropItem::NimblyCanClickBtn() { return !Held(); }
void NimblyYaoShuiPropItem::HideBtn() { SetShown(btn.get(), false); }
