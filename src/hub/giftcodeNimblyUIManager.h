#pragma once
// The gift-code panel of the hub (asset "ui_win_giftcode", a page of the reward hub): redeems the
// trimmed code through "RewardGiftCode", reports gold gained to the host and shows the received
// items. The code reaches the request as valid UTF-8 (ill-formed bytes become U+FFFD).
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyJiangLiUIBase.h"

namespace plat::ui {
class InputField;
}  // namespace plat::ui

class giftcodeNimblyUIManager : public NimblyJiangLiUIBase<giftcodeNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_giftcode";

  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::SceneObject> giftCodeBtn;
  // onUpdate and viewObj (the received-items view kept for the next redemption) are the base's.

  // Reuses obj when given (activated, its panel component found or added), else creates the panel
  // from the asset under parent, once the asset is cached in the reward hub's group; then shows it
  // with update and hands its object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj);
  // Plays the effects and empties the input.
  void NimblyLoadValue() override;
  void OnGiftCodeBtnNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
};
