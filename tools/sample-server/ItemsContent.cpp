#include "ItemsContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

constexpr int kSlots = 3;

// What one step of a level-up adds, and what a break-up adds.
constexpr int32_t kLevelLife = 20, kLevelHurt = 5, kLevelDefense = 3, kLevelPriceStep = 100;
constexpr int32_t kBreakLife = 100, kBreakHurt = 20, kBreakDefense = 10, kBreakLevelStep = 10;

NimblyEquipment* Piece(NimblyWuJiang& g, int32_t slot) {
  std::shared_ptr<NimblyEquipment>* pieces[] = {&g.weapon, &g.cloth, &g.accessory};
  if (slot < 0 || slot >= kSlots || !*pieces[slot]) return nullptr;
  NimblyEquipment* e = pieces[slot]->get();
  if (!e->detail) e->detail = std::make_shared<NimblyEquipAttrDetail>();
  return e;
}

std::shared_ptr<NimblyUseMaterial> Need(NimblyWuJiang& g, int32_t slot, int which) {
  std::shared_ptr<NimblyUseMaterial>* needs[][2] = {
      {&g.weaponMat1, &g.weaponMat2}, {&g.clothMat1, &g.clothMat2}, {&g.accMat1, &g.accMat2}};
  return *needs[slot][which];
}

int32_t* NextBreakLevel(NimblyWuJiang& g, int32_t slot) {
  int32_t* levels[] = {&g.nextBreakWeaponLevel, &g.nextBreakClothLevel, &g.nextBreakAccLevel};
  return levels[slot];
}

int32_t GeneralLevel(const NimblyWuJiang& g) { return g.detail ? g.detail->level : 0; }

bool IsLevelRefusal(int32_t status) { return status == 0 || status == 6 || status == 7 || status == 8; }
bool IsBreakSuccess(int32_t status) { return status == 0 || status == 3; }

}  // namespace

// The rules over the state, each run with the state's lock held.
struct ItemsRules {
  ItemsContent& c;

  NimblyWuJiang* General(const std::string& name) {
    auto it = c.generals_.find(name);
    return it == c.generals_.end() ? nullptr : it->second.get();
  }

  // 0 when the piece may rise one level, else the refusal (6, 7, 8).
  int32_t LevelRefusal(const NimblyWuJiang& g, const NimblyEquipment& e) const {
    if (e.detail->level >= c.limits_.maxEquipLevel) return 6;
    if (e.detail->level >= GeneralLevel(g)) return 7;
    if (c.player_->silver < e.nextLevelMoney) return 8;
    return 0;
  }
  // One level for its price; the silver spent.
  int32_t Raise(NimblyEquipment& e) {
    const int32_t cost = e.nextLevelMoney;
    c.player_->silver -= cost;
    NimblyEquipAttrDetail& d = *e.detail;
    ++d.level;
    d.life += kLevelLife;
    d.hurt += kLevelHurt;
    d.normalDefense += kLevelDefense;
    d.magicDefense += kLevelDefense;
    e.nextLevelMoney += kLevelPriceStep;
    return cost;
  }
  // The piece of the lowest level that may still rise, or null.
  NimblyEquipment* LowestRaisable(NimblyWuJiang& g) {
    NimblyEquipment* lowest = nullptr;
    for (int slot = 0; slot < kSlots; ++slot) {
      NimblyEquipment* e = Piece(g, slot);
      if (e && LevelRefusal(g, *e) == 0 && (!lowest || e->detail->level < lowest->detail->level)) lowest = e;
    }
    return lowest;
  }
  // The refusal of the lowest piece when none may rise (0 without pieces).
  int32_t AllRefusal(NimblyWuJiang& g) {
    NimblyEquipment* lowest = nullptr;
    for (int slot = 0; slot < kSlots; ++slot)
      if (NimblyEquipment* e = Piece(g, slot); e && (!lowest || e->detail->level < lowest->detail->level)) lowest = e;
    return lowest ? LevelRefusal(g, *lowest) : 0;
  }

