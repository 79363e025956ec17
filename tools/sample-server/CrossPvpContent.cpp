/*
 * Answers the client's requests for the cross-server relay arena with sample records, some fixed
 * and some shaped by an Arena. The unnamed helpers build reply parts; Register binds the handlers,
 * and those that depend on test settings or keep match state read or change the shared Arena. A
 * match runs through startCrossPvpBattle, which resets the places, then CrossPvpBattleEnd for a
 * round, which moves one of them, then CrossPvpAllBattleEnd, which records the result. The Arena
 * holds one pair of places and one set of logs, so sessions served by the same Arena share them.
 * Each Arena method locks for its own call only, so two reads in a row may see settings from
 * different moments.
 */
#include "CrossPvpContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "records/AllRecords.h"
#include "records/CrossPvp.h"
#include "records/LevelInfo.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Only the remaining fights and the next fight time vary between replies; the rest is fixed.
// Nothing is counted down between requests: a purchase answers 4 remaining fights because its
// handler passes 4, and the next initCrossPvp answers 3 again.
std::shared_ptr<NimblyCrossPvpInfo> Counters(int32_t leaveCount, int32_t nextFightTime) {
  auto c = std::make_shared<NimblyCrossPvpInfo>();
  c->leaveCount = leaveCount;
  c->totalCount = 5;
  c->buyMoney = 50;
  c->canBuy = true;
  c->nextFightTime = nextFightTime;
  c->resetCDMoney = 20;
  c->nextRecoverTime = 2;
  c->resetCount = 1;
  c->goldCostList = {50, 100, 200};
  c->pvpInfo->playeId = "sample-player";
  c->pvpInfo->official = "title_3";
  c->pvpInfo->officialRank = "grade_3";
  c->pvpInfo->score = 1500;
  c->pvpInfo->rank = 9;
  return c;
}

// The rank must be 1 or more, because rank - 1 indexes kHeads. Rank 2 gives level 58, score 2800
// and the head zhangfei; rank 5 would wrap round to guanyu.
std::shared_ptr<NimblyCrossRank> Ranked(int32_t rank, const std::string& zoneNum, const std::string& official) {
  static const char* const kHeads[] = {"guanyu", "zhangfei", "liubei", "caocao"};
  auto r = std::make_shared<NimblyCrossRank>();
  r->playerId = "cross-" + std::to_string(rank);
  r->zone = "Zone " + zoneNum;
  r->zoneNum = zoneNum;
  r->nickName = "Rival " + std::to_string(rank);
  r->level = 60 - rank;
  r->headTexture = kHeads[(rank - 1) % 4];
  r->rank = rank;
  r->score = 3000 - 100 * rank;
  r->official = official;
  return r;
}

// The index must not be negative; beyond 2 the general repeats while the name goes on counting, so
// 3 would give relay3 with guanyu.
std::shared_ptr<NimblyFormation> Relay(int32_t i) {
  static const char* const kGenerals[] = {"guanyu", "zhangfei", "liubei"};
  auto f = std::make_shared<NimblyFormation>();
  f->name = "relay" + std::to_string(i);
  f->wuJiangs = {kGenerals[i % 3]};
  return f;
}

// A negative minScore marks a row without a score range, and its maxScore becomes 0. Otherwise the
// range spans 500 points with both ends counted: 1500 gives 1500 to 1999.
std::shared_ptr<NimblyCrossPvpRewardItem> RewardRow(int32_t rank, int32_t minScore, const std::string& official,
                                                    int32_t rewards) {
  auto row = std::make_shared<NimblyCrossPvpRewardItem>();
  row->rank = rank;
  row->minScore = minScore;
  row->maxScore = minScore < 0 ? 0 : minScore + 499;
  row->official = official;
  // Gold and silver take turns, starting with gold, and the counts grow by ten: three rewards are
  // 10 gold, 20 silver, 30 gold.
  for (int32_t i = 0; i < rewards; ++i) {
    auto d = std::make_shared<BattleDropItem>();
    d->name = i % 2 ? "silver" : "gold";
    d->count = 10 * (i + 1);
    row->dropItems.push_back(d);
  }
  return row;
}

// Leaves status and msg at their defaults; selectCrossPvpOpp fills them in afterwards, while the
// revenge lookup sends them as they are. An empty zoneNum still comes with the zone text "Zone 8".
NimblySelectCrossPvpOppResp Opponent(const std::string& zoneNum, int32_t hideCount, int32_t fight) {
  NimblySelectCrossPvpOppResp r;
  r.zone = "Zone 8";
  r.zoneNum = zoneNum;
  r.playerId = "cross-opp";
  r.nickName = "Rival Opp";
  r.official = "title_2";
  r.level = 50;
  r.headTexture = "zhangfei";
  for (int32_t i = 0; i < 3; ++i) r.formations.push_back(Relay(i));
  for (const char* name : {"guanyu", "zhangfei", "liubei"}) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->level = 50;
    g->fight = fight;
    r.wuJiangs.push_back(g);
  }
  r.hideCount = hideCount;
  r.OppScore = 1800;
  return r;
}

