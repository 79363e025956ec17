#pragma once
// The base of the windows that close a battle. It holds the battle's end record, the result shown
// and the match's damage records; switches between the win panel and the loss panel; plays the
// result music; caches the end lists' row templates in the window's group ("BattleEnd"); counts
// numbers up on labels in real time; announces a player level-up (event 122) two seconds after any
// showcase of won generals has closed; lets a running tutorial step go on; repeats an auto-fight
// series by pressing "sure" itself; and leads from a loss to the general detail window's panels.
// Closing the window for good closes the battle camera and sends event 3, on which the director
// recycles the battle.
//
// Widgets by position in the window's WidgetLists: the object containers are the lists "objects",
// "objects2" and "objects3"; object 0 of the first is the win panel, and when the third exists its
// object 0 gets the loss panel component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MyTween.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

struct BattleEndInfo;
struct NimblyBattleEndResp;
struct NimblyHurtRecord;
class NimblyBattleendLoseWindow;

class BattleEndManager : public UIManager {
 public:
  static constexpr const char* kGroup = "BattleEnd";
  static constexpr const char* kHurtInfoWindow = "ui_win_hurtinfo";
  static constexpr const char* kStrengthenWindow = "ui_win_Strengthen";
  static constexpr const char* kWuJiangDetailWindow = "ui_win_wujiangdetail";
  static constexpr const char* kLoseRowAsset = "ui_item_loseWuJiang";
  static constexpr const char* kWinMusic = "music_win";
  static constexpr const char* kLoseMusic = "music_failure";
  // Seconds of real time a count-up runs.
  static constexpr double kCountSeconds = 2.0;
  // Game seconds from a pending level-up to event 122, and from the show to the auto-fight's "sure".
  static constexpr double kLevelUpDelay = 2.0;
  static constexpr double kHostingDelay = 1.0;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> winWindow;
  plat::LiveRef<NimblyBattleendLoseWindow> loseWindow;
  std::shared_ptr<BattleEndInfo> info;
  std::shared_ptr<NimblyBattleEndResp> battleEndRespInfo;
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;
  bool showLevelup = false;
  bool showWuJiang = true;

  // ---- life-cycle overrides ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterChangeWindow() override;
  void NimblyDoShowUI() override;

  // ---- the five further operations ----
  virtual plat::Vec3 FromPos() const { return {0, 0, 0}; }
  virtual bool TwoLine() const { return true; }
  virtual void LoadBattleEndValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished,
                                  std::function<void()> onLoadEnd);
  virtual void OnSureNimblyClick(plat::SceneObject* sender);
  virtual void OnToStrongNimblyClick(plat::SceneObject* sender);

  // A local result for modes whose reply carries none: the win flag, and one general per name that
  // the generals' cache holds (empty names and unknown ones skipped), at its cached level.
  static std::shared_ptr<NimblyBattleEndResp> GetBattleEndResp(bool isWin,
                                                               const std::vector<std::string>& wuJiangNames);
  // The fireworks hook after a win; nothing in the base.
  virtual void PlayYanHuaFx() {}
  // Counts the label up from the number it shows to finalCount over 2 s of real time.
  plat::Routine AddCount(plat::LiveRef<plat::ui::Label> label, int64_t finalCount);
  static plat::Vec3 Lerp(plat::Vec3 from, plat::Vec3 to, float time,
                         LocalUtils::Animations::MyTween::TweenType tweenType);
  // Hints may show over the window: no showcase and no level-up notice pending.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- handlers ----
  void OnHurtInfoBtnNimblyClick(plat::SceneObject* sender);
  void OnLevelupNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(1); }
  void OnStarupNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(2); }
  void OnWeaponupNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(3); }
  void OnEquipupNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(4); }
  void OnSkillupNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(5); }
  void OnfightsoulNimblyClick(plat::SceneObject*) { ChangeToWuJiangDetail(6); }
  void ChangeToWuJiangDetail(int32_t index);
  const UIHandlers& Handlers() const override;

  // Opens a window on top once the window stack is idle (the display step runs while the end
  // window's own show is still under way, when the stack takes no other window).
  void ShowWindowWhenIdle(const std::string& windowName, plat::ValueArray pars);

 protected:
  // A failed report's end: a lost reply kept and drawn, with no step after it.
  void LoadLostEnd(std::function<void()> onFinished);
  // The reply (a lost one when null) kept and drawn, then `step`.
  void LoadEndThen(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished,
                   std::function<void()> step);
  // The hurt records of an open parameter: an array of records (or one record).
  static std::vector<std::shared_ptr<NimblyHurtRecord>> HurtRecordsOf(const plat::Value& v);
  // Once no showcase is pending, the level-up notice two seconds later when the result raised the
  // player's level.
  static plat::Routine ShowLevelUp(plat::LiveRef<BattleEndManager> self);

 private:
  static plat::Routine NotifyPlayerLevelUp(plat::LiveRef<BattleEndManager> self);
  static plat::Routine ShowNewGuide(plat::LiveRef<BattleEndManager> self);
  static plat::Routine DoHostingFight(plat::LiveRef<BattleEndManager> self);
  static plat::Routine OpenWhenIdle(plat::LiveRef<BattleEndManager> self, std::string windowName,
                                    plat::ValueArray pars);
};
