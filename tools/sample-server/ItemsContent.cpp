#include "ItemsContent.h"

#include <algorithm>
#include <climits>
#include <string_view>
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
    if (item) {
      bag_[item->itemId] = item->count;
      records_[item->itemId] = item;
    }
  SetHorses(SampleHorses());
  SetHorseSouls(SampleHorseSouls());
  fodders_["fodder_hay"] = 5;
  if (!generals_.empty() && horses_.size() > 1) horses_[1]->owner = generals_.begin()->first;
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

void ItemsContent::SetBagRecord(const NimblyPackageItemInfo& item) {
  std::lock_guard<std::mutex> lock(mu_);
  records_[item.itemId] = plat::proto::Clone(item);
  if (item.count < 1)
    bag_.erase(item.itemId);
  else
    bag_[item.itemId] = item.count;
}

void ItemsContent::SetHorses(const std::vector<NimblyHorseBase>& horses) {
  std::lock_guard<std::mutex> lock(mu_);
  horses_.clear();
  for (const auto& h : horses) horses_.push_back(plat::proto::Clone(h));
}

void ItemsContent::SetHorseSouls(const std::vector<NimblyHorseSoul>& souls) {
  std::lock_guard<std::mutex> lock(mu_);
  horseSouls_.clear();
  for (const auto& h : souls) horseSouls_.push_back(plat::proto::Clone(h));
}

std::vector<NimblyHorseBase> ItemsContent::Horses() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<NimblyHorseBase> out;
  for (const auto& h : horses_) out.push_back(*h);
  return out;
}

std::vector<NimblyHorseSoul> ItemsContent::HorseSouls() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<NimblyHorseSoul> out;
  for (const auto& h : horseSouls_) out.push_back(*h);
  return out;
}

int32_t ItemsContent::FodderCount(const std::string& fodderName) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = fodders_.find(fodderName);
  return it == fodders_.end() ? 0 : it->second;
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
  RegisterHorses(server);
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

// ---- the horse bag's commands ----

namespace {

constexpr int32_t kCustomBoxType = 10;
constexpr const char* kCustomBoxPrefix = "horsebox_";
constexpr int32_t kCustomBoxStar = 5;
constexpr int32_t kSilverPerUse = 100;

std::shared_ptr<NimblyHorseBase> MakeHorse(int32_t id, const std::string& kind, int32_t star, int32_t level) {
  auto h = std::make_shared<NimblyHorseBase>();
  h->horseId = id;
  h->horseName = kind;
  h->star = star;
  h->level = level;
  return h;
}

std::shared_ptr<NimblyFodder> MakeFodder(const std::string& name, int32_t count) {
  auto f = std::make_shared<NimblyFodder>();
  f->fodderName = name;
  f->count = count;
  return f;
}

bool IsPlainHorse(const NimblyHorseBase& h) { return !h.isAwake && h.level == 1 && h.curExp == 0 && h.owner.empty(); }

// The free id after the horses'.
int32_t NextHorseId(const std::vector<std::shared_ptr<NimblyHorseBase>>& horses) {
  int32_t id = 1;
  for (const auto& h : horses) id = std::max(id, h->horseId + 1);
  return id;
}

// The fodder that decomposing one horse gives, by its star.
void DecomposeYield(const NimblyHorseBase& h, NimblyHorseDecomposeResp& r) {
  r.addFodders.push_back(MakeFodder(h.star <= 3 ? "fodder_hay" : "fodder_bean", std::max(1, h.star + h.level - 1)));
}

std::shared_ptr<NimblyRewardItem> MakeReward(const std::string& name, int64_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
  return r;
}

std::shared_ptr<NimblyHorseTalentCustom> CustomBox(const std::string& boxId) {
  auto c = std::make_shared<NimblyHorseTalentCustom>();
  c->horseName = boxId.starts_with(kCustomBoxPrefix) ? boxId.substr(std::string_view(kCustomBoxPrefix).size()) : "";
  c->star = kCustomBoxStar;
  for (int32_t i = 0; i < 4; ++i) {
    auto t = std::make_shared<NimblyHorseTalentInfo>();
    t->talentId = 101 + i;
    t->talentLevel = 3 + i;
    t->pos = i;
    t->attributeNum = std::to_string(10 * (i + 1));
    c->horseTalentInfos.push_back(t);
  }
  return c;
}

}  // namespace

