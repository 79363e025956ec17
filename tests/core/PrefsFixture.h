#pragma once
// Preferences in a fresh temporary persistent data folder for each test.
#include <gtest/gtest.h>

#include "core/LocalPlayerData.h"
#include "core/Singleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Paths::SetPersistentDataPath(dir.path());
    plat::PrefStore::ResetDefault();
    LocalPlayerData::Reset();
    plat::Random::Seed(4242);
  }
  void TearDown() override {
    plat::PrefStore::ResetDefault();
    LocalPlayerData::Reset();
    SingletonScriptableRegistry::ResetAll();
    plat::Paths::Reset();
  }
  plat::PrefStore& store() { return plat::PrefStore::Default(); }
  // Drops the in-memory store, so the next use reads the file again.
  void Reopen() { plat::PrefStore::ResetDefault(); }

  TempDir dir;
  plat::LogCapture log;
};
