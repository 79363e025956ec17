/*
 * Turns one biography stage record into a row with its counts, stars and two buttons. SetUp caches
 * the widgets and puts click wrappers on the buttons; each bind then sorts the stage into locked,
 * out of attempts or ready to fight. The player's level, the order of stages and the purchase
 * allowance come from the shared liezhuan rules.
 */
#include "modes/stages/NimblyLieZhuanGuanQiaItem.h"

#include <optional>

#include "core/Format.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/StageWidgets.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void NimblyLieZhuanGuanQiaItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 1)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  title = At<plat::ui::Label>(o, "labels", 0);
  leaveCount = At<plat::ui::Label>(o, "labels", 1);
  totalCount = At<plat::ui::Label>(o, "labels", 2);
  btnLabel = At<plat::ui::Label>(o, "labels", 3);
  unlockLevel = At<plat::ui::Label>(o, "labels", 4);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  countRoot = ObjectAt(o, "objects", 0);
  tiaozhanBtn = ObjectAt(o, "objects", 1);
  saodangBtn = ObjectAt(o, "objects", 2);
  star1 = ObjectAt(o, "objects", 3);
  star2 = ObjectAt(o, "objects", 4);
  star3 = ObjectAt(o, "objects", 5);
}

void NimblyLieZhuanGuanQiaItem::NimblyDoBindValue(const NimblyLieZhuanXiaoGuanPtr& v) {
  if (!v) return;
  const NimblyLieZhuanXiaoGuan& stage = *v;
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(liezhuan::StageCell(stage, "logo"));
  if (plat::ui::Label* l = title.get()) l->SetText(liezhuan::StageCell(stage, "name"));
  // 2 to 4; disabled buttons take no clicks
  const int32_t level = liezhuan::PlayerLevel();
  // PreviousBlocks is false when no earlier stage is cached, so such a stage depends on the level
  // alone. Both branches set the count root and the level label, because a bind must undo what the
  // previous one showed.
  if (level < stage.unlockLevel || liezhuan::PreviousBlocks(stage)) {
    SetActive(countRoot.get(), false);
    SetShown(unlockLevel.get(), true);
    if (plat::ui::Label* l = unlockLevel.get()) l->SetText(StringFormatArgs(Localised("unlockLevel"), stage.unlockLevel));
    if (plat::ui::Label* l = btnLabel.get()) l->SetText(Localised("tiaozhan"));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), false);
  } else {
    SetActive(countRoot.get(), true);
    if (plat::ui::Label* l = leaveCount.get()) l->SetText(std::to_string(stage.leaveCount));
    if (plat::ui::Label* l = totalCount.get()) l->SetText(std::to_string(stage.totalCount));
    SetShown(unlockLevel.get(), false);
    if (stage.leaveCount < 1) {
      if (plat::ui::Label* l = btnLabel.get()) l->SetText(Localised("reset"));
      // With no attempts left the fight button becomes a reset button. For an allowance of 2 it is
      // enabled at buyCount 0 or 1 and disabled at 2; a missing allowance counts as 0 and disables
      // it at once.
      NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), stage.buyCount < liezhuan::Allowance().value_or(0));
    } else {
      if (plat::ui::Label* l = btnLabel.get()) l->SetText(Localised("tiaozhan"));
      NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaozhanBtn.get(), true);
    }
  }
  // Sweeping needs the level, an attempt left and a full three stars.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(saodangBtn.get(),
                                                   level >= stage.unlockLevel && stage.leaveCount >= 1 && stage.star > 2);
  // The stars add up: a passed stage with star 2 lights star1 and star2, and an unpassed one
  // lights none.
  SetActive(star1.get(), stage.isPassed && stage.star >= 1);
  SetActive(star2.get(), stage.isPassed && stage.star >= 2);
  SetActive(star3.get(), stage.isPassed && stage.star >= 3);
}
