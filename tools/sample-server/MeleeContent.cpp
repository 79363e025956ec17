/*
 * Answers the melee arena's commands with sample records built in code. Register gives its
 * handlers two shared states: the Arena, which holds what the replies are to say and what was
 * received, and a SoulBag with the fight souls. The equipment replies start from a new Snapshot,
 * which the bag then fills, so a soul change lasts while a horse change or a raised fight shows in
 * its own reply only. The season is handed out as a copy, and a handler that changes it has to
 * store it back. Arena and bag each lock a mutex of their own inside their methods.
 */
#include "MeleeContent.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "GameServer.h"
#include "records/AllRecords.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using SoulItemPtr = std::shared_ptr<FightSoulItem>;

// The type of experience souls. Equip and EquipAll pass over it, so such a soul stays in the loose
// list.
constexpr int32_t kExpSoul = 6;

// Star and level are the same for each soul, and addVal follows the type: type 4 gives 1.5 * 4 =
// 6.
SoulItemPtr Item(int32_t id, int32_t type, int32_t count = 0) {
  auto s = std::make_shared<FightSoulItem>();
  s->id = id;
  s->type = type;
  s->star = 3;
  s->level = 2;
  s->addVal = 1.5f * static_cast<float>(type);
  s->count = count;
  // The experience depends on the type alone, so soul 34 with count 0 carries 50 just like soul 32
  // with count 3.
  s->totalExp = type == kExpSoul ? 50 : 0;
  return s;
}

// The start-up's player as the replies that carry it bring it back.
std::shared_ptr<NimblyPlayerInfo> SamplePlayer() {
  // A new record on each call, so the battle end can write its honour into it without changing
  // other replies.
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "1000234";
  p->nickName = "sample player";
  p->Level = 42;
  p->VipLevel = 3;
  p->gold = 2500;
  p->silver = 1234567;
  return p;
}

}  // namespace

// The arena's fight souls, kept across commands: what each copy wears by slot and the loose souls,
// in their order. Every snapshot the server answers with carries them.
struct MeleeContent::SoulBag {
  // Guards both containers. It is not recursive, so a method that holds it must not call another
  // one that locks; Wears takes no lock for that reason.
  std::mutex mu;
  // Copy name, then slot (0 to 4), then soul. An empty slot has no entry at all, rather than a
  // null pointer.
  std::map<std::string, std::map<int32_t, SoulItemPtr>> worn;
  // The order matters: EquipAll takes the first soul that fits, and souls taken off go to the end.
  std::vector<SoulItemPtr> loose;

