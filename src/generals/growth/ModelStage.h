#pragma once
// The model stage that every window showing a general's 3D model shares:
//  - the model cameras: one preset per window, made when the window becomes current and missing;
//  - a general's model row of "startAni" and the action cells of "mainAni";
//  - the one idle-action loop that animates a staged model, driven by a row of the variant table.
//
// The windows and their rows:
//   StageDetail  the event stage and biography windows: the entrance actions (at most three),
//                action i bound as animation i; a flourish with exactly two actions returns to idle.
//   Summon       the summoning window: the entrance actions and then the "kneel" cell, the kneel
//                bound as animation 10; a flourish with exactly three actions returns to idle; the
//                loop ends when the window's gate (its showRandomAction) turns off.
//   Inherit      the inheritance window: as Summon (with no entrance action the kneel alone is
//                bound as 0 and 10, and the loop only waits).
//   Featured     the limited-time general and daily reward general windows: as StageDetail.
//   Showcase     the new-general showcase: "visit" played once, then "playing" as the idle.
//
// The loop (all rows but Showcase): animation 0 plays from a random start; then, while the model
// exists and is active (and the gate is on): at idle with two actions or more it waits 3 seconds of
// game time and then until the idle clip has reached its end (so never during its first pass), and
// with an even chance of the engine's unseeded random source (never a battle's seeded generator)
// plays the next animation once; the finish of that once-play either returns to idle or moves on
// to animation 2, which plays to its end before the return to idle. A show step whose animation
// has no clip bound (a single entrance action before the kneel) is left out: the model idles, and
// that is logged once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace growth {

// ---- model cameras ----

enum class ModelCamera : int32_t {
  StageDetail,
  Inherit,
  Summon,
  LimitWuJiang,
  RewardWuJiang,
  ShowWuJiang,
  FreePower,   // the free-stamina window
  MelonGame,   // the melon tap game
};

// How the preset's field of view is divided by the screen's figures (ScaleManager).
enum class FovScale : int32_t {
  None,
  Wider,     // by CamFieldOfViewScall (the screen wider than the design)
  Narrower,  // by CaculateLessScaleOfDesignFieldOfView (the screen narrower than the design)
};

struct ModelCameraPreset {
  ModelCamera camera;
  const char* objectName;
  float depth;
  std::vector<const char*> layers;  // the culling mask, by layer name
  float fieldOfView;
  FovScale fovScale;
  float nearPlane, farPlane;
  plat::Vec3 position;  // local
  plat::Vec3 euler;     // local rotation, degrees
  const char* eventLayer;  // a widget-event camera on the same object taking events on this layer; null: none
};

const std::vector<ModelCameraPreset>& ModelCameraPresets();
const ModelCameraPreset& ModelCameraPresetOf(ModelCamera camera);
// A new root object named as the preset, with a perspective camera that clears depth only and,
// when the preset has one, the widget-event camera.
plat::SceneObject* CreateModelCamera(ModelCamera camera);
// Destroys the camera object and empties the reference.
void DestroyModelCamera(plat::LiveRef<plat::SceneObject>& camera);

// ---- the model's tables ----

inline constexpr const char* kStartAniTable = "startAni";
inline constexpr const char* kMainAniTable = "mainAni";

// A general's row of "startAni": after the key, in column order, the weapon-hand type, the weapon,
// the assist weapon and three action cells. The entrance actions are the action cells that are not
// empty, in order. A hand-type cell that is not a whole number counts as 0 (logged once per
// general); a general without a row has none of it (found false, hand type 0).
struct StartAniRow {
  bool found = false;
  int32_t weaponHandType = 0;
  std::string weapon, assistWeapon;
  std::vector<std::string> actions;
};
StartAniRow ReadStartAniRow(const std::string& general);
// One cell of the general's "mainAni" row; "" for a missing row, column or cell.
std::string MainAniCell(const std::string& general, const char* column);

// Recycles the 3D root's models: destroys, from the last child to the first, every child that is
// neither a scene kept in the scene cache nor named `keep` (when not empty), then clears the 3D
// group without force.
void RecycleModels(const std::string& keep = std::string());

// ---- the idle-action loop ----

enum class IdleLoopRow : int32_t { StageDetail, Summon, Inherit, Featured, Showcase };

// Where a row's action names come from.
enum class IdleActions : int32_t {
  Entrances,           // the "startAni" entrance actions
  EntrancesThenKneel,  // those, then the "mainAni" "kneel" cell, added even when empty
  VisitThenPlaying,    // the "mainAni" cells "visit" and "playing"
};

struct IdleLoopVariant {
  IdleLoopRow row;
  const char* name;
  IdleActions actions;
  // The animation id the last action is bound under (also when it is the first); -1: its position.
  int32_t lastActionId;
  // The action count with which a finished flourish returns to idle; with any other count it moves
  // on to animation 2.
  size_t backToIdleWith;
  // The loop also ends when the window's gate turns off.
  bool gated;
  // Animation 0 once, then animation 1 as the idle; no loop.
  bool entranceThenIdle;
};

inline constexpr int32_t kKneelId = 10;
inline constexpr double kIdlePauseSeconds = 3;

const std::vector<IdleLoopVariant>& IdleLoopVariants();
const IdleLoopVariant& IdleLoopVariantOf(IdleLoopRow row);
// The row's action names for a general (the empty kneel cell kept in place).
std::vector<std::string> IdleLoopActions(IdleLoopRow row, const std::string& general);
// The loop over a model's action names (empty names count as absent). gate: null is always on;
// only gated rows read it. The caller starts it on its window (the window's routine ends with it).
plat::Routine IdleLoop(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> names, IdleLoopRow row,
                       std::function<bool()> gate = nullptr);

// ---- a general's model in a window ----

// Loads the general's model into the UI 3D group at (-100, 0, 0) turned `rotation`, with the
// row's weapons, the actions' assets and the shadow; `delayedShow` as the helper's. At the end,
// while `window` and the helper exist: a model for which `isCurrent` is false (a later load of the
// window is under way) is destroyed, any other goes to `shown`.
void LoadWindowModel(plat::LiveRef<plat::EngineObject> window, const std::string& general, const StartAniRow& row,
                     plat::Vec3 rotation, std::vector<std::string> actions, bool delayedShow,
                     std::function<bool()> isCurrent, std::function<void(plat::SceneObject* model)> shown);

}  // namespace growth
