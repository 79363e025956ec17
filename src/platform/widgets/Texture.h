#pragma once
// A whole picture known by its texture asset name.
#include <memory>
#include <string>

#include "platform/widgets/Assets.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Texture : public Widget {
 public:
  const std::string& textureName() const { return textureName_; }
  // Loads the picture of that name (UiSystem::GetTexture); the name is kept when none is found.
  void SetTextureName(std::string name);
  const std::shared_ptr<TextureInfo>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<TextureInfo> t);
  // Takes the picture's pixel size (nothing without a picture).
  void MakePixelPerfect() override;

 private:
  std::string textureName_;
  std::shared_ptr<TextureInfo> mainTexture_;
};

}  // namespace plat::ui
