#pragma once
// Sound playback as state: clips, audio sources playing them and the one listener, driven by game
// time. Nothing is heard headless; what would have been heard is written to the play log of the
// engine's audio system (AudioSystem::log) for tests and traces.
//
// A source has one main voice (Play, PlayDelayed) that a new Play restarts, and any number of
// one-shot voices (PlayOneShot) that overlap each other and the main voice. A voice ends when its
// clip's length has passed, unless it loops. Stop ends every voice of the source, and so does
// deactivating or disabling it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace plat {

class Engine;

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  int32_t frequency = 44100;
  int32_t channels = 1;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;
  // 0 is the most important, 256 the least.
  int priority = 128;
  bool mute = false;
  float pitch = 1.0f;
  bool playOnAwake = false;

  // Starts the clip on the main voice from its beginning (nothing without a clip).
  void Play();
  // The same, starting after delaySec seconds of game time.
  void PlayDelayed(float delaySec);
  // Plays a clip once on a new voice at volume x volumeScale, overlapping what plays.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  void Stop();

  // Whether any voice sounds now or is waiting for its delay.
  bool isPlaying() const;
  // Whether the main voice sounds now or is waiting for its delay.
  bool isPlayingMain() const;
  size_t playingOneShotCount() const;
  // Seconds into the main voice's clip (0 when it does not play or is still waiting).
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Now() const;
  bool mainPlaying_ = false;
  double mainStart_ = 0;
  std::shared_ptr<const AudioClip> mainClip_;
  std::vector<double> oneShotEnds_;
};

// Where the scene hears from. One per scene; the audio system counts them.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class AudioSystem {
 public:
  explicit AudioSystem(Engine&) {}
  static AudioSystem& Current();

  enum class Event { Play, PlayDelayed, OneShot, Stop };
  struct Entry {
    Event event;
    std::string source;  // the source's object name
    std::string clip;    // empty when the source had no clip
    float volume = 0;    // the voice's volume (one-shots: volume x scale)
    bool loop = false;
    float delay = 0;
    double time = 0;     // game time of the call
    int64_t frame = 0;
  };

  // Master volume and pause of what the listener hears.
  float listenerVolume = 1.0f;
  bool paused = false;

  const std::vector<Entry>& log() const { return log_; }
  // The entries of one kind, in order.
  std::vector<Entry> Entries(Event e) const;
  void ClearLog() { log_.clear(); }
  int activeListenerCount() const { return listeners_; }

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Record(Event e, const AudioSource& s, const AudioClip* c, float volume, float delay);
  std::vector<Entry> log_;
  int listeners_ = 0;
};

}  // namespace plat
