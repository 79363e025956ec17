// The city-defence window opened by name over the sample server: what entering sends (the three
// configured generals, empty when the configuration lacks them) and shows, the level-up refused
// below the shown silver and sent at or above it with the reply shown, the idle-silver poll with its
// run-wide first-request flag, and the way out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CityDefenceFixture.h"
#include "modes/timed/ShouchengBackground.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "resources/ResourceManager.h"

namespace {

using W = shouchengNimblyUIManager;

// Drives the city-defence window by its controls and checks it from both ends: what the sample
// server received and what the window shows. Open() enters the window and returns once the three
// general rows exist, which the tests rely on before touching a row. Three things outlive a single
// window: the server's records, the static isSend flag and the configuration held by
// ResourceManager. Tests therefore compare counts with a baseline, and the fixture restores the
// flag and the configuration afterwards.
class CityDefenceWindow : public CityDefenceTest {
 protected:
  void SetUp() override {
    CityDefenceTest::SetUp();
    W::isSend() = true;
  }
  void TearDown() override {
    W::isSend() = true;
    // Drops the edited configuration so that the next LoadConfig starts afresh; without this the
    // changed generals would carry over into later tests. It runs before the base class takes the
    // client down.
    if (ResourceManager* rm = ResourceManager::instance()) rm->ClearLocalconfig();
    CityDefenceTest::TearDown();
  }
  // The configured generals: a value per key, or the key left out for nullopt.
  void Configure(const std::vector<std::optional<std::string>>& values) {
    ResourceManager* rm = ResourceManager::instance();
    ASSERT_NE(rm, nullptr);
    // Starts from the loaded configuration so the other settings survive. Each key is erased first
    // and set again only if a value was given, so nullopt and a vector shorter than three both
    // leave the key out.
    ResourceManager::ConfigDict dict = rm->LoadConfig();
    for (size_t i = 0; i < 3; ++i) {
      dict.erase(W::kConfigKeys[i]);
      if (i < values.size() && values[i]) dict[W::kConfigKeys[i]] = plat::Value(*values[i]);
    }
    rm->configDict = std::move(dict);
  }
  // The window being current is not enough, because the rows are built from the server's reply.
  // Waiting for three of them means that the reply has been applied.
  bool Open() {
    return ChangeTo(W::kWindowName) &&
           StepUntil([this] { return Win() && Win()->AddwujiangList.get() && Win()->AddwujiangList.get()->items.size() == 3; });
  }
  W* Win() const { return Window<W>(); }
  std::string Text(const std::string& rel) const { return ui->LabelText(Path(W::kWindowName, rel)); }
  // Looks the row up at each call, since the list may rebuild its rows after a reply. Null when
  // the window, the list or the row is missing.
  ShouchengAddWujiangItem* Row(size_t i) const {
    W* w = Win();
    auto* list = w ? w->AddwujiangList.get() : nullptr;
    if (!list || i >= list->items.size() || !list->items[i]) return nullptr;
    return list->items[i]->GetComponent<ShouchengAddWujiangItem>();
  }
  void TapButton(size_t row, const char* button) {
    ShouchengAddWujiangItem* r = Row(row);
    ASSERT_NE(r, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(r->sceneObject()->Find(button));
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }
};

TEST_F(CityDefenceWindow, EnteringSendsTheConfiguredGeneralsAndShowsTheDefence) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* what;
    // A missing key is sent as an empty name in its own position, so "a", nothing, "c" arrives as
    // three entries and "c" remains the third.
    std::vector<std::optional<std::string>> config;
    std::vector<std::string> sent;
  } cases[] = {
      {"all three", {"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_sample_0"},
       {"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_sample_0"}},
      {"none configured", {std::nullopt, std::nullopt, std::nullopt}, {"", "", ""}},
      {"the second missing", {"a", std::nullopt, "c"}, {"a", "", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(c.config);
    // Going to the main window first makes each case a new entry, which is when the configured
    // names are sent; the count below then has to grow by exactly one.
    ASSERT_TRUE(ShowMain());
    const size_t before = city.entries().size();
    ASSERT_TRUE(Open());
    ASSERT_EQ(city.entries().size(), before + 1);
    EXPECT_EQ(city.entries().back(), c.sent);
  }
  // The window of the last case is still open here. These values come from the server's defence
  // and don't depend on the names sent.
  EXPECT_EQ(Text("Number"), "4名");
  EXPECT_EQ(Text("Guanqiashu"), "第3关");
  EXPECT_EQ(Text("Jiangli"), "120");
  ASSERT_TRUE(Win()->RankList.get());
  EXPECT_EQ(Win()->RankList.get()->items.size(), 6u);
  EXPECT_TRUE(Win()->hideTopWindow);
  // The silver shown (the poll may have added its income) recolours the rows.
  ASSERT_TRUE(StepUntil([&] { return Win()->ShownSilver() >= sample::CityDefenceContent::kSilver; }));
  ShouchengAddWujiangItem* first = Row(0);
  ASSERT_NE(first, nullptr);
  // The first general's prices run from 500 to 5,000, and the shown silver starts at 1,000, so the
  // first button is affordable and the third is not.
  EXPECT_EQ(first->background1.get()->spriteName(), ShouchengAddWujiangItem::kAffordable);
  EXPECT_EQ(first->background3.get()->spriteName(), ShouchengAddWujiangItem::kTooDear);
}

TEST_F(CityDefenceWindow, ALevelUpAboveTheShownSilverIsRefusedAtOrBelowItIsSent) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Idle());
  // The test is about to write its own amounts into the silver label, so it first lets the entry's
  // amount appear and the first poll go out.
  ASSERT_TRUE(StepUntil([&] { return !city.polls().empty() && Win()->ShownSilver() > 0; }));
  const struct {
    const char* what;
    // The window compares the price with the number read back from its label, not with the
    // server's amount, so setting the text is enough to steer each case. Text without a number
    // counts as 0.
    std::string silverShown;  // the label's text before the press
    const char* button;
    bool sent;
  } cases[] = {
      {"above the silver", "4999", "add100", false},  // price 5,000
      {"equal to the silver", "1000", "add10", true},  // price 1,000
      {"no number in the label", "lots", "add1", false},  // price 500 against 0
      {"below the silver", "800", "add1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Idle());
    // Set right before the press and after the wait for idle, since a reply arriving in between
    // would write the label again.
    Win()->Yinbishu.get()->SetText(c.silverShown);
    ClearToast();
    const size_t before = Sent("updateDefenceCityWuJiangLevel");
    TapButton(0, c.button);
    if (c.sent) {
      ASSERT_TRUE(StepUntil([&] { return Sent("updateDefenceCityWuJiangLevel") == before + 1; }));
      ASSERT_TRUE(Idle());
      // Compared with the server's present amount instead of a literal, because polls add silver
      // while the test runs.
      EXPECT_EQ(Text("Yinbishu"), std::to_string(city.Defence()->sliver)) << "the reply's silver is shown";
      EXPECT_EQ(Text("Guanqiashu"), "第3关");
      EXPECT_EQ(Toast(), "");
    } else {
      EXPECT_EQ(NextToast(), W::kNoSilver);
      // A few more steps give a wrongly sent request the chance to be counted before the check
      // that none was.
      Step(5);
      EXPECT_EQ(Sent("updateDefenceCityWuJiangLevel"), before);
    }
  }
  // Two codes from four presses: the refused ones left no trace on the server.
  EXPECT_EQ(city.levelUpSteps(), (std::vector<int32_t>{2, 1})) << "the step codes of +10 and +1";
}

// Adds nothing to the fixture; the separate name puts the poll test in a suite of its own.
class CityDefencePoll : public CityDefenceWindow {};

TEST_F(CityDefencePoll, TheFlagIsTrueUntilTheFirstReplyOfTheRunAlsoAcrossWindows) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(StepUntil([&] { return city.polls().size() >= 1; }));
  EXPECT_TRUE(city.polls()[0]);
  // Five seconds on (in simulated time) the next poll goes out, now with false.
  ASSERT_TRUE(StepUntil([&] { return city.polls().size() >= 2; }));
  // The first reply has come in by now and cleared the flag, so it is the reply and not the
  // opening of a window that ends the first request.
  EXPECT_FALSE(city.polls()[1]);
  ASSERT_TRUE(StepUntil([&] { return Text("Yinbishu") == std::to_string(city.Defence()->sliver); }));
  // Left and entered again: the first poll of the new window carries false too.
  ASSERT_TRUE(ShowMain());
  // Taken after leaving, so it is also the index of the next poll: with two polls recorded, the
  // new window's first one is polls()[2].
  const size_t before = city.polls().size();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(StepUntil([&] { return city.polls().size() > before; }));
  EXPECT_FALSE(city.polls()[before]);
}

