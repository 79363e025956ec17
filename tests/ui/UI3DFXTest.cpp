/*
 * Follows a UI effect slot from request to end, then the pieces built around models and taps. Play
 * marks the slot as taken at once, the effect loads over later frames, and the instance appears as
 * a child of the slot carrying the effect's name. Stop, hiding the window, a failed load or a
 * refused depth each end the play, run its callback once and free the slot for the next request.
 * The later tests cover turning a model by dragging, the tap ripples and picking a model through
 * its weapon.
 */
#include <gtest/gtest.h>

#include "Model3DFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Panel.h"
#include "support/UiHarness.h"
#include "ui/CoupleBackFxManager.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/UI3DFX.h"

namespace {

using Names = std::vector<std::string>;

class UI3DFXTest : public Model3DTest {
 protected:
  // A slot for the effect, under a panel with that starting queue (none for -1).
  UI3DFX* Slot(const std::string& fx, int32_t depth, int panelQueue = -1) {
    // With no panel the slot sits at the scene root, which is how the tests reach the default
    // queue.
    plat::SceneObject* parent = nullptr;
    if (panelQueue >= 0) {
      parent = plat::SceneObject::Create("window");
      parent->SetLayer(plat::Layers::NameToLayer("UILayer"));
      parent->AddComponent<plat::ui::Panel>()->startingRenderQueue = panelQueue;
    }
    plat::SceneObject* o = plat::SceneObject::Create("slot", parent);
    o->SetLayer(plat::Layers::NameToLayer("UILayer"));
    UI3DFX* s = o->AddComponent<UI3DFX>();
    s->fxName = fx;
    s->depth = depth;
    return s;
  }
  plat::SceneObject* Instance(UI3DFX* s) const {
    // A destroyed child can still be listed until the frame ends, so pending ones are skipped;
    // otherwise a stopped effect would look as if it were still there.
    for (plat::SceneObject* c : s->sceneObject()->children())
      if (c->name() == s->fxName && !c->destroyPending()) return c;
    return nullptr;
  }
  int Instances(UI3DFX* s) const {
    int n = 0;
    for (plat::SceneObject* c : s->sceneObject()->children()) n += c->name() == s->fxName && !c->destroyPending();
    return n;
  }
};

TEST_F(UI3DFXTest, EachSlotCachesInAGroupOfItsOwn) {
  UI3DFX* a = Slot("", 0);
  UI3DFX* b = Slot("", 0);
  // Setting the name starts the load without playing anything.
  a->setFxName("fx_ui_glow");
  b->setFxName("fx_ui_glow");
  EXPECT_NE(a->groupName, b->groupName);
  EXPECT_EQ(a->groupName.rfind("UI3DFX_", 0), 0u);
  ASSERT_TRUE(StepUntil([&] { return a->isInitialized && b->isInitialized; }));
  // Both group names sit on the same cache record, so the two slots share one cached asset while
  // each has its own claim on it.
  EXPECT_TRUE(cache->Records("fx_ui_glow")->front().ModuleNames.count(a->groupName));
  EXPECT_TRUE(cache->Records("fx_ui_glow")->front().ModuleNames.count(b->groupName));
}

TEST_F(UI3DFXTest, ParticlesDrawAtThePanelsStartingQueuePlusTheDepth) {
  struct Case {
    int panelQueue;
    int32_t depth;
    int want;
  };
  // The queue is the panel's start plus the depth: 3000 + 2 = 3002. Without a panel the start is
  // 3000, so depth 7 gives 3007.
  for (const Case& c : std::vector<Case>{{3000, 2, 3002}, {-1, 7, 3007}, {3100, 0, 3100}}) {
    SCOPED_TRACE(c.want);
    UI3DFX* s = Slot("fx_ui_glow", c.depth, c.panelQueue);
    s->Play(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));
    plat::SceneObject* fx = Instance(s);
    EXPECT_EQ(fx->GetComponent<plat::Renderer>()->material()->renderQueue, c.want);
    EXPECT_EQ(fx->layer(), plat::Layers::NameToLayer("UILayer"));
    EXPECT_TRUE(s->IsPlaying());
  }
  EXPECT_EQ(UI3DFX::ParticleQueue(nullptr, 2), 3002);
}

