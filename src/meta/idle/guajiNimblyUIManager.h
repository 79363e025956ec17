#pragma once
// The idle window "ui_win_guaji" (cache group "guaji", the top bar hidden), opened by name. Opening
// sends the configured squad and boss ("guajiwujiang1".."3" and "guajibossname" of the local
// configuration, empty when missing) with "enterGuanQia"; the reply's assets are cached with the
// idle scene ("scene_<guajiscene>") and, unless the graphics level turns lightmaps off, the scene's
// two lightmaps; then the scene is made once and the ranking, the squad, the silver, the stage
// ("第N关") and the boss's title are shown. Each time the window becomes current the idle scene
// shows behind it (no day or night variant, its lightmaps bound), its camera "XianRenCam" is made
// once from the configuration, and the main music plays; after the window shows, the boss stands
// in the scene with its "startAni" weapon and 5-star effects at the configured place.
//
// A squad row's price button refuses with the toast "银币不足" when the price exceeds the number the
// silver label shows (the server still decides); otherwise "updateWuJiangLevel" goes out and its
// reply refreshes the squad, silver, stage and boss, leaving the ranking as it was. The challenge
// button shows the battle loading screen and replaces the window with the battle launcher, passing
// the start request, true (auto-release allowed) and the boss. Leaving the screen destroys the
// camera and empties the 3D view.
//
// The developer button sends "guanQiaDebugData" with fixed test data; it is built only with the
// developer tools (NIMBLY_DEV_TOOLS), otherwise the button is hidden and its handler sends nothing.
// A server must refuse that command from normal accounts.
//
// Configuration values that are not numbers, or vectors that do not read as "x,y,z", fall back to
// the camera's or the model's default (origin, no rotation, scale 1, the camera's own field of view
// and far plane), one log line per key.
//
// The window's WidgetLists: objects 0 the ranking list, 1 the squad list, 2 the developer button;
// labels 0 the silver, 1 the stage, 2 the boss's title. Handlers by widget name: tiaozhanBtn (the
// challenge), gmBtn (the developer data).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/idle/GuajiLists.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/Idle.h"
#include "ui/UIManager.h"

class guajiNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_guaji";
  static constexpr const char* kGroup = "guaji";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kNoSilver = "银币不足";
  static constexpr const char* kCameraName = "XianRenCam";
  static constexpr const char* kMainMusic = "music_main";
  static constexpr const char* kBossAction = "stand";
  static constexpr int32_t kBossStar = 5;
  static constexpr const char* kSceneKey = "guajiscene";
  static constexpr const char* kSquadKeys[3] = {"guajiwujiang1", "guajiwujiang2", "guajiwujiang3"};
  static constexpr const char* kBossKey = "guajibossname";
  // The developer command's fixed squad and boss.
  static constexpr const char* kDebugGeneral = "32";
  static constexpr const char* kDebugBoss = "31";

  guajiNimblyUIManager() = default;
  explicit guajiNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<GuajiRankItemScrollList> RankList;
  plat::LiveRef<AddWujiangList> AddwujiangList;
  plat::LiveRef<plat::ui::Label> Yinbishu, Guanqiashu, BossNameLabel;
  plat::LiveRef<plat::SceneObject> gmBtn;
  std::string bossName;                // the current boss from the last reply
  std::vector<std::string> lightMaps;  // the idle scene's lightmaps collected while caching
  plat::LiveRef<plat::SceneObject> cam;  // the idle camera while the window is current
  plat::LiveRef<plat::SceneObject> bossModel;  // the boss in the scene once loaded

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;
  // The idle scene's name (the value of "guajiscene").
  std::string SceneName() const;

  // A squad row's level-up: refused with the toast when the price exceeds the shown silver.
  void onIconEvent(const std::shared_ptr<LevelData>& val, int32_t zhi);
  void OntiaozhanBtnNimblyClick(plat::SceneObject* sender);
  void OngmBtnNimblyClick(plat::SceneObject* sender);
  // The number the silver label shows; 0 when it is not a whole number.
  int32_t ShownSilver() const;

  static void RegisterWindowType();

 private:
  void Fuzhi(const GuajiResp& reply);
  void Fuzhi2(const PlayerData& data);
  // A level-up or developer reply: the squad, the boss and the labels.
  void OnPlayerData(std::shared_ptr<PlayerData> data);
  void ShowSceneBehind();
  void InitCamera();
};
