/*
 * Decides whether one research offer can be bought and draws its texts and two buttons to match.
 * The bind works out a single enabled flag from the money test and the level and count limits and
 * gives it to both buttons, so they are usable or not together. Balances are read from the shared
 * data holder on each call and not kept here, so a change in money shows only after another bind.
 */
#include "guild/legion/NimblyLegionTechResearch.h"

#include <string>

#include "core/Format.h"
#include "generals/GeneralTables.h"
#include "guild/legion/detail/LegionSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

int32_t NimblyLegionTechResearch::NimblyGetTokenCount() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyPackageItemInfo> item = h ? h->NimblyGetPackageItem(NimblyLegionTechTbl::Token_Key) : nullptr;
  return item ? item->count : 0;
}

void NimblyLegionTechResearch::SetUp() {
  plat::SceneObject* o = sceneObject();
  needVal = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  title = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  title1 = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  btn = plat::ui::ObjectAt(o, "objects", 0);
  tenbtn = plat::ui::ObjectAt(o, "objects", 1);
}

bool NimblyLegionTechResearch::NimblyGetIsMoneyEnough(const std::shared_ptr<NimblyLegionResearch>& research) {
  if (!research) return false;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The balance only has to reach the price: 50 gold passes a price of 50, and 49 does not. A
  // missing holder or player record counts as not enough.
  switch (research->researchType) {
    case NimblyLegionResearchType::Contribution:
      return h && h->playerInfo && h->playerInfo->jt >= research->needVal;
    case NimblyLegionResearchType::Gold:
      return h && h->playerInfo && h->playerInfo->gold >= research->needVal;
    case NimblyLegionResearchType::Token: {
      std::shared_ptr<NimblyPackageItemInfo> item = h ? h->NimblyGetPackageItem(NimblyLegionTechTbl::Token_Key) : nullptr;
      return item && item->count >= research->needVal;  // an absent item is never enough
    }
    default:
      return false;
  }
}

int32_t NimblyLegionTechResearch::NimblyGetResearchCount(const NimblyLegionResearch& research) {
  // A total of -1 with 7 tokens held gives 7; a total of 10 with 3 left gives 3.
  return research.totalCount == -1 ? NimblyGetTokenCount() : research.leaveCount;
}

void NimblyLegionTechResearch::NimblyBindValue(const std::shared_ptr<NimblyLegionResearch>& research,
                                               const std::shared_ptr<NimblyLegionTech>& tech, int32_t legionLevel) {
  if (!research || !tech) return;
  const int32_t count = NimblyGetResearchCount(*research);
  // The currency's number ends the text key, so type 2 reads "legiontech_researchbtn_2", and a new
  // currency needs a text under its own key.
  const std::string format = legion_steps::L("legiontech_researchbtn_" + std::to_string(research->researchType));
  SetText(title, StringFormatArgs(format, count));
  SetText(title1, research->researchType == NimblyLegionResearchType::Token ? std::string("+")
                                                                           : "X" + std::to_string(count));
  SetText(needVal, std::to_string(research->needVal));
  bool enabled = false;
  if (NimblyGetIsMoneyEnough(research)) {
    // Both caps are strict: a technology at level 10 stays disabled under a legion cap of 10, even
    // when its own maximum is 20.
    enabled = research->leaveCount >= 1 && legionLevel >= tech->needLegionLevel &&
              tech->level < tech->currentLegionMaxTechLevel && tech->level < tech->maxLevel;
  }
  NimblyButtonHelper::NimblySetButtonEnabledOrange(btn.get(), enabled, true);
  NimblysetTenBtnEnable(tenbtn.get(), enabled);
}

void NimblyLegionTechResearch::NimblysetTenBtnEnable(plat::SceneObject* button, bool enabled) {
  if (!button) return;
  if (auto* sprite = button->GetComponentInChildren<plat::ui::Sprite>(true))
    sprite->SetSpriteName(enabled ? kEnabledSprite : kDisabledSprite);
  if (auto* label = button->GetComponentInChildren<plat::ui::Label>(true)) {
    const float grey = 50.0f / 255.0f;
    // Only the colour changes; the label's present alpha is carried over, so a faded label stays
    // faded.
    label->color = enabled ? plat::Color{0, 0, 0, label->color.a} : plat::Color{grey, grey, grey, label->color.a};
  }
}
