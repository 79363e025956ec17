/*
 * Builds camera states from table rows, recomputes them each frame and measures how much road the
 * camera sees. The templates are read once, and a state asked for by name is a clone that goes
 * through Init and Place again. Each frame, UpdateCamera or TransUpdateCamera first lets the state
 * refresh itself from the level's live generals, then copies the result to the battle camera. The
 * follow states keep the offset from focus to camera fixed and move the focus.
 */
#include "battle/CamStates.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/AABB2D.h"
#include "core/DataUtils.h"
#include "core/MathUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"
#include "resources/ResTableContainer.h"

using plat::Quat;
using plat::Vec2;
using plat::Vec3;

namespace {

constexpr float kMax = std::numeric_limits<float>::max();

// Where the ray meets the plane through the origin with that normal; false when it runs parallel
// to it or away from it.
bool RayToPlane(Vec3 origin, Vec3 dir, Vec3 normal, Vec3& hit) {
  // Solves origin + dir * t on the plane. From height 10 with dir.y -0.5 and an upward normal,
  // denom is -0.5 and t is 20. On false, hit is left untouched.
  const float denom = Vec3::Dot(dir, normal);
  if (std::fabs(denom) < 1e-12f) return false;
  const float t = -Vec3::Dot(origin, normal) / denom;
  if (t < 0) return false;
  hit = origin + dir * t;
  return true;
}

struct CamDictState {
  // Says that reading was tried, not that it succeeded.
  bool loaded = false;
  std::map<std::string, std::shared_ptr<BattleCamera::Cam>> templates;
};
CamDictState& DictState() {
  static CamDictState s;
  return s;
}

}  // namespace

// ---- construction ----

std::shared_ptr<BattleCamera::Cam> BattleCamera::Cam::Create(const std::string& camType, Vec3 initPos,
                                                             Quat initRotation, float initFov, float minFov,
                                                             float maxFov, Vec3 offset) {
  std::shared_ptr<Cam> c;
  if (camType == "static")
    c = std::make_shared<CamStatic>();
  else if (camType == "player_maxmin")
    c = std::make_shared<CamPlayerMaxMin>();
  else if (camType == "player_z")
    c = std::make_shared<CamPlayerZ>();
  else {
    plat::EngineLog::Error("not such camType " + camType);
    return nullptr;
  }
  c->Init(initPos, initRotation, initFov, minFov, maxFov, offset);
  return c;
}

void BattleCamera::Cam::Init(Vec3 initPos, Quat initRotation, float initFov, float initMinFov, float initMaxFov,
                             Vec3 initOffset) {
  pos = initPos;
  rot = initRotation;
  fov = initFov;
  // A limit of zero or below falls back to the initial view angle: 40 with limits -1 and -1 gives
  // the range 40 to 40, so spreading generals change nothing.
  minFov = initMinFov > 0 ? initMinFov : initFov;
  maxFov = initMaxFov > 0 ? initMaxFov : initFov;
  offset = initOffset;
  focusPos = focusToPos = Vec3{};
  // Comes last because the overrides cast their ray from pos and rot; on a miss the focus values
  // stay at the zeros set above.
  Place();
}

void BattleCamera::CamPlayerZ::Place() {
  Vec3 hit;
  if (RayToPlane(pos, rot * Vec3::Forward(), Vec3::Up(), hit)) {
    // Afterwards focusPos + focusToPos equals pos again, so Update can slide the camera along z
    // without changing its height or angle.
    focusPos = hit;
    focusToPos = pos - hit;
  }
}

void BattleCamera::CamPlayerMaxMin::Place() {
  Vec3 hit;
  if (RayToPlane(pos, rot * Vec3::Forward(), Vec3::Right(), hit)) {
    // The height of the hit is dropped before focusToPos is taken, so the sum still gives back pos
    // exactly.
    focusPos = Vec3{hit.x, 0, hit.z};
    focusToPos = pos - focusPos;
  }
}

// ---- per frame ----

bool BattleCamera::Cam::GetActivePlayerMaxMin(Vec2& min, Vec2& max) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!d) return false;
  return d->GetMaxMinOfLiveWujiangPlayers(min, max);
}

void BattleCamera::CamPlayerZ::Update() {
  LevelBehaviour* d = LevelBehaviour::instance();
  hasPlayer = d && d->GetMaxMinOfLiveWujiangPlayers(min, max);
  // With nobody alive the state keeps its last focus and position, and the filter takes no new
  // value.
  if (!hasPlayer) return;
  // The y of the bounds is world z. Bounds from 10 to 20 with offset.z 3 feed 18 to the filter.
  focusPos.z = zFilter.Filter(0.5f * max.y + 0.5f * min.y + offset.z);
  pos = focusPos + focusToPos;
}

