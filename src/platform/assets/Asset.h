#pragma once
// The objects a bundle holds. Each is an engine object with a name (its name in the bundle's
// index) and a kind; once its bundle is unloaded together with its objects, the object reads as
// gone (alive() false) through every handle that still holds it.
//
// The media kinds carry only what the headless stand-ins need (lengths, sizes, names); a text
// asset carries its bytes; a template asset carries a widget-toolkit layout that builds scene
// objects.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/media/AnimationClip.h"

namespace plat {

class SceneObject;
namespace ui {
class Atlas;
class LayoutTemplate;
struct TextureInfo;
}  // namespace ui

enum class AssetKind : uint8_t {
  Text,
  Template,
  AudioClip,
  AnimationClip,
  Sprite,
  Atlas,
  Texture,
  Material,
  Font,
  Particle,
  Manifest,
};

// The kind's name in a bundle index ("text", "template", "audio", "animation", "sprite", "atlas",
// "texture", "material", "font", "particle", "manifest").
const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
// The class of the objects of a kind, and the kind of a class (nullopt: not an asset class).
const std::type_info& AssetTypeOf(AssetKind kind);
std::optional<AssetKind> AssetKindOfType(const std::type_info& type);

class Asset : public EngineObject {
 public:
  AssetKind kind() const { return kind_; }
  // The name of the bundle the object was loaded from (empty for one made in code).
  const std::string& bundleName() const { return bundleName_; }
  void SetBundleName(std::string n) { bundleName_ = std::move(n); }
  // Ends the object's life: every handle reads it as gone from now on.
  void Release();

 protected:
  explicit Asset(AssetKind kind, std::string name);
  virtual void OnRelease() {}

 private:
  AssetKind kind_;
  std::string bundleName_;
};

class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::string content) : Asset(AssetKind::Text, std::move(name)), content_(std::move(content)) {}
  // The content as it is stored (the bytes of a text file, UTF-8 or not).
  const std::string& text() const { return content_; }
  Bytes bytes() const { return Bytes(content_.begin(), content_.end()); }

 private:
  std::string content_;
};

// A layout that builds a tree of scene objects (a window, a list row, an effect).
class TemplateAsset final : public Asset {
 public:
  TemplateAsset(std::string name, std::shared_ptr<const ui::LayoutTemplate> layout);
  ~TemplateAsset() override;
  const std::shared_ptr<const ui::LayoutTemplate>& layout() const { return layout_; }
  // Builds a new instance under parent (a scene root when null), keeping the layout's local
  // placement. Null, with the reason in *error, when the layout cannot be built or the asset is gone.
  SceneObject* Instantiate(SceneObject* parent, std::string* error = nullptr) const;
  // One inactive instance kept out of sight, for looking up the components the template carries;
  // built on first use and destroyed with the asset. Null when it cannot be built.
  SceneObject* Prototype(std::string* error = nullptr);

 protected:
  void OnRelease() override;

 private:
  std::shared_ptr<const ui::LayoutTemplate> layout_;
  LiveRef<SceneObject> prototype_;
};

class AudioClipAsset final : public Asset {
 public:
  explicit AudioClipAsset(std::string name) : Asset(AssetKind::AudioClip, std::move(name)) {}
  float length = 0;  // seconds
  int32_t frequency = 44100;
  int32_t channels = 1;
};

// The wrap mode's name in a bundle ("default", "once", "loop", "pingpong", "clampforever").
const char* WrapModeName(WrapMode mode);
std::optional<WrapMode> WrapModeFromName(std::string_view name);

// Its length, frame rate and wrap mode are what a legacy animation plays (AnimationClipData).
class AnimationClipAsset final : public Asset, public AnimationClipData {
 public:
  explicit AnimationClipAsset(std::string name) : Asset(AssetKind::AnimationClip, std::move(name)) {}
};

class SpriteAsset final : public Asset {
 public:
  explicit SpriteAsset(std::string name) : Asset(AssetKind::Sprite, std::move(name)) {}
  int32_t width = 0;
  int32_t height = 0;
};

// A sprite atlas: the widget toolkit's atlas of the same name with its sprites and their sizes.
class AtlasAsset final : public Asset {
 public:
  AtlasAsset(std::string name, std::shared_ptr<ui::Atlas> atlas)
      : Asset(AssetKind::Atlas, std::move(name)), atlas_(std::move(atlas)) {}
  const std::shared_ptr<ui::Atlas>& atlas() const { return atlas_; }

 private:
  std::shared_ptr<ui::Atlas> atlas_;
};

class TextureAsset final : public Asset {
 public:
  TextureAsset(std::string name, std::shared_ptr<ui::TextureInfo> info)
      : Asset(AssetKind::Texture, std::move(name)), info_(std::move(info)) {}
  // The widget toolkit's record of the picture (name, width, height).
  const std::shared_ptr<ui::TextureInfo>& info() const { return info_; }
  int32_t width() const;
  int32_t height() const;

 private:
  std::shared_ptr<ui::TextureInfo> info_;
};

class MaterialAsset final : public Asset {
 public:
  explicit MaterialAsset(std::string name) : Asset(AssetKind::Material, std::move(name)) {}
  std::string shader;
  std::string texture;  // the main texture's asset name, empty for none
};

class FontAsset final : public Asset {
 public:
  explicit FontAsset(std::string name) : Asset(AssetKind::Font, std::move(name)) {}
  int32_t size = 0;
};

class ParticleAsset final : public Asset {
 public:
  explicit ParticleAsset(std::string name) : Asset(AssetKind::Particle, std::move(name)) {}
  float duration = 5.0f;
  bool loop = true;
};

// The dependency manifest of a set of bundles: for every bundle its direct dependencies.
class BundleManifest final : public Asset {
 public:
  explicit BundleManifest(std::string name) : Asset(AssetKind::Manifest, std::move(name)) {}
  // Bundle names are compared exactly (the build writes them lower-case).
  void SetDependencies(std::string bundle, std::vector<std::string> direct);
  std::vector<std::string> GetAllBundles() const;
  // The direct dependencies, in the order the build listed them; empty for an unknown bundle.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every bundle the bundle needs, directly or not, each once, every bundle after the bundles it
  // needs itself (depth first along the listed order). A cycle is cut where it closes, and the
  // bundle itself is never among its dependencies.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace plat
