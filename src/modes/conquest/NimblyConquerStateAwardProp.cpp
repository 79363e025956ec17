/*
 * Binds one city award to a row: the reward slots are filled through NimblyConquerStateAwardItem,
 * and the award's status then decides the button, the text and its colour. A missing item or award
 * is drawn as locked with empty slots instead of being skipped, so a reused row keeps no old
 * rewards.
 */
#include "modes/conquest/NimblyConquerStateAwardProp.h"

#include "modes/conquest/detail/ConquestSteps.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;

void NimblyConquerStateAwardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  StateAwarditems.clear();
  for (size_t i = 0; i < 4; ++i)
    if (plat::SceneObject* s = ObjectAt(o, "objects", i))
      StateAwarditems.emplace_back(s->GetOrAddComponent<NimblyConquerStateAwardItem>());
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  // The same object as the list's click target above, kept so that the bind can enable or disable
  // it.
  cityBtn = ObjectAt(o, "clicks", 0);
  btnSprit = At<plat::ui::Sprite>(o, "sprites", 0);
  cityReward_label = At<plat::ui::Label>(o, "labels", 0);
}

void NimblyConquerStateAwardProp::NimblyDoBindValue(const NimblyCityAwardItemPtr& item) {
  const std::shared_ptr<NimblyCityAward> award = item ? item->cityAward : nullptr;
  const int32_t status = item ? item->status : NimblyconquerAward::Locked;
  NimblyConquerStateAwardItem::NimblyFill(
      StateAwarditems, award ? NimblyConquerStateAwardItem::RewardsOf(award->awardId, award->num)
                             : std::vector<std::shared_ptr<NimblyRewardItem>>{});
  const bool usable = status == NimblyconquerAward::CantReceive || status == NimblyconquerAward::CanReceive;
  NimblyButtonHelper::NimblySetButtonEnabled(cityBtn.get(), usable, NimblyButtonHelper::kEnableSprite,
                                             NimblyButtonHelper::kDisableSprite);
  // Switched on again at each bind, before the status is examined.
  if (plat::ui::Sprite* s = btnSprit.get()) s->sceneObject()->SetActive(true);
  // The name is read from the table by the award's city id in decimal; without an award or a cell
  // it is empty, and the text below is formatted with an empty name.
  const std::string cityName =
      award ? ResTableFullNameWrapper::GetItem(kCityTable, std::to_string(award->citySid), "CityName").value_or(std::string())
            : std::string();
  plat::ui::Label* l = cityReward_label.get();
  if (!l) return;
  const plat::Color dark = NimblyButtonHelper::ColorOf(NimblyButtonHelper::kLabelEnabled);
  const plat::Color grey = NimblyButtonHelper::ColorOf(NimblyButtonHelper::kLabelDisabled);
  if (status == NimblyconquerAward::CanReceive) {
    l->SetText(L("conquerReward_CanReceive"));
    l->color = dark;
  } else if (status == NimblyconquerAward::CantReceive) {
    // Same text as the locked case at the end; the label's colour and the usable button tell the
    // two apart.
    l->SetText(LF("conquerReward_NoReceive", cityName));
    l->color = dark;
  } else if (status == NimblyconquerAward::Received) {
    l->SetText(L("conquerReward_received"));
    l->color = grey;
    if (plat::ui::Sprite* s = btnSprit.get()) s->SetSpriteName(std::string());
  } else {
    l->SetText(LF("conquerReward_NoReceive", cityName));
    l->color = grey;
  }
}
