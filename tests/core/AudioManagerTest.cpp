// The four sound channels: halting and delayed one-shots, the music cross-fade, the two switches,
// the refused background channel, the sound cache, and the settings panel's stored choices.
#include <map>

#include "PresentationFixture.h"
#include "core/AudioManager.h"
#include "core/NimblyMusicSetting.h"
#include "platform/assets/Asset.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"

using plat::AudioSystem;
using plat::SceneObject;

namespace {

class AudioTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    for (const char* n : {"music_login", "music_main", "music_boss", "ui_click", "boom"}) {
      auto clip = std::make_shared<plat::AudioClipAsset>(n);
      clip->length = 10.0f;
      clips[n] = clip;
    }
    clips["ui_click"]->length = 0.5f;
    clips["boom"]->length = 1.0f;
    ResDelegate::sharedAudioClip = [this](const std::string& name) -> std::shared_ptr<plat::AudioClipAsset> {
      auto it = clips.find(name);
      return it == clips.end() ? nullptr : it->second;
    };
    audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
  }

  std::vector<AudioSystem::Entry> OneShots() { return AudioSystem::Current().Entries(AudioSystem::Event::OneShot); }
  plat::AudioSource* Source(int channel, int i) { return audio->channel[static_cast<size_t>(channel)]->source[static_cast<size_t>(i)].get(); }

  std::map<std::string, std::shared_ptr<plat::AudioClipAsset>> clips;
  AudioManager* audio = nullptr;
};

TEST_F(AudioTest, ChannelsSourcesPrioritiesAndTheListenerAreMadeWithTheManager) {
  ASSERT_EQ(audio->channel.size(), 4u);
  EXPECT_EQ(audio->channel[0]->source.size(), 2u);
  EXPECT_TRUE(audio->channel[0]->canBlend);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(audio->channel[static_cast<size_t>(i)]->source.size(), 1u);
    EXPECT_FALSE(audio->channel[static_cast<size_t>(i)]->canBlend);
  }
  // Every source sits on the manager's object, and the channel's priority is every source's.
  EXPECT_EQ(audio->sceneObject()->GetComponents<plat::AudioSource>().size(), 5u);
  EXPECT_EQ(Source(0, 0)->priority, Source(0, 1)->priority);
  EXPECT_LE(audio->channel[0]->priority(), audio->channel[1]->priority());
  EXPECT_LE(audio->channel[1]->priority(), audio->channel[3]->priority());
  EXPECT_EQ(AudioSystem::Current().activeListenerCount(), 1);
  EXPECT_TRUE(audio->MusicEnabled());
  EXPECT_TRUE(audio->SoundEnabled());
}

