#pragma once
// The legion of the sample server: a small legion of the sample player (he is its chief) with a
// sub-chief and soldiers, red packets, applications and log lines under a day heading, or, when a
// test makes the player leave it, the join list of a player without a legion.
//
//  "InitLegion"  a member: isLegion, the legion, the player's standing, the members and his own
//                summary; otherwise the join list with the milliseconds before he may join again.
//  "Appoint"     the chief hands over his role (he becomes a soldier) or appoints a sub-chief (at
//                most kMaxSubChiefs; beyond that status 4 with the member); 1 without authority,
//                2 for a member not in the legion, 3 for another legion.
//  "Demote"      the chief makes a sub-chief a soldier; 1 another legion, 2 no authority, 3 the
//                member is no sub-chief (with the member).
//  "Dimiss"      the chief dismisses anyone but himself, a sub-chief a soldier; 1 no authority,
//                2 not in the legion, 3 another legion, 4 the chief or the player himself.
//  "quitLegion"  the player leaves (the join list from then on); 1 not in a legion, 2 another
//                legion, 3 the chief of a legion with other members.
//  "legionSet"   the chief or a sub-chief sets flag, join condition, level and declaration and gets
//                the legion back; 1 another legion, 2 no authority.
//  "ChangeDec"   the same for the declaration alone.
// The legion window's commands (LegionWindowContent.cpp):
//  "CheckLegionLog"   the log lines with success; without success outside the legion.
//  "CheckLegionApply" status 0 and the applications; 1 outside the legion.
//  "ApprovalApply"    the application goes; an accepted applicant joins and comes back as the
//                     member (status 0); a refusal answers 6 (Deny); 7 for another legion.
//  "pickPacket"       a share of the member's first packet (status 0, the member without that
//                     packet, the share, the pickers' log and the player's record with the gold
//                     raised); 1 for a packet he does not offer, 2 outside the legion, the member
//                     absent when he is no longer listed.
//  "FriendDetail"     a member's public summary (three generals, a boss); 909 for another id.
//  "LegionBattle"     with the duel set-up: status 0, the standing with the duel count raised, the
//                     player's record and the set-up; 1 with no duel left, 2 for an opponent not
//                     listed. 915 without a set-up.
//  "FriendBattle"     the duel set-up (915 without one).
// The legion research (LegionTechContent.cpp), the technologies of Techs():
//  "InitLegionTech"   twelve technologies (every type) at level 2 of 10 with 40 of 100 experience,
//                     a cap of 6 from the legion's level and three offers each (contribution
//                     kTechContributionPrice, gold kTechGoldPrice, 10 a day; tokens 1 each, 10 a
//                     day, totalCount -1); "frontlife" at level 3 with 80 experience, "backlife"
//                     at its maximum level 10 (cap 10), "xianren" needing legion level 5.
//  "LegionResearch", "LegionResearchten"  each research checks in the order 4 (legion level),
//                     6 (cap), 5 (maximum), 3 (none left today), 7 (money short: jt, gold, or the
//                     kTechTokens tokens the server counts); otherwise it pays, uses one research
//                     of the offer and adds 20 experience, doubled (multiple 2) on the first
//                     research and every third after it; a full bar raises the level (status 1,
//                     the rest carried over, the bonus 0.01 a level) else status 0. The ten-fold
//                     command stops at the first refusal, which is its last result. Both answer
//                     with the technology, the player's record and the token item as they stand;
//                     RefuseNext gives the status of the test's choice with nothing changed.
// The legion boss (LegionBossContent.cpp), the bosses of Bosses():
//  "InitLegionBoss"   the bosses and two reward bands: kWaitingBoss waiting kBossWaitMs (90
//                     minutes), kSummonableBoss summonable, kActiveBoss active at half life with a
//                     damage ranking of three, two rewards and kBossFights fights left, and a fourth
//                     boss of the active boss's id (another level).
//  "ReloadLegionBossItem"  the first boss of the id as it stands (909 for an id not listed, 1 for
//                     another legion).
//  "ActiveLegionBoss" 0 summons a summonable boss (active, full life, the boss in the reply); 1 for a
//                     boss still waiting, 2 for one active already, 5 for a soldier; RefuseNext gives
//                     the status of the test's choice (3 the legion left), still with the boss;
//                     DropMemberNext leaves the boss out.
//  "StartLegionBoss"  the set-up of SetBossLevel for an active boss with fights left (one is used);
//                     915 without a set-up, 909 for a boss not active or without fights.
//  "LegionBossBattleEnd"  status 0 with the boss's damage so far plus the reported damage, silver
//                     (a hundredth of the damage), kBossJt gold for the kill and the player's record;
//                     RefuseNext gives another status (1 killed, 2 killed by kLastAttacker, 3 the
//                     legion left, any other) with the same figures; DropMemberNext leaves the
//                     player's record out.
// Joining, founding, donating and the mail (LegionJoinContent.cpp):
//  "legionDetail"     the detail of a listed legion (none for another id) with the player's applied
//                     ids and, once he belongs to the legion, its id.
//  "addLegion"        11 takes anyone at once (status 0; the next "InitLegion" answers with the
//                     sample legion), 12 approves applications (1, the id applied; 6 past
//                     maxApplyCount), 13 is closed (4); 5 for a member, 7 for another id.
//  "cancelAddLegion"  the id leaves the applied ids.
//  "CreateLegion"     the player founds the sample legion anew with his name, flag and declaration
//                     and pays the founding price (0 with his record); 2 for a name in use, 1 for a
//                     member.
//  "donate"           the tier's price paid, the day's donation marked (0 with the legion, the
//                     standing, his member entry and his record); 1 donated today, 2 outside the
//                     legion or without the right, kDonateBadType for a tier that does not exist
//                     (the price is taken as the client checked it).
//  "SendLegionMail"   one mail a day (0, kept for Mails()); 3 sent today, 1 neither chief nor
//                     sub-chief, 2 another legion; the reply carries the day's flag.
// The legion war's commands are the war module's (LegionWarContent.h), registered with these.
// Each change shows in the next "InitLegion". A test may make the next reply of a command carry a
// status of its choice instead (the state left as it was; "Appoint" and "Demote" then carry the
// member when there is one; "pickPacket" too, unless DropMemberNext says otherwise). DropMemberNext
// of "legionDetail" leaves the detail out, of "donate" the legion, the standing and the member.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "LegionWarContent.h"

