/*
 * Holds one growth state, seeded from the main sync, and answers the commands that read and change
 * it: star rises, awakening, destinies, draws, hunts, fight souls, the limited-time event and
 * inheritance. The handlers share this State with the setters and getters, and its single mutex
 * guards it. Record setters store clones and record getters return clones, so callers do not hold
 * live state. Draws, hunts and the event spend from the same gold. Helpers such as Hunt, Take and
 * Gain take no lock themselves and rely on the calling handler to hold it.
 */
#include "GrowthContent.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "records/AllRecords.h"
#include "SampleRewards.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// A reply of one of the three growth commands: the status, and with 0 the general's record and
// summary as they are now.
Answer Breakup(int32_t status, const std::shared_ptr<NimblyWuJiang>& record = nullptr,
               const std::shared_ptr<WuJiangBase>& summary = nullptr) {
  NimblyWuJiangBreakupResp r;
  r.breakupStatus = status;
  if (status == 0 && record) r.detail = plat::proto::Clone(*record);
  // A caller that passes a summary must pass its record too, because the record's values are laid
  // over the clone. The stored summary is not changed by this.
  if (status == 0 && summary) {
    r.wuJiangBase = plat::proto::Clone(*summary);
    r.wuJiangBase->CopyFrom(*record);
  }
  return Answer::Ok(r);
}

// id indexes kSlotValues without a check; FreshSlots keeps it from 0 to kAwakeSlots - 1.
std::shared_ptr<NimblyAwakeItemMat> Slot(int32_t id) {
  auto s = std::make_shared<NimblyAwakeItemMat>();
  s->id = id;
  s->addVal = GrowthContent::kSlotValues[id];
  return s;
}

// Drops the old slots with their active flags, so the next level has to be earned slot by slot
// again.
void FreshSlots(NimblyWuJiangAwakeInfo& info) {
  info.curAwakeItems.clear();
  for (int32_t id = 0; id < GrowthContent::kAwakeSlots; ++id) info.curAwakeItems.push_back(Slot(id));
}

// The total an activated slot adds to.
float* TotalOf(NimblyWujiangAwakeAttribute& t, int32_t id) {
  // The order ties a slot id to its attribute: slot 0 adds to life, slot 1 to hurt, slot 7 to
  // defCrit. Reordering the list would credit the wrong totals, and kAwakeSlots must not exceed
  // its eight entries.
  float* fields[] = {&t.life, &t.hurt, &t.normalDefense, &t.magicDefense, &t.hitRate, &t.dodge, &t.crit, &t.defCrit};
  return id >= 0 && id < GrowthContent::kAwakeSlots ? fields[id] : nullptr;
}

std::shared_ptr<NimblyLookForRespItem> DrawItem(const std::string& name, int32_t count, int32_t star) {
  auto item = std::make_shared<NimblyLookForRespItem>();
  item->name = name;
  item->count = count;
  item->star = star;
  return item;
}

// Takes the pointer by reference, so a record created here is also stored in the owner's field and
// edits through the result reach it.
template <class T>
std::shared_ptr<T> Ensure(std::shared_ptr<T>& p) {
  if (!p) p = std::make_shared<T>();
  return p;
}

}  // namespace

// Takes over the main sync's records without cloning them and leaves out null entries, so later
// code can dereference what the maps and the soul list hold.
GrowthContent::GrowthContent() : state_(std::make_shared<State>()) {
  auto sync = BuildMainSync();
  for (const auto& g : sync->wuJiangDetails)
    if (g) state_->generals[g->name] = g;
  // Runs after the generals are loaded, since a summary without a detail record is dropped; the
  // growth commands need both.
  for (const auto& s : sync->wuJiangs)
    if (s && state_->generals.count(s->name)) state_->summaries[s->name] = s;
  if (const auto& sys = sync->sysInfo) {
    state_->destinyMaxLevel = sys->destinyMaxLevel;
    for (const auto& d : sys->destinyItems)
      if (d) state_->destinies[d->id] = d;
  }
  for (const auto& soul : sync->fightSouls)
    if (soul) state_->souls.push_back(soul);
  // The empty fallback keeps the pointer set, as DoLookFor and LookFor dereference it without a
  // test. The two hunt states below follow the same rule.
  state_->lookFor = sync->lookForInit ? sync->lookForInit : std::make_shared<NimblyLookForInitResp>();
  if (const auto& p = sync->resp ? sync->resp->playerInfo : nullptr) {
    state_->gold = p->gold;
    state_->silver = p->silver;
  }
  state_->huntSoul = sync->huntSoulInitResp ? sync->huntSoulInitResp : std::make_shared<NimblyHuntSoulInitResp>();
  state_->huntHorse = sync->huntHorseInitResp ? sync->huntHorseInitResp : std::make_shared<NimblyHuntHorseInitResp>();
  // The outer key is the command and the inner key the requested count, 1 or 10.
  state_->huntPools["DoHuntSoul"][1] = {{"fightsoul_2_3", 1}};
  state_->huntPools["DoHuntHorse"][1] = {{"horse_chitu", 1}};
  for (int i = 0; i < 10; ++i) {
    // Even positions give type 3 with star 4 and odd ones type 1 with star 2, five of each.
    state_->huntPools["DoHuntSoul"][10].push_back({i % 2 ? "fightsoul_1_2" : "fightsoul_3_4", 1});
    static const char* const kHorses[] = {"horse_chitu", "horsesoul_dilu", "forage_1", "horse_jueying", "horsesoul_chitu"};
    // The five names repeat while the count keeps rising: position 0 gives one horse_chitu,
    // position 5 gives six.
    state_->huntPools["DoHuntHorse"][10].push_back({kHorses[i % 5], 1 + i});
  }
  state_->pools[1] = {DrawItem("wujiang_sample_8", 1, 3)};
  // A ten-draw: plain items, a bundle of seven souls at position 3 and one of six at position 4.
  auto& ten = state_->pools[10];
  for (int i = 0; i < 10; ++i) {
    if (i == 3) ten.push_back(DrawItem("soul_wujiang_sample_2", 7, 2));
    else if (i == 4) ten.push_back(DrawItem("soul_wujiang_sample_0", 6, 3));
    else ten.push_back(DrawItem(i % 2 ? "item_exp_potion" : "item_gold_seal", 1 + i, 0));
  }
}

