#include "meta/activities/JiaNiaHuaList.h"

#include "platform/widgets/WidgetLists.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void JiaNianHuaItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  introLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  iconLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  redDot = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void JiaNianHuaItemProp::NimblyDoBindValue(const JiaNianHuaEntry& v) {
  if (!v) return;
  SetText(introLabel, v->activityIntro);
  SetText(iconLabel, v->iconName);
  if (plat::ui::Sprite* s = background.get()) s->SetSpriteName(v->iconBackground);
  SetShown(redDot.get(), v->IsGet);
}

namespace {
void PlaceIcon(plat::ui::Sprite* s) {
  s->MakePixelPerfect();
  s->sceneObject()->SetLocalScale(plat::Vec3{0.8f, 0.8f, 0.8f});
}
}  // namespace

void JiaNianHuaTbl::BindIcon(plat::ui::Sprite* sprite, const std::string& key) {
  if (!sprite) return;
  const std::string atlas = ResTableFullNameWrapper::GetItem(tblName, key, "atlas").value_or(std::string());
  const std::string icon = ResTableFullNameWrapper::GetItem(tblName, key, "icon").value_or(std::string());
  if (atlas.empty()) {
    sprite->SetSpriteName(icon);
    return PlaceIcon(sprite);
  }
  AtlasManager* atlases = AtlasManager::instance();
  if (!atlases) return;
  plat::LiveRef<plat::ui::Sprite> target(sprite);
  atlases->LoadAtlas(atlas, [target, icon](AtlasManager::Atlas a) {
    plat::ui::Sprite* s = target.get();
    if (!s) return;
    if (a) s->SetAtlas(a);
    s->SetSpriteName(icon);
    PlaceIcon(s);
  });
}
