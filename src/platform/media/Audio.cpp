/*
 * Models each voice as times on the game clock, with no update per frame: whether a voice plays is
 * worked out when asked. Play calls and one-shots that pass their checks are written to the audio
 * system's log, as is a Stop that ends something. The main voice keeps its own clip and start
 * time, while a one-shot is just an end time in oneShotEnds_. Listeners share one count in the
 * audio system.
 */
#include "platform/media/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace plat {

AudioSystem& AudioSystem::Current() { return Engine::Current().Service<AudioSystem>(); }

std::vector<AudioSystem::Entry> AudioSystem::Entries(Event e) const {
  std::vector<Entry> out;
  for (auto& x : log_)
    if (x.event == e) out.push_back(x);
  return out;
}

void AudioSystem::Record(Event e, const AudioSource& s, const AudioClip* c, float volume, float delay) {
  Entry x;
  x.event = e;
  x.source = s.sceneObject() ? s.sceneObject()->name() : std::string();
  x.clip = c ? c->name : std::string();
  // The volume is logged as passed in; mute, listenerVolume and paused are not applied.
  x.volume = volume;
  x.loop = s.loop;
  x.delay = delay;
  Clock& clock = Engine::Current().clock();
  // The time of the call, not of the sound: a delayed start is heard at time + delay.
  x.time = clock.timeD();
  x.frame = clock.frameCount();
  log_.push_back(std::move(x));
}

double AudioSource::Now() const { return Engine::Current().clock().timeD(); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delaySec) {
  // Both checks come before any change, so a refused call leaves a running voice as it was.
  if (!clip) {
    EngineLog::Warning("AudioSource.Play: no clip on '" + (sceneObject() ? sceneObject()->name() : std::string()) + "'", this);
    return;
  }
  if (!isActiveAndEnabled()) {
    EngineLog::Warning("AudioSource.Play: the source is not active", this);
    return;
  }
  float delay = delaySec > 0 ? delaySec : 0;
  mainPlaying_ = true;
  // The voice holds its own reference, so assigning another clip to the source does not alter what
  // is playing.
  mainClip_ = clip;
  // May lie in the future: at time 10 with delay 2 and length 3, the voice counts as playing until
  // 15, and time() stays 0 until 12.
  mainStart_ = Now() + delay;
  AudioSystem::Current().Record(delay > 0 ? AudioSystem::Event::PlayDelayed : AudioSystem::Event::Play, *this, clip.get(),
                                volume, delay);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    EngineLog::Warning("PlayOneShot was called with a null clip", this);
    return;
  }
  if (!isActiveAndEnabled()) {
    EngineLog::Warning("AudioSource.PlayOneShot: the source is not active", this);
    return;
  }
  double now = Now();
  // Ended voices are dropped here, since the const queries can only skip them; otherwise the list
  // would grow with every one-shot.
  oneShotEnds_.erase(std::remove_if(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double e) { return e <= now; }),
                     oneShotEnds_.end());
  oneShotEnds_.push_back(now + oneShot->length);
  AudioSystem::Current().Record(AudioSystem::Event::OneShot, *this, oneShot.get(), volume * volumeScale, 0);
}

void AudioSource::Stop() {
  // Must be asked before the voices are cleared, or no Stop would be logged.
  bool any = isPlaying();
  mainPlaying_ = false;
  mainClip_.reset();
  oneShotEnds_.clear();
  if (any) AudioSystem::Current().Record(AudioSystem::Event::Stop, *this, clip.get(), volume, 0);
}

bool AudioSource::isPlayingMain() const {
  if (!mainPlaying_ || !mainClip_) return false;
  // loop is read live, so turning it off ends a voice that has already run past its clip's length.
  // mainPlaying_ itself stays true when a clip runs out.
  if (loop) return true;
  return Now() < mainStart_ + mainClip_->length;
}

size_t AudioSource::playingOneShotCount() const {
  double now = Now();
  return static_cast<size_t>(std::count_if(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double e) { return e > now; }));
}

bool AudioSource::isPlaying() const { return isPlayingMain() || playingOneShotCount() > 0; }

float AudioSource::time() const {
  if (!isPlayingMain()) return 0;
  double t = Now() - mainStart_;
  if (t <= 0) return 0;
  // Folds looped time into the clip: 7 seconds into a 3-second clip gives 1. A zero length is
  // skipped because fmod by 0 gives NaN.
  if (loop && mainClip_->length > 0) t = std::fmod(t, static_cast<double>(mainClip_->length));
  return static_cast<float>(t);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// Ends the voices as Stop does, but writes no log entry.
void AudioSource::OnDisable() {
  mainPlaying_ = false;
  mainClip_.reset();
  oneShotEnds_.clear();
}

void AudioListener::OnEnable() {
  auto& a = AudioSystem::Current();
  ++a.listeners_;
  // The extra listener is still counted, so its OnDisable stays balanced.
  if (a.listeners_ > 1)
    EngineLog::Warning("There are " + std::to_string(a.listeners_) + " audio listeners in the scene. Please ensure there is always exactly one audio listener in the scene.", this);
}

void AudioListener::OnDisable() {
  auto& a = AudioSystem::Current();
  if (a.listeners_ > 0) --a.listeners_;
}

}  // namespace plat
