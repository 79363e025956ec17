/*
 * Shows one star reward box with its threshold, its state and a panel of reward cells. BindValue
 * stores the threshold, state and callback, and DoClick later hands the first two to that
 * callback. Tapping is wired up only in state 1, while pressing shows the reward panel in any
 * state until release.
 */
#include "modes/stages/NimblyPVEStarRewardProp.h"

#include <string>

#include "modes/stages/StageWidgets.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

using namespace stages_detail;

void NimblyPVEStarRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  starHint = At<plat::ui::Label>(o, "labels", 0);
  starCount = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  rewardPanel = ObjectAt(o, "objects", 0);
  if (plat::SceneObject* target = ObjectAt(o, "clicks", 0)) onBtnNimblyClick = target->GetOrAddComponent<OnClickWrapper>();
  fx = o->GetComponentInChildren<UI3DFX>(true);
  rewardProps.clear();
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "rewards", static_cast<size_t>(i)))
      rewardProps.emplace_back(cell->GetOrAddComponent<NimblyRewardItemProp>());
  SetActive(rewardPanel.get(), false);
}

void NimblyPVEStarRewardProp::BindValue(const Items& items, int32_t threshold, int32_t state, ClickAction starClickBack,
                                        int32_t index) {
  star = threshold;
  status = state;
  clickAction = std::move(starClickBack);
  if (plat::ui::Label* l = starCount.get()) l->SetText(std::to_string(threshold));
  // Stopped on every bind, since only state 1 starts the effect again.
  StopFx(fx.get());

  // Runs over the cells rather than the items: cells without an item are hidden, and items beyond
  // the last cell are not shown.
  for (size_t i = 0; i < rewardProps.size(); ++i) {
    NimblyRewardItemProp* cell = rewardProps[i].get();
    if (!cell) continue;
    const std::shared_ptr<NimblyRewardItem> item = i < items.size() ? items[i] : nullptr;
    const bool shown = item && !item->itemName.empty();
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(item, false);
  }

  // The picture number counts from 1: index 0 gives number 1, with "_2" added in state 1, "_3" in
  // state 2 and nothing otherwise.
  std::string sprite = kIcon + std::to_string(index + 1);
  OnClickWrapper* tap = onBtnNimblyClick.get();
  // Drops the handler of an earlier bind, which would otherwise keep a box tappable after it
  // leaves state 1.
  if (tap) tap->onClick = nullptr;
  if (state == 1) {
    sprite += "_2";
    // The handler holds a live reference, not a bare pointer, and checks it at the tap in case the
    // component is gone.
    plat::LiveRef<NimblyPVEStarRewardProp> self(this);
    if (tap)
      tap->onClick = [self](plat::SceneObject* sender) {
        if (NimblyPVEStarRewardProp* p = self.get()) p->DoClick(sender);
      };
    PlayFx(fx.get());
  } else if (state == 2) {
    sprite += "_3";
  }
  if (plat::ui::Sprite* s = icon.get()) {
    s->SetSpriteName(sprite);
    s->MakePixelPerfect();
  }
  if (plat::ui::Label* l = starHint.get()) l->SetText(Localised("pve_hint_" + std::to_string(threshold)));
}

void NimblyPVEStarRewardProp::DoClick(plat::SceneObject*) {
  if (clickAction) clickAction(star, status);
}

void NimblyPVEStarRewardProp::OnPress(bool isDown) {
  plat::SceneObject* content = rewardPanel.get();
  if (!content) return;
  // -1 means not yet computed; the first press sets the depth one above the controller's offset,
  // and later presses reuse it.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
    if (auto* panel = content->GetComponent<plat::ui::Panel>()) panel->depth = depth;
  }
  content->SetActive(isDown);
}
