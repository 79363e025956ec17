/*
 * Draws one stage row and decides whether its fight and sweep buttons are enabled. The list sets
 * LeaveCount, UseMat and isTimeOut on the row first; the binding then combines them with the
 * stage's own counts, the player's level and the session's bag and stage chain. The row only shows
 * these rules, and the window checks a click again by itself.
 */
#include "modes/stages/ActivityGuanQiaItem.h"

#include <optional>

#include "core/Format.h"
#include "modes/stages/ActivityPveLists.h"
#include "modes/stages/StageWidgets.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void ActivityGuanQiaItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  btnLabel = At<plat::ui::Label>(o, "labels", 1);
  unlockLevel = At<plat::ui::Label>(o, "labels", 2);
  leaveCount = At<plat::ui::Label>(o, "labels", 3);
  totalCount = At<plat::ui::Label>(o, "labels", 4);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  tiaozhanBtn = ObjectAt(o, "objects", 0);
  saodangBtn = ObjectAt(o, "objects", 1);
  countRoot = ObjectAt(o, "objects", 2);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 1)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void ActivityGuanQiaItem::NimblyDoBindValue(const ActivityXiaoGuanPtr& v) {
  // A null stage leaves the row's former contents in place.
  if (!v) return;
  const ActivityXiaoGuan& stage = *v;
  if (plat::ui::Label* l = title.get()) l->SetText(std::string());
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(kIconPrefix + std::to_string(stage.difficulty));
  if (plat::ui::Label* l = btnLabel.get()) l->SetText(Localised("tiaozhan"));
  const int32_t level = activity_pve::PlayerLevel();
  const std::optional<int32_t> held = activity_pve::HeldCount(UseMat);
  // Entry is paid by a free attempt or by the material: LeaveCount 0 with 2 held can pay, 0 with
  // none held cannot.
  const bool canPay = LeaveCount > 0 || (held && *held > 0);
  const bool belowLevel = level < stage.unlockLevel;
  // isTimeOut is true while time is left, hence the negation. Any of the three locks hides the
  // counts and disables the fight button.
  if (!isTimeOut || belowLevel || activity_pve::PredecessorBlocks(stage)) {
    SetActive(countRoot.get(), false);
    SetShown(unlockLevel.get(), true);
    // The level lock comes first in the text: level 20 against unlockLevel 30 names 30, even if
    // the predecessor also blocks. The other two locks share one text.
    if (plat::ui::Label* l = unlockLevel.get())
      l->SetText(belowLevel ? StringFormatArgs(Localised("unlockLevel"), stage.unlockLevel) : Localised("activityPveLocked"));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), false);
  } else {
    SetShown(unlockLevel.get(), false);
    SetActive(countRoot.get(), true);
    if (plat::ui::Label* l = leaveCount.get()) l->SetText(std::to_string(stage.xiaoguanLeaveCount));
    if (plat::ui::Label* l = totalCount.get()) l->SetText(std::to_string(stage.xiaoguanCount));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), canPay && stage.xiaoguanLeaveCount > 0);
  }
  // A sweep also needs the stage to have been passed already.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(
      saodangBtn.get(), !belowLevel && isTimeOut && canPay && stage.isPassed && stage.xiaoguanLeaveCount > 0);
}
