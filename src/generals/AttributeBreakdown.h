#pragma once
// The attribute breakdown of the general detail window: what every source beyond the server's base
// values adds to one general, summed into a fixed set of accumulators in a fixed order, and the
// texts of the breakdown labels. Int accumulators take float values truncated toward zero;
// exclusive-weapon values are rounded with halves to even first.
#include <cstdint>
#include <map>
#include <string>

struct NimblyWuJiang;
struct WuJiangDetailAddAttribute;
struct ExclusiveWeaponsAttributeResp;

namespace generals {

// The labels of the breakdown panel, in the order the window binds them from the panel's label
// container.
inline constexpr const char* kBreakdownLabels[] = {
    "lifeAdd", "hurtAdd", "critAdd", "dodgeAdd", "hitAdd", "normalDefenseAdd", "magicDefenseAdd",
    "detail_defAddVal", "lifeAddVal", "hurtAddval", "atkTypeDesp", "book_normalhurt", "book_skillhurt",
    "book_normalCrit", "book_skillCrit", "finalLifeAdd", "nuqi", "atkShu", "defShu", "atkWei", "defWei", "atkWu",
    "defWu", "atkQun", "defQun", "totalLifeL", "totalHurtL", "totalCritL", "totalDeCritL", "totalDodgeL",
    "totalHitL", "totalNormalDefenseL", "totalMagicDefenseL"};

struct AttributeBreakdown {
  float lifeVal = 0;  // life percent
  float hurtVal = 0;  // attack percent
  int32_t critVal = 0;
  int32_t deCritVal = 0;
  int32_t dodgeVal = 0;
  int32_t hitVal = 0;
  int32_t normalDefenseVal = 0;
  int32_t magicDefenseVal = 0;
  float normalHurtAddVal = 0;
  float skillHurtAddVal = 0;
  float PhyCritDamAddVal = 0;
  float MagCritDamAddVal = 0;
  int32_t flatLife = 0;
  int32_t flatAttack = 0;
  float finalLife = 0;
  float rage = 0;
  // Attack against and defence against each country, in percent: atkShu, defShu, atkWei, defWei,
  // atkWu, defWu, atkQun, defQun.
  float country[8] = {};
  // The text of each label of kBreakdownLabels.
  std::map<std::string, std::string> texts;

  const std::string& Text(const std::string& label) const;
};

// The breakdown of a general's record with the window's copies of the added-attribute reply and of
// the exclusive weapons (either may be null), the completed destinies and the cached legion
// research. A reply without one of its blocks counts that block as zero.
AttributeBreakdown NimblyComputeDetailAddVal(const NimblyWuJiang& general, const WuJiangDetailAddAttribute* added,
                                             const ExclusiveWeaponsAttributeResp* weapons);

}  // namespace generals
