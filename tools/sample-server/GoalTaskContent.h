#pragma once
// The sample player's seven-day goal programme and its commands: "InitGoalTask" answers the
// programme as the account's claims left it (each account starts from Programme(currentDay));
// "RewardGoalTask" marks a claimable goal claimed and raises the total by one, "RewardGoalTaskTotal"
// marks the total reward claimed, and the offer purchase ("RewardGoalTaskLimitTimeBuy ", whose
// general answer is the arena and gift module's) counts a purchase while any are left. Each claim
// answers the record after it and, after SetClaimPlayer, that player record (for the gold gained);
// a command set with SetRefused answers success false and changes nothing.
//
// The programme: day 1 holds a claimed goal ("d1_done"), an unfinished "pve" goal of stage 1023
// ("d1_pve"), two claimable goals ("d1_b", "d1_a", with rewards) and an unfinished goal of a kind
// without a window ("d1_login"); day 2 a claimable goal ("d2_claim") and an unfinished
// "tongtianta" goal of floor 30 ("d2_tower"); day 3 no goal; days 4 to 7 one unfinished goal each.
// Offers on day 1: "o_left" (2 purchases allowed, none made) and "o_none" (none left); on day 2
// "o_later". The total is 2, the total reward 10 gold per unit, 30 hours left of the day.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

namespace sample {

class GameServer;

class GoalTaskContent {
 public:
  static std::shared_ptr<NimblyGoalTaskResp> Programme(int32_t currentDay);

  void Register(GameServer& server);
  // The current day of every programme from now on (the accounts' claims are kept).
  void SetCurrentDay(int32_t day);
  void SetClaimPlayer(std::shared_ptr<NimblyPlayerInfo> player);
  void SetRefused(const std::string& command, bool refused);

 private:
  std::shared_ptr<NimblyGoalTaskResp> ProgrammeOf(const std::string& account);  // under mu_
  std::shared_ptr<NimblyPlayerInfo> ClaimPlayer() const;  // under mu_

  std::mutex mu_;
  int32_t currentDay_ = 1;
  std::map<std::string, std::shared_ptr<NimblyGoalTaskResp>> programmes_;
  std::shared_ptr<NimblyPlayerInfo> claimPlayer_;
  std::set<std::string> refused_;
};

}  // namespace sample
