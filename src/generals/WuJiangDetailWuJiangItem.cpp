/*
 * Draws one general's row from its bound record. SetUp finds the widgets by position,
 * NimblyDoBindValue fills them from the record, and PlayFx runs the break effect on top, then
 * redraws the head frame. Both drawing paths take the frame from the record's break level, so they
 * agree on the result.
 */
#include "generals/WuJiangDetailWuJiangItem.h"

#include <string>

#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::ClickAt;
using widget_steps::SetText;
using widget_steps::SetShown;

}  // namespace

void WuJiangDetailWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  levelLabel = At<plat::ui::Label>(o, "labels", 1);
  checkObj = ObjectAt(o, "objects", 0);
  starParent = ObjectAt(o, "objects", 1);
  hint = ObjectAt(o, "objects", 2);
  yishangzhen = ObjectAt(o, "objects", 3);
  lockObj = ObjectAt(o, "objects", 4);
  fx = At<UI3DFX>(o, "effects", 0);
}

std::string WuJiangDetailWuJiangItem::BreakFxName(int32_t breakLevel) {
  // Tested from the highest threshold down, so the first match wins: level 9 fails 13, passes 8
  // and gives the name ending in 3. Level 0 gives an empty name, on which PlayFx plays nothing.
  if (breakLevel >= 13) return "fx_ui_touxiang_jj_4";
  if (breakLevel >= 8) return "fx_ui_touxiang_jj_3";
  if (breakLevel >= 4) return "fx_ui_touxiang_jj_2";
  if (breakLevel >= 1) return "fx_ui_touxiang_jj_1";
  return std::string();
}

void WuJiangDetailWuJiangItem::PlayFx() {
  const WuJiangBasePtr& v = NimblyValue();
  UI3DFX* f = fx.get();
  if (!v || !f) return;
  const std::string name = BreakFxName(v->breakLevel);
  if (name.empty()) return;
  plat::LiveRef<WuJiangDetailWuJiangItem> self(this);
  // The row and its record are read again when the callback runs, so the frame follows the general
  // bound at that moment, even if the row was rebound meanwhile.
  f->Play(name, [self] {
    auto* row = self.get();
    if (row && row->NimblyValue()) NimblyStarHelper::NimblyBindHeadFrame(row->frame.get(), row->NimblyValue()->breakLevel, true);
  });
}

void WuJiangDetailWuJiangItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  if (!v) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), v->name, true);
  SetText(nameLabel, NimblyDropHelper::NimblyGetWuJiangName(v->name, v->isAwake));
  SetText(levelLabel, v->isWuJiang ? std::to_string(v->level) : std::string());
  if (plat::SceneObject* stars = starParent.get()) {
    // Stars from an earlier binding are cleared first, because the same row can be bound again.
    NimblyStarHelper::NimblyClearStar(stars);
    NimblyStarHelper::NimblyShowStar(stars, v->star, nameLabel ? nameLabel->depth : 0, {0, 0, 0}, {10, 0, 0}, 13,
                                     true, true);
  }
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(v->name));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  SetShown(hint.get(), h && h->wuJiangHint && h->wuJiangHint(*v));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), v->breakLevel, true);
  // Membership is matched by name; without a formation the mark stays hidden.
  bool inFormation = false;
  if (h && h->BattleFormation())
    for (const auto& n : h->BattleFormation()->wuJiangs) inFormation = inFormation || n == v->name;
  SetShown(yishangzhen.get(), inFormation);
  SetShown(lockObj.get(), v->isLocked);
}
