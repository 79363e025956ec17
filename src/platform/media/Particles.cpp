/*
 * Derives the state of an emitter from a few timestamps and the engine clock, with no update per
 * frame and no particle objects. Play, Stop and Clear set flags and times; the queries work out
 * from them which emission times still matter. Changing emissionRate therefore also changes the
 * count of particles already out.
 */
#include "platform/media/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace plat {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();

template <class F>
void ForSystems(ParticleSystem* self, bool withChildren, F fn) {
  if (!withChildren || !self->sceneObject()) {
    fn(self);
    return;
  }
  for (ParticleSystem* p : self->sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(p);
}
}  // namespace

double ParticleSystem::Now() const { return Engine::Current().clock().timeD(); }

double ParticleSystem::EmitEnd() const {
  double end = loop ? kForever : playStart_ + std::max(0.0f, duration);
  if (stopped_) end = std::min(end, stopAt_);
  return end;
}

// The window runs from the latest of start, clear and now minus lifetime to the earlier of now and
// the emission end. Looping since 0 with lifetime 5, it is 7 to 12 at time 12; stopped then, it is
// 10 to 12 at time 15, or 20 particles at rate 10.
double ParticleSystem::LiveWindow() const {
  if (!started_ || emissionRate <= 0) return 0;
  double now = Now();
  double from = std::max({playStart_, clearAt_, now - static_cast<double>(std::max(0.0f, startLifetime))});
  double to = std::min(now, EmitEnd());
  return to > from ? to - from : 0;
}

void ParticleSystem::PlayOwn() {
  if (isPlaying()) return;
  started_ = true;
  stopped_ = false;
  playStart_ = Now() + std::max(0.0f, startDelay);
  clearAt_ = playStart_;
}

void ParticleSystem::StopOwn() {
  // The first stop time is kept, since a later one would lengthen the emission.
  if (!started_ || stopped_) return;
  stopped_ = true;
  stopAt_ = Now();
}

void ParticleSystem::ClearOwn() { clearAt_ = Now(); }

void ParticleSystem::Play(bool withChildren) {
  ForSystems(this, withChildren, [](ParticleSystem* p) { p->PlayOwn(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(this, withChildren, [](ParticleSystem* p) { p->StopOwn(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(this, withChildren, [](ParticleSystem* p) { p->ClearOwn(); });
}

bool ParticleSystem::isEmitting() const { return started_ && Now() < EmitEnd(); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto own = [](const ParticleSystem* p) { return p->isEmitting() || p->LiveWindow() > 0; };
  if (!withChildren || !sceneObject()) return own(this);
  for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (own(p)) return true;
  return false;
}

bool ParticleSystem::isPlaying() const { return started_ && !stopped_ && IsAlive(false); }

float ParticleSystem::time() const {
  if (!isPlaying()) return 0;
  double t = Now() - playStart_;
  if (t <= 0) return 0;
  // A loop wraps: 12 seconds at duration 5 gives 2. A single run stays at its duration while its
  // last particles live.
  if (loop && duration > 0) t = std::fmod(t, static_cast<double>(duration));
  return static_cast<float>(std::min(t, static_cast<double>(duration)));
}

int ParticleSystem::particleCount() const {
  double n = std::floor(LiveWindow() * emissionRate);
  // The cap is applied before the cast, so a huge count cannot overflow int.
  return static_cast<int>(std::min(n, static_cast<double>(std::max(0, maxParticles))));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
  StopOwn();
  ClearOwn();
  started_ = false;
}

}  // namespace plat
