#pragma once
// The battle director: one scene singleton that serves one battle at a time. It starts battles
// (from the game server's reply to a start command, from a script's Base64 set-up, from a set-up
// held by the client, or as the next fight of a sequence), each after a short fake loading, and
// hands the accepted set-up to the field set-up (battle/LevelSetup.cpp). It runs the battle
// (battle/BattleLoop.cpp), decides its end by the mode's rule, hands on the end record and clears
// the field when the battle is left (battle/VictoryRules.cpp). It also holds what the units call:
// the battle modes and their predicates (one table), the side lists and their queries
// (battle/UnitQueries.cpp), directions and the road, the seeded generator, the main-skill casters,
// the skill slow motion and highlight, the crowd reports, the definition patch and cache, and unit
// creation with the pool of dead units by name and camp.
//
// The units' calls to the battle camera go to the live camera (BattleCamera::instance()); the
// suites watch them, and the set-ups handed to the field set-up, through observers that are empty
// in the client. The director holds the set-up of the battle it builds or runs and drops it at the
// recycle: a run of battles leaves nothing behind. The battle effects (battle/BattleEffects.cpp:
// the win flash, the special wins, the flying souls and the boss entrance of scripted level 1),
// the scripted levels (battle/ScriptedLevels.cpp) and the skill show level
// (battle/ShowSkillLevel.cpp) are its own. The director holds no HUD manager yet.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Soldier.h"
#include "battle/WarriorCache.h"
#include "battle/XSRandom.h"
#include "core/MyTween.h"
#include "core/Singleton.h"
#include "core/EveryDeltaTime.h"
#include "core/SlowTime.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "records/BattleUnit.h"

struct LevelInfo;
struct WiseSkillInfo;
namespace plat::proto {
class Record;
}
namespace plat {
class Camera;
}
struct BattleEndInfo;
struct EnemyInfoOnBattleEnd;

class LevelBehaviour : public SingletonBehaviour<LevelBehaviour> {
 public:
  using SoldierList = std::vector<plat::LiveRef<Soldier>>;
  using CampType = Soldier::CampType;

  // The battle mode of a set-up.
  enum class Mode : int32_t {
    None = 0,
    PVE = 1,
    PVP = 2,
    PVE_ART = 3,
    PVE_SHOWSKILL = 4,
    PVE_ALLWAYSATTACK = 5,
    PVE_PROLOGUE = 6,
    PVE_LIEZHUAN = 7,
    PVE_WORLDBOSS = 8,
    PVP_TONGTIAN = 9,
    PVE_DEF = 10,
    PVE_SIEGE = 11,
    PVE_HEROS = 12,
    PVE_GUOGUAN = 13,
    PVE_LIMIT_WORLDBOSS = 14,
  };
  enum class MapType : int32_t { Single = 0, Infinity = 1 };
  // How a battle ended.
  enum class GameOverType : int32_t { Win = 0, Lose = 1, TimeOut = 2, SkillShowed = 3, Skip = 4 };

  // One row of the mode table.
  struct ModeRow {
    Mode mode;
    const char* name;
    bool pveLikeBattle;         // IsPVELikeBattleLevel
    bool pvpLikeBattle;         // IsPVPLikeBattleLevel
    bool pve;                   // IsPVELevel: the start waits for the battle window
    bool tapPicking;            // a tapped unit is reported every frame
    bool tagHeroToReleaseSkill; // TagHeroToReleaseSkill
    float roadWidth;            // set at loading
  };
  static constexpr std::array<ModeRow, 15> kModes = {{
      {Mode::None, "None", false, false, false, true, true, 12},
      {Mode::PVE, "PVE", true, false, true, true, true, 12},
      {Mode::PVP, "PVP", false, true, false, false, false, 15},
      {Mode::PVE_ART, "PVE_ART", false, false, false, true, true, 12},
      {Mode::PVE_SHOWSKILL, "PVE_SHOWSKILL", false, true, false, true, true, 10},
      {Mode::PVE_ALLWAYSATTACK, "PVE_ALLWAYSATTACK", true, false, true, true, true, 12},
      {Mode::PVE_PROLOGUE, "PVE_PROLOGUE", false, false, false, true, true, 12},
      {Mode::PVE_LIEZHUAN, "PVE_LIEZHUAN", false, true, true, true, true, 15},
      {Mode::PVE_WORLDBOSS, "PVE_WORLDBOSS", false, false, true, false, false, 12},
      {Mode::PVP_TONGTIAN, "PVP_TONGTIAN", false, true, false, true, true, 15},
      {Mode::PVE_DEF, "PVE_DEF", true, false, true, true, true, 12},
      {Mode::PVE_SIEGE, "PVE_SIEGE", true, false, true, true, true, 12},
      {Mode::PVE_HEROS, "PVE_HEROS", false, true, true, true, true, 15},
      {Mode::PVE_GUOGUAN, "PVE_GUOGUAN", true, false, true, true, true, 12},
      {Mode::PVE_LIMIT_WORLDBOSS, "PVE_LIMIT_WORLDBOSS", false, false, true, false, false, 20},
  }};
  // The road width of a mode that is none of the above.
  static constexpr float kDefaultRoadWidth = 12;

