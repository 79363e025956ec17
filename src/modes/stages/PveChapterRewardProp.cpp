/*
 * Draws one reward entry and passes taps back to its owner. SetUp tells from the number of labels
 * and sprites which parts the row has and leaves the references of absent parts null.
 * NimblyBindValue and OnPress then choose their branch by those references. A row can be bound
 * again at any time, which is how a claim changes its look.
 */
#include "modes/stages/PveChapterRewardProp.h"

#include <utility>

#include "core/Format.h"
#include "modes/stages/StageWidgets.h"
#include "records/Campaign.h"
#include "records/GiftRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

namespace {

std::shared_ptr<NimblyRewardItem> FirstReward(const NimblyPveChapterRewardResp& e) {
  return e.rewardItems.empty() ? nullptr : e.rewardItems.front();
}

}  // namespace

// ---- a row ----

void PveChapterRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  const size_t labels = lists ? lists->Get("labels").size() : 0;
  const size_t sprites = lists ? lists->Get("sprites").size() : 0;
  passTitle = At<plat::ui::Label>(o, "labels", 0);
  if (labels > 3) {
    count = At<plat::ui::Label>(o, "labels", 3);
    canRewardObj = ObjectAt(o, "objects", 1);
  }
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  if (sprites > 1) frame = At<plat::ui::Sprite>(o, "sprites", 1);
  rewardedObj = ObjectAt(o, "objects", 0);
  if (plat::SceneObject* target = ObjectAt(o, "clicks", 0)) clickWrapper = target->GetOrAddComponent<OnClickWrapper>();
  fx = o->GetComponentInChildren<UI3DFX>(true);
}

void PveChapterRewardProp::NimblyBindValue(const NimblyPveChapterRewardPtr& val, int32_t mode, ClickAction clickEvent) {
  myVal = val;
  clickAction = std::move(clickEvent);
  // Assigned rather than added, so binding again still leaves one handler. The live reference
  // makes a tap do nothing once the row is gone.
  if (OnClickWrapper* tap = clickWrapper.get()) {
    plat::LiveRef<PveChapterRewardProp> self(this);
    tap->onClick = [self](plat::SceneObject* sender) {
      if (PveChapterRewardProp* p = self.get()) p->DoClick(sender);
    };
  }
  // A null entry has already replaced the old one here, so DoClick ignores taps from now on, while
  // the widgets keep their last look.
  if (!val) return;
  if (plat::ui::Label* l = passTitle.get()) {
    // The gate mode shows the last three digits of daGuan plus one: 2004 % 1000 + 1 gives 5. The
    // campaign shows daGuan unchanged, and another mode leaves the title as it was.
    if (mode == static_cast<int32_t>(ChapterRewardMode::GUOGUAN))
      l->SetText(StringFormatArgs(Localised("pveChapterReward_guoguanRewardDes"), val->daGuan % 1000 + 1));
    else if (mode == static_cast<int32_t>(ChapterRewardMode::PVE))
      l->SetText(StringFormatArgs(Localised("pveChapterReward_rewardDes"), val->daGuan));
  }
  const std::shared_ptr<NimblyRewardItem> first = FirstReward(*val);
  if (plat::ui::Label* l = count.get()) {
    l->SetText(first ? std::to_string(first->count) : std::string());
    SetActive(canRewardObj.get(), val->status == 1);
  }
  if (frame) {
    const std::string name = first ? first->itemName : std::string();
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(name), false);
    NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, false);
  } else {
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), kAtlas, val->smallIcon, true);
  }
  // Kept for OnPress. It becomes empty for an entry without rewards, so the tooltip never gets the
  // name from an earlier bind.
  itemName = first ? first->itemName : std::string();
  SetActive(rewardedObj.get(), val->status == 2);
  if (UI3DFX* f = fx.get()) {
    if (val->status == 1) {
      // A running effect of the same name is left alone, so when one row is claimed and all are
      // bound again, the other claimable rows do not restart theirs.
      if (!FxOn(f) || f->fxName != val->specialEffect) f->Play(val->specialEffect, nullptr);
    } else {
      StopFx(f);
    }
  }
}

void PveChapterRewardProp::DoClick(plat::SceneObject*) {
  if (clickAction && myVal) clickAction(myVal);
}

void PveChapterRewardProp::OnPress(bool isDown) {
  if (!frame) return;
  // -1 means not yet computed. The first press fixes the depth and later ones reuse it: an offset
  // of 20 gives 21, and without a UIController the depth is 1.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  // Runs for the release as well as the press; isDown tells the tooltip which of the two it is.
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}
