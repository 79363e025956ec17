/*
 * Turns the numbers of a fight soul into what a screen draws, and an item id back into those
 * numbers. NimblyGetFighSoulInfo yields the type, star and subType that the icon, frame and colour
 * methods take. BindIconSprite alone reads table data and touches a widget; the others work from
 * their arguments and constants.
 */
#include "ui/NimblyFightSoulHelper.h"

#include <string_view>
#include <vector>

#include "core/DataUtils.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyFightSoulTbl.h"

void NimblyFightSoulHelper::BindIconSprite(plat::ui::Sprite* icon, int32_t type, int32_t star, int32_t subType,
                                           bool normalSize) {
  const std::string key = NimblyFightSoulTbl::GetKey(type, star, subType);
  // A missing row or column turns into an empty string, so the bind below still runs, with empty
  // names.
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem(NimblyFightSoulTbl::tbl, key, column).value_or(std::string());
  };
  NimblyAtlasHelper::NimblyBindSprite(icon, cell(NimblyFightSoulTbl::atlasName), cell(NimblyFightSoulTbl::iconSprite),
                                      normalSize);
}

std::string NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(int32_t star) {
  // Has to come before the range check: star 6 becomes 5 here, while the check alone would send it
  // to frame 1.
  if (star == FightSoulStar::FightSoulStar_Red) star = FightSoulStar::FightSoulStar_Orange;
  if (star < FightSoulStar::FightSoulStar_White || star > FightSoulStar::FightSoulStar_Orange) star = 1;
  return "ui_com_yuankuang" + std::to_string(star);
}

std::string NimblyFightSoulHelper::NimblyfightSoulAttrSpriteName(int32_t type) {
  switch (type) {
    case 1: return "ui_com_wupinbai1";
    case 2: return "ui_com_wupinlv1";
    case 3: return "ui_com_wupinlan1";
    case 4: return "ui_com_wupinzi1";
    default: return "ui_com_wupincheng1";
  }
}

plat::Color NimblyFightSoulHelper::NimblyTypeColor(int32_t type, bool /*black*/) {
  return type == FightSoulType::FightSoulType_Exp || type < FightSoulType::FightSoulType_Jin ? plat::Color::White()
                                                                                             : kGold;
}

plat::Color NimblyFightSoulHelper::NimblyStarColor(int32_t /*star*/, bool /*black*/) { return kQuality; }

NimblyFightSoulHelper::Info NimblyFightSoulHelper::NimblyGetFighSoulInfo(const std::string& itemId) {
  constexpr std::string_view kPrefix = "fightsoul_";
  if (!std::string_view(itemId).starts_with(kPrefix)) return {};
  // The parts are views into itemId, so they must not outlive this call.
  std::vector<std::string_view> parts;
  const std::string_view id = itemId;
  size_t start = 0;
  // Splits at each underscore and keeps empty parts. "fightsoul_3_5" gives "fightsoul", "3", "5",
  // hence type 3, star 5, subType 0; "fightsoul_3" gives two parts and fails the size check below.
  while (true) {
    const size_t end = id.find('_', start);
    parts.push_back(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() < 3) return {};
  Info info;
  info.type = LocalUtils::Utils::TryParse(parts[1], int32_t{0});
  info.star = LocalUtils::Utils::TryParse(parts[2], int32_t{0});
  if (parts.size() >= 4) info.subType = LocalUtils::Utils::TryParse(parts[3], int32_t{0});
  return info;
}
