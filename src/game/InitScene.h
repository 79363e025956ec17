#pragma once
// The scene initialisation: the client's long-lived objects, built in two stages on top of what
// the boot chain made, and the logout reset that tears the second stage down again.
//
//  - Init (stage 1, the end of the start-game sequence): the table loader, the boot object's
//    lighting, audio and effect managers, the chat manager, the UI cameras
//    "Before3DUICamera" and "After3DUICamera", the 3D-in-window objects, "httpWrapper" with the
//    session holder and the script request facade, and "root" with the window stack controller
//    and its first window; once the asset group "first" is cached, the alert, loading, shadow and
//    backdrop views and the callback slots that point at them. The slots that need no object of
//    the stages (translation, widget events, the views' presence, ...) are the start-up wiring's
//    (game::WireStartUp), filled once before the boot chain runs.
//  - afterUpdate (stage 2, asked for by the login window): the battle director, the battle,
//    combat-text and system-notice cameras, the main-scene loader, the level-up popup, the
//    combat-text roots and, once the group is cached, the shared views of the game and their
//    slots: each slot the logout reset empties is filled again here, once; at its end the boot
//    manager's BInitOver turns true.
//  - ClearStatus (the logout reset): destroys the second stage's objects by name, clears the
//    session, chat and main-window state and leaves the first stage in place.
//
// InitScene has no fields: every call works on a fresh instance and on the boot object passed in.
// Components whose classes live in the subsystems above this one are added by class name through
// the type registry (start-up registers a stand-in for every name without a class). A view whose
// asset is missing or is no template is absent (logged) and the rest is built; a callback slot
// whose receiver is absent stays empty (calling it logs once and answers nothing).
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace plat {
class SceneObject;
class Component;
}  // namespace plat

class InitScene {
 public:
  static constexpr const char* kGroup = "first";
  static constexpr std::array<const char*, 5> kStage1Assets = {"alertview", "Loading", "shadow", "couplebackfx",
                                                               "alertviewAudit"};
  static constexpr std::array<const char*, 18> kStage2Assets = {
      "alertview",     "Dialog",           "Loading",          "topwindow",       "chatwindow",    "guide",
      "BattleLoading", "floatView",        "shadow",           "sysnoticeview",   "centerview",    "WiseskillDesWindow",
      "couplebackfx",  "descWindow",       "talentDescWindow", "GoToSingleEffect", "topwindowAudit", "alertviewAudit"};
  // What the logout reset destroys, in its order: the second stage's objects by name.
  static constexpr std::array<const char*, 20> kResetNames = {
      "BattleCam",     "HudTextCamera", "SysNoticeCam", "MainSceneLoader", "zqPush",    "levelup",     "HudTextRoot",
      "FightHUDInfo",  "Dialog",        "BattleLoading", "topwindow",      "floatView", "sysnoticeview", "guide",
      "MainCam",       "centerview",    "chatwindow",    "descWindow",     "talentDescWindow", "GoToSingleEffect"};
  // Second-stage views that the name list above leaves alive; destroyed after it, so that the next
  // second stage's views are the only ones and become the singletons.
  static constexpr std::array<const char*, 2> kResetAlsoNames = {"WiseskillDesWindow", "topwindowAudit"};

  void Init(plat::SceneObject* boot);
  void afterUpdate(plat::SceneObject* boot);
  void ClearStatus(plat::SceneObject* boot);

  // The completions, run when the group "first" is cached (public for the start-up wiring only).
  void Stage1Completion(plat::SceneObject* boot);
  void Stage2Completion(plat::SceneObject* boot);

  // The component of the class named (a stand-in of that name, or a class of that type name) on
  // obj; null when there is none.
  static plat::Component* FindByClassName(plat::SceneObject* obj, const std::string& className);
  // Whether a live scene root carries a component of the class named (the views' presence hooks).
  static bool HasLiveView(const std::string& className);
};

// The steps of the scene initialisation that belong to other subsystems (the host bridge, the
// tutorial, ...): each is called where the step falls; an unfilled step is skipped with one log
// line (once until the hooks are reset). The start-up wiring of a subsystem sets its hook; tests
// and a fresh start-up clear them with Reset.
struct InitSceneHooks {
  // When the host's payments go through an outside service, points the bridge's
  // payment-return callback at the session holder.
  std::function<void()> bindPayBack;
  // Whether the host asks to hide payments (the tutorial test of stage 2); unset: it does not.
  std::function<bool()> sdkHideSubmit;
  // Logout reset, in this order: stops the system-notice marquee (hides it, stops its polling).
  std::function<void()> endSysNoticeMove;
  // Then drops the received chat records and unregisters the chat addresses.
  std::function<void()> clearChat;
  // Then the main window's state for a new login (the parked general models included).
  std::function<void()> clearMainWindow;
  // Then the campaign window's remembered chapter and stage.
  std::function<void()> clearCampaign;
  // Further per-account resets, run in order at the end of the reset.
  std::vector<std::function<void()>> accountResets;
  // Observers of progress: called at the end of the stage-1 and stage-2 completions.
  std::function<void()> stage1Ready;
  std::function<void()> stage2Ready;

  static InitSceneHooks& Current();
  static void Reset();

  // Runs the hook or logs once that it is not filled.
  void Run(const std::function<void()>& hook, const char* what);

 private:
  std::set<std::string> reported_;
};
