/*
 * Fills three labels from a prestige record and shows an explanation panel for as long as it is
 * pressed. Binding hides that panel too, so a redraw during a press closes it.
 */
#include "social/bonds/PrestigeInfoProp.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void PrestigeInfoProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  prestigeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  critLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  defCritLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  detailPanel = plat::ui::ObjectAt(o, "objects", 0);
}

void PrestigeInfoProp::NimblyBindValue(const std::shared_ptr<PrestigeInfo>& info) {
  SetShown(detailPanel.get(), false);
  // Without a record the three labels keep their last texts.
  if (!info) return;
  SetText(prestigeLabel, StringFormatArgs(SysDelegate::Localised("prestigeNum"), info->prestige));
  SetText(critLabel, StringFormatArgs(SysDelegate::Localised("critNum"), info->crit));
  SetText(defCritLabel, StringFormatArgs(SysDelegate::Localised("defCritNum"), info->defCrit));
}

void PrestigeInfoProp::OnPress(bool isDown) {
  plat::SceneObject* d = detailPanel.get();
  if (!d) return;
  // A negative depth means it is not computed yet. The result is kept for later presses, with 0
  // when there is no controller.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = c ? c->CalcDepthOffset() : 0;
  }
  if (auto* p = d->GetComponent<plat::ui::Panel>()) p->depth = depth;
  SetShown(d, isDown);
}
