#pragma once
// Display data of any item name a reward can carry: title, quality number, icon atlas and sprite,
// description and the hint key of its kind. The kind is the name's prefix, tested in this order:
//
//   prefix                              row key               table
//   "soul_"                             rest                  actor  (title + text "jianghun_name")
//   "jiangling_"                        rest                  actor  (title + text "Jiangling")
//   "prison_"                           rest                  actor
//   "wujiang_", "def_obj_", "xiaobing_" whole                 actor  ("xiaobing_" colour: item.color)
//   "suipian_"                          rest                  item
//   "skill_"                            whole                 skill_mat (title from skill)
//   "horse_"                            whole                 horse
//   "chip_"                             rest                  horse  (title + text "horsesoul")
//   "book_"                             rest (tech type)      booktech
//   "gift_"                             whole                 giftItem
//   "fabao_"                            whole                 magicWeaponTable
//   anything else                       whole                 item
//
// An empty name is "no item": "" for the texts, -1 for the colour. A missing row or cell gives an
// empty text; a missing integer cell gives ResTableFullNameWrapper::kUndefinedInt and one log line.
#include <cstdint>
#include <string>

class NimblyDropHelper {
 public:
  static std::string NimblyDropTitle(const std::string& dropName);
  static int32_t NimblyDropColor(const std::string& dropName);
  static std::string NimblyDropAtlasName(const std::string& dropName);
  static std::string NimblyDropIconKey(const std::string& dropName);
  static std::string NimblyDropDescription(const std::string& dropName);
  static std::string NimblyDropHintKey(const std::string& dropName);
  // "ui_com_jinengshu{0}" with the book's "breakLevel" (table "skill_mat"); "" for an empty name.
  static std::string NimblyjinengshuIcon(const std::string& skillMatName);
  // The general's "title" (table "actor"); when isAwake, text "breakcolorAwake_0" with it in {0}.
  static std::string NimblyGetWuJiangName(const std::string& wujiangName, bool isAwake);
};
