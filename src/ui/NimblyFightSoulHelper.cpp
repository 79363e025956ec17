#include "ui/NimblyFightSoulHelper.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/DataUtils.h"
#include "platform/widgets/Sprite.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"

NimblyFightSoulHelper::Info NimblyFightSoulHelper::NimblyGetFighSoulInfo(const std::string& itemId) {
  Info info;
  std::string_view rest = itemId;
  if (rest.starts_with("fightsoul_")) rest.remove_prefix(10);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('_', start);
    if (end == std::string_view::npos) end = rest.size();
    parts.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  if (!parts.empty()) info.type = std::string(parts[0]);
  if (parts.size() > 1) info.star = LocalUtils::Utils::TryParse(parts[1], int32_t{0});
  if (parts.size() > 2) info.subType = LocalUtils::Utils::TryParse(parts[2], int32_t{0});
  return info;
}

std::string NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(int32_t star) {
  return "ui_com_yuankuang" + std::to_string(std::clamp(star, 1, 5));
}

void NimblyFightSoulHelper::BindIconSprite(plat::ui::Sprite* sprite, const std::string& type, int32_t star,
                                           int32_t subType, bool normalSize) {
  const std::string key = type + "_" + std::to_string(star) + "_" + std::to_string(subType);
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem("fightsoul", key, column).value_or(std::string());
  };
  NimblyAtlasHelper::NimblyBindSprite(sprite, cell("atlasName"), cell("icon"), normalSize);
}

std::string NimblyFightSoulHelper::NimblyStarColor(int32_t star, bool black) {
  switch (star) {
    case 2: return "3fd94a";
    case 3: return "3fa8ff";
    case 4: return "d04cff";
    case 5: return "ff9c2a";
    default: return black ? "2b2b2b" : "ffffff";
  }
}
