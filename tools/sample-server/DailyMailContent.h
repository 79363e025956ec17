#pragma once
// The sample player's chat, mail box and daily rewards as the game server answers them: every
// command of the polled chat (the private conversation's "SysSingleChat" and "DoSingleChat" too),
// the mail box, the daily tasks and vitality boxes, the sign-in, the level-up, the summon and the
// free power, each with a reply built from its request.
//
// The mail box holds the mails set with SetMails; a claim marks the named mail rewarded, a delete
// hides it (Status_DontShow), a read marks it read, and "RefreshMail" lists the box as it stands.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "records/ChatMail.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"

namespace sample {

class GameServer;

class DailyMailContent {
 public:
  // The small trumpets the speak replies ("doChat", "DoSingleChat") say are left.
  static constexpr int32_t kTrumpetsAfterSpeaking = 4;
  void Register(GameServer& server);

  // The mail box that "RefreshMail" lists (copies are kept).
  void SetMails(const std::vector<std::shared_ptr<NimblyPlayerMailDetail>>& mails);
  // The player level that "getPlayerLevelUp" reports as reached.
  void SetLevelUp(int32_t level);

 private:
  std::shared_ptr<NimblyPlayerMailDetail> Mark(bool isPersonal, int64_t id, int32_t status);

  mutable std::mutex mu_;
  std::vector<std::shared_ptr<NimblyPlayerMailDetail>> mails_;
  int32_t levelUp_ = 2;
};

}  // namespace sample
