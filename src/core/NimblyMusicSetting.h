#pragma once
// The player's sound and graphics choices, kept in the preferences: music off, sound off, and the
// graphics level the settings panel chose (low 0 or high 2).
#include <cstdint>

class NimblyMusicSetting {
 public:
  static constexpr int32_t QualityHighLevel = 2;
  static constexpr int32_t QualityLowLevel = 0;
  static constexpr const char* MusicKey = "Music_OFF";
  static constexpr const char* SoundKey = "Sound_OFF";
  static constexpr const char* QualityKey = "Quality_Level";

  static bool NimblyMusic_OFF();
  static void NimblyMusic_OFF(bool off);
  static bool NimblySound_OFF();
  static void NimblySound_OFF(bool off);
  // The stored level; when none is stored, the configuration's "maxGraphicLevel", else 0.
  static int32_t NimblyQuality();
  static void NimblyQuality(int32_t level);
  // Whether a level chosen in the settings panel is stored (with an intact mark).
  static bool HasStoredQuality();
};