// A new record on each call with the same 5000 gold, so a purchase reply does not show a price
// taken off.
std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->gold = 5000;
  return p;
}

NimblyCrossPvpBuyResp PurchaseReply(const CrossPvpContent::Purchase& p, std::shared_ptr<NimblyCrossPvpInfo> after) {
  NimblyCrossPvpBuyResp r;
  r.status = p.status;
  r.msg = p.msg;
  // Any status below 1 counts as done here, negative ones included. A refusal leaves both records
  // unset, so the counters passed in are dropped and the client gets only the status and msg.
  if (p.status < 1) {
    r.crossPvpInfo = std::move(after);
    r.playerInfo = Player();
  }
  return r;
}

}  // namespace

int32_t CrossPvpContent::Arena::podium() const {
  std::lock_guard<std::mutex> lock(mu_);
  return podium_;
}
void CrossPvpContent::Arena::SetPodium(int32_t places) {
  std::lock_guard<std::mutex> lock(mu_);
  // Limits the value to 0 to 3, so 5 is kept as 3 and -1 as 0. The podium loop in initCrossPvp
  // relies on this range.
  podium_ = std::clamp(places, 0, 3);
}
CrossPvpContent::Purchase CrossPvpContent::Arena::buy() const {
  std::lock_guard<std::mutex> lock(mu_);
  return buy_;
}
void CrossPvpContent::Arena::SetBuy(Purchase p) {
  std::lock_guard<std::mutex> lock(mu_);
  buy_ = std::move(p);
}
CrossPvpContent::Purchase CrossPvpContent::Arena::resetCD() const {
  std::lock_guard<std::mutex> lock(mu_);
  return resetCD_;
}
void CrossPvpContent::Arena::SetResetCD(Purchase p) {
  std::lock_guard<std::mutex> lock(mu_);
  resetCD_ = std::move(p);
}

CrossPvpContent::Purchase CrossPvpContent::Arena::opponent() const {
  std::lock_guard<std::mutex> lock(mu_);
  return opponent_;
}
void CrossPvpContent::Arena::SetOpponent(Purchase p) {
  std::lock_guard<std::mutex> lock(mu_);
  opponent_ = std::move(p);
}
int32_t CrossPvpContent::Arena::hideCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return hideCount_;
}
void CrossPvpContent::Arena::SetHideCount(int32_t n) {
  std::lock_guard<std::mutex> lock(mu_);
  hideCount_ = n;
}

int32_t CrossPvpContent::Arena::oppFight() const {
  std::lock_guard<std::mutex> lock(mu_);
  return oppFight_;
}
void CrossPvpContent::Arena::SetOppFight(int32_t fight) {
  std::lock_guard<std::mutex> lock(mu_);
  oppFight_ = fight;
}
void CrossPvpContent::Arena::SetLevel(std::shared_ptr<const LevelInfo> level) {
  std::lock_guard<std::mutex> lock(mu_);
  level_ = std::move(level);
}
// Hands out a shared pointer to a const record, so a handler can go on using the set-up after the
// lock is released, even if SetLevel replaces it meanwhile.
std::shared_ptr<const LevelInfo> CrossPvpContent::Arena::level() const {
  std::lock_guard<std::mutex> lock(mu_);
  return level_;
}
std::vector<NimblyCrossFormationPB> CrossPvpContent::Arena::starts() const {
  std::lock_guard<std::mutex> lock(mu_);
  return starts_;
}
std::vector<NimblyCrossPvpBattleEndReq> CrossPvpContent::Arena::roundEnds() const {
  std::lock_guard<std::mutex> lock(mu_);
  return roundEnds_;
}
std::vector<bool> CrossPvpContent::Arena::matchEnds() const {
  std::lock_guard<std::mutex> lock(mu_);
  return matchEnds_;
}
// Logs the formations and puts both sides back to their first place. This is the only reset of the
// places, so a match left unfinished does not carry over into the next one.
std::pair<int32_t, int32_t> CrossPvpContent::Arena::Start(const NimblyCrossFormationPB& req) {
  std::lock_guard<std::mutex> lock(mu_);
  starts_.push_back(req);
  my_ = opp_ = 0;
  return {my_, opp_};
}
// Moves the loser's place on and returns the pair as (player, opponent). From (0, 0), a win gives
// (0, 1), a loss then (1, 1), and two more wins (1, 2) and again (1, 2), because places stop at 2,
// the last of three formations.
std::pair<int32_t, int32_t> CrossPvpContent::Arena::EndRound(const NimblyCrossPvpBattleEndReq& req) {
  std::lock_guard<std::mutex> lock(mu_);
  roundEnds_.push_back(req);
  // The side that lost the round brings its next formation.
  if (req.isWin)
    opp_ = std::min(opp_ + 1, 2);
  else
    my_ = std::min(my_ + 1, 2);
  return {my_, opp_};
}
// Logs the result only; the places stay as the last round left them until Start.
void CrossPvpContent::Arena::EndMatch(bool isWin) {
  std::lock_guard<std::mutex> lock(mu_);
  matchEnds_.push_back(isWin);
}

