#pragma once
// The battle validation recorder: a developer prototype that notes the attacks of a battle,
// condenses them into 2 or 3 bytes each and sends them to the game server with "validation".
// No game path creates or calls it.
//
// Condensed attack, in recording order:
//   flags byte  bit 7 camp (Black), bit 6 zero, bit 5 kind (Skill), bit 4 hasPre, bits 0-3 the low
//               four bits of the red unit's id;
//   time byte   only without hasPre: a skill's seconds since the unit's previous skill, rounded to
//               the nearest whole second; a normal attack's tenths of a second since the unit's
//               previous normal attack, rounded, at most 255;
//   black byte  the low eight bits of the black unit's id.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/NimblyAttackType.h"
#include "battle/Soldier.h"
#include "core/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

struct NimblyValidationPB;

// One attack.
struct NimblyValidationItem {
  Soldier::CampType campType = Soldier::CampType::Red;  // side of the attacker
  NimblyAttackType atkType = NimblyAttackType::Normal;
  bool hasPre = false;  // the attacker's previous attack had the same attack id
  int32_t attackID = 0;
  // Seconds, kept between 0 and 255: the battle time when recorded; after condensing, the time
  // since the same unit's previous attack of the same kind.
  float fromLastTime = 0;
  int32_t redID = 0;
  int32_t blackID = 0;

  // The attacker's key: the red unit's id for a red attack, the black unit's id + 1000 for a black one.
  int32_t UnitKey() const;
  // The item's bytes (2 with hasPre, else 3), appended to out.
  void WriteTo(plat::Bytes& out) const;
  // "side,kind,hasPre[,fromLastTime],redID,blackID" (fromLastTime only without hasPre).
  std::string ToString() const;
};

// One battle's record.
class NimblyValidationData {
 public:
  static constexpr float kMaxSeconds = 255.0f;

  float startTime = 0;  // game time at the start
  std::string battledID;
  std::string passID;
  std::string difficulty;
  std::vector<NimblyValidationItem> validations;  // in the order recorded
  // Bookkeeping by unit key: the last attack id, the times of the last normal attack and skill.
  std::map<int32_t, int32_t> attacks;
  std::map<int32_t, float> attackTime;
  std::map<int32_t, float> skillTime;
  std::set<int32_t> enemies;  // enemy ids seen

  // Condenses the items recorded since the last call (each item is condensed once, so a second
  // call packs the same bytes again), then packs every item and the three ids into the message.
  std::shared_ptr<NimblyValidationPB> ToPB();
  // One item a line.
  std::string ToString() const;
  // Empties the record and all bookkeeping.
  void Clear();
  // How many items have been condensed.
  size_t condensedCount() const { return condensed_; }

 private:
  void Condense(NimblyValidationItem& item);
  size_t condensed_ = 0;
};

// The recorder, a scene-object singleton.
class NimblyValidation : public SingletonBehaviour<NimblyValidation> {
 public:
  static constexpr const char* kCommand = "validation";
  static constexpr int kTestBatches = 20;

  // Empties the record, sets its start to the current game time and stores the three ids.
  void Init(const std::string& battleID, const std::string& passID, const std::string& difficulty);
  // Notes the black unit as an enemy (an enemy seen for the first time gets the current battle time
  // in both time maps under its key) and appends the attack, timed since the battle's start.
  void AddAttack(Soldier::CampType campType, NimblyAttackType atkType, int32_t atkID, int32_t redID,
                 int32_t blackID);
  // Runs the recorder on generated data: 20 batches of random attacks one frame apart, then
  // condenses the record, logs it and sends it with "validation", ignoring the answer.
  void Test();
  // Condenses and sends the record through the game-server transport; false (logged) when there is
  // no transport.
  bool Send();

  NimblyValidationData data;

 private:
  // Game time since the record's start, kept between 0 and 255.
  float BattleTime() const;
  plat::Routine RunTest();
};
