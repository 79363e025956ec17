/*
 * Draws one drop, choosing frame, chip mark, stars and count by the prefix of its name. Binding
 * also stores the name and whether the row is empty, which OnPress needs for the tooltip. Since a
 * row can be bound again, each binding of a drop sets or clears the parts that an earlier one may
 * have left.
 */
#include "battle/windows/NimblyBattleEndItemProp.h"

#include "battle/windows/detail/EndWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"

using namespace end_detail;

void NimblyBattleEndItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  jinengshu = At<plat::ui::Sprite>(o, "sprites", 2);
  count = At<plat::ui::Label>(o, "labels", 0);
  chipSprite = At<plat::ui::Sprite>(o, "objects", 0);
  starRoot = ObjectAt(o, "objects", 1);
}

void NimblyBattleEndItemProp::NimblyDoBindValue(const std::shared_ptr<BattleDropItem>& item) {
  if (!item) {
    // itemName keeps its former value on an empty row, so this flag is what stops OnPress from
    // showing the old drop's tooltip.
    isNull = true;
    ShowRowContent(sceneObject(), false);
    return;
  }
  isNull = false;
  itemName = item->name;
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  const std::string& name = item->name;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, true);
  if (plat::ui::Sprite* s = icon.get()) s->SetDimensions(76, 76);
  // The picture is chosen before it is known whether the mark will be shown; the branches below
  // switch its object on or off.
  if (plat::ui::Sprite* c = chipSprite.get())
    c->SetSpriteName(name.starts_with("jiangling_") ? "ui_com_jiangling01" : "ui_com_jianghun1");
  SetText(count.get(), "x" + std::to_string(item->count));
  // Only the "wujiang_" branch adds stars, so those of an earlier general must go first.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  plat::SceneObject* chip = chipSprite ? chipSprite->sceneObject() : nullptr;
  if (name.starts_with("soul_")) {
    SetActive(chip, true);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 8, true);
  } else if (name.starts_with("wujiang_")) {
    SetActive(chip, false);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 0, true);
    // The star count is the "initialstar" entry of table "actor" under the drop's full name,
    // prefix included.
    const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", name, "initialstar");
    NimblyStarHelper::NimblyShowStar(starRoot.get(), stars, icon ? icon->depth : 0, {0, 0, 0}, {12, 0, 0}, 13, true,
                                     true);
    // Blanks the "x" count written above: a general is shown with stars instead.
    SetText(count.get(), std::string());
  } else if (name.starts_with("jiangling_")) {
    SetActive(chip, true);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 14, true);
  } else {
    // Among the remaining drops just the "chip_" ones carry the mark, and the frame follows the
    // drop's colour.
    SetActive(chip, name.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(spItemFrame.get(), NimblyDropHelper::NimblyDropColor(name), true);
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(chip, name, spItemFrame.get(), true);
  // Sized after the calls that receive the frame, so every kind of drop ends at 88 by 88.
  if (plat::ui::Sprite* f = spItemFrame.get()) f->SetDimensions(88, 88);
  // A "skill_" drop has already taken the general branch above; this adds its extra sprite, which
  // other drops must hide.
  if (name.starts_with("skill_")) {
    SetShown(jinengshu.get(), true);
    if (plat::ui::Sprite* j = jinengshu.get()) j->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
  } else {
    SetShown(jinengshu.get(), false);
  }
}

void NimblyBattleEndItemProp::OnPress(bool isDown) {
  if (isNull) return;
  // -1 means not yet worked out. An offset of 30 gives depth 31, and without a controller the
  // depth is 1.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth);
}
