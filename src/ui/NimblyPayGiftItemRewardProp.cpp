/*
 * Draws one reward into a cell that may have shown another before, choosing badge, frame, stars
 * and count by the prefix of the item name. Binding resolves the widgets if needed, hides the cell
 * for an unusable reward, sets what the kinds share and then lets one prefix branch adjust it.
 * BindCells applies this to a whole row.
 */
#include "ui/NimblyPayGiftItemRewardProp.h"

#include <string>

#include "platform/widgets/ScrollView.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblyPayGiftItemRewardProp::InitItem() { TakeWidgets(); }

void NimblyPayGiftItemRewardProp::TakeWidgets() {
  // logo doubles as the mark that the lookup is done, which lets a bind come before InitItem
  // without repeating the work later.
  if (logo) return;
  plat::SceneObject* o = sceneObject();
  labelCount = At<plat::ui::Label>(o, "labels", 2);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  if (plat::SceneObject* badge = ObjectAt(o, "objects", 0)) chipSprite = badge->GetComponent<plat::ui::Sprite>();
  starRoot = ObjectAt(o, "objects", 1);
}

void NimblyPayGiftItemRewardProp::Hide() {
  isNull = true;
  SetActive(sceneObject(), false);
}

void NimblyPayGiftItemRewardProp::NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& item, bool normalSize) {
  if (!item) return Hide();
  NimblyBindValue(*item, normalSize);
}

void NimblyPayGiftItemRewardProp::NimblyBindValue(const NimblyRewardItem& item, bool normalSize) {
  TakeWidgets();
  const std::string& name = item.itemName;
  // Leaves before any widget is touched, so a hidden cell keeps its old picture until the next
  // valid bind.
  if (name.empty() || item.count < 1) return Hide();
  isNull = false;
  itemName = name;
  SetActive(sceneObject(), true);
  plat::SceneObject* chipObj = chipSprite ? chipSprite->sceneObject() : nullptr;
  if (plat::ui::Sprite* c = chipSprite.get()) c->SetSpriteName(name.starts_with("jiangling_") ? kSpiritBadge : kPieceBadge);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, normalSize);
  if (plat::ui::Label* l = labelCount.get()) l->SetText("x" + std::to_string(item.count));
  // Stars are drawn in the wujiang_ branch alone, so a reused cell would keep a former general's
  // stars without this.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (name.starts_with("soul_")) {
    SetActive(chipObj, true);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 8, normalSize);
  } else if (name.starts_with("wujiang_")) {
    SetActive(chipObj, false);
    // The depth passed is one above the frame's: a frame at 4 gives 5, and a missing frame gives
    // 1.
    NimblyShowGeneralStars(starRoot.get(), name, spItemFrame ? spItemFrame->depth + 1 : 1);
    // Blanks the count written above, since the star row takes its place.
    if (plat::ui::Label* l = labelCount.get()) l->SetText(std::string());
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 0, normalSize);
  } else if (name.starts_with("jiangling_")) {
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 14, true);
    SetActive(chipObj, true);
  } else {
    SetActive(chipObj, name.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(spItemFrame.get(), NimblyDropHelper::NimblyDropColor(name), normalSize);
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(chipObj, name, spItemFrame.get(), normalSize);
}

void NimblyPayGiftItemRewardProp::BindCells(std::span<const plat::LiveRef<NimblyPayGiftItemRewardProp>> cells,
                                            const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool slider) {
  // With four cells and two rewards, cells 0 and 1 are bound and 2 and 3 hidden; rewards beyond
  // the last cell are not shown.
  for (size_t i = 0; i < cells.size(); ++i) {
    NimblyPayGiftItemRewardProp* cell = cells[i].get();
    if (!cell) continue;
    if (i < rewards.size()) {
      // Activation must precede the bind, which may hide the cell again for a null entry or a
      // count below 1.
      cell->sceneObject()->SetActive(true);
      cell->NimblyBindValue(rewards[i], true);
    } else {
      cell->sceneObject()->SetActive(false);
    }
    if (auto* drag = cell->sceneObject()->GetComponent<plat::ui::DragScroll>()) drag->SetEnabled(slider);
  }
}
