#pragma once
// A unit's voice lines (Soldier::DubManager), made when the unit binds its definition with the
// unit's name and its voice channel. For now a shell that says nothing (every line lasts 0 s): the
// lines, their volumes and their clips come with the unit voices.
#include <string>

#include "battle/Soldier.h"
#include "platform/engine/Object.h"
#include "platform/media/Audio.h"

class Soldier::DubManager {
 public:
  DubManager(std::string soldierName, plat::AudioSource* channel) : soldierName(std::move(soldierName)), channel(channel) {}

  std::string soldierName;
  plat::LiveRef<plat::AudioSource> channel;

  // The hurt line; its length in seconds.
  float DubHurt() { return 0; }
};
