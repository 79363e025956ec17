#pragma once
// The one battle camera: a scene singleton on the camera object "BattleCam". For each battle the
// director clears it and sets it up with the battle mode and the map's camera theme; a battle
// window (or the director for scripted levels) opens it when the fight begins; every window that
// ends, skips or replaces a battle closes it.
//
// Pose model: focusPos is the point looked at, focusToPos the offset from there to the camera,
// pos the base position (as a rule focusPos + focusToPos), zoomDist a move forward along the view
// direction and shakeOffSet the jitter of a running shake. The late-frame placement turns these
// into the object's position after every routine of the frame has run.
//
// Camera modes: PVP follows the mean position of the live units from a fixed angle; Boss holds
// the opening shot of its theme; PVE is driven by camera states (CamStates.h) strung together by
// the theme's sequences, with a small state machine that switches to the boss shot when an enemy
// boss comes near the foremost general (event 124). PVP and Boss take pinches and swipes.
//
// Effects (CameraEffects.cpp) share three slots (zoom, lookAt, shake) and two flags (rotating,
// slowing) that decide whether a new request replaces, joins or is refused by a running one.
// Zoom, look-at/look-back, slow motion and transit run on real time; swipe rotation, depth
// tracking and shake on game time.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "core/MyTween.h"
#include "core/Singleton.h"
#include "core/SmoothingFilters.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class Soldier;
namespace plat {
class Camera;
}

class BattleCamera : public SingletonBehaviour<BattleCamera> {
 public:
  using TweenType = LocalUtils::Animations::MyTween::TweenType;
  using Mode = LevelBehaviour::Mode;

  enum class CamMode : int32_t { PVP = 0, Boss = 1, PVE = 2 };
  // The state of the PVE routine.
  enum class PVECamState : int32_t { Normal = 0, Alarm = 1, Boss = 2 };

  static constexpr float Z_OFFSET = 2.0f;
  // The zoom distance of a close-up.
  static constexpr float CLOSEUP_DIST = 4.0f;
  // The distance of a boss from the foremost general below which the PVE camera turns to it.
  static constexpr float kBossAlarmDist = 8.0f;
  static constexpr float kMaxFloat = std::numeric_limits<float>::max();

  // Camera states (CamStates.h).
  class Cam;
  class CamStatic;
  class CamPlayerZ;
  class CamPlayerMaxMin;
  class CamDict;

  // The sequences of one camera theme. This base plays nothing; the sequence player fills
  // seams().loadSeqs with its own kind.
  class CamSeqDict {
   public:
    virtual ~CamSeqDict() = default;
    // Plays one situation on the camera and ends when it is done.
    virtual plat::Routine PlaySeqs(BattleCamera& bc, std::string situation);
    // Hold at the start of a sequence while set.
    bool WaitFlag = false;
  };

  // Swipe limits of one battle mode (table "cam_rotation").
  struct CamRotation {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    TweenType tweenType = TweenType::EaseInQuad;
  };
  // Pinch settings of one battle mode (table "cam_zoom"); minZoomDist is held but not consulted.
  struct CamZoom {
    float minZoomDist = 0, maxZoomDist = 0, speed = 0;
    TweenType tweenType = TweenType::EaseInQuad;
  };
  // The records by battle mode, read from their tables on first use and kept until ResetTables.
  class CamRotationInfo {
   public:
    static constexpr const char* cam_rotation_tbl = "cam_rotation";
    static constexpr const char* cam_rotation_mode = "levelMode";
    static constexpr const char* cam_rotation_minX = "minX";
    static constexpr const char* cam_rotation_minY = "minY";
    static constexpr const char* cam_rotation_maxX = "maxX";
    static constexpr const char* cam_rotation_maxY = "maxY";
    static constexpr const char* cam_rotation_tweenType = "tweenType";
    // Null for a mode without a row (no swiping).
    static std::shared_ptr<const CamRotation> GetInfo(Mode mode);
    static bool IsRotatable(Mode mode) { return GetInfo(mode) != nullptr; }
  };
  class CamZoomInfo {
   public:
    static constexpr const char* cam_zoom_tbl = "cam_zoom";
    static constexpr const char* cam_zoom_minZoomDist = "minZoomDist";
    static constexpr const char* cam_zoom_maxZoomDist = "maxZoomDist";
    static constexpr const char* cam_zoom_tweenType = "tweenType";
    // Null for a mode without a row (no pinching).
    static std::shared_ptr<const CamZoom> GetInfo(Mode mode);
    static bool IsZoomable(Mode mode) { return GetInfo(mode) != nullptr; }
  };
  // Forgets the records of "cam_rotation", "cam_zoom" and the state templates of "cam_def" (the
  // next use reads the tables again).
  static void ResetTables();

