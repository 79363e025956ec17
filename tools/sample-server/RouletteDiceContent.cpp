/*
 * Answers the roulette and dice board commands from one State block shared by this object and the
 * handlers it registers. The handlers hold the block by shared pointer and not the object, so the
 * setters still steer replies after Register, and the handlers work on when the object is gone.
 * One mutex guards the block; whole states go in and out as clones made under it. A command that
 * is refused or cannot be met changes nothing.
 */
#include "RouletteDiceContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "records/AllRecords.h"
#include "SampleRewards.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

constexpr int32_t kLap = 15;

const char* const kCellNames[] = {"item_exp_potion", "soul_guanyu", "wujiang_sample_8", "chip_guanyu",
                                  "item_gold_seal",  "item_2",      "item_3",           "item_4",
                                  "item_5",          "box_silver",  "iron_ore",         "jade_stone"};

// A higher round shifts the names along while the ids stay: Cell(12, 1) wraps to index 12 % 12 =
// 0, item_exp_potion, with count 13. With round 0 the id must be at least 1, or the index is
// negative.
std::shared_ptr<NimblyRouletteItem> Cell(int32_t id, int32_t round) {
  auto c = std::make_shared<NimblyRouletteItem>();
  c->id = id;
  c->itemName = kCellNames[(id - 1 + round) % 12];
  c->count = id + round;
  return c;
}

// Twelve names over fifteen cells make a cell's reward change from lap to lap: id 1 gives
// soul_guanyu, id 16 gives index 4, item_gold_seal.
std::shared_ptr<NimblyNimblyDiceItem> DiceEntry(int32_t id) {
  auto e = std::make_shared<NimblyNimblyDiceItem>();
  e->id = id;
  e->itemName = kCellNames[id % 12];
  e->count = 1 + id % 5;
  return e;
}

std::shared_ptr<NimblyPlayerInfo> Player(int32_t gold) {
  auto p = BuildMainSync()->resp->playerInfo;
  p->gold = gold;
  return p;
}

}  // namespace

// The two result lists are read in a circle, by a cursor taken modulo the list size, so neither
// may be empty. PutRoulette does not reset refreshes.
struct RouletteDiceContent::State {
  mutable std::mutex mu;
  std::shared_ptr<NimblyRouletteResp> roulette = SampleRoulette();
  std::shared_ptr<NimblyDiceResp> dice = SampleDice();
  std::vector<int32_t> spinIds = {5};
  size_t nextSpin = 0;
  std::vector<int32_t> dieValues = {3};
  size_t nextDie = 0;
  int32_t refreshes = 0;
  int32_t gold = kGold;
  std::set<std::string> refused;
};

RouletteDiceContent::RouletteDiceContent() : state_(std::make_shared<State>()) {}

std::shared_ptr<NimblyRouletteResp> RouletteDiceContent::SampleRoulette() {
  auto s = std::make_shared<NimblyRouletteResp>();
  s->timesup = true;
  s->leaveTime = 3 * 86400000LL;
  s->startTimeString = "2026-12-28 00:00";
  s->endTimeString = "2027-01-03 23:59";
  s->isFree = true;
  s->money = 20;
  s->tenMoney = 180;
  s->refreshMoney = 5000;
  s->autoRefreshTime = kRefreshWait;
  s->rouletteCount = 45;
  for (int32_t id = 1; id <= 12; ++id) s->items.push_back(Cell(id, 0));
  const int32_t needs[] = {10, 30, 60, 100, 150, 200};
  for (size_t i = 0; i < std::size(needs); ++i) {
    auto box = std::make_shared<NimblyBoxRewardItem>();
    box->needCount = needs[i];
    box->status = i == 0 ? 2 : i == 1 ? 1 : 0;
    box->rewardItems = {SampleReward("item_gold_seal", static_cast<int32_t>(i) + 1)};
    if (i % 2 == 1) box->rewardItems.push_back(SampleReward("item_exp_potion", 2));
    s->rewards.push_back(box);
  }
  s->singleRankResp = SampleFivePlayerRanking();
  return s;
}

std::shared_ptr<NimblyDiceResp> RouletteDiceContent::SampleDice() {
  auto s = std::make_shared<NimblyDiceResp>();
  s->timesup = true;
  s->startTimeString = "12-28";
  s->endTimeString = "01-03";
  s->laps = 1;
  s->pos = 4;
  s->useGold = 2500;
  s->diceNeedGold = 100;
  s->diceCount = 5;
  s->unlockLevel = 1;
  s->sixRewardMaxCount = 3;
  s->progressCur = 19;
  s->progressNeed = 45;
  // One entry a cell, with ids of the first and the second lap.
  for (int32_t c = 1; c <= kLap; ++c) s->items.push_back(DiceEntry(c % 2 == 0 ? c + kLap : c));
  s->lapRewardItem = std::make_shared<NimblyBoxRewardItem>();
  s->lapRewardItem->needCount = 1;
  s->lapRewardItem->rewardItems = {SampleReward("item_gold_seal", 3), SampleReward("box_silver", 1)};
  s->singleRankResp = SampleFivePlayerRanking();
  return s;
}

