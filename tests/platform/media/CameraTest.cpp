// Camera projection at the 1280 x 720 design size: round trips between world, viewport and
// screen points, known values, agreement with the projection matrices, rays and viewport rects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"
#include "support/EngineFixture.h"

using namespace plat;

namespace {

// Checks the camera's conversions between world, viewport and screen points by three routes: there
// and back, against values worked by hand, and against the projection and view matrices. Make
// builds a camera from a pose, a projection and a viewport rect, and the kCameras table feeds the
// same setups to the round-trip, matrix and ray tests. Viewport coordinates go from 0 to 1 across
// the camera's rect, screen coordinates are pixels counted from the lower left, and z is the depth
// in front of the camera.
class CameraTest : public testing_support::EngineTest {
 protected:
  // The base SetUp runs first, so the resolution set here is the one that stands when a test
  // begins.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Current().SetResolution(1280, 720);
  }
  // sizeOrFov is half the visible height in world units for an orthographic camera and the
  // vertical angle in degrees for a perspective one; ortho picks the member it goes to.
  Camera* Make(Vec3 pos, Vec3 euler, bool ortho, float sizeOrFov, Rect rect = {0, 0, 1, 1}) {
    SceneObject* o = SceneObject::Create("Cam");
    o->SetPosition(pos);
    o->SetEulerAngles(euler);
    Camera* c = o->AddComponent<Camera>();
    c->orthographic = ortho;
    if (ortho)
      c->orthographicSize = sizeOrFov;
    else
      c->fieldOfView = sizeOrFov;
    c->rect = rect;
    return c;
  }
};

// Compares component by component, so tol bounds the error on each axis and not the distance
// between the points.
void ExpectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// After the name, the members follow the order of Make's parameters, so a row can be handed over
// field by field.
struct CamCase {
  const char* name;
  Vec3 pos;
  Vec3 euler;
  bool ortho;
  float sizeOrFov;
  Rect rect;
};

const CamCase kCameras[] = {
    {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false, 60, {0, 0, 1, 1}},
    {"main-city camera", {0, 2.2f, 6.9f}, {7.5f, 180, 0}, false, 32, {0, 0, 1, 1}},
    {"battle camera", {0, 1, -10}, {0, 0, 0}, false, 60, {0, 0, 1, 1}},
    {"tilted perspective", {3, -4, 5}, {30, 45, 10}, false, 45, {0, 0, 1, 1}},
    {"pixel-exact UI camera", {0, 0, 0}, {0, 0, 0}, true, 360, {0, 0, 1, 1}},
    {"rotated orthographic", {10, 20, 30}, {0, 90, 0}, true, 5, {0, 0, 1, 1}},
    {"right half of the screen", {1, 2, 3}, {0, 30, 0}, false, 60, {0.5f, 0, 0.5f, 1}},
    {"lower-left quarter, ortho", {0, 0, -5}, {0, 0, 0}, true, 2, {0, 0, 0.5f, 0.5f}},
};

TEST_F(CameraTest, ViewportAndScreenPointsRoundTripThroughTheWorld) {
  // The last point lies outside the 0 to 1 range on purpose: the conversions are expected to carry
  // on past the edge of the view and not to clamp.
  const Vec3 viewportPoints[] = {{0.5f, 0.5f, 10}, {0, 0, 1}, {1, 1, 50}, {0.25f, 0.8f, 3.5f}, {1.2f, -0.3f, 7}};
  for (const CamCase& c : kCameras) {
    Camera* cam = Make(c.pos, c.euler, c.ortho, c.sizeOrFov, c.rect);
    for (Vec3 v : viewportPoints) {
      std::string what = std::string(c.name) + " at viewport (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " +
                         std::to_string(v.z) + ")";
      Vec3 world = cam->ViewportToWorldPoint(v);
      ExpectNear(cam->WorldToViewportPoint(world), v, 1e-4f, what);
      Vec3 screen = cam->ViewportToScreenPoint(v);
      ExpectNear(cam->WorldToScreenPoint(world), screen, 0.05f, what);
      // The tolerance grows with the point's distance from the origin, because float error grows
      // with the size of the coordinates. A fixed 1e-3 would be tighter for far points than for
      // near ones.
      ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f * (1 + world.Length()), what);
      // The z of viewport and screen points is the distance along the camera's forward axis.
      Vec3 fwd = cam->sceneObject()->forward();
      EXPECT_NEAR(Vec3::Dot(world - cam->sceneObject()->position(), fwd), v.z, 1e-3f) << what;
    }
    Destroy(cam->sceneObject());
    Step();
  }
}

