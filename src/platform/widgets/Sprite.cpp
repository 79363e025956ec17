#include "platform/widgets/Sprite.h"

#include "platform/widgets/UiSystem.h"

namespace plat::ui {

void Sprite::SetAtlasName(const std::string& name) { atlas_ = name.empty() ? nullptr : UiSystem::Get().GetAtlas(name); }

const SpriteInfo* Sprite::spriteInfo() const { return atlas_ ? atlas_->GetSprite(spriteName_) : nullptr; }

void Sprite::SetFillAmount(float f) { fillAmount_ = Clamp01(f); }

void Sprite::MakePixelPerfect() {
  if (type == Type::Sliced || type == Type::Tiled) return;
  if (const SpriteInfo* s = spriteInfo()) SetDimensions(s->width, s->height);
}

}  // namespace plat::ui
