#pragma once
// The toolkit's label, sprite and texture under the program's own names. Each carries two
// references that an asset may set and the program never reads: `mf`, a mesh filter (any
// component), and `render`, a renderer. They behave exactly as their toolkit bases.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/media/Renderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"

class MyUILabel : public plat::ui::Label {
 public:
  plat::LiveRef<plat::Component> mf;
  plat::LiveRef<plat::Renderer> render;
};

class MyUISprite : public plat::ui::Sprite {
 public:
  plat::LiveRef<plat::Component> mf;
  plat::LiveRef<plat::Renderer> render;
};

class MyUITexture : public plat::ui::Texture {
 public:
  plat::LiveRef<plat::Component> mf;
  plat::LiveRef<plat::Renderer> render;
};
