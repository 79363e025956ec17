/*
 * Draws a reward in a slot, choosing icon, frame, stars and marks from the prefix of the reward's
 * name, and forwards presses to the shared tooltip. RewardsOf turns an award's two parallel lists
 * into reward objects, and NimblyFill spreads those over a row of slots through NimblyBindValue.
 * The bind leaves itemName and isNull behind, and OnPress relies on both. Slots are reused, so a
 * bind has to undo marks and stars left by the reward before it.
 */
#include "modes/conquest/NimblyConquerStateAwardItem.h"

#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/Log.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"

using namespace conquest_detail;

namespace {

void Show(plat::ui::Sprite* s, bool on) {
  if (s) s->sceneObject()->SetActive(on);
}

}  // namespace

void NimblyConquerStateAwardItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  lbName = At<plat::ui::Label>(o, "labels", 0);
  lbDesc = At<plat::ui::Label>(o, "labels", 1);
  count = At<plat::ui::Label>(o, "labels", 2);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  itemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  soul = At<plat::ui::Sprite>(o, "sprites", 2);
  jiangling = ObjectAt(o, "objects", 0);
  starRoot = ObjectAt(o, "objects", 1);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
}

void NimblyConquerStateAwardItem::NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& reward) {
  // Hidden up front so that the early return for an empty slot leaves no mark behind; the filled
  // path sets it again near its end.
  SetActive(jiangling.get(), false);
  if (!reward || reward->itemName.empty()) {
    NimblyStarHelper::NimblyClearStar(starRoot.get());
    if (plat::ui::Sprite* l = logo.get()) l->SetSpriteName(std::string());
    if (plat::ui::Label* c = count.get()) c->SetText(std::string());
    itemName.clear();
    // Makes OnPress ignore the slot, so the cleared name never reaches the tooltip.
    isNull = true;
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), -1, true);
    Show(soul.get(), false);
    return;
  }
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
  isNull = false;
  itemName = reward->itemName;
  if (plat::ui::Label* c = count.get()) c->SetText(std::to_string(reward->count));
  // A name beginning with "[" is drawn under one shared key: icon, title, description and frame
  // below all use this value, while itemName stays as given.
  const std::string shown = itemName.starts_with("[") ? std::string(NimblyStarHelper::KEY_TONGYONGCAILIAO) : itemName;
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), shown, true);
  if (plat::ui::Label* l = lbName.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(shown));
  if (plat::ui::Label* l = lbDesc.get()) l->SetText(NimblyDropHelper::NimblyDropDescription(shown));
  // Stars are drawn for "wujiang_" names alone, so they are cleared before the branches; otherwise
  // a soul or an item bound next would keep the old ones.
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  if (shown.starts_with("soul_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 8, true);
  } else if (shown.starts_with("wujiang_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 0, true);
    const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", shown, "initialstar");
    // The stars take their depth from the name label, or 0 when the slot has no such label.
    NimblyStarHelper::NimblyShowStar(starRoot.get(), stars, lbName ? lbName->depth : 0, plat::Vec3{0, 0, 0},
                                     plat::Vec3{12, 0, 0}, 13, true, true);
  } else if (shown.starts_with("jiangling_")) {
    NimblyStarHelper::NimblyBindHeadFrame(itemFrame.get(), 14, true);
  } else {
    NimblyStarHelper::NimblyBindItemFrame(itemFrame.get(), NimblyDropHelper::NimblyDropColor(shown), true);
  }
  SetActive(jiangling.get(), shown.starts_with("jiangling_"));
  const bool book = shown.starts_with("skill_");
  // Set on each bind, not just for books, so the corner disappears when a "skill_" reward gives
  // way to another kind.
  Show(soul.get(), book);
  if (book)
    if (plat::ui::Sprite* s = soul.get()) s->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(shown));
}

// Runs for press and release alike, and isDown tells the tooltip which one it is. The depth is
// worked out once and then kept, with -1 meaning not yet taken: an offset of 20 gives 21, and
// without a controller it is 1.
void NimblyConquerStateAwardItem::OnPress(bool isDown) {
  if (isNull) return;
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}

void NimblyConquerStateAwardItem::NimblyFill(const std::vector<plat::LiveRef<NimblyConquerStateAwardItem>>& slots,
                                             const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards) {
  // The loop runs over the slots, so with four slots and six rewards the last two rewards are not
  // shown. A slot that is gone is skipped together with its reward, and the others keep their own
  // index.
  for (size_t i = 0; i < slots.size(); ++i)
    if (NimblyConquerStateAwardItem* s = slots[i].get()) s->NimblyBindValue(i < rewards.size() ? rewards[i] : nullptr);
}

std::vector<std::shared_ptr<NimblyRewardItem>> NimblyConquerStateAwardItem::RewardsOf(
    const std::vector<std::string>& awardId, const std::vector<int32_t>& num) {
  if (awardId.size() != num.size())
    plat::EngineLog::Warning("conquest pass award: " + std::to_string(awardId.size()) + " rewards with " +
                             std::to_string(num.size()) + " counts; paired up to the shorter list");
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  // Both bounds are checked, so three names with two counts give two rewards and the third name is
  // dropped.
  for (size_t i = 0; i < awardId.size() && i < num.size(); ++i) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = awardId[i];
    r->count = num[i];
    out.push_back(std::move(r));
  }
  return out;
}
