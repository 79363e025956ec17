#pragma once
// The horse tables the horse windows read: the horse kinds ("horse", row key the kind) and the
// talents ("horseTalent", row key the talent id in decimal, read by cell position).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NimblyHorseTalentInfo;

// "horse": one row per horse kind.
struct NimblyHorseTbl {
  static constexpr const char* tblName = "horse";
  static constexpr const char* horseName = "horseName";  // the key column
  static constexpr const char* horseChName = "horseChName";  // the kind's shown name
  static constexpr const char* atlasName = "atlasName";  // icon atlas
  static constexpr const char* icon = "icon";  // icon sprite
  static constexpr const char* color = "color";  // the kind's star (the bag's horse souls)
  static constexpr const char* posType = "posType";  // integer text choosing the quality formula
  static constexpr const char* posdesp = "posdesp";  // the role text of the panel
  static constexpr const char* desp = "desc1";  // the kind's description

  // The cell of a kind's row; the empty text for an empty kind or an absent row or cell.
  static std::string Get(const std::string& horseName, const char* column);
  // Whether the table has a row for the kind (never for an empty kind).
  static bool Has(const std::string& horseName);
};

// "horseTalent": the talents. The horse windows read a talent's row by position, counting from 1:
// cells 3 and 4 the icon's atlas and sprite, 5 the description format (its {0} takes the talent's
// attributeNum), 6 the shown level text, 7 and 1 the parts of the talent's line in a horse's
// description.
struct NimblyHorseTalentTab {
  static constexpr const char* tblName = "horseTalent";
  static constexpr const char* talentName = "talentName";
  static constexpr const char* atlasName = "atlasName";
  static constexpr const char* talentDesc = "desc";
  static constexpr const char* talentLevel = "talentLevel";

  // The positions read (counting from 1).
  static constexpr size_t kLineHead = 1;
  static constexpr size_t kIconAtlas = 3;
  static constexpr size_t kIconSprite = 4;
  static constexpr size_t kDescFormat = 5;
  static constexpr size_t kLevelText = 6;
  static constexpr size_t kLineTail = 7;

  // The whole row of the talent in the table's column order (the key left out); empty for an
  // absent row.
  static std::vector<std::string> NimblyGetTalentInfos(int32_t talentId);
  // Cell n (counting from 1) of a row; the empty text past the row's end.
  static std::string Cell(const std::vector<std::string>& infos, size_t n);
  // The row's description format filled with the talent's attributeNum.
  static std::string Attribute(const std::vector<std::string>& infos, const std::string& attributeNum);
  // A horse's description: for every talent in force (isGet), in slot order, the localised format
  // "horseTalentDescFormat" with {0} = cell 7, {1} = cell 1 and {2} = the filled description
  // format, joined without separator. Null talents are passed over.
  static std::string HorseDescription(const std::vector<std::shared_ptr<NimblyHorseTalentInfo>>& talents);
};

namespace horses {
// A 32-bit decimal whole number: an optional sign and digits, blanks around allowed; false for
// anything else (a value out of the 32-bit range too).
bool ParseInt(std::string_view text, int32_t& out);
}  // namespace horses