TEST_F(UI3DFXTest, OnePlayAtATimeAndStopEndsIt) {
  UI3DFX* s = Slot("fx_ui_glow", 1, 3000);
  int finished = 0;
  s->Play([&] { ++finished; });
  // The slot is already taken, so this request is dropped together with its callback; that is why
  // finished ends at 1 and not 2.
  s->Play([&] { ++finished; });
  ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));
  Step(3);
  EXPECT_EQ(Instances(s), 1);
  s->Stop();
  ASSERT_TRUE(StepUntil([&] { return !s->IsPlaying(); }));
  EXPECT_EQ(finished, 1);
  Step();
  EXPECT_EQ(Instances(s), 0);
  s->Play(nullptr);  // a new request after Stop
  ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));

  // Hiding the window halts the instance and ends the play.
  int hidden = 0;
  // This ends the play made without a callback, so hidden counts only the play that follows.
  s->Stop();
  ASSERT_TRUE(StepUntil([&] { return !s->IsPlaying(); }));
  s->Play([&] { ++hidden; });
  ASSERT_TRUE(StepUntil([&] { return s->IsPlaying() && Instance(s) != nullptr; }));
  // The slot's parent is the window, so the slot goes inactive with it, though its own active flag
  // is untouched.
  s->sceneObject()->parent()->SetActive(false);
  ASSERT_TRUE(StepUntil([&] { return hidden == 1; }));
  EXPECT_FALSE(s->isPlayed);
}

TEST_F(UI3DFXTest, AStopBeforeThePlayBeganEndsItAndALaterPlayIsTaken) {
  // Before the effect has loaded, and once loaded before the play's first frame.
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "loading");
    UI3DFX* s = Slot("fx_ui_glow", 1, 3000);
    // Setting the name first lets the load finish with no play pending. The other pass leaves the
    // load to Play, so Stop arrives before the effect is there.
    if (loaded) {
      s->setFxName("fx_ui_glow");
      ASSERT_TRUE(StepUntil([&] { return s->isInitialized; }));
    }
    int finished = 0;
    s->Play([&] { ++finished; });
    s->Stop();
    ASSERT_TRUE(StepUntil([&] { return s->isInitialized && finished == 1; }));
    // The extra frames would bring out a late instance or a second run of the callback.
    Step(5);
    EXPECT_EQ(Instances(s), 0);
    EXPECT_FALSE(s->isPlayed);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(finished, 1);
    s->Play(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));
  }
}

TEST_F(UI3DFXTest, AWindowHiddenWhileItsPlayWaitsForTheLoadEndsThatPlaySoLaterPlaysAreTaken) {
  UI3DFX* s = Slot("fx_ui_glow", 1, 3000);
  plat::SceneObject* window = s->sceneObject()->parent();
  int finished = 0;
  s->Play([&] { ++finished; });
  // The play's first frame: it has begun and waits for the effect, which loads from this frame on.
  Step();
  ASSERT_TRUE(s->IsPlaying());
  // Playing with no instance yet is the state this test is about; if the effect were already
  // loaded, the hide would take the path of a running effect.
  ASSERT_EQ(Instance(s), nullptr);
  // Hidden then, it ends as a hidden window's running effect does.
  window->SetActive(false);
  // No frame passes between hiding and these checks, so the play must end inside SetActive itself.
  // Left until later, the slot would still count as taken and refuse the next play.
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(s->isPlayed);
  EXPECT_EQ(finished, 1);
  // Shown again, the slot takes the window's next play.
  window->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return s->isInitialized; }));
  s->Play([&] { ++finished; });
  ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));
  EXPECT_TRUE(s->IsPlaying());
  // The second play is still running, so its callback hasn't added to the count from the first.
  EXPECT_EQ(finished, 1);
}

TEST_F(UI3DFXTest, AnInstanceThatCannotBeMadeEndsThePlaySoLaterPlaysAreTaken) {
  UI3DFX* s = Slot("fx_not_in_any_bundle", 0, 3000);
  int finished = 0;
  s->Play([&] { ++finished; });
  // The callback runs although nothing was ever shown, so a caller waiting for the end of the
  // effect isn't left hanging.
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  EXPECT_FALSE(s->isPlayed);
  EXPECT_FALSE(s->IsPlaying());
  s->Play([&] { ++finished; });
  // Play sets the flag at once when it accepts a request, so this shows that the failed play no
  // longer holds the slot.
  EXPECT_TRUE(s->isPlayed);
  ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
}

