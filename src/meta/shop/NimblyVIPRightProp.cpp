/*
 * Binds one VIP level's rights text and gift offer to widgets that are looked up by position.
 * SetUp and each bind go through TakeWidgets, so a bind that comes before SetUp still finds its
 * widgets. A bind stores the offer and the caller's callback, and a later button click hands that
 * same offer back through the callback; ordering is left to the caller.
 */
#include "meta/shop/NimblyVIPRightProp.h"

#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyVIPRightProp::SetUp() { TakeWidgets(); }

void NimblyVIPRightProp::TakeWidgets() {
  // The flag lets the lookups and the click hook run a single time, whichever caller comes first.
  if (taken) return;
  taken = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  content = At<plat::ui::Label>(o, "labels", 0);
  oriPrice = At<plat::ui::Label>(o, "labels", 1);
  nowPrice = At<plat::ui::Label>(o, "labels", 2);
  btnTitle = At<plat::ui::Label>(o, "labels", 3);
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i))
      rewards[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  // The button sits right after the cells, at index kCells, so changing kCells also moves the
  // index the button is read from.
  button = plat::ui::ObjectAt(o, "objects", kCells);
  // The handler captures a LiveRef instead of this, so a click arriving after the component is
  // gone does nothing.
  plat::LiveRef<NimblyVIPRightProp> self(this);
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0))
    c->onClick = [self](plat::SceneObject*) {
      if (NimblyVIPRightProp* p = self.get()) p->OnBtnNimblyClick();
    };
}

void NimblyVIPRightProp::NimblyBindValue(int32_t level, const std::shared_ptr<NimblyVIPLevelGiftItem>& offer,
                                         Click click) {
  TakeWidgets();
  item = offer;
  onClick = std::move(click);
  SetText(content, ResTableFullNameWrapper::GetItem(kTable, std::to_string(level), "right").value_or(std::string()));
  // item is null on this path, which also keeps OnBtnNimblyClick from calling out.
  if (!offer) {
    plat::EngineLog::Warning("no VIP gift of level " + std::to_string(level) + "; the rights page shows no offer");
    SetText(oriPrice, std::string());
    SetText(nowPrice, std::string());
    SetText(btnTitle, SysDelegate::Localised("VIPGift_Buy"));
    for (auto& cell : rewards)
      if (NimblyPayGiftItemRewardProp* c = cell.get()) c->NimblyBindValue(nullptr, true);
    NimblyButtonHelper::NimblySetButtonEnabled(button.get(), false, NimblyButtonHelper::kEnableSprite,
                                               NimblyButtonHelper::kDisableSprite);
    return;
  }
  SetText(oriPrice, std::to_string(offer->oriPrice));
  SetText(nowPrice, std::to_string(offer->nowPrice));
  for (size_t i = 0; i < kCells; ++i) {
    NimblyPayGiftItemRewardProp* c = rewards[i].get();
    if (!c) continue;
    // With two rewards, cells 0 and 1 are bound and cells 2 and 3 are hidden.
    if (i < offer->rewardItems.size()) c->NimblyBindValue(offer->rewardItems[i], true);
    else SetShown(c->sceneObject(), false);
  }
  const auto enable = [this](bool on) {
    NimblyButtonHelper::NimblySetButtonEnabled(button.get(), on, NimblyButtonHelper::kEnableSprite,
                                               NimblyButtonHelper::kDisableSprite);
  };
  switch (offer->status) {
    case 0:
      SetText(btnTitle, SysDelegate::Localised("VIPGift_Buy"));
      enable(false);
      break;
    case 1:
      SetText(btnTitle, SysDelegate::Localised("VIPGift_Buy"));
      enable(true);
      break;
    case 2:
      SetText(btnTitle, SysDelegate::Localised("VIPGift_IsBuy"));
      enable(false);
      break;
    default: break;
  }
}

void NimblyVIPRightProp::OnBtnNimblyClick() {
  if (onClick && item) onClick(item);
}
