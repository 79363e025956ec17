/*
 * Answers a sample game server's commands on equipment, horses, the bag, the forge, book
 * techniques and horse talents from state held in memory. The constructor fills that state, the
 * setters replace parts of it, and the registering methods attach handlers that decode a request
 * (code 908 when that fails), change the state and answer with the records it touched. The state
 * is shared under mu_, which is not recursive: public accessors and handlers lock it, while
 * helpers such as Forced, BagItem, Weapon and RaiseFight expect it to be held. A horse lives in
 * two places, a summary in horses_ and a full record at its rider, and the handlers keep the two
 * in step by horse id.
 */
#include "ItemsContent.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BookTechRecords.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Slots run from 0 to 2 and index the arrays in Piece, Need and NextBreakLevel, so a further slot
// needs an entry in each of them.
constexpr int kSlots = 3;

// What one step of a level-up adds, and what a break-up adds.
constexpr int32_t kLevelLife = 20, kLevelHurt = 5, kLevelDefense = 3, kLevelPriceStep = 100;
// The break level step is no attribute: it is added to the general's level that the slot's next
// break-up demands, so a slot that asked for 10 asks for 20 afterwards.
constexpr int32_t kBreakLife = 100, kBreakHurt = 20, kBreakDefense = 10, kBreakLevelStep = 10;

// The general's piece in a slot, or null for a slot out of range or without a piece. A missing
// detail is created here, which is why the rules below read e->detail without a test. The pointer
// is borrowed from the general and holds only while the lock is held.
NimblyEquipment* Piece(NimblyWuJiang& g, int32_t slot) {
  std::shared_ptr<NimblyEquipment>* pieces[] = {&g.weapon, &g.cloth, &g.accessory};
  if (slot < 0 || slot >= kSlots || !*pieces[slot]) return nullptr;
  NimblyEquipment* e = pieces[slot]->get();
  if (!e->detail) e->detail = std::make_shared<NimblyEquipAttrDetail>();
  return e;
}

// Indexes without a range check, so the slot must be 0 to 2 and `which` 0 or 1. The pointer
// returned may be null; otherwise it shares the general's own record, and a changed needCount is
// the general's new need.
std::shared_ptr<NimblyUseMaterial> Need(NimblyWuJiang& g, int32_t slot, int which) {
  std::shared_ptr<NimblyUseMaterial>* needs[][2] = {
      {&g.weaponMat1, &g.weaponMat2}, {&g.clothMat1, &g.clothMat2}, {&g.accMat1, &g.accMat2}};
  return *needs[slot][which];
}

// Returns a pointer so that BreakUp can raise the value in place. The slot must already be known
// to be in range.
int32_t* NextBreakLevel(NimblyWuJiang& g, int32_t slot) {
  int32_t* levels[] = {&g.nextBreakWeaponLevel, &g.nextBreakClothLevel, &g.nextBreakAccLevel};
  return levels[slot];
}

// A general without a detail counts as level 0, so LevelRefusal lets none of that general's pieces
// rise from level 0 or above.
int32_t GeneralLevel(const NimblyWuJiang& g) { return g.detail ? g.detail->level : 0; }

// Tells for a forced status whether the level-up must leave the piece alone: 6, 7 and 8 are
// LevelRefusal's answers, and 0 is what the handlers answer when there is no piece to raise.
bool IsLevelRefusal(int32_t status) { return status == 0 || status == 6 || status == 7 || status == 8; }
// Both statuses mean that the break-up took place; 3 adds that the general's overall break level
// rose with it.
bool IsBreakSuccess(int32_t status) { return status == 0 || status == 3; }

}  // namespace

// The rules over the state, each run with the state's lock held.
struct ItemsRules {
  // Made on the stack by a handler that already holds the lock, so the rules read and write the
  // content directly and take no lock themselves.
  ItemsContent& c;

  NimblyWuJiang* General(const std::string& name) {
    auto it = c.generals_.find(name);
    return it == c.generals_.end() ? nullptr : it->second.get();
  }

  // 0 when the piece may rise one level, else the refusal (6, 7, 8).
  int32_t LevelRefusal(const NimblyWuJiang& g, const NimblyEquipment& e) const {
    // The order decides which reason is told. A piece at level 10 of a level 10 general, under a
    // higher cap and with no silver, answers 7 and not 8. The piece must come from Piece, which
    // sees to its detail.
    if (e.detail->level >= c.limits_.maxEquipLevel) return 6;
    if (e.detail->level >= GeneralLevel(g)) return 7;
    if (c.player_->silver < e.nextLevelMoney) return 8;
    return 0;
  }
  // One level for its price; the silver spent.
  int32_t Raise(NimblyEquipment& e) {
    // The cost is read before the price grows, so a piece priced 300 takes 300 silver and asks 400
    // next. Nothing is tested here: callers ask LevelRefusal first, except when a forced status
    // sets the number of steps.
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
      // The strict comparison keeps the earlier slot on a tie. With raisable levels 4, 4 and 6,
      // slot 0 goes to 5, the next call picks slot 1, and so repeated calls even the pieces out.
      if (e && LevelRefusal(g, *e) == 0 && (!lowest || e->detail->level < lowest->detail->level)) lowest = e;
    }
    return lowest;
  }
  // The refusal of the lowest piece when none may rise (0 without pieces).
  int32_t AllRefusal(NimblyWuJiang& g) {
    // Unlike LowestRaisable this looks at pieces that may not rise as well, since its purpose is
    // to name why the lowest one is stuck.
    NimblyEquipment* lowest = nullptr;
    for (int slot = 0; slot < kSlots; ++slot)
      if (NimblyEquipment* e = Piece(g, slot); e && (!lowest || e->detail->level < lowest->detail->level)) lowest = e;
    return lowest ? LevelRefusal(g, *lowest) : 0;
  }

  bool Met(const std::shared_ptr<NimblyUseMaterial>& need) const {
    // A missing or nameless need counts as unmet, so a slot without both materials set up is
    // refused with 2 rather than broken up for free.
    if (!need || need->name.empty()) return false;
    auto it = c.bag_.find(need->name);
    return it != c.bag_.end() && it->second >= need->needCount;
  }
  // 0 when the slot may break up, else the refusal (1, 2, 4).
  int32_t BreakRefusal(NimblyWuJiang& g, int32_t slot) {
    // Piece comes first because it checks the slot's range, which Need and NextBreakLevel rely on.
    // After it the order sets the reason told: the star cap before the materials, the materials
    // before the general's level.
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
      // The lookup creates a zero entry for an item not held, which a forced success can lead to;
      // the clamp then keeps the count at 0, and the loop further down removes the entry again.
      int32_t& held = c.bag_[need->name];
      held = std::max(0, held - need->needCount);
      // One entry per item is kept in mats across both needs and across slots, so the client gets
      // the final count once. Two needs of 2 on the same item with 5 held leave one entry, first
      // written as 3 and then as 1.
      auto changed = std::find_if(mats.begin(), mats.end(), [&](const auto& m) { return m->itemId == need->name; });
      if (changed == mats.end()) {
        mats.push_back(std::make_shared<NimblyPackageItemInfo>());
        changed = mats.end() - 1;
      }
      (*changed)->itemId = need->name;
      (*changed)->count = held;
      // The next break-up of this slot costs one more of the item. The need is the general's own
      // record, so the general sent back with the answer already shows the new price.
      ++need->needCount;
    }
    // Used-up items leave the bag only after both needs are spent, while mats keeps them with
    // count 0 so that the client learns they are gone.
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

// Fills the state from the generated main sync. Null entries are passed over, and of two records
// with the same name or id the later one stays.
ItemsContent::ItemsContent(const MainSyncShape& shape) {
  auto sync = BuildMainSync(shape);
  for (const auto& g : sync->wuJiangDetails)
    if (g) generals_[g->name] = g;
  // player_ is never left null here, because handlers dereference it without a test.
  player_ = sync->resp && sync->resp->playerInfo ? sync->resp->playerInfo : std::make_shared<NimblyPlayerInfo>();
  for (const auto& item : sync->packageItems)
    if (item) {
      // The count and the description are kept apart: bag_ says how many are held, records_ holds
      // type, price and rewards. BagItem joins them again for an answer.
      bag_[item->itemId] = item->count;
      records_[item->itemId] = item;
    }
  // Generals have a summary besides the full record in generals_. Both carry a fight value, which
  // RaiseFight changes together.
  for (const auto& g : sync->wuJiangs)
    if (g) summaries_[g->name] = g;
  forge_ = plat::proto::Clone(SampleForge());
  // These setters take the lock themselves, so the constructor must not hold it when it calls
  // them.
  SetHorses(SampleHorses());
  SetHorseSouls(SampleHorseSouls());
  fodders_["fodder_hay"] = 5;
  // The second sample horse is the one that SampleRiddenHorse describes (id 2). Its owner and the
  // general's horse record are set together, because the horse handlers expect the two sides to
  // agree.
  if (!generals_.empty() && horses_.size() > 1) {
    horses_[1]->owner = generals_.begin()->first;
    generals_.begin()->second->horse = SampleRiddenHorse();
  }
}

// Replaces the whole record under its name. The state keeps a clone, so a later change to the
// caller's object does not reach the handlers.
void ItemsContent::SetGeneral(const NimblyWuJiang& general) {
  std::lock_guard<std::mutex> lock(mu_);
  generals_[general.name] = plat::proto::Clone(general);
}

void ItemsContent::SetPlayer(const NimblyPlayerInfo& player) {
  std::lock_guard<std::mutex> lock(mu_);
  player_ = plat::proto::Clone(player);
}

// A count below 1 removes the entry instead of storing it. The description in records_ stays, so
// an item given again later keeps its type and price.
void ItemsContent::SetBagItem(const std::string& itemId, int32_t count) {
  std::lock_guard<std::mutex> lock(mu_);
  if (count < 1)
    bag_.erase(itemId);
  else
    bag_[itemId] = count;
}

// Stores the description even when the count is below 1, which lets a caller describe an item
// first and hand it out later through SetBagItem.
void ItemsContent::SetBagRecord(const NimblyPackageItemInfo& item) {
  std::lock_guard<std::mutex> lock(mu_);
  records_[item.itemId] = plat::proto::Clone(item);
  if (item.count < 1)
    bag_.erase(item.itemId);
  else
    bag_[item.itemId] = item.count;
}