void RouletteDiceContent::PutRoulette(const NimblyRouletteResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->roulette = plat::proto::Clone(state);
}

std::shared_ptr<NimblyRouletteResp> RouletteDiceContent::Roulette() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return plat::proto::Clone(*state_->roulette);
}

void RouletteDiceContent::SetSpinResults(std::vector<int32_t> ids) {
  std::lock_guard<std::mutex> lock(state_->mu);
  // An empty list would make StartRoulette take a modulo by zero. The cursor restarts so that the
  // first id given comes next.
  state_->spinIds = ids.empty() ? std::vector<int32_t>{5} : std::move(ids);
  state_->nextSpin = 0;
}

void RouletteDiceContent::PutDice(const NimblyDiceResp& state) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->dice = plat::proto::Clone(state);
}

std::shared_ptr<NimblyDiceResp> RouletteDiceContent::Dice() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  return plat::proto::Clone(*state_->dice);
}

void RouletteDiceContent::SetDieValues(std::vector<int32_t> values) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->dieValues = values.empty() ? std::vector<int32_t>{3} : std::move(values);
  state_->nextDie = 0;
}

void RouletteDiceContent::SetGold(int32_t gold) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->gold = gold;
}

void RouletteDiceContent::Refuse(const std::string& command, bool on) {
  std::lock_guard<std::mutex> lock(state_->mu);
  if (on)
    state_->refused.insert(command);
  else
    state_->refused.erase(command);
}

