/*
 * Draws one pass reward milestone and decides whether it is received, claimable or still ahead.
 * NimblyBindValue picks the next milestone and the all-received flag of the difficulty from the
 * session, compares them with the row, and arms the tap and effect only for a claimable row.
 * DoClick then hands the bound reward to the host's callback, while OnPress independently shows
 * the detail panel as long as the row is held.
 */
#include "modes/stages/NimblyPassRewardProp.h"

#include "modes/stages/NimblyPassRewardTbl.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

// ---- the pass reward row ----

void NimblyPassRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  desc = At<plat::ui::Label>(o, "labels", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 1);
  starRoot = ObjectAt(o, "objects", 0);
  detailPanel = ObjectAt(o, "objects", 1);
  receivedObj = ObjectAt(o, "objects", 2);
  if (plat::SceneObject* target = ObjectAt(o, "clicks", 0)) clickWrapper = target->GetOrAddComponent<OnClickWrapper>();
  fx = o->GetComponentInChildren<UI3DFX>(true);
  items.clear();
  // Absent cells are skipped, so items closes up: with cell 1 absent, the second reward goes to
  // cell 2.
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "rewards", static_cast<size_t>(i)))
      items.emplace_back(cell->GetOrAddComponent<NimblyRewardItemProp>());
  SetActive(detailPanel.get(), false);
}

void NimblyPassRewardProp::NimblyBindValue(int32_t, const std::shared_ptr<NimblyPassReward>& val, ClickAction clickEvent,
                                           int32_t model, int32_t curLevelId) {
  clickAction = std::move(clickEvent);
  myVal = val;
  SetActive(starRoot.get(), model == 0);
  // A null reward leaves the old drawing in place, but DoClick does nothing because myVal is now
  // null.
  if (!val) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  int32_t next = 0;
  // Starting from true keeps the row from being claimable when there is no session to ask.
  bool allReceived = true;
  if (model == 0) {
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), "atlas_head", "ui_head_npc132", false);
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyPassRewardTbl::NimblygetColor(val->levelId), false);
    const int32_t frameDepth = frame ? frame->depth : 0;
    NimblyStarHelper::NimblyShowStar(starRoot.get(), NimblyPassRewardTbl::NimblygetStar(val->levelId), frameDepth + 1,
                                     {0, 0, 0}, {10, 0, 0}, 11, true, true);
    if (h) {
      next = h->NimblyNextPassRewardLevelId;
      allReceived = h->PassRewardAllReceived();
    }
  } else {
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), "atlas_item_1", "ui_item_box3", false);
    if (h) {
      next = model == 1 ? h->NimblyNextHardPassRewardLevelId : h->NimblyNextHellPassRewardLevelId;
      allReceived = model == 1 ? h->PassHardRewardAllReceived() : h->PassHellRewardAllReceived();
    }
  }
  // With next at 20, row 10 is received, row 20 is claimable once curLevelId is 20 or more, and
  // row 30 is neither.
  SetActive(receivedObj.get(), val->levelId < next);
  const bool claimable = curLevelId >= next && next == val->levelId && !allReceived;
  if (plat::ui::Label* l = desc.get()) l->SetText(NimblyPassRewardTbl::NimblygetDesc(val->levelId).value_or(std::string()));

  OnClickWrapper* tap = clickWrapper.get();
  // Cleared on every binding, or a row that was claimable before would keep its old handler.
  if (tap) tap->onClick = nullptr;
  if (claimable) {
    plat::LiveRef<NimblyPassRewardProp> self(this);
    if (tap)
      tap->onClick = [self](plat::SceneObject* sender) {
        if (NimblyPassRewardProp* p = self.get()) p->DoClick(sender);
      };
    PlayFx(fx.get());
  } else {
    StopFx(fx.get());
  }

  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  const auto& rewards = val->rewardItems ? *val->rewardItems : kNone;
  // The loop runs over the cells, not the rewards: cells without a reward are hidden, and rewards
  // beyond the last cell are not drawn.
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    const bool shown = i < rewards.size() && rewards[i];
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(rewards[i], false);
  }
}

void NimblyPassRewardProp::DoClick(plat::SceneObject*) {
  if (clickAction && myVal) clickAction(myVal);
}

void NimblyPassRewardProp::OnPress(bool isDown) {
  plat::SceneObject* panelObj = detailPanel.get();
  if (!panelObj) return;
  // -1 means the depth is not taken yet. Later presses reuse the first value, which is 1 when
  // there is no controller.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
    if (auto* panel = panelObj->GetComponent<plat::ui::Panel>()) panel->depth = depth;
  }
  panelObj->SetActive(isDown);
}