  SoulBag() {
    // wujiang_sample_0 wears five souls (Huo in slot 2, Tu in slot 3), wujiang_sample_1 four (Huo in
    // slot 2, slot 3 empty).
    const int32_t first[] = {1, 2, 4, 5, 3};
    // Ids 10 to 14 for slots 0 to 4, so slot 2 holds soul 12 of type 4 and slot 4 holds soul 14 of
    // type 3.
    for (int32_t i = 0; i < 5; ++i) worn["wujiang_sample_0"][i] = Item(10 + i, first[i]);
    const std::pair<int32_t, int32_t> second[] = {{0, 1}, {1, 2}, {2, 4}, {4, 5}};
    // The id follows the slot, giving 20, 21, 22 and 24; with no entry for slot 3, the id 23 is
    // not used.
    for (auto [slot, type] : second) worn["wujiang_sample_1"][slot] = Item(20 + slot, type);
    // Equip finds a soul by its id alone, so these ids must differ from each other and from those
    // of the worn souls, which can become loose later.
    loose = {Item(31, 4), Item(32, kExpSoul, 3), Item(33, 1), Item(34, kExpSoul, 0), Item(35, 3)};
  }
  // Puts the souls on the snapshot's copies and in its loose list (copies of them).
  void Fill(NimblyMeleePVPEquipInfo& s) {
    std::lock_guard<std::mutex> lock(mu);
    s.soulItems.clear();
    // Clones, because the reply is used after the lock is released, when another command may
    // already be moving the bag's own souls.
    for (const auto& l : loose) s.soulItems.push_back(plat::proto::Clone(*l));
    for (auto& g : s.wuJiangs) {
      g->fightSouls.clear();
      // The lookup adds an empty entry for a copy without souls, so it writes to the map and needs
      // the lock even though Fill only seems to read.
      for (const auto& [slot, item] : worn[g->name]) {
        auto f = std::make_shared<FightSoul>();
        f->pos = slot;
        f->soulItem = plat::proto::Clone(*item);
        f->needExp = 100;
        f->curExp = 40;
        g->fightSouls.push_back(f);
      }
    }
  }
  // Leaving out the slot `except` lets a soul replace one of its own kind in the same slot; -1
  // matches no slot, so all of them count. The caller must hold mu.
  bool Wears(const std::map<int32_t, SoulItemPtr>& slots, int32_t type, int32_t except) const {
    for (const auto& [slot, item] : slots)
      if (slot != except && item->type == type) return true;
    return false;
  }
  // One soul into a slot (the slot's soul back to the loose ones); false for a soul not loose, an
  // experience soul, a slot outside 0 to 4 or a kind worn in another slot.
  bool Equip(const std::string& wuJiang, int32_t pos, int32_t soulId) {
    std::lock_guard<std::mutex> lock(mu);
    auto it = std::find_if(loose.begin(), loose.end(), [&](const SoulItemPtr& l) { return l->id == soulId; });
    auto& slots = worn[wuJiang];
    // The test for end() comes first because the later ones dereference `it`. At the start, soul
    // 35 (type 3) is refused for slot 2 of wujiang_sample_0, as slot 4 wears that type, but slot 4
    // itself accepts it and gives soul 14 back.
    if (it == loose.end() || (*it)->type == kExpSoul || pos < 0 || pos > 4 || Wears(slots, (*it)->type, pos)) return false;
    // The pointer is copied out first, since the erase makes `it` invalid.
    SoulItemPtr soul = *it;
    loose.erase(it);
    if (auto old = slots.find(pos); old != slots.end()) loose.push_back(old->second);
    slots[pos] = soul;
    return true;
  }
  // An empty slot returns false and leaves the bag as it was.
  bool Unload(const std::string& wuJiang, int32_t pos) {
    std::lock_guard<std::mutex> lock(mu);
    auto& slots = worn[wuJiang];
    auto old = slots.find(pos);
    if (old == slots.end()) return false;
    // Must come before the erase, which ends the life of the entry `old` points to.
    loose.push_back(old->second);
    slots.erase(old);
    return true;
  }
  // Every empty slot filled with the first loose soul of a kind the copy does not wear.
  bool EquipAll(const std::string& wuJiang) {
    std::lock_guard<std::mutex> lock(mu);
    auto& slots = worn[wuJiang];
    bool changed = false;
    for (int32_t pos = 0; pos < 5; ++pos) {
      // A worn soul is kept, even if a loose one could take its place.
      if (slots.count(pos)) continue;
      // The search starts from the front for each slot, because the slot just filled rules out one
      // more kind. For wujiang_sample_1 at the start, soul 31 (type 4) and soul 33 (type 1) are
      // kinds already worn, 32 and 34 are experience souls, so soul 35 goes into slot 3.
      auto it = std::find_if(loose.begin(), loose.end(),
                             [&](const SoulItemPtr& l) { return l->type != kExpSoul && !Wears(slots, l->type, -1); });
      // Which soul fits does not depend on the slot, so when none fits here, none would fit a
      // later slot either.
      if (it == loose.end()) break;
      slots[pos] = *it;
      loose.erase(it);
      changed = true;
    }
    return changed;
  }
  bool UnloadAll(const std::string& wuJiang) {
    std::lock_guard<std::mutex> lock(mu);
    auto& slots = worn[wuJiang];
    // The map runs in slot order, so wujiang_sample_0 at the start adds souls 10 to 14 behind soul
    // 35.
    for (const auto& [slot, item] : slots) loose.push_back(item);
    // Has to be read before the clear, or the answer would be false each time.
    const bool changed = !slots.empty();
    slots.clear();
    return changed;
  }
};

