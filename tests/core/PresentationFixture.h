#pragma once
// A fresh engine in simulated time with preferences in a temporary folder, the configuration and
// table rows that the presentation services read through their slots, and every class-wide
// state of those services dropped before and after each test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigValue.h"
#include "core/LocalPlayerData.h"
#include "core/PresentationDelegate.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "platform/engine/Screen.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"
#include "support/EngineFixture.h"

class PresentationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plat::Paths::SetPersistentDataPath(dir.path());
    plat::PrefStore::ResetDefault();
    LocalPlayerData::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    QualityManager::Reset();
    plat::Screen::Current().SetResolution(1280, 720);
    ResDelegate::loadConfig = [this] { return std::make_shared<const ConfigDict>(config); };
    ResDelegate::getRowAll = [this](const std::string& table, const std::string& key) -> ResDelegate::Cells {
      auto t = tables.find(table);
      if (t == tables.end()) return std::nullopt;
      auto r = t->second.find(key);
      if (r == t->second.end()) return std::nullopt;
      return r->second;
    };
  }
  void TearDown() override {
    QualityManager::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    EngineTest::TearDown();
    plat::PrefStore::ResetDefault();
    LocalPlayerData::Reset();
    plat::Paths::Reset();
  }

  // The configuration keys every start-up reads.
  void StandardConfig() {
    config["maxGraphicLevel"] = plat::Value(int32_t{2});
    config["waitSec"] = plat::Value(int32_t{3});
    config["countSec"] = plat::Value(int32_t{5});
    config["targetFPS"] = plat::Value(int32_t{25});
    config["PreCacheBossCnt"] = plat::Value(int32_t{2});
    config["PreCacheCnt"] = plat::Value(int32_t{30});
    config["minClearMemSize"] = plat::Value(int32_t{1800});
    config["battleMusicVolume"] = plat::Value(0.6);
  }
  // "graphicMatrix": level 0 switches nothing on, level 1 the effects but no fog, shadows or
  // lightmaps, level 2 everything.
  void StandardMatrix() {
    tables["graphicMatrix"]["0"] = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    tables["graphicMatrix"]["1"] = {"1", "1", "0", "1", "1", "0", "0", "0", "1", "0", "0"};
    tables["graphicMatrix"]["2"] = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
  }

  TempDir dir;
  ConfigDict config;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> tables;
};
