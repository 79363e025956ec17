/*
 * Draws one opponent and guards the challenge against him with two values of the ladder state: the
 * challenges left and the cooldown. Loading sets both buttons from the count alone. Enabling
 * starts a routine that rereads the cooldown on each tick, keeps both buttons off while it lasts
 * and settles them by the count once it ends. Deactivating stops that routine by the name it was
 * started under.
 */
#include "modes/arena/pvphostilitydetailNimblyUIManager.h"

#include "core/Format.h"
#include "core/TimeTools.h"
#include "modes/arena/ArenaSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/TimedModes.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace arena_detail;

void pvphostilitydetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvphostilitydetailNimblyUIManager>("pvphostilitydetailNimblyUIManager");
}

void pvphostilitydetailNimblyUIManager::NimblyInitOther() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  formationBtn = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  tiaozhanBtn = plat::ui::At<plat::ui::Button>(o, "buttons", 1);
}

void pvphostilitydetailNimblyUIManager::NimblyLoadOtherParam(const Pars& pars) {
  PVPPlayerDetailBaseNimblyUIManager::NimblyLoadOtherParam(pars);
  // The ladder state is optional: a null or one-element list leaves it null, which the window then
  // treats as no challenges left and no cooldown running.
  pvpInfo = pars && pars->size() > 1 ? (*pars)[1].As<NimblyPVPInfo>() : nullptr;
}

void pvphostilitydetailNimblyUIManager::LoadButtons(bool enabled) {
  NimblyButtonHelper::NimblySetButtonEnabledYellow(formationBtn.get(), enabled, false);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), enabled, false);
}

void pvphostilitydetailNimblyUIManager::NimblyLoadValue() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyLoadValue();
  LoadButtons(pvpInfo && pvpInfo->leaveCount > 0);
}

void pvphostilitydetailNimblyUIManager::NimblyDoEnable() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyDoEnable();
  plat::LiveRef<pvphostilitydetailNimblyUIManager> self(this);
  // The session clock lowers the cached cooldown; the routine shows it on the challenge button.
  WindowCountdown::Start(*this, "ShowTime", [self](int64_t) {
    pvphostilitydetailNimblyUIManager* w = self.get();
    if (!w) return false;
    // The label is looked up until it is found and then kept, so later ticks don't search the
    // button's children again.
    if (!w->timeLabel_)
      if (plat::ui::Button* b = w->tiaozhanBtn.get()) w->timeLabel_ = b->sceneObject()->GetComponentInChildren<plat::ui::Label>(true);
    const int64_t t = w->pvpInfo ? w->pvpInfo->nextFightTime : 0;
    if (t > 0) {
      // A remaining time of 75 is shown as 01:15. Returning true keeps the routine going for
      // another tick.
      widget_steps::SetText(w->timeLabel_,
                            StringFormatArgs(Localised("pvpnexthostilitytime"), LocalUtils::Utils::MinuteSecondText(t)));
      w->LoadButtons(false);
      return true;
    }
    widget_steps::SetText(w->timeLabel_, Localised("pvphostility"));
    // The count is checked again here because the cooldown's end alone doesn't permit a challenge:
    // with none left both buttons stay disabled. Returning false ends the routine.
    w->LoadButtons(w->pvpInfo && w->pvpInfo->leaveCount > 0);
    return false;
  });
}

void pvphostilitydetailNimblyUIManager::NimblyDeActive() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyDeActive();
  WindowCountdown::Stop(*this, "ShowTime");
}
