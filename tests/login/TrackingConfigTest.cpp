// The tracking configuration: switches and numbers by name without regard to case, duplicates and
// other values dropped, a malformed file leaving everything off; the packaged file read through
// the configuration manager; and the publisher plug-in's calls on the host.
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/LumoraSDKPlugin.h"
#include "login/NimblyTrackHelper.h"
#include "support/EngineFixture.h"
#include "ui/UiFixture.h"

namespace {

class TrackingConfigTest : public testing_support::EngineTest {
 protected:
  // The singleton registry and the plug-in state are static and outlast a test, so they are
  // cleared here before the engine goes down.
  void TearDown() override {
    SingletonScriptableRegistry::ResetAll();
    LumoraSDKPlugin::Reset();
    EngineTest::TearDown();
  }
  NimblyTrackHelper track;
};

TEST_F(TrackingConfigTest, TheFirstOfTwoKeysDifferingInCaseStaysAndTheSecondIsLogged) {
  // "Pay" comes first and stays true, and "Level" keeps 3 against the later 9. The name "pay "
  // with its trailing space is not trimmed, so the switches number two: pay and "pay ".
  ASSERT_TRUE(track.LoadText(R"({"Pay": true, "pay": false, "Level": 3, "LEVEL": 9, "pay ": false})"));
  EXPECT_TRUE(track.isNimblyValidUrl("pay"));
  EXPECT_TRUE(track.isNimblyValidUrl("PAY"));
  EXPECT_EQ(track.NimblyIntValue("level"), 3);
  EXPECT_EQ(track.config().size(), 2u);  // "pay " is a name of its own
  EXPECT_TRUE(log().Contains(":pay"));
  // The log gives the dropped key in its own spelling, not the one that was kept.
  EXPECT_TRUE(log().Contains(":LEVEL"));
}

TEST_F(TrackingConfigTest, SwitchesAndNumbersAreSeparateAndAMissingKeyIsOffOrZero) {
  ASSERT_TRUE(track.LoadText(R"({"open": true, "shared": 1, "Shared": false, "limit": -2147483648})"));
  struct Case {
    const char* key;
    bool on;
    int32_t number;
  };
  // Both lookups are made for each key. "limit" exists as a number yet reads as off, "open" is on
  // yet reads as 0, and the later "Shared": false leaves the number 1 of "shared" in place.
  const Case cases[] = {{"open", true, 0}, {"shared", false, 1}, {"limit", false, INT32_MIN}, {"absent", false, 0},
                        {"", false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(track.isNimblyValidUrl(c.key), c.on) << c.key;
    EXPECT_EQ(track.NimblyIntValue(c.key), c.number) << c.key;
  }
}

TEST_F(TrackingConfigTest, ValuesThatAreNeitherSwitchesNorThirtyTwoBitNumbersAreDroppedWithALogLine) {
  // The two large numbers lie one step outside the 32-bit range on either side. The load still
  // succeeds and "ok" survives, so a bad value costs its own entry and not the file.
  ASSERT_TRUE(track.LoadText(
      R"({"text": "yes", "frac": 1.5, "big": 2147483648, "small": -2147483649, "none": null, "list": [1], "obj": {}, "ok": 7})"));
  EXPECT_TRUE(track.config().empty());
  EXPECT_EQ(track.intConfig(), (std::map<std::string, int32_t>{{"ok", 7}}));
  // Searched with the quotes included, so that a short key cannot match inside another word of the
  // log.
  for (const char* k : {"\"text\"", "\"frac\"", "\"big\"", "\"small\"", "\"none\"", "\"list\"", "\"obj\""})
    EXPECT_TRUE(log().Contains(k)) << k;
}

TEST_F(TrackingConfigTest, AMalformedFileLeavesEverySwitchOffWithALogLine) {
  // Some of these are broken JSON; others, such as [true], null and "Pay", are well formed but not
  // an object, and they are refused in the same way.
  for (const char* text : {"", "{", "[true]", "null", "{\"a\": tru}", "\"Pay\""}) {
    // A good load comes before each bad one, so the checks prove that old values are discarded and
    // not merely absent.
    ASSERT_TRUE(track.LoadText(R"({"Pay": true, "n": 4})"));
    log().Clear();
    EXPECT_FALSE(track.LoadText(text)) << text;
    EXPECT_FALSE(track.isNimblyValidUrl("Pay")) << text;
    EXPECT_EQ(track.NimblyIntValue("n"), 0) << text;
    EXPECT_TRUE(log().Contains("trackConfig cannot be read")) << text;
  }
}

TEST_F(TrackingConfigTest, ThePublisherPluginIsReachedThroughItsHostClass) {
  LumoraSDKPlugin::Init();  // no host: nothing
  LumoraSDKPlugin::toast();
  auto fake = std::make_shared<plat::FakeHost>();
  plat::Host::Of(engine()).Install(fake);
  // Init asks the host class for this instance and keeps the result in the plug-in's state, which
  // the last check reads.
  fake->Define(LumoraSDKPlugin::kPluginClass, "instance", [](const plat::ValueArray&) { return plat::Value("plugin"); });
  fake->Define(LumoraSDKPlugin::kPluginClass, "toast");
  LumoraSDKPlugin::toast();  // not yet initialised
  // Having a host is not enough: toast stays silent until Init has run with that host in place.
  EXPECT_EQ(fake->CountCalls(LumoraSDKPlugin::kPluginClass, "toast"), 0u);
  LumoraSDKPlugin::Init();
  LumoraSDKPlugin::toast();
  EXPECT_EQ(fake->CountCalls(LumoraSDKPlugin::kPluginClass, "instance"), 1u);
  EXPECT_EQ(fake->CountCalls(LumoraSDKPlugin::kPluginClass, "toast"), 1u);
  EXPECT_EQ(LumoraSDKPlugin::state().plugin.AsText(), "plugin");
}

// The packaged file, through the configuration manager of the sample content.
class TrackingConfigPackagedTest : public UiTest {};

// No LoadText call is made here; asking for the instance is what brings the file in.
TEST_F(TrackingConfigPackagedTest, ThePackagedFileIsReadOnFirstUse) {
  NimblyTrackHelper* t = NimblyTrackHelper::instance();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isNimblyValidUrl("pay"));
  EXPECT_TRUE(t->isNimblyValidUrl("login"));
  EXPECT_FALSE(t->isNimblyValidUrl("guide"));
  EXPECT_EQ(t->NimblyIntValue("levelstep"), 5);
  // Shows that the packaged file has a repeated "pay" key, dropped as in the duplicate test above.
  EXPECT_TRUE(log().Contains(":pay"));
}

}  // namespace
