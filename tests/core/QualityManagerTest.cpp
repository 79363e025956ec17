// The graphics level: the device level, the switches of each level, the frame-rate probe across
// battles, the stored level, and the settings panel's choice surviving a restart.
#include "PresentationFixture.h"
#include "core/LocalPrefs.h"
#include "core/NimblyMusicSetting.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Graphics.h"

using QM = QualityManager;

namespace {

class QualityTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    StandardConfig();
    StandardMatrix();
  }
  void TearDown() override {
    plat::Paths::Reset();
    PresentationTest::TearDown();
  }
  // Runs battle frames with the probe until it has settled (or the frames run out).
  void ProbeUntilDetected(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && QM::detectState() != QM::DetectState::Detected; ++i) {
      Step();
      QM::DetectOnUpdate();
    }
  }
};

struct DeviceCase {
  int32_t maxLevel;
  plat::RuntimePlatform platform;
  int32_t cores;
  int32_t memory;
  int32_t level;
};

TEST_F(QualityTest, TheDeviceLevelFollowsCoresMemoryAndPlayer) {
  using P = plat::RuntimePlatform;
  const DeviceCase cases[] = {
      {2, P::Android, 3, 4096, 1}, {2, P::Android, 4, 1500, 1},   {2, P::Android, 4, 1501, 2},
      {0, P::Android, 2, 4096, 0}, {1, P::Android, 8, 1000, 0},   {2, P::IPhonePlayer, 1, 100, 2},
      {2, P::WindowsStoreArm, 8, 8192, 0}, {2, P::LinuxEditor, 1, 1, 2}, {3, P::LinuxPlayer, 2, 8192, 2},
  };
  for (const auto& c : cases) {
    QM::Reset();
    config["maxGraphicLevel"] = plat::Value(c.maxLevel);
    plat::Paths::SetPlatform(c.platform);
    auto& d = plat::DeviceInfo::Current();
    d.processorCount = c.cores;
    d.systemMemorySize = c.memory;
    EXPECT_EQ(QM::GLevel(), c.level) << c.maxLevel << " " << c.cores << " " << c.memory;
    EXPECT_EQ(QM::defGLevel(), c.level);
    EXPECT_TRUE(QM::probing());
  }
  EXPECT_TRUE(log().Contains("SystemInfo = Headless Renderer,-1,256,2,8192,2"));
}

TEST_F(QualityTest, EachLevelSwitchesItsEffectsAndFog) {
  struct Flags {
    int32_t level;
    bool hit, soul, star, weapon, hud, water, fog, shadow, queue, fullQi, noLightmap;
  };
  const Flags cases[] = {
      {0, false, false, false, false, false, false, false, false, false, false, true},
      {1, true, true, false, true, true, false, false, false, true, false, true},
      {2, true, true, true, true, true, true, true, true, true, true, false},
  };
  auto& g = plat::ShaderGlobals::Current();
  for (const auto& c : cases) {
    QM::ReloadQualityVars(c.level);
    EXPECT_EQ(QM::HitFx(), c.hit) << c.level;
    EXPECT_EQ(QM::SoulFx(), c.soul) << c.level;
    EXPECT_EQ(QM::StarFx(), c.star) << c.level;
    EXPECT_EQ(QM::WeaponFx(), c.weapon) << c.level;
    EXPECT_EQ(QM::HudText(), c.hud) << c.level;
    EXPECT_EQ(QM::WaterFx(), c.water) << c.level;
    EXPECT_EQ(QM::FogFx(), c.fog) << c.level;
    EXPECT_EQ(QM::ActorShadow(), c.shadow) << c.level;
    EXPECT_EQ(QM::ActorRenderQueue(), c.queue) << c.level;
    EXPECT_EQ(QM::FullQiFx(), c.fullQi) << c.level;
    EXPECT_EQ(QM::NoLightmap(), c.noLightmap) << c.level;
    EXPECT_EQ(g.IsKeywordEnabled("FOG_ON"), c.fog) << c.level;
    EXPECT_EQ(g.IsKeywordEnabled("FOG_OFF"), !c.fog) << c.level;
  }
  // The switches change, the level does not.
  EXPECT_EQ(QM::GLevel(), 2);
}

