#include "core/AudioManager.h"

#include "core/Format.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
float GameTime() { return plat::Engine::Current().clock().time(); }
}  // namespace

// ------------------------------------------------------------------ AudioChannel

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
  if (cur && cur->clip && cur->clip->name == soundFullName) return;
  auto clip = AudioManager::FindClip(soundFullName);
  if (!clip) return;
  isHalt = false;
  owner->StartRoutine("PlayMusic", CrossFade(std::move(clip), isLoop, fadeSec, volume));
}

plat::Routine AudioChannel::CrossFade(std::shared_ptr<const plat::AudioClip> clip, bool isLoop, float fadeSec, float volume) {
  while (blending) co_yield plat::NextFrame();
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
  while (GameTime() - start < fadeSec && !isHalt) {
    float t = plat::Clamp01((GameTime() - start) / fadeSec);
    next->volume = t * volume;
    if (old->isPlaying()) old->volume = (1.0f - t) * oldVolume;
    co_yield plat::NextFrame();
  }
  if (isHalt) {
    next->Stop();
    next->clip.reset();
  } else {
    old->Stop();
    old->clip.reset();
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

void AudioChannel::priority(int p) {
  for (auto& s : source)
    if (s) s->priority = p;
}

// ------------------------------------------------------------------ AudioManager

void AudioManager::AfterAwake() {
  for (int32_t i = 0; i < maxChannelCnt; ++i) channel.push_back(std::make_unique<AudioChannel>(this, i == bgChannel));
  // The sides' sounds give way to the interface, and everything to the music.
  channel[playerChannel]->priority(128);
  channel[enemyChannel]->priority(128);
  channel[uiChannel]->priority(64);
  channel[bgChannel]->priority(0);
  sceneObject()->GetOrAddComponent<plat::AudioListener>();
}

std::shared_ptr<const plat::AudioClip> AudioManager::FindClip(const std::string& soundFullName) {
  std::shared_ptr<plat::AudioClipAsset> asset = ResDelegate::sharedAudioClip ? ResDelegate::sharedAudioClip(soundFullName) : nullptr;
  if (!asset || !asset->alive()) {
    const std::string line = StringFormatArgs("no sound with name {0}", soundFullName);
    AudioManager* m = instance();
    if (m && m->soundsCaching > 0) plat::EngineLog::Warning(line + " yet: the sounds are being cached");
    else plat::EngineLog::Error(line);
    return nullptr;
  }
  return std::make_shared<const plat::AudioClip>(plat::AudioClip{soundFullName, asset->length, asset->frequency, asset->channels});
}

void AudioManager::MusicEnabled(bool on) {
  if (musicEnabled && !on) channel[bgChannel]->Stop();
  musicEnabled = on;
}

void AudioManager::SoundEnabled(bool on) {
  if (soundEnabled && !on)
    for (int32_t i = uiChannel; i < maxChannelCnt; ++i) channel[static_cast<size_t>(i)]->Stop();
  soundEnabled = on;
}

void AudioManager::InitAudios(std::function<void()> onFinished) {
  ResDelegate::Cells names = ResDelegate::getCol ? ResDelegate::getCol("sound", "sound") : ResDelegate::Cells();
  if (!names) plat::EngineLog::Error("no sounds to cache: the table \"sound\" has no column \"sound\"");
  if (!ResDelegate::cacheAssets) {
    plat::EngineLog::Error("no asset cache to cache the sounds in");
    if (onFinished) onFinished();
    return;
  }
  ++soundsCaching;
  plat::LiveRef<AudioManager> self(this);
  ResDelegate::cacheAssets(true, MusicGroup, [self, onFinished = std::move(onFinished)] {
    if (AudioManager* m = self.get()) --m->soundsCaching;
    if (onFinished) onFinished();
  }, names ? std::move(*names) : std::vector<std::string>());
}

bool AudioManager::SoundChannelOk(int32_t channelId) const {
  if (channelId == bgChannel) {
    plat::EngineLog::Error("can't play sound in bgchannel");
    return false;
  }
  if (channelId < 0 || channelId >= maxChannelCnt) {
    plat::EngineLog::Error("no sound channel " + std::to_string(channelId));
    return false;
  }
  return true;
}

void AudioManager::PlaySound(int32_t channelId, const std::string& soundFullName) {
  if (!soundEnabled || !SoundChannelOk(channelId)) return;
  channel[static_cast<size_t>(channelId)]->PlaySound(soundFullName, 1.0f);
}

void AudioManager::PlaySoundDelay(int32_t channelId, const std::string& soundFullName, float delaySec) {
  if (!soundEnabled || !SoundChannelOk(channelId)) return;
  channel[static_cast<size_t>(channelId)]->PlaySoundDelay(soundFullName, delaySec, 1.0f);
}

void AudioManager::PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume) {
  if (!musicEnabled) return;
  channel[bgChannel]->PlayMusic(soundFullName, isLoop, fadeSec, volume);
}

void AudioManager::PlayUI(const std::string& soundFullName) {
  if (!soundEnabled) return;
  channel[uiChannel]->PlaySound(soundFullName, 1.0f);
}

void AudioManager::HaltAll() {
  for (auto& c : channel) c->Stop();
}
