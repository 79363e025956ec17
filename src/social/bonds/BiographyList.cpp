/*
 * Fills a list of chapter rows, each with a lock state, an unlock text and two reward cells.
 * BiographyList gives a row its detail and index before the base class binds the value, because
 * the row builds its unlock text from both. The row then passes its rewards to the cells, which
 * choose their look from the prefix of the item name. Pressing a row that is not yet open shows
 * its detail panel until release.
 */
#include "social/bonds/BiographyList.h"

#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"

using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// rfind with position 0 tests the start of the string and nothing further, so "fightsoul_1" does
// not count as starting with "soul_".
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void ShowSprite(const plat::LiveRef<plat::ui::Sprite>& s, bool on) {
  if (plat::ui::Sprite* p = s.get()) SetShown(p->sceneObject(), on);
}

}  // namespace

// ---- the reward cell ----

void BiographyRewardItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  countLabel = At<plat::ui::Label>(o, "labels", 1);
  soulNameLabel = At<plat::ui::Label>(o, "labels", 2);
  soulCountLabel = At<plat::ui::Label>(o, "labels", 3);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  soulMark = At<plat::ui::Sprite>(o, "sprites", 2);
  skillBookMark = At<plat::ui::Sprite>(o, "sprites", 3);
  soulFrame = At<plat::ui::Sprite>(o, "sprites", 4);
  jianglingMark = At<plat::ui::Sprite>(o, "sprites", 5);
  itemGroup = plat::ui::ObjectAt(o, "objects", 0);
  soulGroup = plat::ui::ObjectAt(o, "objects", 1);
  starParent = plat::ui::ObjectAt(o, "objects", 2);
  emptyObj = plat::ui::ObjectAt(o, "objects", 3);
  effect = At<UI3DFX>(o, "effects", 0);
}

// Cells can be bound again with another reward, so each path switches marks and groups off as well
// as on; a mark left out of a branch would remain from the previous reward. A null reward is
// treated like one with an empty name.
void BiographyRewardItem::NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& reward) {
  const std::string name = reward ? reward->itemName : std::string();
  const int32_t count = reward ? reward->count : 0;
  auto showEmpty = [this] {
    SetShown(emptyObj.get(), true);
    SetShown(itemGroup.get(), false);
    SetShown(soulGroup.get(), false);
    ShowSprite(jianglingMark, false);
    ShowSprite(skillBookMark, false);
  };
  if (name.empty()) return showEmpty();
  if (StartsWith(name, "fightsoul_")) {
    const NimblyFightSoulHelper::Info info = NimblyFightSoulHelper::NimblyGetFighSoulInfo(name);
    // an id that does not parse is drawn as an empty cell
    if (info == NimblyFightSoulHelper::Info{}) return showEmpty();
    SetShown(emptyObj.get(), false);
    SetShown(itemGroup.get(), false);
    SetShown(soulGroup.get(), true);
    if (plat::ui::Sprite* f = soulFrame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(info.star));
    SetText(soulNameLabel, L("fightsoul_" + std::to_string(info.type) + "_" + std::to_string(info.subType)));
    if (plat::ui::Label* l = soulNameLabel.get()) l->color = NimblyFightSoulHelper::NimblyStarColor(info.star);
    SetText(soulCountLabel, "x" + std::to_string(count));
    ShowSprite(skillBookMark, false);
    ShowSprite(jianglingMark, false);
    return;
  }
  SetShown(emptyObj.get(), false);
  SetShown(soulGroup.get(), false);
  SetShown(itemGroup.get(), true);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, true);
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(name));
  SetText(countLabel, "x" + std::to_string(count));
  const int32_t starDepth = nameLabel.get() ? nameLabel.get()->depth : 0;
  // Passes zero stars for every ordinary item first, so that a count from an earlier binding is
  // replaced; the wujiang_ branch below calls it again with the real number.
  if (plat::SceneObject* s = starParent.get()) NimblyStarHelper::NimblyShowStar(s, 0, starDepth, {0, 0, 0}, {12, 0, 0}, 13);
  if (StartsWith(name, "soul_")) {
    ShowSprite(soulMark, true);
    ShowSprite(jianglingMark, false);
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 8, true);
  } else if (StartsWith(name, "jiangling_")) {
    ShowSprite(soulMark, false);
    ShowSprite(jianglingMark, true);
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 14, true);
  } else if (StartsWith(name, "wujiang_")) {
    ShowSprite(soulMark, false);
    ShowSprite(jianglingMark, false);
    const auto stars = ResTableFullNameWrapper::GetItem("actor", name, "initialstar").value_or("");
    int32_t n = 0;
    // The table holds the star count as text. "5" gives 5, while an empty, non-numeric or
    // out-of-range value gives 0 instead of letting the exception leave the binding.
    try {
      n = stars.empty() ? 0 : std::stoi(stars);
    } catch (...) {
      n = 0;
    }
    if (plat::SceneObject* s = starParent.get()) NimblyStarHelper::NimblyShowStar(s, n, starDepth, {0, 0, 0}, {12, 0, 0}, 13);
    SetText(countLabel, "");
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(name), true);
    ShowSprite(soulMark, false);
    ShowSprite(jianglingMark, false);
  }
  // Runs after the prefix branches because it is given the same soulMark object and frame that
  // they have just set.
  plat::ui::Sprite* mark = soulMark.get();
  WiseSkillNimblyUIManager::LoadWiseskillChip(mark ? mark->sceneObject() : nullptr, name, frame.get(), true);
  const bool book = StartsWith(name, "skill_");
  ShowSprite(skillBookMark, book);
  if (book)
    if (plat::ui::Sprite* b = skillBookMark.get()) b->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
}

