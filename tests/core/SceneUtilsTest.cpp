// The scene-object utilities: re-parenting and layers, the recursive switch-on, roots below the
// warm-up root, finding, cameras for layers, freeing, ground-plane helpers and scenery batching.
#include "PresentationFixture.h"
#include "core/ExtendTransform.h"
#include "core/InitBehaviour.h"
#include "records/LightmapInfo.h"
#include "core/SceneUtils.h"
#include "platform/media/Camera.h"
#include "platform/media/Graphics.h"
#include "platform/media/Renderer.h"

using plat::SceneObject;
using plat::Vec3;
namespace U = LocalUtils::Utils;

namespace {

using SceneUtilsTest = PresentationTest;

// The tolerance absorbs the rounding that rotations and scales bring into world positions.
void ExpectVec(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneUtilsTest, MakeRelationTurnsTheFormerWorldPoseIntoTheOffset) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetPosition({5, 0, 5});
  SceneObject* fx = SceneObject::Create("fx");
  fx->SetPosition({0, 1, 0});
  // With the last argument true, the numbers of the former world position are reused as the local
  // position. The object therefore moves: (0, 1, 0) under a parent at (5, 0, 5) ends at (5, 1, 5).
  U::MakeRelation(*fx, *parent, true);
  EXPECT_EQ(fx->parent(), parent);
  ExpectVec(fx->localPosition(), {0, 1, 0});
  ExpectVec(fx->position(), {5, 1, 5});

  // Under a rotated, scaled parent the offset turns and scales with it; the world scale becomes
  // the local scale.
  SceneObject* turned = SceneObject::Create("Turned");
  turned->SetEulerAngles({0, 90, 0});
  turned->SetLocalScale({2, 2, 2});
  SceneObject* s = SceneObject::Create("s");
  s->SetPosition({1, 0, 0});
  s->SetLocalScale({3, 3, 3});
  U::MakeRelation(*s, *turned, true);
  ExpectVec(s->localPosition(), {1, 0, 0});
  ExpectVec(s->localScale(), {3, 3, 3});
  // The offset (1, 0, 0) is doubled by the parent's scale to (2, 0, 0), and the quarter turn about
  // y then takes it to (0, 0, -2).
  ExpectVec(s->position(), {0, 0, -2});

  // The direct and unit forms reset the local pose.
  SceneObject* d = SceneObject::Create("d");
  d->SetPosition({9, 9, 9});
  // The former position (9, 9, 9) is dropped, so the object lands on its parent's origin.
  U::MakeDirectRelation(*d, *parent);
  ExpectVec(d->position(), {5, 0, 5});
  ExpectVec(d->localScale(), {1, 1, 1});
}

TEST_F(SceneUtilsTest, MakeRelationOfObjectsGivesTheWholeSubtreeTheParentsLayer) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetLayer(20);
  SceneObject* son = SceneObject::Create("son");
  // The three objects start on different layers, 0 among them, so the check shows that no starting
  // layer exempts an object from the change.
  son->SetLayer(3);
  SceneObject* a = SceneObject::Create("a", son);
  a->SetLayer(8);
  SceneObject* b = SceneObject::Create("b", a);
  b->SetLayer(0);
  son->SetPosition({1, 2, 3});
  // With false the former position is not kept as an offset, and the local position becomes zero.
  U::MakeRelation(son, parent, false);
  for (SceneObject* o : {son, a, b}) EXPECT_EQ(o->layer(), 20) << o->name();
  ExpectVec(son->localPosition(), {0, 0, 0});
  // Nothing happens for a missing object.
  SceneObject* gone = SceneObject::Create("gone");
  plat::LiveRef<SceneObject> ref(gone);
  // Destroying at once empties the live reference, so ref.get() passes null below instead of a
  // pointer to a dead object.
  engine().scene().DestroyNow(gone);
  U::MakeRelation(ref.get(), parent, true);
  // A null parent does not detach the object; it stays where it was.
  U::MakeRelation(son, nullptr, true);
  EXPECT_EQ(son->parent(), parent);

  // Only the descendants change, at whatever depth: `b` is three levels down and gets 5, while the
  // object passed in keeps 20.
  U::SetChildLayer(parent, 5);
  EXPECT_EQ(parent->layer(), 20);
  EXPECT_EQ(b->layer(), 5);
}

