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
//
// It also answers the horse bag's commands over a small horse state of the sample player (horses,
// horse souls and fodder stacks; see SampleHorses()), and, registered apart with RegisterBag, the
// bag's "useItem", "sellItem" and "sureGiftHorse" over its bag (for suites that serve no other bag:
// the arena and tavern content answer them without a state):
//  - "checkHorse" lists the horses and the souls, "checkHorseSoul" the souls;
//  - "horseCompound" spends needCount souls of the kind for a new horse of it (level 1, the next
//    free id, the star of the kind's colour in the sample table: 5 "horse_chitu", 4 "horse_dilu",
//    else 3); the souls left come back (count 0 once spent out); 1 when the souls are short or the
//    kind has none;
//  - a decompose ("horseDecomposeReward" only tells, "horseDecompose" does it) takes a horse nobody
//    rides and gives, per horse, fodder by its star ("fodder_hay" up to star 3, else
//    "fodder_bean"), as many as its star plus its level minus 1; an awakened horse also gives back a
//    plain horse of its kind; 1 for a horse not owned or ridden;
//  - "horseDecomposeBatch" decomposes every plain horse (not awakened, level 1, no experience, not
//    ridden) of the stars asked, in state order, one fodder entry per horse; 1 when none is;
//  - "useItem" refuses (success false, nothing changed) an id not held, a count below 1 or above
//    the held count; a custom horse-talent box (type 10) offers its horse (its kind after the
//    prefix "horsebox_", star 5, talents 101 to 104) without being spent; a pick-one box (an item
//    with reward choices) gives the chosen reward times the count into the bag, refused without a
//    choice of its list; a fight-soul box ("box_fightsoul" ids) gives one fight soul per unit, of
//    type 6 (an experience soul) for ids with "fightsoulexp", else type 1; any other item gives 100
//    silver per unit; the units used are spent;
//  - "sellItem" refuses an id not held, a count below 1 or above the held count, and souls, tokens
//    and "inherite_stone"; else it spends the units for price x count silver (in 64 bits);
//  - "sureGiftHorse" spends one box of type 10 for the horse it offers (a new horse in the state);
//    success false for an id not held or of another type;
//  - a forced status ("checkHorse" and "checkHorseSoul" aside) is answered without a change; for
//    "useItem" and "sellItem" any forced value answers success false.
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
  // The equipment and the horse bag's commands.
  void Register(GameServer& server);
  // The bag's "useItem", "sellItem" and "sureGiftHorse".
  void RegisterBag(GameServer& server);

  // The horse state the content starts with: horses 1 ("horse_chitu", star 5, level 20), 2
  // ("horse_dilu", star 4, level 5, ridden by an owned general), 3 ("horse_jueying", star 3,
  // plain) and 4 ("horse_jueying", star 2, plain); 12 of 10 souls of "horse_chitu" and 3 of 10 of
  // "horse_dilu"; 5 "fodder_hay".
  static std::vector<NimblyHorseBase> SampleHorses();
  static std::vector<NimblyHorseSoul> SampleHorseSouls();

  // Replaces the general of that name (or adds it), the player record, or a bag item's count (a
  // count below 1 removes the item).
  void SetGeneral(const NimblyWuJiang& general);
  void SetPlayer(const NimblyPlayerInfo& player);
  void SetBagItem(const std::string& itemId, int32_t count);
  void SetLimits(const Limits& limits);
  // Replaces (or adds) a bag item with all its fields (type, price, reward choices); a count below 1
  // removes it.
  void SetBagRecord(const NimblyPackageItemInfo& item);
  void SetHorses(const std::vector<NimblyHorseBase>& horses);
  void SetHorseSouls(const std::vector<NimblyHorseSoul>& souls);
  // The status the next replies of the command carry (nothing: the rules decide again).
  void ForceStatus(const std::string& command, std::optional<int32_t> status);

  // Copies of the state.
  std::shared_ptr<NimblyWuJiang> General(const std::string& name) const;
  std::shared_ptr<NimblyPlayerInfo> Player() const;
  int32_t BagCount(const std::string& itemId) const;
  std::vector<NimblyHorseBase> Horses() const;
  std::vector<NimblyHorseSoul> HorseSouls() const;
  int32_t FodderCount(const std::string& fodderName) const;

 private:
  std::optional<int32_t> Forced(const std::string& command) const;
  // A bag item with all its fields and its held count (0 when not held).
  std::shared_ptr<NimblyPackageItemInfo> BagItem(const std::string& itemId) const;
  void RegisterHorses(GameServer& server);

  mutable std::mutex mu_;  // guards what follows
  std::map<std::string, std::shared_ptr<NimblyWuJiang>> generals_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::map<std::string, int32_t> bag_;
  Limits limits_;
  std::map<std::string, int32_t> forced_;
  // The bag items' other fields, by id (the counts are in bag_).
  std::map<std::string, std::shared_ptr<NimblyPackageItemInfo>> records_;
  std::vector<std::shared_ptr<NimblyHorseBase>> horses_;
  std::vector<std::shared_ptr<NimblyHorseSoul>> horseSouls_;
  std::map<std::string, int32_t> fodders_;
  int32_t nextFightSoulId_ = 10000;

  friend struct ItemsRules;
};

}  // namespace sample
