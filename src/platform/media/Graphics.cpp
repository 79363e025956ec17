/*
 * Keeps the drawing state that the game sets as plain data. The Current methods fetch the services
 * of the current engine. Shader and quality setters update the present value and append to a log,
 * while Combine marks the renderers themselves, so a later call skips them.
 */
#include "platform/media/Graphics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"

namespace plat {

ShaderGlobals& ShaderGlobals::Current() { return Engine::Current().Service<ShaderGlobals>(); }

void ShaderGlobals::EnableKeyword(const std::string& k) {
  if (keywords_.insert(k).second) changes_.push_back({k, true, true, 0});
}

void ShaderGlobals::DisableKeyword(const std::string& k) {
  if (keywords_.erase(k) != 0) changes_.push_back({k, true, false, 0});
}

// Unlike a keyword, a float is logged even when it already has that value.
void ShaderGlobals::SetGlobalFloat(const std::string& n, float v) {
  floats_[n] = v;
  changes_.push_back({n, false, false, v});
}

float ShaderGlobals::GetGlobalFloat(const std::string& n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}

QualitySettings::QualitySettings(Engine&) : names_{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"} {}

QualitySettings& QualitySettings::Current() { return Engine::Current().Service<QualitySettings>(); }

// An empty list gets one name, so the last index never falls below 0. A level past the end drops
// to it: level 5 with three names becomes 2.
void QualitySettings::SetNames(std::vector<std::string> names) {
  names_ = std::move(names);
  if (names_.empty()) names_.push_back("Default");
  if (level_ >= static_cast<int>(names_.size())) level_ = static_cast<int>(names_.size()) - 1;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  int last = static_cast<int>(names_.size()) - 1;
  level_ = index < 0 ? 0 : (index > last ? last : index);
  // The log keeps the index as asked: with six presets, 9 sets level 5 but is recorded as 9.
  selections_.push_back({index, applyExpensiveChanges});
}

LightmapSettings& LightmapSettings::Current() { return Engine::Current().Service<LightmapSettings>(); }

StaticBatching& StaticBatching::Current() { return Engine::Current().Service<StaticBatching>(); }

void StaticBatching::Combine(SceneObject* root) {
  if (!root || !root->alive()) return;
  Batch b;
  b.rootName = root->name();
  b.frame = Engine::Current().clock().frameCount();
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(false)) {
    if (!r->rendererEnabled || r->isPartOfStaticBatch) continue;
    r->isPartOfStaticBatch = true;
    ++b.rendererCount;
  }
  // A batch is recorded even when no renderer was marked.
  batches_.push_back(std::move(b));
}

}  // namespace plat
