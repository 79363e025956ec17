#pragma once
// What widgets draw from: sprite atlases, textures and fonts, known by asset name. The toolkit does
// not load assets itself: the asset layer answers through AssetHooks (UiSystem::assets), and tests
// register what they need directly.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plat::ui {

struct SpriteInfo {
  std::string name;
  int width = 0;
  int height = 0;
};

class Atlas {
 public:
  explicit Atlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // False for a stand-in made for a name that no asset answered yet.
  bool loaded() const { return loaded_; }
  void SetLoaded(bool l) { loaded_ = l; }
  void AddSprite(std::string name, int width, int height);
  const SpriteInfo* GetSprite(const std::string& name) const;
  const std::map<std::string, SpriteInfo>& sprites() const { return sprites_; }
  // Takes the sprites of another atlas of the same name (a late load), keeping this object.
  void Assign(const Atlas& other);

 private:
  std::string name_;
  bool loaded_ = true;
  std::map<std::string, SpriteInfo> sprites_;
};

struct TextureInfo {
  std::string name;
  int width = 0;
  int height = 0;
};

// A font as labels share it. Text is measured by the toolkit's fixed metric, so a font is its name
// and the asset it is currently drawn from.
class Font {
 public:
  explicit Font(std::string name) : name_(std::move(name)), assetName_(name_) {}
  const std::string& name() const { return name_; }
  const std::string& assetName() const { return assetName_; }
  // How many times it was reloaded (labels redraw when it changes).
  int version() const { return version_; }
  // Draws the font from another font asset (a language change). False, with the font unchanged and
  // a warning logged, when the asset layer knows no such asset.
  bool Reload(const std::string& assetName);

 private:
  std::string name_;
  std::string assetName_;
  int version_ = 0;
};

// The seam to the asset layer. Each hook answers synchronously from what is already loaded; an
// unset hook answers "not found" (fonts: found, as there is nothing to load headless).
struct AssetHooks {
  std::function<std::shared_ptr<Atlas>(const std::string& name)> loadAtlas;
  std::function<std::shared_ptr<TextureInfo>(const std::string& name)> loadTexture;
  std::function<bool(const std::string& name)> loadFont;
};

}  // namespace plat::ui