namespace {

// Builds all copies and horses anew from their index, so nothing done to an earlier snapshot shows
// here. With `copies` at 0 the reply still carries the loose souls.
NimblyMeleePVPEquipInfo Snapshot(int32_t rise, int32_t copies, MeleeContent::SoulBag& bag) {
  NimblyMeleePVPEquipInfo r;
  for (int32_t i = 0; i < copies; ++i) {
    auto g = std::make_shared<NimblyWuJiang>();
    g->name = "wujiang_sample_" + std::to_string(i);
    g->county = i % 4;
    g->detail->level = 30 + i;
    // Copy 2 with a rise of 1000 gets 50000 + 200 + 1000 = 51200.
    g->detail->fight = MeleeContent::kCopyFight + 100 * i + rise;
    // The first four copies ride their horse; the others' horses are free.
    auto horse = std::make_shared<NimblyHorseBase>();
    // The id is unique within a snapshot while the name repeats after six: copy 7 gets horse 207,
    // named horse_1, with star 2.
    horse->horseId = 200 + i;
    horse->horseName = "horse_" + std::to_string(i % 6);
    horse->level = 5;
    horse->star = 1 + i % 3;
    // A ridden horse is written on both sides, as owner on the horse and as the general's horse
    // record. Code that changes one must change the other, as HorseChange does.
    if (i < 4) {
      horse->owner = g->name;
      g->horse->id = horse->horseId;
      g->horse->horseName = horse->horseName;
      g->horse->level = horse->level;
      g->horse->life = 100 + i;
    }
    r.horses.push_back(horse);
    r.wuJiangs.push_back(g);
  }
  // Comes after the loop because Fill finds each copy's souls by the names set there.
  bag.Fill(r);
  return r;
}

// Returns the snapshot's own record, not a clone, so a change made through it shows in the
// snapshot too. Null when no copy has that name.
std::shared_ptr<NimblyWuJiang> CopyNamed(const NimblyMeleePVPEquipInfo& s, const std::string& name) {
  for (const auto& g : s.wuJiangs)
    if (g->name == name) return g;
  return nullptr;
}

// A horse command on a fresh snapshot: the general's horse off (its horse free), then, for a horse
// id, that horse on (a rider it had loses it and comes back as the other general).
Answer HorseChange(const std::string& wuJiang, std::optional<int32_t> horseId, bool refused, int32_t copies,
                   MeleeContent::SoulBag& bag) {
  NimblyMeleePVPRefreshWuJiangResp r;
  // A refusal goes out with neither general nor horses, before a snapshot is built.
  if (refused) return Answer::Ok(r);
  NimblyMeleePVPEquipInfo s = Snapshot(0, copies, bag);
  auto g = CopyNamed(s, wuJiang);
  if (!g) return Answer::Ok(r);
  // Freeing the old horse first also covers a general who asks for the horse he already rides: it
  // has no owner by the time it is looked up, so he is not reported as the other general.
  for (auto& h : s.horses)
    if (h->owner == wuJiang) h->owner.clear();
  // A new, empty horse record stands for riding none; it is filled below when a horse is put on.
  g->horse = std::make_shared<NimblyHorseDetailPB>();
  if (horseId) {
    for (auto& h : s.horses) {
      if (h->horseId != *horseId) continue;
      // When wujiang_sample_0 takes horse 201, horse 200 is already free, wujiang_sample_1 gets an
      // empty horse record and goes out as anotherWuJiang, and 201 changes its owner.
      if (!h->owner.empty()) {
        if (auto other = CopyNamed(s, h->owner)) {
          other->horse = std::make_shared<NimblyHorseDetailPB>();
          r.anotherWuJiang = other;
        }
      }
      h->owner = wuJiang;
      g->horse->id = h->horseId;
      g->horse->horseName = h->horseName;
      g->horse->level = h->level;
      g->horse->star = h->star;
    }
  }
  r.success = true;
  r.wuJiang = g;
  r.horses = s.horses;
  r.soulItems = s.soulItems;
  return Answer::Ok(r);
}

}  // namespace

