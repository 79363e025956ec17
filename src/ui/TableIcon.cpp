/*
 * Fills a sprite from a table row, reading a missing cell as an empty string.
 */
#include "ui/TableIcon.h"

#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableFullNameWrapper.h"

namespace table_icon {

namespace {
void PlaceIcon(plat::ui::Sprite* s) {
  s->MakePixelPerfect();
  s->sceneObject()->SetLocalScale(plat::Vec3{0.8f, 0.8f, 0.8f});
}
}  // namespace

void Bind(std::string_view table, plat::ui::Sprite* sprite, const std::string& key) {
  if (!sprite) return;
  const std::string atlas = ResTableFullNameWrapper::GetItem(table, key, "atlas").value_or(std::string());
  const std::string icon = ResTableFullNameWrapper::GetItem(table, key, "icon").value_or(std::string());
  if (atlas.empty()) {
    sprite->SetSpriteName(icon);
    return PlaceIcon(sprite);
  }
  AtlasManager* atlases = AtlasManager::instance();
  if (!atlases) return;
  // The sprite may be destroyed while the atlas loads; the callback then finds null and stops.
  plat::LiveRef<plat::ui::Sprite> target(sprite);
  atlases->LoadAtlas(atlas, [target, icon](AtlasManager::Atlas a) {
    plat::ui::Sprite* s = target.get();
    if (!s) return;
    // An atlas that failed to load leaves the sprite's present one in use, and the icon name is
    // still set.
    if (a) s->SetAtlas(a);
    s->SetSpriteName(icon);
    PlaceIcon(s);
  });
}

}  // namespace table_icon