TEST_F(QualityTest, ShortRowsUnreadableCellsAndMissingRowsAreHandled) {
  QM::ReloadQualityVars(2);
  ASSERT_FALSE(QM::NoLightmap());
  // A row of ten cells leaves the lightmap switch as it was.
  tables["graphicMatrix"]["3"] = {"0", "x", "0", "0", "0", "0", "0", "0", "0", "0"};
  QM::ReloadQualityVars(3);
  EXPECT_FALSE(QM::HitFx());
  EXPECT_FALSE(QM::SoulFx());  // "x" does not parse: off
  EXPECT_FALSE(QM::NoLightmap());
  // A missing row changes nothing and says so.
  QM::ReloadQualityVars(2);
  QM::ReloadQualityVars(9);
  EXPECT_TRUE(QM::HitFx());
  EXPECT_TRUE(log().Contains("graphicMatrix has no row for graphics level 9"));
}

TEST_F(QualityTest, TheQualityPresetsFollowTheLevel) {
  auto& q = plat::QualitySettings::Current();
  const std::pair<int32_t, std::pair<int, int>> cases[] = {{0, {0, 2}}, {1, {0, 3}}, {2, {1, 3}}};
  for (auto [level, presets] : cases) {
    QM::Reset();
    LocalPrefs::SetInt(QM::QualityLevelKey, level);
    QM::SetBattleQuality();
    EXPECT_EQ(q.GetQualityLevel(), presets.first) << level;
    EXPECT_FALSE(q.selections().back().applyExpensiveChanges);
    QM::SetShowQuality();
    EXPECT_EQ(q.GetQualityLevel(), presets.second) << level;
  }
}

TEST_F(QualityTest, ASlowDeviceIsProbedDownToLevelZeroAndTheResultIsStored) {
  clock().SetSimulatedFrameSeconds(1.0 / 20.0);  // 20 frames a second against a target of 25
  ASSERT_EQ(QM::GLevel(), 2);
  ProbeUntilDetected();
  ASSERT_EQ(QM::detectState(), QM::DetectState::Detected);
  EXPECT_EQ(QM::GLevel(), 0);
  EXPECT_TRUE(log().Contains("dec gLevel 1,20"));
  EXPECT_TRUE(log().Contains("dec gLevel 0,20"));
  EXPECT_TRUE(log().Contains("gLevel detected 0,20"));
  // Each step down applied that level's switches and the battle preset.
  EXPECT_FALSE(QM::HitFx());
  EXPECT_EQ(plat::QualitySettings::Current().GetQualityLevel(), 0);
  EXPECT_FALSE(LocalPrefs::HasKey(QM::QualityLevelKey));

  QM::ClearDetectState();
  EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), 0);
  EXPECT_FALSE(QM::probing());
  EXPECT_TRUE(log().Contains("final gLevel = 0"));
  // A later start loads the stored level and never probes.
  QM::Reset();
  EXPECT_EQ(QM::GLevel(), 0);
  EXPECT_FALSE(QM::probing());
  EXPECT_TRUE(log().Contains("loaded gLevel = 0"));
  QM::DetectOnUpdate();
  EXPECT_EQ(QM::GLevel(), 0);
}

TEST_F(QualityTest, OnlyARateStrictlyAboveTheTargetKeepsTheLevel) {
  // Frames of 1/32 s add up exactly in float seconds, so the measured rate is exactly 32; frames of
  // 1/25 s would measure a hair above 25.
  struct Case {
    double frameSeconds;
    int32_t target;
    int32_t level;
  };
  for (const Case& c : {Case{1.0 / 32.0, 32, 0}, Case{1.0 / 32.0, 31, 2}, Case{1.0 / 32.0, 33, 0}}) {
    SCOPED_TRACE(c.target);
    config["targetFPS"] = plat::Value(c.target);
    QM::Reset();
    clock().SetSimulatedFrameSeconds(c.frameSeconds);
    ASSERT_EQ(QM::GLevel(), 2);
    ProbeUntilDetected();
    ASSERT_EQ(QM::detectState(), QM::DetectState::Detected);
    EXPECT_EQ(QM::GLevel(), c.level);
    EXPECT_EQ(log().Contains("dec gLevel 1,32"), c.level == 0);
    log().Clear();
  }
}