void GrowthContent::PutLookFor(const NimblyLookForInitResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->lookFor = plat::proto::Clone(state);
}

// Draws, hunts and the limited-time event pay from these sums and write them into the player
// record of their replies.
void GrowthContent::SetPurse(int32_t gold, int64_t silver) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->gold = gold;
  state_->silver = silver;
}

// Replaces the whole pool for this count. DoLookFor hands out the entire pool, so the number of
// items won is the pool's size, whatever count says.
void GrowthContent::SetDrawPool(int32_t count, const std::vector<NimblyLookForRespItem>& items) {
  std::lock_guard<std::mutex> lock(state_->mu);
  auto& pool = state_->pools[count];
  pool.clear();
  for (const auto& item : items) pool.push_back(plat::proto::Clone(item));
}

void GrowthContent::PutHuntSoul(const NimblyHuntSoulInitResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->huntSoul = plat::proto::Clone(state);
}

void GrowthContent::PutHuntHorse(const NimblyHuntHorseInitResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->huntHorse = plat::proto::Clone(state);
}

// A handler reads the entry only for "DoHuntSoul" or "DoHuntHorse" with count 1 or 10. Names for
// soul hunts must follow the "fightsoul_" pattern, because type and star are parsed out of them.
void GrowthContent::SetHuntPool(const std::string& command, int32_t count,
                                const std::vector<std::pair<std::string, int32_t>>& items) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->huntPools[command][count] = items;
}

// Makes both hunts answer 3 before a free hunt or gold is used.
void GrowthContent::SetHuntFull(bool full) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->huntFull = full;
}

// Cloned while the lock is held, so the caller gets a snapshot that a later draw does not change.
std::shared_ptr<NimblyLookForInitResp> GrowthContent::LookFor() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return plat::proto::Clone(*state_->lookFor);
}

void GrowthContent::PutFightSouls(const std::vector<FightSoulItem>& souls) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->souls.clear();
  for (const auto& soul : souls) state_->souls.push_back(plat::proto::Clone(soul));
}

std::vector<std::shared_ptr<FightSoulItem>> GrowthContent::FightSouls() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  std::vector<std::shared_ptr<FightSoulItem>> out;
  for (const auto& soul : state_->souls) out.push_back(plat::proto::Clone(*soul));
  return out;
}

// Both records are filed under record.name; the summary's own name is not looked at.
void GrowthContent::PutGeneral(const NimblyWuJiang& record, const WuJiangBase& summary) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->generals[record.name] = plat::proto::Clone(record);
  state_->summaries[record.name] = plat::proto::Clone(summary);
}

void GrowthContent::PutDestiny(const NimblyDestiny& destiny) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->destinies[destiny.id] = plat::proto::Clone(destiny);
}

void GrowthContent::SetDestinyMaxLevel(int32_t level) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->destinyMaxLevel = level;
}

// Status 0 lifts a refusal. The growth, destiny and draw commands send the stored status back,
// while the fight soul and inheritance commands only test that an entry exists. Hunts and the
// limited-time event do not consult this map.
void GrowthContent::Refuse(const std::string& command, int32_t status) {
  std::lock_guard<std::mutex> lock(state_->mu);
  if (status == 0) state_->refusals.erase(command);
  else state_->refusals[command] = status;
}

// Null for an unknown name.
std::shared_ptr<NimblyWuJiang> GrowthContent::General(const std::string& name) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  auto it = state_->generals.find(name);
  return it != state_->generals.end() ? plat::proto::Clone(*it->second) : nullptr;
}

std::shared_ptr<NimblyDestiny> GrowthContent::Destiny(int32_t id) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  auto it = state_->destinies.find(id);
  return it != state_->destinies.end() ? plat::proto::Clone(*it->second) : nullptr;
}

