/*
 * Fills one selectable opponent slot and reports clicks on it by position. SetUp collects the
 * widgets, NimblyBindValue stores the slot's position with its opponent, and NimblyCheckValue
 * compares that position with the chosen one, so binding has to come before checking. The click
 * handler goes through DoOnClick, which reads the stored fields, so a rebound slot reports its new
 * opponent.
 */
#include "modes/arena/NimblyWangZheOneOppScript.h"

#include <string>
#include <utility>

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/WangZheRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyWangZheOneOppScript::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyWangZheOneOppScript>("NimblyWangZheOneOppScript");
}

void NimblyWangZheOneOppScript::SetUp() {
  plat::SceneObject* o = sceneObject();
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  armyName = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  armyObj = plat::ui::ObjectAt(o, "objects", 0);
  checkedObj = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* f = plat::ui::ObjectAt(o, "objects", 2)) fx = f->GetComponentInChildren<UI3DFX>(true);
  onClickWrapper = widget_steps::ClickAt(o, 0);
}

void NimblyWangZheOneOppScript::NimblyBindValue(int32_t i, const std::shared_ptr<NimblyWangZheOpp>& o, ClickEvent action) {
  index = i;
  opp = o;
  onClickEvent = std::move(action);
  if (OnClickWrapper* w = onClickWrapper.get()) {
    // The handler holds a live reference instead of the raw pointer, so a click arriving after the
    // slot is gone does nothing.
    plat::LiveRef<NimblyWangZheOneOppScript> self(this);
    w->onClick = [self](plat::SceneObject* sender) {
      if (NimblyWangZheOneOppScript* s = self.get()) s->DoOnClick(sender);
    };
  }
  SetText(playerName, o ? EscapeMarkup(o->nickName) : std::string());
  SetText(level, o ? NimblyStarHelper::NimblyLevelFormat(o->level) : std::string());
  SetText(rank, o ? std::to_string(o->rank) : std::string());
  // A null opponent gives blank labels and takes the same path as one without a legion.
  const bool army = o && !o->armyName.empty();
  SetShown(armyObj.get(), army);
  if (army) SetText(armyName, EscapeMarkup(o->armyName));
}

void NimblyWangZheOneOppScript::NimblyCheckValue(int32_t checkIndex) {
  // With checkIndex 2 the slot bound at 2 lights up and a slot bound at 1 switches off, so the
  // owner has to call this on the old and the new slot when the choice moves.
  const bool on = checkIndex == index;
  SetShown(checkedObj.get(), on);
  UI3DFX* f = fx.get();
  if (!f) return;
  if (!on)
    f->Stop();
  else if (!f->IsPlaying())
    f->Play(nullptr);
}

void NimblyWangZheOneOppScript::DoOnClick(plat::SceneObject*) {
  if (onClickEvent) onClickEvent(index, opp);
}
