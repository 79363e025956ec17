#pragma once
// The general card of the battle windows (the asset "ui_item_battlewujiang"): bound to one unit of
// the player's side, it shows the general's portrait and head frame, a life bar and a rage bar (the
// main skill's readiness), plays the ready, tap-now and can-interrupt effects, and releases the main
// skill on a tap (of the card, or of the unit on the field: event 131) or, with auto-release, in the
// frame the skill becomes ready. In the prologue the readiness freezes time until the tap.
//
// Widgets (the item's WidgetLists): sprites 0 icon, 1 spHeadFrame; sliders 0 the life bar, 1 nuqi;
// effects 0 skillCanUsedFX, 1 clickFX, 2 interruptFX; clicks 0 clickWrapper; objects 0 fireObj,
// 1 and 2 the grade marks.
//
// Grade events 138 and 139 name no unit: every card whose general shows grades follows all of them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/Soldier.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/OnClickWrapper.h"

namespace plat::ui {
class Slider;
class Sprite;
}  // namespace plat::ui
class OnClickWrapper;
class UI3DFX;

class NimblyFightWuJiang : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_item_battlewujiang";
  static constexpr float kGrey = 0.5f;

  // The battle director's hook for a prologue tap that released the main skill
  // (LevelBehaviour::releaseMainSkill, a rule of scripted level 5 alone). Start-up fills it; empty,
  // the tap tells nobody.
  struct Seams {
    std::function<void()> releaseMainSkill;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;         // portrait: white while fighting, grey when stopped
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;  // head frame by break level
  plat::LiveRef<plat::ui::Slider> bloodBar;     // life 0..1
  plat::LiveRef<plat::ui::Slider> nuqi;         // rage: main-skill readiness 0..1
  plat::LiveRef<UI3DFX> skillCanUsedFX;         // the main skill is ready
  plat::LiveRef<UI3DFX> clickFX;                // tap now: the skill waits for a tap
  plat::LiveRef<UI3DFX> interruptFX;            // the skill could interrupt an enemy main skill now
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<plat::SceneObject> fireObj;  // the grade display (generals whose row asks for it)
  std::vector<plat::LiveRef<plat::SceneObject>> fires;  // two grade marks
  std::string wujiangId;                                 // the general's name (set by the creator)
  int64_t totalBlood = 0;                                // total life at binding
  int64_t currentBlood = 0;  // current life as the card counts it, never below 0
  // The bound unit's object (its Soldier is the unit).
  plat::LiveRef<plat::SceneObject> NimblyBindSoldier;
  float speed = 0.4f;
  bool stopped = false;  // out of the fight: taps are ignored
  bool autoRelease = false;
  bool canPlaySkillFX = true;  // the ready effect may play (once per readiness)
  bool showFire = false;
  bool NimblyIsPrologue = false;  // prologue behaviour (time freeze on readiness)
  float timeScale = 1;            // the time scale saved while the prologue freezes time
  // currentBlood within the int32 range: the life the prologue window reads.
  int32_t blood = 0;

  bool NimblyAutoRelease() const { return autoRelease; }
  void NimblyAutoRelease(bool on) { autoRelease = on; }
  Soldier* soldier() const;

  // Binds the card to the unit: portrait, frame, both bars, taps, the grade display.
  void NimblyInit(plat::SceneObject* unit);
  // Back in the fight: effects reset and, when the card is active, the ready watcher started.
  void NimblyReset();
  // Out of the fight: effects off, portrait grey, both bars empty.
  void NimblyStop();
  // Life lost (a negative amount is healing); the card stops when the life is gone.
  void NimblyDecreaseBlood(int64_t amount);
  bool NimblyisSkillReady() const;
  void NimblyDoOnClick(plat::SceneObject* sender);
  void NimblyReleaseSkill();
  void NimblyDoReset();
  void NimblyPlayClickFX();
  void NimblyStopClickFX();
  void NimblyPlaySkillCanUsedFX();
  void NimblyPlayerInterruptFX();
  void NimblyStopInterruptFX();

  // The tap-now effect runs (event 130 said true).
  bool clickFXPlaying() const { return clickFXPlaying_; }
  bool interruptFXPlaying() const { return interruptFXPlaying_; }

  void SetUp() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void OnClickWujiang(const plat::Value& unit);
  void GradeUp(const plat::Value& grade);
  void GradeClear(const plat::Value&);
  void SetRage(float value, float tolerance);
  void SetLife();
  static plat::Routine CanUseShowing(plat::LiveRef<NimblyFightWuJiang> self);
  static plat::Routine SetCanPlaySkillFX(plat::LiveRef<NimblyFightWuJiang> self);

  bool clickFXPlaying_ = false;
  bool interruptFXPlaying_ = false;
};
