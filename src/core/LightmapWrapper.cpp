/*
 * Works on two separate things: the global list of lightmap textures, and each renderer's index
 * and scale-offset into that list. Both Bind overloads replace the whole list, from a scene's name
 * and time or from given names. SaveLightmapInfo stores the renderers' values in the record file,
 * and SetupLightmap later puts them back by position. Both must therefore list the renderers the
 * same way, and the hierarchy must not change between them.
 */
#include "core/LightmapWrapper.h"

#include "core/Format.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/media/Graphics.h"
#include "platform/media/Renderer.h"

namespace {

// Returns null for an empty name or an unset hook, which leaves the slot without a colour texture.
std::shared_ptr<plat::EngineObject> Texture(const std::string& name) {
  if (name.empty() || !ResDelegate::sharedTexture2D) return nullptr;
  return ResDelegate::sharedTexture2D(name);
}

std::string WithoutClone(std::string name) {
  static const std::string clone = "(Clone)";
  // Searches from the start after each removal, so repeated suffixes all go: "town(Clone)(Clone)"
  // becomes "town".
  for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
  return name;
}

}  // namespace

// Reads one digit only: "lm3_town" gives 3, "lm12" gives 1 and "lm0" gives 0. An "lm" without a
// digit is passed over, so "film_lm2" gives 2.
int LightmapWrapper::SlotCount(const std::string& sceneName) {
  for (size_t i = 0; i + 2 < sceneName.size(); ++i)
    if (sceneName[i] == 'l' && sceneName[i + 1] == 'm' && sceneName[i + 2] >= '0' && sceneName[i + 2] <= '9')
      return sceneName[i + 2] - '0';
  return 1;
}

std::string LightmapWrapper::GetLightmapFullName(const std::string& sceneName, LightmapTime time, int index, bool several) {
  const char* prefix = time == LightmapTime::Day ? "lm_day_" : time == LightmapTime::Night ? "lm_night_" : nullptr;
  if (!prefix) return std::string();
  std::string name = prefix + sceneName;
  // Slots count from 0 but names from 1: index 0 of a daytime "lm2_town" gives
  // "lm_day_lm2_town_1".
  if (several) name += "_" + std::to_string(index + 1);
  return name;
}

void LightmapWrapper::Bind(plat::SceneObject* scene, LightmapTime time) {
  auto& settings = plat::LightmapSettings::Current();
  // Clearing here also drops the textures of an earlier scene.
  if (QualityManager::NoLightmap() || !scene) {
    settings.Clear();
    return;
  }
  int count = SlotCount(scene->name());
  std::vector<plat::LightmapData> slots;
  for (int i = 0; i < count; ++i) {
    plat::LightmapData d;
    // The number is appended unless the count is exactly 1, so a single-slot scene uses the plain
    // name.
    d.lightmapColor = Texture(GetLightmapFullName(scene->name(), time, i, count != 1));
    // The slot is added even when its texture is null, so later slots keep the index that the
    // renderers refer to.
    slots.push_back(std::move(d));
  }
  settings.SetLightmaps(std::move(slots));
}

void LightmapWrapper::Bind(const std::vector<std::string>& lightmapFullNames) {
  auto& settings = plat::LightmapSettings::Current();
  if (QualityManager::NoLightmap()) {
    settings.Clear();
    return;
  }
  std::vector<plat::LightmapData> slots;
  for (const auto& name : lightmapFullNames) {
    plat::LightmapData d;
    d.lightmapColor = Texture(name);
    slots.push_back(std::move(d));
  }
  settings.SetLightmaps(std::move(slots));
}

// Restores the saved index and scale-offset. A scene that is gone, has no records or has no entry
// under its name is left untouched without a message.
void LightmapWrapper::SetupLightmap(plat::SceneObject* scene) {
  if (!scene || !scene->alive()) return;
  std::string key = WithoutClone(scene->name());
  auto infos = ResDelegate::loadLightmapInfos ? ResDelegate::loadLightmapInfos() : nullptr;
  if (!infos) return;
  auto it = infos->dict.find(key);
  if (it == infos->dict.end()) return;
  const auto& list = it->second;
  // The order of this list decides which record goes to which renderer; nameFromRoot is not
  // compared.
  std::vector<plat::Renderer*> renderers = scene->GetComponentsInChildren<plat::Renderer>(false);
  // With different lengths the positions no longer correspond, so nothing is applied rather than a
  // part. 5 records for 6 renderers log an error and change none.
  if (list.size() != renderers.size()) {
    plat::EngineLog::Error(StringFormatArgs("light map length unmatched. list = {0}, tmp = {1}", static_cast<int32_t>(list.size()),
                                            static_cast<int32_t>(renderers.size())));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& info = list[i];
    // A null record or a negative index leaves that renderer as it is, but still uses up its
    // position.
    if (!info || info->index < 0) continue;
    renderers[i]->lightmapIndex = info->index;
    renderers[i]->lightmapScaleOffset = {info->scaleOffsetX, info->scaleOffsetY, info->scaleOffsetZ, info->scaleOffsetW};
  }
}

