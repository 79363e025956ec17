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
// the theme's sequences (CamSequences.cpp), with a small state machine that switches to the boss
// shot when an enemy boss comes near the foremost general (event 124); scripted levels 1, 4 and 5
// have routines of their own (ScriptedCameras.cpp). PVP and Boss take pinches and swipes.
//
// Effects (CameraEffects.cpp) share three slots (zoom, lookAt, shake) and two flags (rotating,
// slowing) that decide whether a new request replaces, joins or is refused by a running one.
// Zoom, look-at/look-back, slow motion and transit run on real time; swipe rotation, depth
// tracking and shake on game time.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "core/MyTween.h"
#include "core/Singleton.h"
#include "core/Vec3MeanFilter.h"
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

  // One step of a sequence: the state it shows, the hold before it (game seconds), and its blend
  // (frames at 30 per second, 0 = a cut) with its easing.
  struct CamSeq {
    std::shared_ptr<Cam> cam;
    int32_t transFrame = 0;
    TweenType tweenType = TweenType::EaseInQuad;
    float waitSec = 0;
  };
  // The sequences of one camera theme, read from the table named by the theme (CamSequences.cpp):
  // index column "id" (whole numbers 0 or above that order the steps; other rows are left out),
  // then situation, camName (a row of "cam_def"), transFrame, tweenType, waitSec.
  class CamSeqDict : public std::enable_shared_from_this<CamSeqDict> {
   public:
    // An empty set (tests build their own kinds on it).
    CamSeqDict() = default;
    // Reads the theme's table; Loaded() is false when there is no such table or a step names a
    // camera state that cannot be made (the set is then unusable).
    explicit CamSeqDict(const std::string& camTblName);
    virtual ~CamSeqDict() = default;
    // Plays one situation on the camera and ends when it is done; a situation the theme lacks ends
    // at once. Played while the camera has a state, the sequence leaves from it; without one, its
    // first step is applied at once (its own hold and blend unused). Each playing clones its
    // states, so tracking filters start empty.
    virtual plat::Routine PlaySeqs(BattleCamera& bc, std::string situation);
    bool Loaded() const { return loaded_; }
    // Situation name → its steps in ascending id order.
    std::map<std::string, std::vector<CamSeq>> camTopics;
    // Hold at the start of a sequence while set.
    bool WaitFlag = false;

   private:
    static plat::Routine Play(std::shared_ptr<CamSeqDict> self, BattleCamera& bc, std::string situation);
    bool loaded_ = false;
  };
  // The sequences of a theme for a routine: seams().loadSeqs when set, else the theme's table;
  // null when the theme names no table (logged once per theme, and the table store is not asked
  // again) or its set cannot be built.
  static std::shared_ptr<CamSeqDict> LoadSeqs(const std::string& theme);

  // A special-win shot (table "cam_spec_win", index column "theme").
  struct CamSpecWin {
    plat::Vec3 playerPos;
    plat::Quat playerRot;
    plat::Vec3 camPos;
    plat::Quat camRot;
    float camFov = 30;
    float rotAngle = 0;
    float rotSec = 0;
  };
  // The shots by theme, read once on first use (kept until ResetTables).
  class CamSpecWinDict {
   public:
    static constexpr const char* kTable = "cam_spec_win";
    // Null for a theme without a row.
    static std::shared_ptr<const CamSpecWin> Get(const std::string& theme);
    static void Reset();
  };

  // The scripts of scripted levels 1 and 4, and of scripted level 5.
  enum class SpecCamState : int32_t { Begin = 0, MeetBoss = 1 };
  enum class SpecXzState : int32_t {
    Begin = 0,
    ZhaoYunZhiBai = 1,
    ZhaoYunRun = 2,
    SeeWeiYan = 3,
    WeiYanHuanRao = 4,
    MeetWeiYan = 5,
    ZhaoYunChuXian = 6,
    ZhaoYunKillXiaoBing = 7,
    Normalbattle = 8,
    KillXiaoBing = 9,
    SiMayiChuChang = 10,
    WeiYanDaoQian = 11,
    SiMaYiDialog = 12,
    ZhuGeLiangChuChang = 13,
    SiMaYiShengQi = 14,
    ChongFeng = 15,
    End = 16,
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
  // Forgets the records of "cam_rotation", "cam_zoom", "cam_spec_win", the state templates of
  // "cam_def" and the themes found without a table (the next use reads the tables again).
  static void ResetTables();

  // What tests and tools may put in place of the camera's own parts.
  struct Seams {
    // The sequences of a theme (null: the theme has none, and the routine that asked ends). While
    // empty, the theme's table is read (LoadSeqs).
    std::function<std::shared_ptr<CamSeqDict>(const std::string& theme)> loadSeqs;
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
  // The scripted levels' routines (ScriptedCameras.cpp); they never end by themselves.
  plat::Routine DoPVESpecCam1(bool openWait);
  plat::Routine DoPVESpecCam4();
  plat::Routine DoPVESpecCam5(bool openWait);
  SpecCamState specCamState() const { return specCamState_; }
  SpecXzState xzState() const { return xzState_; }

  // The special-win shot of the theme on the winner's object: every camera task stops and the
  // state and theme are forgotten first; nothing at all when the theme has no shot.
  void PlaySpecialWin(plat::SceneObject* player);
  plat::Routine DoSpecialWin(plat::LiveRef<plat::SceneObject> player, std::shared_ptr<const CamSpecWin> csw);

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
  plat::Routine PlaySituation(std::string situation);
  // The scripts' shared parts: the boss watch of levels 1 and 4 (phase 1 plays "boss") and a
  // story dialogue of the director (none: nothing).
  plat::Routine SpecBossWatch();
  plat::Routine Dialogue(std::string key, bool stopTime);
  void ApplyNowCam();
  float worldBossFocusLength_ = 0;
  bool userControled_ = false;
  PVECamState camState_ = PVECamState::Normal;
  SpecCamState specCamState_ = SpecCamState::Begin;
  SpecXzState xzState_ = SpecXzState::Begin;
};
