/*
 * Builds the sample opponents, keeps the arena's state and answers the arena commands from it. The
 * handlers share one Arena through a shared_ptr, so it lives as long as any of them, and a test
 * holding the same pointer sees and shapes what they use. A request is decoded, changes or reads
 * the Arena, and the answer is filled from the result. The Arena's public methods each take its
 * one mutex, which is not recursive, so they must not call each other.
 */
#include "WangZheContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Values grow with k to tell the opponents apart: k = 2 gives level 42, VIP level 2, no army name,
// and 20300 fight for the fourth general (10000 * 2 + 100 * 3).
std::shared_ptr<NimblyWangZheOpp> Opponent(int32_t k, int32_t rank) {
  static const char* const kGenerals[] = {"guanyu", "zhangfei", "liubei", "caocao", "xuchu", "sunquan"};
  auto o = std::make_shared<NimblyWangZheOpp>();
  o->playerId = "wz-" + std::to_string(k);
  o->nickName = "Champion " + std::to_string(k);
  o->rank = rank;
  o->level = 40 + k;
  o->headTexture = "ui_head_npc54";
  o->vipLevel = k;
  o->armyName = k == 1 ? "Tigers" : "";
  for (int32_t f = 0; f < 3; ++f) {
    auto team = std::make_shared<NimblyFormation>();
    team->name = "team" + std::to_string(f + 1);
    // Takes the generals in pairs, 0 and 1, 2 and 3, 4 and 5, so none is in two teams. The 6 here
    // and in the loop below is the length of kGenerals and has to change with it.
    team->wuJiangs = {kGenerals[(2 * f) % 6], kGenerals[(2 * f + 1) % 6]};
    o->formations.push_back(team);
  }
  for (int32_t g = 0; g < 6; ++g) {
    auto w = std::make_shared<WuJiangBase>();
    w->name = kGenerals[g];
    w->star = 3;
    w->level = 40;
    w->fight = 10000 * k + 100 * g;
    w->isWuJiang = true;
    o->wuJiangs.push_back(w);
  }
  return o;
}

// Copies the records themselves, not just the pointers, so later changes to the source do not
// reach the result. Null entries are dropped, so the result can be shorter than the list.
std::vector<std::shared_ptr<NimblyFormation>> Copies(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
  std::vector<std::shared_ptr<NimblyFormation>> out;
  for (const auto& f : list)
    if (f) out.push_back(plat::proto::Clone(*f));
  return out;
}

}  // namespace

std::vector<std::shared_ptr<NimblyWangZheOpp>> WangZheContent::SampleOpponents() {
  return {Opponent(1, 12), Opponent(2, 60), Opponent(3, 400)};
}

// counters_ is created here and afterwards only changed in place, so the other methods use it
// without a null check.
WangZheContent::Arena::Arena() : opponents_(SampleOpponents()), counters_(std::make_shared<NimblyWangZheInfo>()) {
  counters_->leaveCount = 3;
  counters_->totalCount = 3;
  counters_->rank = 88;
}

// Copies the list but shares the records: editing an opponent through the result changes what
// later requests see.
std::vector<std::shared_ptr<NimblyWangZheOpp>> WangZheContent::Arena::opponents() const {
  std::lock_guard<std::mutex> lock(mu_);
  return opponents_;
}

void WangZheContent::Arena::SetOpponents(std::vector<std::shared_ptr<NimblyWangZheOpp>> opps) {
  std::lock_guard<std::mutex> lock(mu_);
  opponents_ = std::move(opps);
}

// The records are shared with the Arena, but a later save replaces the list instead of editing it,
// so a result already taken keeps its content.
std::vector<std::shared_ptr<NimblyFormation>> WangZheContent::Arena::saved() const {
  std::lock_guard<std::mutex> lock(mu_);
  return saved_;
}

std::optional<WangZheContent::Battle> WangZheContent::Arena::lastBattle() const {
  std::lock_guard<std::mutex> lock(mu_);
  return lastBattle_;
}

int32_t WangZheContent::Arena::rounds() const {
  std::lock_guard<std::mutex> lock(mu_);
  return rounds_;
}

// With 0 or less the battle answer carries no set-ups, as its loop does not run.
void WangZheContent::Arena::SetRounds(int32_t rounds) {
  std::lock_guard<std::mutex> lock(mu_);
  rounds_ = rounds;
}

void WangZheContent::Arena::SetVerdict(std::optional<bool> verdict) {
  std::lock_guard<std::mutex> lock(mu_);
  verdict_ = verdict;
}

std::shared_ptr<NimblyWangZheInfo> WangZheContent::Arena::counters() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*counters_);
}

// Replaces the whole earlier set; an empty list therefore clears it.
void WangZheContent::Arena::Save(std::vector<std::shared_ptr<NimblyFormation>> formations) {
  std::lock_guard<std::mutex> lock(mu_);
  saved_ = Copies(formations);
}

void WangZheContent::Arena::Record(Battle battle) {
  std::lock_guard<std::mutex> lock(mu_);
  // Copied first, so that saved_ and lastBattle_ hold records apart from the request's. The two
  // share these copies with each other when the formations changed.
  battle.formations = Copies(battle.formations);
  if (battle.changeFormation) saved_ = battle.formations;
  lastBattle_ = std::move(battle);
}

