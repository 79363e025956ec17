/*
 * Draws the sign-in month's entries and the general card, choosing frame, stars and piece mark
 * from the prefix of the item key. An entry's bind first writes the parts common to all items,
 * then lets the branch for the item's kind override them, and last applies the wise-skill marking
 * and the fixed frame size. A press reads the entry's bound reward again to show its description.
 */
#include "meta/tasks/SignRows.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// The table reports a missing number with a sentinel value; it is turned into 0 here so that it
// never reaches the star drawing as a star count.
int32_t InitialStars(const std::string& general) {
  const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", general, "initialstar");
  return stars == ResTableFullNameWrapper::kUndefinedInt ? 0 : stars;
}

int32_t DepthOf(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->depth : 0; }

}  // namespace

// ---- an entry ----

void NimblySignRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  day = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  VipLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  labelCount = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  lbName = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  signed_ = plat::ui::ObjectAt(o, "objects", 0);
  notSign = plat::ui::ObjectAt(o, "objects", 1);
  vipObj = plat::ui::ObjectAt(o, "objects", 2);
  soul = plat::ui::ObjectAt(o, "objects", 3);
  starRoot = plat::ui::ObjectAt(o, "objects", 4);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblySignRewardProp::NimblyDoBindValue(const std::shared_ptr<SignReward>& reward) {
  if (!reward) return;
  // Stands in for a reward record without an item, so the rest of the bind needs no null checks.
  // It is static because item and key are references into it.
  static const NimblyRewardItem kNone;
  const NimblyRewardItem& item = reward->rewardItem ? *reward->rewardItem : kNone;
  const std::string& key = item.itemName;
  SetText(lbName, key.empty() ? std::string() : NimblyDropHelper::NimblyDropTitle(key));
  if (plat::ui::Sprite* s = logo.get()) {
    NimblyAtlasHelper::NimblyBindDropSprite(s, key, false);
    s->SetDimensions(kIconSize, kIconSize);
  }
  SetText(labelCount, "x" + std::to_string(item.count));
  // Clears the stars of an earlier bind. Only the "wujiang_" branch draws them again, so without
  // this a row reused for another item would keep a general's stars.
  if (plat::SceneObject* stars = starRoot.get()) NimblyStarHelper::NimblyShowStar(stars, 0, 0, {}, {}, 13);
  plat::ui::Sprite* frame = spItemFrame.get();
  if (key.starts_with("soul_")) {
    SetShown(soul.get(), true);
    NimblyStarHelper::NimblyBindHeadFrame(frame, 8, false);
  } else if (key.starts_with("wujiang_")) {
    SetShown(soul.get(), false);
    if (plat::SceneObject* stars = starRoot.get())
      NimblyStarHelper::NimblyShowStar(stars, InitialStars(key), DepthOf(lbName), {}, {12, 0, 0}, 13, true, true);
    // Blanks the count written above, as a general shows stars in its place.
    SetText(labelCount, std::string());
    NimblyStarHelper::NimblyBindHeadFrame(frame, 0, false);
  } else {
    SetShown(soul.get(), key.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(frame, NimblyDropHelper::NimblyDropColor(key), false);
  }
  // Runs after the branches because it works on the piece mark and frame they have just set. The
  // frame's size is fixed only after this, so it holds whichever sprite was chosen.
  WiseSkillNimblyUIManager::LoadWiseskillChip(soul.get(), key, frame, false);
  if (frame) frame->SetDimensions(kFrameSize, kFrameSize);
  SetText(day, std::to_string(reward->day));
  const bool vip = reward->vipLevel >= 1;
  SetShown(vipObj.get(), vip);
  if (vip) SetText(VipLabel, "VIP" + std::to_string(reward->vipLevel));
  // The two marks exclude each other, and a status other than 1 or 2 hides both.
  SetShown(signed_.get(), reward->signStatus == 2);
  SetShown(notSign.get(), reward->signStatus == 1);
}

// Press and release both arrive here and are passed on through isDown. An entry without an item
// key ignores them.
void NimblySignRewardProp::OnPress(bool isDown) {
  if (!val || !val->rewardItem || val->rewardItem->itemName.empty()) return;
  // The depth is worked out once and then kept: an offset of 40 at the first press gives 41 for
  // this and later presses. Without a controller the offset counts as 0, giving 1.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), val->rewardItem->itemName, isDown, depth, false);
}

// ---- the general card ----

void NimblySignWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  pos = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  starRoot = plat::ui::ObjectAt(o, "objects", 0);
}

// The stars go one level above the title's depth, so a title at depth 5 puts them at 6; a card
// without a title label counts as depth 0.
void NimblySignWuJiangItem::NimblyBindValue(const std::string& wuJiangName) {
  SetText(title, NimblyDropHelper::NimblyDropTitle(wuJiangName));
  if (plat::ui::Sprite* s = logo.get()) {
    NimblyAtlasHelper::NimblyBindDropSprite(s, wuJiangName, false);
    s->SetDimensions(NimblySignRewardProp::kIconSize, NimblySignRewardProp::kIconSize);
  }
  if (plat::SceneObject* stars = starRoot.get())
    NimblyStarHelper::NimblyShowStar(stars, InitialStars(wuJiangName), DepthOf(title) + 1, {}, {12, 0, 0}, 20, true, true);
  // The position label is optional, so the table is read only when the card has one; a general
  // without an "orientation" gets an empty text.
  if (pos.get())
    SetText(pos, ResTableFullNameWrapper::GetItem("actor", wuJiangName, "orientation").value_or(std::string()));
}
