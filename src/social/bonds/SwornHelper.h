#pragma once
// The relation rules of a bond: the relation level (0 to 4) a bond level gives, its localised title
// for the general's sex, a general's favour stage before the bond and the favour share of a bar.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct NimblyFavorInfo;
struct AttributeItems;

class SwornHelper {
 public:
  // Bond levels from which the relation level rises; the last is never reached by the test, so 4 is
  // the top relation level.
  static constexpr std::array<int32_t, 5> levels{10, 20, 30, 40, 50};

  // From index on, one more for every threshold of `levels` (but the last) that level reaches.
  static int32_t GetRelateLevel(int32_t level, int32_t index = 0);
  // "MaleRelation_" (sex 0) or "FemaleRelation_" (sex 1) with the relation level, localised; an
  // empty text for any other sex.
  static std::string GetRelationTxt(int32_t level, int32_t sex);
  // The favour stage 0 to 5 before the bond: 5 when the favour is full, else the fifth of the
  // favour needed that it has reached (integer division); 0 for none or for favour beyond the top.
  static int32_t GetBeforeSwornResultInfo(const std::shared_ptr<NimblyFavorInfo>& favorInfo);
  // index × max / count in integer arithmetic; 0 when count is 0.
  static int32_t GetFavorValue(int32_t index, int32_t max, int32_t count);
};

// The texts of a named attribute bonus (rows of "descendant_addValue"): the row's column formatted
// with {0} = the value truncated towards zero.
namespace attribute_items {
std::string AddValueLog(const AttributeItems& item);
std::string AddValue(const AttributeItems& item, const std::string& column);
}  // namespace attribute_items