  // Later parts of the camera filled from outside: empty until then.
  struct Seams {
    // The sequences of a theme; null when the theme has none (then the routine that asked ends).
    // While empty, no theme has sequences.
    std::function<std::shared_ptr<CamSeqDict>(const std::string& theme)> loadSeqs;
    // The main routine of a scripted level (1, 4 or 5); while empty such a level's camera plays
    // nothing.
    std::function<plat::Routine(BattleCamera& bc, int32_t specId, bool openWait)> doPVESpecCam;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }
  // Points the director's camera queries (focus depth, half road length) at the live camera.
  static void BindDirectorSeams();

  // ---- fields ----
  std::shared_ptr<Cam> nowCam;
  std::shared_ptr<CamSeqDict> nowCamSeqDict;
  float defFixedDeltaTime = 0;
  plat::RoutineRef nowMainRoutine;
  plat::RoutineRef zoom;
  plat::RoutineRef lookAt;
  plat::RoutineRef shake;
  plat::LiveRef<Soldier> closeupTarget;
  plat::Vec3 lastFocusPos{kMaxFloat, kMaxFloat, kMaxFloat};
  bool slowing = false;
  bool rotating = false;
  LocalUtils::AdditionalMath::Vec3MeanFilter vec3Filter{5};
  plat::Vec3 focusToPos;
  plat::Vec3 focusPos;
  plat::Vec3 shakeOffSet;
  plat::Vec3 pos;
  float zoomDist = 0;
  float maxInch = 4;
  float maxAngle = 100;
  float defRotateSec = 1;
  float angleSpeed = 100;
  std::vector<float> zoomDeltaDs;
  std::shared_ptr<const CamRotation> rotateInfo;
  std::shared_ptr<const CamZoom> zoomInfo;
  std::string camTheme;
  CamMode camMode = CamMode::PVE;
  // The battle mode given to Init.
  Mode battleMode = Mode::None;

  // ---- set-up and life ----
  static CamMode GetCamMode(Mode mode);
  // Stops every task, forgets state and sequences, restores time scale 1 and the physics step.
  void ClearStates();
  // Projection, camera mode, the PVP pose and the gesture records of the mode.
  void Init(Mode mode, const std::string& theme);
  // Nothing on an open camera; else enables the camera and starts the mode's main routine.
  void Open(bool openWait);
  void Close();
  bool IsOpen() const;
  // The camera component on the same object.
  plat::Camera* Camera() const;

  // ---- what the level asks ----
  plat::Vec3 FocusPos() const { return focusPos; }
  plat::Vec3 Pos() const { return pos; }
  void SetPos(plat::Vec3 p) { pos = p; }
  // Half the visible road length of the camera state in charge; the largest float without one.
  float CamHalfLenZ() const;
  float GetInvisibleBeginZ() const { return focusPos.z - CamHalfLenZ(); }
  float GetInvisibleEndZ() const { return focusPos.z + CamHalfLenZ(); }
  float WorldBossFocusLength() const { return worldBossFocusLength_; }
  void SetWorldBossFocusLength(float v) { worldBossFocusLength_ = v; }
  bool UserControled() const { return userControled_; }
  void SetUserControled(bool v) { userControled_ = v; }
  // Whether a sequence set exists and holds at its start; writing sets its hold (none: nothing).
  bool CamSeqWait() const { return nowCamSeqDict && nowCamSeqDict->WaitFlag; }
  void SetCamSeqWait(bool v) {
    if (nowCamSeqDict) nowCamSeqDict->WaitFlag = v;
  }

