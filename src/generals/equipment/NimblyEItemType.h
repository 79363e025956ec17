#pragma once
// The kinds of bag items (NimblyPackageItemInfo::itemType) and what the bag reads from an item's
// id. Every bag view and action tells an item's kind through these, so that a rule (which ids are
// never sold, which boxes are fight-soul boxes) is written once.
//
//   value  kind         page of the bag window   type rank   actions of the item panel
//   0      BOX          XIAOHAOPIN               -1          use, batch use
//   1      CANNOTUSE    WUPIN                     3          sell
//   2      TILI         XIAOHAOPIN                2          use, batch use
//   3      JINGYAN      XIAOHAOPIN                1          use, sell
//   4      CAILIAO      CAILIAO                   4 (5 for "skill_" ids)   sell
//   5      JIANGHUN     JIANGHUN                  0          sell (refused)
//   6      LOOKFOR      XIAOHAOPIN               -2          use
//   7      JIANGLING    JIANGLING                 0          sell (refused)
//   8      Horse        the horse page only       0          decompose, batch decompose
//   9      HorseSoul    ALL only                  0          compound
//   10     HorseTalent  XIAOHAOPIN                0          use
//   other  (none)       XIAOHAOPIN                0          use
#include <cstdint>
#include <string_view>

enum class NimblyEItemType : int32_t {
  BOX = 0,
  CANNOTUSE = 1,
  TILI = 2,
  JINGYAN = 3,
  CAILIAO = 4,
  JIANGHUN = 5,
  LOOKFOR = 6,
  JIANGLING = 7,
  Horse = 8,
  HorseSoul = 9,
  HorseTalent = 10,
};

// The kinds the bag tells by an item's id. Ids are compared exactly (case-sensitive).
class NimblyPackageItemKind {
 public:
  static constexpr const char* kSoulPrefix = "soul_";
  static constexpr const char* kJianglingPrefix = "jiangling_";
  static constexpr const char* kInheriteStone = "inherite_stone";
  static constexpr const char* kSkillBookPrefix = "skill_";
  static constexpr const char* kBoxPrefix = "box_";
  static constexpr const char* kFightSoulBoxPrefix = "box_fightsoul";
  static constexpr const char* kFightSoulExp = "fightsoulexp";
  static constexpr const char* kLookForPrefix = "item_lookfor_";
  static constexpr const char* kExpPotionPrefix = "item_xiaohao_jingyan_";
  static constexpr const char* kSilver = "money_silver";

  // Souls of a general ("soul_" + name), made from the general record.
  static bool IsSoul(std::string_view id) { return id.starts_with(kSoulPrefix); }
  // Tokens of a general ("jiangling_" + name), made from the general record.
  static bool IsJiangling(std::string_view id) { return id.starts_with(kJianglingPrefix); }
  static bool IsInheriteStone(std::string_view id) { return id == kInheriteStone; }
  // A skill book: a material ranked after every other material, with the skill-book badge.
  static bool IsSkillBook(std::string_view id) { return id.starts_with(kSkillBookPrefix); }
  // A box: one held lights the bag's red dot.
  static bool IsBox(std::string_view id) { return id.starts_with(kBoxPrefix); }
  // A fight-soul box, whose use is gated by the free fight-soul storage: the prefix
  // "box_fightsoul" without "fightsoulexp" anywhere in the id (an experience box is used freely).
  static bool IsFightSoulBox(std::string_view id) {
    return id.starts_with(kFightSoulBoxPrefix) && id.find(kFightSoulExp) == std::string_view::npos;
  }
  // A recruit item: a single use shows its rewards.
  static bool IsLookFor(std::string_view id) { return id.starts_with(kLookForPrefix); }
  // An experience potion: its use opens the general detail window's level-up panel.
  static bool IsExpPotion(std::string_view id) { return id.starts_with(kExpPotionPrefix); }
  // A piece ("wiseskillChip_", "chip_"): the piece mark on its icon.
  static bool IsPiece(std::string_view id) { return id.starts_with("wiseskillChip_") || id.starts_with("chip_"); }
  // The reward name under which sale proceeds are shown.
  static bool IsSilver(std::string_view id) { return id == kSilver; }
  // Souls, tokens and the inheritance stone are never sold.
  static bool CanSell(std::string_view id) { return !IsSoul(id) && !IsJiangling(id) && !IsInheriteStone(id); }

  // The first key of the bag's sort, ascending: LOOKFOR -2, BOX -1, JINGYAN 1, TILI 2, CANNOTUSE 3,
  // CAILIAO 4 (5 for a skill book), every other type 0.
  static int32_t TypeRank(int32_t itemType, std::string_view id);
};
