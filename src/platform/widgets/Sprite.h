#pragma once
// A picture cut from an atlas by sprite name.
#include <memory>
#include <string>

#include "platform/widgets/Assets.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<Atlas> a) { atlas_ = std::move(a); }
  // The atlas of that asset name (UiSystem::GetAtlas).
  void SetAtlasName(const std::string& name);
  std::string atlasName() const { return atlas_ ? atlas_->name() : std::string(); }
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  // The sprite's entry in its atlas, or null when the atlas has no sprite of that name.
  const SpriteInfo* spriteInfo() const;

  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1

  // Simple and filled sprites take the sprite's size; sliced and tiled ones keep theirs.
  void MakePixelPerfect() override;

 private:
  std::shared_ptr<Atlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
};

}  // namespace plat::ui