struct NimblyAddLegionResp;
struct NimblyLegionBoss;
struct NimblyLegionTech;
struct NimblyLegionTechResp;
struct NimblyLegionDetail;
struct NimblySendMailReq;
struct NimblyApplyRecord;
struct NimblyInitLegionInfo;
struct NimblyLegionLogVal;
struct NimblyPlayerInfo;
struct LevelInfo;

namespace sample {

class GameServer;

class LegionContent {
 public:
  static constexpr int32_t kLegionId = 7;
  static constexpr size_t kMaxSubChiefs = 2;
  static constexpr int64_t kRemainingTime = 3600000;
  static constexpr int32_t kDonateBadType = 3;
  // The sample bosses.
  static constexpr const char* kWaitingBoss = "zhangfei";
  static constexpr const char* kSummonableBoss = "liubei";
  static constexpr const char* kActiveBoss = "caocao";
  static constexpr int32_t kActiveBossLevel = 12;
  static constexpr int64_t kBossWaitMs = 90LL * 60 * 1000;
  static constexpr int64_t kBossLife = 2000000;
  static constexpr int32_t kBossFights = 3;
  static constexpr int32_t kBossJt = 50;
  static constexpr const char* kLastAttacker = "Zhang Liao";
  // The research's prices and the research tokens the server counts at the start.
  static constexpr int32_t kTechContributionPrice = 10;
  static constexpr int32_t kTechGoldPrice = 20;
  static constexpr int32_t kTechTokens = 9;
  // The members besides the player, in list order.
  static constexpr const char* kSubChiefId = "2000001";
  static constexpr const char* kSoldierWithPacketsId = "2000002";
  static constexpr const char* kSoldierId = "2000003";
  static constexpr const char* kOtherSoldierId = "2000004";

