/*
 * Answers a window's questions about its background from the scene-type settings, and draws the
 * general and the idle round. No function here keeps state: the last pick and the random sources
 * come in as arguments, so the caller has to remember the previous general.
 */
#include "modes/timed/ShouchengBackground.h"

#include <algorithm>

namespace shoucheng_background {

std::shared_ptr<NimblySceneType> LoadSettings(const ConfigDict* config) {
  if (auto st = NimblySceneType::Load(config)) return st;
  if (!config) return std::make_shared<NimblySceneType>();
  // Some value does not read: each one that fails alone is dropped.
  ConfigDict kept;
  for (const auto& [key, value] : *config) {
    const ConfigDict one{{key, value}};
    if (NimblySceneType::Load(&one)) kept.emplace(key, value);
  }
  // Entries that load one by one may still fail together; the defaults then stand in, so callers
  // need no null check.
  if (auto st = NimblySceneType::Load(&kept)) return st;
  return std::make_shared<NimblySceneType>();
}

bool Show3dArea(const NimblySceneType& st) {
  return st.NimblywuJiangType() != NimblySceneType::WuJiang_None && !st.NimblyisStand();
}

bool ShowFxArea(const NimblySceneType& st) {
  return st.NimblyhasFx() || st.sceneType() == NimblySceneType::SceneType_2D;
}

bool HideFxBackground(const NimblySceneType& st) {
  return st.NimblyhasFx() && !st.NimblyfxName().empty() && st.sceneType() != NimblySceneType::SceneType_2D;
}

bool NeedsCamera(const NimblySceneType& st) {
  const int32_t kind = st.sceneType();
  return kind == NimblySceneType::SceneType_3D || kind == NimblySceneType::SceneType_3D2Lightmap ||
         st.NimblywuJiangType() != NimblySceneType::WuJiang_None || st.NimblyhasBird();
}

std::string PickGeneral(const std::vector<std::string>& startAniNames, const std::vector<std::string>& showWuJiangs,
                        const std::string& last, const std::function<int(int)>& range) {
  // A name listed twice in startAniNames gets no better odds. With a, a, b, all allowed, and b
  // picked last, the pool is just a.
  std::vector<std::string> shown, fresh;  // shown: each qualifying name once
  for (const std::string& n : startAniNames) {
    if (n.empty() || std::find(showWuJiangs.begin(), showWuJiangs.end(), n) == showWuJiangs.end()) continue;
    if (std::find(shown.begin(), shown.end(), n) != shown.end()) continue;
    shown.push_back(n);
    if (n != last) fresh.push_back(n);
  }
  const std::vector<std::string>& pool = fresh;
  if (pool.empty()) return std::string();
  int i = range ? range(static_cast<int>(pool.size())) : 0;
  // A draw outside the pool is pulled to its nearest end, so the index holds for whatever range
  // returns.
  i = std::clamp(i, 0, static_cast<int>(pool.size()) - 1);
  return pool[static_cast<size_t>(i)];
}

std::vector<size_t> IdleRound(size_t animationCount, float half) {
  if (animationCount < 2 || half >= 0.5f) return {};
  // Index 0, the idle itself, is not part of a round.
  if (animationCount == 2) return {1};
  return {1, 2};
}

}  // namespace shoucheng_background
