#include "ui/NimblyStarHelper.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/DataUtils.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

std::vector<plat::SceneObject*> Stars(const plat::SceneObject* parent) {
  std::vector<plat::SceneObject*> out;
  if (!parent) return out;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    plat::SceneObject* c = parent->GetChild(i);
    if (c && !c->destroyPending() && c->name() == NimblyStarHelper::kStarName) out.push_back(c);
  }
  return out;
}

void BindFrame(plat::ui::Sprite* sprite, const std::string& name, bool normalSize) {
  if (!sprite) return;
  sprite->SetSpriteName(name);
  if (normalSize) sprite->MakePixelPerfect();
}

}  // namespace

void NimblyStarHelper::NimblyShowStar(plat::SceneObject* parent, int32_t count, int32_t depth, plat::Vec3 pos,
                                      plat::Vec3 delta, int32_t size, bool center, bool smallstar) {
  if (!parent) return;
  NimblyClearStar(parent);
  if (count <= 0) return;
  plat::Vec3 start = pos;
  if (center) {
    const float half = static_cast<float>(count - 1) / 2.0f;
    start = {pos.x - delta.x * half, pos.y - delta.y * half, pos.z - delta.z * half};
  }
  for (int32_t i = 0; i < count; ++i) {
    plat::SceneObject* star = plat::SceneObject::Create(kStarName, parent);
    star->SetLayer(parent->layer());
    const float k = static_cast<float>(i);
    star->SetLocalPosition({start.x + delta.x * k, start.y + delta.y * k, start.z + delta.z * k});
    auto* sprite = star->AddComponent<plat::ui::Sprite>();
    sprite->SetSpriteName(smallstar ? kSmallStar : kBigStar);
    sprite->SetDimensions(size, size);
    sprite->depth = depth;
  }
}

void NimblyStarHelper::NimblyClearStar(plat::SceneObject* parent) {
  for (plat::SceneObject* s : Stars(parent)) {
    s->SetActive(false);
    plat::Destroy(s);
  }
}

int32_t NimblyStarHelper::StarCount(const plat::SceneObject* parent) { return static_cast<int32_t>(Stars(parent).size()); }

std::string NimblyStarHelper::HeadFrameName(int32_t breakLevel) {
  if (breakLevel < 0) return "ui_com_wupinbai2";
  return "ui_com_touxiangnew" + std::to_string(static_cast<int64_t>(breakLevel) + 1);
}

std::string NimblyStarHelper::ItemFrameName(int32_t num) {
  switch (num) {
    case 0:
    case 1: return "ui_com_wupinbai1";
    case 2: return "ui_com_wupinlv1";
    case 3: return "ui_com_wupinlan1";
    case 4: return "ui_com_wupinzi1";
    case 5: return "ui_com_wupincheng1";
    case 8: return "ui_com_wupinlan1_lw";
    case 9: return "ui_com_wupinzi1_lw";
    case 10: return "ui_com_wupincheng1_lw";
    case 11: return "ui_com_wupincheng1_tz";
    case -1: return "ui_com_wupinbai2";
    default: return "ui_com_wupinhong1";
  }
}

void NimblyStarHelper::NimblyBindHeadFrame(plat::ui::Sprite* sprite, int32_t breakLevel, bool normalSize) {
  BindFrame(sprite, HeadFrameName(breakLevel), normalSize);
}

void NimblyStarHelper::NimblyBindItemFrame(plat::ui::Sprite* sprite, int32_t num, bool normalSize) {
  BindFrame(sprite, ItemFrameName(num), normalSize);
}

// ---- piece marks ----

void WiseSkillNimblyUIManager::LoadWiseskillChip(plat::SceneObject* obj, const std::string& itemId,
                                                 plat::ui::Sprite* frame, bool isFrameNormalize) {
  if (!obj) return;
  auto* mark = obj->GetComponent<plat::ui::Sprite>();
  if (itemId.starts_with("wiseskillChip_")) {
    obj->SetActive(true);
    if (mark) mark->SetSpriteName("ui_com_jsj04");
    NimblyStarHelper::NimblyBindItemFrame(frame, NimblyDropHelper::NimblyDropColor(itemId), false);
    if (isFrameNormalize && mark) mark->MakePixelPerfect();
  } else if (itemId.starts_with("soul_") || itemId.starts_with("chip_")) {
    obj->SetActive(true);
    if (mark) mark->SetSpriteName("ui_com_jianghun1");
    if (itemId.starts_with("soul_")) NimblyStarHelper::NimblyBindHeadFrame(frame, 8, false);
  }
}

// ---- fight souls ----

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