// A halted channel drops the delayed one-shots waiting on it until the next play request clears
// the halt; from then on a one-shot still waiting plays when its time comes.
TEST_F(AudioTest, AHaltedChannelDropsWaitingOneShotsUntilTheNextPlay) {
  struct Case {
    const char* name;
    bool stop;            // stop the channel after queueing
    bool playAgain;       // then a new play request on the channel, before the delay ends
    size_t expectedBooms; // delayed "boom" one-shots heard after 2 s
  };
  const Case cases[] = {
      {"not halted", false, false, 1},
      {"halted", true, false, 0},
      {"halted, then played again", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSystem::Current().ClearLog();
    audio->PlaySoundDelay(AudioManager::enemyChannel, "boom", 1.0f);
    Step(3);
    if (c.stop) audio->channel[AudioManager::enemyChannel]->Stop();
    if (c.playAgain) audio->PlaySound(AudioManager::enemyChannel, "ui_click");
    Step(60);
    size_t booms = 0;
    for (auto& e : OneShots())
      if (e.clip == "boom") ++booms;
    EXPECT_EQ(booms, c.expectedBooms);
  }
  // HaltAll halts every channel in the same way.
  AudioSystem::Current().ClearLog();
  audio->PlaySoundDelay(AudioManager::uiChannel, "ui_click", 0.5f);
  audio->HaltAll();
  Step(30);
  EXPECT_TRUE(OneShots().empty());
}

TEST_F(AudioTest, OneShotsOverlapAndTheDelayCountsGameTime) {
  audio->PlayUI("ui_click");
  audio->PlaySound(AudioManager::playerChannel, "boom");
  audio->PlaySound(AudioManager::playerChannel, "boom");
  EXPECT_EQ(Source(AudioManager::playerChannel, 0)->playingOneShotCount(), 2u);
  ASSERT_EQ(OneShots().size(), 3u);
  EXPECT_EQ(OneShots()[0].clip, "ui_click");
  EXPECT_FLOAT_EQ(OneShots()[0].volume, 1.0f);

  AudioSystem::Current().ClearLog();
  clock().SetTimeScale(0);
  audio->PlaySoundDelay(AudioManager::uiChannel, "ui_click", 0.5f);
  Step(60);
  EXPECT_TRUE(OneShots().empty());
  clock().SetTimeScale(1);
  Step(20);
  EXPECT_EQ(OneShots().size(), 1u);
}

TEST_F(AudioTest, TheBackgroundChannelRefusesSoundsAndUnknownNamesAreLogged) {
  audio->PlaySound(AudioManager::bgChannel, "boom");
  audio->PlaySoundDelay(AudioManager::bgChannel, "boom", 0.1f);
  Step(10);
  EXPECT_TRUE(log().Contains("can't play sound in bgchannel"));
  EXPECT_TRUE(OneShots().empty());

  audio->PlayUI("no_such_clip");
  audio->PlayBg("no_such_music", true, 1.0f, 1.0f);
  Step(40);
  EXPECT_TRUE(log().Contains("no sound with name no_such_clip"));
  EXPECT_TRUE(log().Contains("no sound with name no_such_music"));
  EXPECT_TRUE(AudioSystem::Current().log().empty());
  EXPECT_EQ(audio->channel[0]->activeId, 0);
}

TEST_F(AudioTest, MusicCrossFadesAndTheSameMusicNeitherRestartsNorFades) {
  audio->PlayBg("music_login", true, 0, 1.0f);
  Step();
  auto& bg = *audio->channel[AudioManager::bgChannel];
  EXPECT_EQ(bg.activeId, 1);
  ASSERT_TRUE(bg.active()->clip);
  EXPECT_EQ(bg.active()->clip->name, "music_login");
  EXPECT_TRUE(bg.active()->loop);
  EXPECT_FLOAT_EQ(bg.active()->volume, 1.0f);

  AudioSystem::Current().ClearLog();
  audio->PlayBg("music_login", true, 2.0f, 1.0f);
  Step(10);
  EXPECT_TRUE(AudioSystem::Current().log().empty());
  EXPECT_FALSE(bg.blending);

  // A 1-second fade to the boss music at the battle volume: the new source rises, the old falls.
  audio->PlayBg("music_boss", true, 1.0f, 0.6f);
  Step(16);
  plat::AudioSource* next = Source(0, 0);
  plat::AudioSource* old = Source(0, 1);
  EXPECT_TRUE(bg.blending);
  EXPECT_NEAR(next->volume, 0.3f, 0.05f);
  EXPECT_NEAR(old->volume, 0.5f, 0.05f);
  Step(20);
  EXPECT_FALSE(bg.blending);
  EXPECT_EQ(bg.activeId, 0);
  EXPECT_FLOAT_EQ(next->volume, 0.6f);
  EXPECT_FALSE(old->isPlaying());
  EXPECT_FALSE(old->clip);
}

TEST_F(AudioTest, ASecondFadeWaitsForTheFirstAndAStopEndsAFadeSilently) {
  audio->PlayBg("music_login", true, 1.0f, 1.0f);
  Step();
  audio->PlayBg("music_main", true, 1.0f, 1.0f);
  auto& bg = *audio->channel[AudioManager::bgChannel];
  Step(20);
  // Still the first fade: the second waits without touching the sources.
  EXPECT_EQ(bg.activeId, 0);
  EXPECT_EQ(Source(0, 1)->clip->name, "music_login");
  Step(20);
  EXPECT_EQ(bg.activeId, 1);
  EXPECT_TRUE(bg.blending);
  EXPECT_EQ(Source(0, 0)->clip->name, "music_main");
  Step(40);
  EXPECT_EQ(bg.activeId, 0);
  EXPECT_EQ(bg.active()->clip->name, "music_main");
  EXPECT_FALSE(Source(0, 1)->isPlaying());

  // Stop during a fade: at the next frame both sources are silent.
  audio->PlayBg("music_boss", true, 1.0f, 1.0f);
  Step(10);
  bg.Stop();
  Step();
  EXPECT_FALSE(bg.blending);
  EXPECT_FALSE(Source(0, 0)->isPlaying());
  EXPECT_FALSE(Source(0, 1)->isPlaying());
  EXPECT_EQ(bg.activeId, 0);
}

TEST_F(AudioTest, TheSwitchesStopTheirChannelsAndDropRequests) {
  audio->PlayBg("music_main", true, 0, 1.0f);
  Step();
  audio->MusicEnabled(false);
  EXPECT_FALSE(audio->channel[0]->active()->isPlaying());
  audio->PlayBg("music_login", true, 0, 1.0f);
  Step();
  EXPECT_FALSE(audio->channel[0]->active()->isPlaying());
  // Switching music back on leaves the channel silent until the next PlayBg.
  audio->MusicEnabled(true);
  Step();
  EXPECT_FALSE(audio->channel[0]->active()->isPlaying());
  audio->PlayBg("music_main", true, 0, 1.0f);
  Step();
  EXPECT_TRUE(audio->channel[0]->active()->isPlaying());

  audio->PlaySound(AudioManager::enemyChannel, "boom");
  audio->SoundEnabled(false);
  EXPECT_FALSE(Source(AudioManager::enemyChannel, 0)->isPlaying());
  EXPECT_TRUE(audio->channel[AudioManager::enemyChannel]->isHalt);
  AudioSystem::Current().ClearLog();
  audio->PlayUI("ui_click");
  audio->PlaySound(AudioManager::playerChannel, "boom");
  audio->PlaySoundDelay(AudioManager::playerChannel, "boom", 0.1f);
  Step(10);
  EXPECT_TRUE(OneShots().empty());
  // The switches are independent: music still plays.
  EXPECT_TRUE(audio->channel[0]->active()->isPlaying());
}

TEST_F(AudioTest, InitAudiosCachesTheSoundColumnAsAPermanentGroup) {
  ResDelegate::getCol = [](const std::string& table, const std::string& column) -> ResDelegate::Cells {
    if (table == "sound" && column == "sound") return std::vector<std::string>{"music_main", "ui_click"};
    return std::nullopt;
  };
  bool permanent = false;
  std::string group;
  std::vector<std::string> names;
  ResDelegate::cacheAssets = [&](bool p, const std::string& g, std::function<void()> done, std::vector<std::string> n) {
    permanent = p;
    group = g;
    names = std::move(n);
    done();
  };
  int finished = 0;
  audio->InitAudios([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(permanent);
  EXPECT_EQ(group, "music");
  EXPECT_EQ(names, (std::vector<std::string>{"music_main", "ui_click"}));
}

// A window that plays its music as it opens asks before the sound caching it began has ended:
// that miss is a warning; once the caching has ended (and without any), a miss is an error.
TEST_F(AudioTest, AMissWhileTheSoundsAreBeingCachedIsAWarning) {
  std::function<void()> finish;
  ResDelegate::cacheAssets = [&](bool, const std::string&, std::function<void()> done, std::vector<std::string>) {
    finish = std::move(done);
  };
  auto severityOf = [&](const std::string& fragment) {
    for (const auto& line : log().lines())
      if (line.text.find(fragment) != std::string::npos) return line.severity;
    ADD_FAILURE() << "no line with " << fragment;
    return plat::LogSeverity::Info;
  };
  int finished = 0;
  audio->InitAudios([&] { ++finished; });
  audio->PlayBg("music_early", true, 2.0f, 1.0f);
  EXPECT_EQ(severityOf("no sound with name music_early"), plat::LogSeverity::Warning);
  ASSERT_TRUE(finish);
  finish();
  EXPECT_EQ(finished, 1);
  audio->PlayBg("music_late", true, 2.0f, 1.0f);
  EXPECT_EQ(severityOf("no sound with name music_late"), plat::LogSeverity::Error);
}

TEST_F(AudioTest, TheSettingsKeepMusicSoundAndQualityInThePreferences) {
  EXPECT_FALSE(NimblyMusicSetting::NimblyMusic_OFF());
  EXPECT_FALSE(NimblyMusicSetting::NimblySound_OFF());
  NimblyMusicSetting::NimblyMusic_OFF(true);
  NimblyMusicSetting::NimblySound_OFF(true);
  EXPECT_TRUE(NimblyMusicSetting::NimblyMusic_OFF());
  EXPECT_TRUE(NimblyMusicSetting::NimblySound_OFF());
  EXPECT_FALSE(NimblyMusicSetting::HasStoredQuality());
  config["maxGraphicLevel"] = plat::Value(int32_t{2});
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), 2);
  NimblyMusicSetting::NimblyQuality(NimblyMusicSetting::QualityLowLevel);
  EXPECT_TRUE(NimblyMusicSetting::HasStoredQuality());
  EXPECT_EQ(NimblyMusicSetting::NimblyQuality(), 0);
}

}  // namespace
