// Audio sources and particle systems under the simulated clock: voices ending with their clips,
// overlapping one-shots, delays, stops and deactivation with the play log; particle emission,
// lifetimes, stops, clears and play on awake.
#include <gtest/gtest.h>

#include <memory>

#include "platform/media/Audio.h"
#include "platform/media/Particles.h"
#include "support/EngineFixture.h"

using namespace plat;

namespace {

// Plays audio and particles under the engine fixture's simulated clock and checks their state at
// chosen game times. A test adds a component, moves the clock with StepTo and reads voice or
// particle state; several audio tests also read the AudioSystem log by event kind. The times given
// to StepTo are points on the game clock, not intervals, so they have to grow within a test.
class MediaTest : public testing_support::EngineTest {
 protected:
  // Steps until game time has reached t seconds.
  void StepTo(double t) {
    while (clock().timeD() < t - 1e-9) Step();
  }
  std::shared_ptr<const AudioClip> Clip(const char* name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{name, length});
  }
};

TEST_F(MediaTest, OneShotsOverlapAndEndWithTheirClips) {
  auto* s = SceneObject::Create("Audio")->AddComponent<AudioSource>();
  s->PlayOneShot(Clip("hit", 1.0f), 0.5f);
  StepTo(0.5);
  s->PlayOneShot(Clip("boom", 1.0f));
  // hit sounds from 0 to 1.0 and boom from 0.5 to 1.5: two voices now, one at 1.2 and none at 1.6.
  EXPECT_EQ(s->playingOneShotCount(), 2u);
  EXPECT_TRUE(s->isPlaying());
  // One-shots have voices of their own, so the source is playing while its main voice is silent.
  EXPECT_FALSE(s->isPlayingMain());
  StepTo(1.2);
  EXPECT_EQ(s->playingOneShotCount(), 1u);
  StepTo(1.6);
  EXPECT_FALSE(s->isPlaying());
  auto shots = AudioSystem::Current().Entries(AudioSystem::Event::OneShot);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip, "hit");
  EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
  EXPECT_EQ(shots[1].source, "Audio");
}

TEST_F(MediaTest, TheMainVoicePlaysItsClipOnceOrLoopsAndStopEndsEveryVoice) {
  auto* s = SceneObject::Create("Audio")->AddComponent<AudioSource>();
  s->clip = Clip("music", 2.0f);
  s->Play();
  StepTo(1.0);
  EXPECT_TRUE(s->isPlayingMain());
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
  StepTo(2.1);
  EXPECT_FALSE(s->isPlaying());

  s->loop = true;
  s->Play();
  // Five seconds from about 2.1 reach to 7.1, so this one-shot still sounds when Stop comes at
  // 7.0. Ending both voices gives a single Stop entry.
  s->PlayOneShot(Clip("tick", 5));
  StepTo(7.0);
  EXPECT_TRUE(s->isPlayingMain());
  // The loop started at about 2.1 and has run 4.9 seconds by 7.0: two rounds of 2.0 and 0.9 of the
  // third. The wide tolerance allows for the step on which Play fell.
  EXPECT_NEAR(s->time(), 0.9f, 0.05f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playingOneShotCount(), 0u);
  EXPECT_EQ(AudioSystem::Current().Entries(AudioSystem::Event::Stop).size(), 1u);
  // Stopping a silent source logs nothing more.
  s->Stop();
  EXPECT_EQ(AudioSystem::Current().Entries(AudioSystem::Event::Stop).size(), 1u);
}

TEST_F(MediaTest, ADelayedPlayWaitsAndDeactivationSilences) {
  SceneObject* o = SceneObject::Create("Audio");
  auto* s = o->AddComponent<AudioSource>();
  s->clip = Clip("voice", 1.0f);
  s->PlayDelayed(0.5f);
  // The voice counts as playing during its delay, with time held at 0. It sounds from 0.5 to 1.5,
  // so it stands at 0.5 when the clock shows 1.0.
  EXPECT_TRUE(s->isPlayingMain());
  EXPECT_FLOAT_EQ(s->time(), 0);
  StepTo(1.0);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  StepTo(1.6);
  EXPECT_FALSE(s->isPlaying());
  ASSERT_EQ(AudioSystem::Current().Entries(AudioSystem::Event::PlayDelayed).size(), 1u);
  EXPECT_FLOAT_EQ(AudioSystem::Current().Entries(AudioSystem::Event::PlayDelayed)[0].delay, 0.5f);

  s->Play();
  s->PlayOneShot(Clip("x", 3));
  // Both voices still have time left here, so it is the deactivation that ends them and not their
  // clips.
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // An inactive source refuses to play.
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log().Contains("not active"));
}

