// The player information window over the main window: the player's record and VIP progress, the
// server clock in UTC+8, the settings, and the account doors (user centre, clipboard, binding,
// logout).
#include <gtest/gtest.h>

#include "PlayerWindowsFixture.h"
#include "core/LocalPrefs.h"
#include "core/NimblyMusicSetting.h"
#include "hub/mainplayerinfoNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"

namespace {

class PlayerInfoWindow : public PlayerWindowsTest {
 public:
  mainplayerinfoNimblyUIManager* Info() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<mainplayerinfoNimblyUIManager>() : nullptr;
  }
  bool Close() {
    return Tap("closeBtn") && StepUntil([this] { return Current() == "ui_win_main" && Settled(); });
  }
  bool Reopen() {
    Main()->Invoke(nullptr, "OnnicknameNimblyClick");
    return StepUntil([this] { return Current() == "ui_win_mainplayerinfo" && Settled(); });
  }
};

TEST_F(PlayerInfoWindow, ShowsThePlayerTheExperienceAndTheVipProgress) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  NimblyPlayerInfo& p = *Holder()->NimblyPlayerInfo();
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  sys.maxWuJiangLevel = 60;
  ASSERT_EQ(sys.maxVipLevel, 15);
  struct Case {
    const char* name;
    int32_t level, vip, money, need;
    const char* head;
    bool anonymous;
    const char* exp;
    float bar;
    const char* vipText;
    bool maxMark;
  } cases[] = {
      {"below both maxima", 42, 3, 100, 600, "head_1", false, "1200/9000", 1200.0f / 9000.0f, "VIP3: 500 more for VIP4", false},
      {"at the level maximum", 60, 3, 100, 600, "head_1", false, "9000/9000", 1.0f, "VIP3: 500 more for VIP4", false},
      {"one VIP level below the top", 42, 14, 0, 2000, "", false, "1200/9000", 1200.0f / 9000.0f, "VIP14: 2000 more for VIP15",
       false},
      {"at the VIP maximum", 42, 15, 0, 0, "", true, "1200/9000", 1200.0f / 9000.0f, "VIP15 (highest)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Level = c.level;
    p.VipLevel = c.vip;
    p.currentMoney = c.money;
    p.nextVipNeedMoney = c.need;
    p.headTexture = c.head;
    Holder()->SetNimblyIsAnonLogin(c.anonymous);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Text("info/playerName"), "sample player");
    EXPECT_EQ(Text("info/level"), "Lv." + std::to_string(c.level));
    EXPECT_EQ(Text("info/zoneLb"), "S." + Holder()->NimblyserverDbName);
    EXPECT_EQ(Text("info/playerId"), "1000234");
    EXPECT_EQ(Text("info/exp"), c.exp);
    EXPECT_FLOAT_EQ(Info()->expSlider.get()->value(), c.bar);
    EXPECT_EQ(Text("info/lbLevel"), c.vipText);
    EXPECT_EQ(Active("panel/Anchor/content/spMax"), c.maxMark);
    // Only an anonymous player sees the binding door, every other the logout.
    EXPECT_EQ(Active("account/bindUserObj"), c.anonymous);
    EXPECT_EQ(Active("account/quitBtn"), !c.anonymous);
    EXPECT_FALSE(Active("nickNamePanel"));
    ASSERT_TRUE(Close());
  }
}

// The clock shows the server time in UTC+8 whatever the machine's zone; nothing at or before the
// first instant of 2000 there.
TEST_F(PlayerInfoWindow, TheClockShowsUtcPlusEightAndIsBlankUpToTheYear2000) {
  ScopedEnv zone("TZ", "America/New_York");
  ASSERT_TRUE(OpenMain());
  Quiet();
  Holder()->NimblyServerTime = mainplayerinfoNimblyUIManager::kNoTimeMs + 1;
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Text("info/serverTime"), "2000-01-01 00:00:00");
  // The routine reads the clock once a second.
  Holder()->NimblyServerTime = 1766000000000LL;  // 2025-12-17 19:33:20 UTC
  ASSERT_TRUE(StepUntil([&] { return Text("info/serverTime") == "2025-12-18 03:33:20"; }, 90));
  Holder()->NimblyServerTime = mainplayerinfoNimblyUIManager::kNoTimeMs;
  ASSERT_TRUE(StepUntil([&] { return Text("info/serverTime").empty(); }, 90));
  // Blank ends the routine: a later time is not shown until the window opens again.
  Holder()->NimblyServerTime = 1766000000000LL;
  Step(60);
  EXPECT_EQ(Text("info/serverTime"), "");
  ASSERT_TRUE(Close());
  Holder()->NimblyServerTime = mainplayerinfoNimblyUIManager::kNoTimeMs;
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Text("info/serverTime"), "");

  for (auto [ms, shown] : std::vector<std::pair<int64_t, const char*>>{{0, "1970-01-01 08:00:00"},
                                                                      {951782400000LL, "2000-02-29 08:00:00"},
                                                                      {1767196799999LL, "2025-12-31 23:59:59"},
                                                                      {1767196800000LL, "2026-01-01 00:00:00"}})
    EXPECT_EQ(mainplayerinfoNimblyUIManager::ToDateTime(ms), shown) << ms;
}