  bool Met(const std::shared_ptr<NimblyUseMaterial>& need) const {
    if (!need || need->name.empty()) return false;
    auto it = c.bag_.find(need->name);
    return it != c.bag_.end() && it->second >= need->needCount;
  }
  // 0 when the slot may break up, else the refusal (1, 2, 4).
  int32_t BreakRefusal(NimblyWuJiang& g, int32_t slot) {
    NimblyEquipment* e = Piece(g, slot);
    if (!e || e->detail->breakLevel >= c.limits_.maxEquipStar) return 1;
    if (!Met(Need(g, slot, 0)) || !Met(Need(g, slot, 1))) return 2;
    if (GeneralLevel(g) < *NextBreakLevel(g, slot)) return 4;
    return 0;
  }
  // Spends the needs (never below 0) and raises the piece; the spent items' new counts go to mats.
  void BreakUp(NimblyWuJiang& g, int32_t slot, std::vector<std::shared_ptr<NimblyPackageItemInfo>>& mats) {
    NimblyEquipment* e = Piece(g, slot);
    if (!e) return;
    for (int which = 0; which < 2; ++which) {
      const auto need = Need(g, slot, which);
      if (!need || need->name.empty()) continue;
      int32_t& held = c.bag_[need->name];
      held = std::max(0, held - need->needCount);
      auto changed = std::find_if(mats.begin(), mats.end(), [&](const auto& m) { return m->itemId == need->name; });
      if (changed == mats.end()) {
        mats.push_back(std::make_shared<NimblyPackageItemInfo>());
        changed = mats.end() - 1;
      }
      (*changed)->itemId = need->name;
      (*changed)->count = held;
      ++need->needCount;
    }
    for (const auto& m : mats)
      if (m->count < 1) c.bag_.erase(m->itemId);
    NimblyEquipAttrDetail& d = *e->detail;
    ++d.breakLevel;
    d.life += kBreakLife;
    d.hurt += kBreakHurt;
    d.normalDefense += kBreakDefense;
    d.magicDefense += kBreakDefense;
    *NextBreakLevel(g, slot) += kBreakLevelStep;
  }
};

ItemsContent::ItemsContent(const MainSyncShape& shape) {
  auto sync = BuildMainSync(shape);
  for (const auto& g : sync->wuJiangDetails)
    if (g) generals_[g->name] = g;
  player_ = sync->resp && sync->resp->playerInfo ? sync->resp->playerInfo : std::make_shared<NimblyPlayerInfo>();
  for (const auto& item : sync->packageItems)
    if (item) bag_[item->itemId] = item->count;
}

void ItemsContent::SetGeneral(const NimblyWuJiang& general) {
  std::lock_guard<std::mutex> lock(mu_);
  generals_[general.name] = plat::proto::Clone(general);
}

void ItemsContent::SetPlayer(const NimblyPlayerInfo& player) {
  std::lock_guard<std::mutex> lock(mu_);
  player_ = plat::proto::Clone(player);
}

void ItemsContent::SetBagItem(const std::string& itemId, int32_t count) {
  std::lock_guard<std::mutex> lock(mu_);
  if (count < 1)
    bag_.erase(itemId);
  else
    bag_[itemId] = count;
}

void ItemsContent::SetLimits(const Limits& limits) {
  std::lock_guard<std::mutex> lock(mu_);
  limits_ = limits;
}

void ItemsContent::ForceStatus(const std::string& command, std::optional<int32_t> status) {
  std::lock_guard<std::mutex> lock(mu_);
  if (status)
    forced_[command] = *status;
  else
    forced_.erase(command);
}

std::optional<int32_t> ItemsContent::Forced(const std::string& command) const {
  auto it = forced_.find(command);
  return it == forced_.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

std::shared_ptr<NimblyWuJiang> ItemsContent::General(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = generals_.find(name);
  return it == generals_.end() ? nullptr : plat::proto::Clone(*it->second);
}

std::shared_ptr<NimblyPlayerInfo> ItemsContent::Player() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*player_);
}

int32_t ItemsContent::BagCount(const std::string& itemId) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = bag_.find(itemId);
  return it == bag_.end() ? 0 : it->second;
}

