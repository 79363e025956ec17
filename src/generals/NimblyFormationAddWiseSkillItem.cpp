/*
 * Draws a wise-skill slot as locked, open and empty, or filled, and routes its click. The slot's
 * Index decides through formation_wise whether it is open, so Index must be set before the bind.
 * The first bind also finds the widgets and attaches the click.
 */
#include "generals/NimblyFormationAddWiseSkillItem.h"

#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

namespace {

using formation_base::At;
using formation_base::ObjectAt;
using formation_base::SetShown;

// Accepts null, so a slot whose sprite was not found can still be bound.
template <class W>
void ShowWidget(W* w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// A click wrapper on the component's own object that calls back while the component lives.
template <class C>
void BindOwnClick(C* c) {
  auto* wrapper = c->sceneObject()->template GetOrAddComponent<OnClickWrapper>();
  plat::LiveRef<C> self(c);
  wrapper->onClick = [self](plat::SceneObject*) {
    if (C* s = self.get()) s->OnClick();
  };
}

}  // namespace

void NimblyFormationAddWiseSkillItem::NimblyDoBindValue(const WiseSkillDataPtr& data) {
  plat::SceneObject* o = sceneObject();
  if (!_hasInitUi) {
    _hasInitUi = true;
    _open = ObjectAt(o, "objects", 0);
    _notOpen = ObjectAt(o, "objects", 1);
    _icon = At<plat::ui::Sprite>(o, "sprites", 0);
    _frame = At<plat::ui::Sprite>(o, "sprites", 1);
    BindOwnClick(this);
  }
  Data = data;
  const bool open = NimblyCheckIsOpen();
  SetShown(_notOpen.get(), !open);
  // Open and empty shows _open, open with a skill shows _icon, and locked shows neither, even when
  // data is given.
  SetShown(_open.get(), open && !data);
  ShowWidget(_icon.get(), open && data);
  if (!data) {
    NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), 0, false);
    return;
  }
  NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(data->skillId), false);
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(data->skillId, _icon.get(), false);
}

void NimblyFormationAddWiseSkillItem::OnClick() {
  if (NimblyCheckIsOpen()) {
    // The slot passes itself, so the receiver can read its Index and Data; without an action the
    // click does nothing.
    if (OnAddBtnNimblyClickAction) OnAddBtnNimblyClickAction(this);
    return;
  }
  formation_base::Toast(StringFormatArgs(formation_base::Localised("wiseSkill_openLevel"), formation_wise::OpenLevel(Index)));
}
