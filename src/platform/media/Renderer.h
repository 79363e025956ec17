#pragma once
// What draws an object: renderers with their materials and lightmap placement, and lights.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

// A material: a shader, its render queue, named float and colour values and keywords. Renderers share
// materials; a renderer's own copy is made on first need (Renderer::materials).
class Material {
 public:
  explicit Material(std::string name = std::string(), std::string shader = std::string())
      : name(std::move(name)), shader(std::move(shader)) {}
  std::string name;
  std::string shader;
  std::string mainTexture;  // the main texture's asset name, empty for none
  int renderQueue = 2000;
  std::map<std::string, float> floats;
  std::map<std::string, Vec4> colors;  // (r, g, b, a)
  std::set<std::string> keywords;

  void SetFloat(const std::string& n, float v) { floats[n] = v; }
  float GetFloat(const std::string& n) const;
  void SetColor(const std::string& n, Vec4 c) { colors[n] = c; }
  // The colour of that name; (0, 0, 0, 0) when none was set.
  Vec4 GetColor(const std::string& n) const {
    auto it = colors.find(n);
    return it == colors.end() ? Vec4{} : it->second;
  }
  void EnableKeyword(const std::string& k) { keywords.insert(k); }
  void DisableKeyword(const std::string& k) { keywords.erase(k); }
  bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) != 0; }
};

class Renderer : public Component {
 public:
  // Drawn while set (the component's own enabled flag drives its hooks, of which it has none).
  bool rendererEnabled = true;
  // The slot of the global lightmaps the renderer samples; -1 for none.
  int lightmapIndex = -1;
  // Scale (x, y) and offset (z, w) of the renderer's area in its lightmap.
  Vec4 lightmapScaleOffset{1, 1, 0, 0};
  // Set once the renderer has been combined into a static batch; it can no longer move apart.
  bool isPartOfStaticBatch = false;
  int sortingOrder = 0;

  // The shared materials, as assigned.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // The first shared material, or null.
  std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The renderer's own materials: on first use every shared material is copied (named
  // "<name> (Instance)") and the copies replace the shared ones on this renderer only.
  const std::vector<std::shared_ptr<Material>>& materials();
  std::shared_ptr<Material> material();
  bool hasOwnMaterials() const { return own_; }

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  bool own_ = false;
};

class Light : public Component {
 public:
  enum class Type { Spot, Directional, Point };
  Type type = Type::Directional;
  float intensity = 1.0f;
  Color color{};
  float range = 10.0f;
  int cullingMask = -1;
};

}  // namespace plat
