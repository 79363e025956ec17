/*
 * Creates the channels once and forwards play requests to them after checking the music or sound
 * switch. The channels come back to FindClip for their clips, which it takes from the asset cache
 * behind ResDelegate; InitAudios asks for that cache to be filled. soundsCaching counts the
 * InitAudios calls still running and decides whether a missing clip is logged as a warning or an
 * error.
 */
#include "core/AudioManager.h"

#include "core/Format.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Log.h"

void AudioManager::AfterAwake() {
  // The loop index is the channel id, so the id constants index this vector directly; only
  // bgChannel gets the second source that fading needs.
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
  // The asset may still be referenced although it is no longer alive; that counts as missing.
  if (!asset || !asset->alive()) {
    const std::string line = StringFormatArgs("no sound with name {0}", soundFullName);
    AudioManager* m = instance();
    if (m && m->soundsCaching > 0) plat::EngineLog::Warning(line + " yet: the sounds are being cached");
    else plat::EngineLog::Error(line);
    return nullptr;
  }
  // The name must be the requested one, since PlayMusic compares it to recognise music already
  // playing.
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
    // Called without a cache too, so a start-up step waiting for it can go on.
    if (onFinished) onFinished();
    return;
  }
  // Raised before the request, so a callback that ran at once would still find its own count to
  // take back.
  ++soundsCaching;
  // The manager may be gone when caching ends; the count is then left alone, but onFinished still
  // runs.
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
  // Has to come before the callers' cast to size_t, where -1 would turn into a huge index.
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
  // The switch is read when the request is made; switching sound off during the delay works
  // through the halt set by Stop.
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
  // The switches stay as they are, so the next play request is accepted again.
  for (auto& c : channel) c->Stop();
}
