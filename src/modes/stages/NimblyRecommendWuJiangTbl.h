#pragma once
// The table "recommendwujiang" of the recommended generals that the stage-mode main windows show:
// one row per mode, each cell a general's item name, in column order.
#include <string>
#include <vector>

class NimblyRecommendWuJiangTbl {
 public:
  static constexpr const char* tblName = "recommendwujiang";
  static constexpr const char* Type_HengSao = "hengsao";
  static constexpr const char* Type_QunXiong = "qunxiong";
  static constexpr const char* Type_XianRen = "xianren";
  static constexpr const char* Type_MoWang = "mowang";

  // The cells of the row, in column order; none for a missing table or row.
  static std::vector<std::string> GetWuJiangNames(const std::string& type);
};
