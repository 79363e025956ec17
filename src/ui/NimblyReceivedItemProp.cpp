/*
 * Shows a received reward in one of three forms: an empty slot, a fight soul or an ordinary item,
 * each with its own object that is switched on while the other two are off. NimblyDoBindValue
 * picks the form from the item name, and for ordinary items a further prefix check sets the badge,
 * stars and frame. It also leaves isNull, itemName and depth for OnPress, which decides from them
 * whether and where a description appears.
 */
#include "ui/NimblyReceivedItemProp.h"

#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

// Without a UI controller the offset falls back to 3.
int32_t DepthOffset() {
  UIController* c = UIController::instance();
  return c ? c->CalcDepthOffset() : 3;
}

void SetSpriteActive(const plat::LiveRef<plat::ui::Sprite>& s, bool on) {
  if (plat::ui::Sprite* sp = s.get()) sp->sceneObject()->SetActive(on);
}

using widget_steps::SetText;

}  // namespace

// Must run before a bind, which does not look up widgets itself. The indices have to match the
// order of the cell asset's lists.
void NimblyReceivedItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  lbName = At<plat::ui::Label>(o, "labels", 0);
  lbCount = At<plat::ui::Label>(o, "labels", 1);
  fightsoulName = At<plat::ui::Label>(o, "labels", 2);
  fightsoulCount = At<plat::ui::Label>(o, "labels", 3);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  itemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  soul = At<plat::ui::Sprite>(o, "sprites", 2);
  jinengshu = At<plat::ui::Sprite>(o, "sprites", 3);
  fightsoulFrame = At<plat::ui::Sprite>(o, "sprites", 4);
  jiangling = At<plat::ui::Sprite>(o, "sprites", 5);
  fightSoulIcon = At<plat::ui::Sprite>(o, "sprites", 6);
  itemObj = ObjectAt(o, "objects", 0);
  fightsoulObj = ObjectAt(o, "objects", 1);
  starRoot = ObjectAt(o, "objects", 2);
  emptyObj = ObjectAt(o, "objects", 3);
}

void NimblyReceivedItemProp::NimblyDoBindValue(const NimblyRewardItemPtr& val) {
  // An empty name is treated like a missing reward. jiangling and jinengshu are switched off one
  // by one here because an earlier item may have left them on.
  if (!val || val->itemName.empty()) {
    isNull = true;
    itemName.clear();
    SetActive(emptyObj.get(), true);
    SetActive(itemObj.get(), false);
    SetActive(fightsoulObj.get(), false);
    SetSpriteActive(jiangling, false);
    SetSpriteActive(jinengshu, false);
    return;
  }
  const std::string& name = val->itemName;
  SetActive(emptyObj.get(), false);
  isNull = false;
  itemName = name;
  const std::string count = "x" + std::to_string(val->count);
  if (name.starts_with("fightsoul_")) {
    // Marks the cell as null although it shows something, so that OnPress opens no description for
    // a fight soul; itemName stays set.
    isNull = true;
    SetActive(fightsoulObj.get(), true);
    SetActive(itemObj.get(), false);
    SetSpriteActive(jinengshu, false);
    SetSpriteActive(jiangling, false);
    const NimblyFightSoulHelper::Info info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(name);
    if (plat::ui::Sprite* f = fightsoulFrame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(info.star));
    NimblyFightSoulHelper::BindIconSprite(fightSoulIcon.get(), info.type, info.star, info.subType, false);
    // The name is looked up by type and subtype, so type 2 with subtype 3 uses the key
    // "fightsoul_2_3"; the star does not enter the key but sets the colour below.
    SetText(fightsoulName, Localised("fightsoul_" + std::to_string(info.type) + "_" + std::to_string(info.subType)));
    if (plat::ui::Label* l = fightsoulName.get()) l->color = NimblyFightSoulHelper::NimblyStarColor(info.star);
    SetText(fightsoulCount, count);
    return;
  }
  SetActive(itemObj.get(), true);
  SetActive(fightsoulObj.get(), false);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, false);
  SetText(lbName, NimblyDropHelper::NimblyDropTitle(name));
  SetText(lbCount, count);
  // Needed before the branches, since only a general draws stars and a reused cell may still hold
  // some.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (name.starts_with("soul_")) {
    SetSpriteActive(soul, true);
    SetSpriteActive(jiangling, false);
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 8, false);
  } else if (name.starts_with("jiangling_")) {
    SetSpriteActive(soul, false);
    SetSpriteActive(jiangling, true);
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 14, false);
  } else if (name.starts_with("wujiang_")) {
    SetSpriteActive(soul, false);
    SetSpriteActive(jiangling, false);
    NimblyShowGeneralStars(starRoot.get(), name, lbName ? lbName->depth : 0);
    // Overrides the count set above; generals show stars instead.
    SetText(lbCount, std::string());
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 0, false);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), NimblyDropHelper::NimblyDropColor(name), false);
    SetSpriteActive(soul, false);
    SetSpriteActive(jiangling, false);
  }
  // Comes after the branches, because each of them sets the soul badge and the frame that are
  // handed over here.
  WiseSkillNimblyUIManager::LoadWiseskillChip(soul ? soul->sceneObject() : nullptr, name, itemFrame.get(), false);
  // Kept apart from the chain above: a skill_ name also takes its plain branch for the frame, then
  // gains this extra icon. The else hides an icon left by an earlier skill.
  if (name.starts_with("skill_")) {
    SetSpriteActive(jinengshu, true);
    if (plat::ui::Sprite* j = jinengshu.get()) j->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
  } else {
    SetSpriteActive(jinengshu, false);
  }
}

void NimblyReceivedItemProp::OnPress(bool isDown) {
  if (isNull) return;
  // A depth of -1 means not yet set. It is worked out on the first press and kept, so later
  // presses reuse it; with no controller it becomes 3 + 1 = 4.
  if (depth == -1) depth = DepthOffset() + 1;
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}
