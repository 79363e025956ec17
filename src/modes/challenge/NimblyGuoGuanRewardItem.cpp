/*
 * Fills one reward cell from a reward record and reveals its details on a press. The widget
 * references are taken once, by SetUp or by the first bind, whichever comes first, so a window may
 * bind a cell before its SetUp has run. Binding stores the reward in `drop`, and OnPress reads
 * that same field to decide whether there is anything to show.
 */
#include "modes/challenge/NimblyGuoGuanRewardItem.h"

#include <utility>

#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/PressedPanel.h"
#include "ui/WiseSkillNimblyUIManager.h"

using namespace challenge_detail;

void NimblyGuoGuanRewardItem::SetUp() { TakeWidgets(); }

void NimblyGuoGuanRewardItem::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  // `taken_` is set only once WidgetLists is found, so a call made before that component exists
  // leaves the next call free to try again.
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  nameLabel = At<plat::ui::Label>(o, "labels", 1);
  descLabel = At<plat::ui::Label>(o, "labels", 2);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  soulMark = At<plat::ui::Sprite>(o, "sprites", 2);
  bookMark = At<plat::ui::Sprite>(o, "sprites", 3);
  starRoot = ObjectAt(o, "objects", 0);
  detailObj = ObjectAt(o, "objects", 1);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
}

std::string NimblyGuoGuanRewardItem::ShownName(const std::string& itemName) {
  return itemName.starts_with("[") ? std::string(kGenericMaterial) : itemName;
}

namespace {

plat::SceneObject* ObjOf(plat::ui::Sprite* s) { return s ? s->sceneObject() : nullptr; }

}  // namespace

void NimblyGuoGuanRewardItem::NimblyBindValue(std::shared_ptr<NimblyRewardItem> reward) {
  TakeWidgets();
  drop = std::move(reward);
  // The cell can be bound again at any time, so the details of the previous reward are hidden
  // first.
  SetActive(detailObj.get(), false);
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
  if (!drop) {
    SetActive(countLabel ? countLabel->sceneObject() : nullptr, false);
    NimblyStarHelper::NimblyClearStar(starRoot.get());
    if (plat::ui::Sprite* s = logo.get()) s->SetSpriteName(std::string());
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, true);
    SetActive(ObjOf(soulMark.get()), false);
    SetActive(ObjOf(bookMark.get()), false);
    return;
  }
  // Undoes the hiding done by an earlier empty bind.
  SetActive(countLabel ? countLabel->sceneObject() : nullptr, true);
  SetText(countLabel.get(), "x" + std::to_string(drop->count));
  const std::string name = ShownName(drop->itemName);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, true);
  SetText(nameLabel.get(), NimblyDropHelper::NimblyDropTitle(name));
  SetText(descLabel.get(), NimblyDropHelper::NimblyDropDescription(name));
  SetActive(ObjOf(soulMark.get()), name.starts_with("soul_") || name.starts_with("chip_"));
  // Stars of an earlier general would otherwise stay, since only the "wujiang_" branch below draws
  // new ones.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (name.starts_with("wujiang_")) {
    NimblyShowGeneralStars(starRoot.get(), name, nameLabel ? nameLabel->depth : 0);
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
  } else if (name.starts_with("soul_")) {
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 8, true);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(name), true);
  }
  // Comes after the mark and the frame are set, because it is handed both of them to work on.
  WiseSkillNimblyUIManager::LoadWiseskillChip(ObjOf(soulMark.get()), name, frame.get(), true);
  const bool book = name.starts_with("skill_");
  SetActive(ObjOf(bookMark.get()), book);
  if (book)
    if (plat::ui::Sprite* s = bookMark.get()) s->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
}

void NimblyGuoGuanRewardItem::OnPress(bool isDown) {
  // An empty cell ignores presses, so the old name and description, which an empty bind leaves in
  // the labels, are not brought up.
  if (!drop) return;
  SetActive(detailObj.get(), isDown);
  ShowPanelWhilePressed(detailPanel.get(), depth, isDown);
}
