/*
 * Creates effect objects and runs one routine for each until it ends. The public play calls fill
 * in defaults and meet in Play, which creates the object and starts FxTask. FxTask places and
 * activates the effect, then checks it once a frame. The shared cache lists the started effects so
 * that HaltAll can destroy them after stopping the routines. Since callbacks and other code may
 * destroy an effect at any time, the task holds handles and tests them again after each wait or
 * callback.
 */
#include "core/FXManager.h"

#include "core/ResDelegate.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"

namespace {
bool Exists(const plat::LiveRef<plat::SceneObject>& o) { return static_cast<bool>(o); }
using Systems = std::vector<plat::ParticleSystem*>;
}  // namespace

plat::SceneObject* FXManager::PlayWorld(const std::string& fxFullName, plat::Vec3 worldPos, UserHalt userHalt,
                                        OnFinish onFinish) {
  return Play(fxFullName, nullptr, worldPos, plat::Quat::Identity(), nullptr, std::move(userHalt), std::move(onFinish), false);
}

plat::SceneObject* FXManager::PlayWorld(const std::string& fxFullName, plat::Vec3 worldPos, OnStart onStart,
                                        UserHalt userHalt, OnFinish onFinish) {
  return Play(fxFullName, nullptr, worldPos, plat::Quat::Identity(), std::move(onStart), std::move(userHalt),
              std::move(onFinish), false);
}

plat::SceneObject* FXManager::PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, UserHalt userHalt,
                                        OnFinish onFinish) {
  return Play(fxFullName, parent, plat::Vec3::Zero(), plat::Quat::Identity(), nullptr, std::move(userHalt),
              std::move(onFinish), false);
}

plat::SceneObject* FXManager::PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, OnStart onStart,
                                        UserHalt userHalt, OnFinish onFinish) {
  return Play(fxFullName, parent, plat::Vec3::Zero(), plat::Quat::Identity(), std::move(onStart), std::move(userHalt),
              std::move(onFinish), false);
}

plat::SceneObject* FXManager::PlayLocal(const std::string& fxFullName, plat::SceneObject* parent, plat::Vec3 localPos,
                                        plat::Quat localRotation, OnStart onStart, UserHalt userHalt, OnFinish onFinish) {
  return Play(fxFullName, parent, localPos, localRotation, std::move(onStart), std::move(userHalt), std::move(onFinish), false);
}

plat::SceneObject* FXManager::PlayLocalNoPreempt(const std::string& fxFullName, plat::SceneObject* parent,
                                                 UserHalt userHalt, OnFinish onFinish) {
  return Play(fxFullName, parent, plat::Vec3::Zero(), plat::Quat::Identity(), nullptr, std::move(userHalt),
              std::move(onFinish), true);
}

plat::SceneObject* FXManager::Play(const std::string& fxFullName, plat::SceneObject* parent, plat::Vec3 pos, plat::Quat rot,
                                   OnStart onStart, UserHalt userHalt, OnFinish onFinish, bool noPreempt) {
  // The slot is tested before the call, so an unset createObject ends in the same log line and
  // null result as a missing asset.
  plat::SceneObject* fx = ResDelegate::createObject ? ResDelegate::createObject(fxFullName, false, nullptr) : nullptr;
  if (!fx) {
    plat::EngineLog::Error("no fx with name " + fxFullName);
    return nullptr;
  }
  bool hasParent = parent && parent->alive();
  // The routine outlives this call, so it gets handles, which tell when an object is gone, instead
  // of plain pointers.
  StartRoutine("FxTask", FxTask(plat::LiveRef<plat::SceneObject>(fx), plat::LiveRef<plat::SceneObject>(parent), hasParent,
                                pos, rot, std::move(onStart), std::move(userHalt), std::move(onFinish), noPreempt));
  return fx;
}

