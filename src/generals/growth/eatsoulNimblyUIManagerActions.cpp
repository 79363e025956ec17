// The fight-soul window's requests: a row's click, equip, change and unload, the feeds of ticked
// souls and of experience souls, and what their replies redraw. The catalogue has merged each reply
// into the general's record and the fight-soul cache before these callbacks run.
#include <utility>

#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/growth/eatsoulNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "ui/FightSoulType.h"
#include "ui/UI3DFX.h"

namespace {

using W = eatsoulNimblyUIManager;
using generals_detail::L;
using generals_detail::Toast;

// The two-button question of the window: cancel does nothing, sure runs the action.
void Ask(W& w, const std::string& titleKey, const std::string& textKey, std::function<void()> onSure) {
  w.NimblyShowAlertView(L(titleKey), L(textKey), L("cancel"), nullptr, L("sure"), std::move(onSure), false);
}

}  // namespace

void eatsoulNimblyUIManager::Updated() {
  if (onUpdate) onUpdate();
}

void eatsoulNimblyUIManager::PlayExpFx() {
  if (UI3DFX* fx = expFx.get(); fx && !fx->IsPlaying()) fx->Play(nullptr);
}

// An experience feed's reply (a click's or the automatic one's): the level-up panel first; then,
// on success, each returned stack still counted whose row is listed redrawn in place, and one
// rebuild of the page for a stack emptied, absent or not listed.
void eatsoulNimblyUIManager::ExpFed(bool success, bool isLevelup,
                                    const std::vector<std::shared_ptr<FightSoulItem>>& stacks) {
  if (isLevelup) NimblyShowSuccess(pos);
  if (!success) return Toast(L("FightSoul_eatExpFail"));
  PlayExpFx();
  NimblyLoadDetail();
  bool rebuild = false;
  for (const auto& stack : stacks) {
    const auto shown = stack && stack->count > 0 ? RowOf(stack->id) : nullptr;
    if (shown) Redraw(shown);
    else rebuild = true;
  }
  if (rebuild) NimblyLoadFightSoulItems();
  NimblycheckEatBtnStatus();
  Updated();
}

// ---- a row's click ----

void eatsoulNimblyUIManager::NimblyDoItemClick(const NimblyCheckedFightSoulItemPtr& row) {
  if (!row || !row->soulItem) return;
  if (row->soulItem->type != FightSoulType::FightSoulType_Exp) {
    row->isChecked = !row->isChecked;
    Redraw(row);
    NimblyCheckBtnStatus(row);
    NimblycheckEatBtnStatus();
    NimblyShowEatExp();
    return;
  }
  // An experience soul is fed at once and never ticked.
  const auto slot = Slot();
  if (!slot) return;
  const int32_t level = slot->soulItem->level;
  if (level >= maxLevel) return Toast(L("fightsoul_maxlevel"));
  plat::LiveRef<W> self(this);
  if (level == maxLevel - 1 && static_cast<int64_t>(slot->curExp) + row->soulItem->totalExp > slot->needExp)
    return Ask(*this, "Hint", "eatFightsoulExp_max", [self, row] {
      if (W* w = self.get()) w->NimblydoEatExp(row);
    });
  NimblydoEatExp(row);
}

void eatsoulNimblyUIManager::NimblydoEatExp(const NimblyCheckedFightSoulItemPtr& row) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang || !row || !row->soulItem) return;
  plat::LiveRef<W> self(this);
  h->NimblyeatFightSoulExp(
      wuJiang->name, pos, row->soulItem->star,
      [self](bool success, bool isLevelup, std::shared_ptr<FightSoulItem> item) {
        if (W* w = self.get()) w->ExpFed(success, isLevelup, {std::move(item)});
      },
      nullptr);
}

// ---- equip, change or unload ----

void eatsoulNimblyUIManager::OnEquipBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang) return;
  plat::LiveRef<W> self(this);
  const auto ticked = Ticked();
  if (!ticked.empty() && ticked.front()->soulItem->id >= 1) {
    // Equipping into an empty slot and changing a worn soul are the same command.
    h->NimblyEquipFightSoul(
        wuJiang->name, pos, ticked.front()->soulItem->id,
        [self](bool) {
          W* w = self.get();
          if (!w) return;
          w->NimblyLoadDetail();
          w->NimblyLoadFightSoulItems();
          w->Updated();
          w->NimblyFightAdd();
        },
        nullptr);
    return;
  }
  // The soul comes back into the collection: there must be room for it beside the souls held,
  // counted as the capacity label counts them (experience souls left out).
  // Without the VIP level's record there is no room.
  if (static_cast<int64_t>(h->NimblyNimblyFightSoulCount()) + 1 > SoulRoom().value_or(0))
    return Toast(L("FightSoul_maxCount"));
  h->NimblyUnloadFightSoul(
      wuJiang->name, pos,
      [self](bool success) {
        W* w = self.get();
        if (!w) return;
        if (!success) return Toast(L("FightSoul_unloadFail"));
        w->NimblyLoadDetail();
        w->NimblyLoadFightSoulItems();
        w->Updated();
        w->NimblyFightAdd();
      },
      nullptr);
}

// ---- feeding ----

void eatsoulNimblyUIManager::OnEatBtnNimblyClick(plat::SceneObject*) {
  if (!Ticked().empty()) return Nimblyeatsoul();
  NimblyautoEatExp();
}

void eatsoulNimblyUIManager::Nimblyeatsoul() {
  if (!Slot()) return;
  const auto ticked = Ticked();
  std::vector<int32_t> ids;
  bool orange = false, higher = false;
  for (const auto& r : ticked) {
    ids.push_back(r->soulItem->id);
    orange = orange || r->soulItem->star > FightSoulStar::FightSoulStar_Purple;
    higher = higher || (fromSoul.soulItem && r->soulItem->star > fromSoul.soulItem->star);
  }
  plat::LiveRef<W> self(this);
  auto feed = [self, ids] {
    if (W* w = self.get()) w->NimblyEatFightSoul(ids);
  };
  if (orange) return Ask(*this, "tip", "fightsoul_eatpurple", feed);
  if (higher) return Ask(*this, "tip", "fightsoul_eathigher", feed);
  feed();
}

void eatsoulNimblyUIManager::NimblyEatFightSoul(const std::vector<int32_t>& ids) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang) return;
  // The host's item-use report of each eaten soul ("FightSoul_<id>") is the bridge's empty call.
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    for (size_t i = 0; i < ids.size(); ++i) sdk->useItem();
  plat::LiveRef<W> self(this);
  h->NimblyeatFightSoul(
      wuJiang->name, pos, ids,
      [self](bool success, bool isLevelup) {
        W* w = self.get();
        if (!w) return;
        if (isLevelup) w->NimblyShowSuccess(w->pos);
        if (success) w->PlayExpFx();
        w->NimblyLoadDetail();
        w->NimblyLoadFightSoulItems();
        w->Updated();
      },
      nullptr);
}

void eatsoulNimblyUIManager::NimblyautoEatExp() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto slot = Slot();
  if (!h || !slot) return;
  if (slot->soulItem->level >= maxLevel) return Toast(L("fightsoul_maxlevel"));
  plat::LiveRef<W> self(this);
  h->NimblyautoEatFightSoulExp(
      wuJiang->name, pos,
      [self](bool success, bool isLevelup, const std::vector<std::shared_ptr<FightSoulItem>>& items) {
        if (W* w = self.get()) w->ExpFed(success, isLevelup, items);
      },
      nullptr);
}
