#pragma once
// The rights page of the recharge window: the rights text of one VIP level and that level's gift
// offer (former and current price, up to four rewards, the buy button).
//
// Its object's WidgetLists: labels 0 content, 1 full price, 2 current price, 3 button title;
// objects 0 to 3 the reward cells, 4 the button; clicks 0 the button's click receiver.
#include <array>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/Payment.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

class NimblyVIPRightProp : public plat::Component {
 public:
  static constexpr size_t kCells = 4;
  static constexpr const char* kTable = "VipRight";
  using Click = std::function<void(const std::shared_ptr<NimblyVIPLevelGiftItem>&)>;

  plat::LiveRef<plat::ui::Label> content, oriPrice, nowPrice, btnTitle;
  plat::LiveRef<plat::SceneObject> button;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, kCells> rewards;
  std::shared_ptr<NimblyVIPLevelGiftItem> item;
  Click onClick;

  void SetUp() override;
  // Draws the offer of `level`; a missing offer shows an empty page with a disabled button.
  void NimblyBindValue(int32_t level, const std::shared_ptr<NimblyVIPLevelGiftItem>& offer, Click click);
  void OnBtnNimblyClick();

 private:
  bool taken = false;
  void TakeWidgets();
};