TEST_F(SceneUtilsTest, SwitchingOnWakesOffChildrenButLeavesOnesThatAreOnAlone) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child", root);
  SceneObject* grand = SceneObject::Create("grand", child);
  // A chain of three with the middle one on. The order matters: the grandchild is switched off by
  // its own flag, which switching the root on must not touch while the child is on.
  grand->SetActive(false);
  root->SetActive(false);
  // The child is on: its subtree is left as it is.
  U::DoSetActive(root, true);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(grand->activeSelf());
  // With the child off, both come on.
  child->SetActive(false);
  root->SetActive(false);
  U::DoSetActive(root, true);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(grand->activeSelf());
  // Off switches only the object itself.
  U::DoSetActive(root, false);
  EXPECT_FALSE(root->activeSelf());
  // The child keeps its own flag and is inactive merely because its parent is. Switching the root
  // on later would bring it back without touching it.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  U::SetChildrenActive(root, false);
  EXPECT_FALSE(child->activeSelf());
}

TEST_F(SceneUtilsTest, FindRootStopsBelowTheWarmUpRoot) {
  SceneObject* top = SceneObject::Create("top");
  SceneObject* warm = SceneObject::Create("WarmUpRoot", top);
  SceneObject* inst = SceneObject::Create("instance", warm);
  SceneObject* leaf = SceneObject::Create("leaf", SceneObject::Create("mid", inst));
  // The climb from the leaf ends at the object whose parent is named WarmUpRoot. Without such a
  // parent it ends at the topmost object, as for `top`.
  EXPECT_EQ(U::FindRoot(leaf), inst);
  EXPECT_EQ(U::FindRoot(inst), inst);
  EXPECT_EQ(U::FindRoot(top), top);
  EXPECT_EQ(U::FindRoot(nullptr), nullptr);
  inst->SetActive(false);
  leaf->SetActive(false);
  leaf->parent()->SetActive(false);
  // Starting from the leaf, the ancestors are switched on too, so that the leaf is not left hidden
  // below an object that is off.
  U::SetActiveHierarchy(leaf, true);
  EXPECT_TRUE(inst->activeSelf());
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_TRUE(top->activeSelf());
}

TEST_F(SceneUtilsTest, FindSearchesDepthFirstFromTheRootItself) {
  SceneObject* root = SceneObject::Create("combine");
  SceneObject* a = SceneObject::Create("a", root);
  // Two objects share the name "x". The deeper one sits in the first branch, so a depth-first
  // search reaches it before the direct child of the root; a search level by level would return
  // the other.
  SceneObject* target = SceneObject::Create("x", SceneObject::Create("deep", a));
  SceneObject::Create("x", root);
  EXPECT_EQ(U::Find(root, "combine"), root);
  EXPECT_EQ(U::Find(root, "x"), target);
  EXPECT_EQ(U::Find(root, "missing"), nullptr);
  EXPECT_EQ(U::Find(nullptr, "x"), nullptr);
  // The search also takes a test on the name. In visiting order "deep" is the first name with four
  // letters.
  EXPECT_EQ(U::Find(root, [](const std::string& n) { return n.size() == 4; }), target->parent());
  std::vector<std::string> order;
  U::Traverse(root, [&](SceneObject* o) { order.push_back(o->name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"combine", "a", "deep", "x", "x"}));
  int visited = 0;
  // A callback that returns true ends the walk and makes Traverse return true. The visits are
  // "combine", "a" and "deep", hence 3.
  EXPECT_TRUE(U::Traverse(root, [&](SceneObject* o) {
    ++visited;
    return o->name() == "deep";
  }));
  EXPECT_EQ(visited, 3);

  // The result maps each tagged object to its parent.
  target->SetTag("AniScene");
  auto ani = U::FindAllAniSceneOf(root);
  ASSERT_EQ(ani.size(), 1u);
  EXPECT_EQ(ani[target], target->parent());
  auto* cam = a->AddComponent<plat::Camera>();
  // The lookup goes upward from the target, past "deep" to "a". From the root it finds nothing,
  // since cameras further down do not count.
  EXPECT_EQ(U::FindInParents<plat::Camera>(target), cam);
  EXPECT_EQ(U::FindInParents<plat::Camera>(root), nullptr);
  // The existing camera is returned instead of a second one being added.
  EXPECT_EQ(U::GetOrAddComponent<plat::Camera>(a), cam);
}

TEST_F(SceneUtilsTest, FindCameraForLayerUsesTheLowFiveBitsAndSkipsDisabledCameras) {
  auto* off = SceneObject::Create("off")->AddComponent<plat::Camera>();
  // Both unusable cameras include layer 1 and are created first, so a lookup that did not check
  // their state could return one of them.
  off->cullingMask = 1 << 1;
  off->SetEnabled(false);
  SceneObject* hiddenObj = SceneObject::Create("hidden");
  hiddenObj->AddComponent<plat::Camera>()->cullingMask = 1 << 1;
  hiddenObj->SetActive(false);
  auto* on = SceneObject::Create("on")->AddComponent<plat::Camera>();
  on->cullingMask = (1 << 1) | (1 << 22);
  EXPECT_EQ(U::FindCameraForLayer(1), on);
  // 33 & 31 is 1, so layer 33 asks for the same mask bit as layer 1.
  EXPECT_EQ(U::FindCameraForLayer(33), on);
  EXPECT_EQ(U::FindCameraForLayer(22), on);
  EXPECT_EQ(U::FindCameraForLayer(5), nullptr);
  EXPECT_EQ(U::FindActive<plat::Camera>().size(), 2u);  // the disabled one counts; the inactive one does not
}

