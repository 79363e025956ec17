/*
 * Draws one row of the fight-soul pick list. SetUp takes the widgets from the row object by index,
 * and each later bind redraws them from the value. Both paths of the bind set the visibility of
 * every part they manage, so a row object bound again keeps nothing of its former soul.
 */
#include "generals/growth/NimblyFightSoulList.h"

#include "generals/growth/detail/FightSoulSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetShown;
using widget_steps::SetText;

plat::SceneObject* ObjectOf(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->sceneObject() : nullptr; }
plat::SceneObject* ObjectOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s ? s->sceneObject() : nullptr; }

}  // namespace

void NimblyFightSoulListItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  if (OnClickWrapper* w = widget_steps::ClickAt(o, 0)) onDetailNimblyClick = plat::LiveRef<OnClickWrapper>(w);
  frame = At<plat::ui::Sprite>(o, "sprites", 0);
  fightSoulIcon = At<plat::ui::Sprite>(o, "sprites", 1);
  level = At<plat::ui::Label>(o, "labels", 0);
  addVal = At<plat::ui::Label>(o, "labels", 1);
  levelBack = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
}

void NimblyFightSoulListItem::NimblyDoBindValue(const NimblyCheckedFightSoulItemPtr& value) {
  // A null value and a value without a soul are treated alike; past the early return both are
  // known to exist.
  const FightSoulItem* soul = value ? value->soulItem.get() : nullptr;
  if (!soul) {
    for (plat::SceneObject* o : {ObjectOf(level), levelBack.get(), ObjectOf(addVal), checkObj.get(), ObjectOf(fightSoulIcon)})
      SetShown(o, false);
    // The frame is not hidden, so a filler row still shows as an empty slot.
    if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(1));
    return;
  }
  for (plat::SceneObject* o : {ObjectOf(fightSoulIcon), ObjectOf(level), ObjectOf(addVal)}) SetShown(o, true);
  SetShown(checkObj.get(), value->isChecked);
  if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(soul->star));
  NimblyFightSoulHelper::BindIconSprite(fightSoulIcon.get(), soul->type, soul->star, soul->subType, false);
  const bool exp = soul->type == FightSoulType::FightSoulType_Exp;
  SetShown(levelBack.get(), !exp);
  // An experience soul with a count of 5 reads "x5"; another soul at level 12 reads "12".
  SetText(level, exp ? "x" + std::to_string(soul->count) : std::to_string(soul->level));
  SetText(addVal, growth_detail::SoulValue(*soul));
}
