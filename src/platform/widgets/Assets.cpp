/*
 * Stores atlas sprites by name and switches a font to another asset once the asset layer's hook
 * accepts it.
 */
#include "platform/widgets/Assets.h"

#include "platform/engine/Log.h"
#include "platform/widgets/UiSystem.h"

namespace plat::ui {

void Atlas::AddSprite(std::string name, int width, int height) {
  // Copies name, since the next line still needs it as the key.
  SpriteInfo info{name, width, height};
  sprites_[std::move(name)] = std::move(info);
}

const SpriteInfo* Atlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

// Pointers obtained earlier from GetSprite do not survive this; name_ stays.
void Atlas::Assign(const Atlas& other) {
  sprites_ = other.sprites_;
  loaded_ = other.loaded_;
}

bool Font::Reload(const std::string& assetName) {
  auto& hooks = UiSystem::Get().assets;
  if (hooks.loadFont && !hooks.loadFont(assetName)) {
    EngineLog::Warning("Font '" + name_ + "': no font asset '" + assetName + "'");
    return false;
  }
  assetName_ = assetName;
  ++version_;
  return true;
}

}  // namespace plat::ui
