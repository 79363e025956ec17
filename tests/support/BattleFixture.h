#pragma once
// A whole battle without the director's battle loop: two sides built from definitions through
// LevelBehaviour::CreateSoldier (BattleFieldBuilder), placed on the road facing each other, begun,
// and stepped by the real frame driver in simulated time (1/30 s a frame) with the battle's seeded
// generator (XSRandom) and the engine's random source seeded, recording the course log. The
// director's own battle loop and end rules are kept out (switched off and unsubscribed for the
// battle). When one side has no living unit left the survivors win. Nothing here depends on a test framework, so the
// benchmarks use it too.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCourseLog.h"
#include "battle/Soldier.h"
#include "support/BattleField.h"

namespace testing_support {

class BattleFixture {
 public:
  using CampType = Soldier::CampType;

  // The units of one side: melee units in front, ranged units behind, in rows across the road.
  struct Shape {
    int32_t meleePerSide = 5;
    int32_t rangedPerSide = 5;
    std::string melee = "soldier_daobing";
    std::string ranged = "soldier_gongbing";
    int32_t perRow = 10;
    float gap = 1.5f;      // between neighbours and rows
    float frontY = 6;      // distance of each side's first row from the middle of the road
    float roadWidth = 40;
    // When not empty, every unit fights with copies of these skills in place of its definition's.
    std::vector<std::shared_ptr<SkillData>> skills;
    // When set, called with every unit's definition (after the skills above) before the unit is
    // made: its camp and its number in its side's placing order (melee first). It may change the
    // definition or replace it.
    std::function<void(CampType camp, int32_t k, WarriorData& wd)> edit;
    // When set, called once the units are made and begun.
    std::function<void(BattleFixture& b)> begun;
  };

  // The mixed battle of the sample content, perSide units a side (half melee in front, half ranged):
  // in every 50 of a side a general whose main skill summons, a general whose main skill stuns
  // all enemies after a preparation of 1 s and a healing general with flights; every fifth unit a
  // begin-trigger halo that lowers the enemies' defence, every fifth a stunning round skill and a
  // shield of the weakest friend; the others the sample round skill of 1. Every unit dodges and
  // crits; main skills release by themselves, blades are made long enough to reach (LongBlades).
  static Shape Mixed(LevelBehaviour& director, int32_t perSide);
  // The two content generals of the mixed battle as it edits them (Guan Yu and Liu Bei), to cache
  // the assets of what they fight with.
  static std::vector<std::shared_ptr<WarriorData>> MixedGenerals(LevelBehaviour& director);
  // The sample blades sit at their unit's root, where they reach no enemy's body: each melee
  // unit's blade box becomes 6 on every side, reaching 3 from the weapon.
  static void LongBlades(BattleFixture& b);

  explicit BattleFixture(BattleContent& world) : world_(world) {}
  ~BattleFixture();
  BattleFixture(const BattleFixture&) = delete;
  BattleFixture& operator=(const BattleFixture&) = delete;

  // Seeds both generators, builds, places and begins both sides (red first, each melee before
  // ranged) and starts the course log. False with the reason when a unit cannot be made.
  bool Build(const Shape& shape, int64_t battleSeed, uint64_t engineSeed, std::string* why = nullptr);
  // Steps frames with the course log; stops early when the battle is over.
  // Answers the frames stepped.
  int32_t Run(int32_t maxFrames);
  // A unit of the named definition (patched) takes the field during the battle at a ground position,
  // facing its camp's forward direction, and joins its side and the log. Null when it cannot be made.
  Soldier* Reinforce(CampType camp, const std::string& warriorName, plat::Vec2 at);
  // One side has no living unit left (the survivors were told to win).
  bool Over() const { return over_; }
  // Whether the side has a living unit (the end test of every frame: it stops at the first).
  bool AnyLiving(CampType camp) const;

  BattleCourseLog& log() { return *log_; }
  const std::vector<Soldier*>& units() const { return units_; }
  std::vector<Soldier*> red, black;

 private:
  void EndBattle();
  BattleContent& world_;
  std::unique_ptr<BattleCourseLog> log_;
  std::vector<Soldier*> units_;
  bool over_ = false;
  // Where each side's end test found a living unit last (red, black): it starts there.
  mutable size_t livingAt_[2] = {0, 0};
};

}  // namespace testing_support