  // ---- effects (CameraEffects.cpp) ----
  void Zoom(float targetDis, float zoomSpeed, TweenType tweenType, bool preempt,
            std::function<void()> onFinish = nullptr);
  void ZoomDefault(float zoomSpeed, TweenType tweenType, bool preempt, std::function<void()> onFinish = nullptr);
  bool IsZooming() const { return zoom.Running(); }
  void LookAt(plat::Vec3 newLookPos, float sec, TweenType tweenType, bool preempt,
              std::function<void()> onFinish = nullptr);
  // Nothing at all while lastFocusPos is unset.
  void LookDefault(float sec, TweenType tweenType, bool preempt, std::function<void()> onFinish = nullptr);
  // Always replaces the running look task.
  void TrackZ(plat::SceneObject* obj, float sec);
  void StartCloseup(plat::Vec2 groundPos, float sec);
  void StartCloseup(Soldier* unit, float sec);
  void StopCloseup(Soldier* unit, float sec);
  // Refused while a shake runs.
  void Shake(float strength, float duringSec);
  // Refused while slowing.
  void SlowTime(float factor, float duringSec, std::function<void(float)> onUpdate = nullptr);
  // Stops zoom and shake; look tasks and slow motion go on.
  void StopSpecialEffect();
  // Reads the player's fingers (PVP and Boss routines).
  void CheckTouch();
  static bool LastFocusUnset(plat::Vec3 v) { return v.x == kMaxFloat && v.y == kMaxFloat && v.z == kMaxFloat; }

  // The routines behind the operations.
  plat::Routine DoZoomIn(float targetDis, float zoomSpeed, TweenType tweenType, std::function<void()> onFinish);
  plat::Routine DoZoomDefault(float zoomSpeed, TweenType tweenType, std::function<void()> onFinish);
  plat::Routine DoLookAt(plat::Vec3 target, float sec, TweenType tweenType, std::function<void()> onFinish);
  plat::Routine DoLookDefault(float sec, TweenType tweenType, std::function<void()> onFinish);
  plat::Routine DoTrackZ(plat::LiveRef<plat::SceneObject> obj, float sec);
  plat::Routine DoShake(float strength, float duringSec);
  plat::Routine DoSlowTime(float factor, float duringSec, std::function<void(float)> onUpdate);
  plat::Routine DoRotate(std::shared_ptr<const CamRotation> info, plat::Vec2 speed);
  // Moves the framing to a new focus, offset and field of view over sec seconds of real time;
  // pos is left to the running routine.
  plat::Routine DoTransitTo(float sec, plat::Vec3 newFocusPos, plat::Vec3 newFocusToPos, float fov,
                            std::function<void()> onFinish);

  // ---- main routines ----
  // One frame of the PVP following: unless a look task runs, the focus moves (smoothed) to the
  // mean of the live units (the player's only in a skill show).
  void FollowUnits();
  plat::Routine DoPVPCam();
  plat::Routine DoPVECam(bool openWait);
  plat::Routine DoStartWorldBoss();
  PVECamState pveState() const { return camState_; }

  // Registers the camera under its class name "BattleCamera".
  static void RegisterComponent();
  static constexpr const char* kClassName = "BattleCamera";

  // The theme of a PVE battle without a map theme; empty for the modes that need one.
  static std::string PveThemeOf(Mode mode);

  // The per-frame placement, after every routine of the frame.
  void LateFrame() override;

 protected:
  void AfterAwake() override;

 private:
  // Places the camera at pos and sets the focus where its view ray meets the ground.
  void PlaceAndFocusGround(plat::Vec3 at, plat::Vec3 euler);
  // Plays a situation of the current sequences (none: nothing) inside a routine.
  plat::Routine PlaySituation(const std::string& situation);
  void ApplyNowCam();
  float worldBossFocusLength_ = 0;
  bool userControled_ = false;
  PVECamState camState_ = PVECamState::Normal;
};