  // The mode's row; null for a value outside the table (every predicate then answers false).
  static constexpr const ModeRow* RowOf(Mode m) {
    const auto i = static_cast<int32_t>(m);
    return i >= 0 && i < static_cast<int32_t>(kModes.size()) ? &kModes[static_cast<size_t>(i)] : nullptr;
  }
  static constexpr bool IsPVELikeBattleLevel(Mode m) { return RowOf(m) && RowOf(m)->pveLikeBattle; }
  static constexpr bool IsPVPLikeBattleLevel(Mode m) { return RowOf(m) && RowOf(m)->pvpLikeBattle; }
  static constexpr bool IsPVELevel(Mode m) { return RowOf(m) && RowOf(m)->pve; }
  static constexpr bool CanTapPick(Mode m) { return RowOf(m) && RowOf(m)->tapPicking; }
  static constexpr bool TagHeroToReleaseSkill(Mode m) { return RowOf(m) && RowOf(m)->tagHeroToReleaseSkill; }
  static constexpr float RoadWidthOf(Mode m) { return RowOf(m) ? RowOf(m)->roadWidth : kDefaultRoadWidth; }
  static constexpr bool IsPVPLevel(Mode m) { return m == Mode::PVP; }
  static constexpr bool IsAutoPlay(Mode m) { return m == Mode::PVP; }
  static constexpr bool IsHalfQiLevel(Mode m) { return m == Mode::PVE_HEROS; }
  static constexpr bool IsSpecialTargetBattle(Mode m) { return m == Mode::PVE_DEF || m == Mode::PVE_SIEGE; }
  static constexpr bool IsSpecialWinBattle(Mode m) { return m == Mode::PVE || m == Mode::PVE_DEF || m == Mode::PVE_SIEGE; }
  static constexpr MapType GetMapType(Mode m) { return m == Mode::PVE_ALLWAYSATTACK ? MapType::Infinity : MapType::Single; }
  static constexpr CampType GetEnemyCamp(CampType camp) { return camp == CampType::Red ? CampType::Black : CampType::Red; }
  // Camp Red in every mode but PVP: only then may a skill interrupt an enemy main skill.
  static constexpr bool CheatPrepare(Mode m, CampType camp) { return camp == CampType::Red && m != Mode::PVP; }

  // The same predicates for the battle now set up.
  bool IsPVELikeBattleLevel() const { return IsPVELikeBattleLevel(mode); }
  bool IsPVPLikeBattleLevel() const { return IsPVPLikeBattleLevel(mode); }
  bool IsPVELevel() const { return IsPVELevel(mode); }
  bool TagHeroToReleaseSkill() const { return TagHeroToReleaseSkill(mode); }
  bool IsPVPLevel() const { return IsPVPLevel(mode); }
  bool IsAutoPlay() const { return IsAutoPlay(mode); }
  bool IsHalfQiLevel() const { return IsHalfQiLevel(mode); }
  bool IsSpecialTargetBattle() const { return IsSpecialTargetBattle(mode); }
  bool IsSpecialWinBattle() const { return IsSpecialWinBattle(mode); }
  bool IsSpecLevel() const { return specId > 0; }
  bool CheatPrepare(CampType camp) const { return CheatPrepare(mode, camp); }

  // The highlight of units during main skills: a released skill's unit brightened against a
  // dimmed scene, its targets brightened less.
  class Highlight {
   public:
    enum class Type : int32_t { Release = 0, Hitable = 1 };
    static constexpr float releaseFactor = 1.5f;
    static constexpr float hitFactor = 1.2f;
    static constexpr float otherFactor = 0.3f;
    // The local intensity that makes a unit look normal in the dimmed scene.
    static constexpr float normalFactor = 3.3333333f;

    std::vector<plat::LiveRef<Soldier>> highlighted;
    // Release highlights running.
    int32_t cnt = 0;

    Highlight() { highlighted.reserve(64); }
    // Live units only: Release counts one releaser, Hitable does not.
    void Enable(Soldier* soldier, Type type);
    // One releaser less; the last one clears everything.
    void DisableOne();
    // Every live highlighted unit and the scene back to intensity 1.
    void Clear();

   private:
    void DoHighlight(Soldier* soldier, float factor, float other);
  };

  // One call to the battle camera, as its observer sees it: the operation, its unit or object, and
  // its numbers.
  struct CameraCall {
    std::string what;
    plat::LiveRef<plat::SceneObject> target;
    float value = 0;
    float value2 = 0;
  };

  // The waves of both sides (battle/LevelFlocks.h): the base, the continuous wave, its factory.
  class FlockBase;
  class ContiFlock;
  struct FlockFactory;
  // The win flash: the scene over-exposed and the time slowed by the battle camera, the exposure
  // rising to its peak and falling back while the camera zooms in (battle/BattleEffects.cpp). Its
  // values are read once, when it is made, from the row "win" of the table "gameover"; a cell that
  // is missing or does not parse keeps its default.
  class GameOverFX {
   public:
    using TweenType = LocalUtils::Animations::MyTween::TweenType;
    static constexpr const char* kTable = "gameover";
    static constexpr const char* kRow = "win";
    static constexpr float def_beginSlowF = 0.6f;
    static constexpr float def_exposeFactor = 2.5f;
    static constexpr float def_slowFactor = 0.3f;
    static constexpr float def_slowTime = 0.8f;
    static constexpr float def_zoomInDist = 2.5f;
    static constexpr TweenType def_zoomInTween = TweenType::EaseInOutBounce;

