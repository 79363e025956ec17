/*
 * Fills a chapter tile from its table row, with the lock state choosing tint, picture and effect.
 * SetUp must have found the widgets first; NimblyBindValue sets both sides of each choice, so a
 * tile can be bound again after its chapter opens.
 */
#include "modes/stages/NimblyQunXiongDaGuanProp.h"

#include <string>

#include "modes/stages/NimblyQunXiongTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "records/Campaign.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

// The backing of a locked chapter: red, green and blue 200/255.
constexpr plat::Color kLockedGrey{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};

}  // namespace

// ---- the chapter tile ----

void NimblyQunXiongDaGuanProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  bg = At<plat::ui::Sprite>(o, "sprites", 1);
  desp1 = At<plat::ui::Label>(o, "labels", 0);
  desp2 = At<plat::ui::Label>(o, "labels", 1);
  fx = o->GetComponentInChildren<UI3DFX>(true);
}

void NimblyQunXiongDaGuanProp::NimblyBindValue(const NimblyQunXiongDaGuanInfo& info) {
  const std::string key = NimblyQunXiongTbl::GetDaGuanKey(info.id);
  if (plat::ui::Label* l = desp1.get()) l->SetText(NimblyQunXiongTbl::Cell(key, NimblyQunXiongTbl::daguandesp1));
  if (plat::ui::Label* l = desp2.get()) l->SetText(NimblyQunXiongTbl::Cell(key, NimblyQunXiongTbl::daguandesp2));
  // White takes away the grey that a locked binding left on the backing.
  if (plat::ui::Sprite* b = bg.get()) b->color = info.islocked ? kLockedGrey : plat::Color::White();
  const std::string sprite = NimblyQunXiongTbl::Cell(key, info.islocked ? NimblyQunXiongTbl::disableicon : NimblyQunXiongTbl::icon);
  // The name is set at once on the sprite as it stands; the call after it binds the same name from
  // the atlas, which may still have to load.
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(sprite);
  BindAtlasSprite(icon, kAtlas, sprite);
  if (info.islocked)
    StopFx(fx.get());
  else
    PlayFx(fx.get());
}
