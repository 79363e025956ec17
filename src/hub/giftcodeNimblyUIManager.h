#pragma once
// The gift-code panel of the hub (asset "ui_win_giftcode", a page of the reward hub): redeems the
// trimmed code through "RewardGiftCode", reports gold gained to the host and shows the received
// items. The code reaches the request as valid UTF-8 (ill-formed bytes become U+FFFD).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class InputField;
}  // namespace plat::ui

class giftcodeNimblyUIManager : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_win_giftcode";
  using Update = std::function<void()>;
  using CacheObj = std::function<void(plat::SceneObject*)>;

  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::SceneObject> giftCodeBtn;
  Update onUpdate;
  // The received-items view kept for the next redemption.
  plat::LiveRef<plat::SceneObject> viewObj;

  // Reuses obj when given (activated, its panel component found or added), else creates the panel
  // from the asset under parent, once the asset is cached (in the group of the window current
  // then); then shows it with update and hands its object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj);
  void NimblyShow(Update update);
  // Empties the input.
  void NimblyLoadValue();
  void OnGiftCodeBtnNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
};
