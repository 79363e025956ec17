#pragma once
// The set-up of one headless battle, read from its JSON file (format 1):
//   {"format": 1, "level": {...LevelInfo in the record codec's JSON...}, "engineSeed": 42,
//    "request": {"type": "NimblyStartPVEPB", "record": {...}}, "autoRelease": true,
//    "inputs": [{"frame": 120, "release": "guanyu"}, {"frame": 900, "skip": true}], "frameCap": 5400}
// `level` and `engineSeed` are required (the level may come from protocol-buffer bytes instead),
// the others optional. A key that is unknown (at any depth, inside `level` and `request.record` too),
// missing or of the wrong type is an error that names it, and so is a set-up beyond the bounds: a
// wave that the director refuses (more than FlockDataOps::kMaxCodes codes unfolded, a place not
// finite or farther than LevelBehaviour::kMaxWaveDistance), more than kMaxWaves waves or kMaxUnits
// units on a side, or an input that releases a general the level does not have.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

struct LevelInfo;

struct BattleSetup {
  static constexpr int32_t kFormat = 1;
  static constexpr int64_t kDefaultFrameCap = 5400;
  // The most waves and units (the slots of all its waves) a side may have.
  static constexpr size_t kMaxWaves = 100;
  static constexpr int64_t kMaxUnits = 1000;

  // One of the player's inputs: at a frame of the battle (the frames stepped since its level
  // loaded), a tap on a general's icon (its unit's name) or the skip of the battle.
  struct Input {
    int64_t frame = 0;
    std::string release;
    bool skip = false;
  };

  std::shared_ptr<LevelInfo> level;
  uint64_t engineSeed = 0;
  // The start request the director keeps as its info (null: none).
  std::shared_ptr<plat::proto::Record> request;
  bool autoRelease = true;
  std::vector<Input> inputs;
  int64_t frameCap = kDefaultFrameCap;

  // Reads a set-up; false with the error (naming the key) when it is not one. With levelGiven the
  // level comes from elsewhere (protocol-buffer bytes) and the file may leave `level` out; Check
  // then takes the checks that need it, once the level is there.
  static bool Parse(const std::string& text, BattleSetup& out, std::string* error, bool levelGiven = false);
  // The checks of a set-up that need its level (the bounds and the inputs' generals); true without
  // a level. A scripted level (specId above 1) plays its own level file, so its inputs' generals
  // are not checked here.
  bool Check(std::string* error) const;
  // The LevelInfo of a start reply's protocol-buffer bytes; null with the error when they are none.
  static std::shared_ptr<LevelInfo> LevelFromBytes(const std::string& bytes, std::string* error);
};
