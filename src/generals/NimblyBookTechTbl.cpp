/*
 * Reads the book technique table one cell at a time, keeping nothing between calls. The text
 * getters share one helper that turns any absence into an empty text, and the frame and icon
 * functions build on the same helper, so they inherit that fallback.
 */
#include "generals/NimblyBookTechTbl.h"

#include "generals/GeneralTables.h"
#include "resources/NimblyAtlasHelper.h"

namespace {

std::string Cell(const std::string& techType, const char* column) {
  // An empty type is answered without asking the table store at all.
  if (techType.empty()) return std::string();
  return generals::TableCell(NimblyBookTechTbl::tableName, techType, column).value_or(std::string());
}

}  // namespace

std::string NimblyBookTechTbl::GetTechName(const std::string& techType) { return Cell(techType, "techname"); }
std::string NimblyBookTechTbl::GetDesc(const std::string& techType) { return Cell(techType, "desc"); }
std::string NimblyBookTechTbl::GetDropDesc(const std::string& techType) { return Cell(techType, "desc1"); }
std::string NimblyBookTechTbl::GetFormat(const std::string& techType) { return Cell(techType, "format"); }

int32_t NimblyBookTechTbl::GetFrame(const std::string& techType) {
  // An empty text parses as absent, which is what turns a missing cell into frame 0.
  return generals::ParseInt(Cell(techType, "frame")).value_or(0);
}

std::string NimblyBookTechTbl::GetDropIconAtlas(const std::string& techType) { return Cell(techType, "atlas"); }
std::string NimblyBookTechTbl::GetDropIconName(const std::string& techType) { return Cell(techType, "smallicon"); }
std::string NimblyBookTechTbl::GetBookName(const std::string& techType) { return "book_" + techType; }

void NimblyBookTechTbl::BindIcon(plat::ui::Sprite* sprite, const std::string& techType, bool isBig) {
  if (!sprite) return;
  // Both icon sizes come from the same atlas; isBig changes only the sprite name.
  NimblyAtlasHelper::NimblyBindSprite(sprite, GetDropIconAtlas(techType), Cell(techType, isBig ? "bigicon" : "smallicon"),
                                      false);
}

PresentationDelegate::Icon NimblyBookTechTbl::DropIcon(const std::string& techType) {
  return {GetDropIconAtlas(techType), GetDropIconName(techType)};
}
