#pragma once
// The VIP level-up popup "ui_win_viplevelup": shows the old and new VIP level, the gift of the new
// level in up to four reward cells and the amount still to pay for the next level; its go button
// leads to the pay window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class NimblyRewardItemProp;

class viplevelupNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kGroup = "vipLevelup";
  static constexpr size_t kCells = 4;
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> spOldLevel, spCurrentLevel, spNextLevel;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> items;
  plat::LiveRef<plat::SceneObject> needPayObj, maxLevel;
  std::function<void()> onFinishedAction;
  std::string lbNeedPay;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void ongotoBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  void NimblyBindValue(int32_t oldLevel);
};
