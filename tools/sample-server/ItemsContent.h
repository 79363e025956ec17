#pragma once
// Sample replies of the six equipment commands ("LevelupEquip", "AutoLevelupEquip",
// "LevelUpAllEquip", "AutoLevelupAllEquip", "EquipBreakup", "BreakUpAllEquip") over a state of its
// own that starts as the sample player of the main sync (MainSyncContent.h): the owned generals'
// full records, the player record and the bag. A test may replace a general, the player or a bag
// item, set the two limits, and make a command answer a status of its choice.
//
// The rules of the state:
//  - a level-up raises the piece by one level for its nextLevelMoney in silver, refused with 6 at
//    maxEquipLevel, 7 at the general's level and 8 short of silver; a step raises life by 20, hurt
//    by 5 and both defences by 3, and the next level costs 100 silver more. "LevelupEquip" answers
//    9 (Success); the automatic level-up repeats the step while it may (9, or the refusal of the
//    first step); "LevelUpAllEquip" raises the lowest piece again and again (the same statuses);
//    "AutoLevelupAllEquip" answers its own vocabulary (0, 1, 2, 3; 4 for an unknown general);
//  - a break-up spends the slot's two needs from the bag (the changed items go back in `mats`,
//    with count 0 when spent out), raises the break level and the attributes, asks for the same
//    materials, one more of each, at the next level and for 10 more general levels; it is refused
//    with 1 at maxEquipStar, 2 when a need is not met (an empty name never is) and 4 below the
//    needed general level, and answers 3 when the three pieces then share the general's new break
//    level, else 0. "BreakUpAllEquip" breaks up every piece at the lowest break level that may.
//  - a forced status of a command: a refusal changes nothing; a success applies the command (for
//    "LevelupEquip" a status of 1 to 5 raises that many levels) and answers the forced status.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "MainSyncContent.h"
#include "records/AllRecords.h"

namespace sample {

class GameServer;

class ItemsContent {
 public:
  struct Limits {
    int32_t maxEquipLevel = 100;
    int32_t maxEquipStar = 10;
  };

  explicit ItemsContent(const MainSyncShape& shape = MainSyncShape());
  void Register(GameServer& server);

  // Replaces the general of that name (or adds it), the player record, or a bag item's count (a
  // count below 1 removes the item).
  void SetGeneral(const NimblyWuJiang& general);
  void SetPlayer(const NimblyPlayerInfo& player);
  void SetBagItem(const std::string& itemId, int32_t count);
  void SetLimits(const Limits& limits);
  // The status the next replies of the command carry (nothing: the rules decide again).
  void ForceStatus(const std::string& command, std::optional<int32_t> status);

  // Copies of the state.
  std::shared_ptr<NimblyWuJiang> General(const std::string& name) const;
  std::shared_ptr<NimblyPlayerInfo> Player() const;
  int32_t BagCount(const std::string& itemId) const;

 private:
  std::optional<int32_t> Forced(const std::string& command) const;

  mutable std::mutex mu_;  // guards what follows
  std::map<std::string, std::shared_ptr<NimblyWuJiang>> generals_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::map<std::string, int32_t> bag_;
  Limits limits_;
  std::map<std::string, int32_t> forced_;

  friend struct ItemsRules;
};

}  // namespace sample
