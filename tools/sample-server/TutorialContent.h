#pragma once
// The tutorial's progress as the game server keeps it, per account for the process's life:
//  - "CheckGuide" (NimblyGuideListPB): the request's guides with the stored flags of the account
//    merged in (a guide or step the account has no stored flag for keeps the request's); guide 1
//    needs no level, every other guide player level kLevelPerGuide x its number;
//  - "GuideStepFinished" (NimblyGuideListPB): stores the whole progress and answers a
//    NimblyGuideStepFinishResp that gives one kRewardItem when a guide has just finished.
// The account is the one the session logged in as (GameServer::AccountOf), else the session.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "records/CampaignRequests.h"

namespace sample {

class GameServer;

class TutorialContent {
 public:
  static constexpr int32_t kLevelPerGuide = 5;
  static constexpr const char* kRewardItem = "item_exp_potion";

  void Register(GameServer& server);

  // Whom a session's progress belongs to: its account, else the session itself.
  static std::string KeyOf(const GameServer& server, const std::string& session);
  // The progress stored under a key (a copy; empty when there is none).
  NimblyGuideListPB Progress(const std::string& key) const;
  // Forgets every account's progress.
  void Clear();

 private:
  mutable std::mutex mu_;
  std::map<std::string, std::map<int32_t, std::shared_ptr<GuidePB>>> progress_;
};

}  // namespace sample
