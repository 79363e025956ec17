/*
 * Shows both sides' skill items during a battle and slides one into view when its skill fires.
 * NimblyInitOther collects the items, so it has to run before NimblyInitWiseskillData, which
 * stores the ids and fills the items. Ids and items are parallel lists: NimblyTriggerWiseskill
 * finds the position of an id and moves the item at that same position. The trigger message is
 * heard only while the window is active, and NimblyResetWiseskillInfo brings the items back to
 * their starting look and place.
 */
#include "battle/windows/BattleWiseskillNimblyUIManager.h"

#include <algorithm>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"

namespace {

plat::ui::Sprite* IconOf(plat::SceneObject* item) {
  plat::SceneObject* o = item ? item->Find("Sprite_icon") : nullptr;
  return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
}

// The clamp matters because the slide passes 2 * t, which can run beyond 1 and would overshoot the
// target colour.
plat::Color LerpColor(plat::Color a, plat::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

plat::Vec3 LerpClamped(plat::Vec3 a, plat::Vec3 b, float t) { return plat::Vec3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

void BattleWiseskillNimblyUIManager::NimblyInitOther() {
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    const auto& items = lists->Get("objects2");
    if (!items.empty()) {
      // The first three objects are the player's and the next three the enemy's. A list of five
      // gives three and two; a list of three or fewer leaves the enemy side empty.
      for (size_t i = 0; i < 3 && i < items.size(); ++i) _myWiseskillItems.push_back(items[i]);
      if (items.size() > 3)
        for (size_t i = 3; i < 6 && i < items.size(); ++i) _enemyWiseskillItems.push_back(items[i]);
    }
  }
  // Needs the item lists filled above, since it moves their items to the start positions.
  NimblyResetWiseskillInfo();
}

void BattleWiseskillNimblyUIManager::Subscribe(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  const MsgAction action(this, &BattleWiseskillNimblyUIManager::NimblyTriggerWiseskill);
  if (on)
    bus->Subscribe(MsgDef::Notify_WiseSkill, action);
  else
    bus->Unsubscribe(MsgDef::Notify_WiseSkill, action);
}

void BattleWiseskillNimblyUIManager::NimblyDoActive() { Subscribe(true); }
void BattleWiseskillNimblyUIManager::NimblyDeActive() { Subscribe(false); }

void BattleWiseskillNimblyUIManager::OnDestroy() {
  Subscribe(false);
  UIManager::OnDestroy();
}

// Null entries are skipped and the rest close up: of three skills with the second one null, two
// ids remain and the third skill takes the second item. A null info gives an empty list.
std::vector<std::string> BattleWiseskillNimblyUIManager::NimblyGetWiseskillIdsByWiseSkillInfo(
    const std::shared_ptr<WiseSkillInfo>& info) {
  std::vector<std::string> ids;
  if (!info) return ids;
  for (const auto& skill : info->skill)
    if (skill) ids.push_back(NimblyGetWiseskillFullName(skill->name));
  return ids;
}

// currentBattleType must be set before this call. Outside Pvp the enemy's ids and items are left
// as they were, and a missing enemy record is only logged.
void BattleWiseskillNimblyUIManager::NimblyInitWiseskillData(const LevelInfo& level) {
  if (!level.enemyWiseSkill) plat::EngineLog::Info("enemyWiseSkill is null", this);
  std::vector<std::string> mine = NimblyGetWiseskillIdsByWiseSkillInfo(level.playerWiseSkill);
  if (currentBattleType == NimblyBattleType::Pvp)
    NimblyInitWiseskillData(mine, NimblyGetWiseskillIdsByWiseSkillInfo(level.enemyWiseSkill));
  else
    NimblyInitWiseskillData(mine);
}

void BattleWiseskillNimblyUIManager::NimblyInitWiseskillData(const std::vector<std::string>& myIds,
                                                            const std::vector<std::string>& enemyIds) {
  // The stored copies are what NimblyTriggerWiseskill searches later, so they must be the same
  // lists in the same order as those used to fill the items.
  _myWiseskillIds = myIds;
  _enemyWiseskillIds = enemyIds;
  NimblyInitWiseskillData(_myWiseskillItems, _myWiseskillIds);
  NimblyInitWiseskillData(_enemyWiseskillItems, _enemyWiseskillIds);
}

void BattleWiseskillNimblyUIManager::NimblyInitWiseskillData(const std::vector<std::string>& myIds) {
  _myWiseskillIds = myIds;
  NimblyInitWiseskillData(_myWiseskillItems, _myWiseskillIds);
}

void BattleWiseskillNimblyUIManager::NimblyInitWiseskillData(const Items& items, const std::vector<std::string>& ids) {
  // Hides the items without an id, from the last one down. With three items and one id, i takes 2
  // and then 1, and item 0 stays; with as many ids as items or more, the loop does not run.
  for (size_t i = items.size(); i-- > ids.size();)
    if (plat::SceneObject* item = items[i].get()) item->SetActive(false);
  if (ids.empty()) return;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  // The callback holds its own copies of the lists and not the window, so it can run after the
  // window has gone; the item references are tested one by one. Items are switched on only here,
  // so a null reply leaves them as they are.
  holder->NimblyCheckWiseSkillResp([items, ids](std::shared_ptr<NimblyInitWiseSkillResp> resp) {
    if (!resp) return;
    for (size_t i = 0; i < ids.size() && i < items.size(); ++i) {
      plat::SceneObject* item = items[i].get();
      if (!item) continue;
      item->SetActive(true);
      NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(ids[i], IconOf(item), false);
      plat::SceneObject* frame = item->Find("Sprite_frame");
      NimblyStarHelper::NimblyBindWiseSkillFrame(frame ? frame->GetComponent<plat::ui::Sprite>() : nullptr,
                                                 NimblyWiseSkillTbl::getFrameColor(ids[i]), false);
      plat::SceneObject* name = item->Find("Label_skillName");
      if (auto* label = name ? name->GetComponent<plat::ui::Label>() : nullptr)
        label->SetText(NimblyWiseSkillTbl::getName(ids[i]));
    }
  });
}

// Changes one axis and keeps the other: the player's items move vertically in a LimitBoss battle,
// and all other cases move horizontally. The choice must match the one in NimblyTriggerWiseskill,
// or a slide would begin away from the resting place.
void BattleWiseskillNimblyUIManager::NimblyInitwiseskillItemsPos(plat::SceneObject* item, bool isEnemy) const {
  if (!item) return;
  plat::Vec3 p = item->localPosition();
  if (isEnemy)
    p.x = ENEMY_WISESKILL_ITEM_START_POS_X;
  else if (currentBattleType == NimblyBattleType::LimitBoss)
    p.y = MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y;
  else
    p.x = MY_WISESKILL_ITEM_START_POS_X;
  item->SetLocalPosition(p);
}

void BattleWiseskillNimblyUIManager::NimblyResetWiseskillInfo() {
  // The slide has to stop first, or its next frame would move and tint an item that was just
  // reset.
  StopRoutine(kSlideRoutine);
  auto reset = [this](const Items& items, bool isEnemy) {
    for (const auto& ref : items) {
      plat::SceneObject* item = ref.get();
      if (!item) continue;
      if (plat::ui::Sprite* icon = IconOf(item)) icon->color = START_COLOR;
      NimblyInitwiseskillItemsPos(item, isEnemy);
    }
  };
  reset(_myWiseskillItems, false);
  reset(_enemyWiseskillItems, true);
}

void BattleWiseskillNimblyUIManager::NimblyTriggerWiseskill(const plat::Value& payload) {
  const size_t count = payload.IsArray() ? payload.AsArray().size() : 0;
  if (count < 2) {
    plat::EngineLog::Warning("error params count,objs.Length = " + std::to_string(count), this);
    return;
  }
  const plat::ValueArray& objs = payload.AsArray();
  // A name that is not text becomes empty, and a side flag that is not a bool counts as the
  // enemy's.
  const std::string name = objs[0].IsText() ? objs[0].AsText() : std::string();
  const bool mine = objs[1].IsBool() && objs[1].AsBool();
  const std::string id = NimblyGetWiseskillFullName(name);
  plat::EngineLog::Info(std::string("isMyselfTrigger = ") + (mine ? "True" : "False") + " wiseskillId = " + id, this);
  const std::vector<std::string>& ids = mine ? _myWiseskillIds : _enemyWiseskillIds;
  const Items& items = mine ? _myWiseskillItems : _enemyWiseskillItems;
  const auto at = std::find(ids.begin(), ids.end(), id);
  // The id must name one of the side's items: anything else is logged and shows nothing.
  const size_t index = static_cast<size_t>(at - ids.begin());
  if (at == ids.end() || index >= items.size() || !items[index].get()) {
    plat::EngineLog::Warning("wrong wiseskillId : " + id, this);
    return;
  }
  plat::SceneObject* item = items[index].get();
  const plat::Vec3 p = item->localPosition();
  // Both ends begin as the current position, so the branches below replace only the axis that
  // moves.
  plat::Vec3 start = p, end = p;
  if (!mine) {
    start.x = ENEMY_WISESKILL_ITEM_START_POS_X;
    end.x = ENEMY_WISESKILL_ITEM_END_POS_X;
  } else if (currentBattleType == NimblyBattleType::LimitBoss) {
    start.y = MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y;
    end.y = MY_LIMITBOSS_WISESKILL_ITEM_END_POS_Y;
  } else {
    start.x = MY_WISESKILL_ITEM_START_POS_X;
    end.x = MY_WISESKILL_ITEM_START_END_X;
  }
  // Started under the name that NimblyResetWiseskillInfo uses to stop it.
  StartRoutine(kSlideRoutine, WiseskillItemTranslate(this, item, start, end));
}

// Runs in three phases, moving in, holding and moving back, each timed from zero by the clock's
// delta time. The references are live ones because the window or the item may be destroyed between
// two frames.
plat::Routine BattleWiseskillNimblyUIManager::WiseskillItemTranslate(plat::LiveRef<BattleWiseskillNimblyUIManager> self,
                                                                    plat::LiveRef<plat::SceneObject> item,
                                                                    plat::Vec3 start, plat::Vec3 end) {
  auto dt = [] { return plat::Engine::Current().clock().deltaTime(); };
  float t = 0;
  while (t <= MOVING_TIME) {
    t += dt();
    if (!item) co_return;
    // At t = 0.25 the item is halfway, and from t = 0.5 the clamp holds it at the end position for
    // the rest of the phase.
    item->SetLocalPosition(LerpClamped(start, end, 2 * t));
    co_yield plat::NextFrame();
  }
  t = 0;
  // The hold touches neither item nor window, so it needs no check; the next phase tests both
  // again.
  while (t <= MAINTAIN_TIME) {
    t += dt();
    co_yield plat::NextFrame();
  }
  t = 0;
  while (t <= MOVING_TIME) {
    t += dt();
    // Needed for the two colours, which are members of the window.
    BattleWiseskillNimblyUIManager* me = self.get();
    if (!item || !me) co_return;
    // The same movement with the ends swapped, while the icon fades at the same pace: at t = 0.25
    // it is halfway to GRAY_COLOR. It keeps the grey afterwards until NimblyResetWiseskillInfo
    // restores START_COLOR.
    item->SetLocalPosition(LerpClamped(end, start, 2 * t));
    if (plat::ui::Sprite* icon = IconOf(item.get())) icon->color = LerpColor(me->START_COLOR, me->GRAY_COLOR, 2 * t);
    co_yield plat::NextFrame();
  }
}
