// The greetings of the main city's generals: the lines of the packed sample table "dialog" read
// through the table store, speaker and line picks with an injected random source, and the speech
// bubble made from its packed asset, driven by the frame driver in simulated time.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "platform/engine/Random.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include "ui/NimblyMainDialogManager.h"
#include "ui/NimblySayDialoghudText.h"

namespace {

class HubGreetingsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [](const std::string& name, bool decode) {
      return ResourceManager::instance()->LoadResTable<ResTableContainer::ResRoot>(name, decode);
    };
    SysDelegate::getLocalStr = [this](const std::string& key) { return key == "default" ? fallbackName : key; };
    m = NimblyMainDialogManager::instance();
    // A scripted source: each draw takes the next queued index (0 once the queue is empty).
    m->randomRange = [this](int lo, int hi) {
      draws.push_back(hi - lo);
      if (script.empty()) return lo;
      int v = script.front();
      script.pop_front();
      return lo + v;
    };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    UiTest::TearDown();
  }

  NimblyMainDialogManager* m = nullptr;
  std::string fallbackName = "default";
  std::deque<int> script;
  std::vector<int> draws;  // the size of each range drawn from
};

TEST_F(HubGreetingsTest, LoadsTheLinesPerGeneral) {
  EXPECT_FALSE(m->HasSayHello());
  m->SayHello();
  EXPECT_TRUE(m->HasSayHello());
  ASSERT_EQ(m->contents.size(), 4u);
  ASSERT_EQ(m->contents["刘备"].size(), 3u);
  EXPECT_EQ(m->contents["刘备"][1]->content, "Brothers, to the field!");
  EXPECT_EQ(m->contents["刘备"][1]->dubbing, "dub_liubei_2");
  EXPECT_EQ(m->contents["张飞"].size(), 2u);
  EXPECT_EQ(m->contents["default"].size(), 1u);
}

TEST_F(HubGreetingsTest, SpeakerPicksAvoidTheLastAndAlwaysEnd) {
  const std::vector<std::string> three = {"刘备", "关羽", "张飞"};
  // with the source always at 0: the first of the names that differ from the last pick
  EXPECT_EQ(m->CheckSayWuJiang(three), "刘备");
  EXPECT_EQ(m->CheckSayWuJiang(three), "关羽");
  EXPECT_EQ(m->CheckSayWuJiang(three), "刘备");
  EXPECT_EQ(draws, (std::vector<int>{3, 2, 2}));
  // one name: returned every time
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->CheckSayWuJiang({"关羽"}), "关羽");
  // only duplicates of the last pick: taken, no endless retry
  EXPECT_EQ(m->CheckSayWuJiang({"关羽", "关羽", "关羽"}), "关羽");
  // empty names count as equal; an empty array changes nothing
  m->lastWuJiang.clear();
  EXPECT_EQ(m->CheckSayWuJiang({"", "张飞"}), "张飞");
  EXPECT_EQ(m->CheckSayWuJiang({}), "");
  EXPECT_EQ(m->lastWuJiang, "张飞");
  // the engine's generator: never the same general twice in a row
  m->randomRange = nullptr;
  plat::Random::Seed(7);
  std::string last = m->CheckSayWuJiang(three);
  for (int i = 0; i < 200; ++i) {
    std::string next = m->CheckSayWuJiang(three);
    ASSERT_NE(next, last);
    last = next;
  }
}

