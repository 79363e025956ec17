#pragma once
// Bundles packed from sources written in a temporary folder into a temporary persistent data
// folder, and the bundle manager and asset cache started on them in simulated time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/TempDir.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"

class ResourcesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A source file (path relative to the source folder).
  void Source(const std::string& path, const std::string& content);
  // The global configuration lists, a script folder and a schema folder.
  void BaseSources();
  // `count` bundles "Sources/Product/Set<i>" of `perBundle` text assets "item<i>_<j>"; their names.
  std::vector<std::string> ItemSources(int count, int perBundle);
  // Packs the sources into the persistent data folder; fails the test on an error.
  void Pack();
  // The file of a bundle in the persistent data folder.
  std::string BundleFile(const std::string& bundle) const;

  // Makes the bundle manager and the asset cache now and runs the start-up loading to its end.
  void StartManagers();
  // Caches the names in the group and steps until finished; the frames it took (-1: never finished).
  int CacheAndWait(const std::string& group, const std::vector<std::string>& names, bool permanent = false, int maxFrames = 200);
  // Steps until the frame counter reaches `frame`.
  void StepTo(int64_t frame);
  int64_t frame() { return clock().frameCount(); }

  TempDir src, data;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
};
