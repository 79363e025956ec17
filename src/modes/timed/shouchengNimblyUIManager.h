#pragma once
// The city-defence window "ui_win_shoucheng" (cache group "shoucheng", the currency bar hidden),
// opened by name. Entering sends the three configured generals ("guajiwujiang1".."3" of the local
// configuration, empty when missing) with "enterDefenceCityUi" and shows the silver, the player's
// place, the stage, the silver reward, the ranking and the three generals with their level-up
// prices. While the window object exists it polls the idle silver at once and every 5 s; the poll's
// flag is true until the first poll reply of the run. A level-up button whose price exceeds the
// shown silver toasts "银币不足" and sends nothing. The fight button starts the fight through the
// battle loading screen and the battle launcher. The close control and the dimmed background go
// one window back. Behind it, when the scene-type settings ask for a 3D scene, a general or birds,
// a camera of its own ("shouchengcam") is made on enabling and destroyed on deactivation.
//
// The window's WidgetLists: objects 0 the ranking list, 1 the general list; labels 0 the silver
// (Yinbishu), 1 the place (Number), 2 the stage (Guanqiashu), 3 the reward (Jiangli). Handlers by
// widget name: ShouchengtiaozhanBtn (the fight), Close.
#include <cstdint>
#include <memory>
#include <string>

#include "core/NimblySceneType.h"
#include "modes/timed/ShouchengLists.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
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

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override;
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

  static void RegisterWindowType();

 private:
  void ShowSilver(int32_t silver);
  void ShowStage(int32_t stage);
  void ShowGenerals(const std::vector<std::shared_ptr<ShouChengwujiangInfo>>& generals);
  void StartPoll();
};