void GrowthContent::Register(GameServer& server) {
  RegisterFightSouls(server);
  RegisterDraws(server);
  RegisterHunts(server);
  RegisterLimitWuJiang(server);
  RegisterInherit(server);
  // The handlers capture the State itself and not this object, so the state lives as long as a
  // handler holds it.
  std::shared_ptr<State> st = state_;
  // Runs a command of one general under the lock: the refusal set for the command, an unknown
  // general, or what `change` answers.
  auto general = [st](const std::string& command, auto change) {
    return [st, command, change](const Command& cmd) {
      auto req = cmd.Decode<NimblyWuJiangBreakupReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(st->mu);
      if (auto r = st->refusals.find(command); r != st->refusals.end()) return Breakup(r->second);
      auto g = st->generals.find(req->name);
      auto s = st->summaries.find(req->name);
      // Both records must be present, since a change may edit either; 3 stands for an unknown
      // general.
      if (g == st->generals.end() || s == st->summaries.end()) return Breakup(3);
      NimblyWuJiang& record = *g->second;
      WuJiangBase& summary = *s->second;
      // change edits the stored records in place and nothing is rolled back, so it has to test its
      // conditions before it spends souls.
      const int32_t status = change(record, summary);
      return Breakup(status, g->second, s->second);
    };
  };

  server.Handle("WuJiangBreakup", general("WuJiangBreakup", [](NimblyWuJiang& g, WuJiangBase& s) {
    // Status 1 stands for too few souls.
    if (s.soulCount < g.nextStarupSoul) return 1;
    s.soulCount -= g.nextStarupSoul;
    auto now = Ensure(g.detail);
    auto next = Ensure(g.nextStarAttr);
    // The next star's attributes become the current ones; the next star is one further.
    if (next->star == now->star + 1) *now = *next;
    else now->star += 1;
    *next = *now;
    // next holds the same values as the current record here and is raised from there: after
    // reaching star 4 it describes star 5 with 500 more life and 50 more hurt.
    next->star += 1;
    next->life += 500;
    next->hurt += 50;
    next->normalDefense += 20;
    next->magicDefense += 20;
    // The price grows with each star: a need of 30 souls is followed by 40.
    g.nextStarupSoul += 10;
    return 0;
  }));
  // Works in two stages. Without slots, the first call opens the awakening at level 1 and sets the
  // price of an activation; later calls raise the level once wuJiangActive has activated the
  // slots. Status 2 covers a star below kAwakeStar, a slot still inactive and the highest level.
  server.Handle("WuJiangAwakeup", general("WuJiangAwakeup", [](NimblyWuJiang& g, WuJiangBase&) {
    auto info = Ensure(g.wujiangAwakeInfo);
    if (!g.detail || g.detail->star < kAwakeStar) return 2;
    if (info->curAwakeItems.empty()) {
      info->level = 1;
      info->Maxlevel = kAwakeMaxLevel;
      auto need = Ensure(info->needMat);
      need->name = "soul_" + g.name;
      need->needCount = kActivationSouls;
      FreshSlots(*info);
      return 0;
    }
    for (const auto& slot : info->curAwakeItems)
      if (slot && !slot->isActive) return 2;
    if (info->level >= info->Maxlevel) return 2;
    info->level += 1;
    // At the highest level the active slots stay in place, so wuJiangActive finds nothing to
    // activate and answers 2. Clearing them instead would make the next call start again at level
    // 1.
    if (info->level < info->Maxlevel) FreshSlots(*info);
    return 0;
  }));
  // The request names no slot: the first inactive one in list order is activated, which makes the
  // order of FreshSlots the order of activation.
  server.Handle("wuJiangActive", general("wuJiangActive", [](NimblyWuJiang& g, WuJiangBase& s) {
    auto info = Ensure(g.wujiangAwakeInfo);
    std::shared_ptr<NimblyAwakeItemMat> next;
    for (const auto& slot : info->curAwakeItems)
      if (slot && !slot->isActive) {
        next = slot;
        break;
      }
    if (!next) return 2;
    // Without a material record an activation costs nothing.
    const int32_t need = info->needMat ? info->needMat->needCount : 0;
    if (s.soulCount < need) return 1;
    s.soulCount -= need;
    next->isActive = true;
    // TotalOf answers null for an id outside the slots; then only the slot's flag changes.
    if (float* total = TotalOf(*Ensure(g.wuJiangAwakeTotalAttribute), next->id)) *total += next->addVal;
    return 0;
  }));
  server.Handle("addwujiangDestiny", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyDestinyUpReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyDestinyUpResp r;
    auto it = st->destinies.find(req->id);
    // A refusal is tested before the id, so a refused command with an unknown id answers the
    // refusal's status. Otherwise 1 stands for an unknown destiny and 2 for the highest level.
    if (auto refusal = st->refusals.find("addwujiangDestiny"); refusal != st->refusals.end()) {
      r.status = refusal->second;
    } else if (it == st->destinies.end()) {
      r.status = 1;
    } else {
      NimblyDestiny& d = *it->second;
      auto current = Ensure(d.currentdestinyLv);
      if (current->lv >= st->destinyMaxLevel) {
        r.status = 2;
      } else {
        const auto next = d.nextdestinyLv ? plat::proto::Clone(*d.nextdestinyLv) : nullptr;
        // The prepared next level replaces the current record as a whole, including its fight;
        // without one, only the level number rises.
        if (next) {
          d.currentdestinyLv = next;
        } else {
          current->lv += 1;
        }
        // With a highest level of 10, reaching 9 prepares level 10 with 10 more fight, and
        // reaching 10 clears the next level.
        if (d.currentdestinyLv->lv < st->destinyMaxLevel) {
          auto after = plat::proto::Clone(*d.currentdestinyLv);
          after->lv += 1;
          after->fight += 10;
          d.nextdestinyLv = after;
        } else {
          d.nextdestinyLv = nullptr;
        }
      }
    }
    // Placed after the cases, so a refused or fully raised destiny is also sent, unchanged; an
    // unknown id leaves the field unset.
    if (it != st->destinies.end()) r.destiny = plat::proto::Clone(*it->second);
    return Answer::Ok(r);
  });
}

}  // namespace sample

// ---- fight souls ----