std::vector<NimblyHorseBase> ItemsContent::SampleHorses() {
  std::vector<NimblyHorseBase> out;
  for (const auto& h : {MakeHorse(1, "horse_chitu", 5, 20), MakeHorse(2, "horse_dilu", 4, 5),
                        MakeHorse(3, "horse_jueying", 3, 1), MakeHorse(4, "horse_jueying", 2, 1)})
    out.push_back(*h);
  return out;
}

std::vector<NimblyHorseSoul> ItemsContent::SampleHorseSouls() {
  std::vector<NimblyHorseSoul> out;
  for (auto [kind, count] : {std::pair<const char*, int32_t>{"horse_chitu", 12}, {"horse_dilu", 3}}) {
    NimblyHorseSoul s;
    s.horseName = kind;
    s.count = count;
    s.needCount = 10;
    out.push_back(s);
  }
  return out;
}

std::shared_ptr<NimblyPackageItemInfo> ItemsContent::BagItem(const std::string& itemId) const {
  auto it = records_.find(itemId);
  auto item = it != records_.end() ? plat::proto::Clone(*it->second) : std::make_shared<NimblyPackageItemInfo>();
  item->itemId = itemId;
  auto held = bag_.find(itemId);
  item->count = held == bag_.end() ? 0 : held->second;
  return item;
}

void ItemsContent::RegisterHorses(GameServer& server) {
  auto souls = [this] {
    std::vector<std::shared_ptr<NimblyHorseSoul>> out;
    for (const auto& s : horseSouls_) out.push_back(plat::proto::Clone(*s));
    return out;
  };
  server.Handle("checkHorse", [this, souls](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyCheckHorseResp r;
    for (const auto& h : horses_) r.horses.push_back(plat::proto::Clone(*h));
    r.horseSouls = souls();
    return Answer::Ok(r);
  });
  server.Handle("checkHorseSoul", [this, souls](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyCheckHorseSoulResp r;
    r.horseSouls = souls();
    return Answer::Ok(r);
  });
  server.Handle("horseCompound", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseCompoundReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseCompoundResp r;
    auto soul = std::find_if(horseSouls_.begin(), horseSouls_.end(),
                             [&](const auto& s) { return s->horseName == req->horseName; });
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (soul == horseSouls_.end() || (*soul)->count < (*soul)->needCount) {
      r.status = 1;
    } else {
      (*soul)->count -= (*soul)->needCount;
      const int32_t star = req->horseName == "horse_chitu" ? 5 : (req->horseName == "horse_dilu" ? 4 : 3);
      horses_.push_back(MakeHorse(NextHorseId(horses_), req->horseName, star, 1));
      r.horse = plat::proto::Clone(*horses_.back());
      r.horseSoul = plat::proto::Clone(**soul);
      if ((*soul)->count < 1) horseSouls_.erase(soul);
    }
    return Answer::Ok(r);
  });
  auto decompose = [this](bool apply) {
    return [this, apply](const Command& cmd) {
      auto req = cmd.Decode<NimblyHorseDecomposeReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(mu_);
      NimblyHorseDecomposeResp r;
      auto horse = std::find_if(horses_.begin(), horses_.end(), [&](const auto& h) { return h->horseId == req->horseId; });
      if (auto forced = Forced(cmd.name)) {
        r.status = *forced;
      } else if (horse == horses_.end() || !(*horse)->owner.empty()) {
        r.status = 1;
      } else {
        const std::shared_ptr<NimblyHorseBase> taken = *horse;
        DecomposeYield(*taken, r);
        if (taken->isAwake) r.horse.push_back(MakeHorse(NextHorseId(horses_), taken->horseName, taken->star, 1));
        if (apply) {
          horses_.erase(horse);
          for (const auto& given : r.horse) horses_.push_back(plat::proto::Clone(*given));
          for (const auto& f : r.addFodders) fodders_[f->fodderName] += f->count;
        }
        for (const auto& [name, count] : fodders_) r.fodders.push_back(MakeFodder(name, count));
      }
      return Answer::Ok(r);
    };
  };
  server.Handle("horseDecomposeReward", decompose(false));
  server.Handle("horseDecompose", decompose(true));
  server.Handle("horseDecomposeBatch", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyBatchHorseDecomposeReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBatchHorseDecomposeResp r;
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
      return Answer::Ok(r);
    }
    auto asked = [&](int32_t star) { return std::find(req->horseType.begin(), req->horseType.end(), star) != req->horseType.end(); };
    std::vector<std::shared_ptr<NimblyHorseBase>> left;
    for (const auto& h : horses_) {
      if (!IsPlainHorse(*h) || !asked(h->star)) {
        left.push_back(h);
        continue;
      }
      NimblyHorseDecomposeResp one;
      DecomposeYield(*h, one);
      for (const auto& f : one.addFodders) {
        fodders_[f->fodderName] += f->count;
        r.addFodders.push_back(f);
      }
      r.horseId.push_back(h->horseId);
    }
    horses_ = std::move(left);
    r.status = r.horseId.empty() ? 1 : 0;
    for (const auto& [name, count] : fodders_) r.fodders.push_back(MakeFodder(name, count));
    return Answer::Ok(r);
  });
}