// Like the other locked getters, it returns by value: a reference would be read after the lock is
// gone, while a handler may be writing.
int32_t MeleeContent::Arena::equipRefusal() const {
  std::lock_guard<std::mutex> lock(mu_);
  return equipRefusal_;
}
void MeleeContent::Arena::SetEquipRefusal(int32_t code) {
  std::lock_guard<std::mutex> lock(mu_);
  equipRefusal_ = code;
}
int32_t MeleeContent::Arena::copies() const {
  std::lock_guard<std::mutex> lock(mu_);
  return copies_;
}
void MeleeContent::Arena::SetCopies(int32_t n) {
  std::lock_guard<std::mutex> lock(mu_);
  copies_ = n;
}
std::vector<std::vector<std::string>> MeleeContent::Arena::autoEquips() const {
  std::lock_guard<std::mutex> lock(mu_);
  return autoEquips_;
}
void MeleeContent::Arena::AddAutoEquip(std::vector<std::string> names) {
  std::lock_guard<std::mutex> lock(mu_);
  autoEquips_.push_back(std::move(names));
}

std::vector<std::string> MeleeContent::Arena::declarations() const {
  std::lock_guard<std::mutex> lock(mu_);
  return declarations_;
}
void MeleeContent::Arena::AddDeclaration(std::string text) {
  std::lock_guard<std::mutex> lock(mu_);
  declarations_.push_back(std::move(text));
}
bool MeleeContent::Arena::maskDeclaration() const {
  std::lock_guard<std::mutex> lock(mu_);
  return maskDeclaration_;
}
void MeleeContent::Arena::SetMaskDeclaration(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  maskDeclaration_ = on;
}

