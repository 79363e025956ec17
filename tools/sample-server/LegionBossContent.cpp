// The sample legion's bosses: their list, a boss anew, the summons, the fight's set-up and its end
// (LegionContent.h).
#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "LegionContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/Legion.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "SampleRewards.h"

namespace sample {

namespace {

using Boss = std::shared_ptr<NimblyLegionBossItem>;

// The rank is taken as given, not worked out from the damage, so a caller that builds a ranking
// must keep ranks and damage in the same order itself. The damage travels in val.
std::shared_ptr<NimblyRankPlayerInfo> Ranked(const std::string& id, const std::string& name, int32_t rank, int64_t damage) {
  auto row = std::make_shared<NimblyRankPlayerInfo>();
  row->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  row->playerBaseInfo->playerID = id;
  row->playerBaseInfo->playerName = name;
  row->rank = rank;
  row->val = damage;
  return row;
}

// Gives a boss full life and its total of fights. Whether it is active, how long it waits and how
// many fights are left are for the caller to set, which is how SampleBosses makes the different
// states from one base.
Boss MakeBoss(const std::string& id, int32_t level) {
  auto b = std::make_shared<NimblyLegionBossItem>();
  b->bossId = id;
  b->level = level;
  b->totalLife = LegionContent::kBossLife;
  b->leaveLife = LegionContent::kBossLife;
  b->totalCount = LegionContent::kBossFights;
  b->formation = std::make_shared<NimblyFormation>();
  b->formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};  // two of the sample player's own
  return b;
}

std::shared_ptr<NimblyLegionBoss> SampleBosses() {
  auto all = std::make_shared<NimblyLegionBoss>();
  Boss active = MakeBoss(LegionContent::kActiveBoss, LegionContent::kActiveBossLevel);
  active->isActive = true;
  // Half life is 1000000 of 2000000, so a reported damage above 1000000 shows the clamp in
  // "LegionBossBattleEnd".
  active->leaveLife = LegionContent::kBossLife / 2;
  // The player's rank and damage repeat the second row of the ranking below; change them together.
  active->myRank = 2;
  active->myHurt = 300000;
  active->players = {Ranked("2000001", "Zhou Yu", 1, 500000), Ranked("p", "Sample", 2, 300000),
                     Ranked("2000003", "Lu Su", 3, 200000)};
  active->rewards = {SampleReward("money_gold", 100), SampleReward("item_tongyongcailiao1", 2)};
  active->leaveCount = LegionContent::kBossFights;
  Boss waiting = MakeBoss(LegionContent::kWaitingBoss, 5);
  waiting->leaveTime = LegionContent::kBossWaitMs;
  Boss summonable = MakeBoss(LegionContent::kSummonableBoss, 8);
  // A second boss of the active boss's id: a reload of that id reaches the first only.
  Boss twin = MakeBoss(LegionContent::kActiveBoss, LegionContent::kActiveBossLevel + 1);
  // Twice the wait is 180 minutes, which with the level of 13 tells this boss from its namesake in
  // a reply.
  twin->leaveTime = LegionContent::kBossWaitMs * 2;
  all->bosses = {active, waiting, summonable, twin};
  // The gold falls with the band's first rank: 200 / 1 = 200 for rank 1 and 200 / 2 = 100 for
  // ranks 2 to 10. A band must not start at 0, since its start is the divisor.
  for (auto [min, max] : {std::pair{1, 1}, std::pair{2, 10}}) {
    auto band = std::make_shared<NimblyRewardRecord>();
    band->minRank = min;
    band->maxRank = max;
    band->gold = 200 / min;
    band->items = {SampleReward("item_tongyongcailiao1", 5)};
    all->rankRewards.push_back(std::move(band));
  }
  return all;
}

// The first match in list order wins and null entries are passed over. The result shares the
// stored boss, so a handler's change through it shows in later replies; it must be used under mu_.
Boss FindBoss(NimblyLegionBoss& all, const std::string& id) {
  for (const Boss& b : all.bosses)
    if (b && b->bossId == id) return b;
  return nullptr;
}

}  // namespace

// Takes the lock because "StartLegionBoss" reads the pointer under it. A null level brings back
// the 915 answer.
void LegionContent::SetBossLevel(std::shared_ptr<const LevelInfo> level) {
  std::lock_guard<std::mutex> lock(mu_);
  bossLevel_ = std::move(level);
}

