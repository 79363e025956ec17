/*
 * Keeps a picture and its asset name in step, whichever of the two is set, and can size the widget
 * from the picture.
 */
#include "platform/widgets/Texture.h"

#include "platform/widgets/UiSystem.h"

namespace plat::ui {

void Texture::SetTextureName(std::string name) {
  mainTexture_ = name.empty() ? nullptr : UiSystem::Get().GetTexture(name);
  textureName_ = std::move(name);
}

void Texture::SetMainTexture(std::shared_ptr<TextureInfo> t) {
  // Read before the move below, which empties t.
  textureName_ = t ? t->name : std::string();
  mainTexture_ = std::move(t);
}

void Texture::MakePixelPerfect() {
  if (mainTexture_ && mainTexture_->width > 0 && mainTexture_->height > 0)
    SetDimensions(mainTexture_->width, mainTexture_->height);
}

}  // namespace plat::ui
