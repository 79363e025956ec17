// The fight-soul page of the melee equipment window: the five slot cells of the shown copy, the
// chooser of one slot (the slot's soul and the arena's loose souls) and the four commands.
#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "generals/NimblyFightSoulScriptItem.h"
#include "generals/fightsoulNimblyUIManager.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleeCommands.h"
#include "modes/arena/MeleePvpDetailNimblyUIManager.h"
#include "records/SessionCore.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/WidgetSteps.h"

using arena_detail::Localised;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// The empty slot's title colour.
constexpr plat::Color kEmptyTitle{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = arena_detail::Holder();
  return h && h->playerInfo ? h->playerInfo->Level : 0;
}

bool Worn(const std::shared_ptr<FightSoul>& f) {
  return f && f->soulItem && f->soulItem->type != FightSoulType::FightSoulType_None;
}

void EnableOrange(const plat::LiveRef<plat::SceneObject>& button, bool on) {
  if (plat::SceneObject* b = button.get()) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, on);
}

plat::SceneObject* ObjectOf(const plat::Component* c) { return c ? c->sceneObject() : nullptr; }

}  // namespace

std::shared_ptr<FightSoul> MeleePvpDetailNimblyUIManager::EditedSlot() const {
  if (!currentWuJiang) return nullptr;
  auto slot = NimblyfindFightSoul(currentWuJiang->fightSouls, pos);
  return Worn(slot) ? slot : nullptr;
}

int32_t MeleePvpDetailNimblyUIManager::WornSouls() const {
  if (!currentWuJiang) return 0;
  return static_cast<int32_t>(std::count_if(currentWuJiang->fightSouls.begin(), currentWuJiang->fightSouls.end(), Worn));
}

bool MeleePvpDetailNimblyUIManager::Wears(int32_t type, bool othersOnly) const {
  if (!currentWuJiang) return false;
  for (const auto& f : currentWuJiang->fightSouls) {
    if (!Worn(f) || (othersOnly && f->pos == pos)) continue;
    if (f->soulItem->type == type) return true;
  }
  return false;
}

void MeleePvpDetailNimblyUIManager::NimblyLoadFightSoul() {
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  auto onClick = [self](const std::shared_ptr<FightSoul>& soul, int32_t slot, int32_t unlock) {
    if (MeleePvpDetailNimblyUIManager* w = self.get()) w->OnSlotNimblyClick(soul, slot, unlock);
  };
  for (int32_t i = 0; i < kSlots; ++i) {
    NimblyFightSoulScriptItem* cell = fightSoulItems[static_cast<size_t>(i)].get();
    if (!cell) continue;
    cell->NimblyBindValue(onClick, currentWuJiang ? NimblyfindFightSoul(currentWuJiang->fightSouls, i) : nullptr, i,
                          fightsoulNimblyUIManager::UnlockLevel(i));
  }
  SetText(quickchangesoulBtnL, Localised(WornSouls() == kSlots ? "fightsoul_yijianunload" : "fightsoul_yijianequip"));
}

void MeleePvpDetailNimblyUIManager::OnSlotNimblyClick(const std::shared_ptr<FightSoul>& /*soul*/, int32_t slot,
                                                      int32_t unlockLevel) {
  if (PlayerLevel() < unlockLevel) {
    if (NimblyFloatView* v = NimblyFloatView::instance())
      v->NimblyShow(StringFormatArgs(Localised("UnLockLevel"), unlockLevel), 2.0f, 0.5f);
    return;
  }
  SetShown(equipSoulObj.get(), true);
  pos = slot;
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  auto fill = [self] {
    if (MeleePvpDetailNimblyUIManager* w = self.get()) {
      w->LoadSoulDetail();
      w->LoadFightSoulItems();
    }
  };
  arena_detail::CacheThen(GetGroupName(), NimblyFightSoulList::kRowAsset, std::move(fill));
}

