/*
 * Plays one-shots on the active audio source and fades music from that source to the other one.
 * Delays and fades run as routines on the owner, so they outlast the call that began them and
 * learn of later changes through isHalt, blending and activeId. A play request clears isHalt only
 * after its clip was found.
 */
#include "core/AudioChannel.h"

#include "core/AudioManager.h"
#include "platform/engine/Engine.h"

namespace {
float GameTime() { return plat::Engine::Current().clock().time(); }
}  // namespace

AudioChannel::AudioChannel(AudioManager* owner, bool canBlend) : canBlend(canBlend), owner(owner) {
  int n = canBlend ? 2 : 1;
  for (int i = 0; i < n; ++i) source.emplace_back(owner->sceneObject()->AddComponent<plat::AudioSource>());
}

void AudioChannel::PlaySound(const std::string& soundFullName, float volume) {
  auto clip = AudioManager::FindClip(soundFullName);
  if (!clip) return;
  isHalt = false;
  if (plat::AudioSource* s = active()) s->PlayOneShot(clip, volume);
}

void AudioChannel::PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume) {
  auto clip = AudioManager::FindClip(soundFullName);
  if (!clip) return;
  isHalt = false;
  owner->StartRoutine("PlaySoundDelay", DelayedOneShot(std::move(clip), delaySec, volume));
}

plat::Routine AudioChannel::DelayedOneShot(std::shared_ptr<const plat::AudioClip> clip, float delaySec, float volume) {
  if (delaySec > 0) co_yield plat::WaitSeconds(delaySec);
  if (isHalt) co_return;
  if (plat::AudioSource* s = active()) s->PlayOneShot(clip, volume);
}

void AudioChannel::PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume) {
  if (!canBlend) return;
  plat::AudioSource* cur = active();
  // FindClip names the clip by its full name, so asking for the music already on the active source
  // doesn't restart it.
  if (cur && cur->clip && cur->clip->name == soundFullName) return;
  auto clip = AudioManager::FindClip(soundFullName);
  if (!clip) return;
  isHalt = false;
  owner->StartRoutine("PlayMusic", CrossFade(std::move(clip), isLoop, fadeSec, volume));
}

plat::Routine AudioChannel::CrossFade(std::shared_ptr<const plat::AudioClip> clip, bool isLoop, float fadeSec, float volume) {
  while (blending) co_yield plat::NextFrame();
  // One fade at a time: later ones wait above, and read activeId only after the earlier fade has
  // settled it.
  blending = true;
  int32_t newId = 1 - activeId;
  plat::AudioSource* next = source[static_cast<size_t>(newId)].get();
  plat::AudioSource* old = active();
  if (!next || !old) {
    blending = false;
    co_return;
  }
  next->clip = clip;
  next->loop = isLoop;
  next->Play();
  float start = GameTime();
  float oldVolume = old->volume;
  // With fadeSec 2 and volume 0.8, after 0.5 seconds t is 0.25: the new source plays at 0.2, the
  // old one at 0.75 of its former volume. A fadeSec of 0 or less skips the loop, and with it the
  // division.
  while (GameTime() - start < fadeSec && !isHalt) {
    float t = plat::Clamp01((GameTime() - start) / fadeSec);
    next->volume = t * volume;
    if (old->isPlaying()) old->volume = (1.0f - t) * oldVolume;
    co_yield plat::NextFrame();
  }
  // Stop reaches only the active source, so the halted fade has to silence the incoming one
  // itself.
  if (isHalt) {
    next->Stop();
    next->clip.reset();
  } else {
    old->Stop();
    old->clip.reset();
    // The last step of the loop may have left t below 1, so the full volume is set here.
    next->volume = volume;
    activeId = newId;
  }
  blending = false;
}

void AudioChannel::Stop() {
  isHalt = true;
  if (plat::AudioSource* s = active()) {
    s->Stop();
    s->clip.reset();
  }
}

int AudioChannel::priority() const {
  plat::AudioSource* s = active();
  return s ? s->priority : 0;
}

// Set on both sources, so the value still holds after a fade has swapped the active one.
void AudioChannel::priority(int p) {
  for (auto& s : source)
    if (s) s->priority = p;
}
