#pragma once
// The in-battle window "ui_win_battle": the battle window of every fight that is not player against
// player. On top of the battle window base it offers the auto-release button (remembered per player
// under "autoRelease", allowed only when the opener says so), the start of a campaign stage with its
// story dialogue (and a rule dialog on two stages of the first chapter), a boss bar for the enemy's
// main boss or a door, and a kill counter. At the end of the battle it chooses, from the run-time
// type of the start request, the end window (opened by name on top of this one) or the script
// callback, or leaves two window levels back for a skipped battle.
//
// Widgets (window lists, index 0 items belong to the base): labels 1 bossName, 2 comboCountLabel,
// 3 autoLabel; sprites 2 autoReleaseTex, 3 bossNuqi, 4 bossXue, 5 bossIcon, 6 ComboFront, 7 backIcon,
// 8 autoReleasebg; objects 1 boss, 2 comboRoot, 3 autoReleaseBtn, 4 killObj; effects 2
// canRealeaseFx, 3 killFx, 4 killAddFx.
//
// Class-wide state: the stars remembered for the stage being fought, which the stage-mode windows
// set to 0 before they open the battle launcher and the end windows set from a won battle's reply.
// Above 0 a further level offers the automatic skill release.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class Soldier;

class battleNimblyUIManager : public BattleBaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_battle";
  static constexpr const char* autoReleaseKey = "autoRelease";
  static constexpr int32_t kComboFull = 80;
  static constexpr float kComboTime = 0.2f;

  // The window's statics: shared by every instance and live for the run; ResetStatics() sets them
  // to their first values (tests).
  struct Statics {
    int32_t star = 0;
  };
  static Statics& statics();
  static void ResetStatics();

  // Slots the higher folders fill at start-up (tests reset them).
  struct Seams {
    // After a skipped conquest fight went back two windows: called with the window then current
    // (the conquest city window reloads its barriers there).
    std::function<void(UIManager* current)> afterConquerSkip;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> autoReleaseTex, autoReleasebg;
  plat::LiveRef<plat::ui::Label> bossName;
  plat::LiveRef<plat::ui::Sprite> bossNuqi, bossXue, bossIcon;
  plat::LiveRef<plat::SceneObject> boss;
  plat::LiveRef<plat::ui::Label> comboCountLabel;
  plat::LiveRef<plat::SceneObject> comboRoot;
  plat::LiveRef<plat::ui::Sprite> ComboFront;
  plat::LiveRef<plat::SceneObject> killObj;
  plat::LiveRef<plat::ui::Sprite> backIcon;
  plat::LiveRef<plat::SceneObject> autoReleaseBtn;
  plat::LiveRef<UI3DFX> canRealeaseFx, killFx, killAddFx;
  plat::LiveRef<plat::ui::Label> autoLabel;
  plat::LiveRef<plat::SceneObject> bossSoldier;  // the unit shown in the boss bar
  int32_t comboCount = 0;
  bool inShowCombo = false;
  float startShowTime = 0;
  bool canAutoRelease = false;

  void SetAutoRelease(bool on) override;
  void NimblyBattleEnd(const plat::Value& info) override;
  void NimblyAddPerson(const plat::Value& unit) override;
  void NimblyPersonDead(const plat::Value& unit) override;
  void NimblyDecreaseBlood(const plat::Value& payload) override;
  const plat::ValueArray& NimblyLevelLoadedObj() const override;

  void NimblyInitOther() override;
  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  // Arguments: units, LevelInfo, the auto-release permission, optionally the clock's tenths flag.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void OnautoReleaseNimblyClick(plat::SceneObject* sender);
  void Nimblyinit();
  void NimblyPlayReleaseFx(bool on);
  void NimblyShowStartDialog(const std::string& key);
  void NimblyOnBoss(Soldier* unit);
  void DecreaseBossBlood();
  void NimblyShowCombo(bool reached);
  void SkipBattle();
  // SkipBattle, then the conquest slot with the window it went back to.
  void SkipConquerBattle();
  // Every enemy item of the window's hurt records takes the stage's break level and at least its
  // star (or the general's initial star when higher).
  void NimblyChangeHurtRecords(const std::string& table, const std::string& key);
  // Event 129.
  void NimblyDoPVEStart(const plat::Value& request);
  // Event 124.
  void NimblyOnBossCome(const plat::Value&);
  // Event 137.
  void NimblyComboEnd(const plat::Value& total);
  // Event 136.
  void NimblySoulArrived(const plat::Value& reached);
  // Whether the battle camera waits for no camera sequence.
  static bool ShowAuto(plat::SceneObject* obj);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void SubscribeActive(bool on);
  void SubscribeCombo(bool on);
  void StartFight();
  void OpenEnd(const std::string& window, plat::ValueArray args);
  static plat::Routine ShowBoss(plat::LiveRef<battleNimblyUIManager> self);
  static plat::Routine BossNuqi(plat::LiveRef<battleNimblyUIManager> self);
  static plat::Routine DoShowCombo(plat::LiveRef<battleNimblyUIManager> self);

  mutable plat::ValueArray loadedObj_;
  bool comboSubscribed_ = false;
};