namespace sample {

namespace {

// Souls of this type are fed to others: EquipFightSoul turns them down, and the feeding commands
// use them up by count.
constexpr int32_t kExpSoul = 6;
// From this type up, Gain raises addVal_1 along with addVal.
constexpr int32_t kFirstRedKind = 7;

using Souls = std::vector<std::shared_ptr<FightSoulItem>>;

// Searches by pos because slots are appended as they are filled and erased when unloaded, so an
// index says nothing about the position.
std::shared_ptr<FightSoul> SlotAt(NimblyWuJiang& g, int32_t pos) {
  for (const auto& f : g.fightSouls)
    if (f && f->pos == pos) return f;
  return nullptr;
}

// A missing slot, a slot without a soul item and an item of type 0 all count as empty.
bool Worn(const std::shared_ptr<FightSoul>& slot) { return slot && slot->soulItem && slot->soulItem->type != 0; }

// Moves the soul out of the list to the caller. The pointer is copied before the erase, which
// destroys the list's own element.
std::shared_ptr<FightSoulItem> Take(Souls& souls, int32_t id) {
  for (auto it = souls.begin(); it != souls.end(); ++it)
    if (*it && (*it)->id == id) {
      auto soul = *it;
      souls.erase(it);
      return soul;
    }
  return nullptr;
}

// What a worn soul adds to its general's fight.
void AddFight(NimblyWuJiang& g, const FightSoulItem& soul, int32_t sign) {
  // Gain adds the same amount per level, which keeps the sum balanced: a soul put on at level 2
  // and fed to level 4 adds two shares, then two more, and takes four away when removed.
  if (g.detail) g.detail->fight += sign * GrowthContent::kFightPerLevel * soul.level;
}

// Adds experience to the slot's soul and raises its level while the experience covers the need;
// whether the level rose.
bool Gain(NimblyWuJiang& g, FightSoul& slot, int64_t exp) {
  // The slot must hold a soul; callers test Worn first.
  FightSoulItem& soul = *slot.soulItem;
  soul.totalExp += static_cast<int32_t>(exp);
  int64_t have = slot.curExp + exp;
  bool up = false;
  // With 50 stored, 200 gained and a need of 100, the first rise leaves 150. If the next needs are
  // 120 and 140, a second rise leaves 30 and the loop ends. needExp has to be renewed inside the
  // loop, or later levels would be charged the old need.
  while (soul.level < GrowthContent::kFightSoulMaxLevel && have >= slot.needExp) {
    have -= slot.needExp;
    soul.level += 1;
    soul.addVal += GrowthContent::kAddPerLevel;
    if (soul.type >= kFirstRedKind) soul.addVal_1 += GrowthContent::kAddPerLevel;
    slot.needExp = GrowthContent::NeedExp(soul.level);
    if (g.detail) g.detail->fight += GrowthContent::kFightPerLevel;
    up = true;
  }
  // Experience left over at the highest level is dropped, so the slot shows 0 there.
  slot.curExp = soul.level < GrowthContent::kFightSoulMaxLevel ? static_cast<int32_t>(have) : 0;
  return up;
}

// Dereferences each entry, so the list passed in must hold no null.
Souls Clones(const Souls& souls) {
  Souls out;
  for (const auto& s : souls) out.push_back(plat::proto::Clone(*s));
  return out;
}

}  // namespace

void GrowthContent::RegisterDraws(GameServer& server) {
  std::shared_ptr<State> st = state_;
  server.Handle("DoLookFor", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyLookForReq>();
    if (!req || (req->count != 1 && req->count != 10)) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    // A refused draw answers the stored status as the reply code, without a reply record.
    if (auto r = st->refusals.find("DoLookFor"); r != st->refusals.end()) return Answer::Code(r->second);
    NimblyLookForInitResp& s = *st->lookFor;
    NimblyLookForRespExt reply;
    reply.resp = std::make_shared<NimblyLookForResp>();
    reply.resp->type = NimblyLookForResp::Result_success;
    bool paid = true;
    if (!req->isSilverLookFor) {
      // A free draw exists for count 1 alone; ten at once are charged tenMoney even while isFree
      // is set.
      if (req->count == 1 && s.isFree) {
        s.isFree = false;
        s.nextFreeTime = GrowthContent::kGoldFreeWait;
      } else {
        const int32_t price = req->count == 10 ? s.tenMoney : s.money;
        paid = st->gold >= price;
        if (paid) st->gold -= price;
      }
    } else if (req->count == 1 && s.isSilverFree && s.silverFreeCount > 0) {
      // A free silver draw needs both the flag and a remaining count. Using it clears the flag, so
      // with a count of 3 the next single draw pays although 2 are left, unless PutLookFor has set
      // the flag again.
      s.silverFreeCount -= 1;
      s.isSilverFree = false;
      s.nextSilverFreeTime = GrowthContent::kSilverFreeWait;
    } else {
      const int64_t price = req->count == 10 ? s.silverTenMoney : s.silverMoney;
      paid = st->silver >= price;
      if (paid) st->silver -= price;
    }
    // Too little money is still an Ok answer: the type tells it, no items are added, and the
    // untouched purse and draw state go out below.
    if (!paid) {
      reply.resp->type = NimblyLookForResp::Result_noMoney;
    } else {
      for (const auto& item : st->pools[req->count]) {
        reply.resp->wuJiangs.push_back(plat::proto::Clone(*item));
        // Only names that begin with "wujiang_" count as generals. "soul_wujiang_sample_2" begins
        // with "soul_", so it stays a plain item without a summary.
        if (!item->name.starts_with("wujiang_")) continue;
        auto gained = std::make_shared<WuJiangBase>();
        gained->name = item->name;
        gained->isWuJiang = true;
        gained->level = 1;
        gained->star = item->star;
        reply.infos.push_back(gained);
      }
    }
    reply.initResp = plat::proto::Clone(s);
    // The main sync's player carries its own gold and silver, so both are overwritten with the
    // purse; otherwise the reply would not show what the draw cost.
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.playerInfo->gold = st->gold;
    reply.playerInfo->silver = st->silver;
    return Answer::Ok(reply);
  });
}

