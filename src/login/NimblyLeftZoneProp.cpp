/*
 * Finds a group row's widgets by their place in the asset's widget lists, then writes the group's
 * title into the label. SetUp must run before a bind can show text, because the bind uses the
 * label found there.
 */
#include "login/NimblyLeftZoneProp.h"

#include "core/Format.h"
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
  // A missing object or widget list gives null here instead of a crash.
  return l ? l->At<T>(kind, i) : nullptr;
}

using widget_steps::ClickAt;
using widget_steps::SetText;

}  // namespace

void NimblyLeftZoneProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  zone = At<plat::ui::Label>(o, "labels", 0);
  if (plat::ui::Sprite* check = At<plat::ui::Sprite>(o, "sprites", 0)) checkObj = check->sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
}

void NimblyLeftZoneProp::NimblyDoBindValue(const ZoonLeftItemPtr& group) {
  // A null group leaves the row's earlier text standing.
  if (!group) return;
  // A group with id 3 and zones 21 to 30 fills the range title with 21 and 30; id 0 takes the
  // own-zones title, which has no numbers.
  if (group->id < 1)
    SetText(zone.get(), SysDelegate::Localised("MyzoneProp_title"));
  else
    SetText(zone.get(),
            StringFormatArgs(SysDelegate::Localised("zoneProp1_title"), group->minZoonId, group->maxZoonId));
}
