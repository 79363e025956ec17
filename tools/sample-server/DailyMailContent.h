#pragma once
// The sample player's chat, mail box and daily rewards as the game server answers them: every
// command of the polled chat, the mail box, the daily tasks and vitality boxes, the sign-in, the
// level-up, the summon and the free power, each with a reply built from its request.
//
// The mail box holds the mails set with SetMails; a claim marks the named mail rewarded, a delete
// hides it (Status_DontShow), a read marks it read, and "RefreshMail" lists the box as it stands.
//
// The daily tasks set with SetTasks: a "clickReward" marks the named task claimed and answers the
// whole list in the reply's envelope (finishTask). The four claims ("clickReward",
// "getVitalityBoxreWard", "SignToday", "GetTotalSignReward") answer the player record set with
// SetClaimPlayer (none by default) and success false for a command set with SetRefused; a task
// claim reports a level-up after SetTaskLevelUp(true); "GetTotalSignReward" answers the next
// cumulative reward set with SetNextTotal (by default an empty one of status 2).
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "records/ChatMail.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"

namespace sample {

class GameServer;

class DailyMailContent {
 public:
  void Register(GameServer& server);

  // The mail box that "RefreshMail" lists (copies are kept).
  void SetMails(const std::vector<std::shared_ptr<NimblyPlayerMailDetail>>& mails);
  // The player level that "getPlayerLevelUp" reports as reached.
  void SetLevelUp(int32_t level);
  // The daily tasks the task claims mark (copies are kept).
  void SetTasks(const std::vector<std::shared_ptr<NimblyTaskContent>>& tasks);
  void SetClaimPlayer(std::shared_ptr<NimblyPlayerInfo> player);
  void SetRefused(const std::string& command, bool refused);
  void SetTaskLevelUp(bool levelup);
  void SetNextTotal(std::shared_ptr<TotalSignReward> next);

 private:
  std::shared_ptr<NimblyPlayerMailDetail> Mark(bool isPersonal, int64_t id, int32_t status);
  bool Refused(const std::string& command) const;
  std::shared_ptr<NimblyPlayerInfo> ClaimPlayer() const;

  mutable std::mutex mu_;
  std::vector<std::shared_ptr<NimblyPlayerMailDetail>> mails_;
  int32_t levelUp_ = 2;
  std::vector<std::shared_ptr<NimblyTaskContent>> tasks_;
  std::shared_ptr<NimblyPlayerInfo> claimPlayer_;
  std::set<std::string> refused_;
  bool taskLevelUp_ = false;
  std::shared_ptr<TotalSignReward> nextTotal_;
};

}  // namespace sample