namespace {

// One hunt on a state: the result, and the items won on success.
template <typename State>
int32_t Hunt(State& s, int32_t count, int32_t& gold, bool full) {
  // Answers 1 for success, 2 for too little gold and 3 for full. Testing full first leaves the
  // free hunt and the gold unspent.
  if (full) return 3;
  // The free hunt is open while the wait is zero or less. Using it sets the wait, so the next
  // single hunt is charged.
  if (count == 1 && s.nextFreeTime <= 0) {
    s.nextFreeTime = GrowthContent::kGoldFreeWait;
    return 1;
  }
  const int32_t price = count == 10 ? s.tenMoney : s.money;
  // A price equal to the gold is accepted and leaves 0. gold refers to the State's purse, so the
  // deduction below is lasting.
  if (gold < price) return 2;
  gold -= price;
  return 1;
}

}  // namespace

void GrowthContent::RegisterHunts(GameServer& server) {
  std::shared_ptr<State> st = state_;
  server.Handle("DoHuntSoul", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuntSoulReq>();
    if (!req || (req->count != 1 && req->count != 10)) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyHuntSoulResp reply;
    reply.type = Hunt(*st->huntSoul, req->count, st->gold, st->huntFull);
    if (reply.type == NimblyHuntSoulResp::Result_success) {
      int32_t nextId = 1;
      // New ids start above the highest one in the list: with 3 and 8 present the first soul won
      // gets 9, and an empty list starts at 1.
      for (const auto& soul : st->souls) nextId = std::max(nextId, soul->id + 1);
      for (const auto& [name, n] : st->huntPools["DoHuntSoul"][req->count]) {
        auto item = std::make_shared<NimblyHuntSoulRespItem>();
        item->name = name;
        item->count = n;
        reply.items.push_back(item);
        auto soul = std::make_shared<FightSoulItem>();
        soul->id = nextId++;
        // "fightsoul_<type>_<star>[_<subType>]"
        int parts[3] = {0, 0, 0};
        // Parts missing from the name keep their zero: "fightsoul_3_4" gives type 3, star 4 and
        // subType 0.
        std::sscanf(name.c_str(), "fightsoul_%d_%d_%d", &parts[0], &parts[1], &parts[2]);
        soul->type = parts[0];
        soul->star = parts[1];
        soul->subType = parts[2];
        soul->level = 1;
        soul->count = n;
        // The list keeps this object and the reply gets a clone, so later feeding does not reach
        // into a reply.
        st->souls.push_back(soul);
        reply.addFightSouls.push_back(plat::proto::Clone(*soul));
      }
      reply.todayHuntSoulCount = req->count;
    }
    reply.resp = plat::proto::Clone(*st->huntSoul);
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.playerInfo->gold = st->gold;
    reply.playerInfo->silver = st->silver;
    return Answer::Ok(reply);
  });
  server.Handle("DoHuntHorse", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuntHorseReq>();
    if (!req || (req->count != 1 && req->count != 10)) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyHuntHorseResp reply;
    reply.type = Hunt(*st->huntHorse, req->count, st->gold, st->huntFull);
    // Unlike won souls, won horse items are only listed in the reply; the handler does not store
    // them.
    if (reply.type == NimblyHuntHorseResp::Result_success)
      for (const auto& [name, n] : st->huntPools["DoHuntHorse"][req->count]) {
        auto item = std::make_shared<NimblyHuntHorseRespItem>();
        item->name = name;
        item->count = n;
        reply.items.push_back(item);
      }
    reply.resp = plat::proto::Clone(*st->huntHorse);
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.playerInfo->gold = st->gold;
    reply.playerInfo->silver = st->silver;
    return Answer::Ok(reply);
  });
}