TEST_F(SceneUtilsTest, FreeSwitchesOffThenDestroysAtTheEndOfTheFrame) {
  SceneObject* o = SceneObject::Create("o");
  plat::LiveRef<SceneObject> ref(o);
  U::Free(o);
  // The object may still be read here, because it is destroyed only when the frame ends in Step.
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(ref);
  Step();
  EXPECT_FALSE(ref);
  U::Free(ref.get());  // nothing for a missing object
  plat::LiveRef<SceneObject> other(SceneObject::Create("other"));
  // The reference itself is emptied at once, without waiting for the frame to end.
  U::FreeAndNull(other);
  EXPECT_FALSE(other);
}

TEST_F(SceneUtilsTest, GroundPlaneAndVectorHelpers) {
  // The ground plane is x and z: going to two dimensions drops the height, and coming back sets it
  // to 0.
  EXPECT_EQ(U::ToVec2({1, 2, 3}), (plat::Vec2{1, 3}));
  EXPECT_EQ(U::ToVec3({4, 5}), (Vec3{4, 0, 5}));
  Vec3 v{3, 0, 4};
  // The length is kept and only the direction replaced: (3, 0, 4) has length 5, so the result is
  // (0, 5, 0).
  U::ChangeDir(v, {0, 1, 0});
  ExpectVec(v, {0, 5, 0});
  EXPECT_EQ(U::Infinity().x, std::numeric_limits<float>::max());
  SceneObject* o = SceneObject::Create("o");
  o->SetLocalPosition({1, 2, 3});
  ExtendTransform::ChangeLocalPosX(*o, 9);
  EXPECT_EQ(o->localPosition(), (Vec3{9, 2, 3}));
  U::Zero(*o);
  EXPECT_EQ(o->position(), Vec3::Zero());
  U::PrintTransform(SceneObject::Create("P", o));
  EXPECT_TRUE(log().Contains("P\n"));
}

TEST_F(SceneUtilsTest, CombineWithAniBatchesScenerySoLongAsLightmapsAreOff) {
  StandardConfig();
  StandardMatrix();
  SceneObject* scene = SceneObject::Create("scene_dljm");
  // This renderer sits outside "combine". The one batch expected below has "combine" as its root.
  scene->AddComponent<plat::Renderer>();
  SceneObject* combine = SceneObject::Create("combine", scene);
  auto* inside = combine->AddComponent<plat::Renderer>();
  // A lightmap is put in place first, so the later check for an empty list proves that it was
  // removed.
  plat::LightmapSettings::Current().SetLightmaps({plat::LightmapData{}});
  // No boot behaviour: lightmaps count as off.
  U::CombineWithAni(scene);
  // Held by reference, so the last check of this test sees the current number of batches and not a
  // copy.
  auto& batches = plat::StaticBatching::Current().batches();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].rootName, "combine");
  EXPECT_TRUE(inside->isPartOfStaticBatch);
  EXPECT_TRUE(plat::LightmapSettings::Current().lightmaps().empty());

  // Lightmaps on: the records of the scene apply instead, and nothing is batched.
  auto* boot = SceneObject::Create("Boot")->AddComponent<InitBehaviour>();
  boot->LightmapOn(true);
  auto infos = std::make_shared<LightmapInfos>();
  auto rec = std::make_shared<LightmapInfo>();
  rec->index = 1;
  // The records are filed under the plain scene name, while the object below is called
  // "scene_lit(Clone)". The lookup has to ignore that suffix for the index to arrive.
  infos->dict["scene_lit"] = {rec};
  // The loader is replaced by one that hands out these records, so no resource has to be loaded.
  ResDelegate::loadLightmapInfos = [infos] { return infos; };
  SceneObject* lit = SceneObject::Create("scene_lit(Clone)");
  auto* r = lit->AddComponent<plat::Renderer>();
  U::CombineWithAni(lit);
  EXPECT_EQ(r->lightmapIndex, 1);
  // Still the one batch from the first half of the test.
  EXPECT_EQ(batches.size(), 1u);
}

}  // namespace