TEST_F(CameraTest, KnownProjectionsAtTheDesignSize) {
  // A 90-degree camera sees tan(45) = 1 unit up and 16/9 units right at distance 1.
  Camera* p = Make({0, 0, 0}, {0, 0, 0}, false, 90);
  EXPECT_FLOAT_EQ(p->aspect(), 1280.0f / 720.0f);
  ExpectNear(p->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, 1e-6f, "centre");
  // At depth 10 the view reaches 10 up and 10 * 16/9 to the right, which is the corner (1, 1). The
  // next check mirrors it at depth 20 and lands on pixel (0, 0).
  ExpectNear(p->WorldToViewportPoint({10 * 1280.0f / 720.0f, 10, 10}), {1, 1, 10}, 1e-5f, "upper right corner");
  ExpectNear(p->WorldToScreenPoint({-20 * 1280.0f / 720.0f, -20, 20}), {0, 0, 20}, 1e-3f, "lower left corner");
  ExpectNear(p->WorldToScreenPoint({0, 0, 4}), {640, 360, 4}, 1e-3f, "screen centre");

  // The UI camera of half the screen height: one world unit is one pixel.
  Camera* ui = Make({0, 0, 0}, {0, 0, 0}, true, 360);
  ExpectNear(ui->WorldToScreenPoint({0, 0, 5}), {640, 360, 5}, 1e-3f, "ui centre");
  // From the centre (640, 360), 100 units right and 50 down give (740, 310). Depth does not change
  // the scale of an orthographic view.
  ExpectNear(ui->WorldToScreenPoint({100, -50, 1}), {740, 310, 1}, 1e-3f, "ui offset");
  ExpectNear(ui->ScreenToWorldPoint({1280, 720, 0}), {640, 360, 0}, 1e-3f, "ui corner");

  // A camera turned round (yaw 180) sees +x on its left.
  Camera* back = Make({0, 0, 0}, {0, 180, 0}, false, 90);
  // The camera now looks along -z, so a point at z = -1 lies 1 unit in front of it and its depth
  // is positive.
  Vec3 v = back->WorldToViewportPoint({1, 0, -1});
  EXPECT_LT(v.x, 0.5f);
  EXPECT_NEAR(v.z, 1, 1e-5f);
  // Behind the camera the distance is negative.
  EXPECT_LT(p->WorldToViewportPoint({0, 0, -3}).z, 0);
}

