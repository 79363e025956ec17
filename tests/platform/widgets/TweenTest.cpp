// Tweens on game and real time, directions and styles, finish notifications by function and by
// method name, and Hermite animation curves.
#include "UiTest.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/Tween.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using Tweens = UiTest;

TEST_F(Tweens, GameTimeTweensStopAtTimeScaleZeroAndRealTimeOnesGoOn) {
  for (bool real : {false, true}) {
    SCOPED_TRACE(real ? "real time" : "game time");
    SceneObject* o = SceneObject::Create("Mover");
    auto* t = o->AddComponent<TweenPosition>();
    t->from = {0, 0, 0};
    t->to = {300, -60, 0};
    t->duration = 1;
    t->ignoreTimeScale = real;
    int finished = 0;
    t->AddOnFinished([&] { ++finished; });
    Step(15);
    EXPECT_NEAR(o->localPosition().x, 150, 1e-2);
    clock().SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(o->localPosition().x, real ? 300 : 150, 1e-2);
    clock().SetTimeScale(1);
    Step(20);
    EXPECT_EQ(o->localPosition(), (Vec3{300, -60, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());
    Step(30);
    EXPECT_EQ(finished, 1);  // once, not at every later frame
    scene().DestroyNow(o);
  }
}

// The shadow of the main window: its alpha tween's end calls a method added by name.
class ShadowOwner : public Component {
 public:
  int calls = 0;
  void SetUp() override {
    RegisterMessage("ShowShadowFinished", [this](const Value&) {
      ++calls;
      sceneObject()->SetActive(false);
    });
  }
};

TEST_F(Tweens, FinishNotificationsByMethodNameReachTheNamedComponent) {
  SceneObject* shadow = Root("shadow");
  auto* owner = shadow->AddComponent<ShadowOwner>();
  auto* sprite = shadow->AddComponent<Sprite>();
  auto* t = shadow->AddComponent<TweenAlpha>();
  t->SetEnabled(false);
  t->from = 1;
  t->to = 0;
  t->duration = 0.5f;
  t->AddOnFinished(owner, "ShowShadowFinished");
  Step(30);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1);  // disabled: nothing moves
  t->SetEnabled(true);
  Step(20);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_FALSE(shadow->activeSelf());
  // a target gone before the end is skipped quietly
  SceneObject* other = SceneObject::Create("other");
  auto* gone = other->AddComponent<ShadowOwner>();
  auto* t2 = SceneObject::Create("fader")->AddComponent<TweenAlpha>();
  t2->duration = 0.1f;
  t2->AddOnFinished(gone, "ShowShadowFinished");
  scene().DestroyNow(other);
  Step(10);
  EXPECT_FALSE(t2->enabled());
}

TEST_F(Tweens, PlayReverseDelayLoopAndPingPong) {
  SceneObject* o = SceneObject::Create("o");
  auto* t = o->AddComponent<TweenScale>();
  t->from = {1, 1, 1};
  t->to = {2, 2, 2};
  t->duration = 0.5f;
  Step(20);
  EXPECT_EQ(o->localScale(), (Vec3{2, 2, 2}));
  t->PlayReverse();
  EXPECT_EQ(t->direction(), -1);
  Step(20);
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
  // a delay holds the start
  t->delay = 0.5f;
  t->PlayForward();
  t->ResetToBeginning();  // the start of the forward direction
  Step(15);
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
  Step(20);
  EXPECT_EQ(o->localScale(), (Vec3{2, 2, 2}));

  auto* p = SceneObject::Create("p")->AddComponent<TweenPosition>();
  p->to = {100, 0, 0};
  p->duration = 1;
  p->style = Tweener::Style::PingPong;
  int finished = 0;
  p->AddOnFinished([&] { ++finished; });
  Step(45);  // 1.5 s: back half way, going backwards
  EXPECT_NEAR(p->value().x, 50, 0.5);
  EXPECT_EQ(p->direction(), -1);
  Step(300);
  EXPECT_TRUE(p->enabled());
  EXPECT_EQ(finished, 0);
  p->style = Tweener::Style::Loop;
  p->SetTweenFactor(0);
  p->PlayForward();
  Step(36);  // 1.2 s
  EXPECT_NEAR(p->value().x, 20, 0.5);
}

TEST_F(Tweens, EasingAndCurvesShapeTheFactor) {
  auto* t = SceneObject::Create("o")->AddComponent<TweenPosition>();
  t->SetEnabled(false);
  t->to = {100, 0, 0};
  struct Case {
    Tweener::Method m;
    bool steeper;
    float f, x;
  };
  const Case cases[] = {
      {Tweener::Method::Linear, false, 0.25f, 25},
      {Tweener::Method::EaseIn, false, 0.5f, 29.289322f},
      {Tweener::Method::EaseOut, false, 0.5f, 70.710678f},
      {Tweener::Method::EaseInOut, false, 0.25f, 9.0845f},
      {Tweener::Method::EaseIn, true, 0.5f, 8.578644f},
      {Tweener::Method::BounceIn, false, 0.2f, 30.25f},
      {Tweener::Method::BounceOut, false, 0.8f, 69.75f},
      {Tweener::Method::Linear, false, 1.5f, 100},  // sampled factors are clamped
  };
  for (const Case& c : cases) {
    t->method = c.m;
    t->steeperCurves = c.steeper;
    t->Sample(c.f, false);
    EXPECT_NEAR(t->value().x, c.x, 1e-3) << static_cast<int>(c.m) << " at " << c.f;
  }
  // a curve that overshoots and comes back
  t->method = Tweener::Method::Linear;
  t->animationCurve = AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}});
  t->Sample(0.5f, false);
  EXPECT_NEAR(t->value().x, 87.5f, 1e-3);
}

TEST(AnimationCurveTest, HermiteKeysWithSlopesAndHeldEnds) {
  // the self tween's default position curve: (0, 0) leaving at slope 1, (1, 1) arriving at slope 0
  AnimationCurve pos({{0, 0, 0, 1}, {1, 1, 0, 0}});
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
    EXPECT_NEAR(pos.Evaluate(t), t + t * t - t * t * t, 1e-6) << t;
  EXPECT_FLOAT_EQ(pos.Evaluate(-2), 0);
  EXPECT_FLOAT_EQ(pos.Evaluate(7), 1);
  // the quake's scale curve: up to 1 at the middle with flat top, back to 0
  AnimationCurve quake({{0, 0, 0, 1}, {0.5f, 1, 0, 0}, {1, 0, -1, 0}});
  EXPECT_FLOAT_EQ(quake.Evaluate(0.5f), 1);
  EXPECT_NEAR(quake.Evaluate(0.25f), 0.5f * 0.125f + 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f);
  AnimationCurve built;
  EXPECT_FLOAT_EQ(built.Evaluate(0.3f), 0);
  built.AddKey({1, 5, 0, 0});
  built.AddKey({0, 1, 0, 0});
  EXPECT_FLOAT_EQ(built.keys().front().value, 1);
}

}  // namespace
