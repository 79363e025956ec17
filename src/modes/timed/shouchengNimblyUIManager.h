#pragma once
// The city-defence window "ui_win_shoucheng" (cache group "shoucheng", the currency bar hidden),
// opened by name. Entering sends the three configured generals ("guajiwujiang1".."3" of the local
// configuration, empty when missing) with "enterDefenceCityUi" and shows the silver, the player's
// place, the stage, the silver reward, the ranking and the three generals with their level-up
// prices. While the window object exists it polls the idle silver at once and every 5 s; the poll's
// flag is true until the first poll reply of the run. A level-up button whose price exceeds the
// shown silver toasts "银币不足" and sends nothing. The fight button starts the fight through the
// battle loading screen and the battle launcher. The close control and the dimmed background go
// one window back.
//
// Behind it stands the configured background (the scene-type settings, read at creation): after
// entering, the 3D area and the effect area show as the settings ask, a 3D scene is cached in the
// window's group (with day lighting, or with its lightmaps unless they are switched off) and made,
// and the effect area's background takes the configured texture. A camera of its own
// ("shouchengcam") is made on enabling (and when brought back) for a 3D scene, a general or birds,
// and the configured effect plays. Showing the 3D content shows a lightmapped scene, loads the
// general (the configured one, or a random general of "startAni" the player may be shown that is
// not the last one shown; none when nobody qualifies) out of view at (-100, 0, 0), starts its idle
// actions and moves it to its place, and hides the main-city scene. Hiding frees the 3D content
// (a lightmapped scene keeps its camera, switched off); deactivation frees the window's 3D models,
// clears its group and destroys the camera; bringing the window back restores the camera and the
// scene, recycles the general's model (it returns with the next 3D show) and plays the main music.
//
// The window's WidgetLists: objects 0 the ranking list, 1 the general list; labels 0 the silver
// (Yinbishu), 1 the place (Number), 2 the stage (Guanqiashu), 3 the reward (Jiangli); objects 2 the
// 3D area (obj3d), 3 the effect area (objFx, with its child "background" holding a Texture); the
// first effect of its UI3DFxContainer is the window effect (fx). Handlers by widget name:
// ShouchengtiaozhanBtn (the fight), Close.
#include <cstdint>
#include <memory>
#include <string>

#include "core/NimblySceneType.h"
#include "modes/timed/ShouchengLists.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/UI3DFX.h"
#include "ui/UIManager.h"

class shouchengNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_shoucheng";
  static constexpr const char* kGroup = "shoucheng";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kNoSilver = "银币不足";
  static constexpr const char* kPollRoutine = "shouchengPoll";
  static constexpr float kPollSeconds = 5.0f;
  static constexpr const char* kConfigKeys[3] = {"guajiwujiang1", "guajiwujiang2", "guajiwujiang3"};
  static constexpr const char* kAniTask = "DoAni";
  static constexpr const char* kBirdModel = "mod_job102_npc300";
  static constexpr const char* kMainMusic = "music_main";
  static constexpr const char* kFxBackground = "background";
  static constexpr plat::Vec3 kLoadPosition{-100, 0, 0};
  static constexpr int32_t kFxStar = 5;
  static constexpr int32_t LightTime = 0;  // day

  shouchengNimblyUIManager() = default;
  explicit shouchengNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // The poll's flag: true from the program's start until the first poll reply, for the rest of the
  // run across windows (the logout does not reset it). Tests set it back.
  static bool& isSend();

  // ---- fields, in order ----
  plat::LiveRef<ShouchengRankItemScrollList> RankList;
  plat::LiveRef<ShouchengAddWujiangList> AddwujiangList;
  plat::LiveRef<plat::ui::Label> Yinbishu, Number, Guanqiashu, Jiangli;
  std::shared_ptr<NimblySceneType> sceneType;  // the background's settings, read at creation
  plat::LiveRef<plat::SceneObject> cfwCam;     // the background camera, made on demand
  plat::LiveRef<plat::SceneObject> obj3d, objFx;
  plat::LiveRef<UI3DFX> fx;
  std::string wuJiang;                        // the general shown last
  plat::LiveRef<plat::SceneObject> wuJiangObj;  // its model while shown

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override;
  void NimblyDoShow3D() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // A level-up of a general row: refused with the toast when the price exceeds the shown silver.
  void onIconEvent(const std::shared_ptr<ShouchengLevelData>& data, int32_t price);
  void OnShouchengtiaozhanBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  // One idle-silver request.
  void fasongSilver();
  // The silver the label shows; 0 when it holds no number.
  int32_t ShownSilver() const;

  // The background's set-up after entering: the areas, the scene cached and made, the effect area's
  // layer and texture.
  void SetUpBackground();
  // Loads the background general (none when no name qualifies).
  void Load3DWuJiang();
  // Frees the window's general models, keeping cached scenes and the bird.
  void Recycle3DModel();

  static void RegisterWindowType();

 private:
  void ShowSilver(int32_t silver);
  void ShowStage(int32_t stage);
  void ShowGenerals(const std::vector<std::shared_ptr<ShouChengwujiangInfo>>& generals);
  void StartPoll();
  void InitCamera();
  // Caches the 3D scene of kinds 1 and 2 in the window's group, then shows it with day lighting
  // (kind 1), or makes it and shows it when `showLightmapped` or the 3D step has already run (kind 2).
  void CacheScene(bool showLightmapped);

  bool shown3d_ = false;  // the 3D step ran since the window last hid
};
