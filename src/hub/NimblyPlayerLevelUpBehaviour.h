#pragma once
// The level-up popups.
//
// NimblyPlayerLevelUpBehaviour lives on the long-lived object "levelup" and opens the level-up
// popup "ui_win_playerlevelup" over the current window on every level-up event (122). The popup
// fetches the level reached ("getPlayerLevelUp"), shows the old and new level, power and rewards
// and the first feature the level unlocks, asks for the mode caches ("updataCache", no callbacks)
// and closes itself two seconds later unless the player closes it first.
//
// The VIP level-up popup "ui_win_viplevelup" shows the old and new VIP level, the gift of the new
// level in up to four reward cells and the amount still to pay for the next level; its go button
// leads to the pay window. The unlock popup shows one unlocked feature and can open its window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class IResTable;
class UI3DFX;
class NimblyRewardItemProp;
struct NimblyLevelUpUnlock;
struct NimblyPlayerLevelUpInfo;

class NimblyPlayerLevelUpBehaviour : public SingletonBehaviour<NimblyPlayerLevelUpBehaviour> {
 public:
  static constexpr const char* kPopup = "ui_win_playerlevelup";
  // Opens the level-up popup over the controller's current window.
  void levelup(const plat::Value& obj);
  void OnDestroy() override;

  // Registers the behaviour and the three popup classes.
  static void RegisterTypes();

 protected:
  void AfterAwake() override;
};

// The table of what a level unlocks and its columns.
struct PlayerLevelUpTbl {
  static constexpr const char* kTable = "PlayerLevelUpInfo";
  static constexpr const char* desc = "desc";
  static constexpr const char* atlas = "atlas";
  static constexpr const char* icon = "icon";
  static constexpr const char* windowName = "windowName";
  static constexpr const char* showwindow = "showwindow";
  static constexpr const char* before3d = "before3d";
};

class playerlevelupNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kGroup = "PlayerLevelUp";
  static constexpr double kCloseSeconds = 2.0;
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> nowLevel, nowPower, nowWujiangLevel, nextLevel, nextPower, nextWujiangLevel, gold, silver,
      power, unlockTitle;
  plat::LiveRef<plat::ui::Sprite> unlockIcon;
  plat::LiveRef<plat::SceneObject> unlock;
  std::shared_ptr<IResTable> resTable;
  std::shared_ptr<NimblyLevelUpUnlock> myUnlock;
  bool closed = false;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OncloseNimblyClick(plat::SceneObject* sender);
  void NimblyCloseWindow(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  // Binds the level reached (the reply's steps 1 to 4).
  void NimblyBindValue(const NimblyPlayerLevelUpInfo& info);
  void StartClose();
  void StartBack();

 private:
  plat::Routine Close();
  plat::Routine Back();
};

class playerlevelupunlockNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kGroup = "playerLevelup";
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> desc;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblyLevelUpUnlock> unlockInfo;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnGotoNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  void StartBack();

 private:
  plat::Routine Back();
};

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
  void OnCloseBtnClick(plat::SceneObject* sender);
  void ongotoBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  void NimblyBindValue(int32_t oldLevel);
};
