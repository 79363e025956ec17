/*
 * Draws one fight-soul slot in one of three states, worn, open and empty, or locked, and reports
 * its clicks. A bind stores the callback, soul, position and unlock level, then picks the state
 * from the soul's kind and the player's level. NimblyDoClick later hands the stored values back,
 * so a click reports what was last bound, whatever the state.
 */
#include "generals/NimblyFightSoulScriptItem.h"

#include <string>
#include <utility>

#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetText;
using widget_steps::SetShown;
// Gives 0 until the player info is known, so a slot with an unlock level above 0 is then drawn
// locked.
int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo->Level : 0;
}

}  // namespace

// ---- the slot cell ----

void NimblyFightSoulScriptItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  clickArea = ObjectAt(o, "clicks", 0);
  hint = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  addVal = At<plat::ui::Label>(o, "labels", 2);
  type = At<plat::ui::Label>(o, "labels", 3);
  fightSoulIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 1);
  backObj = ObjectAt(o, "objects", 0);
  valObj = ObjectAt(o, "objects", 1);
}

void NimblyFightSoulScriptItem::NimblyBindValue(OnClick onClick, std::shared_ptr<FightSoul> soul, int32_t slot,
                                                int32_t unlock) {
  onClickEvent = std::move(onClick);
  fightSoul = std::move(soul);
  pos = slot;
  unlockLevel = unlock;
  if (plat::SceneObject* c = clickArea.get()) {
    // The handler holds a live reference instead of a raw pointer, so a click after the component
    // is gone does nothing. Binding again replaces the handler and does not stack a second one.
    plat::LiveRef<NimblyFightSoulScriptItem> self(this);
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (auto* s = self.get()) s->NimblyDoClick(sender);
    };
  }
  const int32_t player = PlayerLevel();
  const FightSoulItem* item = fightSoul ? fightSoul->soulItem.get() : nullptr;
  // All three conditions are needed: a soul in a slot above the player's level is drawn as locked,
  // and one of kind None as an empty slot.
  if (item && player >= unlockLevel && item->type != FightSoulType::FightSoulType_None) {
    // The same sprite shows the soul at 96 and the plus sign at 40, so each of these states sets
    // its own size.
    if (plat::ui::Sprite* s = fightSoulIcon.get()) s->SetDimensions(kSoulIconSize, kSoulIconSize);
    SetShown(valObj.get(), true);
    SetShown(backObj.get(), true);
    SetShown(icon ? icon->sceneObject() : nullptr, false);
    SetShown(hint ? hint->sceneObject() : nullptr, false);
    SetText(level, NimblyStarHelper::NimblyLevelFormat(item->level));
    // Type 3 with subType 2 gives "3_2", hence the keys "fightSoulValTitle_3_2" and
    // "fightsoul_3_2".
    const std::string kind = std::to_string(item->type) + "_" + std::to_string(item->subType);
    // Kinds below red_1 fill one value into their title; from red_1 on the title is also given
    // addVal_1.
    SetText(addVal, item->type < FightSoulType::FightSoulType_red_1
                        ? StringFormatArgs(L("fightSoulValTitle_" + kind), item->addVal)
                        : StringFormatArgs(L("fightSoulValTitle_" + kind), item->addVal, item->addVal_1));
    NimblyFightSoulHelper::BindIconSprite(fightSoulIcon.get(), item->type, item->star, item->subType, false);
    SetText(type, L("fightsoul_" + kind));
    if (plat::ui::Label* t = type.get()) t->color = NimblyFightSoulHelper::NimblyTypeColor(item->type);
    return;
  }
  SetShown(valObj.get(), false);
  SetShown(hint ? hint->sceneObject() : nullptr, true);
  SetShown(backObj.get(), true);
  // The unlock level itself is enough: with unlockLevel 35, level 34 is locked and level 35 is
  // open.
  const bool locked = player < unlockLevel;
  SetShown(icon ? icon->sceneObject() : nullptr, locked);
  if (locked) {
    SetText(hint, StringFormatArgs(L("UnLockLevel"), unlockLevel));
  } else {
    if (plat::ui::Sprite* s = fightSoulIcon.get()) {
      NimblyAtlasHelper::NimblyBindSprite(s, kPlusAtlas, kPlusSprite, false);
      s->SetDimensions(kPlusSize, kPlusSize);
    }
    SetText(hint, L("fightsoulClick"));
  }
  // Both the locked and the empty text use this colour.
  if (plat::ui::Label* h = hint.get()) h->color = {1.0f, 1.0f, 0.6f, 1.0f};
}

void NimblyFightSoulScriptItem::NimblyDoClick(plat::SceneObject*) {
  if (onClickEvent) onClickEvent(fightSoul, pos, unlockLevel);
}