// ---- the bag's commands ----

void ItemsContent::RegisterBag(GameServer& server) {
  server.Handle("useItem", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyPackageUseItem>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyPackageResp r;
    r.playerInfo = plat::proto::Clone(*player_);
    auto item = BagItem(req->itemId);
    if (Forced(cmd.name) || item->count < 1 || req->useCount < 1 || req->useCount > item->count) return Answer::Ok(r);
    if (item->itemType == kCustomBoxType) {
      r.success = true;
      r.horseTalentCustom = CustomBox(item->itemId);
      return Answer::Ok(r);
    }
    if (!item->rewardItems.empty()) {
      auto choice = std::find_if(item->rewardItems.begin(), item->rewardItems.end(),
                                 [&](const auto& c) { return c && c->itemName == req->rewardName; });
      if (req->rewardName.empty() || choice == item->rewardItems.end()) return Answer::Ok(r);
      auto reward = MakeReward((*choice)->itemName, static_cast<int64_t>((*choice)->count) * req->useCount);
      r.rewardItems.push_back(reward);
      bag_[reward->itemName] += reward->count;
      r.items.push_back(BagItem(reward->itemName));
    } else if (item->itemId.starts_with("box_fightsoul")) {
      const bool exp = item->itemId.find("fightsoulexp") != std::string::npos;
      for (int32_t i = 0; i < req->useCount; ++i) {
        auto soul = std::make_shared<FightSoulItem>();
        soul->id = nextFightSoulId_++;
        soul->type = exp ? 6 : 1;
        soul->star = 3;
        soul->level = 1;
        r.fightSoulItems.push_back(soul);
      }
      r.rewardItems.push_back(MakeReward(exp ? "fightsoul_6_3" : "fightsoul_1_3", req->useCount));
    } else {
      const int64_t silver = static_cast<int64_t>(kSilverPerUse) * req->useCount;
      player_->silver += silver;
      r.rewardItems.push_back(MakeReward("money_silver", silver));
    }
    bag_[item->itemId] -= req->useCount;
    r.items.push_back(BagItem(item->itemId));
    if (bag_[item->itemId] < 1) bag_.erase(item->itemId);
    r.success = true;
    r.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(r);
  });
  server.Handle("sellItem", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyPackageSellItem>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyPackageResp r;
    auto item = BagItem(req->itemId);
    const std::string& id = item->itemId;
    const bool never = id.starts_with("soul_") || id.starts_with("jiangling_") || id == "inherite_stone";
    if (!Forced(cmd.name) && !never && item->count > 0 && req->sellCount >= 1 && req->sellCount <= item->count) {
      player_->silver += static_cast<int64_t>(item->price) * req->sellCount;
      bag_[id] -= req->sellCount;
      r.items.push_back(BagItem(id));
      if (bag_[id] < 1) bag_.erase(id);
      r.success = true;
    }
    r.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(r);
  });
  server.Handle("sureGiftHorse", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseTalentCustomGetReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseTalentCustomGetResp r;
    auto item = BagItem(req->horseCustomBoxId);
    if (!Forced(cmd.name) && item->count > 0 && item->itemType == kCustomBoxType) {
      r.success = true;
      r.horse = CustomBox(item->itemId);
      horses_.push_back(MakeHorse(NextHorseId(horses_), r.horse->horseName, r.horse->star, 1));
      r.horseBase = plat::proto::Clone(*horses_.back());
      bag_[item->itemId] -= 1;
      r.packageItems.push_back(BagItem(item->itemId));
      if (bag_[item->itemId] < 1) bag_.erase(item->itemId);
    }
    r.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(r);
  });
}

}  // namespace sample