// The handlers hold the arena by shared pointer, so it lives as long as they do. Without one from
// the caller a private Arena with the default settings is made, which a test cannot reach
// afterwards.
void CrossPvpContent::Register(GameServer& s, std::shared_ptr<Arena> arena) {
  if (!arena) arena = std::make_shared<Arena>();
  s.Handle("initCrossPvp", [arena](const Command&) {
    NimblyInitCrossPvpInfo r;
    r.crossPvpInfo = Counters(3, 0);
    // Rank 2 has an empty zone number on purpose of variety in the data; the other three ranks
    // carry 12.
    for (int32_t rank = 1; rank <= 4; ++rank) r.ranks.push_back(Ranked(rank, rank == 2 ? "" : "12", "-1"));
    for (int32_t i = 0; i < 3; ++i) r.formations.push_back(Relay(i));
    // Read once, so the loop keeps one bound even if a test changes the podium while the reply is
    // built.
    const int32_t places = arena->podium();
    for (int32_t rank = 1; rank <= places; ++rank) r.lastSeasonRank.push_back(Ranked(rank, "7", rank == 3 ? "-1" : "title_1"));
    r.lastSeasonSelfRank = -1;
    r.worshipStaus = {1, 0, 1};
    r.curRank = 9;
    return Answer::Ok(r);
  });
  s.Handle("CrossPvpBuyCount", [arena](const Command&) { return Answer::Ok(PurchaseReply(arena->buy(), Counters(4, 0))); });
  s.Handle("CrossPvpResetCD", [arena](const Command&) { return Answer::Ok(PurchaseReply(arena->resetCD(), Counters(3, 0))); });
  s.Handle("ChangeCrossFormation", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyCrossFormationPB>();
    if (!req) return Answer::Code(908);
    NimblyCrossFormationResp r;
    r.formation = std::make_shared<NimblyCrossFormationPB>();
    // Copies the list through reverse iterators, so A, B, C comes back as C, B, A and a client
    // that shows its own order instead of the reply's can be told apart. Nothing is kept in the
    // Arena.
    r.formation->formations.assign(req->formations.rbegin(), req->formations.rend());
    r.pvpInfo = Counters(2, 0);
    return Answer::Ok(r);
  });
  s.Handle("selectCrossPvpOpp", [arena](const Command&) {
    // One copy serves both the decision and the reply, so status and msg belong together. Unlike
    // PurchaseReply, only exactly 0 counts as success here; any other status sends a blank
    // opponent.
    const Purchase p = arena->opponent();
    NimblySelectCrossPvpOppResp r = p.status == 0 ? Opponent("8", arena->hideCount(), arena->oppFight()) : NimblySelectCrossPvpOppResp();
    r.status = p.status;
    r.msg = p.msg;
    return Answer::Ok(r);
  });
  s.Handle("getRevengeCrossPvpOpp", [arena](const Command& cmd) {
    if (!cmd.Decode<NimblyCrossRevengeReq>()) return Answer::Code(908);
    return Answer::Ok(Opponent("", arena->hideCount(), arena->oppFight()));
  });
  // The relay referee: a round's set-up with the places that fight it.
  auto round = [arena](std::pair<int32_t, int32_t> places) {
    const std::shared_ptr<const LevelInfo> level = arena->level();
    // Checked after the caller has already run Start or EndRound, so a request answered with 915
    // is still logged and has still moved or reset the places.
    if (!level) return Answer::Code(915);
    NimblyBattleResp r;
    r.myFormationId = places.first;
    r.oppFormationId = places.second;
    // The arena's set-up is const and serves later rounds too, so the reply takes a clone of it.
    r.levelInfo = plat::proto::Clone(*level);
    return Answer::Ok(r);
  };
  s.Handle("startCrossPvpBattle", [arena, round](const Command& cmd) {
    auto req = cmd.Decode<NimblyCrossFormationPB>();
    if (!req) return Answer::Code(908);
    return round(arena->Start(*req));
  });
  s.Handle("CrossPvpBattleEnd", [arena, round](const Command& cmd) {
    auto req = cmd.Decode<NimblyCrossPvpBattleEndReq>();
    if (!req) return Answer::Code(908);
    return round(arena->EndRound(*req));
  });
  s.Handle("CrossPvpAllBattleEnd", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyCrossPvpAllBattleEndReq>();
    if (!req) return Answer::Code(908);
    arena->EndMatch(req->isWin);
    NimblyCrossPvpBattleEndResp r;
    r.isWin = req->isWin;
    r.scoreChange = req->isWin ? kWinScore : kLossScore;
    return Answer::Ok(r);
  });
  s.Handle("CheckCrossPvpReward", [](const Command&) {
    NimblyCrossPvpRewardResp r;
    // The arguments are rank, minScore, title and number of rewards. Rank rows pass minScore 0,
    // not -1, and so carry the range 0 to 499; the score row passes rank 0.
    r.crossPvpRewardItems = {RewardRow(1, 0, "title_1", 2), RewardRow(0, 1500, "title_3", 3),
                             RewardRow(0, -1, "title_4", 1), RewardRow(2, 0, "title_2", 6)};
    return Answer::Ok(r);
  });
}

}  // namespace sample
