#pragma once
// The campaign's chapter reward table "pve_daguanjiangli": one row per chapter, keyed by the chapter
// id in decimal, with numbered item and text columns ("item1", "desc1", ...) and the money column.
#include <cstdint>
#include <optional>
#include <string>

class NimblyPVEDaguanJiangLiTbl {
 public:
  static constexpr const char* tableName = "pve_daguanjiangli";
  static constexpr const char* item = "item";
  static constexpr const char* desc = "desc";
  static constexpr const char* money = "money";

  // The cell of column "item<itemNum>" in the chapter's row; nothing when the table, the row or
  // the column is absent.
  static std::optional<std::string> getItemName(int32_t daguanId, int32_t itemNum);
  // The cell of column "desc<itemNum>".
  static std::optional<std::string> getDesc(int32_t daguanId, int32_t itemNum);
  // The cell of column "money".
  static std::optional<std::string> getMoney(int32_t daguanId);
};