void ItemsContent::Register(GameServer& server) {
  server.Handle("LevelupEquip", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyNimblyEquipLevelupReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ItemsRules rules{*this};
    NimblyEquipLevelupResp r;
    NimblyWuJiang* g = rules.General(req->owner);
    NimblyEquipment* e = g ? Piece(*g, req->equipType) : nullptr;
    if (!e) {
      r.status = 0;
    } else if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
      const int steps = IsLevelRefusal(*forced) ? 0 : (*forced >= 1 && *forced <= 5 ? *forced : 1);
      for (int i = 0; i < steps; ++i) rules.Raise(*e);
    } else {
      r.status = rules.LevelRefusal(*g, *e);
      if (r.status == 0) {
        rules.Raise(*e);
        r.status = 9;
      }
    }
    if (g) r.wuJiang = plat::proto::Clone(*g);
    r.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(r);
  });

  // The automatic and all-slot level-ups: steps while they may, counted in the result.
  auto autoLevelup = [this](const std::string& command, bool allSlots, bool ownVocabulary) {
    return [this, command, allSlots, ownVocabulary](const Command& cmd) {
      auto req = cmd.Decode<NimblyNimblyEquipLevelupReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(mu_);
      ItemsRules rules{*this};
      NimblyEquipAutoLevelupRespExt r;
      r.resp = std::make_shared<NimblyEquipAutoLevelupResp>();
      NimblyWuJiang* g = rules.General(req->owner);
      NimblyEquipment* single = g && !allSlots ? Piece(*g, req->equipType) : nullptr;
      auto next = [&]() -> NimblyEquipment* {
        if (allSlots) return rules.LowestRaisable(*g);
        return single && rules.LevelRefusal(*g, *single) == 0 ? single : nullptr;
      };
      const std::optional<int32_t> forced = Forced(command);
      const bool forcedRefusal = forced && (ownVocabulary ? *forced != 0 : IsLevelRefusal(*forced));
      if (!g || (!allSlots && !single)) {
        r.resp->status = ownVocabulary ? 4 : 0;
      } else {
        int32_t steps = 0;
        if (!forcedRefusal)
          while (NimblyEquipment* e = next()) {
            r.resp->costMoney += rules.Raise(*e);
            ++steps;
          }
        r.resp->leave1Count = steps;
        const int32_t refusal = allSlots ? rules.AllRefusal(*g) : rules.LevelRefusal(*g, *single);
        if (forced)
          r.resp->status = *forced;
        else if (ownVocabulary)
          r.resp->status = steps > 0 ? 0 : (refusal == 6 ? 1 : refusal == 7 ? 2 : 3);
        else
          r.resp->status = steps > 0 ? 9 : refusal;
      }
      if (g) r.wuJiang = plat::proto::Clone(*g);
      r.playerInfo = plat::proto::Clone(*player_);
      return Answer::Ok(r);
    };
  };
  server.Handle("AutoLevelupEquip", autoLevelup("AutoLevelupEquip", false, false));
  server.Handle("LevelUpAllEquip", autoLevelup("LevelUpAllEquip", true, false));
  server.Handle("AutoLevelupAllEquip", autoLevelup("AutoLevelupAllEquip", true, true));

  // The break-ups: the selected slot, or every slot at the lowest break level.
  auto breakUp = [this](const std::string& command, bool allSlots) {
    return [this, command, allSlots](const Command& cmd) {
      auto req = cmd.Decode<NimblyEquipBreakupReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(mu_);
      ItemsRules rules{*this};
      NimblyEquipBreakupResp r;
      NimblyWuJiang* g = rules.General(req->owner);
      const std::optional<int32_t> forced = Forced(command);
      if (!g || (!allSlots && (req->equipType < 0 || req->equipType >= kSlots))) {
        r.status = 1;
      } else {
        const int32_t before = g->CurBreakLevel();
        std::vector<int32_t> slots;
        int32_t refusal = 0;
        for (int32_t slot = 0; slot < kSlots; ++slot) {
          if (allSlots ? (!Piece(*g, slot) || Piece(*g, slot)->detail->breakLevel != before) : slot != req->equipType)
            continue;
          const int32_t why = rules.BreakRefusal(*g, slot);
          if (forced ? IsBreakSuccess(*forced) : why == 0)
            slots.push_back(slot);
          else if (refusal == 0)
            refusal = why;
        }
        if (forced && !IsBreakSuccess(*forced)) slots.clear();
        for (int32_t slot : slots) rules.BreakUp(*g, slot, r.mats);
        if (forced)
          r.status = *forced;
        else if (slots.empty())
          r.status = refusal == 0 ? 1 : refusal;
        else
          r.status = g->CurBreakLevel() > before ? 3 : 0;
      }
      if (g) r.wuJiang = plat::proto::Clone(*g);
      return Answer::Ok(r);
    };
  };
  server.Handle("EquipBreakup", breakUp("EquipBreakup", false));
  server.Handle("BreakUpAllEquip", breakUp("BreakUpAllEquip", true));
}

}  // namespace sample