TEST_F(UI3DFXTest, ADepthOutsideTheRenderQueuesIsLoggedAndThatSlotAloneSkipped) {
  UI3DFX* low = Slot("fx_ui_glow", -1, 3000);
  // Added to 3000 this gives 1073744824, which still fits 32 bits, so the refusal comes from the
  // range check and not from an overflow.
  UI3DFX* high = Slot("fx_ui_glow", 1 << 30, 3000);
  UI3DFX* good = Slot("fx_ui_glow", 3, 3000);
  int finished = 0;
  for (UI3DFX* s : {low, high, good}) s->Play([&] { ++finished; });
  // The two refused slots supply both callbacks; the good one is still playing and hasn't run its
  // own.
  ASSERT_TRUE(StepUntil([&] { return finished == 2 && Instance(good) != nullptr; }));
  EXPECT_EQ(Instance(low), nullptr);
  EXPECT_EQ(Instance(high), nullptr);
  EXPECT_EQ(log().Count("gives a render queue out of range"), 2u);
  EXPECT_EQ(Instance(good)->GetComponent<plat::Renderer>()->material()->renderQueue, 3003);
}

TEST_F(UI3DFXTest, PlayingAnotherNameLoadsItFirst) {
  UI3DFX* s = Slot("", 0, 3000);
  s->setFxName("fx_ui_glow");
  ASSERT_TRUE(StepUntil([&] { return s->isInitialized; }));
  s->Play("fx_person_foot", nullptr);
  // A new name drops the loaded state at once, so the old effect can't be shown under the new
  // request while the other loads.
  EXPECT_FALSE(s->isInitialized);
  ASSERT_TRUE(StepUntil([&] { return Instance(s) != nullptr; }));
  EXPECT_EQ(Instance(s)->name(), "fx_person_foot");
  s->Play("", nullptr);  // ignored
  EXPECT_EQ(s->fxName, "fx_person_foot");
}

TEST_F(UI3DFXTest, ADragTurnsTheModelAboutItsVerticalAxis) {
  struct Case {
    float dx, speed, wantY;
  };
  // The turn is minus half the drag times the speed: 20 x 1 gives -10 degrees, and -20 x 2 gives
  // 20. The vertical part of the drag, 5 here, has no effect.
  for (const Case& c : std::vector<Case>{{20, 1, -10}, {-20, 2, 20}, {0, 1, 0}}) {
    SCOPED_TRACE(c.wantY);
    plat::SceneObject* m = plat::SceneObject::Create("model");
    NimblySpinWithMouse* spin = m->AddComponent<NimblySpinWithMouse>();
    spin->speed = c.speed;
    Step();
    spin->OnUiDrag({c.dx, 5});
    const float y = m->localEulerAngles().y;
    // Euler angles read back between 0 and 360, so -10 arrives as 350 and is folded back before
    // comparing.
    EXPECT_NEAR(y > 180 ? y - 360 : y, c.wantY, 1e-3);
  }
  plat::SceneObject* holder = plat::SceneObject::Create("holder");
  plat::SceneObject* target = plat::SceneObject::Create("target");
  auto* spin = holder->AddComponent<NimblySpinWithMouse>();
  // With a target set, the drag turns that object and leaves the holder as it is.
  spin->target = target;
  spin->OnUiDrag({20, 0});
  EXPECT_NEAR(target->localEulerAngles().y, 350, 1e-3);
  EXPECT_NEAR(holder->localEulerAngles().y, 0, 1e-3);
}

