#pragma once
// The toolkit's texture under the program's own name. It carries two references that an asset
// may set and the program never reads: `mf`, a mesh filter (any component), and `render`, a
// renderer. It behaves exactly as its toolkit base.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/media/Renderer.h"
#include "platform/widgets/Texture.h"

class MyUITexture : public plat::ui::Texture {
 public:
  plat::LiveRef<plat::Component> mf;
  plat::LiveRef<plat::Renderer> render;
};
