/*
 * Drives one barrier slot in two stages. NimblyBindConfigValue stores the barrier and the tap
 * action, places the slot and gives it the coloured look; NimblyBindStatusValue then applies the
 * player's progress using that stored barrier, so the configuration has to be bound first. Both go
 * through Rebind to choose the atlas, whose sprites are set in a load callback. The stored status
 * also decides whether a tap is passed on.
 */
#include "modes/conquest/NimblyConquerBarrierListItem.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "core/DataUtils.h"
#include "core/Format.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/Log.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

namespace {

std::string BarrierCell(int32_t id, const char* column) {
  return ResTableFullNameWrapper::GetItem(NimblyConquerBarrierListItem::kTable, std::to_string(id), column)
      .value_or(std::string());
}

// Binds the sprite to the atlas, keeping the sprite name it has (or giving it the one passed).
void BindFrom(const plat::LiveRef<plat::ui::Sprite>& target, const char* atlas, std::optional<std::string> sprite) {
  AtlasManager* atlases = AtlasManager::instance();
  if (!atlases || !target) return;
  // The callback keeps a LiveRef and resolves it again, because the sprite may be gone by the time
  // the atlas is loaded.
  atlases->LoadAtlas(atlas, [target, sprite = std::move(sprite)](AtlasManager::Atlas a) {
    plat::ui::Sprite* s = target.get();
    if (!s) return;
    // The name is read before the atlas is replaced and set again afterwards. An empty string
    // passed in still counts as a name; just nullopt keeps the current one.
    const std::string name = sprite ? *sprite : s->spriteName();
    s->SetAtlas(std::move(a));
    s->SetSpriteName(name);
  });
}

}  // namespace

void NimblyConquerBarrierListItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  dizuo = At<plat::ui::Sprite>(o, "sprites", 2);
  triangle = At<plat::ui::Sprite>(o, "sprites", 3);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  fx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) clickWrapper = c->GetOrAddComponent<OnClickWrapper>();
}

// The head's name is found in two steps, from the barrier's "Icon" to that actor's "headFullName";
// if the second finds nothing the name is empty. Frame and triangle keep their names, so each
// atlas used here needs sprites under those same names.
void NimblyConquerBarrierListItem::Rebind(const char* atlas) {
  const std::string icon = barrier ? BarrierCell(barrier->id, "Icon") : std::string();
  BindFrom(head, atlas, ResTableFullNameWrapper::GetItem("actor", icon, "headFullName").value_or(std::string()));
  BindFrom(frame, atlas, std::nullopt);
  BindFrom(triangle, atlas, std::nullopt);
}

void NimblyConquerBarrierListItem::NimblyBindConfigValue(std::shared_ptr<NimblyBarrier> b, ClickAction onClick) {
  barrier = std::move(b);
  clickAction = std::move(onClick);
  SetText(nameLabel, StringFormatArgs("{0}", barrier ? barrier->name : std::string()));
  if (plat::ui::Sprite* s = dizuo.get()) s->SetSpriteName(kOpenBase);
  if (!barrier) return;
  // NaN as the fallback keeps an unreadable coordinate apart from a real 0, which is a valid
  // place.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float x = LocalUtils::Utils::TryParse(BarrierCell(barrier->id, "LocalPos_X"), nan);
  const float y = LocalUtils::Utils::TryParse(BarrierCell(barrier->id, "LocalPos_Y"), nan);
  if (std::isfinite(x) && std::isfinite(y)) {
    // Coordinates are cut toward zero to whole units: 12.9 becomes 12 and -3.7 becomes -3.
    sceneObject()->SetLocalPosition(plat::Vec3{std::trunc(x), std::trunc(y), 0});
  } else {
    // Shared by all slots, so binding the same barrier again, even in another slot, does not
    // repeat the warning.
    static std::set<int32_t> reported;
    if (reported.insert(barrier->id).second)
      plat::EngineLog::Warning("conquest city: no usable place of barrier " + std::to_string(barrier->id) + " in \"" +
                               kTable + "\"; the slot stays where the layout put it");
  }
  Rebind(kHeadAtlas);
}

void NimblyConquerBarrierListItem::NimblyBindStatusValue(std::shared_ptr<NimblyBarrierDso> s) {
  status = std::move(s);
  if (!status) return NimblyClearStatus();
  // Greying is undone by NimblyBindConfigValue, which restores the head atlas and the open base;
  // the branch for an open barrier just starts the effect.
  if (status->isPass) {
    Rebind(kGrayAtlas);
    if (plat::ui::Sprite* d = dizuo.get()) d->SetSpriteName(kPassedBase);
    SetText(nameLabel, barrier ? barrier->name : std::string());
    StopFx(fx.get());
  } else {
    PlayFx(fx.get());
  }
  // Passed and open barriers both take taps. The handler holds a LiveRef, so a tap after the item
  // is destroyed does nothing.
  if (OnClickWrapper* w = clickWrapper.get()) {
    plat::LiveRef<NimblyConquerBarrierListItem> self(this);
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyConquerBarrierListItem* item = self.get()) item->NimblyDoClick();
    };
  }
}

void NimblyConquerBarrierListItem::NimblyClearStatus() {
  status = nullptr;
  StopFx(fx.get());
  if (OnClickWrapper* w = clickWrapper.get()) w->onClick = nullptr;
}

// The status check keeps a slot without a status silent even when this is called directly instead
// of through the wrapper.
void NimblyConquerBarrierListItem::NimblyDoClick() {
  if (clickAction && status) clickAction(status, barrier);
}