TEST_F(UI3DFXTest, EveryNewTapMovesBothRipplesToItAboveTheCurrentWindow) {
  testing_support::UiHarness ui(engine());
  plat::SceneObject* obj = plat::SceneObject::Create("couplebackfx");
  for (const char* n : {"p0", "p1"}) {
    plat::SceneObject* p = plat::SceneObject::Create(n, obj);
    p->AddComponent<plat::ui::Panel>();
    // The panels start hidden so that the check after the first step shows the manager turning
    // them on.
    p->SetActive(false);
    UI3DFX* s = plat::SceneObject::Create(std::string(n) + "fx", p)->AddComponent<UI3DFX>();
    s->fxName = "fx_ui_glow";
  }
  auto* m = obj->AddComponent<CoupleBackFxManager>();
  // The manager has found both panels and both effects by the time AddComponent returns, so the
  // children have to be built before it is added.
  ASSERT_TRUE(m->window && m->window1 && m->coupleBackFx && m->coupleBackFx1);
  Step();
  EXPECT_TRUE(m->window->sceneObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return m->coupleBackFx->isInitialized && m->coupleBackFx1->isInitialized; }));

  plat::InputState& in = plat::InputState::Current();
  // The screen centre at (640, 360) is the UI origin, so this touch lands at (100, 100).
  in.BeginTouch(0, {740, 460});
  Step();
  EXPECT_EQ(m->window->depth, 85);
  EXPECT_EQ(m->window1->depth, 86);
  EXPECT_NEAR(m->coupleBackFx->sceneObject()->position().x, 100, 1e-3);
  EXPECT_NEAR(m->coupleBackFx1->sceneObject()->position().y, 100, 1e-3);
  EXPECT_TRUE(m->coupleBackFx->isPlayed && m->coupleBackFx1->isPlayed);
  // The held touch is no longer new: nothing moves.
  in.MoveTouch(0, {200, 200});
  Step();
  EXPECT_NEAR(m->coupleBackFx->sceneObject()->position().x, 100, 1e-3);
  in.EndTouch(0);
  Step();
  // A new finger at the centre counts as a new tap and brings the effects back to 0.
  in.BeginTouch(1, {640, 360});
  Step();
  EXPECT_NEAR(m->coupleBackFx->sceneObject()->position().x, 0, 1e-3);
}

// The object picker over the root the 3D manager hands it, with a model the helper shows.
class ObjectPicker3DTest : public Model3DTest {};

TEST_F(ObjectPicker3DTest, ATapOnAShownModelsWeaponReachesTheModelUnlessItStartsOverABeforeUIWidget) {
  testing_support::UiHarness ui(engine());
  plat::SceneObject* camObj = plat::SceneObject::Create("MainCamera");
  camObj->SetPosition({0, 0, -10});
  plat::Camera* cam = camObj->AddComponent<plat::Camera>();
  // The mask has to include the weapon layer, because the ray below tests only the layers in it.
  cam->cullingMask = plat::Layers::MaskOf(0) | plat::Layers::MaskOf(plat::Layers::NameToLayer("Weapon"));
  NimblyObjectPicker* picker = NimblyObjectPicker::NimblyCreate(plat::SceneObject::Create("picker"), cam);

  plat::SceneObject* model = LoadModel("guanyu", "sword");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->parent(), root3d);
  model->SetPosition({0, 0, 5});
  model->FindDeep("PropR")->SetLocalPosition({2, 3, 0});  // the weapon clear of the body
  plat::SceneObject* sword = model->FindDeep("mod_wep_sword");
  ASSERT_TRUE(sword);
  std::vector<std::string> calls;
  picker->NimblyListen(model, [&](plat::SceneObject* o) { calls.push_back(o ? o->name() : "-"); });

  const plat::Vec3 s = cam->WorldToScreenPoint(sword->position());
  // Confirms first that the sword is what the ray meets at this point, so a missing call
  // afterwards points to the picker and not to the placement of the model.
  auto hit = plat::Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), 100, cam->cullingMask);
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->collider->sceneObject(), sword);
  ui.ClickAt({s.x, s.y});
  // The listener was registered for the model, and it gets the model even though the collider hit
  // belongs to the sword.
  EXPECT_EQ(calls, Names{"mod_job1_guanyu"});

  plat::SceneObject* blocker = plat::SceneObject::Create("blocker");
  blocker->SetLayer(plat::Layers::NameToLayer("BeforeUILayer"));
  // Screen coordinates start at a corner and UI positions at the centre, so half of 1280 x 720 is
  // taken off to put the widget over the sword.
  blocker->SetPosition({s.x - 640, s.y - 360, 0});
  blocker->AddComponent<plat::BoxCollider>()->size = {100, 100, 0};
  ui.ClickAt({s.x, s.y});
  // The same click now starts over the widget, so the count stays at 1.
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