  LegionContent();
  void Register(GameServer& server);

  // Whether the player belongs to the legion (the legion keeps its other members either way).
  void SetMember(bool member);
  // The player's role in the legion; another role than chief passes the chief's role to the
  // sub-chief.
  void SetRole(const std::string& role);
  // The next reply of the command carries this status and changes nothing.
  void RefuseNext(const std::string& command, int32_t status);
  // The next reply of the command (a refusal or not) carries no member.
  void DropMemberNext(const std::string& command);
  // The battle set-up "LegionBattle" and "FriendBattle" answer.
  void SetDuelLevel(std::shared_ptr<const LevelInfo> level);
  // The set-up "StartLegionBoss" answers.
  void SetBossLevel(std::shared_ptr<const LevelInfo> level);
  // A copy of the bosses as they stand.
  std::shared_ptr<NimblyLegionBoss> Bosses() const;
  // Changes the bosses as they stand.
  void ShapeBosses(const std::function<void(NimblyLegionBoss&)>& shape);
  // A copy of the technologies as they stand; changes them.
  std::shared_ptr<NimblyLegionTechResp> Techs() const;
  void ShapeTechs(const std::function<void(NimblyLegionTechResp&)>& shape);
  // Changes the legion as it stands (members, records), e.g. a member who left meanwhile.
  void Shape(const std::function<void(NimblyInitLegionInfo&)>& shape);

  // Copies of the state: the legion as "InitLegion" answers it for a member, the join list, the
  // applications and the log.
  std::shared_ptr<NimblyInitLegionInfo> Legion() const;
  std::shared_ptr<NimblyAddLegionResp> JoinList() const;
  std::vector<std::shared_ptr<NimblyApplyRecord>> Applications() const;
  std::vector<std::shared_ptr<NimblyLegionLogVal>> Log() const;
  // The legion mails sent, in order.
  std::vector<std::shared_ptr<NimblySendMailReq>> Mails() const;
  // The legion's war.
  LegionWarContent& War() { return war_; }

 private:
  // The refusal waiting for the command, when there is one (taken).
  bool TakeRefusal(const std::string& command, int32_t& status);
  bool TakeDrop(const std::string& command);
  // The legion window's commands.
  void RegisterWindow(GameServer& server);
  // Joining, founding, donating and the mail.
  void RegisterJoin(GameServer& server);
  // The legion boss.
  void RegisterBoss(GameServer& server);
  // The legion research.
  void RegisterTech(GameServer& server);
  // One research of the technology with the currency, on the state (under mu_): its status, the
  // multiple and the experience gained.
  void ResearchOnce(NimblyLegionTech& tech, int32_t researchType, int32_t& status, int32_t& multiple, int32_t& addExp);
  // The detail of a listed legion; null for another id.
  std::shared_ptr<NimblyLegionDetail> DetailOf(int32_t id) const;

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitLegionInfo> legion_;
  std::shared_ptr<NimblyAddLegionResp> joinList_;
  std::vector<std::shared_ptr<NimblyApplyRecord>> applications_;
  std::vector<std::shared_ptr<NimblyLegionLogVal>> log_;
  std::string playerId_;
  bool member_ = true;
  std::map<std::string, int32_t> refusals_;
  std::set<std::string> drops_;
  std::shared_ptr<NimblyPlayerInfo> player_;  // the player's record as the packet replies send it
  std::shared_ptr<const LevelInfo> duel_;
  std::vector<std::shared_ptr<NimblySendMailReq>> mails_;
  std::shared_ptr<NimblyLegionBoss> bosses_;
  std::shared_ptr<const LevelInfo> bossLevel_;
  std::shared_ptr<NimblyLegionTechResp> techs_;
  int32_t techTokens_ = kTechTokens;
  int32_t researches_ = 0;
  LegionWarContent war_;
};

}  // namespace sample
