/*
 * Maps asset kinds to names and classes, ends asset lives, builds scene objects from templates and
 * walks bundle dependencies. One table serves the four kind lookups, so they agree on names and
 * classes. Templates build instances on request, and their hidden prototypes share an inactive
 * root that belongs to the engine. Releasing an asset runs its cleanup hook first and marks it
 * dead afterwards.
 */
#include "platform/assets/Asset.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Layout.h"

namespace plat {

namespace {

struct KindRow {
  AssetKind kind;
  const char* name;
  const std::type_info* type;
};

// A new kind needs a row here. Without one its name reads as "?", its class as plain Asset, and
// the reverse lookups give nullopt.
const KindRow kKinds[] = {
    {AssetKind::Text, "text", &typeid(TextAsset)},
    {AssetKind::Template, "template", &typeid(TemplateAsset)},
    {AssetKind::AudioClip, "audio", &typeid(AudioClipAsset)},
    {AssetKind::AnimationClip, "animation", &typeid(AnimationClipAsset)},
    {AssetKind::Sprite, "sprite", &typeid(SpriteAsset)},
    {AssetKind::Atlas, "atlas", &typeid(AtlasAsset)},
    {AssetKind::Texture, "texture", &typeid(TextureAsset)},
    {AssetKind::Material, "material", &typeid(MaterialAsset)},
    {AssetKind::Font, "font", &typeid(FontAsset)},
    {AssetKind::Particle, "particle", &typeid(ParticleAsset)},
    {AssetKind::Manifest, "manifest", &typeid(BundleManifest)},
};

// Where template prototypes wait: one inactive root per engine, kept across scene loads.
class PrototypeShelf {
 public:
  explicit PrototypeShelf(Engine&) {}
  SceneObject* root() {
    // Made on the first call, and made anew if the reference has gone empty since.
    if (!root_) {
      SceneObject* r = SceneObject::Create("TemplatePrototypes");
      // Switched off before a prototype is placed under it, so prototypes are built beneath an
      // inactive parent.
      r->SetActive(false);
      r->KeepAcrossScenes();
      root_ = r;
    }
    return root_.get();
  }

 private:
  LiveRef<SceneObject> root_;
};

}  // namespace

const char* AssetKindName(AssetKind kind) {
  for (const auto& r : kKinds)
    if (r.kind == kind) return r.name;
  return "?";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (const auto& r : kKinds)
    if (name == r.name) return r.kind;
  return std::nullopt;
}

const std::type_info& AssetTypeOf(AssetKind kind) {
  for (const auto& r : kKinds)
    if (r.kind == kind) return *r.type;
  return typeid(Asset);
}

// Compares the exact class, so typeid(Asset) itself gives nullopt.
std::optional<AssetKind> AssetKindOfType(const std::type_info& type) {
  for (const auto& r : kKinds)
    if (*r.type == type) return r.kind;
  return std::nullopt;
}

// ------------------------------------------------------------------ Asset

Asset::Asset(AssetKind kind, std::string name) : kind_(kind) { SetName(std::move(name)); }

// A second call does nothing. OnRelease runs while the object still reads as alive, so the hook
// can use it normally.
void Asset::Release() {
  if (!alive()) return;
  OnRelease();
  MarkDead();
}

// ------------------------------------------------------------------ TemplateAsset

TemplateAsset::TemplateAsset(std::string name, std::shared_ptr<const ui::LayoutTemplate> layout)
    : Asset(AssetKind::Template, std::move(name)), layout_(std::move(layout)) {}

TemplateAsset::~TemplateAsset() = default;

SceneObject* TemplateAsset::Instantiate(SceneObject* parent, std::string* error) const {
  if (!alive()) {
    if (error) *error = "template '" + name() + "' has been unloaded";
    return nullptr;
  }
  if (!layout_) {
    if (error) *error = "template '" + name() + "' has no layout";
    return nullptr;
  }
  ui::LayoutResult r = layout_->Instantiate(parent);
  // The layout's reason is copied on failure alone; on success the caller's error text stays
  // untouched.
  if (!r.root && error) *error = r.error;
  return r.root;
}

// The instance is reused as long as it lives. A failed build stores null, so the next call tries
// again.
SceneObject* TemplateAsset::Prototype(std::string* error) {
  if (SceneObject* p = prototype_.get()) return p;
  if (!Engine::Exists()) {
    if (error) *error = "no engine";
    return nullptr;
  }
  SceneObject* shelf = Engine::Current().Service<PrototypeShelf>().root();
  SceneObject* made = Instantiate(shelf, error);
  prototype_ = made;
  return made;
}

void TemplateAsset::OnRelease() {
  // An asset can be released after the engine is gone; then there is no scene to ask and just the
  // reference is dropped.
  if (SceneObject* p = prototype_.get())
    if (Engine::Exists()) Engine::Current().scene().Destroy(p);
  prototype_.reset();
}

// ------------------------------------------------------------------ media

const char* WrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Default: return "default";
    case WrapMode::Once: return "once";
    case WrapMode::Loop: return "loop";
    case WrapMode::PingPong: return "pingpong";
    case WrapMode::ClampForever: return "clampforever";
  }
  return "default";
}