// Answers from the bounds of the last Update without asking the level again; false before the
// first one.
bool BattleCamera::CamPlayerZ::GetActivePlayerMaxMin(Vec2& outMin, Vec2& outMax) {
  outMin = min;
  outMax = max;
  return hasPlayer;
}

void BattleCamera::CamPlayerMaxMin::Update() {
  LevelBehaviour* d = LevelBehaviour::instance();
  hasPlayer = d && d->GetMaxMinOfLiveWujiangPlayers(min, max);
  if (!hasPlayer) return;
  const Vec2 centre = (min + max) * 0.5f;
  focusPos = vec3Filter.Filter(Vec3{centre.x, 0, centre.y} + offset);
  pos = focusPos + focusToPos;
  // The diagonal of the bounds sets the zoom, full at 15 units. With limits 30 and 50, a diagonal
  // of 7.5 asks for 40, and anything from 15 up for 50.
  const float spread = plat::Clamp01((max - min).Length() / 15.0f);
  fov = floatFilter.Filter(minFov + (maxFov - minFov) * spread);
}

bool BattleCamera::CamPlayerMaxMin::GetActivePlayerMaxMin(Vec2& outMin, Vec2& outMax) {
  outMin = min;
  outMax = max;
  return hasPlayer;
}

void BattleCamera::Cam::UpdateCamera(BattleCamera& bc) {
  // Leaves before Update, so the state's filters also stand still while the look slot is taken.
  if (bc.lookAt.Running()) return;
  Update();
  bc.focusPos = focusPos;
  bc.focusToPos = focusToPos;
  bc.pos = pos;
  if (plat::SceneObject* o = bc.sceneObject()) o->SetRotation(rot);
  if (plat::Camera* cam = bc.Camera()) cam->fieldOfView = fov;
}

void BattleCamera::Cam::TransUpdateCamera(Cam& from, Cam& to, float t, BattleCamera& bc) {
  // Both states go on following the generals during the blend, so neither end is stale when t
  // reaches it.
  from.Update();
  to.Update();
  bc.focusPos = Vec3::Lerp(from.focusPos, to.focusPos, t);
  bc.pos = Vec3::Lerp(from.pos, to.pos, t);
  // Derived from the two blended points, which keeps pos equal to focusPos + focusToPos on the
  // battle camera.
  bc.focusToPos = bc.pos - bc.focusPos;
  if (plat::SceneObject* o = bc.sceneObject()) o->SetRotation(Quat::Slerp(from.rot, to.rot, t));
  if (plat::Camera* cam = bc.Camera()) cam->fieldOfView = from.fov + (to.fov - from.fov) * t;
}

// ---- the visible road ----

namespace {

// The ground z under a screen point (from the near plane), or nothing when the ray misses.
bool GroundZ(const plat::Camera& camera, Vec2 screen, float& z) {
  const plat::Ray r = camera.ScreenPointToRay(screen);
  Vec3 hit;
  if (!RayToPlane(r.origin, r.direction, Vec3::Up(), hit)) return false;
  z = hit.z;
  return true;
}

float LenBetween(const plat::Camera& camera, Vec2 a, Vec2 b) {
  float za = 0, zb = 0;
  if (!GroundZ(camera, a, za) || !GroundZ(camera, b, zb)) return kMax;
  return std::fabs(za - zb);
}

}  // namespace

