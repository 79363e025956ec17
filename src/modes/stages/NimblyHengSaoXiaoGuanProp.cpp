/*
 * Draws one stage row from the table "hengsao" and the player's level. SetUp caches the widgets,
 * and each bind then finds the row's texts by a key made of chapter and stage id. A single open
 * flag drives the overlay, the level text and the collider, so the three always agree.
 */
#include "modes/stages/NimblyHengSaoXiaoGuanProp.h"

#include <string>

#include "core/Format.h"
#include "modes/stages/NimblyHengSaoTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "platform/physics/Collider.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void NimblyHengSaoXiaoGuanProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  lockLabel = At<plat::ui::Label>(o, "labels", 1);
  lockObj = ObjectAt(o, "objects", 0);
  clickObj = ObjectAt(o, "clicks", 0);
  if (plat::SceneObject* c = clickObj.get()) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyHengSaoXiaoGuanProp::NimblyDoBindValue(const NimblyHengSaoXiaoGuanPtr& stage) {
  if (!stage) return;
  const std::string key = NimblyHengSaoTbl::GetXiaoGuanKey(stage->daguanId, stage->id);
  // Reaching the level exactly opens the stage: with unlockLevel 30, level 30 is open and 29 is
  // locked.
  const bool open = PlayerLevel() >= stage->unlockLevel;
  plat::SceneObject* c = clickObj.get();
  auto* collider = c ? c->GetComponent<plat::BoxCollider>() : nullptr;
  SetActive(lockObj.get(), !open);
  if (plat::ui::Label* l = title.get()) l->SetText(NimblyHengSaoTbl::Cell(key, NimblyHengSaoTbl::title));
  if (plat::ui::Label* l = lockLabel.get())
    l->SetText(open ? std::string() : StringFormatArgs(NimblyHengSaoTbl::Cell(key, NimblyHengSaoTbl::titlelock), stage->unlockLevel));
  // With its collider off, a locked row takes no taps.
  if (collider) collider->SetEnabled(open);
  if (!open) return;
  BindAtlasSprite(icon, kAtlas, NimblyHengSaoTbl::Cell(key, NimblyHengSaoTbl::icon));
}