// The configuration variant without the three keys: the shipped configuration less those keys
// (kept so by this check), and entering with it sends three empty names.
TEST_F(CityDefenceWindow, TheConfigurationVariantWithoutTheKeysSendsThreeEmptyNames) {
  ASSERT_TRUE(Ready());
  // Returns an empty dictionary when reading or parsing fails and records the failure, so both
  // files are tried and reported before the test stops.
  auto parse = [](const std::string& path) {
    std::string why;
    const std::optional<std::string> text = plat::Files::ReadAll(path, &why);
    EXPECT_TRUE(text) << path << ": " << why;
    std::optional<ResourceManager::ConfigDict> dict = text ? ResourceManager::ParseConfig(*text, &why) : std::nullopt;
    EXPECT_TRUE(dict) << path << ": " << why;
    return dict.value_or(ResourceManager::ConfigDict{});
  };
  ResourceManager::ConfigDict variant = parse(SourceDir() + "/content/configs/localconfig-without-city-defence.txt");
  ResourceManager::ConfigDict shipped =
      parse(SourceDir() + "/content/bundles/Sources/Product/LocalResource/config/localconfig.txt");
  // Needed before the comparison, because two files that failed to parse would give two empty
  // dictionaries of equal size.
  ASSERT_FALSE(HasFailure());
  for (const char* key : W::kConfigKeys) {
    EXPECT_TRUE(shipped.count(key)) << key;
    EXPECT_FALSE(variant.count(key)) << key;
    shipped.erase(key);
  }
  // Equal sizes together with each shipped entry being found in the variant make the two
  // dictionaries equal; the loop alone would miss an extra key in the variant.
  EXPECT_EQ(variant.size(), shipped.size());
  for (const auto& [key, value] : shipped) {
    auto it = variant.find(key);
    EXPECT_TRUE(it != variant.end() && it->second == value) << "the variant differs from the shipped configuration at " << key;
  }
  // The running configuration (the shipped one with the fixture's server address) as the variant
  // has it: without the three keys.
  ResourceManager* rm = ResourceManager::instance();
  // Clears the held configuration so that LoadConfig builds it anew, then stores it without the
  // three keys before the window is entered.
  rm->ClearLocalconfig();
  ResourceManager::ConfigDict running = rm->LoadConfig();
  for (const char* key : W::kConfigKeys) running.erase(key);
  rm->configDict = std::move(running);
  ASSERT_TRUE(ShowMain());
  const size_t before = city.entries().size();
  ASSERT_TRUE(Open());
  ASSERT_EQ(city.entries().size(), before + 1);
  EXPECT_EQ(city.entries().back(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CityDefenceWindow, TheCloseControlGoesOneWindowBack) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(ShowMain());
  // The name is noted before opening, so the test doesn't depend on which window lies underneath.
  const std::string below = Ctrl()->CurrentWindowObject()->name();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Idle());
  ui->Click(Path(W::kWindowName, "Close"));
  ASSERT_TRUE(StepUntil([&] { return Ctrl()->CurrentWindowObject() && Ctrl()->CurrentWindowObject()->name() == below; }));
}

}  // namespace

