#pragma once
// The shared battle fixture: the battle's world over the packed sample content (BattleContent) and
// a builder that puts units on a field through the real director (BattleFieldBuilder).
//
// BattleContent starts, on the current engine, the bundle manager and the asset cache on the
// packed sample content with its local resources (the table file and "allWarrior"), the table
// store, the effect player, the event bus and the battle director (made by its class name), fills
// the battle's slots with the real model wrapper and the window controller, and sets a graphics
// level. Nothing here depends on a test framework, so benchmarks may use it too.
//
// BattleFieldBuilder sets the director's mode, scripted level and road, makes units from
// definitions (the sample content's "allWarrior" or definitions at hand) with
// LevelBehaviour::CreateSoldier, places them facing their camp's forward direction, appends them
// to the director's side lists and begins them (LevelBehaviour::StartSoldier).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "records/BattleUnit.h"

class ObjectCache;
class ResManager;
class FXManager;
class MsgCenter;

namespace testing_support {

class BattleContent {
 public:
  BattleContent() = default;
  ~BattleContent();
  BattleContent(const BattleContent&) = delete;
  BattleContent& operator=(const BattleContent&) = delete;

  // Starts everything on the engine with the packed content in contentDataDir; false with the
  // reason when a step fails within its bound of frames.
  bool Start(plat::Engine& engine, const std::string& contentDataDir, std::string* why);
  // Caches the assets that units of these names, their weapons, their skills, the buffs and the special effects
  // need (the model wrapper's lists); false when the cache does not finish within the bound. A
  // definition of `own` stands for the director's of the same warrior name (a battle that edits a
  // unit's skills caches what it fights with).
  bool CacheUnits(const std::vector<std::string>& warriorNames, std::string* why = nullptr,
                  const std::vector<std::shared_ptr<WarriorData>>& own = {});
  // Caches these assets.
  bool CacheAssets(const std::vector<std::string>& names, std::string* why = nullptr);
  // Steps frames until the condition holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300);
  // Switches the graphics switches of the content's "graphicMatrix" level.
  static void Quality(int32_t level);
  // Empties what Start filled outside the engine (slots, table store, flags, paths).
  void Stop();

  plat::Engine* engine = nullptr;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  FXManager* fx = nullptr;
  MsgCenter* bus = nullptr;
  LevelBehaviour* director = nullptr;

 private:
  bool started_ = false;
};

class BattleFieldBuilder {
 public:
  using CampType = Soldier::CampType;

  explicit BattleFieldBuilder(LevelBehaviour& director) : director_(director) {}

  // The battle mode; the road takes the mode's width unless Road sets one.
  BattleFieldBuilder& Mode(LevelBehaviour::Mode m);
  BattleFieldBuilder& SpecId(int32_t specId);
  BattleFieldBuilder& Road(float width, float length = 1e8f, float yOffset = 0);
  // A unit of the named definition of "allWarrior" (patched), at a ground position.
  BattleFieldBuilder& Unit(CampType camp, const std::string& warriorName, plat::Vec2 pos);
  // A unit of a definition at hand (patched as the director patches definitions).
  BattleFieldBuilder& Unit(CampType camp, const WarriorData& wd, plat::Vec2 pos);
  // Whether Build begins the units (the default) or only places them.
  BattleFieldBuilder& Begin(bool on);

  // Sets up the director and makes, places, lists and begins the units in the order they were
  // given; a unit that could not be made is null in the result (its definition's name in missing).
  std::vector<Soldier*> Build();
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  struct Entry {
    CampType camp;
    std::shared_ptr<WarriorData> wd;
    plat::Vec2 pos;
  };
  LevelBehaviour& director_;
  LevelBehaviour::Mode mode_ = LevelBehaviour::Mode::None;
  int32_t specId_ = 0;
  std::optional<float> width_;
  float length_ = 1e8f;
  float yOffset_ = 0;
  bool begin_ = true;
  std::vector<Entry> entries_;
  std::vector<std::string> missing_;
};

}  // namespace testing_support