void GrowthContent::RegisterFightSouls(GameServer& server) {
  std::shared_ptr<State> st = state_;
  // Decodes the request and runs `change` under the lock with the general (null when unknown) and
  // whether the command is refused.
  auto with = [st](auto decoded, auto change) {
    return [st, change](const Command& cmd) {
      // decoded is a null pointer that only carries the request type; decltype reads that type and
      // the pointer is not dereferenced.
      auto req = cmd.Decode<typename decltype(decoded)::element_type>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(st->mu);
      // Refusals are looked up by the name the command arrived with, so one wrapper serves the
      // five commands below. Their request types must each have a wuJiang field for the lookup
      // that follows.
      const bool refused = st->refusals.count(cmd.name) > 0;
      auto g = st->generals.find(req->wuJiang);
      NimblyWuJiang* general = g != st->generals.end() ? g->second.get() : nullptr;
      return Answer::Ok(change(*req, general, refused));
    };
  };
  auto general = [](NimblyWuJiang* g) { return g ? plat::proto::Clone(*g) : nullptr; };

  server.Handle("EquipFightSoul", with(std::shared_ptr<NimblyEquipFightSoulReq>(),
                                       [st, general](const NimblyEquipFightSoulReq& req, NimblyWuJiang* g, bool refused) {
    NimblyEquipFightSoulResp r;
    auto it = std::find_if(st->souls.begin(), st->souls.end(), [&](const auto& s) { return s && s->id == req.soulId; });
    const auto soul = it != st->souls.end() ? *it : nullptr;
    // The soul must be in the list, not an experience soul, and the position from 0 to 4.
    bool ok = !refused && g && soul && soul->type != kExpSoul && req.pos >= 0 && req.pos < 5;
    // A general wears one soul of a type. With type 3 at position 0, another of type 3 is refused
    // at position 2 but may replace the one at position 0.
    if (ok)
      for (const auto& f : g->fightSouls)
        if (f && f->pos != req.pos && Worn(f) && f->soulItem->type == soul->type) ok = false;
    if (ok) {
      auto slot = SlotAt(*g, req.pos);
      if (!slot) {
        slot = std::make_shared<FightSoul>();
        slot->pos = req.pos;
        g->fightSouls.push_back(slot);
      }
      // The local pointer keeps the soul alive between leaving the list and entering the slot.
      Take(st->souls, soul->id);
      // The replaced soul gives up its share of the fight and returns to the list. This must
      // happen before soulItem is overwritten, or the old soul would be lost.
      if (Worn(slot)) {
        AddFight(*g, *slot->soulItem, -1);
        st->souls.push_back(slot->soulItem);
      }
      AddFight(*g, *soul, 1);
      slot->soulItem = soul;
      // Progress within a level belongs to the slot, so a newly equipped soul starts at 0 towards
      // the need of its own level.
      slot->curExp = 0;
      slot->needExp = NeedExp(soul->level);
    }
    r.success = ok;
    r.wuJiang = general(g);
    r.soulItems = Clones(st->souls);
    return r;
  }));
  server.Handle("UnloadFightSoul", with(std::shared_ptr<NimblyUnloadFightSoulReq>(),
                                        [st, general](const NimblyUnloadFightSoulReq& req, NimblyWuJiang* g, bool refused) {
    NimblyEquipFightSoulResp r;
    const auto slot = g ? SlotAt(*g, req.pos) : nullptr;
    // Worn is false for a null slot, so success also means that the general and the slot exist and
    // may be dereferenced below.
    r.success = !refused && Worn(slot);
    if (r.success) {
      AddFight(*g, *slot->soulItem, -1);
      st->souls.push_back(slot->soulItem);
      // The slot itself is removed, found by pointer, so its partial experience goes with it.
      std::erase(g->fightSouls, slot);
    }
    r.wuJiang = general(g);
    r.soulItems = Clones(st->souls);
    return r;
  }));
  server.Handle("EatFightSoul", with(std::shared_ptr<NimblyEatFightSoulReq>(),
                                     [st, general](const NimblyEatFightSoulReq& req, NimblyWuJiang* g, bool refused) {
    NimblyEatFightSoulResp r;
    const auto slot = g && !refused ? SlotAt(*g, req.pos) : nullptr;
    if (Worn(slot)) {
      int64_t exp = 0;
      for (int32_t id : req.eatSoulIds)
        if (auto soul = Take(st->souls, id)) {
          // An experience stack is eaten whole: totalExp 100 with count 3 gives 300, while another
          // soul gives its totalExp once. The cast makes the product 64 bits wide.
          exp += static_cast<int64_t>(soul->totalExp) * (soul->type == kExpSoul ? soul->count : 1);
          r.removedSoulIds.push_back(id);
        }
      // Ids not found in the list are passed over; one soul eaten is enough for success.
      r.success = !r.removedSoulIds.empty();
      if (r.success) r.isLevelup = Gain(*g, *slot, exp);
    }
    r.wuJiang = general(g);
    return r;
  }));
  server.Handle("EatFightSoulExp", with(std::shared_ptr<NimblyEatFightSoulExpReq>(),
                                        [st, general](const NimblyEatFightSoulExpReq& req, NimblyWuJiang* g, bool refused) {
    NimblyEatFightSoulExpResp r;
    const auto slot = g && !refused ? SlotAt(*g, req.pos) : nullptr;
    // Picks the first stack of the requested star that still has a soul; one command feeds one
    // soul.
    auto it = std::find_if(st->souls.begin(), st->souls.end(),
                           [&](const auto& s) { return s && s->type == kExpSoul && s->star == req.star && s->count > 0; });
    if (Worn(slot) && it != st->souls.end() && slot->soulItem->level < kFightSoulMaxLevel) {
      const auto stack = *it;
      stack->count -= 1;
      r.isLevelup = Gain(*g, *slot, stack->totalExp);
      // Cloned after the count went down, so using the last soul answers a stack with count 0.
      r.item = plat::proto::Clone(*stack);
      // The iterator is still valid, because Gain does not touch the list.
      if (stack->count <= 0) st->souls.erase(it);
      r.success = true;
    }
    r.wuJiang = general(g);
    return r;
  }));
  server.Handle("autoEatFightSoulExp", with(std::shared_ptr<NimblyAutoEatFightSoulExpReq>(),
                                            [st, general](const NimblyAutoEatFightSoulExpReq& req, NimblyWuJiang* g,
                                                          bool refused) {
    NimblyAutoEatFightSoulExpResp r;
    const auto slot = g && !refused ? SlotAt(*g, req.pos) : nullptr;
    if (Worn(slot)) {
      Souls stacks;
      for (const auto& s : st->souls)
        if (s && s->type == kExpSoul && s->count > 0) stacks.push_back(s);
      // Feeds the lowest stars first; the stable sort keeps stacks of equal star in list order.
      // stacks shares its records with the state's list, so counts lowered here are lowered there.
      std::stable_sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) { return a->star < b->star; });
      for (const auto& stack : stacks) {
        bool fed = false;
        // Feeds one soul at a time and stops at the first rise: if the second soul of a stack of 5
        // brings it, 3 remain.
        while (stack->count > 0 && !r.isLevelup && slot->soulItem->level < kFightSoulMaxLevel) {
          stack->count -= 1;
          r.isLevelup = Gain(*g, *slot, stack->totalExp);
          fed = true;
        }
        // Only stacks that lost a soul are listed, with the count they have left.
        if (fed) r.items.push_back(plat::proto::Clone(*stack));
        if (r.isLevelup || slot->soulItem->level >= kFightSoulMaxLevel) break;
      }
      // Emptied stacks leave the list after feeding is over, in one pass; until then their records
      // are needed for the reply.
      std::erase_if(st->souls, [](const auto& s) { return s && s->type == kExpSoul && s->count <= 0; });
      r.success = !r.items.empty();
    }
    r.wuJiang = general(g);
    return r;
  }));
}