void MeleePvpDetailNimblyUIManager::LoadSoulDetail() {
  SetText(equipBtnTitle, Localised("FightSoul_unload"));
  SetText(tip, std::string());
  plat::SceneObject* shown[] = {ObjectOf(soulIcon.get()),   ObjectOf(soulLevel1.get()), ObjectOf(soulLevel2.get()),
                                ObjectOf(soulExp.get()),    ObjectOf(soulExpVal.get()), soulAttr.get(),
                                ObjectOf(soulAddVal.get()), ObjectOf(soulPinZhi.get())};
  const std::shared_ptr<FightSoul> slot = EditedSlot();
  if (!slot) {
    if (plat::ui::Sprite* f = soulFrame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(0));
    for (plat::SceneObject* o : shown) SetShown(o, false);
    SetText(soulTitle, "[e52c2c]" + Localised("fightsoul_0_0") + "[-]");
    if (plat::ui::Label* t = soulTitle.get()) t->color = kEmptyTitle;
    return;
  }
  for (plat::SceneObject* o : shown) SetShown(o, true);
  const FightSoulItem& soul = *slot->soulItem;
  NimblyHttpWrapper* h = arena_detail::Holder();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  const bool atMax = sys && soul.level == sys->fightSoulMaxLevel;
  // A bar without a positive divisor shows full.
  if (plat::ui::Slider* bar = soulExp.get())
    bar->SetValue(atMax || slot->needExp <= 0 ? 1.0f : static_cast<float>(slot->curExp) / static_cast<float>(slot->needExp));
  SetText(soulExpVal, atMax ? std::string() : std::to_string(slot->curExp) + "/" + std::to_string(slot->needExp));
  SetText(soulLevel1, std::to_string(soul.level));
  SetText(soulLevel2, NimblyStarHelper::NimblyLevelFormat(soul.level));
  const std::string kind = std::to_string(soul.type) + "_" + std::to_string(soul.subType);
  const std::string format = Localised("fightSoulValTitle_" + kind);
  if (soul.type < FightSoulType::FightSoulType_Exp) SetText(soulAddVal, StringFormatArgs(format, soul.addVal));
  else if (soul.type == FightSoulType::FightSoulType_Exp) SetText(soulAddVal, StringFormatArgs(format, soul.totalExp));
  else SetText(soulAddVal, StringFormatArgs(format, soul.addVal, soul.addVal_1));
  if (plat::ui::Sprite* f = soulFrame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(soul.star));
  NimblyFightSoulHelper::BindIconSprite(soulIcon.get(), soul.type, soul.star, soul.subType, false);
  SetText(soulTitle, Localised("fightsoul_" + kind));
  if (plat::ui::Label* t = soulTitle.get()) t->color = NimblyFightSoulHelper::NimblyTypeColor(soul.type, false);
  SetText(soulPinZhi, Localised("fightsoulpinzhi_" + std::to_string(soul.star)));
  if (plat::ui::Label* q = soulPinZhi.get()) q->color = NimblyFightSoulHelper::NimblyStarColor(soul.star, true);
}

std::vector<std::shared_ptr<FightSoulItem>> MeleePvpDetailNimblyUIManager::ChooserSouls(
    const std::vector<std::shared_ptr<FightSoulItem>>& souls, bool filled) {
  std::vector<std::shared_ptr<FightSoulItem>> out;
  for (const auto& s : souls) {
    if (!s) continue;
    const bool expSoul = s->type == FightSoulType::FightSoulType_Exp;
    if (filled ? !(expSoul && s->count == 0) : !expSoul) out.push_back(s);
  }
  if (!filled) std::reverse(out.begin(), out.end());
  return out;
}

void MeleePvpDetailNimblyUIManager::LoadFightSoulItems() {
  const bool filled = EditedSlot() != nullptr;
  soulRows.clear();
  for (auto& s : ChooserSouls(meleePvpEquipDetail->soulItems, filled)) {
    auto row = std::make_shared<NimblyCheckedFightSoulItem>();
    row->soulItem = std::move(s);
    soulRows.push_back(std::move(row));
  }
  if (NimblyFightSoulList* l = soulList.get()) {
    std::vector<NimblyCheckedFightSoulItemPtr> shown = soulRows;
    l->UpdateList(shown, 0, false);
    l->Reposition();
  }
  SetText(equipBtnTitle, Localised(filled ? "FightSoul_unload" : "FightSoul_equip"));
  EnableOrange(equipBtn, filled);
}