void LightmapWrapper::Clear() { plat::LightmapSettings::Current().Clear(); }

LightmapInfo LightmapWrapper::MakeInfo(const std::string& rootName, const plat::Renderer& renderer) {
  LightmapInfo info;
  info.nameFromRoot = DoGetNameFromRoot(rootName, renderer.sceneObject());
  info.index = renderer.lightmapIndex;
  info.scaleOffsetX = renderer.lightmapScaleOffset.x;
  info.scaleOffsetY = renderer.lightmapScaleOffset.y;
  info.scaleOffsetZ = renderer.lightmapScaleOffset.z;
  info.scaleOffsetW = renderer.lightmapScaleOffset.w;
  return info;
}

// Only the nearest ancestor named rootName ends the path. The root itself is left out, so its
// direct child gives just its own name.
std::string LightmapWrapper::DoGetNameFromRoot(const std::string& rootName, const plat::SceneObject* child) {
  if (!child) return std::string();
  const plat::SceneObject* parent = child->parent();
  if (!parent || parent->name() == rootName) return child->name();
  return DoGetNameFromRoot(rootName, parent) + "/" + child->name();
}

std::string LightmapWrapper::ToString(const LightmapInfo& info) {
  return StringFormatArgs("LightmapInfo:  nameFromRoot {0} index {1} scaleOffset ({2}, {3}, {4}, {5})",
                          info.nameFromRoot, info.index, info.scaleOffsetX, info.scaleOffsetY, info.scaleOffsetZ,
                          info.scaleOffsetW);
}

// Captures every listed renderer, including those with a negative index, because SetupLightmap
// matches by position and needs equal lengths.
void LightmapWrapper::SaveLightmapInfo(plat::SceneObject* scene) {
  if (!scene || !scene->alive()) return;
  plat::EngineLog::Info("try save lightmap info of " + scene->name());
  std::vector<plat::Renderer*> renderers = scene->GetComponentsInChildren<plat::Renderer>(false);
  plat::EngineLog::Info("rList.count = " + std::to_string(renderers.size()));
  std::vector<std::shared_ptr<LightmapInfo>> list;
  std::string text;
  for (plat::Renderer* r : renderers) {
    auto info = std::make_shared<LightmapInfo>(MakeInfo(scene->name(), *r));
    text += StringFormatArgs("{0},{1},({2}, {3}, {4}, {5})", info->nameFromRoot, info->index, info->scaleOffsetX,
                             info->scaleOffsetY, info->scaleOffsetZ, info->scaleOffsetW);
    text += "\n";
    list.push_back(std::move(info));
  }
  plat::EngineLog::Info("lminfo = " + text);
  // Starts from the loaded records so that other scenes' entries are written back too. If none
  // load, the new file holds this scene alone.
  auto infos = ResDelegate::loadLightmapInfos ? ResDelegate::loadLightmapInfos() : nullptr;
  if (!infos) infos = std::make_shared<LightmapInfos>();
  // Replaces the scene's earlier list as a whole; nothing is merged.
  infos->dict[scene->name()] = std::move(list);
  plat::EngineLog::Info("save lightmap info of " + scene->name());
  plat::Bytes bytes = plat::proto::Encode(*infos);
  std::string error;
  std::string path = LightmapInfoPath;
  // Takes the path up to its last slash as the directory to create.
  plat::Files::CreateDirectories(path.substr(0, path.rfind('/')), &error);
  // A failed write is logged and not reported to the caller.
  if (!plat::Files::WriteAllAtomic(LightmapInfoPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                   &error))
    plat::EngineLog::Error("cannot write " + std::string(LightmapInfoPath) + ": " + error);
}
