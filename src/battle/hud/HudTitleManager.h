#pragma once
// Head titles: HudTitleManager (a scene singleton on the panel "HudTitleRoot") keeps one holder
// HudTitle per target object, a pooled instance of the holder template ("ui_item_hudtitle") that
// carries one title of a kind derived from NimblyHudTitleBase: the health bar NimblyHudBloodTitle
// or the name plate HudWuJiangTitle.
//
// A bound holder stays hidden until its first update; each update shows it and places it over the
// target once (in whole HUD units, as the combat texts are placed). A title hides again when its
// own time-out passes (real time, so also while the game is paused) or when its target has moved
// 10 HUD units from where it was placed, and shows again with the next update.
//
// Value arrays, each element boxed in exactly this type:
//   NimblyHudBloodTitle  bind [int64 total life, Soldier::CampType, int64 current life];
//                        update [int64 life decrease, negative for a heal]
//   HudWuJiangTitle      bind [string name, int32 level, int32 star count]
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
namespace ui {
class Label;
class Slider;
class Sprite;
}  // namespace ui
}  // namespace plat

class NimblyHudTitleBase : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;
  // The move on screen (HUD units, any axis) that hides a placed title.
  static constexpr float kMoveLimit = 10.0f;

  bool followTarget = false;
  int32_t updateFrameCount = 2;
  int32_t count = 0;
  float lastTime = 0;
  bool isFirst = true;
  plat::Vec3 targetPos{};

  float NimblyLastTime() const { return lastTime; }
  void NimblyLastTime(float t) { lastTime = t; }

  // ---- the hooks, in order ----
  virtual bool NimblyisShouldHide(float /*time*/) { return false; }
  virtual bool NimblyisShouldUpdate();
  virtual void NimblyDoBindValue(const Pars& /*pars*/) {}
  virtual void NimblyDoUpdateValue(const Pars& /*pars*/) {}

  void NimblyBindValue(const Pars& pars);
  void NimblyUpdateValue(const Pars& pars);
  bool NimblyShouldHide(plat::Vec3 pos, float time);
  bool NimblyShouldUpdatePos();
  void NimblyAfterUpdatePos(plat::Vec3 pos) { targetPos = pos; }
};

class NimblyHudBloodTitle : public NimblyHudTitleBase {
 public:
  // Real seconds after the last bind or update at which the bar hides.
  static constexpr float kShowTime = 0.8f;

  plat::LiveRef<plat::ui::Slider> blood;
  plat::LiveRef<plat::ui::Sprite> bloodSprite;
  std::string redCampBloodName = "ui_zd_jindutiao02";
  std::string blackCampBloodName = "ui_zd_jindutiao02";
  int64_t totalBlood = 0;
  int64_t currentBlood = 0;

  NimblyHudBloodTitle() {
    followTarget = false;
    updateFrameCount = 2;
  }
  void SetUp() override { Bind(); }
  void Bind();

  bool NimblyisShouldHide(float time) override { return time > kShowTime; }
  void NimblyDoBindValue(const Pars& pars) override;
  void NimblyDoUpdateValue(const Pars& pars) override;

  // currentBlood / totalBlood in floating point, never below 0; an empty bar for a total of 0 or less.
  float Ratio() const;
};

class HudWuJiangTitle : public NimblyHudTitleBase {
 public:
  static constexpr int kStarCount = 5;

  plat::LiveRef<plat::ui::Label> playerName;
  plat::LiveRef<plat::ui::Label> level;
  std::vector<plat::LiveRef<plat::SceneObject>> stars;

  HudWuJiangTitle() {
    followTarget = true;
    updateFrameCount = 2;
  }
  void SetUp() override { Bind(); }
  void Bind();

  bool NimblyisShouldUpdate() override { return false; }
  void NimblyDoBindValue(const Pars& pars) override;
};

// The title kind a holder is bound with: gets or adds it on a title instance.
struct NimblyHudTitleKind {
  NimblyHudTitleBase* (*getOrAdd)(plat::SceneObject*) = nullptr;
  template <class T>
  static NimblyHudTitleKind Of() {
    return {[](plat::SceneObject* o) -> NimblyHudTitleBase* { return o->GetOrAddComponent<T>(); }};
  }
};

class HudTitle : public plat::Component {
 public:
  using Pars = std::vector<plat::Value>;

  bool disableIfInvisible = true;
  plat::LiveRef<plat::SceneObject> target;
  plat::LiveRef<plat::Camera> gameCamera;
  plat::LiveRef<plat::Camera> uiCamera;
  bool mIsVisible = false;
  plat::LiveRef<NimblyHudTitleBase> title;
  float height = 0;

  plat::SceneObject* Target() const { return target.get(); }
  void Target(plat::SceneObject* t) { target = t; }

  // Returns the children to the pool and binds a new title of the kind with the values; the holder
  // hides until its first update. Without a title instance the holder stays hidden.
  void Bind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& titleName, const Pars& pars,
            float h, NimblyHudTitleKind kind);
  void UpdateValue(const Pars& pars);
  void ClearTitle();
  plat::Vec3 CalcPos(bool& isVisible);
  void SetVisible(bool visible) { mIsVisible = visible; }
  // The per-frame step: place, or hide once the title says so.
  void Step();

  void EveryFrame() override { Step(); }
};

class HudTitleManager : public SingletonBehaviour<HudTitleManager> {
 public:
  static constexpr int kWarmHolders = 10;

  std::string templateName;
  struct Bound {
    plat::LiveRef<plat::SceneObject> object;
    plat::LiveRef<HudTitle> title;
  };
  std::map<uint64_t, Bound> HudTextDict;
  plat::LiveRef<plat::Camera> hudCamera;

  HudTitle* CreateHudTitle(plat::Camera* targetCamera, plat::SceneObject* target, const std::string& titleName,
                           const std::vector<plat::Value>& pars, float height, NimblyHudTitleKind kind);
  void UpdateValue(plat::SceneObject* target, const std::vector<plat::Value>& pars);
  void DestroyHudTitle(plat::SceneObject* target);
  void Clear();
  HudTitle* Find(plat::SceneObject* target) const;

  void FirstFrame() override;

 protected:
  void SetUp() override { TakeInstanceIfAbsent(); }

 private:
  plat::Camera* HudCamera();
};