    explicit GameOverFX(LevelBehaviour& d);
    // Over-exposure on, the camera's slow motion of slowFactor for slowTime real seconds with the
    // exposure following its progress, and its zoom to zoomInDist (not pre-empting a running
    // zoom); the routine ends when the slow motion reports its end, over-exposure off. Without a
    // battle camera, or when the camera refuses the slow motion because one runs already, the
    // flash ends at once (and the exposure is not touched); a slow motion stopped before its end
    // (the camera cleared or gone) ends it too.
    plat::Routine DoGameOverShowWin();
    // The scene's exposure at progress t (0 to 1) of the show: from 1 up to exposeFactor until
    // beginSlowF, then back down to 1.
    float ExposeAt(float t) const;
    // From the start of a flash until the camera reports its end.
    bool Showing() const { return *showing_; }

    LevelBehaviour* director;
    float beginSlowF = def_beginSlowF;      // column "beginSlowF"
    float exposeFactor = def_exposeFactor;  // column "exposeFactor"
    float slowFactor = def_slowFactor;      // column "slowFactor"
    float slowTime = def_slowTime;          // column "slowSec"
    float zoomInDist = def_zoomInDist;      // column "zoomInDist"
    TweenType zoomInTween = def_zoomInTween;  // column "zoomTweenType" (the easing's number)

   private:
    std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
  };

  // What the scene preparation finds for a map (never serialised): the scene's asset full name,
  // those of zero to two lightmaps, and that of the scene's effect object or empty.
  struct SceneInfo {
    std::string sceneFullName;
    std::vector<std::string> lmFullName;
    std::string fxFullName;
  };

  // Later parts of the director that are filled from outside: empty until then (see each use).
  struct Seams {
    // A reader of level files in place of the typed files (LoadLevelFromPB reads the typed file
    // of that name while it is empty); null when the file cannot be read.
    std::function<std::shared_ptr<LevelInfo>(const std::string& fileName)> loadLevelFromPB;
    // A prologue start in place of the level file's (StartPrologueLevel starts the level of
    // "spec5" while it is empty).
    std::function<void(LevelBehaviour& director)> startPrologueLevel;
    // The battle camera's focus depth and half length along the road; 0 and the largest float
    // until the camera fills them.
    std::function<float()> camFocusZ;
    std::function<float()> camHalfLenZ;
    // The battle camera that taps are cast from (no tap picking without one) and the depth at
    // which its invisible part of the road begins (0 until the camera fills it).
    std::function<plat::Camera*()> battleCamera;
    std::function<float()> camInvisibleBeginZ;
    // A start that came to nothing (a refused or unreadable set-up, a failed start request, a
    // set-up that failed while it was built), with its reason, beside the start error dialog: the
    // headless runner ends its run with it. Empty in the client.
    std::function<void(const std::string& why)> startFailed;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // What the suites watch of the director; both stay empty in the client, the runner and the
  // tools, where nothing is noted.
  struct Observers {
    // Each set-up handed to the field set-up, in order.
    std::function<void(const std::shared_ptr<LevelInfo>& level)> levelAccepted;
    // Each call to the battle camera, in order.
    std::function<void(const CameraCall& call)> cameraCalled;
  };
  static Observers& observers();
  static void ResetObservers() { observers() = Observers{}; }

  static constexpr int32_t MIN_ARM_CNT = 5;
  static constexpr float SLOW_SCALE = 0.02f;
  static constexpr float ROAD_LENGTH = 40;
  static constexpr float INVISIBLE_OFFSET = 3.5f;
  static constexpr const char* kFightResources = "FightResources";
  // The fake loading: this long in real time, reporting up to kFakeLoadingShare of the loading.
  static constexpr double kFakeLoadingSeconds = 0.1;
  static constexpr float kFakeLoadingShare = 0.2f;
  // The start error dialog: title, text before the error, button.
  static constexpr const char* kErrorTitle = "错误";
  static constexpr const char* kErrorText = "服务器错误 ";
  static constexpr const char* kErrorButton = "确定";

  // ---- state ----
  SoldierList wisePlayer;
  SoldierList wiseEnemy;
  SoldierList crowdPlayer;
  SoldierList crowdEnemy;
  SoldierList player;
  plat::LiveRef<Soldier> defTarget;
  int32_t playerBossCnt = 0;
  int32_t activeEnemyBossCnt = 0;
  bool deadPlayerBossFirst = false;
  bool deadEnemyBossFirst = false;
  SoldierList activeEnemy;
  int32_t forwardBossPlayerCnt = 0;
  SoldierList deading;
  SoldierList playerMainSkilling;
  SoldierList enemyMainSkilling;
  std::vector<std::shared_ptr<WarriorData>> playerData;
  std::vector<std::shared_ptr<WarriorData>> enemyData;
  std::vector<std::shared_ptr<FlockBase>> enemyFlock;
  int32_t totalEnemyFlockCnt = 0;
  std::vector<std::shared_ptr<FlockBase>> playerFlock;
  int32_t enemyCastleAttackerCnt = 0;
  int32_t soulPlayingCnt = 0;
  plat::LiveRef<plat::SceneObject> scene;
  bool gaming = false;
  bool leveling = false;   // a battle level is set up and not yet cleaned up
  bool keepScene = false;  // the scene survives the end-of-battle clean-up (the next fight reuses it)
  int32_t showingSkillId = -1;
  int32_t showingSkillGrade = 0;
  LocalUtils::EveryDeltaTime pveATSceneTest{0.1f};
  std::map<std::string, SoldierList> inactive;
  // The general definitions by name, read once when the director is made.
  WarriorCache wujiangCache;
  // The start request of the current battle: the record given to StartLevel, the raw request
  // bytes of a script start, or null (NullInfo).
  plat::Value info;
  std::string url;  // the command of the last server start
  float roadLength = 1e8f;
  float roadMaxX = 6;
  float originYOffset = 0;
  std::string levelGroupName = kFightResources;
  Mode mode = Mode::None;
  int32_t specId = 0;
  float zOffset = 0;
  LocalUtils::SlowTime skillSlow{SLOW_SCALE};
  Highlight highlight;
  XSRandom randGenerator{0};
  std::shared_ptr<GameOverFX> gameOverFx;
  plat::RoutineRef specDeamon;
  bool bStartLoad = false;
  int32_t SpecPhase = 0;
  plat::LiveRef<Soldier> LastSlow;

