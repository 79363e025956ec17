#pragma once
// Components that the developers attach by hand in development scenes to try out engine
// behaviour and the battle generator. No scene or operation of the game creates them; each logs
// what it sees to the engine's log. RegisterDevTestComponents makes them addable by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BehaviourBase.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

// Registers the components below with the engine's type registry under their class names.
void RegisterDevTestComponents();

// An empty component.
class test : public BehaviourBase {};

// Nesting and ordering of frame-stepped tasks. Five tasks "A" to "E" log their letter and step
// number ("A0", "A1", ...) each frame for kSteps frames; A first waits for B to end, D for E. Task
// "X" logs "runningX" each frame while info->running is set; task "Forever" logs "Forever" every
// frame. The per-frame hook logs "update", the late hook "LateFrame".
class TestTasks : public BehaviourBase {
 public:
  static constexpr int kSteps = 3;
  struct Info {
    bool running = true;
  };
  std::shared_ptr<Info> info = std::make_shared<Info>();

  void FirstFrame() override;
  void EveryFrame() override;
  void LateFrame() override;

 private:
  plat::Routine Letter(std::string letter);
  plat::Routine Waiting(std::string letter, std::string waitFor);
  plat::Routine RunningX(std::shared_ptr<Info> i);
  plat::Routine Forever();
};

// Sets the time scale to 0 and logs the game time that passes between two calls of each hook and
// of a task: "<hook> <seconds> sec".
class testTimeScale : public BehaviourBase {
 public:
  void FirstFrame() override;
  void EveryFrame() override;
  void FixedStep() override;
  void LateFrame() override;

 private:
  void Note(const char* hook, float& last);
  plat::Routine Task();
  float lastUpdate_ = -1, lastFixed_ = -1, lastLate_ = -1, lastTask_ = -1;
};

// Logs "collide with <name>" for the other object of a trigger contact (message "OnTriggerEnter"
// with the other collider).
class TestCollider : public BehaviourBase {
 public:
  void SetUp() override;
};

// Sets 60 frames per second and the time scale 0.5.
class TestCorePlay : public BehaviourBase {
 public:
  void FirstFrame() override;
};

// Logs the right vector turned by 90 degrees about y followed by 90 degrees about x.
class TestQuaternion : public BehaviourBase {
 public:
  void FirstFrame() override;
};

// Whether destroyed objects read as absent. TestDestroy2 makes the effect
// "art/fx_person_buff_baoji" through the asset cache's slot, keeps two references to it and
// destroys it; each frame it logs what both references see. TestDestroy1 watches the effect of
// the TestDestroy2 on its object and logs what it sees each frame.
class TestDestroy2 : public BehaviourBase {
 public:
  static constexpr const char* kEffect = "art/fx_person_buff_baoji";
  void FirstFrame() override;
  void EveryFrame() override;

  plat::LiveRef<plat::SceneObject> fx;
  plat::LiveRef<plat::SceneObject> fx2;
};

class TestDestroy1 : public BehaviourBase {
 public:
  void EveryFrame() override;
};

// Lightmap binding by hand: switches the shader keywords of a lit scene on ("LM_ON",
// "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF") and their opposites off, makes the scene
// "art/scene_zc_def" from the asset cache, binds its two lightmaps and static-batches its meshes
// under "combine".
class TestLM : public BehaviourBase {
 public:
  static constexpr const char* kScene = "art/scene_zc_def";
  static constexpr const char* kLightmap1 = "art/lm_day_scene_zc_atk_lm2_3";
  static constexpr const char* kLightmap2 = "art/lm_day_scene_zc_atk_lm2_4";
  void FirstFrame() override;

  plat::LiveRef<plat::SceneObject> scene;
};

// Draws a non-zero seed and 400 numbers from the seeded battle generator and 400 from the engine's
// generator; logs "seed <seed>", "mean = <m>,mean1 = <m1>" and the battle generator's numbers.
class TestRand : public BehaviourBase {
 public:
  static constexpr int kDraws = 400;
  void FirstFrame() override;

  int32_t seed = 0;
  std::vector<float> seeded;
  std::vector<float> engine;
};