std::vector<std::string> MeleeContent::Arena::horseCommands() const {
  std::lock_guard<std::mutex> lock(mu_);
  return horseCommands_;
}
void MeleeContent::Arena::AddHorseCommand(std::string command) {
  std::lock_guard<std::mutex> lock(mu_);
  horseCommands_.push_back(std::move(command));
}
std::vector<std::string> MeleeContent::Arena::soulCommands() const {
  std::lock_guard<std::mutex> lock(mu_);
  return soulCommands_;
}
void MeleeContent::Arena::AddSoulCommand(std::string command) {
  std::lock_guard<std::mutex> lock(mu_);
  soulCommands_.push_back(std::move(command));
}
bool MeleeContent::Arena::soulRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return soulRefused_;
}
void MeleeContent::Arena::SetSoulRefused(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  soulRefused_ = on;
}
MeleeContent::Arena::BattleEnd MeleeContent::Arena::battleEnd() const {
  std::lock_guard<std::mutex> lock(mu_);
  return battleEnd_;
}
void MeleeContent::Arena::SetBattleEnd(BattleEnd end) {
  std::lock_guard<std::mutex> lock(mu_);
  battleEnd_ = end;
}
std::vector<bool> MeleeContent::Arena::battleEnds() const {
  std::lock_guard<std::mutex> lock(mu_);
  return battleEnds_;
}
void MeleeContent::Arena::AddBattleEnd(bool isWin) {
  std::lock_guard<std::mutex> lock(mu_);
  battleEnds_.push_back(isWin);
}
// Does not return null: with no season held it builds the default one. The result is the caller's
// own, so changes to it reach the arena only through SetSeason.
std::shared_ptr<NimblyInitMeleePvpInfo> MeleeContent::Arena::season() const {
  std::lock_guard<std::mutex> lock(mu_);
  return season_ ? plat::proto::Clone(*season_) : Season();
}
// Keeps the record itself, without cloning it, so the caller should not change it afterwards. Null
// brings back the default season.
void MeleeContent::Arena::SetSeason(std::shared_ptr<NimblyInitMeleePvpInfo> season) {
  std::lock_guard<std::mutex> lock(mu_);
  season_ = std::move(season);
}
int32_t MeleeContent::Arena::refreshes() const {
  std::lock_guard<std::mutex> lock(mu_);
  return refreshes_;
}
int32_t MeleeContent::Arena::joins() const {
  std::lock_guard<std::mutex> lock(mu_);
  return joins_;
}
int32_t MeleeContent::Arena::claims() const {
  std::lock_guard<std::mutex> lock(mu_);
  return claims_;
}
int32_t MeleeContent::Arena::rankAsks() const {
  std::lock_guard<std::mutex> lock(mu_);
  return rankAsks_;
}
// Names are compared whole, so "RefreshMeleePVPOPP" does not raise refreshes_. It and
// "MeleeStartBattle" have no counter and show up in commands_ alone.
void MeleeContent::Arena::Count(const std::string& command) {
  std::lock_guard<std::mutex> lock(mu_);
  if (command == "RefreshMeleePVP") ++refreshes_;
  if (command == "GetBattleReward") ++claims_;
  if (command == "MeleeRank") ++rankAsks_;
  if (command == "MeleePVPJoin") ++joins_;
  commands_.push_back(command);
}
std::vector<std::string> MeleeContent::Arena::commands() const {
  std::lock_guard<std::mutex> lock(mu_);
  return commands_;
}
void MeleeContent::Arena::SetStartLevel(std::shared_ptr<const LevelInfo> level) {
  std::lock_guard<std::mutex> lock(mu_);
  startLevel_ = std::move(level);
}
std::shared_ptr<const LevelInfo> MeleeContent::Arena::startLevel() const {
  std::lock_guard<std::mutex> lock(mu_);
  return startLevel_;
}
// The list is a copy, but its pointers lead to the same request records that the arena holds.
std::vector<std::shared_ptr<NimblyMeleeStartBattleReq>> MeleeContent::Arena::starts() const {
  std::lock_guard<std::mutex> lock(mu_);
  return starts_;
}
void MeleeContent::Arena::AddStart(std::shared_ptr<NimblyMeleeStartBattleReq> req) {
  std::lock_guard<std::mutex> lock(mu_);
  starts_.push_back(std::move(req));
}

// A clone on each call, so one match's reply cannot alter the opponent set for the next. Null
// tells the join handler to make its plain one.
std::shared_ptr<NimblyMeleePVPPlayerInfo> MeleeContent::Arena::joinOpponent() const {
  std::lock_guard<std::mutex> lock(mu_);
  return joinOpponent_ ? plat::proto::Clone(*joinOpponent_) : nullptr;
}
void MeleeContent::Arena::SetJoinOpponent(std::shared_ptr<NimblyMeleePVPPlayerInfo> opp) {
  std::lock_guard<std::mutex> lock(mu_);
  joinOpponent_ = std::move(opp);
}

std::shared_ptr<NimblyMeleePVPPlayerInfo> MeleeContent::Opponent(size_t generals, std::string declaration) {
  auto r = std::make_shared<NimblyMeleePVPPlayerInfo>();
  r->zone = "S5";
  r->rank = 7;
  r->declaration = std::move(declaration);
  // A reference to the pointer inside the reply, so the record assigned next is already part of
  // it.
  auto& p = r->playerBaseInfo;
  p = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerID = "9005";
  p->playerName = "Cao [ff0000]Ren";
  p->level = 30;
  // The second bound caps a larger request: asking for 7 gives five generals, with heights from
  // 1.5 to 1.9.
  for (size_t i = 0; i < generals && i < std::size(kOpponentGenerals); ++i) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = kOpponentGenerals[i];
    g->star = 3;
    g->level = 40;
    g->height = 1.5f + 0.1f * static_cast<float>(i);
    p->wuJiangs.push_back(g);
  }
  auto skill = std::make_shared<NimblyWiseSkillData>();
  skill->skillId = "wiseskill_fire";
  p->wiseskillDatas.push_back(skill);
  p->bossID = "caocao";
  return r;
}

