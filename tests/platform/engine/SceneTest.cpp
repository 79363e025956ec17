/*
 * Checks the scene side of the engine: order and timing of component hooks, destruction at the end
 * of a frame, lookups, parenting and world poses, messages, scene loading, tags and the type
 * registry. Tests build small hierarchies, let Probe components write their hooks into the shared
 * journal j, run frames with Step and compare the journal with the full expected order. Attaching
 * a component already writes entries, so tests often clear j before the part they measure. Destroy
 * only requests destruction; objects go at the end of the frame, so tests hold LiveRef handles
 * wherever they look at something afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "support/EngineFixture.h"

using namespace plat;
using testing_support::EngineTest;

namespace {

// Records every hook it receives into a shared journal.
class Probe : public Component {
 public:
  // The defaults let DerivedProbe, and tests that do not care for hooks, build one without
  // arguments. With no journal Note writes nothing, but frames still counts. Entries read id,
  // colon, hook, such as "A:setup". The journal is borrowed and must outlive the component, whose
  // last hooks run at destruction.
  explicit Probe(std::vector<std::string>* journal = nullptr, std::string tagName = "p") : j(journal), id(std::move(tagName)) {}
  void SetUp() override { Note("setup"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void FirstFrame() override { Note("first"); }
  void EveryFrame() override {
    ++frames;
    Note("frame");
  }
  void LateFrame() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* what) {
    if (j) j->push_back(id + ":" + what);
  }
  std::vector<std::string>* j;
  std::string id;
  int frames = 0;
};

class DerivedProbe : public Probe {};
class Other : public Component {};

class SceneTest : public EngineTest {
 protected:
  std::vector<std::string> j;  // outlives the engine, which is torn down in TearDown
};

TEST_F(SceneTest, DestroyedObjectReadsAbsentOnlyAfterTheEndOfItsFrame) {
  auto* obj = SceneObject::Create("doomed");
  auto* comp = obj->AddComponent<Probe>();
  LiveRef<SceneObject> ref(obj);
  LiveRef<Probe> compRef(comp);
  // A Value holding an engine object must turn null along with the object, just as the LiveRef
  // handles do.
  Value boxed(obj);

  // Destroyed from inside a frame: still readable for the rest of that frame.
  bool seenInsideFrame = false;
  class Killer : public Component {
   public:
    SceneObject* target = nullptr;
    bool* seen = nullptr;
    LiveRef<SceneObject>* ref = nullptr;
    void EveryFrame() override {
      if (!target) return;
      // Only marks the target: right after the call the handle still reads as present and
      // destroyPending() is already true, and both are recorded while the frame is running.
      Destroy(target);
      *seen = static_cast<bool>(*ref) && (*ref)->destroyPending();
      // The raw pointer is dead after this frame, so it is dropped here, which also keeps later
      // frames from asking again.
      target = nullptr;
    }
  };
  auto* killer = SceneObject::Create("killer")->AddComponent<Killer>();
  killer->target = obj;
  killer->seen = &seenInsideFrame;
  killer->ref = &ref;
  Step();
  EXPECT_TRUE(seenInsideFrame);
  EXPECT_FALSE(ref);
  // The component had no request of its own; it goes with the object that holds it.
  EXPECT_FALSE(compRef);
  EXPECT_TRUE(boxed.IsNull());
  EXPECT_EQ(boxed.AsEngine<SceneObject>(), nullptr);
  EXPECT_EQ(scene().FindObject("doomed"), nullptr);
  EXPECT_TRUE(ref == nullptr);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildrenDisableBeforeDestroy) {
  auto* parent = SceneObject::Create("parent");
  // The child carries no component, so the hooks have to reach the grandchild through a level that
  // records nothing.
  auto* child = SceneObject::Create("child", parent);
  auto* grandchild = SceneObject::Create("grandchild", child);
  parent->AddComponent<Probe>(&j, "P");
  grandchild->AddComponent<Probe>(&j, "G");
  LiveRef<SceneObject> c(child), g(grandchild);
  Step();
  j.clear();
  Destroy(parent);
  EXPECT_TRUE(c && g);  // not before the end of the frame
  Step();
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
  // the frame of the request still runs their hooks; destruction comes at its end
  std::vector<std::string> expected = {"P:frame",   "G:frame",   "P:late",    "G:late",
                                       "P:disable", "G:disable", "P:destroy", "G:destroy"};
  EXPECT_EQ(j, expected);
  // The parent was the only object at the top, so nothing may be left there.
  EXPECT_TRUE(scene().roots().empty());
}

// The frame's lists drop destroyed components wherever they stand: a newer one destroyed before an
// older one in the same frame, a lone component in the middle, the newest of all.
TEST_F(SceneTest, DestroyedComponentsLeaveTheFrameListsInAnyOrder) {
  std::vector<Probe*> p;
  for (const char* name : {"A", "B", "C", "D", "E", "F"})
    p.push_back(SceneObject::Create(name)->AddComponent<Probe>(&j, name));
  Step();
  // Indexes into p. The first round asks for D before the older B; E then stands alone between C
  // and F; F is the newest. A and C are left at the end.
  const std::vector<std::vector<int>> rounds = {{3, 1}, {4}, {5}};
  // p keeps raw pointers to destroyed probes, so this has to be asked before p[i] is touched.
  std::vector<bool> gone(p.size(), false);
  for (const auto& round : rounds) {
    for (int i : round) {
      scene().Destroy(p[static_cast<size_t>(i)]->sceneObject());
      gone[static_cast<size_t>(i)] = true;
    }
    // The frame of the request still runs the hooks of the doomed probes. Its entries are thrown
    // away, and the second Step shows a frame with the survivors only.
    Step();
    j.clear();
    Step();
    std::vector<std::string> expected;
    // Survivors must keep their creation order: after the last round the journal reads A:frame,
    // C:frame, A:late, C:late.
    for (size_t i = 0; i < p.size(); ++i)
      if (!gone[i]) expected.push_back(p[i]->id + ":frame");
    for (size_t i = 0; i < p.size(); ++i)
      if (!gone[i]) expected.push_back(p[i]->id + ":late");
    EXPECT_EQ(j, expected);
    EXPECT_EQ(scene().CountLive<Probe>(), static_cast<size_t>(std::count(gone.begin(), gone.end(), false)));
  }
}

TEST_F(SceneTest, HookOrderForANewComponent) {
  auto* obj = SceneObject::Create("o");
  obj->AddComponent<Probe>(&j, "A");
  // set-up and enable run inside the attach call
  EXPECT_EQ(j, (std::vector<std::string>{"A:setup", "A:enable"}));
  Step();
  // Nothing is set up or enabled a second time by the frame: it only adds the first-frame hook
  // ahead of the per-frame ones.
  EXPECT_EQ(j, (std::vector<std::string>{"A:setup", "A:enable", "A:first", "A:frame", "A:late"}));
}

TEST_F(SceneTest, ComponentsRunInCreationOrderAndDisabledOnesWaitForTheirFirstFrame) {
  auto* o1 = SceneObject::Create("o1");
  auto* o2 = SceneObject::Create("o2");
  // Attached to the younger object but before A, so the expected order tells the age of the
  // component from the age of its object.
  auto* b = o2->AddComponent<Probe>(&j, "B");
  auto* a = o1->AddComponent<Probe>(&j, "A");
  auto* c = o1->AddComponent<Probe>(&j, "C");
  c->SetEnabled(false);
  // Drops the set-up and enable entries of all three and whatever switching C off wrote.
  j.clear();
  Step();
  // Each phase runs over all components before the next begins, so both first-frame hooks come
  // ahead of any frame hook. C is disabled and leaves no entry, not even its first-frame one.
  EXPECT_EQ(j, (std::vector<std::string>{"B:first", "A:first", "B:frame", "A:frame", "B:late", "A:late"}));
  j.clear();
  c->SetEnabled(true);
  Step();
  // C makes up its first frame now, before any frame hook of this Step, and then takes the place
  // its age gives it, after A.
  EXPECT_EQ(j, (std::vector<std::string>{"C:enable", "C:first", "B:frame", "A:frame", "C:frame", "B:late", "A:late",
                                         "C:late"}));
  (void)a;
  (void)b;
}

TEST_F(SceneTest, DeactivatingAParentDisablesTheWholeSubtree) {
  auto* root = SceneObject::Create("root");
  auto* kid = SceneObject::Create("kid", root);
  kid->AddComponent<Probe>(&j, "K");
  Step();
  j.clear();
  root->SetActive(false);
  // The child's own flag stays set; only the state seen through its ancestors changes. That is how
  // it can come back by itself when the root does.
  EXPECT_TRUE(kid->activeSelf());
  EXPECT_FALSE(kid->activeInHierarchy());
  Step();
  EXPECT_EQ(j, (std::vector<std::string>{"K:disable"}));
  j.clear();
  root->SetActive(true);
  Step();
  // Enabled again, but with no "first": that hook belongs to the first enabled frame of a
  // component's life and is not repeated.
  EXPECT_EQ(j, (std::vector<std::string>{"K:enable", "K:frame", "K:late"}));
}

TEST_F(SceneTest, FindingByNameAndPath) {
  auto* root = SceneObject::Create("UpObj");
  auto* down = SceneObject::Create("DownObj", root);
  auto* num = SceneObject::Create("DownNum", down);
  auto* num2 = SceneObject::Create("DownNum", root);  // same name later in pre-order
  EXPECT_EQ(root->Find("DownObj/DownNum"), num);
  // Find follows the path from the direct children, so a bare name skips the deeper object of the
  // same name. FindDeep walks in pre-order and meets that one first, under DownObj.
  EXPECT_EQ(root->Find("DownNum"), num2);
  EXPECT_EQ(root->FindDeep("DownNum"), num);
  EXPECT_EQ(root->FindDeep("UpObj"), root);  // starts at the object itself
  // For the scene a path starts with the name of a top-level object, the same form that Path()
  // returns.
  EXPECT_EQ(scene().FindObject("UpObj/DownObj/DownNum"), num);
  EXPECT_EQ(num->Path(), "UpObj/DownObj/DownNum");
  // absent paths give nothing
  EXPECT_EQ(root->Find("DownObj/Nope"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(scene().FindObject("Nope/DownObj"), nullptr);
  EXPECT_EQ(scene().FindObject(""), nullptr);
  // the scene lookup sees active objects only
  down->SetActive(false);
  EXPECT_EQ(scene().FindObject("DownObj"), nullptr);
  // Searching from an object still finds the inactive one, unlike the scene lookup above.
  EXPECT_EQ(root->FindDeep("DownObj"), down);
}

TEST_F(SceneTest, ComponentLookups) {
  auto* root = SceneObject::Create("root");
  auto* mid = SceneObject::Create("mid", root);
  auto* leaf = SceneObject::Create("leaf", mid);
  // No Probe proper sits on the root, so lookups by base type there can only succeed through the
  // derived class.
  auto* d = root->AddComponent<DerivedProbe>();
  auto* p = leaf->AddComponent<Probe>();
  EXPECT_EQ(root->GetComponent<Probe>(), d);  // derived counts
  EXPECT_EQ(root->GetComponent<Other>(), nullptr);
  EXPECT_EQ(leaf->GetComponentInParent<DerivedProbe>(), d);
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), p);  // nearest first
  auto* o = mid->GetOrAddComponent<Other>();
  // The second call must hand back the component that the first one added, not attach another.
  EXPECT_EQ(mid->GetOrAddComponent<Other>(), o);
  mid->SetActive(false);
  // The leaf is itself active but lies below the inactive mid, so only the root's probe counts;
  // passing true includes the inactive part.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(scene().FindComponents<Probe>().size(), 1u);
  // Destroys the component alone: after the Step its object must still be alive, with an empty
  // component list.
  Destroy(d);
  EXPECT_EQ(root->GetComponent<Probe>(), nullptr);  // pending destruction is skipped
  Step();
  EXPECT_TRUE(root->alive());
  EXPECT_TRUE(root->components().empty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
  auto* a = SceneObject::Create("a");
  a->SetLocalPosition({10, 0, 0});
  a->SetLocalEulerAngles({0, 90, 0});
  a->SetLocalScale({2, 2, 2});
  auto* b = SceneObject::Create("b");
  b->SetLocalPosition({1, 2, 3});

  // Keeping the world pose means working out new local values: under a parent scaled by 2, a world
  // scale of 1 needs a local scale of 0.5.
  b->SetParent(a, true);
  Vec3 p = b->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);

  b->SetParent(nullptr, true);
  b->SetLocalPosition({1, 0, 0});
  // This time the local values stay as they are and the world pose changes.
  b->SetParent(a, false);
  EXPECT_EQ(b->localPosition(), Vec3(1, 0, 0));
  // rotated 90 degrees about y and scaled by 2: local +x lands at world -z * 2
  p = b->position();
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and added to the parent's
  // (10, 0, 0), which gives (10, 0, -2).
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, -2, 1e-4);
  // an object cannot become a child of its own descendant
  b->SetParent(nullptr);
  a->SetParent(b);
  EXPECT_EQ(a->parent(), b);
  // By now a hangs below b, so this would close a loop; the call has to leave b at the top.
  b->SetParent(a);
  EXPECT_EQ(b->parent(), nullptr);
}

// The world pose is kept between changes: after any change of an ancestor's pose or of the
// parent, a grandchild read before the change reads what a hierarchy built afresh in the new pose
// reads, bit for bit.
TEST_F(SceneTest, AKeptWorldPoseFollowsEveryChangeAbove) {
  // Plain function pointers without captures, so that the same change can be applied to the read
  // hierarchy and then to the fresh one.
  struct Change {
    const char* what;
    void (*apply)(SceneObject* root, SceneObject* mid, SceneObject* other);
  };
  const Change changes[] = {
      {"root local position", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalPosition({4, 5, 6}); }},
      {"root local rotation", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalRotation(Quat::Euler(10, 20, 30)); }},
      {"root local euler", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalEulerAngles({0, 45, 0}); }},
      {"root local scale", [](SceneObject* r, SceneObject*, SceneObject*) { r->SetLocalScale({3, 1, 2}); }},
      {"mid world position", [](SceneObject*, SceneObject* m, SceneObject*) { m->SetPosition({-1, 2, 7}); }},
      {"mid world rotation", [](SceneObject*, SceneObject* m, SceneObject*) { m->SetRotation(Quat::Euler(0, -60, 5)); }},
      {"mid reset", [](SceneObject*, SceneObject* m, SceneObject*) { m->ResetLocalPose(); }},
      {"mid to another parent", [](SceneObject*, SceneObject* m, SceneObject* o) { m->SetParent(o, false); }},
      {"mid to another parent, world pose kept", [](SceneObject*, SceneObject* m, SceneObject* o) { m->SetParent(o, true); }},
      {"mid to the top", [](SceneObject*, SceneObject* m, SceneObject*) { m->SetParent(nullptr, false); }},
  };
  // Both hierarchies come from the same literals. Any difference in what they read later therefore
  // stems from the kept matrices and not from the set-up.
  auto build = [](const char* tag, SceneObject*& root, SceneObject*& mid, SceneObject*& leaf, SceneObject*& other) {
    root = SceneObject::Create(std::string("root ") + tag);
    root->SetLocalPosition({10, 0, 1});
    root->SetLocalEulerAngles({0, 90, 0});
    root->SetLocalScale({2, 2, 2});
    other = SceneObject::Create(std::string("other ") + tag);
    other->SetLocalPosition({0, 3, 0});
    other->SetLocalEulerAngles({30, 0, 0});
    mid = SceneObject::Create("mid", root);
    mid->SetLocalPosition({1, 2, 3});
    mid->SetLocalEulerAngles({0, 0, 15});
    leaf = SceneObject::Create("leaf", mid);
    leaf->SetLocalPosition({0.5f, 0, -1});
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    SceneObject *root, *mid, *leaf, *other;
    build("kept", root, mid, leaf, other);
    (void)leaf->position();  // fills the kept matrices of the whole chain
    (void)leaf->worldToLocal();
    // A watch on the leaf learns of the change too, through the kept chain.
    PoseWatch watch;
    leaf->Watch(&watch);
    // Cleared after the watch is attached, so that only the change under test can set it.
    watch.moved = false;
    c.apply(root, mid, other);
    EXPECT_TRUE(watch.moved);
    // The watch is a local of this loop body while the leaf lives on in the scene, so it has to be
    // taken off before it goes out of scope.
    leaf->Unwatch(&watch);
    SceneObject *root2, *mid2, *leaf2, *other2;
    build("fresh", root2, mid2, leaf2, other2);
    c.apply(root2, mid2, other2);
    // Rebuilt from its local poses alone, nothing read before: what the kept chain must read.
    SceneObject* fresh = SceneObject::Create("copy", mid2->parent());
    fresh->SetLocalPosition(mid2->localPosition());
    fresh->SetLocalRotation(mid2->localRotation());
    fresh->SetLocalScale(mid2->localScale());
    SceneObject* freshLeaf = SceneObject::Create("copy leaf", fresh);
    // Position is enough here: build gives the leaf no rotation or scale of its own.
    freshLeaf->SetLocalPosition(leaf2->localPosition());
    // With the world pose kept, the new local position is worked out from world matrices, so a
    // stale one would show here already.
    EXPECT_EQ(mid->localPosition(), mid2->localPosition());
    EXPECT_EQ(leaf->position(), freshLeaf->position());
    // Checks the inverse matrix as well, which was also filled before the change and must be
    // dropped with the other one.
    EXPECT_EQ(leaf->InverseTransformPoint({1, 1, 1}), freshLeaf->InverseTransformPoint({1, 1, 1}));
  }
}

// The pose stamp tells the physics whether a shape must be computed again: writing the pose a part
// already holds leaves it, so a unit set each frame where it stands is not a moving shape.
TEST_F(SceneTest, WritingThePoseAnObjectHoldsIsNoMove) {
  SceneObject* root = SceneObject::Create("root");
  root->SetLocalPosition({10, 0, 1});
  root->SetLocalEulerAngles({0, 90, 0});
  SceneObject* mid = SceneObject::Create("mid", root);
  mid->SetLocalPosition({1, 2, 3});
  mid->SetLocalEulerAngles({0, 0, 15});
  SceneObject* leaf = SceneObject::Create("leaf", mid);
  struct Write {
    const char* what;
    void (*apply)(SceneObject* root, SceneObject* mid);
  };
  // Most entries read a value and write it straight back; the one for mid repeats the literal it
  // was given above. The world pose writes go to root, where no parent's pose comes between world
  // and local values.
  const Write same[] = {
      {"root local position", [](SceneObject* r, SceneObject*) { r->SetLocalPosition(r->localPosition()); }},
      {"root local rotation", [](SceneObject* r, SceneObject*) { r->SetLocalRotation(r->localRotation()); }},
      {"root local scale", [](SceneObject* r, SceneObject*) { r->SetLocalScale(r->localScale()); }},
      {"root world position", [](SceneObject* r, SceneObject*) { r->SetPosition(r->position()); }},
      {"root world rotation", [](SceneObject* r, SceneObject*) { r->SetRotation(r->rotation()); }},
      {"mid local position", [](SceneObject*, SceneObject* m) { m->SetLocalPosition({1, 2, 3}); }},
  };
  PoseWatch watch;
  // The watch sits on the leaf while the writes go to objects above it, so both the stamp and the
  // watch are tested through the chain.
  leaf->Watch(&watch);
  for (const Write& w : same) {
    SCOPED_TRACE(w.what);
    const uint64_t before = leaf->poseStamp();
    const Vec3 at = leaf->position();
    watch.moved = false;
    w.apply(root, mid);
    EXPECT_EQ(leaf->poseStamp(), before);
    EXPECT_EQ(leaf->position(), at);
    EXPECT_FALSE(watch.moved);
  }
  // Any other bits are a move, a zero of the other sign too.
  const Write moves[] = {
      {"root local position", [](SceneObject* r, SceneObject*) { r->SetLocalPosition({10, 1, 1}); }},
      {"root signed zero", [](SceneObject* r, SceneObject*) { r->SetLocalPosition({10, -0.0f, 1}); }},
      {"mid local rotation", [](SceneObject*, SceneObject* m) { m->SetLocalEulerAngles({0, 0, 20}); }},
  };
  for (const Write& w : moves) {
    SCOPED_TRACE(w.what);
    const uint64_t before = leaf->poseStamp();
    watch.moved = false;
    w.apply(root, mid);
    EXPECT_NE(leaf->poseStamp(), before);
    EXPECT_TRUE(watch.moved);
  }
  // The leaf outlives this local watch and must not keep a pointer to it.
  leaf->Unwatch(&watch);
}

TEST_F(SceneTest, MessagesReachTheComponentsThatRegisteredThem) {
  auto* root = SceneObject::Create("root");
  auto* kid = SceneObject::Create("kid", root);
  auto* a = root->AddComponent<Probe>();
  auto* b = kid->AddComponent<Probe>();
  std::vector<int> got;
  a->RegisterMessage("OnFinished", [&](const Value& v) { got.push_back(v.AsInt32()); });
  // Multiplying by 10 tells in got which of the two components was reached.
  b->RegisterMessage("OnFinished", [&](const Value& v) { got.push_back(v.AsInt32() * 10); });
  // SendMessage stays on the object itself: with the kid's handler called too, got would also hold
  // 10.
  EXPECT_TRUE(root->SendMessage("OnFinished", Value(int32_t{1})));
  EXPECT_EQ(got, (std::vector<int>{1}));
  EXPECT_TRUE(root->BroadcastMessage("OnFinished", Value(int32_t{2})));
  // The broadcast goes down the hierarchy, the root's handler before the kid's: 2, then 20.
  EXPECT_EQ(got, (std::vector<int>{1, 2, 20}));
  // The result tells whether anyone took the message; here no component registered the name.
  EXPECT_FALSE(root->SendMessage("Nobody"));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyObjectsMarkedToSurvive) {
  auto* kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();
  // Not marked itself; it survives because its parent does.
  auto* keptChild = SceneObject::Create("keptChild", kept);
  auto* gone = SceneObject::Create("gone");
  LiveRef<SceneObject> k(kept), kc(keptChild), g(gone);
  int built = 0;
  // Only registers the function. It runs during Load, and the counter shows that one load calls it
  // once.
  scene().RegisterBuilder("Game", [&] {
    ++built;
    SceneObject::Create("fromBuilder");
  });
  scene().Load("Game");
  EXPECT_EQ(scene().name(), "Game");
  EXPECT_TRUE(k && kc);
  // No Step comes in between: the old objects are already gone when Load returns, unlike after
  // Destroy.
  EXPECT_FALSE(g);
  EXPECT_EQ(built, 1);
  EXPECT_NE(scene().FindObject("fromBuilder"), nullptr);
}

TEST_F(SceneTest, TagsAndTypeRegistry) {
  auto* a = SceneObject::Create("a");
  a->SetTag("Player");
  SceneObject::Create("b")->SetTag("Player");
  // Two objects carry the tag; the single lookup must give the first one created.
  EXPECT_EQ(scene().FindWithTag("Player"), a);
  EXPECT_EQ(scene().FindAllWithTag("Player").size(), 2u);
  EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);

  TypeRegistry::Instance().Register<Probe>("Probe");
  Component* c = TypeRegistry::Instance().AddTo(a, "Probe");
  // An ASSERT, not an EXPECT, since the pointer is used below; an unregistered name gives null
  // instead.
  ASSERT_NE(c, nullptr);
  EXPECT_NE(dynamic_cast<Probe*>(c), nullptr);
  EXPECT_EQ(TypeRegistry::Instance().AddTo(a, "NoSuchClass"), nullptr);
  Step();
  EXPECT_EQ(static_cast<Probe*>(c)->frames, 1);  // the registry keeps the class's hooks
  // The registry is reached through a single shared instance that outlasts this test, so the name
  // is taken out again for the tests that follow.
  TypeRegistry::Instance().Unregister("Probe");
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Component {
   public:
    void EveryFrame() override { throw std::runtime_error("boom"); }
  };
  SceneObject::Create("t")->AddComponent<Thrower>();
  // Created after the thrower, so its count shows that the hooks behind the failing one are still
  // run, in both frames.
  auto* p = SceneObject::Create("p")->AddComponent<Probe>();
  Step(2);
  EXPECT_EQ(p->frames, 2);
  // One entry for each of the 2 frames: a throw neither disables the component nor is logged just
  // once.
  EXPECT_EQ(log().Count("boom"), 2u);
}

}  // namespace
