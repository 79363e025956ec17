/*
 * Fills the offer rows and reward cells of the condition gift window and formats their remaining
 * time. A row gets its name and hint dot when it is bound, while its time is written again
 * whenever the list's UpdateTimes runs. A reward cell is filled through Bind, either by its list
 * or directly by the window, and keeps the item name that a later press uses for the tooltip.
 */
#include "meta/activities/ConditionGiftList.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using widget_steps::SetShown;
using widget_steps::SetText;

void ShowSprite(const plat::LiveRef<plat::ui::Sprite>& s, bool on) {
  if (plat::ui::Sprite* sp = s.get()) sp->sceneObject()->SetActive(on);
}

}  // namespace

std::string ConditionGiftTimeText(const char* key, int64_t leaveMs) {
  const std::string text = SysDelegate::Localised(key);
  // Below one millisecond plain zeros go in, while 500 ms passes this test and gives padded zeros.
  if (leaveMs < 1) return StringFormatArgs(text, 0, 0, 0);
  const int64_t s = leaveMs / 1000;
  using LocalUtils::Utils::NimblyCompleteZero;
  // Hours are not wrapped at 24: 90,061,000 ms is 90,061 s, which gives 25 hours, 01 minute and 01
  // second.
  return StringFormatArgs(text, NimblyCompleteZero(s / 3600), NimblyCompleteZero((s / 60) % 60), NimblyCompleteZero(s % 60));
}

// ---- list rows ----

void ConditionGiftProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  hintObj = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void ConditionGiftProp::NimblyDoBindValue(const NimblyConditionGiftRespPtr& v) {
  SetText(nameLabel, v ? v->giftName : std::string());
  // Status 2 is the claimed state, so a tier still to be bought lights the dot as well as one
  // waiting to be claimed. Null tiers do not count, and an offer without tiers shows no dot.
  const bool open = v && std::any_of(v->conditionGiftTabs.begin(), v->conditionGiftTabs.end(),
                                     [](const auto& t) { return t && t->status != 2; });
  SetShown(hintObj.get(), open);
  UpdateTime();
}

void ConditionGiftProp::UpdateTime() {
  if (!val) return;
  if (val->leaveTime < 1) {
    SetText(timeLabel, SysDelegate::Localised("conditionGift_timesOut"));
    return;
  }
  // A hidden row keeps its old text while the offer runs. The run-out text above is written even
  // when the row is hidden.
  if (sceneObject()->activeInHierarchy()) SetText(timeLabel, ConditionGiftTimeText("condition_itemTime", val->leaveTime));
}

void ConditionGiftList::UpdateTimes() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<ConditionGiftProp>() : nullptr) row->UpdateTime();
}

// ---- reward cells ----

void ConditionGiftRewardItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  soulBadge = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  skillBadge = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  spiritBadge = plat::ui::At<plat::ui::Sprite>(o, "sprites", 4);
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
}

void ConditionGiftRewardItem::NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& v) { Bind(v, std::string()); }

void ConditionGiftRewardItem::PlayFx(const std::string& fxName) {
  UI3DFX* f = fx.get();
  if (!f) return;
  // A running effect is stopped before another starts, and an empty name just stops it.
  if (f->IsPlaying() || fxName.empty()) f->Stop();
  if (!fxName.empty()) f->Play(fxName, nullptr);
}

void ConditionGiftRewardItem::Bind(const std::shared_ptr<NimblyRewardItem>& reward, const std::string& fxName) {
  // The window calls Bind directly for its fixed cells, so the value is stored here too.
  val = reward;
  // Cells are reused, so an empty reward has to undo all that an earlier one left: effect, frame,
  // icon, count and badges. The cleared itemName also makes OnUiPress ignore the cell.
  if (!reward || reward->itemName.empty()) {
    itemName.clear();
    PlayFx(std::string());
    if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(kEmptyFrame);
    if (plat::ui::Sprite* l = logo.get()) l->SetSpriteName(std::string());
    SetText(countLabel, std::string());
    for (const auto* badge : {&soulBadge, &skillBadge, &spiritBadge}) ShowSprite(*badge, false);
    return;
  }
  const std::string& name = reward->itemName;
  itemName = name;
  PlayFx(fxName);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, false);
  const bool soul = name.starts_with("soul_");
  const bool spirit = name.starts_with("jiangling_");
  ShowSprite(soulBadge, soul);
  ShowSprite(spiritBadge, spirit);
  // The name's prefix decides the frame: soul_ and jiangling_ items take fixed head frames, and
  // other items take an item frame by their drop colour.
  if (soul) NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 8, false);
  else if (spirit) NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 14, false);
  else NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(name), false);
  // This call receives the soul badge and the frame, so whatever it does to them comes on top of
  // the choices made above.
  WiseSkillNimblyUIManager::LoadWiseskillChip(soulBadge ? soulBadge->sceneObject() : nullptr, name, frame.get(), false);
  const bool book = name.starts_with("skill_");
  ShowSprite(skillBadge, book);
  if (book)
    if (plat::ui::Sprite* b = skillBadge.get()) b->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
  SetText(countLabel, std::to_string(reward->count));
}

void ConditionGiftRewardItem::OnUiPress(bool pressed) {
  if (itemName.empty()) return;
  // -1 means not taken yet. The depth is one above the controller's offset, or 3 + 1 = 4 without a
  // controller, and later presses reuse it.
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 3) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, pressed, depth, false);
}
