/*
 * Fills one general's row from its record: the name and pictures come from the shared helpers, the
 * level and stars from the record itself. SetUp must have cached the widgets first, as each bind
 * only writes to those it finds.
 */
#include "modes/stages/NimblyLieZhuanWuJiangItem.h"

#include "modes/stages/StageWidgets.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void NimblyLieZhuanWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* row = ObjectAt(o, "clicks", 0)) onDetailNimblyClick = row->GetOrAddComponent<OnClickWrapper>();
  // checkObj and the click wrapper above belong to the base class, which is why they are not among
  // this class's own fields.
  checkObj = ObjectAt(o, "objects", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  wuJiangName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  starRoot = ObjectAt(o, "objects", 1);
}

void NimblyLieZhuanWuJiangItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  if (!v) return;
  const WuJiangBase& g = *v;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), g.name, false);
  if (plat::ui::Label* l = wuJiangName.get()) l->SetText(NimblyDropHelper::NimblyGetWuJiangName(g.name, g.isAwake));
  // The level of an owned general only
  SetShown(level.get(), g.isWuJiang);
  // An unowned general's label was hidden just above, so its old text can stay.
  if (plat::ui::Label* l = level.get(); l && g.isWuJiang) l->SetText(std::to_string(g.level));
  if (plat::SceneObject* root = starRoot.get()) {
    // The stars are drawn relative to the name label's depth, or to 0 when the row has no such
    // label.
    const int depth = wuJiangName ? wuJiangName->depth : 0;
    NimblyStarHelper::NimblyShowStar(root, g.star, depth, {0, 0, 0}, {10, 0, 0}, 13, true, true);
  }
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), g.breakLevel, true);
  if (plat::ui::Sprite* s = talent.get()) s->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(g.name));
}
