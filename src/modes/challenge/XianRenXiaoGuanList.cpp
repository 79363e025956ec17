/*
 * Draws a stage row as open or locked. SetUp finds the widgets by position; each bind sets the
 * icon and then takes one of two branches, both of which set the lock marker, the title and the
 * button, so a reused row does not keep those from its previous stage.
 */
#include "modes/challenge/XianRenXiaoGuanList.h"

#include "core/Format.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"

using namespace challenge_detail;

std::string XianRenXiaoGuanIcon(int32_t xiaoguanId) {
  return "ui_com_liezhuan" + std::to_string(xiaoguanId <= 7 ? xiaoguanId : 7);
}

bool XianRenXiaoGuanOpen(const XianRenXiaoGuan& stage, int32_t playerLevel) {
  return !stage.isLocked && playerLevel >= stage.unlockLevel;
}

void XianRenXiaoGuanProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  title = At<plat::ui::Label>(o, "labels", 0);
  lockedLabel = At<plat::ui::Label>(o, "labels", 1);
  lockedObj = ObjectAt(o, "objects", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
}

void XianRenXiaoGuanProp::NimblyDoBindValue(const XianRenXiaoGuanPtr& v) {
  if (!v) return;
  const XianRenXiaoGuan& stage = *v;
  if (plat::ui::Sprite* s = icon.get()) {
    s->SetSpriteName(XianRenXiaoGuanIcon(stage.xiaoguanId));
    // Sizes the widget to the sprite just chosen, so it has to follow SetSpriteName.
    s->MakePixelPerfect();
  }
  const int32_t level = liezhuan::PlayerLevel();
  // Without a click target the row's own object takes the button state.
  plat::SceneObject* row = onBtnNimblyClick.get() ? onBtnNimblyClick->sceneObject() : sceneObject();
  if (XianRenXiaoGuanOpen(stage, level)) {
    SetActive(lockedObj.get(), false);
    SetText(title.get(), Localised("xianrenguanqia_" + std::to_string(stage.xiaoguanId)));
    NimblyButtonHelper::NimblySetButtonEnabled(row, true);
    return;
  }
  SetActive(lockedObj.get(), true);
  SetText(title.get(), std::string());
  NimblyButtonHelper::NimblySetButtonEnabled(row, false);
  // With an unlockLevel of 30, a player at level 25 is told the level needed, while one at level
  // 30 whose stage is still locked gets the other text.
  SetText(lockedLabel.get(), level >= stage.unlockLevel ? Localised("xianren_lockedtitle")
                                                        : LocalisedFormat("UnLockLevel", stage.unlockLevel));
}