std::shared_ptr<NimblyInitMeleePvpInfo> MeleeContent::Season() {
  auto r = std::make_shared<NimblyInitMeleePvpInfo>();
  auto& s = r->meleePvpInfo;
  s = std::make_shared<NimblyMeleePvpInfo>();
  s->leaveCount = 3;
  s->totalCount = 5;
  s->nextRecoverTime = 600000;
  s->grade = 2;
  s->score = 40;
  s->nextGradeScore = 100;
  s->todayBattleCount = 1;
  s->todayNeedCount = 3;
  s->battleCount = 7;
  s->totalWinCount = 4;
  s->startTime = 0;
  // Ten days in milliseconds, 864000000, counted from a start time of 0.
  s->endTime = 10LL * 24 * 3600 * 1000;
  r->meleePvpMode = std::make_shared<NimblyMeleePvpMode>();
  r->meleePvpMode->wuJiangCount = 5;
  // Both lists get an equal row, but each gets records of its own, so a change to the daily reward
  // leaves the season reward alone.
  for (auto* rows : {&r->dailyRewardItems, &r->seasonRewardItems}) {
    auto row = std::make_shared<NimblyMeleePvpRewardItem>();
    row->grade = 2;
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = "silver";
    item->count = 500;
    row->rewardItems.push_back(item);
    rows->push_back(row);
  }
  r->maxGrade = 5;
  return r;
}

bool MeleeContent::Arena::horseRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return horseRefused_;
}
void MeleeContent::Arena::SetHorseRefused(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  horseRefused_ = on;
}

