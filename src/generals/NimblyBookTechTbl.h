#pragma once
// The game-data table "booktech": one row per book technique type (the row key), with its display
// name, its bonus description and format, the description of its book as an item, the quality of
// its icon frame and its icons. A missing table, row or cell reads as an empty text (and frame 0,
// the plain frame), never an error.
#include <cstdint>
#include <string>

#include "core/PresentationDelegate.h"

namespace plat::ui {
class Sprite;
}

struct NimblyBookTechTbl {
  static constexpr const char* tableName = "booktech";

  // "techname": the technique's display name.
  static std::string GetTechName(const std::string& techType);
  // "desc": the bonus description; its {0} takes the formatted bonus.
  static std::string GetDesc(const std::string& techType);
  // "desc1": the description of the technique's book as an item.
  static std::string GetDropDesc(const std::string& techType);
  // "format": the bonus's suffix; "%" marks a fraction shown as a percentage.
  static std::string GetFormat(const std::string& techType);
  // "frame": the quality number of the icon frame; 0 when missing or not a number.
  static int32_t GetFrame(const std::string& techType);
  // "atlas" and "smallicon": the icons' atlas and the small icon.
  static std::string GetDropIconAtlas(const std::string& techType);
  static std::string GetDropIconName(const std::string& techType);
  // "book_" followed by the technique type: the item id of the technique's book.
  static std::string GetBookName(const std::string& techType);
  // Loads the "atlas" through the atlas manager and, once it is loaded, sets it with the "bigicon"
  // (isBig) or "smallicon" sprite on the widget; a widget destroyed meanwhile is left alone.
  static void BindIcon(plat::ui::Sprite* sprite, const std::string& techType, bool isBig);
  // The drop icon of a technique's book (the item display of "book_" ids).
  static PresentationDelegate::Icon DropIcon(const std::string& techType);
};
