#pragma once
// The boot manager: the one component of the first scene's boot object. From the boot object's
// creation until the login window can be shown it drives start-up as a chain of steps, each
// started by the completion of the one before: extraction of the packaged archives, the
// configuration, the platform bridge and the HTTP transport, the session handshake
// "firstConnect", the hot-update check (skipped in review mode) and the start-game sequence
// that ends in the scene initialisation.
//
// The configuration comes from ResourceManager. What the subsystems above boot provide (the
// script host, the protocol definitions, the atlas manager, the type lookup, the scene
// initialisation, localisation) is reached through `Steps`, which start-up fills; a step left
// unset is skipped (the scene initialisation with a log line), so the chain still ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

struct ConnectServer;
class SdkBridge;

// The states of start-up, in the order the chain passes them.
enum class BootState : uint8_t {
  NotStarted,
  Extracting,
  LoadingConfiguration,
  StoppedNoLoginUrl,
  Handshake,
  UpdateCheck,
  Quit,
  StartGameSequence,
  SceneInitialisation,
  WaitingForLoginWindow,
};
// The text logs and the client print for a state ("" before start-up begins).
const char* BootStateName(BootState s);

class InitManager : public SingletonBehaviour<InitManager> {
 public:
  using ConfigLookup = std::function<std::optional<std::string>(const std::string& key)>;

  // The parts of start-up that other subsystems own.
  struct Steps {
    // Adds the component of "LuaHelper", "ProtoManager" or "AppData", each on its scene object
    // made by the start-game sequence ("atlasManager" and "codeHelper" get theirs from boot).
    std::function<void(const std::string& name, plat::SceneObject* obj)> addService;
    // The scene initialisation's entry points, on the boot object.
    std::function<void(plat::SceneObject* boot)> initScene;
    std::function<void(plat::SceneObject* boot)> afterUpdate;
    std::function<void(plat::SceneObject* boot)> clearStatus;
    // Replaces Localization::InitLanguage (tests).
    std::function<void()> initLanguage;
    // The device's identifier as the engine gives it.
    std::string deviceUniqueIdentifier;
    // Ends the application (the cancel button of the failure tips).
    std::function<void()> quit;
    // Adds the platform bridge (an SdkBridge component) to the object "sdk"; when empty, or when
    // it adds none, start-up adds its stand-in BootSdkBridge.
    std::function<void(plat::SceneObject* sdk)> addSdkBridge;
  };
  // Start-up fills these before the boot object is made.
  static Steps& steps();
  static void ResetSteps();
  // A value of the configuration as text (numbers and flags as the JSON writes them); nothing
  // when the key is absent or null.
  static std::optional<std::string> ConfigText(const std::string& key);

  // Screen settings that start-up fixes (no screen on this machine keeps them).
  enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
  struct ScreenSettings {
    Orientation orientation = Orientation::Portrait;
    bool autorotateToPortrait = true, autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true, autorotateToLandscapeRight = true;
    int sleepTimeout = -2;  // -1: never sleeps
  };

  static InitManager* instance() { return _instance.get(); }
  static constexpr const char* kFirstWindow = "ui_win_start";
  static constexpr const char* kReviewWindow = "ui_win_strategy";

  std::string mainWindow = kFirstWindow;
  int32_t submitTag = 0;
  ScreenSettings screen;

  // The first window: mainWindow, or the review-mode window when the handshake asked for review.
  std::string FirstWindow() const { return submitTag != 0 ? kReviewWindow : mainWindow; }

  bool BInitOver() const { return binitover; }
  void SetBInitOver(bool v) { binitover = v; }
  // The login window, after its own handshake: runs the second stage.
  void afterUpdate();
  // The logout reset.
  void ClearStatus();

  // Which state of start-up is running, for logs and tests.
  BootState state() const { return state_; }

 public:
  void SetUp() override;
  void FirstFrame() override;

 protected:
  void OnDestroy() override;

 private:
  void CheckLocal();
  void MustInit();
  void InitSDK();
  void StartUpData();
  void Handshake();
  void CheckUp(const std::optional<std::string>& httpErr, std::shared_ptr<ConnectServer> response);
  void StartGame(bool CheckSuccess);
  plat::Routine StartGameInit();
  void ClearOldLocalconfig();
  void ShowFailure(int32_t tipsType, std::string sysTips);
  void Quit();
  void SetState(BootState s);

  bool binitover = false;
  BootState state_ = BootState::NotStarted;
  static inline plat::LiveRef<InitManager> _instance;
};