void MeleeContent::Register(GameServer& s, std::shared_ptr<Arena> arena) {
  // Without an arena from the caller the handlers share a private one, which keeps its default
  // answers.
  if (!arena) arena = std::make_shared<Arena>();
  // One bag for each Register call, so two servers given the same arena still keep separate souls.
  // The handlers hold both by shared pointer, which keeps them alive as long as the handlers.
  auto bag = std::make_shared<SoulBag>();
  s.Handle("InitMeleePVPEquip", [arena, bag](const Command&) {
    // Code 0 means no refusal and falls through to the snapshot.
    if (const int32_t code = arena->equipRefusal()) return Answer::Code(code);
    return Answer::Ok(Snapshot(0, arena->copies(), *bag));
  });
  s.Handle("MeleePVPAutoEquip", [arena, bag](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleePVPAutoEquipReq>();
    // The answer to a request that does not decode. The return comes before the recording, so the
    // arena's lists hold decoded requests only.
    if (!req) return Answer::Code(908);
    arena->AddAutoEquip(req->wuJiangs);
    // The rise is added to the base fight and is not kept: copy 0 shows 51000 after each such
    // command, however often it is sent, and 50000 again in the next "InitMeleePVPEquip". The
    // souls stay where they are.
    return Answer::Ok(Snapshot(kAutoEquipRise, arena->copies(), *bag));
  });
  for (const char* command : {"MeleePVPEquipHorse", "MeleePVPChangeHorse"})
    s.Handle(command, [arena, bag, command](const Command& cmd) {
      // The captured `command` points to a string literal, so it stays valid after the loop has
      // ended.
      auto req = cmd.Decode<NimblyEquipHorseReq>();
      if (!req) return Answer::Code(908);
      // Recorded before the refusal is looked at, so a refused command is listed too.
      arena->AddHorseCommand(command);
      return HorseChange(req->wuJiang, req->horseId, arena->horseRefused(), arena->copies(), *bag);
    });
  s.Handle("MeleePVPUnloadHorse", [arena, bag](const Command& cmd) {
    auto req = cmd.Decode<NimblyUnloadHorseReq>();
    if (!req) return Answer::Code(908);
    arena->AddHorseCommand("MeleePVPUnloadHorse");
    // No horse id means that the horse comes off and none goes on.
    return HorseChange(req->wuJiang, std::nullopt, arena->horseRefused(), arena->copies(), *bag);
  });
  // A fight-soul change: the copy after it with every loose soul, success false when refused or
  // when nothing changed.
  auto soulChange = [arena, bag](const std::string& command, const std::string& wuJiang, auto change) {
    arena->AddSoulCommand(command);
    NimblyMeleePVPRefreshWuJiangResp r;
    // Returns before change() runs, so a refused command leaves the bag untouched.
    if (arena->soulRefused()) return Answer::Ok(r);
    // Must run before the snapshot below, which reads the bag; the other way round, the reply
    // would show the souls as they were before the change.
    r.success = change();
    NimblyMeleePVPEquipInfo now = Snapshot(0, arena->copies(), *bag);
    r.soulItems = now.soulItems;
    for (const auto& g : now.wuJiangs)
      if (g->name == wuJiang) r.wuJiang = g;
    // A name outside the snapshot's copies has no general to send back, so the reply reports
    // failure whatever change() returned.
    if (!r.wuJiang) r.success = false;
    return Answer::Ok(r);
  };
  s.Handle("MeleePVPEquipFightSoul", [bag, soulChange](const Command& cmd) {
    auto req = cmd.Decode<NimblyEquipFightSoulReq>();
    if (!req) return Answer::Code(908);
    // Capturing by reference is enough here, because soulChange calls the function before it
    // returns, while `req` still exists.
    return soulChange(cmd.name, req->wuJiang, [&] { return bag->Equip(req->wuJiang, req->pos, req->soulId); });
  });
  s.Handle("MeleePVPUnloadFightSoul", [bag, soulChange](const Command& cmd) {
    auto req = cmd.Decode<NimblyUnloadFightSoulReq>();
    if (!req) return Answer::Code(908);
    return soulChange(cmd.name, req->wuJiang, [&] { return bag->Unload(req->wuJiang, req->pos); });
  });
  s.Handle("MeleePVPEquipFightSoulOne", [bag, soulChange](const Command& cmd) {
    auto req = cmd.Decode<NimblyEquipFightSoulOneReq>();
    if (!req) return Answer::Code(908);
    return soulChange(cmd.name, req->wuJiang, [&] { return bag->EquipAll(req->wuJiang); });
  });
  s.Handle("MeleePVPUnloadFightSoulOne", [bag, soulChange](const Command& cmd) {
    auto req = cmd.Decode<NimblyUnloadFightSoulOneReq>();
    if (!req) return Answer::Code(908);
    return soulChange(cmd.name, req->wuJiang, [&] { return bag->UnloadAll(req->wuJiang); });
  });
  s.Handle("InitMeleePvp", [arena](const Command&) { return Answer::Ok(*arena->season()); });
  s.Handle("RefreshMeleePVP", [arena](const Command& cmd) {
    arena->Count(cmd.name);
    const auto season = arena->season();
    // A season that was set may have no state record; an empty one is answered then instead of
    // dereferencing null.
    return Answer::Ok(season->meleePvpInfo ? *season->meleePvpInfo : NimblyMeleePvpInfo());
  });
  s.Handle("MeleePVPJoin", [arena](const Command& cmd) {
    arena->Count(cmd.name);
    NimblyMeleePVPJoinResp r;
    // Read from the atomic once, so the tests below all see the same value even if it is changed
    // meanwhile.
    r.status = arena->joinStatus;
    // Any status other than 2 is answered with season status 1, and then without an opponent and
    // with 5000 ms.
    r.meleePVPStatus = r.status == 2 ? 2 : 1;
    if (r.status == 2) {
      r.oppPlayerInfo = arena->joinOpponent();
      if (!r.oppPlayerInfo) {
        r.oppPlayerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
        r.oppPlayerInfo->zone = "S2";
        r.oppPlayerInfo->declaration = "For the realm";
      }
      r.leaveFightTime = 300000;
    } else {
      r.leaveFightTime = 5000;
    }
    return Answer::Ok(r);
  });
  // The client sends "RefreshMeleePVPOPP " (one trailing blank); the HTTP header parser drops
  // trailing blanks of a header value, so the command reaches the router without it.
  s.Handle("RefreshMeleePVPOPP", [arena](const Command& cmd) {
    arena->Count(cmd.name);
    NimblyMeleePVPRefreshOPPResp r;
    r.status = arena->refreshOppStatus;
    // A refusal goes out before the season is touched, so count and opponent stay as they were,
    // though the command has been counted.
    if (r.status != 0) return Answer::Ok(r);
    auto season = arena->season();
    if (!season->meleePvpInfo) season->meleePvpInfo = std::make_shared<NimblyMeleePvpInfo>();
    // A held count of 2 is answered as 3, and 3 is also what is stored below.
    r.refreshCount = season->meleePvpInfo->refreshCount + 1;
    r.oppPlayerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
    r.oppPlayerInfo->zone = "S3";
    r.playerInfo = SamplePlayer();
    // The season's state takes the new opponent and count, so the next refresh brings them.
    season->meleePvpInfo->refreshCount = r.refreshCount;
    // Reply and season share this record; later readers get clones of it through season().
    season->meleePvpInfo->oppPlayerInfo = r.oppPlayerInfo;
    // `season` is a copy, so without this call the new count and opponent would be lost.
    arena->SetSeason(season);
    return Answer::Ok(r);
  });
  s.Handle("MeleeStartBattle", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleeStartBattleReq>();
    if (!req) return Answer::Code(908);
    // Comes after the decoding, so a request that cannot be read is neither counted nor listed.
    arena->Count(cmd.name);
    arena->AddStart(req);
    NimblyMeleeStartBattleResp r;
    r.status = arena->startStatus;
    if (r.status == 0) {
      const auto level = arena->startLevel();
      // Cloned because the held level is const and serves later starts as well. With none set, an
      // empty record keeps `info` from being null at status 0.
      r.info = level ? plat::proto::Clone(*level) : std::make_shared<LevelInfo>();
    }
    return Answer::Ok(r);
  });
  s.Handle("GetBattleReward", [arena](const Command& cmd) {
    arena->Count(cmd.name);
    NimblyGetBattleRewardResp r;
    r.success = true;
    r.rewardStatus = 2;
    r.playerInfo = SamplePlayer();
    return Answer::Ok(r);
  });
  s.Handle("MeleeRank", [arena](const Command& cmd) {
    arena->Count(cmd.name);
    // This branch answers with a different record type, the season, and is counted as a rank
    // request all the same.
    if (arena->rankAsInit) return Answer::Ok(*arena->season());
    NimblyMeleeRankResp r;
    // Rank 1 has score 999 and rank 2 has 998, so the rows are already in falling order.
    for (int32_t i = 1; i <= 2; ++i) {
      auto row = std::make_shared<NimblyMeleeRank>();
      row->playerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
      row->playerInfo->rank = i;
      row->playerInfo->score = 1000 - i;
      r.rankList.push_back(row);
    }
    return Answer::Ok(r);
  });
  s.Handle("MeleePvpBattleEnd", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleePvpBattleEndReq>();
    if (!req) return Answer::Code(908);
    arena->AddBattleEnd(req->isWin);
    // Taken as one copy under the lock, so status, score and power belong to the same setting.
    const Arena::BattleEnd end = arena->battleEnd();
    NimblyMeleePvpBattleEndResp r;
    r.status = end.status;
    r.record = std::make_shared<NimblyMeleePVPFightRecord>();
    r.record->isWin = req->isWin;
    r.record->score = end.score;
    r.record->power = end.power;
    // The start-up's player with the honour the fight brought.
    r.playerInfo = SamplePlayer();
    r.playerInfo->honor = kEndHonor;
    return Answer::Ok(r);
  });
  s.Handle("MeleePVPDeclaration", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleePVPDeclarationReq>();
    if (!req) return Answer::Code(908);
    // The text is recorded as it was sent, also when the reply masks it.
    arena->AddDeclaration(req->declaration);
    NimblyMeleePVPDeclarationResp r;
    r.declaration = arena->maskDeclaration() ? std::string("****") : req->declaration;
    return Answer::Ok(r);
  });
}

}  // namespace sample