TEST_F(MediaTest, AudioListenersAreCounted) {
  SceneObject::Create("A")->AddComponent<AudioListener>();
  EXPECT_EQ(AudioSystem::Current().activeListenerCount(), 1);
  SceneObject* b = SceneObject::Create("B");
  b->AddComponent<AudioListener>();
  EXPECT_TRUE(log().Contains("2 audio listeners"));
  b->SetActive(false);
  EXPECT_EQ(AudioSystem::Current().activeListenerCount(), 1);
}

TEST_F(MediaTest, ANonLoopingSystemIsAliveUntilItsLastParticleDies) {
  SceneObject* o = SceneObject::Create("Fx");
  // The object is inactive before the component is added, so play on awake waits until the fields
  // are set. Otherwise the system would start with its default values.
  o->SetActive(false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->loop = false;
  p->duration = 1.0f;
  p->startLifetime = 0.5f;
  EXPECT_FALSE(p->IsAlive());
  o->SetActive(true);  // plays on awake
  EXPECT_TRUE(p->isEmitting());
  StepTo(0.9);
  EXPECT_TRUE(p->isEmitting());
  EXPECT_GT(p->particleCount(), 0);
  StepTo(1.2);
  // Emission ends at 1.0, but a particle born just before that lives another 0.5. The system is
  // therefore still alive at 1.2 and dead by 1.55.
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());
  EXPECT_TRUE(p->isPlaying());
  StepTo(1.55);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(MediaTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  auto* p = SceneObject::Create("Fx")->AddComponent<ParticleSystem>();
  p->startLifetime = 1.0f;  // loops, plays on awake
  StepTo(2.0);
  EXPECT_TRUE(p->IsAlive());
  p->Stop();
  // Stop ends isPlaying at once, unlike a duration that runs out, after which isPlaying holds
  // until the last particle dies. Particles born near 2.0 live 1 second and are gone by 3.1.
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(p->IsAlive());
  StepTo(2.5);
  EXPECT_TRUE(p->IsAlive());
  StepTo(3.1);
  EXPECT_FALSE(p->IsAlive());

  p->Play();
  StepTo(3.5);
  p->Stop();
  p->Clear();
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(MediaTest, ChildrenCountForAliveAndPlayWithChildren) {
  SceneObject* root = SceneObject::Create("Fx");
  root->SetActive(false);
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->playOnAwake = false;
  auto* child = SceneObject::Create("Spark", root)->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  child->loop = false;
  child->duration = 2;
  child->startLifetime = 0.1f;
  root->SetActive(true);
  EXPECT_FALSE(parent->IsAlive());
  parent->Play();
  // Play on the parent starts the child as well, although its playOnAwake is off.
  EXPECT_TRUE(child->isEmitting());
  parent->Stop(false);
  parent->Clear(false);
  EXPECT_FALSE(parent->IsAlive(false));
  // Stop and Clear were called with false and left the child running, so the parent is dead alone
  // but alive with its children counted.
  EXPECT_TRUE(parent->IsAlive(true));
  StepTo(2.2);
  // The child emits for 2 seconds and its particles live 0.1, so the last one is gone shortly
  // after 2.1.
  EXPECT_FALSE(parent->IsAlive(true));
  // A start delay counts as playing.
  child->startDelay = 1;
  child->Play();
  EXPECT_TRUE(child->IsAlive());
  EXPECT_FLOAT_EQ(child->time(), 0);
  // Switching off stops and clears.
  root->SetActive(false);
  EXPECT_FALSE(parent->IsAlive(true));
}

}  // namespace
