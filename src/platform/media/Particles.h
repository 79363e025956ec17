#pragma once
// Particle emitters as state, driven by game time. A system that plays emits for `duration`
// seconds (for ever when it loops) after its start delay, at `emissionRate` particles a second;
// each particle lives `startLifetime` seconds. Stop ends the emission and lets the particles
// already out live on; Clear removes them. The system is alive while it emits (its delay
// included) or any of its particles lives. Deactivating or disabling it stops and clears it; a
// system that plays on awake starts whenever it becomes active and enabled.
#include "platform/engine/Component.h"

namespace plat {

class ParticleSystem : public Component {
 public:
  bool loop = true;
  float duration = 5.0f;
  float startLifetime = 5.0f;
  float startSize = 1.0f;
  float startDelay = 0;
  float emissionRate = 10.0f;
  int maxParticles = 1000;
  bool playOnAwake = true;
  // The playback speed of the system's simulation; kept as state (headless nothing is drawn).
  float simulationSpeed = 1.0f;

  // With children: the systems of every descendant too. A system that plays keeps playing.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool IsAlive(bool withChildren = true) const;
  // Started, not stopped, and alive.
  bool isPlaying() const;
  bool isEmitting() const;
  bool isStopped() const { return !isPlaying(); }
  // Seconds since the emission began (0 while waiting for the delay or not playing).
  float time() const;
  // The particles living now, from the emission rate (at most maxParticles).
  int particleCount() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Now() const;
  // The end of the emission window: the stop, or the end of the duration.
  double EmitEnd() const;
  void PlayOwn();
  void StopOwn();
  void ClearOwn();
  // Length of the window in which emitted particles are still alive now.
  double LiveWindow() const;

  bool started_ = false;
  bool stopped_ = false;
  double playStart_ = 0;
  double stopAt_ = 0;
  double clearAt_ = 0;
};

}  // namespace plat