// Replaces the summaries only. The riders' full records in generals_ are left alone, so a caller
// that changes the owners has to set the generals to match.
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

// Copies the records out under the lock, so the caller can read the list while handlers go on
// changing the state.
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

// Stores the count as given, 0 included; the feeding commands treat a stack below 1 as nothing
// held.
void ItemsContent::SetFodder(const std::string& fodderName, int32_t count) {
  std::lock_guard<std::mutex> lock(mu_);
  fodders_[fodderName] = count;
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

// A forced status stays in force for the command until an empty optional removes it. What it does
// is up to the handler: it may just be answered, or it may also decide whether the command's work
// is carried out.
void ItemsContent::ForceStatus(const std::string& command, std::optional<int32_t> status) {
  std::lock_guard<std::mutex> lock(mu_);
  if (status)
    forced_[command] = *status;
  else
    forced_.erase(command);
}

// Takes no lock, because the handlers call it with mu_ held and locking the mutex a second time on
// the same thread is not allowed.
std::optional<int32_t> ItemsContent::Forced(const std::string& command) const {
  auto it = forced_.find(command);
  return it == forced_.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

// Null for an unknown name, else a clone that can be read without the lock and does not follow
// later commands.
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

// Attaches the equipment commands and, through RegisterHorses, those of the horse bag, the horse
// panel and the aptitude re-roll. The bag, the forge, the book techniques and the horse talents
// have registering methods of their own. The handlers capture `this`, so the content must outlive
// their use by the server.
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
    // Tested before the forced status, so without a general or a piece the answer is 0 whatever is
    // forced.
    if (!e) {
      r.status = 0;
    } else if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
      // A forced 1 to 5 raises the piece that many levels, 0, 6, 7 and 8 raise nothing, and
      // another value raises it once. So 3 gives three levels and 9 gives one, paid without asking
      // LevelRefusal.
      const int steps = IsLevelRefusal(*forced) ? 0 : (*forced >= 1 && *forced <= 5 ? *forced : 1);
      for (int i = 0; i < steps; ++i) rules.Raise(*e);
    } else {
      r.status = rules.LevelRefusal(*g, *e);
      if (r.status == 0) {
        rules.Raise(*e);
        // LevelRefusal's 0 means that the piece may rise, but as an answer 0 stands for no piece;
        // a level gained is therefore reported as 9.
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
      // Asked again before each step, since a raise changes the silver, the price and the level
      // that the rules look at. It reads *g, so it may run only after the test for a missing
      // general below.
      auto next = [&]() -> NimblyEquipment* {
        if (allSlots) return rules.LowestRaisable(*g);
        return single && rules.LevelRefusal(*g, *single) == 0 ? single : nullptr;
      };
      const std::optional<int32_t> forced = Forced(command);
      // Which forced values stop the steps depends on the set of numbers: in the command's own set
      // everything but 0 does, in the shared set 0, 6, 7 and 8 do. A forced 9 thus still raises
      // pieces for AutoLevelupEquip but not for AutoLevelupAllEquip.
      const bool forcedRefusal = forced && (ownVocabulary ? *forced != 0 : IsLevelRefusal(*forced));
      if (!g || (!allSlots && !single)) {
        r.resp->status = ownVocabulary ? 4 : 0;
      } else {
        int32_t steps = 0;
        // Ends by itself, because each raise brings a piece nearer to its level limits and costs
        // more. With 350 silver and a price of 100 the steps cost 100 and 200; the remaining 50 do
        // not pay 300, so costMoney is 300 after two steps.
        if (!forcedRefusal)
          while (NimblyEquipment* e = next()) {
            r.resp->costMoney += rules.Raise(*e);
            ++steps;
          }
        // This field carries the number of levels gained to the client.
        r.resp->leave1Count = steps;
        // Worked out after the loop, so it names what stops the pieces now; it reaches the answer
        // only when no step was made.
        const int32_t refusal = allSlots ? rules.AllRefusal(*g) : rules.LevelRefusal(*g, *single);
        // A forced status wins over the outcome. In the command's own set 0 is success and the
        // refusals 6 and 7 become 1 and 2, with the rest as 3, which includes a general without
        // pieces. In the shared set success is 9 and a refusal keeps its number.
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
      // The range test matters here because the slot later indexes arrays that do not check it. It
      // also comes before the forced status, so a request without a valid target answers 1.
      if (!g || (!allSlots && (req->equipType < 0 || req->equipType >= kSlots))) {
        r.status = 1;
      } else {
        // Remembered before anything is raised; the answer compares it with the value afterwards.
        const int32_t before = g->CurBreakLevel();
        std::vector<int32_t> slots;
        int32_t refusal = 0;
        for (int32_t slot = 0; slot < kSlots; ++slot) {
          // With allSlots only pieces at the general's current break level take part, so those
          // already ahead wait for the others. Otherwise just the requested slot passes.
          if (allSlots ? (!Piece(*g, slot) || Piece(*g, slot)->detail->breakLevel != before) : slot != req->equipType)
            continue;
          // The first refusal met is the one reported, and only if no slot could be broken up. A
          // forced success takes the slot whatever the refusal says; BreakUp then clamps the
          // spending and skips an empty slot.
          const int32_t why = rules.BreakRefusal(*g, slot);
          if (forced ? IsBreakSuccess(*forced) : why == 0)
            slots.push_back(slot);
          else if (refusal == 0)
            refusal = why;
        }
        if (forced && !IsBreakSuccess(*forced)) slots.clear();
        for (int32_t slot : slots) rules.BreakUp(*g, slot, r.mats);
        // Without a forced status, 3 tells that the general's break level rose and 0 that pieces
        // rose without moving it. If no slot took part and none was refused, the answer is 1.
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

// Items of this type are boxes holding a horse to confirm: useItem only shows what is inside, and
// sureGiftHorse hands it over.
constexpr int32_t kCustomBoxType = 10;
constexpr const char* kCustomBoxPrefix = "horsebox_";
constexpr int32_t kCustomBoxStar = 5;
// The silver that useItem pays per unit for an item with neither rewards to choose from nor a rule
// of its own.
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

// A horse in which nothing is invested: not awake, level 1, no experience, no rider. The batch
// decomposition takes no other kind.
bool IsPlainHorse(const NimblyHorseBase& h) { return !h.isAwake && h.level == 1 && h.curExp == 0 && h.owner.empty(); }

// The free id after the horses'.
int32_t NextHorseId(const std::vector<std::shared_ptr<NimblyHorseBase>>& horses) {
  // One above the highest id in use, and 1 for an empty list. Ids 1, 2 and 4 give 5, so a gap is
  // not filled again.
  int32_t id = 1;
  for (const auto& h : horses) id = std::max(id, h->horseId + 1);
  return id;
}

// The fodder that decomposing one horse gives, by its star.
void DecomposeYield(const NimblyHorseBase& h, NimblyHorseDecomposeResp& r) {
  // Up to three stars give hay, more give beans, and the amount is star plus level minus 1 with a
  // floor of 1. A five-star horse at level 20 gives 24 beans, a three-star one at level 1 gives 3
  // hay.
  r.addFodders.push_back(MakeFodder(h.star <= 3 ? "fodder_hay" : "fodder_bean", std::max(1, h.star + h.level - 1)));
}

std::shared_ptr<NimblyRewardItem> MakeReward(const std::string& name, int64_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  // Callers multiply in 64 bits, and the product is clamped here so that a large use count cannot
  // wrap the 32-bit field.
  r->count = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
  return r;
}

// The horse kind is the box id without its prefix, so "horsebox_horse_chitu" holds "horse_chitu";
// an id without the prefix gives an empty kind. The talents are fixed, with ids 101 to 104, levels
// 3 to 6 and values "10" to "40", so the preview and the gift show the same ones.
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
  // The last two horses share a kind, are at level 1 and have no rider. That makes them exactly
  // the two materials that the ridden sample horse asks for in its break-up.
  for (const auto& h : {MakeHorse(1, "horse_chitu", 5, 20), MakeHorse(2, "horse_dilu", 4, 5),
                        MakeHorse(3, "horse_jueying", 3, 1), MakeHorse(4, "horse_jueying", 2, 1)})
    out.push_back(*h);
  return out;
}

std::shared_ptr<NimblyHorseDetailPB> ItemsContent::SampleRiddenHorse() {
  auto d = std::make_shared<NimblyHorseDetailPB>();
  // Id, kind, star and level repeat the second entry of SampleHorses and must change with it,
  // since the handlers find the summary by this id.
  d->id = 2;
  d->horseName = "horse_dilu";
  d->star = 4;
  d->level = 5;
  d->nextExp = 100;
  d->life = 250;
  d->phyHurt = 50;
  d->magHurt = 40;
  d->crit = 10;
  d->lifeMaxAptitude = d->phyHurtMaxAptitude = d->magHurtMaxAptitude = d->critMaxAptitude = 600;
  d->breakMaterialItem = "horse_jueying";
  d->breakMaterialCount = 2;
  // Level 5 is the cap of a horse at break level 0, so the horse starts out ready for a break-up.
  d->canBreakup = true;
  return d;
}

std::vector<NimblyHorseSoul> ItemsContent::SampleHorseSouls() {
  std::vector<NimblyHorseSoul> out;
  // The first stack covers one compound of 10 and leaves 2; the second is too small, so both
  // outcomes of horseCompound can be reached from the samples.
  for (auto [kind, count] : {std::pair<const char*, int32_t>{"horse_chitu", 12}, {"horse_dilu", 3}}) {
    NimblyHorseSoul s;
    s.horseName = kind;
    s.count = count;
    s.needCount = 10;
    out.push_back(s);
  }
  return out;
}

// An item as the client sees it: the description from records_ with the count from bag_, whatever
// count the record itself carries. It is never null; an unknown item gives a blank record with its
// id and count 0. The caller holds the lock.
std::shared_ptr<NimblyPackageItemInfo> ItemsContent::BagItem(const std::string& itemId) const {
  auto it = records_.find(itemId);
  auto item = it != records_.end() ? plat::proto::Clone(*it->second) : std::make_shared<NimblyPackageItemInfo>();
  item->itemId = itemId;
  auto held = bag_.find(itemId);
  item->count = held == bag_.end() ? 0 : held->second;
  return item;
}

void ItemsContent::RegisterHorses(GameServer& server) {
  RegisterHorsePanel(server);
  RegisterConcise(server);
  // Reads the soul stacks without locking, so it may be called only from handlers that already
  // hold mu_.
  auto souls = [this] {
    std::vector<std::shared_ptr<NimblyHorseSoul>> out;
    for (const auto& s : horseSouls_) out.push_back(plat::proto::Clone(*s));
    return out;
  };
  // Needs no lock, because the answer is built from the fixed sample tables alone. An unknown name
  // finds nothing in either table and gives an empty list with count 0.
  server.Handle("DropGuide", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyDropGuideReq>();
    if (!req) return Answer::Code(908);
    NimblyDropGuideResp r;
    r.itemName = req->itemName;
    for (const NimblyDropTableItem& t : SampleHorseDropSources(req->itemName)) {
      auto source = std::make_shared<NimblyDropSourceItem>();
      source->dropSource = std::make_shared<NimblyDropTableItem>(t);
      r.dropSourceItems.push_back(source);
    }
    for (const auto& source : SampleItemDropSources(req->itemName)) r.dropSourceItems.push_back(source);
    r.count = static_cast<int32_t>(r.dropSourceItems.size());
    return Answer::Ok(r);
  });
  server.Handle("checkHorse", [this, souls](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyCheckHorseResp r;
    for (const auto& h : horses_) r.horses.push_back(plat::proto::Clone(*h));
    r.horseSouls = souls();
    return Answer::Ok(r);
  });
  server.Handle("initHorse", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyInitHorseResp r;
    for (const auto& [name, count] : fodders_) r.fodders.push_back(MakeFodder(name, count));
    for (const auto& h : horses_) r.horses.push_back(plat::proto::Clone(*h));
    r.maxLevel = kHorseMaxLevel;
    r.horseConcise = kConciseItem;
    r.conciseMoney = kConciseMoney;
    r.talentRefreshUseMat = kTalentScroll;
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
      // The star follows from the kind: 5 for "horse_chitu", 4 for "horse_dilu" and 3 for the
      // rest.
      const int32_t star = req->horseName == "horse_chitu" ? 5 : (req->horseName == "horse_dilu" ? 4 : 3);
      horses_.push_back(MakeHorse(NextHorseId(horses_), req->horseName, star, 1));
      r.horse = plat::proto::Clone(*horses_.back());
      // Cloned before a used-up stack is erased: the erase ends the iterator's life, and the
      // client still has to see the remaining count, 0 included.
      r.horseSoul = plat::proto::Clone(**soul);
      if ((*soul)->count < 1) horseSouls_.erase(soul);
    }
    return Answer::Ok(r);
  });
  // Makes both the preview and the real command, so that the two work out the same yield; only
  // with `apply` do the horses and the fodder change. A horse with a rider, like an unknown one,
  // is refused with 1.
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
        // Holds its own reference, because erasing the list entry could otherwise destroy the
        // horse while it is still in use.
        const std::shared_ptr<NimblyHorseBase> taken = *horse;
        DecomposeYield(*taken, r);
        // An awake horse gives back a fresh one of its kind and star at level 1. The id is taken
        // while the old horse is still listed, so the two differ.
        if (taken->isAwake) r.horse.push_back(MakeHorse(NextHorseId(horses_), taken->horseName, taken->star, 1));
        if (apply) {
          horses_.erase(horse);
          // The list gets clones, so the answer and the state do not share a record.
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
    // The request's horseType list is matched against the horses' stars, not against their kinds.
    auto asked = [&](int32_t star) { return std::find(req->horseType.begin(), req->horseType.end(), star) != req->horseType.end(); };
    // The horses that stay are gathered in order and swapped in after the loop, so the list is not
    // altered while it is being walked.
    std::vector<std::shared_ptr<NimblyHorseBase>> left;
    for (const auto& h : horses_) {
      if (!IsPlainHorse(*h) || !asked(h->star)) {
        left.push_back(h);
        continue;
      }
      // The yield is added to the stacks at once, but the answer lists it horse by horse: two
      // horses giving hay make two entries.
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

// ---- the horse panel's commands ----

namespace {

// Each break-up opens five more levels, as LevelCap works out.
constexpr int32_t kLevelsPerBreak = 5;
constexpr int32_t kDefaultNextExp = 100;
constexpr int32_t kLifePerLevel = 10;
// Also the answer of the talent refresh to a refresh count outside its range.
constexpr int32_t kNoHorse = 3;

// The level at which the horse stops until its next break-up: 5 at break level 0, 10 at break
// level 1, and so on up to kHorseMaxLevel.
int32_t LevelCap(const NimblyHorseDetailPB& h) {
  return std::min(ItemsContent::kHorseMaxLevel, kLevelsPerBreak * (h.breakLevel + 1));
}

// canBreakup is stored and not worked out on reading, so this has to run after a change of level
// or break level. It stays false at the highest level, where a break-up would open nothing.
void UpdateBreakup(NimblyHorseDetailPB& h) {
  h.canBreakup = h.level >= LevelCap(h) && h.level < ItemsContent::kHorseMaxLevel;
}

int32_t FodderExp(const std::string& name) {
  // Beans are worth four units of hay; a name that is not known counts as hay.
  return name == "fodder_bean" ? 4 * ItemsContent::kFodderExp : ItemsContent::kFodderExp;
}

// One unit eaten; whether a level was gained.
bool Feed(NimblyHorseDetailPB& h, int32_t exp) {
  bool up = false;
  h.curExp += exp;
  // Without a positive requirement the loop below would grant levels without using up experience,
  // so a default is put in first.
  if (h.nextExp <= 0) h.nextExp = kDefaultNextExp;
  // One unit may give several levels. With 90 held, 120 eaten and 100 needed per level, the 210
  // give two levels and leave 10, if the cap is far enough away.
  while (h.level < LevelCap(h) && h.curExp >= h.nextExp) {
    h.curExp -= h.nextExp;
    ++h.level;
    h.life += kLifePerLevel;
    up = true;
  }
  // Experience beyond the cap is dropped, so a horse waiting for its break-up does not store
  // levels in advance.
  if (h.level >= LevelCap(h)) h.curExp = 0;
  UpdateBreakup(h);
  return up;
}

// The refusal of feeding h at all (0 when it may eat).
int32_t FeedRefusal(const NimblyHorseDetailPB& h) {
  // The highest level is tested first, because such a horse has reached its cap too and would
  // otherwise be told to break up.
  if (h.level >= ItemsContent::kHorseMaxLevel) return 2;
  if (h.level >= LevelCap(h)) return 4;
  return 0;
}

// Whether m can be used up in h's break-up. Horses with a rider are left out, which also protects
// h itself, and an empty material name matches nothing.
bool IsMaterial(const NimblyHorseBase& m, const NimblyHorseDetailPB& h) {
  return !h.breakMaterialItem.empty() && m.horseName == h.breakMaterialItem && m.level == 1 && !m.isAwake &&
         m.owner.empty();
}

}  // namespace

void ItemsContent::RegisterHorsePanel(GameServer& server) {
  // The general's full horse record, or null when the general rides none.
  auto ridden = [this](const std::string& name) -> NimblyHorseDetailPB* {
    // An unloaded horse leaves an empty record behind instead of null, so the empty name has to
    // count as riding none as well.
    auto it = generals_.find(name);
    if (it == generals_.end() || !it->second->horse || it->second->horse->horseName.empty()) return nullptr;
    return it->second->horse.get();
  };
  // The horse's summary follows its full record.
  auto follow = [this](const NimblyHorseDetailPB& h) {
    // Only level and experience are copied, the two values that feeding changes and the summary
    // holds.
    for (const auto& s : horses_)
      if (s->horseId == h.id) {
        s->level = h.level;
        s->curExp = h.curExp;
      }
  };
  // The full record of an owned horse: its rider's record when a general rides it, else one made
  // from the summary (stats by level, the highest aptitudes twice the current ones, at least 600).
  auto detail = [this](const NimblyHorseBase& s) {
    // The owner's name alone is not enough: the rider's record must carry this horse's id. When it
    // does, a clone of it keeps the values that the summary does not have.
    auto rider = generals_.find(s.owner);
    if (rider != generals_.end() && rider->second->horse && rider->second->horse->id == s.horseId)
      return plat::proto::Clone(*rider->second->horse);
    auto d = std::make_shared<NimblyHorseDetailPB>();
    d->id = s.horseId;
    d->horseName = s.horseName;
    d->star = s.star;
    d->level = s.level;
    d->isAwake = s.isAwake;
    d->curExp = s.curExp;
    d->nextExp = kDefaultNextExp;
    // The stats are plain multiples of the level, so a level 20 horse gets 1000 life, 200 and 160
    // hurt and 40 crit.
    d->life = 50 * s.level;
    d->phyHurt = 10 * s.level;
    d->magHurt = 8 * s.level;
    d->crit = 2 * s.level;
    d->lifeAptitude = s.lifeAptitude;
    d->phyHurtAptitude = s.phyHurtAptitude;
    d->magHurtAptitude = s.magHurtAptitude;
    d->critAptitude = s.critAptitude;
    // A current aptitude of 400 gives a ceiling of 800, while 100 gives the floor of 600.
    d->lifeMaxAptitude = std::max(600, 2 * s.lifeAptitude);
    d->phyHurtMaxAptitude = std::max(600, 2 * s.phyHurtAptitude);
    d->magHurtMaxAptitude = std::max(600, 2 * s.magHurtAptitude);
    d->critMaxAptitude = std::max(600, 2 * s.critAptitude);
    UpdateBreakup(*d);
    return d;
  };
  // Borrowed from horses_, null for an unknown id. The pointer must not be used once that horse
  // has been removed from the list.
  auto owned = [this](int32_t id) -> NimblyHorseBase* {
    for (const auto& h : horses_)
      if (h->horseId == id) return h.get();
    return nullptr;
  };
  // The general who rides the horse (other than `except`) loses it; that general's record, or null.
  auto takeFrom = [this](NimblyHorseBase& h, const std::string& except) -> std::shared_ptr<NimblyWuJiang> {
    // The rider is looked up before the owner is cleared, as the owner's name is the key. The
    // summary loses its owner in each case, but a general's record is returned only if someone
    // other than `except` was robbed, which tells the client whose display has to change.
    auto rider = generals_.find(h.owner);
    h.owner.clear();
    if (rider == generals_.end() || rider->first == except) return nullptr;
    rider->second->horse = std::make_shared<NimblyHorseDetailPB>();
    return plat::proto::Clone(*rider->second);
  };
  server.Handle("horseDetail", [this, detail, owned](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseDetailReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseBase* h = owned(req->horseId);
    // The answer has no status, so an unknown horse is told by an empty record.
    return Answer::Ok(h ? *detail(*h) : NimblyHorseDetailPB());
  });
  server.Handle("equipHorse", [this, detail, owned, takeFrom, ridden](const Command& cmd) {
    auto req = cmd.Decode<NimblyEquipHorseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyEquipHorseResp r;
    auto g = generals_.find(req->wuJiang);
    NimblyHorseBase* h = owned(req->horseId);
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (g == generals_.end() || !h) {
      r.status = 1;
    } else if (ridden(req->wuJiang)) {
      // A general who already rides must use changeHorse, so that the old horse is released
      // properly.
      r.status = 2;
    } else {
      // The full record has to be fetched first: takeFrom empties the previous rider's record, and
      // after that only a record rebuilt from the summary could be had.
      auto d = detail(*h);
      r.anotherWuJiang = takeFrom(*h, req->wuJiang);
      h->owner = req->wuJiang;
      g->second->horse = d;
      r.wuJiang = plat::proto::Clone(*g->second);
      r.horse = plat::proto::Clone(*h);
    }
    return Answer::Ok(r);
  });
  server.Handle("unloadHorse", [this, owned, ridden](const Command& cmd) {
    auto req = cmd.Decode<NimblyUnloadHorseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyUnloadHorseResp r;
    NimblyHorseDetailPB* d = ridden(req->wuJiang);
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (!d) {
      r.status = 1;
    } else {
      // The summary is looked up before the general's record is replaced, because the replacement
      // destroys the object that d points to. A missing summary does not stop the unloading; the
      // answer then simply has no horse.
      NimblyHorseBase* h = owned(d->id);
      if (h) h->owner.clear();
      generals_[req->wuJiang]->horse = std::make_shared<NimblyHorseDetailPB>();
      r.wuJiang = plat::proto::Clone(*generals_[req->wuJiang]);
      if (h) r.horse = plat::proto::Clone(*h);
    }
    return Answer::Ok(r);
  });
  server.Handle("changeHorse", [this, detail, owned, takeFrom, ridden](const Command& cmd) {
    auto req = cmd.Decode<NimblyEquipHorseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyChangeHorseResp r;
    NimblyHorseDetailPB* d = ridden(req->wuJiang);
    NimblyHorseBase* h = owned(req->horseId);
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (!d || !h) {
      r.status = 1;
    } else if (d->id == h->horseId) {
      r.status = 2;
    } else {
      // Both the old horse and the new record are read before anything is replaced: takeFrom may
      // empty the other rider's record, and the assignment further down ends the life of d.
      NimblyHorseBase* old = owned(d->id);
      auto next = detail(*h);
      if (old) old->owner.clear();
      r.anotherWuJiang = takeFrom(*h, req->wuJiang);
      h->owner = req->wuJiang;
      generals_[req->wuJiang]->horse = next;
      r.wuJiang = plat::proto::Clone(*generals_[req->wuJiang]);
      if (old) r.unLoadHorse = plat::proto::Clone(*old);
      r.loadHorse = plat::proto::Clone(*h);
    }
    return Answer::Ok(r);
  });
  server.Handle("eatFodder", [this, ridden, follow](const Command& cmd) {
    auto req = cmd.Decode<NimblyEatFodderReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyEatFodderResp r;
    NimblyHorseDetailPB* h = ridden(req->wuJiang);
    auto stack = fodders_.find(req->fodderName);
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (!h) {
      r.status = kNoHorse;
    } else if (stack == fodders_.end() || stack->second < 1) {
      r.status = 1;
    } else if ((r.status = FeedRefusal(*h)) == 0) {
      // Reached only when FeedRefusal gave 0, which is then already stored as the status; a
      // refused horse costs no fodder.
      --stack->second;
      r.isLevelup = Feed(*h, FodderExp(stack->first));
      follow(*h);
      r.wuJiang = plat::proto::Clone(*generals_[req->wuJiang]);
      // A stack that reaches 0 stays in the map, so the client is sent the zero count.
      r.fodder = MakeFodder(stack->first, stack->second);
    }
    return Answer::Ok(r);
  });
  server.Handle("autoEatFodder", [this, ridden, follow](const Command& cmd) {
    auto req = cmd.Decode<NimblyAutoEatFodderReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyAutoEatFodderResp r;
    NimblyHorseDetailPB* h = ridden(req->wuJiang);
    // The first stack with something left, asked again after each unit, so the feeding moves on to
    // the next kind when one runs out.
    auto held = [this] {
      return std::find_if(fodders_.begin(), fodders_.end(), [](const auto& f) { return f.second > 0; });
    };
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (!h) {
      r.status = kNoHorse;
    } else if (held() == fodders_.end()) {
      r.status = 1;
    } else if ((r.status = FeedRefusal(*h)) == 0) {
      // One unit at a time until the fodder ends or the cap is reached. Without isLevelUpMax the
      // first level gained stops it too, so no more is eaten than that level needs.
      for (auto stack = held(); stack != fodders_.end() && h->level < LevelCap(*h); stack = held()) {
        --stack->second;
        if (Feed(*h, FodderExp(stack->first))) {
          r.isLevelup = true;
          if (!req->isLevelUpMax) break;
        }
      }
      follow(*h);
      r.wuJiang = plat::proto::Clone(*generals_[req->wuJiang]);
      for (const auto& [name, count] : fodders_) r.fodders.push_back(MakeFodder(name, count));
    }
    return Answer::Ok(r);
  });
  server.Handle("horseBreakup", [this, ridden](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseBreakupReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseBreakupResp r;
    NimblyHorseDetailPB* h = ridden(req->wuJiang);
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
      return Answer::Ok(r);
    }
    if (!h) {
      r.status = kNoHorse;
      return Answer::Ok(r);
    }
    const auto materials = std::count_if(horses_.begin(), horses_.end(), [&](const auto& m) { return IsMaterial(*m, *h); });
    if (!h->canBreakup) {
      r.status = 1;
    } else if (materials < h->breakMaterialCount) {
      r.status = 2;
    } else {
      int32_t eaten = 0;
      // The counter is captured by reference, so the limit holds even if the algorithm copies the
      // predicate. With three matching horses and a need of 2, two go and one stays. h is the
      // general's record and no element of this list, so it survives the removal.
      std::erase_if(horses_, [&](const auto& m) {
        if (eaten >= h->breakMaterialCount || !IsMaterial(*m, *h)) return false;
        ++eaten;
        return true;
      });
      ++h->breakLevel;
      // The cap has just moved up, so the flag turns false until the horse has grown to it: after
      // the first break-up at level 5 the next one waits for level 10.
      UpdateBreakup(*h);
      r.wuJiang = plat::proto::Clone(*generals_[req->wuJiang]);
      for (const auto& m : horses_) r.horses.push_back(plat::proto::Clone(*m));
    }
    return Answer::Ok(r);
  });
}

// ---- the aptitude re-roll ----

void ItemsContent::SetConciseDraws(const std::vector<std::array<int32_t, 4>>& draws) {
  std::lock_guard<std::mutex> lock(mu_);
  conciseDraws_ = draws;
  conciseCount_ = 0;
}

// The step is compared with the number of paid re-rolls since the draws were last set; 0 or less
// wakes no horse.
void ItemsContent::SetConciseAwakeStep(int32_t step) {
  std::lock_guard<std::mutex> lock(mu_);
  conciseAwakeStep_ = step;
}

int32_t ItemsContent::ConciseCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return conciseCount_;
}

// A re-roll only puts its result aside under the general's name; the horse's own aptitudes change
// when saveConcise copies that result over. The two re-rolling commands share the helpers below,
// which expect the lock to be held.
void ItemsContent::RegisterConcise(GameServer& server) {
  // One re-roll of the general's horse, paid by the item or gold: 0, kNoHorse or 2 (unpaid); the
  // item's stack after it goes to usedItem when the item paid.
  auto reroll = [this](const std::string& name, std::shared_ptr<NimblyPackageItemInfo>& usedItem) -> int32_t {
    auto g = generals_.find(name);
    if (g == generals_.end() || !g->second->horse || g->second->horse->horseName.empty()) return kNoHorse;
    NimblyHorseDetailPB& h = *g->second->horse;
    auto stack = bag_.find(kConciseItem);
    if (stack != bag_.end() && stack->second >= 1) {
      // The item is used before gold is touched. BagItem runs after the possible erase and still
      // gives a record, with count 0, when the last one was spent.
      if (--stack->second < 1) bag_.erase(stack);
      usedItem = BagItem(kConciseItem);
      usedItem->itemId = kConciseItem;
    } else if (player_->gold >= kConciseMoney) {
      player_->gold -= kConciseMoney;
    } else {
      return 2;
    }
    // Counted once the payment is made, so a refused re-roll uses up no draw.
    ++conciseCount_;
    auto result = plat::proto::Clone(h);
    if (!conciseDraws_.empty()) {
      // The count starts at 1 and the last set repeats: with three sets, re-rolls 1 to 3 take them
      // in order and the fifth takes the third again. Without draws the result keeps the current
      // aptitudes.
      const auto& d = conciseDraws_[std::min<size_t>(conciseDraws_.size(), static_cast<size_t>(conciseCount_)) - 1];
      // The upper bound is held at 0 or above, because std::clamp requires that it is not below
      // the lower one.
      result->lifeAptitude = std::clamp(d[0], 0, std::max(0, h.lifeMaxAptitude));
      result->phyHurtAptitude = std::clamp(d[1], 0, std::max(0, h.phyHurtMaxAptitude));
      result->magHurtAptitude = std::clamp(d[2], 0, std::max(0, h.magHurtMaxAptitude));
      result->critAptitude = std::clamp(d[3], 0, std::max(0, h.critMaxAptitude));
    }
    // Waking takes effect on the general's horse at once and does not wait for a save; the pending
    // result just repeats it.
    if (conciseAwakeStep_ > 0 && conciseCount_ == conciseAwakeStep_) h.isAwake = true;
    result->isAwake = h.isAwake;
    // A newer result replaces one that was not saved, so there is at most one per general.
    pendingConcise_[name] = result;
    return 0;
  };
  // The forced status, when one applies the command (0 or 4) or refuses it.
  auto forcedOr = [this](const std::string& command, bool& apply) -> int32_t {
    auto forced = Forced(command);
    // A forced 0 or 4 still carries the command out and is then answered in place of the usual 0;
    // other forced values refuse it. Without a forced status the helper returns 0 and lets the
    // command run.
    apply = !forced || *forced == 0 || *forced == 4;
    return forced ? *forced : 0;
  };
  auto answer = [this](NimblyHorseConciseResp& r, const std::string& name, std::shared_ptr<NimblyPackageItemInfo> item) {
    // The answer shows both sides: wuJiang holds the horse as it is now, and horse is the pending
    // result that the client may save.
    r.item = std::move(item);
    r.playerInfo = plat::proto::Clone(*player_);
    auto g = generals_.find(name);
    if (g != generals_.end()) r.wuJiang = plat::proto::Clone(*g->second);
    auto pending = pendingConcise_.find(name);
    if (pending != pendingConcise_.end()) r.horse = plat::proto::Clone(*pending->second);
  };
  server.Handle("horseConcise", [this, reroll, forcedOr, answer](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseConciseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseConciseResp r;
    bool apply = true;
    const int32_t forced = forcedOr(cmd.name, apply);
    if (!apply) {
      r.status = forced;
      return Answer::Ok(r);
    }
    std::shared_ptr<NimblyPackageItemInfo> item;
    r.status = reroll(req->wuJiang, item);
    // The forced value replaces the status only after a paid re-roll; a missing horse or a lack of
    // means is reported as it is.
    if (r.status == 0) {
      r.status = forced;
      answer(r, req->wuJiang, std::move(item));
    }
    return Answer::Ok(r);
  });
  server.Handle("saveConcise", [this, forcedOr](const Command& cmd) {
    auto req = cmd.Decode<SaveConciseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    SaveConciseResp r;
    bool apply = true;
    const int32_t forced = forcedOr(cmd.name, apply);
    auto pending = pendingConcise_.find(req->wuJiang);
    auto g = generals_.find(req->wuJiang);
    if (!apply) {
      r.status = forced;
    } else if (pending == pendingConcise_.end() || g == generals_.end() || !g->second->horse) {
      r.status = 1;
    } else {
      NimblyHorseDetailPB& h = *g->second->horse;
      h.lifeAptitude = pending->second->lifeAptitude;
      h.phyHurtAptitude = pending->second->phyHurtAptitude;
      h.magHurtAptitude = pending->second->magHurtAptitude;
      h.critAptitude = pending->second->critAptitude;
      // The summary gets the aptitudes too, since the full record is rebuilt from it once the
      // horse has no rider.
      for (const auto& s : horses_)
        if (s->horseId == h.id) {
          s->lifeAptitude = h.lifeAptitude;
          s->phyHurtAptitude = h.phyHurtAptitude;
          s->magHurtAptitude = h.magHurtAptitude;
          s->critAptitude = h.critAptitude;
        }
      // A result can be saved once; a second save finds nothing pending and answers 1. A refused
      // command leaves the result in place.
      pendingConcise_.erase(pending);
      r.status = forced;
      r.wuJiang = plat::proto::Clone(*g->second);
    }
    return Answer::Ok(r);
  });
  server.Handle("quickHorseConcise", [this, reroll, forcedOr, answer](const Command& cmd) {
    auto req = cmd.Decode<NimblyQuickHorseConciseReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseConciseResp r;
    bool apply = true;
    const int32_t forced = forcedOr(cmd.name, apply);
    if (!apply) {
      r.status = forced;
      return Answer::Ok(r);
    }
    std::shared_ptr<NimblyPackageItemInfo> item;
    int32_t status = 0;
    for (int32_t i = 0; i < req->count && status == 0; ++i) {
      // item is overwritten only by re-rolls that the item paid, so in a run that goes on with
      // gold it keeps the last stack sent.
      status = reroll(req->wuJiangName, item);
      auto p = pendingConcise_.find(req->wuJiangName);
      if (status != 0 || p == pendingConcise_.end()) break;
      // With isAutoAwake the run ends as soon as the horse is awake, whatever its aptitudes;
      // otherwise all four have to reach the expected values in the same result.
      const NimblyHorseDetailPB& h = *p->second;
      if (req->isAutoAwake ? h.isAwake
                           : h.lifeAptitude >= req->expectLife && h.phyHurtAptitude >= req->expectPhyhurt &&
                                 h.magHurtAptitude >= req->expectMaghurt && h.critAptitude >= req->expectCrit)
        break;
    }
    // A run that paid at least once answers its result.
    r.status = pendingConcise_.count(req->wuJiangName) ? forced : status;
    if (pendingConcise_.count(req->wuJiangName)) answer(r, req->wuJiangName, std::move(item));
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
    // Taken now so that the refusals below can answer with the player too; it is taken again after
    // a successful use.
    r.playerInfo = plat::proto::Clone(*player_);
    auto item = BagItem(req->itemId);
    // A forced status of whatever value refuses the command here, because this answer tells
    // success by a flag and has no number for it.
    if (Forced(cmd.name) || item->count < 1 || req->useCount < 1 || req->useCount > item->count) return Answer::Ok(r);
    // The box is only opened for viewing and stays in the bag. sureGiftHorse takes it when the
    // player confirms.
    if (item->itemType == kCustomBoxType) {
      r.success = true;
      r.horseTalentCustom = CustomBox(item->itemId);
      return Answer::Ok(r);
    }
    // An item with a choice gives the one reward named in the request, multiplied by the use
    // count; 3 uses of a reward of 20 give 60. Without a valid name nothing is used up.
    if (!item->rewardItems.empty()) {
      auto choice = std::find_if(item->rewardItems.begin(), item->rewardItems.end(),
                                 [&](const auto& c) { return c && c->itemName == req->rewardName; });
      if (req->rewardName.empty() || choice == item->rewardItems.end()) return Answer::Ok(r);
      auto reward = MakeReward((*choice)->itemName, static_cast<int64_t>((*choice)->count) * req->useCount);
      r.rewardItems.push_back(reward);
      // The reward goes into the bag even if no record describes it; BagItem then answers with a
      // blank record holding id and count.
      bag_[reward->itemName] += reward->count;
      r.items.push_back(BagItem(reward->itemName));
    } else if (item->itemId.starts_with("box_fightsoul")) {
      const bool exp = item->itemId.find("fightsoulexp") != std::string::npos;
      // One soul per unit used, with an id from a counter that goes on across commands. The reward
      // line sums them up under a name made of type and star.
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
    // The item is taken off only after its effect is settled. It is a clone, so its id stays
    // usable while the bag changes.
    bag_[item->itemId] -= req->useCount;
    r.items.push_back(BagItem(item->itemId));
    if (bag_[item->itemId] < 1) bag_.erase(item->itemId);
    r.success = true;
    // The player cloned at the start lacks the silver that may have been earned since.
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
    // Souls, jiangling items and the inherite stone cannot be sold, whatever their price says.
    const bool never = id.starts_with("soul_") || id.starts_with("jiangling_") || id == "inherite_stone";
    if (!Forced(cmd.name) && !never && item->count > 0 && req->sellCount >= 1 && req->sellCount <= item->count) {
      // Multiplied in 64 bits: 4 pieces at a price of 30 bring 120 silver, and large stacks do not
      // wrap.
      player_->silver += static_cast<int64_t>(item->price) * req->sellCount;
      bag_[id] -= req->sellCount;
      r.items.push_back(BagItem(id));
      // The answer took its record while the entry still existed; a stack that reached 0 then
      // leaves the bag.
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
    // The type is checked again because the box id comes from the request. One command hands over
    // one box.
    if (!Forced(cmd.name) && item->count > 0 && item->itemType == kCustomBoxType) {
      r.success = true;
      r.horse = CustomBox(item->itemId);
      // The new horse takes kind and star from the box and starts at level 1 with the next id; the
      // talents appear in the answer alone and not in the summary.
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

// ---- the exclusive forge ----

namespace {

std::shared_ptr<ExclusiveAttributeItem> Attribute(const std::string& key, float former, float later) {
  auto a = std::make_shared<ExclusiveAttributeItem>();
  a->attributeName = key;
  a->formerAttribute = former;
  a->laterAttribute = later;
  return a;
}

// One weapon of the sample general numbered i. The values grow with the forge level: at level 1
// life goes from 200 to 300. The gap between the former and the later value is the step that
// ForgeComplete carries on.
std::shared_ptr<ExclusiveWeapon> SampleWeapon(int i, const std::string& weapon, int32_t state, int32_t level) {
  auto w = std::make_shared<ExclusiveWeapon>();
  w->weaponName = weapon;
  w->wuJiangName = "wujiang_sample_" + std::to_string(i);
  w->weaponState = state;
  w->forgeLevel = level;
  w->breakLevel = level;
  w->exclusiveAttributes = {Attribute("life", 100.0f * (level + 1), 100.0f * (level + 2)),
                            Attribute("hurt", 20.0f * (level + 1), 20.0f * (level + 2)),
                            Attribute("phyCritDam", 0.05f * (level + 1), 0.05f * (level + 2))};
  return w;
}

std::shared_ptr<QuenchingMaterialItem> Quench(const std::string& id, int32_t exp, int32_t cost) {
  auto m = std::make_shared<QuenchingMaterialItem>();
  m->itemId = id;
  m->expAddition = exp;
  m->cost = cost;
  return m;
}

// An overload of the Need for equipment materials above; the argument types keep the two apart.
std::shared_ptr<ForgeMaterialItemInfo> Need(const std::string& id, int32_t count) {
  auto n = std::make_shared<ForgeMaterialItemInfo>();
  n->itemId = id;
  n->requireNum = count;
  return n;
}

// Added to the general's fight when a weapon's quenching is full and when a forge is completed.
constexpr int32_t kQuenchFight = 100, kForgeFight = 200;

}  // namespace

// A sample with the weapon states that the handlers tell apart: 0 takes quenching, 1 can be
// forged, 2 is being forged, 3 waits for completion and 4 has reached the highest level. The two
// negative states are accepted by none of the forge commands.
ExclusiveForgeResp ItemsContent::SampleForge() {
  ExclusiveForgeResp f;
  f.limitNum = 50;
  f.maxForgeLevel = 5;
  f.requireQuenchingExp = 3000;
  f.forgeTotalTime = 7200000;
  auto w0 = SampleWeapon(0, "exclusive_qinglong", 0, 0);
  // This weapon lacks 2000 of the 3000 required, so four quench_jade at 500 each fill it, for 800
  // silver.
  w0->currentQuenchingExp = 1000;
  w0->alreadyInputNum = 2;
  auto w2 = SampleWeapon(2, "exclusive_qinggang", 2, 1);
  w2->forgeRestTime = 3725000;
  f.exclusiveWeapons = {w0,
                        SampleWeapon(1, "exclusive_yitian", 1, 1),
                        w2,
                        SampleWeapon(3, "exclusive_shuanggu", 3, 2),
                        SampleWeapon(4, "exclusive_fangtian", 4, 5),
                        SampleWeapon(5, "exclusive_yitian", -1, 0),
                        SampleWeapon(6, "exclusive_qinggang", -2, 0),
                        SampleWeapon(7, "exclusive_shuanggu", 0, 0)};
  f.quenchingMaterials = {Quench("quench_stone", 100, 50), Quench("quench_jade", 500, 200)};
  // One entry per general and level, the highest level included: 8 generals with levels 0 to 5
  // make 48. The Forge command looks its materials up by both values.
  for (int i = 0; i < 8; ++i)
    for (int32_t level = 0; level <= f.maxForgeLevel; ++level) {
      auto e = std::make_shared<ForgeMaterialItem>();
      e->wujiangName = "wujiang_sample_" + std::to_string(i);
      e->forgeLevel = level;
      e->goldConsume = 5;
      e->itemsInfo = {Need("forge_iron", 2), Need("forge_coal", 1), Need("forge_gem", 1)};
      f.forgeMaterials.push_back(e);
    }
  return f;
}

void ItemsContent::SetForge(const ExclusiveForgeResp& forge) {
  std::lock_guard<std::mutex> lock(mu_);
  forge_ = plat::proto::Clone(forge);
}

ExclusiveForgeResp ItemsContent::Forge() const {
  std::lock_guard<std::mutex> lock(mu_);
  // The record holds its weapons by pointer, so a plain copy would still share them with the state
  // after the lock is released.
  return *plat::proto::Clone(*forge_);
}

// The rest time, in milliseconds, that a weapon gets when its forging starts. Weapons already
// being forged keep theirs.
void ItemsContent::SetForgeRestAfterForge(int64_t ms) {
  std::lock_guard<std::mutex> lock(mu_);
  forgeRestAfterForge_ = ms;
}

// The forge commands answer with text keys instead of numbers, so they have a forced map of their
// own next to ForceStatus. An empty optional lifts the forcing.
void ItemsContent::ForceTips(const std::string& command, std::optional<std::string> tips) {
  std::lock_guard<std::mutex> lock(mu_);
  if (tips) forcedTips_[command] = *tips;
  else forcedTips_.erase(command);
}

// The first weapon of that general, borrowed from forge_, or null. SetForge replaces the whole
// record, so the pointer must not outlive the lock.
ExclusiveWeapon* ItemsContent::Weapon(const std::string& wuJiangName) {
  for (const auto& w : forge_->exclusiveWeapons)
    if (w && w->wuJiangName == wuJiangName) return w.get();
  return nullptr;
}

// Adds to the summary and to the full record so that both show the same fight; a side that does
// not exist is passed over. A negative amount lowers it.
void ItemsContent::RaiseFight(const std::string& name, int32_t by) {
  if (auto it = summaries_.find(name); it != summaries_.end()) it->second->fight += by;
  if (auto it = generals_.find(name); it != generals_.end() && it->second->detail) it->second->detail->fight += by;
}

std::shared_ptr<WuJiangBase> ItemsContent::Summary(const std::string& name) const {
  auto it = summaries_.find(name);
  return it == summaries_.end() ? nullptr : plat::proto::Clone(*it->second);
}

void ItemsContent::RegisterForge(GameServer& server) {
  server.Handle("ExclusiveForge", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*forge_);
  });
  server.Replace("exclusiveWeapons", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    ExclusiveWeaponsAttributeResp r;
    r.exclusiveWeapons = plat::proto::Clone(*forge_)->exclusiveWeapons;
    return Answer::Ok(r);
  });
  // The forced key of a command, if any.
  auto forced = [this](const std::string& command) -> std::optional<std::string> {
    auto it = forcedTips_.find(command);
    return it == forcedTips_.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  auto spend = [this](const std::string& id, int32_t count, std::vector<std::shared_ptr<NimblyPackageItemInfo>>& out) {
    // held refers to the entry in the map, so the erase has to be the last step. The answer's
    // record is made before it and shows what is left, 0 included.
    int32_t& held = bag_[id];
    held = std::max(0, held - count);
    out.push_back(BagItem(id));
    if (held < 1) bag_.erase(id);
  };

  server.Handle("Quenching", [this, forced, spend](const Command& cmd) {
    auto req = cmd.Decode<QuenchingReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    QuenchingResp r;
    ExclusiveWeapon* w = Weapon(req->wuJiangName);
    const QuenchingMaterialItem* m = nullptr;
    for (const auto& q : forge_->quenchingMaterials)
      if (q && req->item && q->itemId == req->item->itemId) m = q.get();
    const int32_t n = req->item ? req->item->count : 0;
    // The first test that fails sets the key, and an empty key means that the command may go on.
    // The order matters beyond the message: the tests on count, limit and silver read w and m,
    // which the earlier ones have shown to exist.
    if (auto key = forced(cmd.name)) r.tips = *key;
    else if (!w || w->weaponState != 0) r.tips = "e_tips_weaponStateError";
    else if (!m || n < 1 || BagItem(m->itemId)->count < n) r.tips = "e_tips_materialLack";
    else if (static_cast<int64_t>(w->alreadyInputNum) + n > forge_->limitNum) r.tips = "e_tips_inputNumLack";
    else if (player_->silver < static_cast<int64_t>(m->cost) * n) r.tips = "e_tips_silverLack";
    if (!r.tips.empty()) {
      r.playerInfo = plat::proto::Clone(*player_);
      return Answer::Ok(r);
    }
    spend(m->itemId, n, r.packageItemInfo);
    player_->silver -= static_cast<int64_t>(m->cost) * n;
    // The input counter has its own limit, limitNum, apart from the experience. The first sample
    // weapon, at 1000, reaches the required 3000 with four units of 500.
    w->currentQuenchingExp += m->expAddition * n;
    w->alreadyInputNum += n;
    // The fight is raised once per round, because the weapon leaves state 0 here and further
    // quenching is refused. Experience above the requirement stays until ForgeComplete clears it.
    if (w->currentQuenchingExp >= forge_->requireQuenchingExp) {
      w->weaponState = 1;
      RaiseFight(w->wuJiangName, kQuenchFight);
    }
    r.success = true;
    r.tips = "e_tips_quenchingSuccess";
    r.weapon = plat::proto::Clone(*w);
    r.playerInfo = plat::proto::Clone(*player_);
    r.wuJ = Summary(w->wuJiangName);
    return Answer::Ok(r);
  });

  server.Handle("Forge", [this, forced, spend](const Command& cmd) {
    auto req = cmd.Decode<ForgeReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ForgeResp r;
    ExclusiveWeapon* w = Weapon(req->wuJiangName);
    const ForgeMaterialItem* need = nullptr;
    for (const auto& e : forge_->forgeMaterials)
      if (e && w && e->wujiangName == w->wuJiangName && e->forgeLevel == w->forgeLevel) need = e.get();
    bool held = true;
    // A weapon without an entry for its general and level needs no material, so held keeps its
    // starting value of true. Otherwise one missing item is enough to refuse.
    if (need)
      for (const auto& i : need->itemsInfo) held = held && i && BagItem(i->itemId)->count >= i->requireNum;
    if (auto key = forced(cmd.name)) r.tips = *key;
    else if (!w || w->weaponState != 1) r.tips = "e_tips_weaponStateError";
    else if (!held) r.tips = "e_tips_materialLack";
    if (!r.tips.empty()) return Answer::Ok(r);
    if (need)
      for (const auto& i : need->itemsInfo) spend(i->itemId, i->requireNum, r.packageItemInfo);
    // The state change is what keeps a second Forge from spending materials again; from here
    // FastForge or ForgeComplete goes on.
    w->weaponState = 2;
    w->forgeRestTime = forgeRestAfterForge_;
    r.success = true;
    r.tips = "e_tips_startForge";
    r.weapon = plat::proto::Clone(*w);
    return Answer::Ok(r);
  });

  server.Handle("FastForge", [this, forced](const Command& cmd) {
    auto req = cmd.Decode<FastForgeReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    FastForgeResp r;
    r.playerInfo = plat::proto::Clone(*player_);
    ExclusiveWeapon* w = Weapon(req->wuJiangName);
    int32_t perMinute = 0;
    // The price per minute comes from the first entry with the weapon's forge level, whichever
    // general it names, unlike the lookup in Forge.
    for (const auto& e : forge_->forgeMaterials)
      if (e && w && e->forgeLevel == w->forgeLevel) {
        perMinute = e->goldConsume;
        break;
      }
    const int64_t s = w ? w->forgeRestTime / 1000 : 0;
    // Started minutes count in full. A rest of 3725000 ms is 3725 s, or 62 minutes and 5 seconds,
    // so 63 minutes are paid; at 5 gold a minute that makes 315.
    const int64_t price = static_cast<int64_t>(perMinute) * (s / 60 + (s % 60 > 0 ? 1 : 0));
    if (auto key = forced(cmd.name)) r.tips = *key;
    else if (!w || w->weaponState != 2) r.tips = "e_tips_weaponStateError";
    else if (player_->gold < price) r.tips = "e_tips_goldLack";
    if (!r.tips.empty()) return Answer::Ok(r);
    player_->gold -= static_cast<int32_t>(price);
    // Paying ends the wait but does not raise the level; ForgeComplete still has to be sent.
    w->weaponState = 3;
    w->forgeRestTime = 0;
    r.success = true;
    r.tips = "e_tips_fastForgeSuccess";
    r.weapon = plat::proto::Clone(*w);
    r.playerInfo = plat::proto::Clone(*player_);
    r.wuJ = Summary(w->wuJiangName);
    return Answer::Ok(r);
  });

  server.Handle("ForgeComplete", [this, forced](const Command& cmd) {
    auto req = cmd.Decode<ForgeCompleteReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ForgeCompleteResp r;
    ExclusiveWeapon* w = Weapon(req->wuJiangName);
    if (auto key = forced(cmd.name)) r.tips = *key;
    // The content keeps no clock: a forge still running here has run out on the client.
    else if (!w || (w->weaponState != 3 && w->weaponState != 2)) r.tips = "e_tips_weaponStateError";
    if (!r.tips.empty()) return Answer::Ok(r);
    ++w->forgeLevel;
    w->forgeRestTime = 0;
    for (const auto& a : w->exclusiveAttributes) {
      // The later value becomes the current one and the step is repeated, so life 100 to 200 turns
      // into 200 to 300. The step is taken before either value is changed.
      const float step = a->laterAttribute - a->formerAttribute;
      a->formerAttribute = a->laterAttribute;
      a->laterAttribute += step;
    }
    // A new round of quenching starts from zero, both in experience and in the number of inputs.
    w->currentQuenchingExp = 0;
    w->alreadyInputNum = 0;
    // Below the highest level the weapon returns to quenching; at the highest it rests in state 4,
    // which none of the commands accepts.
    w->weaponState = w->forgeLevel >= forge_->maxForgeLevel ? 4 : 0;
    RaiseFight(w->wuJiangName, kForgeFight);
    r.success = true;
    r.tips = "e_tips_forgeSuccess";
    r.weapon = plat::proto::Clone(*w);
    r.wuJ = Summary(w->wuJiangName);
    if (auto it = generals_.find(w->wuJiangName); it != generals_.end()) r.wujiangdetial = plat::proto::Clone(*it->second);
    return Answer::Ok(r);
  });
}

// ---- book techniques ----
namespace {

// Accepts a null general and then returns null, so handlers need a single test for a missing
// general and a missing technique.
NimblyBookTech* Tech(NimblyWuJiang* g, const std::string& type) {
  if (!g) return nullptr;
  for (const auto& t : g->bookTechs)
    if (t && t->techType == type) return t.get();
  return nullptr;
}

}  // namespace

// Sets the multiples that the researches take in turn, starting over from the first.
void ItemsContent::SetBookCritSequence(std::vector<int32_t> multiples) {
  std::lock_guard<std::mutex> lock(mu_);
  bookCrits_ = std::move(multiples);
  nextBookCrit_ = 0;
}

void ItemsContent::RegisterBookTech(GameServer& server) {
  server.Handle("BookTechActive", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyBookTechActiveReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBookTechActivrResp r;
    auto it = generals_.find(req->wuJiangName);
    NimblyWuJiang* g = it == generals_.end() ? nullptr : it->second.get();
    NimblyBookTech* t = Tech(g, req->techType);
    // The book that activates a technique is found by name: the type "x" needs the item "book_x".
    const std::string book = "book_" + req->techType;
    if (auto forced = Forced(cmd.name)) {
      r.status = *forced;
    } else if (!t) {
      r.status = NimblyBookTechActiveStatus::NotWuJiang;
    } else if (t->isActive) {
      r.status = NimblyBookTechActiveStatus::IsActive;
    } else if (bag_[book] < 1) {
      r.status = NimblyBookTechActiveStatus::HaveNoBook;
    } else {
      r.status = NimblyBookTechActiveStatus::Success;
      t->isActive = true;
      --bag_[book];
      r.bookTech = plat::proto::Clone(*t);
      r.bookItem = BagItem(book);
      r.wuJiang = plat::proto::Clone(*g);
    }
    // Looking the book up may have created a zero entry, and activating may have used the last
    // one; both are cleared here, after the answer took its record.
    if (bag_[book] < 1) bag_.erase(book);
    return Answer::Ok(r);
  });

  // Up to count researches of one technique in order, stopping at the first refusal (under mu_'s
  // lock, which the handlers take).
  const auto research = [this](const NimblyBookTechResearchReq& req, int32_t count) {
    NimblyBookTechResearchTenResp r;
    auto it = generals_.find(req.wuJiangName);
    NimblyWuJiang* g = it == generals_.end() ? nullptr : it->second.get();
    NimblyBookTech* t = Tech(g, req.techType);
    const bool gold = req.reserarchType == NimblyBookTechResearchType::Glod;
    for (int32_t i = 0; i < count; ++i) {
      auto result = std::make_shared<NimblyBookTechResearchResult>();
      // The result is listed before it is tested, so a refusal becomes the last entry of the run
      // and the client sees why it ended.
      r.results.push_back(result);
      // Read again in each round, with 0 for a missing technique, which the first test below then
      // refuses.
      const int32_t price = t ? (gold ? t->researchGold : t->researchSilver) : 0;
      const int64_t money = gold ? player_->gold : player_->silver;
      if (!t) result->status = NimblyBookTechResearchStatus::NotWuJiang;
      else if (!t->isActive) result->status = NimblyBookTechResearchStatus::NotActive;
      else if (t->level >= t->maxLevel) result->status = NimblyBookTechResearchStatus::MaxTechLevel;
      else if (t->isBreakUp) result->status = NimblyBookTechResearchStatus::NeedBreakUp;
      else if (bag_[t->researchMat] < 1) result->status = NimblyBookTechResearchStatus::NoCount;
      else if (money < price) result->status = NimblyBookTechResearchStatus::MoneyNotEnough;
      // Status 0 means that nothing refused. LevelUp is set further down, after this test, so a
      // level gained does not end the run.
      if (result->status != 0) break;
      --bag_[t->researchMat];
      if (gold)
        player_->gold -= price;
      else
        player_->silver -= price;
      result->cost = price;
      // The multiples repeat in a circle, and the position carries over between commands: 1 and 3
      // give 1, 3, 1 and so on. Without a sequence each research counts once.
      result->multiple = bookCrits_.empty() ? 1 : bookCrits_[nextBookCrit_++ % bookCrits_.size()];
      result->addExp = kBookExpPerResearch * result->multiple;
      t->exp += result->addExp;
      // At most one level per research, with the remaining experience kept. A requirement of 0 or
      // less gives no level at all.
      if (t->needExp > 0 && t->exp >= t->needExp) {
        t->exp -= t->needExp;
        ++t->level;
        t->nextlevel = t->level + 1;
        // The value announced for the next level becomes the current one before the announcement
        // moves on by its step.
        t->addVal = t->nextAddVal;
        t->nextAddVal += kBookValueStep;
        result->status = NimblyBookTechResearchStatus::LevelUp;
      }
    }
    // Done once after the run, so the client gets the final count of the material. The erase also
    // removes a zero entry left by the lookups above.
    if (t && !t->researchMat.empty()) {
      r.packageItems.push_back(BagItem(t->researchMat));
      if (bag_[t->researchMat] < 1) bag_.erase(t->researchMat);
    }
    if (g) r.wuJiang = plat::proto::Clone(*g);
    r.playerInfo = plat::proto::Clone(*player_);
    return r;
  };
  server.Handle("BookTechResearchTen", [this, research](const Command& cmd) {
    auto req = cmd.Decode<NimblyBookTechResearchTenReq>();
    // The command wraps a normal research request, and without that inner part there is nothing to
    // research, so it counts as undecodable.
    if (!req || !req->req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(research(*req->req, req->count));
  });
  // One research: the ten's first result, the general and the player.
  server.Handle("BookTechResearch", [this, research](const Command& cmd) {
    auto req = cmd.Decode<NimblyBookTechResearchReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // Runs the same code with a count of 1, so both commands share their tests and prices. The
    // records in the result are clones already and can be passed on as they are.
    const NimblyBookTechResearchTenResp ten = research(*req, 1);
    NimblyBookTechResearchResp r;
    if (!ten.results.empty() && ten.results[0]) {
      r.status = ten.results[0]->status;
      r.multiple = ten.results[0]->multiple;
      r.addExp = ten.results[0]->addExp;
      r.cost = ten.results[0]->cost;
    }
    r.wuJiang = ten.wuJiang;
    r.playerInfo = ten.playerInfo;
    return Answer::Ok(r);
  });

  server.Handle("BookTechIntensify", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyBookTechIntensifyRes>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBookTechIntensifyResp r;
    auto it = generals_.find(req->wujiangName);
    NimblyWuJiang* g = it == generals_.end() ? nullptr : it->second.get();
    NimblyBookTech* t = Tech(g, req->bookType);
    // The technique must be waiting for its break-up, the state in which researches answer
    // NeedBreakUp.
    bool met = t && t->isActive && t->isBreakUp;
    if (met)
      for (const auto& m : t->breakUpMats)
        if (m && bag_[m->name] < m->needCount) met = false;
    // A forced status replaces the tests: 0 refuses, and another value breaks the technique up
    // without looking at the materials, provided that it exists.
    if (auto forced = Forced(cmd.name)) met = *forced != 0 && t;
    if (met) {
      for (const auto& m : t->breakUpMats) {
        if (!m) continue;
        // Clamped at 0 because a forced success may spend more than the bag holds.
        bag_[m->name] = std::max(0, bag_[m->name] - m->needCount);
        r.packageItems.push_back(BagItem(m->name));
        if (bag_[m->name] < 1) bag_.erase(m->name);
      }
      // The needs are cleared only after the loop has spent and reported them. Lifting the flag
      // and the level cap together is what lets researches go on.
      t->breakUpMats.clear();
      t->isBreakUp = false;
      ++t->breaklevel;
      t->maxLevel += kBookBreakLevels;
    }
    r.status = met;
    if (g) r.wuJiang = plat::proto::Clone(*g);
    r.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(r);
  });
}

// ---- the horse talent refresh ----

namespace {

// The talents the refreshes draw, in turn (the refresh numbered SetTalentUltimaStep draws its first
// talent at level 6 instead).
struct TalentDraw {
  int32_t talentId;
  const char* name;
  int32_t level;
};
// Drawn one per open slot in a circle that runs on across refreshes and commands, so the fifth
// draw is talent 201 again.
constexpr TalentDraw kTalentDraws[] = {{201, "talent_swift", 4}, {202, "talent_iron", 3},
                                       {203, "talent_fury", 5},  {204, "talent_guard", 4}};
constexpr int32_t kUltimaLevel = 6;
// The change in fight per talent level, applied to the difference between the new and the replaced
// talents.
constexpr int32_t kFightPerTalentLevel = 100;
constexpr int32_t kMaxTalentRefreshes = 10;

}  // namespace

std::vector<std::shared_ptr<HorseTalentLockInfo>> ItemsContent::SampleHorseLockInfos() {
  std::vector<std::shared_ptr<HorseTalentLockInfo>> out;
  // The columns are the number of locks, the refresh cost, the lock cost and the VIP limit. There
  // is no row for three locks or more, and a request without a matching row is refused.
  for (auto [locks, refresh, lock, vip] : {std::array<int32_t, 4>{0, 10, 0, 0}, {1, 20, 5, 0}, {2, 30, 15, 3}}) {
    auto row = std::make_shared<HorseTalentLockInfo>();
    row->lockNum = locks;
    row->refreshCost = refresh;
    row->lockCost = lock;
    row->VIPLimit = vip;
    out.push_back(row);
  }
  return out;
}

std::vector<NimblyDropTableItem> ItemsContent::SampleHorseDropSources(const std::string& horseName) {
  std::vector<NimblyDropTableItem> out;
  auto add = [&](int32_t type, int32_t id1, int32_t id2, int32_t status) {
    NimblyDropTableItem t;
    t.itemName = horseName;
    t.type = type;
    // The record carries its ids as text, so the numbers are converted here.
    t.id1 = std::to_string(id1);
    t.id2 = std::to_string(id2);
    t.status = status;
    out.push_back(t);
  };
  if (horseName == "horse_dilu") {
    // One reachable source of every source type, 1 to 10.
    for (int32_t type = 1; type <= 10; ++type) add(type, type == 2 ? 0 : 3, 5, 2 + type % 3);
  } else if (horseName == "horse_chitu") {
    add(1, 2, 4, 3);
    add(2, 0, 1, 1);
    add(9, 0, 0, 2);
  } else if (horseName == "horse_jueying") {
    add(3, 0, 0, 0);
  }
  return out;
}

std::vector<std::shared_ptr<NimblyDropSourceItem>> ItemsContent::SampleItemDropSources(const std::string& itemName) {
  std::vector<std::shared_ptr<NimblyDropSourceItem>> out;
  auto add = [&](int32_t type, const std::string& id1, const std::string& id2, int32_t status) {
    auto source = std::make_shared<NimblyDropSourceItem>();
    source->dropSource = std::make_shared<NimblyDropTableItem>();
    source->dropSource->itemName = itemName;
    source->dropSource->type = type;
    source->dropSource->id1 = id1;
    source->dropSource->id2 = id2;
    source->dropSource->status = status;
    // Sources with a status of 2 or more also list what they drop; the lower ones come without
    // items.
    if (status >= 2) source->dropItems = {"item_a", "item_c"};
    out.push_back(source);
  };
  if (itemName == "item_dropguide_mix") {
    add(1, "150", "3", 1);
    add(1, "201", "2", 4);
    add(1, "100", "1", 3);
    add(2, "guanyu", "2", 2);
    add(9, "", "", 2);
    add(11, "", "", 2);
    add(7, "1", "2", 2);
    add(13, "101", "", 2);
    add(8, "1", "1", 3);
    add(3, "", "", 4);
    add(4, "", "", 2);
    add(5, "", "", 2);
    add(10, "", "", 2);
    add(12, "", "", 0);
    add(14, "special_store", "", 2);
    add(99, "", "", 3);
  } else if (itemName == "item_dropguide_shop") {
    add(5, "", "", 2);
  } else if (itemName == "item_dropguide_special") {
    add(14, "special_store", "", 2);
  } else if (itemName == "item_dropguide_far") {
    add(2, "guanyu", "1", 0);
  }
  return out;
}

// Names the refresh, counted by talentRefreshCount_, whose first talent gets the highest level.
// Setting it does not restart the count: after 3 refreshes a step of 4 means the next one.
void ItemsContent::SetTalentUltimaStep(int32_t step) {
  std::lock_guard<std::mutex> lock(mu_);
  talentUltimaStep_ = step;
}

int32_t ItemsContent::TalentRefreshCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return talentRefreshCount_;
}

void ItemsContent::ServeHorseTalents(GameServer& server) {
  server.Replace("refreshHorseTalent", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseTalentRefreshReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseTalentRefreshResp r;
    // Clones the player when it is called, so a refusal shows the gold untouched and the final
    // answer shows it after the payment.
    auto answer = [&](int32_t status) {
      r.status = status;
      r.playerInfo = plat::proto::Clone(*player_);
      return Answer::Ok(r);
    };
    // A forced status, 0 included, is answered right away: nothing is paid and nothing is drawn.
    if (auto forced = Forced(cmd.name)) return answer(*forced);
    auto g = generals_.find(req->wuJiang);
    if (g == generals_.end() || !g->second->horse || g->second->horse->horseName.empty()) return answer(kNoHorse);
    if (req->refreshCount < 1 || req->refreshCount > kMaxTalentRefreshes) return answer(kNoHorse);
    // Each locked position once, within the four slots; the lock table prices the count.
    std::vector<int32_t> locked = req->lockTalentIds;
    // Sorting puts equal positions side by side for the duplicate test and is also what the binary
    // search in the draw loop depends on.
    std::sort(locked.begin(), locked.end());
    const bool badLock = std::adjacent_find(locked.begin(), locked.end()) != locked.end() ||
                         std::any_of(locked.begin(), locked.end(), [](int32_t p) { return p < 0 || p > 3; });
    const HorseTalentLockInfo* row = nullptr;
    for (const auto& info : lockInfos_)
      if (info && info->lockNum == static_cast<int32_t>(locked.size())) row = info.get();
    if (badLock || !row) return answer(4);
    // Scrolls pay first, one a refresh; gold pays the rest and the locks of every refresh.
    auto held = bag_.find(kTalentScroll);
    // With one lock, at 20 a refresh and 5 a lock, three refreshes and two scrolls cost 1 x 20
    // plus 3 x 5, which is 35 gold.
    const int32_t scrolls = std::min(held == bag_.end() ? 0 : held->second, req->refreshCount);
    const int64_t gold = static_cast<int64_t>(req->refreshCount - scrolls) * row->refreshCost +
                         static_cast<int64_t>(req->refreshCount) * row->lockCost;
    // Tested before a scroll or gold is taken, so a refused request costs nothing.
    if (player_->gold < gold) return answer(2);
    player_->gold -= static_cast<int32_t>(gold);
    if (scrolls > 0) {
      bag_[kTalentScroll] -= scrolls;
      auto item = BagItem(kTalentScroll);
      item->itemId = kTalentScroll;
      r.packageItems.push_back(item);
      if (bag_[kTalentScroll] < 1) bag_.erase(kTalentScroll);
    }
    const NimblyHorseDetailPB& h = *g->second->horse;
    for (int32_t n = 0; n < req->refreshCount; ++n) {
      ++talentRefreshCount_;
      auto outcome = std::make_shared<NimblyHorseTalentRefreshResult>();
      outcome->talentResultId = nextTalentResultId_++;
      bool first = true;
      for (const auto& own : h.horseTalent) {
        // Only talents the horse has, in positions 0 to 3 and not locked, are drawn anew. A
        // skipped one takes no draw from the circle.
        if (!own || !own->isGet || own->pos < 0 || own->pos > 3 ||
            std::binary_search(locked.begin(), locked.end(), own->pos))
          continue;
        const TalentDraw& d = kTalentDraws[nextTalentDraw_++ % std::size(kTalentDraws)];
        auto t = std::make_shared<NimblyHorseTalentInfo>();
        t->talentId = d.talentId;
        t->talentName = d.name;
        t->attributeNum = std::to_string(d.level * 10);
        t->talentLevel = first && talentRefreshCount_ == talentUltimaStep_ ? kUltimaLevel : d.level;
        t->isGet = true;
        t->pos = own->pos;
        first = false;
        outcome->talentInfos.push_back(t);
      }
      // The horse is not changed yet. Each refresh leaves an outcome under its own id, together
      // with the general it belongs to, and the player picks one with sureTalent.
      pendingTalents_[outcome->talentResultId] = {req->wuJiang, plat::proto::Clone(*outcome)};
      r.refreshResults.push_back(outcome);
    }
    return answer(0);
  });
  server.Replace("sureTalent", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseTalentRefreshSureReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseTalentRefreshSureResp r;
    auto pending = pendingTalents_.find(req->talentResultId);
    auto g = generals_.find(req->wuJiang);
    // The outcome must belong to the general in the request, so an id drawn for another general
    // changes nothing. A forced status of whatever value refuses as well.
    if (pending == pendingTalents_.end() || pending->second.first != req->wuJiang || g == generals_.end() ||
        !g->second->horse || Forced(cmd.name))
      return Answer::Ok(r);
    // The outcome's talents take their slots; the fight follows the talents' levels.
    int32_t levels = 0;
    for (const auto& t : pending->second.second->talentInfos) {
      for (auto& own : g->second->horse->horseTalent) {
        if (!own || own->pos != t->pos) continue;
        // The difference is taken before the old talent is replaced. Going from level 3 to 6 in
        // one slot and from 5 to 4 in another gives 2 levels, or 200 fight; the sum may also be
        // negative.
        levels += t->talentLevel - own->talentLevel;
        own = plat::proto::Clone(*t);
      }
    }
    RaiseFight(req->wuJiang, levels * kFightPerTalentLevel);
    // Every outcome of that general is settled with this one.
    for (auto it = pendingTalents_.begin(); it != pendingTalents_.end();)
      it = it->second.first == req->wuJiang ? pendingTalents_.erase(it) : std::next(it);
    r.success = true;
    // Cloned after RaiseFight, so the general sent back shows the new talents and the new fight
    // together.
    r.wuJiang = plat::proto::Clone(*g->second);
    return Answer::Ok(r);
  });
}

}  // namespace sample
