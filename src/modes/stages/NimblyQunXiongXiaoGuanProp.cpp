/*
 * Fills a reusable row of the stage list, with the player's level alone deciding whether the stage
 * is open. Title, lock overlay, collider, stars and lock text are set on each binding with a
 * stage, so nothing of those carries over from the row's earlier stage; a null stage changes
 * nothing.
 */
#include "modes/stages/NimblyQunXiongXiaoGuanProp.h"

#include <string>

#include "core/Format.h"
#include "modes/stages/NimblyQunXiongTbl.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "platform/physics/Collider.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void NimblyQunXiongXiaoGuanProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  lockLabel = At<plat::ui::Label>(o, "labels", 1);
  starRoot = ObjectAt(o, "objects", 0);
  lockObj = ObjectAt(o, "objects", 1);
  clickObj = ObjectAt(o, "clicks", 0);
  if (plat::SceneObject* c = clickObj.get()) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyQunXiongXiaoGuanProp::NimblyDoBindValue(const NimblyQunXiongXiaoGuanPtr& stage) {
  if (!stage) return;
  const std::string key = NimblyQunXiongTbl::GetXiaoGuanKey(stage->daguanId, stage->id);
  // The unlock level itself is enough: a stage of level 30 is open at 30 and locked at 29.
  const bool open = PlayerLevel() >= stage->unlockLevel;
  plat::SceneObject* c = clickObj.get();
  auto* collider = c ? c->GetComponent<plat::BoxCollider>() : nullptr;
  const int32_t depth = icon ? icon->depth : 0;
  SetActive(lockObj.get(), !open);
  if (plat::ui::Label* l = title.get()) l->SetText(NimblyQunXiongTbl::Cell(key, NimblyQunXiongTbl::title));
  // Turning the collider off keeps a locked row from taking taps.
  if (collider) collider->SetEnabled(open);
  // A row the list reuses keeps no stars of the stage it showed before.
  const int32_t stars = open ? stage->star : 0;
  NimblyStarHelper::NimblyShowStar(starRoot.get(), stars, depth, {0, 0, 0}, {kStarDelta, 0, 0}, kStarSize, true, true);
  if (plat::ui::Label* l = lockLabel.get()) {
    if (!open)
      l->SetText(StringFormatArgs(NimblyQunXiongTbl::Cell(key, NimblyQunXiongTbl::titlelock), stage->unlockLevel));
    else
      l->SetText(stage->star < 1 ? Localised("guanqiaStatus_unlock") : std::string());
  }
  // The picture is bound for open stages only; a locked row keeps the sprite it has.
  if (!open) return;
  BindAtlasSprite(icon, kAtlas, NimblyQunXiongTbl::Cell(key, NimblyQunXiongTbl::icon));
}