TEST_F(HubGreetingsTest, LinePicksAvoidTheLastTextWithTheirFallbacks) {
  struct Case {
    const char* name;
    std::deque<int> script;
    std::vector<std::string> texts;  // successive CheckSayContent results
  } cases[] = {
      // the second pick skips the text said last; the third draws among the two others
      {"several lines", {0, 0, 1}, {"The people come first.", "Brothers, to the field!", "May peace return to the land."}},
      {"a single line", {}, {"My blade is ready.", "My blade is ready."}},
      {"only duplicates", {1, 0}, {"Who dares fight me?", "Who dares fight me?"}},
      {"no lines: the fallback speaker", {}, {"A fine day in the city.", "A fine day in the city."}},
  };
  const char* speakers[] = {"刘备", "关羽", "张飞", "曹操"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    m->lastContent.reset();
    script = cases[i].script;
    for (const std::string& want : cases[i].texts) { EXPECT_EQ(m->CheckSayContent(speakers[i]), want); }
  }
  // without fallback lines either: nothing, and the last pick is forgotten
  fallbackName = "nobody";
  EXPECT_EQ(m->CheckContent("曹操"), nullptr);
  EXPECT_EQ(m->lastContent, nullptr);
  EXPECT_EQ(m->CheckSayContent("曹操"), "");
  EXPECT_EQ(m->CheckDubbing("曹操"), "");
}

TEST_F(HubGreetingsTest, TextAndVoiceAskedApartMayComeFromDifferentLines) {
  m->lastContent.reset();
  EXPECT_EQ(m->CheckSayContent("刘备"), "The people come first.");
  // the voice is a fresh pick: it avoids the line just said
  EXPECT_EQ(m->CheckDubbing("刘备"), "dub_liubei_2");
}

TEST_F(HubGreetingsTest, BubblePopsUpHoldsAndHides) {
  bool cached = false;
  cache->CacheAssets(false, "HudTest", nullptr, [&] { cached = true; }, {NimblySayDialoghudText::kAssetName});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  plat::SceneObject* o = cache->CreateObject(NimblySayDialoghudText::kAssetName, true);
  ASSERT_NE(o, nullptr);
  auto* bubble = o->AddComponent<NimblySayDialoghudText>();
  ASSERT_NE(bubble->text.get(), nullptr);
  ASSERT_NE(bubble->background.get(), nullptr);
  bubble->wuJiangName->SetText("stale");
  bubble->Show({plat::Value(std::string("刘备")), plat::Value(std::string("Brothers, to the field!"))});
  EXPECT_EQ(bubble->wuJiangName->text(), "");
  EXPECT_EQ(bubble->text->text(), "Brothers, to the field!");
  EXPECT_EQ(bubble->background->height(), bubble->text->height() + 30);

  struct At {
    float t;
    float scale;
  } table[] = {{0.0f, 0.02f}, {0.1f, 0.2f}, {0.49f, 0.98f}, {0.497f, 1.0f}, {0.5f, 1.0f}};
  for (const At& a : table) {
    SCOPED_TRACE(a.t);
    bubble->NimblyDoUpdateOthers(a.t, 0);
    EXPECT_FLOAT_EQ(o->localScale().x, a.scale);
    EXPECT_EQ(bubble->NimblyDoCalcOffset(a.t, 0), (plat::Vec3{0, 0, 0}));
  }
  o->SetLocalScale({0.7f, 0.7f, 0.7f});
  bubble->NimblyDoUpdateOthers(0.6f, 0);
  EXPECT_FLOAT_EQ(o->localScale().x, 0.7f);  // after the pop-up the scale is left alone
  EXPECT_FALSE(bubble->NimblyisShouldHide(2.99f, 0));
  EXPECT_TRUE(bubble->NimblyisShouldHide(3.0f, 0));

  // driven frame by frame: full size after half a second, gone at three
  const plat::Vec3 at = o->localPosition();
  const double shown = clock().timeD();
  ASSERT_TRUE(engine().driver().RunUntil([&] { return clock().timeD() - shown > 0.55; }, 100));
  EXPECT_FLOAT_EQ(o->localScale().x, 1);
  EXPECT_EQ(o->localPosition(), at);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return !o->activeSelf(); }, 200));
  EXPECT_GE(clock().timeD() - shown, 3.0 - 1e-6);
  EXPECT_LE(clock().timeD() - shown, 3.0 + 2.0 / 30);
}

}  // namespace