// ---- the limited-time general event ----

namespace {

std::shared_ptr<NimblyLimitWuJiangResp> SampleLimitWuJiang() {
  auto s = std::make_shared<NimblyLimitWuJiangResp>();
  s->startTimeString = "2026-12-28 00:00";
  s->endTimeString = "2027-01-03 23:59";
  s->isFree = true;
  s->money = GrowthContent::kLimitMoney;
  s->tenMoney = GrowthContent::kLimitTenMoney;
  s->limitWuJiang = GrowthContent::kLimitGeneral;
  for (int32_t i = 1; i <= 6; ++i) {
    auto box = std::make_shared<NimblyBoxRewardItem>();
    // The six boxes open at 10, 20 and so on up to 60 summons, holding one to six seals.
    box->needCount = 10 * i;
    box->rewardItems = {SampleReward("item_gold_seal", i)};
    s->rewards.push_back(box);
  }
  s->singleRankResp = SampleFivePlayerRanking();
  return s;
}

}  // namespace

void GrowthContent::PutLimitWuJiang(const NimblyLimitWuJiangResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->limit = plat::proto::Clone(state);
}

void GrowthContent::SetLimitTokens(int32_t count) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->limitTokens = count;
}

std::shared_ptr<NimblyLimitWuJiangResp> GrowthContent::LimitWuJiang() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return state_->limit ? plat::proto::Clone(*state_->limit) : nullptr;
}

void GrowthContent::RegisterLimitWuJiang(GameServer& server) {
  std::shared_ptr<State> st = state_;
  {
    std::lock_guard<std::mutex> lock(st->mu);
    // A state put before registration is kept. Filling the gap here lets the handlers dereference
    // limit without a test.
    if (!st->limit) st->limit = SampleLimitWuJiang();
  }
  server.Handle("InitLimitWuJiang", [st](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    return Answer::Ok(*plat::proto::Clone(*st->limit));
  });
  server.Handle("StartLimitWuJiang", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartLimitWuJiangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyLimitWuJiangResp& s = *st->limit;
    NimblyStartLimitWuJiangResp reply;
    const int32_t n = req->isOne ? 1 : 10;
    // One summon is free when the flag is set or the wait has run out.
    if (req->isOne && (s.isFree || s.nextFreeTime < 1)) {
      s.isFree = false;
      s.nextFreeTime = kGoldFreeWait;
    } else if (!req->isOne && st->limitTokens > 0) {
      // Ten summons use a token before gold: with 2 tokens one is spent, the gold stays, and the
      // reply shows a stack of 1.
      st->limitTokens -= 1;
      auto stack = std::make_shared<NimblyPackageItemInfo>();
      stack->itemId = "summon_limithero";
      stack->count = st->limitTokens;
      reply.packageItems.push_back(stack);
    } else {
      const int32_t price = req->isOne ? s.money : s.tenMoney;
      // Leaves before the summon count and the boxes are touched, so an unpaid summon makes no
      // progress.
      if (st->gold < price) return Answer::Ok(reply);
      st->gold -= price;
    }
    s.limitWuJiangCount += n;
    // A box goes from 0 to 1 when the running count reaches its need, and to 2 when claimed. Ten
    // summons on a count of 8 give 18, which opens the box at 10 but not the one at 20.
    for (const auto& box : s.rewards)
      if (box && box->status == 0 && s.limitWuJiangCount >= box->needCount) box->status = 1;
    for (int32_t i = 0; i < n; ++i) {
      // Positions 2 and 6 of ten summons bring the new general, so the reply lists it twice among
      // eight other rewards; a single summon does not bring it.
      const bool general = !req->isOne && (i == 2 || i == 6);
      reply.rewardItems.push_back(SampleReward(general ? kLimitNewGeneral : kLimitOne, 1));
      if (general) {
        auto gained = std::make_shared<WuJiangBase>();
        gained->name = kLimitNewGeneral;
        gained->isWuJiang = true;
        gained->level = 1;
        reply.infos.push_back(gained);
      }
    }
    reply.success = true;
    reply.resp = plat::proto::Clone(s);
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.playerInfo->gold = st->gold;
    reply.playerInfo->silver = st->silver;
    return Answer::Ok(reply);
  });
  server.Handle("RewardLimitWuJiang", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyRewardLimitWuJiangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyRewardLimitWuJiangResp reply;
    for (const auto& box : st->limit->rewards) {
      // A box is addressed by the count it needs and pays only in status 1, so an unreached or
      // already claimed box is passed over.
      if (!box || box->needCount != req->limitWuJiangCount || box->status != 1) continue;
      box->status = 2;
      reply.success = true;
      reply.item = plat::proto::Clone(*box);
      reply.playerInfo = BuildMainSync()->resp->playerInfo;
      reply.playerInfo->gold = st->gold;
      reply.playerInfo->silver = st->silver;
    }
    return Answer::Ok(reply);
  });
  // The reward bands of the roulette (1), the limited-time general (2), the dice board (3) and the
  // new-role reward race (7, its bands durations in minutes), with the sample player's place 5;
  // another type has no bands.
  server.Handle("CheckRankReward", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyCheckRewardReq>();
    NimblyCheckRewardResp reply;
    auto band = [&reply](int32_t from, int32_t to, int32_t silver, int32_t gold, const char* item) {
      auto record = std::make_shared<NimblyRewardRecord>();
      record->minRank = from;
      record->maxRank = to;
      record->silver = silver;
      record->gold = gold;
      if (item) {
        auto i = std::make_shared<NimblyRewardItem>();
        i->itemName = item;
        i->count = 1;
        record->items.push_back(i);
      }
      reply.records.push_back(record);
    };
    // A request that cannot be decoded counts as type 0 and gets an empty list of bands, not an
    // error code.
    const int32_t type = req ? req->rewardType : 0;
    if (type == 1 || type == 2 || type == 3) {
      band(1, 1, 0, 500, "soul_guanyu");
      band(2, 2, 0, 300, "chip_guanyu");
      band(3, 3, 0, 200, nullptr);
      // Place 5 lies in this band of 4 to 10, worth 20000 silver and 100 gold.
      band(4, 10, 20000, 100, nullptr);
      band(11, 50, 10000, 0, nullptr);
      reply.myRank = 5;
    } else if (type == 7) {
      for (int32_t minutes : {45, 90, 120}) band(minutes, minutes, 0, 100, nullptr);
      reply.myRank = 5;
    }
    return Answer::Ok(reply);
  });
}

}  // namespace sample

