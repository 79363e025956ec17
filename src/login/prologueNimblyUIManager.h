#pragma once
// The prologue window "ui_win_prologue": plays the scripted opening battle of a new player. It
// starts the local prologue level, shows the battle overlay with an icon per hero general, reacts
// to the level's events, and ends with a rising story text and a tap that leads to the nickname
// window with the two texts it was opened with ([zone, channel], passed on unchanged).
//
// The level itself belongs to the battle director: the window starts it through seams().startLevel,
// else the holder's battle-director seam `levelStarter` with the command kPrologueLevel, else a
// placeholder level that reports "loaded" and then "prologue ended" on the next frames.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Texture;
}  // namespace plat::ui
class NimblyFightWuJiang;
class UI3DFX;

class prologueNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_prologue";
  static constexpr const char* kGroup = "prologue";
  static constexpr const char* kIconAsset = "ui_item_battlewujiang";
  static constexpr const char* kHeroName = "zhaoyun";
  static constexpr const char* kHeroObject = "wujiang_zhaoyun";
  static constexpr const char* kPrologueLevel = "StartPrologueLevel";
  static constexpr float kIconStep = 120.0f;
  static constexpr float kTextFrom = 15.0f;
  static constexpr float kTextTo = 306.0f;
  static constexpr double kTextSeconds = 10.0;

  // The battle subsystems' parts the window uses; empty slots do nothing (the loading screen's
  // callback then runs at once).
  struct Seams {
    std::function<void()> startLevel;               // LevelBehaviour::StartPrologueLevel
    std::function<void()> stopLevelRoutines;        // the skip: every timed routine of the level director
    std::function<void(std::function<void()> shown)> showBattleLoading;  // NimblyBattleLoading::NimblyResetShow
    std::function<void()> hideBattleLoading;
    std::function<void()> openBattleCamera;         // BattleCamera::Open(false)
    std::function<void()> closeBattleCamera;        // BattleCamera::Close
    std::function<void()> clearHud;                 // the floating combat texts and the head titles
    std::function<void(UIManager&)> guideChangeWindow;  // NimblyNewGuideController::ChangeWindow
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // The window's state, in order.
  enum class Phase { Loading, LevelLoading, Battle, EndPanel, ContentMoving, ContinueShown, Left };
  static const char* PhaseName(Phase p);

  using UIManager::UIManager;

  plat::LiveRef<plat::SceneObject> battleWindow, wuJiangParent, endWindow, hintObj, back;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::ui::Label> content, continueLabel;
  plat::LiveRef<plat::ui::Texture> background;
  std::vector<plat::LiveRef<NimblyFightWuJiang>> fightWuJiangs;
  float startX = 0;
  int32_t cnt = 0;
  std::optional<std::string> zone, channel;
  Phase phase = Phase::Loading;

  void NimblyInitOther() override;
  void NimblyDoActive() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDeActive() override;

  void OnSkipBtnNimblyClick(plat::SceneObject*);
  void Onbackground1NimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;
  // Whether the general icon on the object has its skill ready.
  static bool ShowZhangfei(plat::SceneObject* obj);

  // The event reactions.
  void OnSoldierCreate(const plat::Value& unit);
  void OnSoldierDead(const plat::Value& unit);
  void OnSoldierVanish(const plat::Value& unit);
  void OnDecreaseBlood(const plat::Value& payload);
  void OnLevelLoaded(const plat::Value& payload);
  void OnPrologueEnd();
  void OnSkillReady();
  void OnSkillReleased();

 private:
  void Subscribe(bool on);
  void StartLevel();
  void PlaceIcon(plat::SceneObject* unit);
  NimblyFightWuJiang* IconOf(const plat::SceneObject* unit) const;
  void StartContentMove();
  static plat::Routine BattleRoutine(plat::LiveRef<prologueNimblyUIManager> self);
  static plat::Routine PlaceholderLevel();
  static plat::Routine EndSequence(plat::LiveRef<prologueNimblyUIManager> self);
  static plat::Routine ContentMove(plat::LiveRef<prologueNimblyUIManager> self);
  bool leaving_ = false;
};