std::shared_ptr<NimblyLegionBoss> LegionContent::Bosses() const {
  std::lock_guard<std::mutex> lock(mu_);
  // Before the bosses exist this answers a fresh sample without storing it, as the method is
  // const.
  return bosses_ ? plat::proto::Clone(*bosses_) : SampleBosses();
}

void LegionContent::ShapeBosses(const std::function<void(NimblyLegionBoss&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  // Creating the bosses here lets a test shape them before Register; RegisterBoss then keeps the
  // shaped ones. The callback runs under mu_, which is not recursive, so it must not call this
  // object's locking methods.
  if (!bosses_) bosses_ = SampleBosses();
  if (shape) shape(*bosses_);
}

void LegionContent::RegisterBoss(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;
  {
    // The handlers below dereference bosses_ without a test, so it has to exist before they are
    // registered. The block ends the lock before the server is called.
    std::lock_guard<std::mutex> lock(mu_);
    if (!bosses_) bosses_ = SampleBosses();
  }

  server.Handle("InitLegionBoss", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*bosses_);
  });

  server.Handle("ReloadLegionBossItem", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyReloadLegionBossItemReq>();
    if (!req) return Answer::Code(908);
    if (req->legionId != kLegionId) return Answer::Code(1);
    std::lock_guard<std::mutex> lock(mu_);
    Boss b = FindBoss(*bosses_, req->bossId);
    if (!b) return Answer::Code(909);
    return Answer::Ok(*b);
  });

  server.Handle("ActiveLegionBoss", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyActiveLegionBossReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    Boss b = FindBoss(*bosses_, req->bossId);
    // An unknown boss or legion is answered before TakeRefusal, so a waiting refusal stays for the
    // next valid request.
    if (!b || req->legionId != kLegionId) return Answer::Code(909);
    NimblyActiveLegionBossResp reply;
    const std::string& role = legion_->selfInfo ? legion_->selfInfo->memberType : std::string();
    // A waiting refusal replaces the whole check and leaves the boss unchanged. Otherwise the
    // order decides: a soldier gets NoAuthority even for an active boss, and an active boss gets 2
    // whatever its wait.
    if (!TakeRefusal(cmd.name, reply.status)) {
      if (role != "Chief" && role != "SubChief")
        reply.status = NimblyActiveLegionBossStatus::NoAuthority;
      else if (b->isActive)
        reply.status = 2;
      else if (b->leaveTime > 0)
        reply.status = 1;
      else {
        reply.status = 0;
        b->isActive = true;
        // A summons starts the boss afresh: 2000000 life and 3 fights for the sample's summonable
        // one.
        b->leaveLife = b->totalLife;
        b->leaveCount = b->totalCount;
      }
    }
    // The drop is taken apart from the refusal, so the boss goes back with a refused summons too
    // unless a test asked to leave it out.
    if (!TakeDrop(cmd.name)) reply.legionBossItem = plat::proto::Clone(*b);
    return Answer::Ok(reply);
  });

  server.Handle("StartLegionBoss", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartLegionBossReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!bossLevel_) return Answer::Code(915);
    Boss b = FindBoss(*bosses_, req->bossId);
    if (!b || req->legionId != kLegionId || !b->isActive || b->leaveCount < 1) return Answer::Code(909);
    // The fight is used up at the start, not at the end. With 3 fights the third start leaves 0
    // and the fourth gets 909.
    --b->leaveCount;
    return Answer::Ok(*bossLevel_);
  });

  server.Handle("LegionBossBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionBossBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    Boss b = FindBoss(*bosses_, req->bossId);
    if (!b || req->legionId != kLegionId) return Answer::Code(909);
    NimblyLegionBossBattleEndResp reply;
    if (!TakeRefusal(cmd.name, reply.status)) reply.status = 0;
    // The damage is the client's figure: held to the boss's life left, never below 0.
    const int64_t hurt = std::clamp<int64_t>(req->hurt, 0, std::max<int64_t>(b->leaveLife, 0));
    // On the sample's active boss a reported 250000 makes the player's damage 550000, leaves
    // 750000 life and pays 2500 silver. A report of 1500000 counts as 1000000 and leaves 0. A
    // refusal changes the status only, so these figures move all the same.
    b->myHurt += hurt;
    b->leaveLife -= hurt;
    reply.totalHurt = b->myHurt;
    reply.silver = static_cast<int32_t>(hurt / 100);
    reply.jt = kBossJt;
    reply.lastAttackNickName = kLastAttacker;
    if (!TakeDrop(cmd.name)) reply.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(reply);
  });
}

}  // namespace sample