// ---- inheritance ----

namespace sample {

void GrowthContent::PutWeapons(const std::vector<ExclusiveWeapon>& weapons) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->weapons.clear();
  for (const auto& w : weapons) state_->weapons.push_back(plat::proto::Clone(w));
}

std::vector<std::shared_ptr<ExclusiveWeapon>> GrowthContent::Weapons() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  std::vector<std::shared_ptr<ExclusiveWeapon>> out;
  for (const auto& w : state_->weapons) out.push_back(plat::proto::Clone(*w));
  return out;
}

void GrowthContent::SetInheritStones(int32_t count) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->inheritStones = count;
}

int32_t GrowthContent::InheritStones() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return state_->inheritStones;
}

void GrowthContent::RegisterInherit(GameServer& server) {
  std::shared_ptr<State> st = state_;
  // Both commands work on copies; only the inheritance stores them.
  auto inherit = [st](const std::string& command, bool keep) {
    // With keep false the command is a preview: the same calculation runs, but no stones are
    // required and nothing is stored.
    return [st, command, keep](const Command& cmd) {
      auto req = cmd.Decode<WuJiangInheritReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(st->mu);
      WuJiangInheritResp r;
      auto stone = std::make_shared<NimblyPackageItemInfo>();
      stone->itemId = kInheritStone;
      stone->count = st->inheritStones;
      // The reply shares this record, so lowering stone->count after the payment also updates
      // itemInfo.
      r.itemInfo = stone;
      auto left = st->generals.find(req->leftWuJiangName);
      auto right = st->generals.find(req->rightWuJiangName);
      // Comparing the iterators refuses a general as its own partner. Both summaries are required
      // because a kept inheritance updates them.
      const bool known = left != st->generals.end() && right != st->generals.end() && left != right &&
                         st->summaries.count(req->leftWuJiangName) && st->summaries.count(req->rightWuJiangName);
      // The stones are checked only when the result is to be kept. A refused request still answers
      // the current number of stones.
      if (!known || st->refusals.count(command) || (keep && st->inheritStones < kInheritStones))
        return Answer::Ok(r);
      auto l = plat::proto::Clone(*left->second);
      auto rt = plat::proto::Clone(*right->second);
      auto& ld = *Ensure(l->detail);
      auto& rd = *Ensure(rt->detail);
      // Only level and star change sides: level 60 with star 5 on the left and level 10 with star
      // 2 on the right end as 10 and 2 against 60 and 5. The other detail values stay with their
      // general.
      std::swap(ld.level, rd.level);
      std::swap(ld.star, rd.star);
      std::shared_ptr<ExclusiveWeapon> weapon;
      // The first weapon of the right-hand general gains one forge level, on a clone, so a preview
      // shows the rise without making it.
      for (const auto& w : st->weapons)
        if (w && w->wuJiangName == rt->name) {
          weapon = plat::proto::Clone(*w);
          weapon->forgeLevel += 1;
          r.exclusiveWeaponsInfo.push_back(weapon);
          break;
        }
      if (keep) {
        left->second = l;
        right->second = rt;
        // The summaries are brought in line with the new records, since other commands read and
        // answer them separately.
        st->summaries[l->name]->CopyFrom(*l);
        st->summaries[rt->name]->CopyFrom(*rt);
        // Weapons are matched by their general's name; if none was raised above, the loop changes
        // nothing.
        for (auto& w : st->weapons)
          if (weapon && w && w->wuJiangName == weapon->wuJiangName) {
            w = plat::proto::Clone(*weapon);
            break;
          }
        st->inheritStones -= kInheritStones;
        stone->count = st->inheritStones;
      }
      r.leftWuJiang = plat::proto::Clone(*l);
      r.rightWuJiang = plat::proto::Clone(*rt);
      r.success = true;
      return Answer::Ok(r);
    };
  };
  server.Handle("WuJiangInheritInfo", inherit("WuJiangInheritInfo", false));
  server.Handle("WuJiangInherit", inherit("WuJiangInherit", true));
}

}  // namespace sample
