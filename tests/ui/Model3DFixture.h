#pragma once
// 3D content of windows over real parts: model, weapon, material, effect and scene assets packed
// from sources into bundles and cached by the asset cache; the model tables written as readable
// sources, packed into the enciphered table file, shipped in a bundle and read through the
// resource manager into the table store; the 3D root, scene cache and helper on their objects; the
// effect player; the graphics switches from a "graphicMatrix" table (level 1 all on, level 0 all
// off); the loading overlay hooks counted; and the frame driver in simulated time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pack/PackTables.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/TempDir.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3dSceneCache.h"

class Model3DTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps until the condition holds; false when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300);
  // Caches the names in a test group and steps until that is done.
  void CacheNow(const std::vector<std::string>& names);
  // The names of the object's direct children, in order.
  static std::vector<std::string> ChildNames(const plat::SceneObject* o);
  // Loads a model through the helper (right hand, no delay, shadow on) and steps until it is
  // placed; the model or null.
  plat::SceneObject* LoadModel(const std::string& charName, const std::string& weapon = {},
                               const std::string& assist = {}, int32_t hand = 0);
  // Switches every graphics switch on (level 1) or off (level 0).
  void Quality(bool on);

  static std::vector<pack::TableSource> Tables();
  // Tables a derived fixture adds to Tables() (one of the same name replaces it) and sources it
  // adds to the packed bundles.
  virtual std::vector<pack::TableSource> ExtraTables() const { return {}; }
  virtual void ExtraSources(TempDir&) {}

  TempDir src, data, tableSrc;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  plat::SceneObject* root3d = nullptr;
  NimblyUI3DHelper* helper = nullptr;
  UI3dSceneCache* scenes = nullptr;
  int loadingShown = 0, loadingHidden = 0;
};