void MeleePvpDetailNimblyUIManager::DoItemClick(const NimblyCheckedFightSoulItemPtr& row) {
  if (!row || !row->soulItem) return;
  for (const auto& r : soulRows)
    if (r && r != row) r->isChecked = false;
  row->isChecked = !row->isChecked;
  if (NimblyFightSoulList* l = soulList.get()) l->NimblyRefresh();
  SetText(tip, std::string());
  const int32_t type = row->soulItem->type;
  if (EditedSlot()) {
    const auto checked = std::count_if(soulRows.begin(), soulRows.end(), [](const auto& r) { return r && r->isChecked; });
    if (checked == 0) {
      SetText(equipBtnTitle, Localised("FightSoul_unload"));
      EnableOrange(equipBtn, true);
    } else if (checked == 1) {
      SetText(equipBtnTitle, Localised("FightSoul_Change"));
      const bool refused = Wears(type, true);
      if (refused) SetText(tip, Localised("fightsoul_existtype"));
      EnableOrange(equipBtn, !refused);
    } else {
      SetText(equipBtnTitle, Localised("FightSoul_equip"));
      SetText(tip, Localised("fightsoul_morethanone"));
      EnableOrange(equipBtn, false);
    }
    return;
  }
  SetText(equipBtnTitle, Localised("FightSoul_equip"));
  const bool refused = Wears(type, false);
  if (refused) SetText(tip, Localised("fightsoul_existtypeequip"));
  EnableOrange(equipBtn, row->isChecked && !refused);
}

void MeleePvpDetailNimblyUIManager::OnEquipSoulBtnNimblyClick(plat::SceneObject* /*sender*/) {
  if (!currentWuJiang) return;
  int32_t soulId = 0;
  for (const auto& r : soulRows)
    if (r && r->isChecked && r->soulItem) {
      soulId = r->soulItem->id;
      break;
    }
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  if (soulId < 1)
    return melee::MeleeUnloadFightSoul(currentWuJiang->name, pos, [self](std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp> r) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->OnSoulReply(r, true);
    });
  melee::MeleeEquipFightSoul(currentWuJiang->name, pos, soulId, [self](std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp> r) {
    if (MeleePvpDetailNimblyUIManager* w = self.get()) w->OnSoulReply(r, false);
  });
}

void MeleePvpDetailNimblyUIManager::OnSoulReply(const std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp>& resp, bool unload) {
  const bool merged = resp && resp->success && NimblyMergeReply(*resp, false);
  if (unload) {
    if (!merged) return arena_detail::Toast("FightSoul_unloadFail");
    LoadSoulDetail();
    LoadFightSoulItems();
    EnableOrange(equipBtn, false);
    return;
  }
  LoadSoulDetail();
  LoadFightSoulItems();
}

void MeleePvpDetailNimblyUIManager::OnquickEquipSoulBtnNimblyClick(plat::SceneObject* /*sender*/) {
  if (!currentWuJiang) return;
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  melee::MeleeFightSoulOne(WornSouls() == kSlots, currentWuJiang->name,
                           [self](std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp> r) {
                             MeleePvpDetailNimblyUIManager* w = self.get();
                             if (!w || !r || !r->success) return;
                             // The merge reloads the slots, the attribute panel and the bonuses.
                             w->NimblyMergeReply(*r, false);
                           });
}

void MeleePvpDetailNimblyUIManager::OnsoulCloseBtnNimblyClick(plat::SceneObject* /*sender*/) {
  SetShown(equipSoulObj.get(), false);
}

void MeleePvpDetailNimblyUIManager::OnsoulStretchNimblyClick(plat::SceneObject* /*sender*/) {
  SetShown(equipSoulObj.get(), false);
}
