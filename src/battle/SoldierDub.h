#pragma once
// A unit's voice lines (Soldier::DubManager), made when the unit binds its definition with the
// unit's model name and its voice channel. The clips come from the row of table "dub_res" keyed by
// the model name: eight pairs of cells (clip asset name, delay in seconds) in the order of the
// fields below, main skill first. A unit without a row, or a line without a clip, says nothing.
// Every line replaces what the channel was saying and plays only while sound is enabled.
#include <memory>
#include <string>

#include "battle/Soldier.h"
#include "platform/engine/Object.h"
#include "platform/media/Audio.h"

class Soldier::DubManager {
 public:
  static constexpr float ATK_VOLUME = 0.3f;
  static constexpr float LINE_VOLUME = 0.8f;

  DubManager(std::string soldierName, plat::AudioSource* channel);

  std::string soldierName;
  std::shared_ptr<const plat::AudioClip> dubMainSkill;
  float dubMainSkillDelay = 0;
  std::shared_ptr<const plat::AudioClip> dubWin;
  float dubWinDelay = 0;
  std::shared_ptr<const plat::AudioClip> dubAtk1;
  float dubAtk1Delay = 0;
  std::shared_ptr<const plat::AudioClip> dubAtk2;
  float dubAtk2Delay = 0;
  std::shared_ptr<const plat::AudioClip> dubAtk3;
  float dubAtk3Delay = 0;
  std::shared_ptr<const plat::AudioClip> dubAtk4;
  float dubAtk4Delay = 0;
  std::shared_ptr<const plat::AudioClip> dubHurt;
  float dubHurtDelay = 0;
  std::shared_ptr<const plat::AudioClip> dubDie;
  float dubDieDelay = 0;
  plat::LiveRef<plat::AudioSource> dubChannel;

  // The attack line of an attack clip (0, 1, 2 and 16; other ids say nothing); its length.
  float DubAtk(int32_t atkAniId);
  float DubHurt();
  float DubDie();
  float DubWin();
  // The main skill's line; its length in seconds, 0 when it does not play.
  float DubMainSkill();
  void StopDub();

 private:
  float Say(const std::shared_ptr<const plat::AudioClip>& clip, float delay, float volume);
};