TEST_F(QualityTest, AFastDeviceKeepsItsLevel) {
  ProbeUntilDetected();  // 30 frames a second against 25
  EXPECT_EQ(QM::GLevel(), 2);
  EXPECT_TRUE(log().Contains("gLevel detected 2,30"));
  QM::ClearDetectState();
  EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), 2);
}

TEST_F(QualityTest, ABattleLeftBeforeItsProbeFinishedChangesNothingStored) {
  clock().SetSimulatedFrameSeconds(1.0 / 20.0);
  // Wait (3 s) and part of the measuring (5 s), then the battle ends.
  for (int i = 0; i < 20 * 6; ++i) {
    Step();
    QM::DetectOnUpdate();
  }
  EXPECT_EQ(QM::detectState(), QM::DetectState::Compute);
  QM::ClearDetectState();
  EXPECT_EQ(QM::detectState(), QM::DetectState::Start);
  EXPECT_EQ(QM::GLevel(), 2);
  EXPECT_FALSE(LocalPrefs::HasKey(QM::QualityLevelKey));
  // The next battle probes again from the device level.
  ProbeUntilDetected();
  EXPECT_EQ(QM::GLevel(), 0);
}

TEST_F(QualityTest, SlowedPlayIsNotMeasured) {
  clock().SetSimulatedFrameSeconds(1.0 / 20.0);
  clock().SetTimeScale(0.5f);
  for (int i = 0; i < 20 * 30; ++i) {
    Step();
    QM::DetectOnUpdate();
  }
  EXPECT_EQ(QM::detectState(), QM::DetectState::Compute);
  EXPECT_EQ(QM::GLevel(), 2);
}

TEST_F(QualityTest, TheSettingsChoiceSurvivesARestartWithoutTouchingTheLevel) {
  // No stored settings choice: the level's own switches.
  EXPECT_TRUE(QM::StarFx());
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), 2);  // the configured maximum by default
  // The settings panel's quality button: high becomes low, applied to the switches only.
  int32_t chosen = NimblyMusicSetting::NimblyQuality() == NimblyMusicSetting::QualityHighLevel
                       ? NimblyMusicSetting::QualityLowLevel
                       : NimblyMusicSetting::QualityHighLevel;
  NimblyMusicSetting::NimblyQuality(chosen);
  QM::ReloadQualityVars(chosen);
  EXPECT_FALSE(QM::StarFx());
  // Restart: the detected level and its probe are as before, the switches are the player's.
  QM::Reset();
  EXPECT_EQ(QM::GLevel(), 2);
  EXPECT_TRUE(QM::probing());
  EXPECT_FALSE(QM::StarFx());
  EXPECT_FALSE(QM::HitFx());
  EXPECT_TRUE(QM::NoLightmap());
  // Both keys keep their own formats.
  EXPECT_FALSE(LocalPrefs::HasKey(QM::QualityLevelKey));
  EXPECT_EQ(LocalPrefs::GetInt(NimblyMusicSetting::QualityKey, -1), 0);

  // A stored probe result and a stored high choice: level 1, switches of level 2.
  LocalPrefs::SetInt(QM::QualityLevelKey, 1);
  NimblyMusicSetting::NimblyQuality(NimblyMusicSetting::QualityHighLevel);
  QM::Reset();
  EXPECT_EQ(QM::GLevel(), 1);
  EXPECT_TRUE(QM::StarFx());
  EXPECT_FALSE(QM::NoLightmap());
}

TEST_F(QualityTest, TheSettingsDefaultWithoutAConfiguredMaximumIsZero) {
  config.erase("maxGraphicLevel");
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), 0);
  EXPECT_FALSE(NimblyMusicSetting::NimblyMusic_OFF());
  NimblyMusicSetting::NimblyMusic_OFF(true);
  EXPECT_TRUE(NimblyMusicSetting::NimblyMusic_OFF());
  EXPECT_FALSE(NimblyMusicSetting::NimblySound_OFF());
}

}  // namespace