void RouletteDiceContent::Register(GameServer& server) {
  std::shared_ptr<State> st = state_;
  // ---- the roulette ----
  server.Handle("InitRoulette", [st](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    return Answer::Ok(*plat::proto::Clone(*st->roulette));
  });
  server.Handle("StartRoulette", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartRouletteReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyStartRouletteResp reply;
    if (st->refused.count("StartRoulette")) return Answer::Ok(reply);
    NimblyRouletteResp& s = *st->roulette;
    const int32_t n = req->isOne ? 1 : 10;
    // The flag or a wait below 1 is enough for a free spin. Both are reset here and no handler
    // counts nextFreeTime down, so another free spin needs a state put by PutRoulette.
    if (req->isOne && (s.isFree || s.nextFreeTime < 1)) {
      s.isFree = false;
      s.nextFreeTime = kFreeWait;
    } else {
      const int32_t price = req->isOne ? s.money : s.tenMoney;
      // Checked before the cursor or the spin count moves, so a spin that cannot be paid uses up
      // no chosen result.
      if (st->gold < price) return Answer::Ok(reply);
      st->gold -= price;
    }
    for (int32_t i = 0; i < n; ++i) {
      const int32_t id = st->spinIds[st->nextSpin++ % st->spinIds.size()];
      auto hit = std::find_if(s.items.begin(), s.items.end(), [id](const auto& c) { return c && c->id == id; });
      // An id off the wheel still gets a cell: 20 gives index 19 % 12 = 7, item_4, count 20. Ids
      // below 1 are built as cell 1, and the next line puts the chosen id back.
      reply.resultItems.push_back(hit != s.items.end() ? plat::proto::Clone(**hit) : Cell(id >= 1 ? id : 1, 0));
      reply.resultItems.back()->id = id;
    }
    s.rouletteCount += n;
    // Only shut boxes open, so claimed ones stay claimed. From 45 spins, ten more give 55 and open
    // nothing; another ten give 65 and open the box needing 60.
    for (const auto& box : s.rewards)
      if (box && box->status == 0 && s.rouletteCount >= box->needCount) box->status = 1;
    reply.success = true;
    reply.resp = plat::proto::Clone(s);
    reply.playerInfo = Player(st->gold);
    return Answer::Ok(reply);
  });
  server.Handle("RefreshRoulette", [st](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyRouletteRefreshResp reply;
    if (st->refused.count("RefreshRoulette")) return Answer::Ok(reply);
    NimblyRouletteResp& s = *st->roulette;
    ++st->refreshes;
    ++s.refreshCount;
    s.items.clear();
    for (int32_t id = 1; id <= 12; ++id) s.items.push_back(Cell(id, st->refreshes));
    s.autoRefreshTime = kRefreshWait;
    reply.success = true;
    reply.resp = plat::proto::Clone(s);
    reply.playerInfo = Player(st->gold);
    return Answer::Ok(reply);
  });
  server.Handle("RewardRoulette", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyRewardRouletteReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyRewardRouletteResp reply;
    if (st->refused.count("RewardRoulette")) return Answer::Ok(reply);
    for (const auto& box : st->roulette->rewards) {
      // A box is named by its threshold, not its place in the list; a second claim finds status 2
      // and fails.
      if (!box || box->needCount != req->rouletteCount || box->status != 1) continue;
      box->status = 2;
      reply.success = true;
      reply.item = plat::proto::Clone(*box);
      reply.playerInfo = Player(st->gold);
      break;
    }
    return Answer::Ok(reply);
  });
  // ---- the dice board ----
  server.Handle("InitDice", [st](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    return Answer::Ok(*plat::proto::Clone(*st->dice));
  });
  // One throw of value v on the board: the landing cell's reward won, the entries of the cells
  // entered moved to the end for the next lap, the six reward, the lap box.
  auto throwOnce = [st](int32_t v, NimblyStartDiceResp& reply) {
    // Runs under the lock throwN already holds; the mutex is not recursive, so it must not be
    // taken again here.
    NimblyDiceResp& s = *st->dice;
    const int32_t steps = std::clamp(v, 0, kLap);
    const int32_t start = s.pos;
    for (int32_t i = 0; i < steps; ++i) {
      const int32_t a = start + i;
      // The position counts cells from 1, with 0 for the last cell, while from and to count from
      // 0. At position 4 a throw of 3 enters to = 4, 5 and 6, on the sample board the entries with
      // ids 5, 21 and 7.
      const int32_t from = a == 0 ? kLap - 1 : (a - 1) % kLap;
      const int32_t to = (from + 1) % kLap;
      auto it = std::find_if(s.items.begin(), s.items.end(), [to](const auto& e) {
        const int32_t m = e ? e->id % kLap : -1;
        return e && (m == 0 ? kLap - 1 : m - 1) == to;
      });
      // Stands only when the board has no entry for the cell; landing there wins nothing.
      int32_t nextId = to + 1 + kLap * (s.laps + 1);
      if (it != s.items.end()) {
        // The reward is copied and the id read before erase, which invalidates the iterator.
        if (i == steps - 1) reply.resultItems.push_back(plat::proto::Clone(**it));
        nextId = (*it)->id + kLap;
        s.items.erase(it);
      }
      s.items.push_back(DiceEntry(nextId));
      // Entering the last cell opens the box even if the throw goes on past it, and a box claimed
      // on an earlier lap opens again.
      if (to == kLap - 1 && s.lapRewardItem) s.lapRewardItem->status = 1;
    }
    // From position 13 a throw of 4 gives 17: one more lap and position 2.
    const int32_t total = start + steps;
    s.laps += total / kLap;
    s.pos = total % kLap;
    s.diceCount += 1;
    if (v == 6) {
      // The count goes up first: with a maximum of 3 and a count of 0, the first three sixes pay
      // and later ones are only counted.
      s.sixCount += 1;
      if (s.sixCount <= s.sixRewardMaxCount) reply.sixRewardItems.push_back(SampleReward(kSixReward, 1));
    }
  };
  auto throwN = [st, throwOnce](int32_t n) {
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyStartDiceResp reply;
    const std::string command = n == 1 ? "StartDice" : "StartTenDices";
    NimblyDiceResp& s = *st->dice;
    // Throws do not lower useGold; diceCount grows instead. The sample board has 2500 / 100 - 5 =
    // 20 left, enough for two tens. Ten throws run together or not at all, and a diceNeedGold of 0
    // earns none.
    const int32_t available = (s.diceNeedGold != 0 ? s.useGold / s.diceNeedGold : 0) - s.diceCount;
    if (st->refused.count(command) || available < n) return Answer::Ok(reply);
    for (int32_t i = 0; i < n; ++i) {
      const int32_t v = st->dieValues[st->nextDie++ % st->dieValues.size()];
      throwOnce(v, reply);
      if (n == 1)
        reply.steps = v;
      else
        reply.stepsList.push_back(v);
    }
    reply.success = true;
    reply.resp = plat::proto::Clone(s);
    reply.playerInfo = Player(st->gold);
    return Answer::Ok(reply);
  };
  server.Handle("StartDice", [throwN](const Command&) { return throwN(1); });
  server.Handle("StartTenDices", [throwN](const Command&) { return throwN(10); });
  server.Handle("RewardDiceLap", [st](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyRewardDiceResp reply;
    std::shared_ptr<NimblyBoxRewardItem>& box = st->dice->lapRewardItem;
    if (st->refused.count("RewardDiceLap") || !box || box->status != 1) return Answer::Ok(reply);
    box->status = 2;
    reply.success = true;
    reply.item = plat::proto::Clone(*box);
    reply.playerInfo = Player(st->gold);
    return Answer::Ok(reply);
  });
}

}  // namespace sample
