#pragma once
// The country war's model on a bare engine: the event bus (with what it carried for events 150 and
// 152), the sample content's tables as the pack library builds them (the city table among them),
// and the model's state and the city table emptied before and after each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "pack/PackTables.h"
#include "platform/engine/SceneObject.h"
#include "records/CountryWarRequests.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

class CountryWarModelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseTables(std::string(SourceDir()) + "/content/tables");
    plat::SceneObject::Create("bus")->AddComponent<MsgCenter>();
    MsgCenter* bus = static_cast<MsgCenter*>(MsgCenter::instance());
    bus->Subscribe(MsgDef::Notify_CountryWarArmyToken,
                   MsgAction::Named(this, "token", [this](const plat::Value& v) { tokenEvents.push_back(v.AsBool()); }));
    bus->Subscribe(MsgDef::Notify_CountryWarUpdatePersonEvent,
                   MsgAction::Named(this, "person", [this](const plat::Value&) { ++personEvents; }));
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
  }
  void TearDown() override {
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    EngineTest::TearDown();
  }
  static std::string SourceDir() { return testing_support::SourceDir(); }
  // The table store answers from the tables of this folder.
  void UseTables(const std::string& folder) {
    pack::TablesResult packed = pack::PackTables(folder);
    ASSERT_TRUE(packed.ok) << packed.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [tables = packed.root](const std::string&, bool) { return tables; };
  }

  static std::shared_ptr<CountryWarFormation> Team(const std::string& name, int32_t from = 0, int32_t to = 0,
                                                   int64_t timeLeft = 0, int32_t status = 0) {
    auto t = std::make_shared<CountryWarFormation>();
    t->formation = std::make_shared<NimblyFormation>();
    t->formation->name = name;
    t->currentCity = from;
    t->nextCity = to;
    t->nextCityTime = timeLeft;
    t->status = status;
    return t;
  }
  static std::shared_ptr<CountryWarCity> City(int32_t id, int32_t owner = 0) {
    auto c = std::make_shared<CountryWarCity>();
    c->cityId = id;
    c->belongToCountry = owner;
    return c;
  }
  // The model's teams and cities as list objects of a stored reply, as the map sets them.
  std::shared_ptr<InitCountryWarResp> Store(std::vector<std::shared_ptr<CountryWarFormation>> teams,
                                            std::vector<std::shared_ptr<CountryWarCity>> cities = {}) {
    auto resp = std::make_shared<InitCountryWarResp>();
    resp->myFormations = std::move(teams);
    resp->cities = std::move(cities);
    CountryWarHelper::CountryWarFormationList(CountryWarHelper::ListOf(resp, &InitCountryWarResp::myFormations));
    CountryWarHelper::CountryWarCityList(CountryWarHelper::ListOf(resp, &InitCountryWarResp::cities));
    return resp;
  }
  // The personal event on the road between two cities, with time left (live) or not.
  static std::shared_ptr<CountryWarPersonEvent> Event(int32_t eventId, int32_t city1, int32_t city2,
                                                      int64_t leaveTime = 60000) {
    auto e = std::make_shared<CountryWarPersonEvent>();
    e->eventId = eventId;
    e->city1 = city1;
    e->city2 = city2;
    e->leaveTime = leaveTime;
    return e;
  }

  std::vector<bool> tokenEvents;
  int personEvents = 0;
};
