#pragma once
// One channel of the AudioManager: one audio source, two when it cross-fades music.
//
// A stopped channel is halted: delayed one-shots still waiting on it stay silent until a new play
// request on the channel clears the halt; from then on they play again when their time comes.
// Fades and delays count game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"

class AudioManager;

class AudioChannel {
 public:
  std::vector<plat::LiveRef<plat::AudioSource>> source;
  int32_t activeId = 0;
  bool canBlend = false;
  AudioManager* owner = nullptr;
  bool blending = false;
  bool isHalt = false;

  // Adds one audio source to the owner's object, two when the channel blends.
  AudioChannel(AudioManager* owner, bool canBlend);

  // Plays the clip once on the active source (one-shots overlap).
  void PlaySound(const std::string& soundFullName, float volume);
  // The same after delaySec seconds of game time, unless the channel is halted by then.
  void PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume);
  // Cross-fades to the clip over fadeSec seconds (at once for 0 or less).
  void PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
  // Halts the channel: stops the active source and removes its clip.
  void Stop();
  int priority() const;
  void priority(int p);

  plat::AudioSource* active() const { return source[static_cast<size_t>(activeId)].get(); }

 private:
  plat::Routine DelayedOneShot(std::shared_ptr<const plat::AudioClip> clip, float delaySec, float volume);
  plat::Routine CrossFade(std::shared_ptr<const plat::AudioClip> clip, bool isLoop, float fadeSec, float volume);
};