// Projects the road's edges, x = -w and x = w, onto the screen. If a screen diagonal has both
// corners on the road, its ground length in z is the answer; otherwise the longer of the two edge
// lines, cut to the screen, is measured.
float BattleCamera::Cam::GetCamLenZISO(const plat::Camera& camera) {
  using LocalUtils::AdditionalMath::AABB2D;
  using LocalUtils::AdditionalMath::MathUtil;
  const float z0 = camera.sceneObject() ? camera.sceneObject()->position().z : 0.0f;
  const LevelBehaviour* d = LevelBehaviour::instance();
  const float w = d ? d->RoadMaxX() : 6.0f;
  auto screenOf = [&camera](Vec3 p) {
    const Vec3 s = camera.WorldToScreenPoint(p);
    return Vec2{s.x, s.y};
  };
  const Vec2 a = screenOf(Vec3{-w, 0, z0 - 20});
  const Vec2 a2 = screenOf(Vec3{-w, 0, z0 + 20});
  const Vec2 b = screenOf(Vec3{w, 0, z0 - 20});
  // The direction of the left edge serves for the right one too, so the edges are treated as
  // parallel on screen.
  const Vec2 dir = (a2 - a).Normalized();
  auto inside = [&](Vec2 p) {
    const float ca = MathUtil::Cross(dir, p - a);
    const float cb = MathUtil::Cross(dir, p - b);
    // A point between the edges gives cross products of opposite sign. Either order passes, so the
    // direction's sense does not matter, and a point exactly on an edge counts as inside.
    return (ca <= 0 && cb >= 0) || (ca >= 0 && cb <= 0);
  };
  const auto W = static_cast<float>(plat::Screen::Current().width());
  const auto H = static_cast<float>(plat::Screen::Current().height());
  if (inside(Vec2{0, 0}) && inside(Vec2{W, H})) return LenBetween(camera, Vec2{0, 0}, Vec2{W, H});
  if (inside(Vec2{0, H}) && inside(Vec2{W, 0})) return LenBetween(camera, Vec2{0, H}, Vec2{W, 0});
  std::array<Vec2, 2> left{};
  std::array<Vec2, 2> right{};
  AABB2D::GetInterectP(0, 0, W, H, a, dir, left);
  AABB2D::GetInterectP(0, 0, W, H, b, dir, right);
  const bool useLeft = (left[0] - left[1]).SqrLength() > (right[0] - right[1]).SqrLength();
  const std::array<Vec2, 2>& pair = useLeft ? left : right;
  return LenBetween(camera, pair[0], pair[1]);
}

float BattleCamera::Cam::GetCamLenZISO1(const plat::Camera& camera) {
  const Vec3 a = camera.ViewportToScreenPoint(Vec3{0, 0, 0});
  const Vec3 b = camera.ViewportToScreenPoint(Vec3{1, 1, 0});
  return LenBetween(camera, Vec2{a.x, a.y}, Vec2{b.x, b.y});
}

// Measures along the bottom edge of the view only, so a level camera facing straight along z gets
// 0.
float BattleCamera::Cam::GetCamLenZHorizon(const plat::Camera& camera) {
  const Vec3 a = camera.ViewportToScreenPoint(Vec3{0, 0, 0});
  const Vec3 b = camera.ViewportToScreenPoint(Vec3{1, 0, 0});
  return LenBetween(camera, Vec2{a.x, a.y}, Vec2{b.x, b.y});
}

// ---- templates ----

const std::map<std::string, std::shared_ptr<BattleCamera::Cam>>& BattleCamera::CamDict::Templates() {
  CamDictState& st = DictState();
  if (st.loaded) return st.templates;
  // Set before reading: a missing table or column leaves an empty set that is not asked for again
  // until Reset.
  st.loaded = true;
  std::shared_ptr<IResTable> tbl = ResTableContainer::GetTable(kTable);
  if (!tbl) return st.templates;
  const auto names = tbl->GetCol("camName");
  if (!names) return st.templates;
  for (const std::string& camName : *names) {
    const auto row = tbl->GetRowAll(camName);
    if (!row) continue;
    auto cell = [&row](size_t i) -> std::string_view { return i < row->size() ? std::string_view((*row)[i]) : ""; };
    auto num = [&cell](size_t i, float def) { return LocalUtils::Utils::TryParse(cell(i), def); };
    const Vec3 p{num(1, 0), num(2, 0), num(3, 0)};
    const Quat r = Quat::Euler(num(4, 0), num(5, 0), num(6, 0));
    const Vec3 off{num(10, 0), num(11, 0), num(12, 0)};
    // Cells 8 and 9 default to -1, which Init turns into the view angle of cell 7. A row of
    // unknown kind is logged by Create and skipped; the rest still load.
    if (auto c = Cam::Create(std::string(cell(0)), p, r, num(7, 40), num(8, -1), num(9, -1), off)) {
      c->name = camName;
      st.templates[camName] = std::move(c);
    }
  }
  return st.templates;
}

std::shared_ptr<BattleCamera::Cam> BattleCamera::CamDict::NewInstance(const std::string& camName) {
  const auto& t = Templates();
  auto it = t.find(camName);
  if (it == t.end() || !it->second) return nullptr;
  // Callers move and filter their own copy, so the shared template keeps its starting pose.
  std::shared_ptr<Cam> c = it->second->Clone();
  c->name = camName;
  return c;
}

// Clones already handed out live on, but entries reached through a reference from Templates are
// gone.
void BattleCamera::CamDict::Reset() { DictState() = CamDictState{}; }
