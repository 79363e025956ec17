#pragma once
// Engine-wide drawing state, kept for the game to set and for tests to read: global shader
// keywords and values, the quality preset, the global lightmap slots and the static batches made.
// Each is a service of the live engine (Engine::Service), so a new engine starts them afresh.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat {

class Engine;
class SceneObject;
class Renderer;

// Global shader keywords and float values, with a log of every change that took effect.
class ShaderGlobals {
 public:
  explicit ShaderGlobals(Engine&) {}
  static ShaderGlobals& Current();

  struct Change {
    std::string name;
    bool keyword = true;  // a keyword switched (on = enabled) or a float set (value)
    bool on = false;
    float value = 0;
  };

  // Enabling an enabled keyword (or disabling a disabled one) changes nothing and logs nothing.
  void EnableKeyword(const std::string& k);
  void DisableKeyword(const std::string& k);
  bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
  const std::set<std::string>& enabledKeywords() const { return keywords_; }
  void SetGlobalFloat(const std::string& n, float v);
  // 0 for a value never set.
  float GetGlobalFloat(const std::string& n) const;
  // Compiles every shader variant ahead of use (counted; nothing to compile headless).
  void WarmupAllShaders() { ++warmups_; }
  int warmupCount() const { return warmups_; }

  const std::vector<Change>& changes() const { return changes_; }
  void ClearChanges() { changes_.clear(); }

 private:
  std::set<std::string> keywords_;
  std::map<std::string, float> floats_;
  std::vector<Change> changes_;
  int warmups_ = 0;
};

// The engine's quality presets, chosen by index (project settings name them).
class QualitySettings {
 public:
  explicit QualitySettings(Engine&);
  static QualitySettings& Current();

  struct Selection {
    int index;
    bool applyExpensiveChanges;
  };

  const std::vector<std::string>& names() const { return names_; }
  void SetNames(std::vector<std::string> names);
  int GetQualityLevel() const { return level_; }
  // An index outside the presets is clamped to the nearest one; every call is recorded.
  void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  const std::vector<Selection>& selections() const { return selections_; }

 private:
  std::vector<std::string> names_;
  int level_ = 0;
  std::vector<Selection> selections_;
};

// One global lightmap slot: a colour texture and a directional texture, each possibly absent.
struct LightmapData {
  std::shared_ptr<EngineObject> lightmapColor;
  std::shared_ptr<EngineObject> lightmapDir;
};

class LightmapSettings {
 public:
  explicit LightmapSettings(Engine&) {}
  static LightmapSettings& Current();

  const std::vector<LightmapData>& lightmaps() const { return lightmaps_; }
  void SetLightmaps(std::vector<LightmapData> l) { lightmaps_ = std::move(l); }
  void Clear() { lightmaps_.clear(); }

 private:
  std::vector<LightmapData> lightmaps_;
};

// Static batching: combines the renderers of a subtree so that they draw together and can no
// longer move apart. Headless, combining marks the renderers and records the batch.
class StaticBatching {
 public:
  explicit StaticBatching(Engine&) {}
  static StaticBatching& Current();

  struct Batch {
    std::string rootName;
    int64_t frame = 0;
    size_t rendererCount = 0;
  };

  // Combines every active, drawn renderer under root (root included) that is not batched yet.
  void Combine(SceneObject* root);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<Batch> batches_;
};

}  // namespace plat
