#pragma once
// Window effects: one particle effect slot on a widget (UI3DFX), loaded on demand into a group of
// its own and drawn between the window's widgets at its panel's starting render queue plus its
// depth. The slot and button lists of an asset (UI3DFxContainer, UIButtonContainer), the tap ripple
// that follows every new touch (CoupleBackFxManager) and turning a model by dragging it
// (NimblySpinWithMouse) are registered with it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace plat {
class Engine;
class ParticleSystem;
class SceneObject;
namespace ui {
class Panel;
}  // namespace ui
}  // namespace plat

class UI3DFX : public plat::Component {
 public:
  using Finished = std::function<void()>;
  // The count of slots created, kept by the engine (cleared with it).
  struct Counter {
    explicit Counter(plat::Engine&) {}
    static Counter& Current();
    int32_t index = 0;
  };
  // A render queue outside [0, kMaxRenderQueue] (from a negative or huge depth) is refused.
  static constexpr int32_t kMaxRenderQueue = 5000;
  static constexpr int32_t kNoPanelQueue = 3000;

  // ---- fields, in order ----
  std::string fxName;
  int32_t depth = 0;
  bool isStop = false;
  static constexpr const char* groupNamePre = "UI3DFX_";
  bool isPlaying = false;
  std::string groupName;
  bool isInitialized = false;
  bool bInCache = false;
  bool toPlay = false;
  Finished onFinished;
  bool isPlayed = false;

  void Play(Finished onFinished);
  void Play(const std::string& name, Finished onFinished);
  void setFxName(const std::string& name);
  void Stop();
  bool IsPlaying() const { return isPlaying; }

  // The render queue of the effect's particles: depth + the panel's starting queue (3000 without
  // a panel).
  static int32_t ParticleQueue(const plat::ui::Panel* panel, int32_t depth);

  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;
  void EveryFrame() override;
  void OnDestroy() override;

 private:
  static plat::Routine init(plat::LiveRef<UI3DFX> self);
  static plat::Routine DelayPlay(plat::LiveRef<UI3DFX> self, Finished onFinished, uint32_t ticket);
  static plat::Routine DoPlay(plat::LiveRef<UI3DFX> self, Finished onFinished);
  void StartInit();
  // Sets up a new instance under the slot: layers, render queues, particle sizes.
  void Decorate(plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>& systems) const;
  void Finish(Finished onFinished);

  // Counts the stops: a play still waiting for its load when a stop came is dropped.
  uint32_t stops_ = 0;
  // The plays begun (DoPlay) that wait for the effect to load or the object to be shown, each
  // with its callback: hiding the object ends their routines, so OnDisable ends those plays.
  struct WaitingPlay {
    uint32_t ticket;
    Finished done;
  };
  std::vector<WaitingPlay> waitingPlays_;
  uint32_t nextWaitTicket_ = 0;
};

// Makes "UI3DFX", "UI3DFxContainer", "UIButtonContainer", "CoupleBackFxManager" and
// "NimblySpinWithMouse" known by name.
void RegisterUi3DFxComponents();
