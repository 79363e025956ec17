#pragma once
// Particle effects: an instance of a cached effect asset, placed in the world or under a parent,
// run as a frame-stepped task of the manager until it ends or is told to stop, then destroyed.
//
// An effect counts as looping when it has no particle system or any of its systems loops; a
// looping effect lives until its halt predicate says so, it (or, for PlayLocal, a parent) is
// deactivated, or it is destroyed. A non-looping effect ends when its last particle dies. An effect
// that ends by itself calls its finish callback just before it is destroyed; one destroyed by
// someone else, or removed by HaltAll, does not.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/media/Particles.h"

class FXManager : public SingletonBehaviour<FXManager> {
 public:
  using OnStart = std::function<void(plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>& systems)>;
  using UserHalt = std::function<bool()>;
  using OnFinish = std::function<void()>;

  // Every effect started since the last HaltAll; ended ones stay as dead handles.
  std::vector<plat::LiveRef<plat::SceneObject>> cache;

  // Each answers the new effect, or null (logged "no fx with name ...") when the asset is missing.
  plat::SceneObject* PlayWorld(const std::string& fxFullName, plat::Vec3 worldPos, UserHalt userHalt, OnFinish onFinish);
  plat::SceneObject* PlayWorld(const std::string& fxFullName, plat::Vec3 worldPos, OnStart onStart, UserHalt userHalt,
                               OnFinish onFinish);
  // Under parent at local position zero and identity rotation; a null parent means the world.
  plat::SceneObject* PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, UserHalt userHalt, OnFinish onFinish);
  plat::SceneObject* PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, OnStart onStart, UserHalt userHalt,
                               OnFinish onFinish);
  plat::SceneObject* PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, plat::Vec3 localPos,
                               plat::Quat localRotation, OnStart onStart, UserHalt userHalt, OnFinish onFinish);
  // At most one effect of a name per parent: when the parent already has a child of that name, the
  // new instance is destroyed at once. The effect ends only when it is switched off itself, not when
  // a parent is.
  plat::SceneObject* PlayLocalNoPreempt(const std::string& fxFullName, plat::SceneObject* parent, UserHalt userHalt,
                                        OnFinish onFinish);

  // Stops every effect task and destroys every listed effect still there (the last started first).
  void HaltAll();

  // The particle system of trans (when it has one), then those of its children, depth first.
  static void GetAllParticleSystem(plat::SceneObject* trans, std::vector<plat::ParticleSystem*>& ps);
  // Whether any listed system that still exists is alive (its own particles) / loops; Stop stops them.
  // Plain pointers are good for the frame they were collected in; keep handles across frames.
  using SystemRefs = std::vector<plat::LiveRef<plat::ParticleSystem>>;
  static bool IsPlaying(const std::vector<plat::ParticleSystem*>& ps);
  static bool IsLoop(const std::vector<plat::ParticleSystem*>& ps);
  static void Stop(const std::vector<plat::ParticleSystem*>& ps);
  static bool IsPlaying(const SystemRefs& ps);
  static bool IsLoop(const SystemRefs& ps);
  static void Stop(const SystemRefs& ps);
  // A missing object is logged and answers false; an object with a particle system answers whether
  // it is alive with its children; otherwise whether any child answers true.
  static bool IsPlaying(plat::SceneObject* fx);

 protected:
  void AfterAwake() override { cache.reserve(512); }

 private:
  plat::SceneObject* Play(const std::string& fxFullName, plat::SceneObject* parent, plat::Vec3 pos, plat::Quat rot,
                          OnStart onStart, UserHalt userHalt, OnFinish onFinish, bool noPreempt);
  plat::Routine FxTask(plat::LiveRef<plat::SceneObject> fx, plat::LiveRef<plat::SceneObject> parent, bool hasParent,
                       plat::Vec3 pos, plat::Quat rot, OnStart onStart, UserHalt userHalt, OnFinish onFinish, bool noPreempt);
};
