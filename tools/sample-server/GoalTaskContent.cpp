/*
 * Keeps one goal programme per account and lets the claim commands change it. A handler finds the
 * account through the session, gets the stored programme from ProgrammeOf, edits it in place and
 * answers with copies of its records. The programmes, the current day, the claim player and the
 * refused commands are shared between handlers and setters under mu_. The handlers capture this
 * object and the server by reference, so both must outlive them.
 */
#include "GoalTaskContent.h"

#include <utility>

#include "GameServer.h"
#include "SampleRewards.h"
#include "records/ArenaRequests.h"
#include "records/GiftRequests.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Null gives null, so a handler can pass on a goal or offer that was not found without testing it
// first.
template <class T>
std::shared_ptr<T> Copy(const std::shared_ptr<T>& r) {
  if (!r) return nullptr;
  auto c = std::make_shared<T>();
  c->CopyFrom(*r);
  return c;
}


// The claim handler reads status 1 as claimable and sets 3 once claimed; the unfinished sample
// goals have 0.
std::shared_ptr<NimblyGoalTaskItem> Goal(int32_t day, const std::string& id, const std::string& type, int32_t status,
                                         int32_t cur, int32_t need) {
  auto g = std::make_shared<NimblyGoalTaskItem>();
  g->day = day;
  g->taskId = id;
  g->taskType = type;
  g->status = status;
  g->currentCount = cur;
  g->needCount = need;
  return g;
}

// made goes into canBuyTimes, which counts purchases already made and not those left: "o_none"
// with 1 of 1 is sold out.
std::shared_ptr<NimblyGoalTaskLimitBuyItem> Offer(int32_t day, const std::string& id, int32_t made, int32_t most) {
  auto o = std::make_shared<NimblyGoalTaskLimitBuyItem>();
  o->day = day;
  o->taskId = id;
  o->itemId = "item_sign";
  o->count = 2;
  o->price = 50;
  o->discount = 5;
  o->canBuyTimes = made;
  o->maxTimes = most;
  return o;
}

// Serves goals and offers alike, as both carry a taskId. It returns the stored record itself, so a
// change made through the result stays in the programme.
template <class R>
std::shared_ptr<R> FindById(const std::vector<std::shared_ptr<R>>& list, const std::string& id) {
  for (const auto& r : list)
    if (r && r->taskId == id) return r;
  return nullptr;
}

}  // namespace

std::shared_ptr<NimblyGoalTaskResp> GoalTaskContent::Programme(int32_t currentDay) {
  auto p = std::make_shared<NimblyGoalTaskResp>();
  p->currentDay = currentDay;
  p->totalDay = 7;
  p->expireTime = "2027-01-07 24:00";
  p->todayExpireTime = 30LL * 3600 * 1000;
  p->total = 2;
  p->totalRewards.push_back(SampleReward("gold", 10));
  auto done = Goal(1, "d1_done", "login", 3, 1, 1);
  auto pve = Goal(1, "d1_pve", "pve", 0, 0, 1);
  pve->val = 1023;
  auto b = Goal(1, "d1_b", "login", 1, 2, 2);
  b->rewards = {SampleReward("gold", 20), SampleReward("silver", 300)};
  auto a = Goal(1, "d1_a", "login", 1, 1, 1);
  a->rewards = {SampleReward("silver", 100)};
  auto login = Goal(1, "d1_login", "login", 0, 0, 3);
  auto later = Goal(2, "d2_claim", "login", 1, 2, 2);
  later->rewards = {SampleReward("silver", 50)};
  auto tower = Goal(2, "d2_tower", "tongtianta", 0, 10, 30);
  tower->val = 30;
  p->tasks = {done, pve, b, a, login, later, tower};
  // The number of logins needed equals the day, so day 4 adds "d4_login" with a need of 4.
  for (int32_t d = 4; d <= 7; ++d) p->tasks.push_back(Goal(d, "d" + std::to_string(d) + "_login", "login", 0, 0, d));
  p->onSaleItems = {Offer(1, "o_left", 0, 2), Offer(1, "o_none", 1, 1), Offer(2, "o_later", 0, 1)};
  return p;
}

