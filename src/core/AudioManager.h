#pragma once
// All music and interface sounds, on four fixed channels: background music with cross-fading on
// channel 0, interface sounds on channel 1, and two sound channels for the player's and the
// enemy's side. Two switches silence music and sound. Clips come from the asset cache by their
// full names.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioChannel.h"
#include "core/Singleton.h"
#include "platform/media/Audio.h"

class AudioManager : public SingletonBehaviour<AudioManager> {
 public:
  static constexpr int32_t maxChannelCnt = 4;
  static constexpr int32_t bgChannel = 0;
  static constexpr int32_t uiChannel = 1;
  static constexpr int32_t playerChannel = 2;
  static constexpr int32_t enemyChannel = 3;
  static constexpr const char* MusicGroup = "music";

  std::vector<std::unique_ptr<AudioChannel>> channel;

  bool MusicEnabled() const { return musicEnabled; }
  // Switching music off stops channel 0; switching it on starts nothing.
  void MusicEnabled(bool on);
  bool SoundEnabled() const { return soundEnabled; }
  // Switching sound off stops channels 1 to 3.
  void SoundEnabled(bool on);

  // Caches every sound of the table "sound" (column "sound") in the permanent group "music".
  void InitAudios(std::function<void()> onFinished);
  void PlaySound(int32_t channelId, const std::string& soundFullName);
  void PlaySoundDelay(int32_t channelId, const std::string& soundFullName, float delaySec);
  void PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
  void PlayUI(const std::string& soundFullName);
  void HaltAll();

  // The cached clip of that name, or null with "no sound with name ..." logged: as an error, or as
  // a warning while InitAudios is still caching the sounds (a window that plays its music as it
  // opens asks before the caching it began has ended; the caching's end plays it).
  static std::shared_ptr<const plat::AudioClip> FindClip(const std::string& soundFullName);

 protected:
  void AfterAwake() override;

 private:
  bool SoundChannelOk(int32_t channelId) const;
  bool musicEnabled = true;
  bool soundEnabled = true;
  int32_t soundsCaching = 0;  // InitAudios calls not finished yet
};