// Goes through WrapModeName so the spellings stand in one place. The match is case-sensitive:
// "loop" is found, "Loop" gives nullopt.
std::optional<WrapMode> WrapModeFromName(std::string_view name) {
  for (WrapMode m : {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
    if (name == WrapModeName(m)) return m;
  return std::nullopt;
}

int32_t TextureAsset::width() const { return info_ ? info_->width : 0; }
int32_t TextureAsset::height() const { return info_ ? info_->height : 0; }

// ------------------------------------------------------------------ manifest

void BundleManifest::SetDependencies(std::string bundle, std::vector<std::string> direct) {
  // A second call for the same bundle replaces its earlier list.
  direct_[std::move(bundle)] = std::move(direct);
}

std::vector<std::string> BundleManifest::GetAllBundles() const {
  std::vector<std::string> out;
  out.reserve(direct_.size());
  for (const auto& [name, deps] : direct_) out.push_back(name);
  return out;
}

std::vector<std::string> BundleManifest::GetDirectDependencies(const std::string& bundle) const {
  auto it = direct_.find(bundle);
  return it == direct_.end() ? std::vector<std::string>() : it->second;
}

// Walks depth first and lists a bundle once its own dependencies are done. If a needs b and c, and
// b needs c, the result is c, b: c is finished under b, and a's own mention of it is skipped as
// seen.
std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  // Holding the start bundle from the outset keeps a cycle back to it from listing it.
  std::set<std::string> seen{bundle};
  // An explicit stack instead of recursion: a long chain in a damaged manifest cannot overflow it.
  struct Frame {
    const std::vector<std::string>* deps;
    size_t next;
    std::string name;
  };
  std::vector<Frame> stack;
  auto depsOf = [this](const std::string& b) -> const std::vector<std::string>* {
    auto it = direct_.find(b);
    return it == direct_.end() ? nullptr : &it->second;
  };
  stack.push_back(Frame{depsOf(bundle), 0, bundle});
  while (!stack.empty()) {
    Frame& f = stack.back();
    // A null list means a bundle the manifest does not know; it is still listed, with no
    // dependencies of its own.
    if (!f.deps || f.next >= f.deps->size()) {
      std::string done = std::move(f.name);
      stack.pop_back();
      if (!stack.empty()) out.push_back(std::move(done));  // the bundle itself is not listed
      continue;
    }
    // The name lives in the map, not on the stack, so it survives a reallocation by the push
    // below. The frame reference f may not, which is why next is advanced first.
    const std::string& d = (*f.deps)[f.next++];
    // Marked when entered, not when finished, so a cycle stops at a bundle still on the stack.
    if (!seen.insert(d).second) continue;
    stack.push_back(Frame{depsOf(d), 0, d});
  }
  return out;
}

}  // namespace plat