TEST_F(PlayerInfoWindow, TheSettingsFlipAndStoreMusicSoundAndQuality) {
  NimblyMusicSetting::NimblyMusic_OFF(false);
  NimblyMusicSetting::NimblySound_OFF(true);
  NimblyMusicSetting::NimblyQuality(1);  // neither the low nor the high level
  ASSERT_TRUE(OpenInfo());
  EXPECT_TRUE(Active("settings/musicOpen"));
  EXPECT_FALSE(Active("settings/musicClose"));
  EXPECT_TRUE(Active("settings/soundClose"));
  EXPECT_FALSE(Active("settings/qualityLow"));
  EXPECT_FALSE(Active("settings/qualityHigh"));

  ASSERT_TRUE(Tap("settings/MusicBtn"));
  EXPECT_TRUE(NimblyMusicSetting::NimblyMusic_OFF());
  EXPECT_TRUE(Active("settings/musicClose"));
  Step(5);
  ASSERT_TRUE(Tap("settings/SoundBtn"));
  EXPECT_FALSE(NimblyMusicSetting::NimblySound_OFF());
  EXPECT_TRUE(Active("settings/soundOpen"));
  // From a level that is neither, the switch goes to the high level; then to the low one.
  Step(5);
  ASSERT_TRUE(Tap("settings/QualityBtn"));
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), NimblyMusicSetting::QualityHighLevel);
  EXPECT_TRUE(Active("settings/qualityHigh"));
  Step(5);
  ASSERT_TRUE(Tap("settings/QualityBtn"));
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), NimblyMusicSetting::QualityLowLevel);
  EXPECT_TRUE(Active("settings/qualityLow"));
  EXPECT_FALSE(Active("settings/qualityHigh"));
}

TEST_F(PlayerInfoWindow, TheHostDoorsReachTheHostAndOnlyAnAnonymousPlayerMayBind) {
  ASSERT_TRUE(OpenInfo());
  LocalPrefs::SetBool("IsLogin", true);
  LocalPrefs::SetString("PlayerId", "1000234");
  ASSERT_TRUE(Tap("buttons/CopyBtn"));
  EXPECT_EQ(HostCalls("CopyTextToClipboard"), 1u);
  ASSERT_TRUE(Tap("account/userBtn"));
  EXPECT_EQ(HostCalls("userCenter"), 1u);
  EXPECT_FALSE(LocalPrefs::GetBool("IsLogin"));
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), "");

  // Not anonymous: the binding handler does nothing. Anonymous: it opens the binding window.
  Info()->OnBindUserNimblyClick(nullptr);
  Step(10);
  EXPECT_FALSE(log->Contains("window ui_win_bind"));
  Holder()->SetNimblyIsAnonLogin(true);
  Info()->OnBindUserNimblyClick(nullptr);
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_bind"; }));
}

// The logout needs no server: every battle object recycled, back to the login window; the
// remembered login stays, so the login window takes the remembered path.
TEST_F(PlayerInfoWindow, TheLogoutReturnsToTheLoginWindowAndKeepsTheRememberedLogin) {
  ASSERT_TRUE(OpenInfo());
  LocalPrefs::SetBool("IsLogin", true);
  LocalPrefs::SetString("PlayerId", "1000234");
  int recycled = 0;
  MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [&](const plat::Value&) {
    ++recycled;
  }));
  ASSERT_TRUE(Tap("account/quitBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && Settled(); }));
  EXPECT_EQ(recycled, 1);
  EXPECT_TRUE(LocalPrefs::GetBool("IsLogin"));
  EXPECT_EQ(LocalPrefs::GetString("PlayerId"), "1000234");
}

}  // namespace