plat::Routine FXManager::FxTask(plat::LiveRef<plat::SceneObject> fx, plat::LiveRef<plat::SceneObject> parent, bool hasParent,
                                plat::Vec3 pos, plat::Quat rot, OnStart onStart, UserHalt userHalt, OnFinish onFinish,
                                bool noPreempt) {
  if (!Exists(fx)) co_return;
  // The new instance itself and children already waiting to be destroyed do not count as
  // duplicates. A rejected instance leaves before it is cached, and neither its start nor its
  // finish callback runs.
  if (noPreempt && hasParent && parent) {
    for (plat::SceneObject* c : parent->children())
      if (c != fx.get() && c->name() == fx->name() && !c->destroyPending()) {
        plat::Destroy(fx.get());
        co_return;
      }
  }
  // Exactly one of the two cache pushes runs, depending on noPreempt, so an effect is listed once.
  if (!noPreempt) cache.push_back(fx);
  fx->SetPosition(pos);
  fx->SetRotation(rot);
  if (hasParent && parent) LocalUtils::Utils::MakeRelation(*fx, *parent, true);
  if (noPreempt) cache.push_back(fx);
  SystemRefs systems;
  {
    // The plain pointers serve only this step and the start callback; the handles built from them
    // are what the loop uses across frames.
    Systems found;
    GetAllParticleSystem(fx.get(), found);
    if (onStart) onStart(fx.get(), found);
    for (plat::ParticleSystem* p : found) systems.emplace_back(p);
  }
  // The start callback may have destroyed the effect.
  if (!Exists(fx)) co_return;
  fx->SetActive(true);
  // Decided once, before the first wait. Without the empty test, an effect with no systems would
  // count as finished at its first check, because IsPlaying of an empty list is false.
  bool looping = systems.empty() || IsLoop(systems);
  // A break leads to the finish callback and the destruction below, while co_return skips both
  // because the object is already gone. The wait comes first, so the end conditions are not tested
  // before the next frame.
  while (true) {
    co_yield plat::NextFrame();
    if (!Exists(fx)) co_return;
    bool on = noPreempt ? fx->activeSelf() : fx->activeInHierarchy();
    if (!on) break;
    if (userHalt && userHalt()) break;
    // The halt predicate is outside code and may have destroyed the effect.
    if (!Exists(fx)) co_return;
    if (!looping && !IsPlaying(systems)) break;
  }
  if (!Exists(fx)) co_return;
  if (onFinish) onFinish();
  // The finish callback may have destroyed the effect itself, hence the second test.
  if (Exists(fx)) plat::Destroy(fx.get());
}

void FXManager::HaltAll() {
  // Routines stop before their objects go, so none resumes to run a finish callback.
  StopAllRoutines();
  for (auto it = cache.rbegin(); it != cache.rend(); ++it)
    if (*it) plat::Destroy(it->get());
  // Nothing else here removes entries, so the list grows with each started effect until this call.
  cache.clear();
}

// Appends to ps without clearing it, so a caller wanting only this tree passes an empty list.
void FXManager::GetAllParticleSystem(plat::SceneObject* trans, std::vector<plat::ParticleSystem*>& ps) {
  if (!trans) return;
  if (auto* p = trans->GetComponent<plat::ParticleSystem>()) ps.push_back(p);
  for (plat::SceneObject* c : trans->children()) GetAllParticleSystem(c, ps);
}

bool FXManager::IsPlaying(const std::vector<plat::ParticleSystem*>& ps) {
  // Each system is asked about its own particles only, as lists from GetAllParticleSystem hold the
  // child systems as separate entries.
  for (plat::ParticleSystem* p : ps)
    if (p && p->alive() && p->IsAlive(false)) return true;
  return false;
}

bool FXManager::IsLoop(const std::vector<plat::ParticleSystem*>& ps) {
  for (plat::ParticleSystem* p : ps)
    if (p && p->alive() && p->loop) return true;
  return false;
}

void FXManager::Stop(const std::vector<plat::ParticleSystem*>& ps) {
  for (plat::ParticleSystem* p : ps)
    if (p && p->alive()) p->Stop();
}

// A handle that tests true stands in for the null and alive checks of the pointer version.
bool FXManager::IsPlaying(const SystemRefs& ps) {
  for (auto& p : ps)
    if (p && p->IsAlive(false)) return true;
  return false;
}

bool FXManager::IsLoop(const SystemRefs& ps) {
  for (auto& p : ps)
    if (p && p->loop) return true;
  return false;
}

void FXManager::Stop(const SystemRefs& ps) {
  for (auto& p : ps)
    if (p) p->Stop();
}

bool FXManager::IsPlaying(plat::SceneObject* fx) {
  if (!fx || !fx->alive()) {
    plat::EngineLog::Error(std::string("Transform fx ") + (fx ? fx->name() : std::string()) + " is null.");
    return false;
  }
  // The first system found on a branch answers for everything below it, so the search goes into
  // children only where an object has none. A leaf without a system answers false.
  if (auto* p = fx->GetComponent<plat::ParticleSystem>()) return p->IsAlive(true);
  for (plat::SceneObject* c : fx->children())
    if (IsPlaying(c)) return true;
  return false;
}