// Takes a challenge for a win and a loss alike: 3 becomes 2, and 0 stays 0. Without a set verdict
// 2 wins to 1 loss is a win and a tie is not.
bool WangZheContent::Arena::EndSeries(int32_t wins, int32_t losses, NimblyWangZheInfo& after) {
  std::lock_guard<std::mutex> lock(mu_);
  counters_->leaveCount = std::max(0, counters_->leaveCount - 1);
  // A length in milliseconds (600000), not a time of day.
  counters_->nextFightTime = kWaitAfterSeries;
  after.CopyFrom(*counters_);
  return verdict_.value_or(wins > losses);
}

void WangZheContent::Arena::SetCounters(const NimblyWangZheInfo& counters) {
  std::lock_guard<std::mutex> lock(mu_);
  counters_->CopyFrom(counters);
}

void WangZheContent::Arena::SetRefusePurchases(bool refuse) {
  std::lock_guard<std::mutex> lock(mu_);
  refusePurchases_ = refuse;
}

bool WangZheContent::Arena::refusePurchases() const {
  std::lock_guard<std::mutex> lock(mu_);
  return refusePurchases_;
}

// Adds to the remaining challenges without an upper limit and leaves totalCount alone: from the
// starting values, 3 of 3 becomes 4 of 3.
void WangZheContent::Arena::BuyCount(NimblyWangZheInfo& after) {
  std::lock_guard<std::mutex> lock(mu_);
  ++counters_->leaveCount;
  ++counters_->buyCount;
  after.CopyFrom(*counters_);
}

void WangZheContent::Arena::ResetCD(NimblyWangZheInfo& after) {
  std::lock_guard<std::mutex> lock(mu_);
  counters_->nextFightTime = 0;
  after.CopyFrom(*counters_);
}

// Without an arena the handlers get a fresh one that the caller cannot reach. level may be null;
// only "WangZheBattle" needs it.
void WangZheContent::Register(GameServer& s, std::shared_ptr<const LevelInfo> level, std::shared_ptr<Arena> arena) {
  if (!arena) arena = std::make_shared<Arena>();
  s.Handle("SelectWangZheOpp", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyWangZheSelectOppReq>();
    if (!req) return Answer::Code(908);
    // Without the flag the formations in the request are ignored.
    if (req->changeFormation) arena->Save(req->formations);
    NimblySelectWangZheOppResp r;
    r.opps = arena->opponents();
    return Answer::Ok(r);
  });
  s.Handle("WangZheChangeFormation", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyWangZheChangeFormationReq>();
    if (!req) return Answer::Code(908);
    arena->Save(req->formations);
    NimblyWangZheChangeFormationResp r;
    r.success = true;
    return Answer::Ok(r);
  });
  s.Handle("WangZheBattle", [arena, level](const Command& cmd) {
    auto req = cmd.Decode<NimblyWangZheBattleReq>();
    if (!req) return Answer::Code(908);
    // Recorded before the checks below, so a refused battle also shows up in lastBattle and its
    // changed formations are saved.
    arena->Record({req->oppId, req->changeFormation, req->formations});
    const auto opps = arena->opponents();
    const bool offered =
        std::any_of(opps.begin(), opps.end(), [&req](const auto& o) { return o && o->playerId == req->oppId; });
    // Checked before the level, so an unknown opponent gets 935 even when there is no level
    // either.
    if (!offered) return Answer::Code(935);
    if (!level) return Answer::Code(915);
    NimblyWangZheBattleResp r;
    // Each round gets its own copy of the level, so no two entries share a record.
    for (int32_t round = 0; round < arena->rounds(); ++round) r.levelInfos.push_back(plat::proto::Clone(*level));
    return Answer::Ok(r);
  });
  s.Handle("WangZheBattleEnd", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyWangZheBattleEndReq>();
    if (!req) return Answer::Code(908);
    NimblyWangZheBattleEndResp r;
    r.wangZheInfo = std::make_shared<NimblyWangZheInfo>();
    r.isWin = arena->EndSeries(req->winCount, req->loseCount, *r.wangZheInfo);
    return Answer::Ok(r);
  });
  s.Handle("LoadWangZheRank", [arena](const Command&) {
    NimblyWangZheRank r;
    r.rank = arena->counters()->rank;
    return Answer::Ok(r);
  });
  s.Handle("WangZheRankPlayerDetail", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyRankPlayerDetailReq>();
    if (!req) return Answer::Code(908);
    NimblyWangZheRankPlayerInfo r;
    // The loop does not stop at a match, so with duplicate ids the last one fills the answer. An
    // unknown id still answers Ok.
    for (const auto& o : arena->opponents())
      if (o && o->playerId == req->playerId) {
        r.playerId = o->playerId;
        r.nickName = o->nickName;
        r.rank = o->rank;
        r.headTexture = o->headTexture;
        r.formations = Copies(o->formations);
        r.wuJiangs = o->wuJiangs;
      }
    return Answer::Ok(r);
  });
  s.Handle("BuyWangZheCount", [arena](const Command&) {
    NimblyBuyWangZheResp r;
    // A refusal is an Ok answer with the fields left at their defaults, and the counters stay as
    // they were.
    if (arena->refusePurchases()) return Answer::Ok(r);
    r.success = true;
    r.wangZheInfo = std::make_shared<NimblyWangZheInfo>();
    arena->BuyCount(*r.wangZheInfo);
    return Answer::Ok(r);
  });
  s.Handle("WangZheResetCD", [arena](const Command&) {
    NimblyWangZheResetCDResp r;
    if (arena->refusePurchases()) return Answer::Ok(r);
    r.success = true;
    r.wangZheInfo = std::make_shared<NimblyWangZheInfo>();
    // Clears only the wait; the number of challenges left does not change.
    arena->ResetCD(*r.wangZheInfo);
    return Answer::Ok(r);
  });
}

}  // namespace sample
