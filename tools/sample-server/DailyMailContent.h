#pragma once
// The sample player's chat, mail box and daily rewards as the game server answers them: every
// command of the polled chat (the private conversation's "SysSingleChat" and "DoSingleChat" too),
// the mail box, the daily tasks and vitality boxes, the sign-in, the level-up, the summon and the
// free power, each with a reply built from its request.
//
// The mail box: every account (GameServer::AccountOf, "" before a login) starts from the mails set
// with SetMails (SampleMailbox for the sample player's) and keeps its own from then on. A claim
// marks the named mail rewarded and credits its gold to the kept player record, which the claim
// replies carry (none before KeepPlayer); a mail with an outcome set answers that status instead
// and stays as it is; an unknown, rewarded or deleted mail fails. A deletion hides (Status_DontShow)
// a mail without unclaimed attachments and answers the changed mails; a read moves a new mail to
// read; "RefreshMail" lists the box as it stands.
//
// The daily tasks set with SetTasks: a "clickReward" marks the named task claimed and answers the
// whole list in the reply's envelope (finishTask). The four claims ("clickReward",
// "getVitalityBoxreWard", "SignToday", "GetTotalSignReward") answer the player record set with
// SetClaimPlayer (none by default) and success false for a command set with SetRefused (so does
// the free-stamina claim "GetFreePower"); a task
// claim reports a level-up after SetTaskLevelUp(true); "GetTotalSignReward" answers the next
// cumulative reward set with SetNextTotal (by default an empty one of status 2).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/ChatMail.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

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
  // A claim of that mail answers this status (1 failure, 2 expired) and changes nothing.
  void SetClaimOutcome(bool isPersonal, int64_t id, int32_t status);
  // The player record the claims credit and answer (a copy is kept).
  void KeepPlayer(const NimblyPlayerInfo& player);
  // The sample mailbox: a notice (1s), a gold mail (2p) and a silver mail of the same id (2s), a
  // rewarded one (3p), one answered as expired (4p) and one as failed (5p) by UseSampleMailbox,
  // a level condition met (6s, level 1) and a VIP condition unmet (7s, VIP 99).
  static std::vector<std::shared_ptr<NimblyPlayerMailDetail>> SampleMailbox();
  // SetMails with the sample mailbox, and its two outcomes.
  void UseSampleMailbox();

  // The daily tasks the task claims mark (copies are kept).
  void SetTasks(const std::vector<std::shared_ptr<NimblyTaskContent>>& tasks);
  void SetClaimPlayer(std::shared_ptr<NimblyPlayerInfo> player);
  void SetRefused(const std::string& command, bool refused);
  void SetTaskLevelUp(bool levelup);
  void SetNextTotal(std::shared_ptr<TotalSignReward> next);

 private:
  using MailPtr = std::shared_ptr<NimblyPlayerMailDetail>;
  // Under mu_.
  std::vector<MailPtr>& Box(const std::string& account);
  MailPtr Find(const std::string& account, bool isPersonal, int64_t id);
  int32_t Claim(const std::string& account, bool isPersonal, int64_t id, MailPtr* after);
  std::shared_ptr<NimblyPlayerInfo> PlayerCopy() const;
  static MailPtr Copy(const MailPtr& m);
  bool Refused(const std::string& command) const;
  std::shared_ptr<NimblyPlayerInfo> ClaimPlayer() const;

  mutable std::mutex mu_;
  std::vector<MailPtr> seed_;
  std::map<std::string, std::vector<MailPtr>> boxes_;
  std::map<std::pair<bool, int64_t>, int32_t> outcomes_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  int32_t levelUp_ = 2;
  std::vector<std::shared_ptr<NimblyTaskContent>> tasks_;
  std::shared_ptr<NimblyPlayerInfo> claimPlayer_;
  std::set<std::string> refused_;
  bool taskLevelUp_ = false;
  std::shared_ptr<TotalSignReward> nextTotal_;
};

}  // namespace sample
