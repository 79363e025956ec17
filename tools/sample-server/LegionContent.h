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
// Each change shows in the next "InitLegion". A test may make the next reply of a command carry a
// status of its choice instead (the state left as it was; "Appoint" and "Demote" then carry the
// member when there is one).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct NimblyAddLegionResp;
struct NimblyApplyRecord;
struct NimblyInitLegionInfo;
struct NimblyLegionLogVal;

namespace sample {

class GameServer;

class LegionContent {
 public:
  static constexpr int32_t kLegionId = 7;
  static constexpr size_t kMaxSubChiefs = 2;
  static constexpr int64_t kRemainingTime = 3600000;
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
  // Changes the legion as it stands (members, records), e.g. a member who left meanwhile.
  void Shape(const std::function<void(NimblyInitLegionInfo&)>& shape);

  // Copies of the state: the legion as "InitLegion" answers it for a member, the join list, the
  // applications and the log.
  std::shared_ptr<NimblyInitLegionInfo> Legion() const;
  std::shared_ptr<NimblyAddLegionResp> JoinList() const;
  std::vector<std::shared_ptr<NimblyApplyRecord>> Applications() const;
  std::vector<std::shared_ptr<NimblyLegionLogVal>> Log() const;

 private:
  // The refusal waiting for the command, when there is one (taken).
  bool TakeRefusal(const std::string& command, int32_t& status);

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitLegionInfo> legion_;
  std::shared_ptr<NimblyAddLegionResp> joinList_;
  std::vector<std::shared_ptr<NimblyApplyRecord>> applications_;
  std::vector<std::shared_ptr<NimblyLegionLogVal>> log_;
  std::string playerId_;
  bool member_ = true;
  std::map<std::string, int32_t> refusals_;
};

}  // namespace sample
