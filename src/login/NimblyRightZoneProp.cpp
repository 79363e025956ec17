/*
 * Binds one zone to a row whose widgets are found by place in SetUp. Binding shows or hides the
 * content and writes the title, while the status icon is set in the check-state step. A negative
 * zoneId marks a filler, and both the bind and the click test follow that rule.
 */
#include "login/NimblyRightZoneProp.h"

#include "core/SysDelegate.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace {

plat::ui::WidgetLists* Lists(plat::SceneObject* o) { return o ? o->GetComponent<plat::ui::WidgetLists>() : nullptr; }

template <class T>
T* At(plat::SceneObject* o, const char* kind, size_t i) {
  plat::ui::WidgetLists* l = Lists(o);
  return l ? l->At<T>(kind, i) : nullptr;
}

plat::SceneObject* ObjectAt(plat::SceneObject* o, const char* kind, size_t i) {
  plat::ui::WidgetLists* l = Lists(o);
  return l ? l->ObjectAt(kind, i) : nullptr;
}

using widget_steps::ClickAt;
using widget_steps::SetText;

void SetIcon(plat::ui::Sprite* s, int32_t status) {
  if (!s) return;
  // A null icon name means the status has no icon, so the sprite must not be given one.
  if (const char* icon = NimblyZoneStatusSprite(status)) s->SetSpriteName(icon);
}

}  // namespace

std::string NimblyLocalZoneTitle(const ZoneStatus& zone) {
  // The format is looked up on each call, so a title made after a language change uses the new
  // text.
  return NimblyZoneTitle(SysDelegate::Localised("start_zoneformat"), zone);
}

void NimblyRightZoneProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  zoneName = At<plat::ui::Label>(o, "labels", 0);
  obj = ObjectAt(o, "objects", 0);
  checkObj = ObjectAt(o, "objects", 1);
  zoneStatus = At<plat::ui::Sprite>(o, "sprites", 0);
  onBtnNimblyClick = ClickAt(o, 0);
}

// The null test guards a row with no value yet. Zone 0 can be clicked; the filler's -1 cannot.
bool NimblyRightZoneProp::NimblyCanClickBtn() { return val && val->zoneId >= 0; }

void NimblyRightZoneProp::NimblyDoBindValue(const ZoneStatusPtr& zone) {
  if (!zone || zone->zoneId < 0) {
    // The title is not cleared, as it lies within the hidden content.
    if (plat::SceneObject* o = obj.get()) o->SetActive(false);
    return;
  }
  // Undoes the hiding when a row that held a filler is given a zone.
  if (plat::SceneObject* o = obj.get()) o->SetActive(true);
  SetText(zoneName.get(), NimblyLocalZoneTitle(*zone));
}

// Ignores the check state itself: the icon depends only on the status of the row's current value,
// which must be set before this runs.
void NimblyRightZoneProp::NimblyafterCheck(bool) {
  if (val) SetIcon(zoneStatus.get(), val->status);
}
