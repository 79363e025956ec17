#pragma once
// The hit volume of a static-collider skill: a trigger collider on an object of its own that the
// skill starts (StartTest) and that then opens in timed windows. Window i is open while half the
// game seconds since the start lie between startFrame[i] / 30 and endFrame[i] / 30 (frames 6 to
// 12: open from 0.4 s to 0.8 s). Each window that opens counts an attack round of the owner
// without rage and a stage round of the skill, puts the object on the weapon layer of the owner's
// camp, switches it on and plays the skill's box sound, so each window hits each enemy once. A
// window opened and closed between two frames is skipped (only its close is seen). The run stops
// after the last window, on Halt, when the owner dies or the component goes; a new StartTest
// replaces a running test, whose routine then ends without touching the object.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ISkill.h"
#include "battle/ISkillCollider.h"
#include "core/FrameTest.h"
#include "platform/engine/Routine.h"

class SkillColliderNew : public ISkillCollider {
 public:
  static constexpr const char* kClassName = "SkillColliderNew";
  static constexpr float kFrameRate = 30;
  // Lets assets name the component.
  static void RegisterComponent();

  // Layer numbers of the two camps' weapons.
  static int32_t Weapon;
  static int32_t Weapon1;

  // ---- fields, in declaration order (the frame lists and the flag are asset data) ----
  std::vector<int32_t> startFrame;
  std::vector<int32_t> endFrame;
  bool isIndependent = false;
  std::unique_ptr<LocalUtils::FrameTest> frameTest;
  int32_t runningId = 0;

  // The windows of new frame lists (for a collider made in code).
  void SetFrames(std::vector<int32_t> start, std::vector<int32_t> end);

  // ---- ISkillCollider ----
  void StartTest() override;
  void Halt() override;
  std::shared_ptr<ISkill> skill() const override { return skill_; }
  void SetSkill(std::shared_ptr<ISkill> s) override { skill_ = std::move(s); }
  bool IsIndependent() const override { return isIndependent; }

  void SetUp() override;

 private:
  plat::Routine TestRoutine();
  std::shared_ptr<ISkill> skill_;
};