TEST_F(CameraTest, AgreesWithTheProjectionMatrices) {
  const Vec3 worldPoints[] = {{0, 0, 10}, {3, -2, 25}, {-7, 4, 8}, {0.5f, 0.5f, 400}, {12, 1, 60}};
  for (const CamCase& c : kCameras) {
    Camera* cam = Make(c.pos, c.euler, c.ortho, c.sizeOrFov, c.rect);
    // The view matrix stands on the right because it applies to the point first; swapping the
    // factors would project before moving into camera space.
    Mat4 pv = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (Vec3 local : worldPoints) {
      // The points are given in camera space and moved into the world, so they lie in front of the
      // camera whatever its pose.
      Vec3 w = cam->CameraLocalToWorld(local);
      Vec4 clip = pv.Multiply({w.x, w.y, w.z, 1});
      // Dividing by w gives coordinates from -1 to 1. Adding 1 and halving maps them to the
      // viewport's 0 to 1, so the centre 0 becomes 0.5.
      Vec3 ndc{clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
      Vec3 v = cam->WorldToViewportPoint(w);
      std::string what = c.name;
      EXPECT_NEAR(v.x, (ndc.x + 1) * 0.5f, 1e-4f) << what;
      EXPECT_NEAR(v.y, (ndc.y + 1) * 0.5f, 1e-4f) << what;
      // Camera space looks down -z in the matrix convention.
      Vec4 eye = cam->worldToCameraMatrix().Multiply({w.x, w.y, w.z, 1});
      EXPECT_NEAR(-eye.z, v.z, 1e-3f) << what;
    }
    Destroy(cam->sceneObject());
    Step();
  }
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughThePoint) {
  for (const CamCase& c : kCameras) {
    Camera* cam = Make(c.pos, c.euler, c.ortho, c.sizeOrFov, c.rect);
    // These are pixels of the whole screen. For a camera with a smaller rect some fall outside it,
    // as (0, 0) does for the right half, and the ray is expected to hold there too.
    for (Vec2 s : {Vec2{640, 360}, Vec2{0, 0}, Vec2{1000, 100}, Vec2{900, 700}}) {
      Ray r = cam->ScreenPointToRay(s);
      EXPECT_NEAR(r.direction.Length(), 1, 1e-5f) << c.name;
      ExpectNear(r.origin, cam->ScreenToWorldPoint({s.x, s.y, cam->nearClipPlane}), 1e-3f, c.name);
      Vec3 far = cam->ScreenToWorldPoint({s.x, s.y, 80});
      Vec3 toFar = far - r.origin;
      // The far point lies on the ray: no component across it.
      Vec3 across = toFar - r.direction * Vec3::Dot(toFar, r.direction);
      EXPECT_LT(across.Length(), 1e-2f) << c.name;
      EXPECT_GT(Vec3::Dot(toFar, r.direction), 0) << c.name;
      // Orthographic rays are parallel, so each pixel gives the camera's forward axis; in
      // perspective the direction changes with the pixel.
      if (c.ortho) ExpectNear(r.direction, cam->sceneObject()->forward(), 1e-5f, c.name);
    }
    Destroy(cam->sceneObject());
    Step();
  }
}

TEST_F(CameraTest, TheViewportRectSetsThePixelRectAndTheAspect) {
  Camera* half = Make({0, 0, 0}, {0, 0, 0}, false, 60, {0.5f, 0, 0.5f, 1});
  EXPECT_EQ(half->pixelRect(), (Rect{640, 0, 640, 720}));
  // The aspect comes from the camera's own pixel rect, 640 by 720, and not from the whole screen.
  EXPECT_FLOAT_EQ(half->aspect(), 640.0f / 720.0f);
  ExpectNear(half->ViewportToScreenPoint({0, 0, 1}), {640, 0, 1}, 1e-4f, "lower left of the right half");
  // The middle of the right half is 640 + 640 / 2 = 960.
  ExpectNear(half->WorldToScreenPoint({0, 0, 10}), {960, 360, 10}, 1e-3f, "centre of the right half");
  // A rect reaching past the screen is clipped to it.
  Camera* clipped = Make({0, 0, 0}, {0, 0, 0}, true, 5, {0.75f, 0.5f, 0.5f, 1});
  // The rect spans 0.75 to 1.25 across and 0.5 to 1.5 up. Cut off at 1, it keeps a quarter of the
  // width, 320 pixels, and half the height, 360.
  EXPECT_EQ(clipped->pixelRect(), (Rect{960, 360, 320, 360}));
  // The screen follows the current resolution.
  Screen::Current().SetResolution(1920, 1080);
  // The camera was made at the old size, so its pixel rect is not fixed at creation: half of 1920
  // is 960.
  EXPECT_EQ(half->pixelRect(), (Rect{960, 0, 960, 1080}));
}

TEST_F(CameraTest, DrawsOnlyTheLayersOfItsCullingMask) {
  Camera* c = Make({0, 0, 0}, {0, 0, 0}, false, 60);
  // Bit n of the mask stands for layer n, so this camera draws layers 22 and 31 and no others.
  c->cullingMask = (1 << 22) | (1 << 31);
  EXPECT_TRUE(c->Draws(22));
  EXPECT_TRUE(c->Draws(31));
  EXPECT_FALSE(c->Draws(0));
  // -1 and 32 lie outside the layer range 0 to 31. Shifting a 32-bit value by such an amount is
  // undefined in C++, and the expected answer is a plain false.
  EXPECT_FALSE(c->Draws(-1));
  EXPECT_FALSE(c->Draws(32));
}

}  // namespace
