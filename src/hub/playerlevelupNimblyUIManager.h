#pragma once
// The level-up popup "ui_win_playerlevelup", opened over the current window on every level-up
// event by NimblyPlayerLevelUpBehaviour: fetches the level reached ("getPlayerLevelUp"), shows the
// old and new level, power and rewards and the first feature the level unlocks, asks for the mode
// caches ("updataCache", no callbacks) and closes itself two seconds later unless the player
// closes it first.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class IResTable;
struct NimblyLevelUpUnlock;
struct NimblyPlayerLevelUpInfo;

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

  // Binds the level reached, with the old and new values the reply carries.
  void NimblyBindValue(const NimblyPlayerLevelUpInfo& info);
  void StartClose();
  void StartBack();

 private:
  plat::Routine Close();
  plat::Routine Back();
};
