/*
 * Shows one reward with its description, choosing frame and mark from the prefix of the item's
 * name. SetUp caches the widgets that NimblyBindValue then writes, so it has to run first.
 */
#include "modes/stages/NimblyPVERewardItemProp.h"

#include "modes/stages/StageWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"

using namespace stages_detail;

void NimblyPVERewardItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  desc = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  soul = ObjectAt(o, "objects", 0);
}

void NimblyPVERewardItemProp::NimblyBindValue(const std::string& itemName, const std::string& descVal) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), itemName, true);
  if (plat::ui::Label* l = desc.get()) l->SetText(descVal);
  if (itemName.starts_with("soul_") || itemName.starts_with("wujiang_"))
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 4, true);
  else
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(itemName), true);
  // This must come before the wise-skill step: a "wiseskillChip_" name does not start with
  // "chip_", so the mark is switched off here and then handed to that step.
  SetActive(soul.get(), itemName.starts_with("soul_") || itemName.starts_with("chip_"));
  // Wise-skill chips take their mark (the helper would also give souls the frame of break level 8).
  if (itemName.starts_with("wiseskillChip_")) WiseSkillNimblyUIManager::LoadWiseskillChip(soul.get(), itemName, frame.get(), true);
}