namespace {

TEST_F(CityDefenceWindow, TheFightStartsThroughTheLauncherWithThePlayersId) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Idle());
  const std::string me = Holder()->NimblyPlayerInfo()->playerId;
  // With an empty id the comparison at the end could succeed without showing that the player's id
  // was passed on.
  ASSERT_FALSE(me.empty());
  ui->Click(Path(W::kWindowName, "ShouchengtiaozhanBtn"));
  ASSERT_TRUE(StepUntil([&] { return !city.fightPlayers().empty(); }));
  EXPECT_EQ(city.fightPlayers(), (std::vector<std::string>{me}));
}

}  // namespace

namespace {

TEST_F(CityDefenceWindow, ABackgroundCameraOnlyWhenTheSettingsAskForOne) {
  ASSERT_TRUE(Ready());
  const struct {
    // The settings are written while the window is closed and take effect at the next entry. The
    // last case expects no camera after two that had one, so a camera left behind would show.
    int32_t packed;
    bool camera;
  } cases[] = {{0, false}, {1, true}, {10000, true}, {30000, false}};
  // Searches the whole scene by name, not the window's children, so it would also find a camera
  // that outlived its window.
  auto camera = [] { return plat::Engine::Current().scene().FindObject(shoucheng_background::kCameraName); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.packed);
    ResourceManager* rm = ResourceManager::instance();
    ResourceManager::ConfigDict dict = rm->LoadConfig();
    dict["SceneType"] = plat::Value(c.packed);
    rm->configDict = std::move(dict);
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(camera() != nullptr, c.camera);
    ASSERT_TRUE(ShowMain());
    // The check below needs the change of windows to be finished, as the camera goes with the
    // window's deactivation.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(camera(), nullptr) << "gone with the window's deactivation";
  }
}

}  // namespace