// ---- the chapter row ----

void BiographyItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  unlockLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  lockSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  detailPanel = plat::ui::ObjectAt(o, "objects", 0);
  // Object 0 is the detail panel, so cell i uses object i + 1. If an object is missing, its
  // reference stays unset and binding skips that cell.
  for (size_t i = 0; i < 2; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i + 1)) rewards[i] = c->GetOrAddComponent<BiographyRewardItem>();
}

// The index counts from 0 and the text keys from 1: index 2 with sex 1 looks up
// "FemaleRelation_3". Any sex other than 0 or 1 gives an empty text.
std::string BiographyItem::GetUnlockCondition(int32_t index, int32_t sex) {
  const char* prefix = sex == 0 ? "MaleRelation_" : sex == 1 ? "FemaleRelation_" : nullptr;
  if (!prefix) return std::string();
  return StringFormatArgs(L("Sworn_Lock"), L(prefix + std::to_string(index + 1)));
}

// Needs detail and index to be set already. Status 2 hides the lock and sets isClose, which turns
// OnPress off; other values stay locked, with status 1 using a different lock sprite. A null
// chapter counts as status 0 and empties both cells, and a missing favorInfo counts as sex 0.
void BiographyItem::NimblyDoBindValue(const BiographyInfoPtr& chapter) {
  isClose = false;
  const int32_t sex = detail && detail->favorInfo ? detail->favorInfo->sex : 0;
  SetText(unlockLabel, GetUnlockCondition(index, sex));
  ShowSprite(lockSprite, true);
  const int32_t status = chapter ? chapter->status : 0;
  plat::SceneObject* bg = background.get() ? background.get()->sceneObject() : nullptr;
  plat::SceneObject* unlock = unlockLabel.get() ? unlockLabel.get()->sceneObject() : nullptr;
  if (status == 2) {
    ShowSprite(lockSprite, false);
    SetShown(bg, false);
    SetShown(unlock, false);
    isClose = true;
  } else {
    if (plat::ui::Sprite* s = lockSprite.get()) s->SetSpriteName(status == 1 ? "ui_com_suo1" : "ui_com_suo");
    SetShown(bg, true);
    SetShown(unlock, true);
  }
  for (size_t i = 0; i < 2; ++i)
    if (BiographyRewardItem* cell = rewards[i].get())
      cell->NimblyDoBindValue(chapter && i < chapter->rewards.size() ? chapter->rewards[i] : nullptr);
  SetShown(detailPanel.get(), false);
}

void BiographyItem::OnPress(bool isDown) {
  if (isClose) return;
  plat::SceneObject* d = detailPanel.get();
  if (!d) return;
  // A negative depth means not yet computed. The first press stores the controller's offset plus
  // 1, so an offset of 4 gives 5 and no controller gives 1; later presses reuse it.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (auto* p = d->GetComponent<plat::ui::Panel>()) p->depth = depth;
  SetShown(d, isDown);
}

// ---- the list ----

void BiographyList::NimblyBindValue(const BiographyInfoPtr& v, plat::SceneObject* obj) {
  if (BiographyItem* row = obj ? obj->GetComponent<BiographyItem>() : nullptr) {
    row->detail = detail;
    // Stays at -1 when the value is not in the list. With duplicates, the first match decides the
    // index.
    row->index = -1;
    if (dataValues)
      for (size_t i = 0; i < dataValues->size(); ++i)
        if ((*dataValues)[i] == v) {
          row->index = static_cast<int32_t>(i);
          break;
        }
  }
  NimblyCheckedListBase<BiographyInfoPtr>::NimblyBindValue(v, obj);
}
