#pragma once
// The array gates' condition table "bmjs": one row per condition kind, keyed by the kind as
// decimal text, whose "description" cell is a format text: {0} takes the localised "bazhentu_add"
// or "bazhentu_reduce", {1} the value or the general's title.
#include <string>

class NimblyBaZhenTuTab {
 public:
  static constexpr const char* TabName = "bmjs";
  static constexpr const char* TabKey = "id";
  static constexpr const char* TabDes = "description";

  // The description of the row `key`; empty for an empty key, a missing row or cell.
  static std::string NimblyGetBaZhenTuDes(const std::string& key);
};