// Both steps are needed: the field serves accounts whose programme is not created yet, the loop
// those that have one.
void GoalTaskContent::SetCurrentDay(int32_t day) {
  std::lock_guard lock(mu_);
  currentDay_ = day;
  for (auto& [account, p] : programmes_) p->currentDay = day;
}

void GoalTaskContent::SetClaimPlayer(std::shared_ptr<NimblyPlayerInfo> player) {
  std::lock_guard lock(mu_);
  claimPlayer_ = std::move(player);
}

// The name has to match the text a claim handler looks up, without a trailing blank;
// "InitGoalTask" does not consult the set.
void GoalTaskContent::SetRefused(const std::string& command, bool refused) {
  std::lock_guard lock(mu_);
  if (refused)
    refused_.insert(command);
  else
    refused_.erase(command);
}

// The reference into the map is what stores a programme created here on the account's first
// command; the returned pointer shares that record.
std::shared_ptr<NimblyGoalTaskResp> GoalTaskContent::ProgrammeOf(const std::string& account) {
  auto& p = programmes_[account];
  if (!p) p = Programme(currentDay_);
  return p;
}

std::shared_ptr<NimblyPlayerInfo> GoalTaskContent::ClaimPlayer() const { return Copy(claimPlayer_); }

void GoalTaskContent::Register(GameServer& server) {
  server.Handle("InitGoalTask", [this, &server](const Command& cmd) {
    std::lock_guard lock(mu_);
    return Answer::Ok(*Copy(ProgrammeOf(server.AccountOf(cmd.session))));
  });
  server.Handle("RewardGoalTask", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyRewardGoalTaskReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard lock(mu_);
    auto p = ProgrammeOf(server.AccountOf(cmd.session));
    NimblyRewardGoalTaskResp reply;
    auto goal = FindById(p->tasks, req->taskId);
    // A claim moves the goal from 1 to 3, so a second claim of it fails this test.
    reply.success = !refused_.count("RewardGoalTask") && goal && goal->status == 1;
    if (reply.success) {
      goal->status = 3;
      ++p->total;
      reply.playerInfo = ClaimPlayer();
    }
    // Copied after the change, so a successful claim shows the goal with status 3.
    reply.item = Copy(goal);
    reply.total = p->total;
    return Answer::Ok(reply);
  });
  server.Handle("RewardGoalTaskTotal", [this, &server](const Command& cmd) {
    std::lock_guard lock(mu_);
    auto p = ProgrammeOf(server.AccountOf(cmd.session));
    NimblyRewardGoalTaskTotalResp reply;
    // The total reward can be taken once per programme, from day 7 on.
    reply.success = !refused_.count("RewardGoalTaskTotal") && !p->totalReceived && p->currentDay >= 7;
    if (reply.success) {
      p->totalReceived = true;
      reply.playerInfo = ClaimPlayer();
      // The first total reward is the amount per unit: 10 gold with the starting total of 2 pays
      // 20 gold, and 30 after one more goal claim.
      if (!p->totalRewards.empty() && p->totalRewards[0])
        reply.rewardItem = SampleReward(p->totalRewards[0]->itemName, p->totalRewards[0]->count * p->total);
    }
    reply.totalReceived = p->totalReceived;
    return Answer::Ok(reply);
  });
  // In place of the arena and gift module's general answer (the command arrives without its
  // trailing blank).
  server.Replace("RewardGoalTaskLimitTimeBuy", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyBuyOnSaleItemReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard lock(mu_);
    auto p = ProgrammeOf(server.AccountOf(cmd.session));
    NimblyRewardGoalTaskLimitTimeBuy reply;
    auto offer = FindById(p->onSaleItems, req->taskId);
    // "o_left" starts at 0 of 2, so two purchases succeed and the third fails because 2 < 2 is
    // false.
    reply.success = !refused_.count("RewardGoalTaskLimitTimeBuy") && offer && offer->canBuyTimes < offer->maxTimes;
    if (reply.success) {
      ++offer->canBuyTimes;
      reply.playerInfo = ClaimPlayer();
    }
    reply.item = Copy(offer);
    return Answer::Ok(reply);
  });
}

}  // namespace sample
