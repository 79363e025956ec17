/*
 * Getters and setters go straight to LocalPrefs on each call and keep no copy; music and sound
 * count as on until a stored value says otherwise.
 */
#include "core/NimblyMusicSetting.h"

#include "core/LocalPrefs.h"
#include "core/ResDelegate.h"

bool NimblyMusicSetting::NimblyMusic_OFF() { return LocalPrefs::GetBool(MusicKey, false); }
void NimblyMusicSetting::NimblyMusic_OFF(bool off) { LocalPrefs::SetBool(MusicKey, off); }
bool NimblyMusicSetting::NimblySound_OFF() { return LocalPrefs::GetBool(SoundKey, false); }
void NimblyMusicSetting::NimblySound_OFF(bool off) { LocalPrefs::SetBool(SoundKey, off); }

int32_t NimblyMusicSetting::NimblyQuality() {
  auto config = ResDelegate::Config();
  // The 0 inside the call covers a missing key, the one in value_or a value that cannot be read as
  // an integer.
  int32_t def = LoadConfigValue<int32_t>(config.get(), "maxGraphicLevel", 0).value_or(0);
  return LocalPrefs::GetInt(QualityKey, def);
}

void NimblyMusicSetting::NimblyQuality(int32_t level) { LocalPrefs::SetInt(QualityKey, level); }

bool NimblyMusicSetting::HasStoredQuality() { return LocalPrefs::HasKey(QualityKey) && LocalPrefs::CheckMark(QualityKey, "Int32"); }