  // ---- starting a battle ----
  using OnLevel = std::function<void(const std::optional<std::string>& err, std::shared_ptr<LevelInfo> level)>;
  // A server battle: keeps the request and the command, destroys the scene, and after the fake
  // loading sends the request; the reply goes to LevelResponse.
  template <class T>
  void StartLevel(const std::string& url, std::shared_ptr<T> request) {
    StartLevel(url, std::shared_ptr<plat::proto::Record>(std::move(request)));
  }
  void StartLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request);
  // Sends the start request (enciphered both ways, retries allowed, no busy indicator, no side
  // data) and reads the reply as a LevelInfo.
  template <class T>
  void RequestLevel(const std::string& url, std::shared_ptr<T> request, OnLevel onResponse) {
    RequestLevel(url, std::shared_ptr<plat::proto::Record>(std::move(request)), std::move(onResponse));
  }
  void RequestLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request, OnLevel onResponse);
  // An error shows the start error dialog, whose confirmation returns home; a set-up whose specId
  // is above 1 is replaced by the local scripted level "spec<id>"; the set-up then goes to the
  // field set-up.
  void LevelResponse(const std::optional<std::string>& err, std::shared_ptr<LevelInfo> level);
  // Reports 0 to 0.2 of the loading over 0.1 s of real time, ends with exactly 0.2, then onFinish.
  void FakeLoading(std::function<void()> onFinish);
  // A set-up the client holds: the scene is destroyed; info and url keep their values.
  void StartLocalLevel(std::shared_ptr<LevelInfo> level);
  // A script battle: info is the request bytes, the set-up the Base64 text; url keeps its value.
  void LuaStartLevel(const std::vector<uint8_t>& datas, const std::string& pb);
  // Decodes the Base64 text as a LevelInfo and hands it to LevelResponse.
  void RequestLevel(const std::string& pb) { GetLevelInfo(pb); }
  void GetLevelInfo(const std::string& pb);
  // The next fight of a sequence: no fake loading, the scene is not destroyed.
  void StartSeqLevel(std::shared_ptr<LevelInfo> level, bool keepScene);
  // The prologue: the local level of the level file "spec5" (seams().startPrologueLevel in its
  // place when filled). A file that cannot be read is a failed start: logged, the loading screen
  // hidden and the start error dialog shown; no battle.
  void StartPrologueLevel();
  // The scripted level of that id as a local level: a set-up whose only value is the id, which
  // LevelResponse replaces by the level file of the id.
  void StartSpecLevel(int32_t specId);
  // The set-up of a level file: the typed file of that name read as a PBLevelInfo (deciphered)
  // through MyPBFileHelper (seams().loadLevelFromPB in its place when filled), its firstLevelInfo.
  // Null when the file is missing or does not decipher or decode (the reader logs why).
  std::shared_ptr<LevelInfo> LoadLevelFromPB(const std::string& pbName);
  static constexpr const char* kPrologueLevelFile = "spec5";
  static constexpr const char* kShowSkillLevelFile = "showSkill";
  // A script start that failed before the director (the request wrapper showed its alert): the
  // loading screen is hidden; no battle.
  void StartFailed(const std::string& url, const std::string& code);
  void NullInfo() { info = plat::Value(); }
  void ToClearScene() { keepScene = false; }
  static void NullLoading(float) {}
  // The field set-up task of an accepted set-up (the engine routine "DoLevelResponse"): adjusts
  // the set-up by mode, patches the definitions, caches every asset of the battle in the group
  // "FightResources", loads the scene, pre-creates the enemies, builds both sides' waves with their
  // first units placed but not started, creates the strategists and announces event 116 with
  // [the player's units, the start action, the set-up]. While a level is set up, a second set-up
  // only pauses the downloads and marks the fight. In PVE_WORLDBOSS the task works on a copy of
  // the set-up (the caller's record gathers no skills); every other change is made in place.
  void DoLevelResponse(std::shared_ptr<LevelInfo> level);
  // Appends the scene asset of the map and, when lightmaps are allowed, its lightmaps; its effect.
  SceneInfo PrepareResOfScene(const LevelInfo& level, std::vector<std::string>& assetFullNames) const;
  // A new scene parent named after the scene with the scene (twice along the road in
  // PVE_ALLWAYSATTACK) and its effect under it, lightmaps bound and water set by quality.
  plat::SceneObject* LoadScene(const SceneInfo& sceneInfo);
  // Combines the meshes under the scene's child "combine" (recorded as a static batch).
  static void DoCombine(plat::SceneObject* scene);
  // The assets of a definition, through the model wrapper's slots: its model, the model effects of
  // its star, its skills' assets and its weapons' assets.
  static void PrepareResourceName(const WarriorData& warrior, std::vector<std::string>& assetFullName);
  // The effect of every buff of the skills ("skill_buff_res" column "fxFullName"), each once.
  static void prepareSkillBufRes(const std::vector<std::shared_ptr<SkillData>>& skills, std::vector<std::string>& assets);
  static void prepaerSkillBufResForUI(const std::vector<std::shared_ptr<SkillData>>& skills,
                                      std::vector<std::string>& assets) {
    prepareSkillBufRes(skills, assets);
  }
  // Pre-creates the enemies the waves will need, each definition capped by the configured counts.
  void PreCache(const LevelInfo& level);
  // cnt pooled units of the definition, switched off.
  void DoPreCache(const WarriorData& wd, CampType camp, int32_t cnt);
  // The side's strategists, one per wise skill; none for a side without any.
  void CreateWise(WiseSkillInfo& wiseSkill, CampType camp);
  Soldier* DoCreateWise(std::shared_ptr<SkillData> aSkill, std::shared_ptr<FightData> data, CampType camp);
  void DestroyWise();
  // How far from the origin a wave may stand (either coordinate); farther, or not a finite
  // number, and the set-up is refused.
  static constexpr float kMaxWaveDistance = 100000;
  // Whether a set-up may be built: every wave of both sides unfolds to at most
  // FlockDataOps::kMaxCodes codes and stands at finite coordinates within kMaxWaveDistance, facing
  // a finite direction. Otherwise false with the reason, naming the field (for instance
  // "playerFlockData[0].warriorId: ...").
  static bool CheckSetUp(const LevelInfo& level, std::string* why);
  // The set-up of the battle being built or run: the accepted record, or its copy in
  // PVE_WORLDBOSS; dropped at the recycle.
  std::shared_ptr<LevelInfo> levelInfo;
  // Whether the set-up task is running.
  bool SettingUp() const;

  // ---- sides ----
  // A new list of the camp's opponents on the field without therions; in scripted level 5 only
  // those whose objects are active. The elements copied are counted in enemyListCopies.
  SoldierList GetEnemies(CampType camp) const;
  // The elements GetEnemies copied into its lists, so that the work of a battle can be counted.
  mutable uint64_t enemyListCopies = 0;
  // The camp's own live list (the player's units for Red, the active enemies for Black).
  SoldierList& GetUs(CampType camp);
  // The action over the camp's own list and / or its opponents' (dead handles skipped).
  void Foreach(CampType camp, bool withUs, bool withEnemies, const std::function<void(Soldier*)>& action);
  // A copy of the unit definitions of the camp's side.
  std::vector<std::shared_ptr<WarriorData>> GetWarriorData(CampType camp) const;
  using Match = std::function<bool(Soldier*)>;
  using Comp = std::function<bool(Soldier* selected, Soldier* candidate)>;
  // The first unit of the own list that matches (withUs), else of the opponents' (withEnemies);
  // dead units still listed are candidates. Null when none matches.
  Soldier* FindFirst(CampType camp, bool withUs, bool withEnemies, const Match& match) const;
  // DoSelect over the own list from no selection (withUs), then over the opponents' list from
  // that result (withEnemies).
  Soldier* Select(CampType camp, bool withUs, bool withEnemies, const Comp& compFunc) const;
  // Every living candidate in order becomes the selection when compFunc(selection, candidate)
  // answers true; the final selection.
  static Soldier* DoSelect(const SoldierList& candi, const Comp& compFunc, Soldier* selected);

  // ---- positions ----
  // Adds the positions of the list's living units to avgPos and counts them in cnt.
  static void CountAvg(const SoldierList& list, plat::Vec2& avgPos, int32_t& cnt);
  // The mean position of the living units of the own and / or the opponents' list; false and
  // zero when there is none.
  bool GetAvgPosOf(CampType camp, bool withUs, bool withEnemies, plat::Vec2& avgPos) const;
  bool GetAvgPosOfLiveAll(plat::Vec2& pos) const;
  // The largest y of the living player bosses (the lowest float when none, answering false).
  bool GetFrontZPosOfLiveBossPlayer(float& frontZ) const;
  // The smallest y of the living enemy bosses (the highest float when none, answering false).
  bool GetFrontZPosOfLiveBossEnemy(float& frontZ) const;
  // The component-wise bounds of the living generals of the side; false when there is none (min
  // then (max float, max float) and max its negation).
  bool GetMaxMinOfLiveWujiangPlayers(plat::Vec2& min, plat::Vec2& max) const;
  bool GetMaxMinOfLiveWujiangEnemies(plat::Vec2& min, plat::Vec2& max) const;
  // Any player unit fights at long range.
  bool IsBossPlayerHasLongRange() const;

  // ---- directions and road ----
  static plat::Vec2 GetForward(CampType camp) { return camp == CampType::Red ? plat::Vec2{0, 1} : plat::Vec2{0, -1}; }
  static plat::Vec2 GetRight(CampType camp) { return camp == CampType::Red ? plat::Vec2{1, 0} : plat::Vec2{-1, 0}; }
  // The side from which floating texts drift: Black in PVE_DEF, Red in every other mode.
  bool FromLeftToRight(CampType camp) const;
  float RoadMaxX() const { return roadMaxX; }
  float RoadWidth() const { return 2 * roadMaxX; }
  // Sets the road of a mode: half its width, and the length and start of the road.
  void SetRoad(float width, float length, float yOffset);
  // Clamps x into the road's width and y into its length; whether anything was clamped.
  bool TestIfOutOfWall(plat::Vec2& pos) const;
  // Whether a move from pos along dir over dist leaves the road; dist is shortened to the wall.
  bool TestIfKnockwall(plat::Vec2 pos, plat::Vec2 dir, float& dist) const;

  // ---- chance ----
  XSRandom& Rand() { return randGenerator; }
  // One seeded draw below p.
  bool WouldHappen(float p) { return randGenerator.Randf() < p; }

  // ---- battle state ----
  bool IsGaming() const { return gaming; }
  Mode GameMode() const { return mode; }
  int32_t SpecId() const { return specId; }
  Soldier* GuardBoss() const { return defTarget.get(); }
  // Marching units of the player's camp keep their lanes while all its generals march.
  bool KeepLane(CampType camp) const { return camp == CampType::Red && forwardBossPlayerCnt == playerBossCnt; }
  // The player camp: no active enemy and no wave to come; the enemy camp: no player unit.
  bool NoEnemy(CampType camp) const;
  // The player camp: no active enemy; the enemy camp: no player unit.
  bool NoActiveEnemy(CampType camp) const;
  // The living bosses opposing the camp.
  int32_t GetActiveEnemyBossCnt(CampType camp) const;
  // 5, or the configured number of enemy soldiers to pre-create for Black in a PVE-like mode.
  int32_t EstimateCnt(CampType camp) const;

  // ---- main skills ----
  void AddMainSkilling(Soldier* unit);
  void RemoveMainSkilling(Soldier* unit);
  // The camp's casters (the list itself); null for a camp that is neither.
  SoldierList* GetMainSkilling(CampType camp);
  LocalUtils::SlowTime& SkillSlow() { return skillSlow; }
  Highlight& SkillHighlight() { return highlight; }

  // ---- crowds ----
  // The unit joins its camp's crowd list once.
  void AddCrowdMove(Soldier* unit);
  // The last living unit of the list waits; the list is emptied.
  void DealWithCrowd(SoldierList& crowds);

  // ---- the battle loop ----
  // The start action of a loaded battle: music, then by scripted level and mode either the start
  // at once, the start after the opening dialogue, or event 129 for the battle window to start it.
  void StartBattle();
  // The battle runs: the window controller is told, and the player's units, the active enemies
  // and the strategists of both sides start.
  void DoStartBattle();
  // The last wave of the list places what is due; an exhausted wave hands over to the next at
  // once.
  void ProduceSoldier(std::vector<std::shared_ptr<FlockBase>>& flocks, bool createStart);
  // Event 130 ([unit, canUse]): a living unit is told whether its main skill may be used.
  void OnIfCanUseMainSkill(const plat::Value& msg);
  // The four subscriptions of the director (deaths, vanished bodies, recycling, skill hints), made
  // when it is created; UnRegisterMsgCenter removes them.
  void RegisterMsgCenter();
  void UnRegisterMsgCenter();

  // ---- the end of a battle ----
  // Event 112: the unit leaves its side's list for deading, the counts follow, and the mode's end
  // rule is tested.
  void OnSoldierDead(const plat::Value& msg);
  // Event 113: the unit goes to the pool.
  void OnSoldierVanish(const plat::Value& msg);
  // The end of the running battle (ignored once it has ended): the end routine starts.
  void OnGameOver(GameOverType goType);
  void SkipGame() { OnGameOver(GameOverType::Skip); }
  void TimeOut() { OnGameOver(GameOverType::TimeOut); }
  // The end routine: the end record, the poses, 2 s of game time, event 111.
  plat::Routine DoGameOver(GameOverType goType);
  // The end record of the field as it stands (the current wave's unplaced enemies included).
  std::shared_ptr<BattleEndInfo> MakeBattleEndInfo(GameOverType goType);
  // The skill slow motion, the effects, the combat texts and the highlight cleared.
  void ClearFX();
  // The field cleared: counts, lists, every unit recycled, pools and waves emptied, strategists
  // destroyed.
  void ClearState();
  // Event 3: the field cleared, the level released (a payload: a fight of a sequence follows,
  // the assets are released without force).
  void Recycle(const plat::Value& msg);

  // ---- battle effects (battle/BattleEffects.cpp) ----
  // The win show of PVE, PVE_DEF and PVE_SIEGE, which the end routine waits for: nothing at all
  // when the player has no unit; otherwise the win flash, then by scripted level the poses and the
  // winner (2: every unit's win, 0.5 s, the first "sunshangxiang" or the first unit; 3: the dialogue
  // "PVE_01_S_4" with time stopped, every unit's clip 6, 1 s, the first unit; 4: the last
  // "sunjian" or "zhaoyun" and the last "wangyi" run their scene, ending with the dialogue
  // "PVE_01_01_OVER"; any other id: every unit's win, 0.5 s, a random general that is no door, by
  // the engine's unseeded random). Then every other unit of both sides is recycled, the camera
  // takes its special-win shot of the winner, the effects are cleared, the winner's weapons and
  // star effects are reloaded from its definition and it plays its win with its voice. Without a
  // winner (no general that is no door; level 4 without either of its two) the units keep their
  // poses and the effects are cleared. Every wait is game time; a battle left meanwhile ends it.
  plat::Routine PlaySpecialWin();
  // The boss entrance of scripted level 1 (started by the death that leaves the first wave done):
  // the win flash; the player's main skills finished; the camera's zoom and shake, the highlight,
  // the effects and the combat texts gone; the first five player units lined up at y 41 and 38
  // facing +y, idle with vision 1; phase 1, the effect "fx_scene_dlzd_JY2_nlq" at the origin,
  // 1.5 s; the sound "sound_baozha" on channel 3, the boss's wave placed unstarted, the boss (the
  // first active enemy) animated always, hidden far away with its clip 5, a frame later at
  // (0, 53) facing -y; 3.5 s; the boss started, the dialogue "PVE_PROLOGUE_WAR" (time running)
  // waited for; then the player's units see 12 ahead and march. A battle left meanwhile ends it.
  plat::Routine DoWaitBossZhangJiao();
  // Whether enemies' deaths send souls flying: not in PVP, the world-boss modes (8, 14) or
  // scripted level 1.
  bool IsShowSoulLevel() const;
  // The soul of an enemy dead at that ground position flies to the screen's upper left corner:
  // event 136 with true when it arrives, or with false at once when no soul flies (no soul level,
  // souls switched off by the quality settings, no battle running, more than 14 in flight, no
  // battle camera to project from).
  void PlaySoulFx(plat::Vec2 deadPos);
  // Souls may fly at once at most.
  static constexpr int32_t kMaxSoulsInFlight = 15;
  // The end of scripted level 1: the enemy bosses play their win (no voice, after their running
  // skill), 1.5 s of game time, the dialogue "PVE_PROLOGUE_END" with time running, then event 126.
  // Every start runs the whole sequence: a further start while one runs plays it again.
  plat::Routine OnPrologueEnd();

  // ---- scripted levels (battle/ScriptedLevels.cpp) ----
  // The script task of a scripted level, started by the field set-up of a level with specId above
  // 0 and kept in specDeamon: once per frame, while a field is loaded, the step of the script of
  // specId and its phase (scripts 2 and 3 by phase, script 1's first wave, the waves of script 4
  // and of every id without a script). It ends when a step finds no field loaded.
  plat::Routine DoSpecDeamon();
  // The player's tap on the prologue's general icon: phase 7 of scripted level 5 becomes 8;
  // nothing otherwise.
  void releaseMainSkill();

  // ---- the cinematic prologue (battle/PrologueScript.cpp) ----
  // The state of one run of the prologue's script: its one-shot steps (all false at the start),
  // the units it names (the player's generals, the three scripted enemy soldiers, the five enemy
  // generals and the other initial enemies), the rage it has added to Zhao Yun and the charges of
  // the last phase that have ended.
  struct XzRun {
    bool prepare = false, run = false, seeWeiYan = false, specZhanDou = false, waitZhaoYun = false,
         xiaoBingFly = false, normalBattle = false, doSkill = false, showsimayi = false, simayihuishou = false,
         beforeShowZhuGeLiang = false, doShowZhuGeLiang = false, simayiShengQi = false, chongfeng = false,
         prologueEnd = false, simayi1p1 = false, weiyanjiangchi = false, moveZhaoYun = false;
    plat::LiveRef<Soldier> zhaoyun, weiyan, bingA, bingB, bingC, guojia, simayi, dianwei, caiwenji, xiahoudun,
        zhugeliang, huangyueyin, jiangwei;
    SoldierList xiaoBings;
    float nuqi = 0;
    int32_t cnt = 0;
    // The phases whose steps have run, in the order they ran.
    std::vector<int32_t> steps;
  };
  // The script task of scripted level 5 (started by the field set-up in place of DoSpecDeamon):
  // once per frame, while a field is loaded, the step of the phase, each at most once per run,
  // every wait and movement inline. The phases are handed back and forth with the scripted camera
  // (updateSpecPhase) and moved from 7 to 8 by the player's tap (releaseMainSkill); phase 16
  // broadcasts event 126 once. The level has no end of its own.
  plat::Routine DoXzDeamon();
  // The run of the prologue's script now playing or last played; null before the first.
  std::shared_ptr<XzRun> xzRun;

  // ---- the skill show level (battle/ShowSkillLevel.cpp) ----
  // Shows skill skillId (0 the active skill, 1 and 2 the automatic ones) of the cached general at
  // grade: false for a general without a cached definition, while a battle that is no show runs,
  // or for the skill and grade already shown; in the running show of the same general the first
  // player unit's skills are swapped in (true while any skill is left); otherwise the show level of
  // the level file "showSkill" is built for the general at grade 0 and started (true; false when
  // the file cannot be read, reported as a failed start).
  bool ShowSkill(const std::string& warriorName, int32_t skillId, int32_t grade);
  // The show ends: effects cleared, no battle running, no skill shown, mode None, the field
  // recycled.
  void StopShowSkill();
  // A copy of the definition that keeps, of its skills of that grade, skill skillId and the
  // companion skill its trigger-parameter entry names; the others go to removed (last first).
  // With skillId the main skill, it stays main (index 0) and a rage trigger fires at 50 with a
  // summon, 20 without; otherwise the copy has no main skill.
  static std::shared_ptr<WarriorData> PatchShowSkill(const WarriorData& wd, int32_t skillId, int32_t grade,
                                                     bool& hasSummon, std::vector<std::shared_ptr<SkillData>>& removed);
  // The show level's first player warrior becomes the patched general at grade 0, the general's
  // skills are kept for the asset caching, the summons of its skills are added, and missing
  // critical factors take 1.5 and 1.8. A skill index outside the general's skills is logged
  // ("Wrong skillId {0} of {1}") and changes nothing.
  void PatchShowSkillLevel(LevelInfo& level, const WarriorData& wd, int32_t skillId) const;
  // Whether a debuff or enbuff entry of the skill summons (buff id 66).
  static bool HasSummon(const SkillData& skill);
  // The first cached definition named with the skill's summon prefix joins the player's warriors
  // unless one of them already bears the prefix; "shuijing0" also brings its four banner units.
  void AddSummon(LevelInfo& level, const SkillData& sd) const;
  // The companion number of a trigger parameter: bits 27 to 30 of its negation, computed on the
  // unsigned 32-bit value (no overflow for the lowest int).
  static int32_t CompanionNumber(int32_t param) {
    return static_cast<int32_t>(((0u - static_cast<uint32_t>(param)) >> 27) & 15u);
  }

  // ---- definitions ----
  static void PatchData(WarriorData& wd);
  std::shared_ptr<WarriorData> GetWarriorData(const std::string& warriorName) const {
    return wujiangCache.GetWarriorData(warriorName);
  }
  int32_t GetMaxGrade(const std::string& warriorName) const { return wujiangCache.GetMaxGrade(warriorName); }

  // ---- units ----
  // The pool key: the name followed by the camp's name ("Red" or "Black").
  static std::string KeyOfSoldier(const std::string& name, CampType camp);
  // A unit of the camp for the definition, not placed or begun: a pooled unit of that name and
  // camp revived, else a new one, or, for a model that belongs to the scene, the scene's model of
  // that name with a unit attached (the error "find no mod {0} in scene {1}" and null when there
  // is none).
  Soldier* CreateSoldier(CampType camp, const WarriorData& warrior);
  // Pools a dead unit: it leaves deading, its state recycled with every routine stopped, detached
  // and switched off.
  void Cache(Soldier* dead);
  // The last pooled unit of that name and camp, taken out of the pool; null when there is none.
  Soldier* LoadCache(const std::string& name, CampType camp);
  // The unit takes the field: Begin, and event 114 with its object unless it is a strategist.
  void StartSoldier(Soldier* soldier);

  // ---- the battle camera: each call goes to the live camera (and to the observer) ----
  void CameraStartCloseup(Soldier* unit, float seconds);
  void CameraStopCloseup(Soldier* unit, float seconds);
  void CameraShake(float strength, float seconds);
  void CameraTrackZ(plat::SceneObject* obj, float seconds);
  void CameraWorldBossFocusLength(float length);
  // The scripted levels' start opens the camera (holding its first sequence when asked) and
  // clears that hold once the opening dialogue has closed.
  void CameraOpen(bool openWait);
  void CameraClearSeqWait();
  // The camera's special-win shot of the unit's object ("BattleCamera.PlaySpecialWin"), and its
  // zoom and shake stopped ("BattleCamera.StopSpecialEffect").
  void CameraPlaySpecialWin(Soldier* winner);
  void CameraStopSpecialEffect();
  // The scripted level's phase setter (the scripted camera of level 5 advances the phase with it).
  void updateSpecPhase(int32_t phase) { SpecPhase = phase; }
  // The in-battle dialogue step: the story dialogue of the key through GlobalDelegate::debate
  // (re-showing forced, playerName standing in for the talker "player"), ending when it closes;
  // with stopTime the time scale is 0.0001 meanwhile and the previous scale comes back after.
  // Without a dialogue slot it ends at once.
  plat::Routine DebuteInBattle(std::string debuteKey, std::string playerName, bool stopTime);

  // ---- engine hooks ----
  // Before the first frame: the victory effect.
  void FirstFrame() override;
  // The battle's work of the frame while it runs.
  void EveryFrame() override;
  // After the units have moved: the marching generals are counted.
  void LateFrame() override;
  // The subscriptions go.
  void OnDestroy() override;

  // Registers the director under its class name "LevelBehaviour" (start-up, the tests and the
  // headless runner make it by that name).
  static void RegisterComponent();
  static constexpr const char* kClassName = "LevelBehaviour";

 protected:
  void AfterAwake() override;

 private:
  // Hands a camera call to the observer, when there is one.
  void Record(const char* what, plat::SceneObject* target, float value, float value2 = 0);
  void DestroyScene();
  plat::Routine DoLevelResponseTask(std::shared_ptr<LevelInfo> level);
  // Tap picking and the endless road of one frame.
  void PickTapped();
  void LeapfrogRoad();
  // The end rule of the mode after a death.
  void TestEndRule();
  // One soul's flight (the engine routine kSoulFlight, stopped when the field is cleared) from its
  // screen point through its arc point to the corner over its game seconds.
  plat::Routine SoulFlight(plat::Vec3 start, plat::Vec3 arc, plat::Vec3 target, float duringSec);
  static constexpr const char* kSoulFlight = "PlaySoulFx";
  bool registered_ = false;
  plat::RoutineRef setUpTask;
  // A set-up that cannot be used: logged, the loading screen hidden and the start error dialog
  // shown with the bad-reply code.
  void BadSetUp(const std::string& why);
};
