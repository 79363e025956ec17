#include "platform/physics/detail/World.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"

namespace plat {

namespace {

int64_t Key(int32_t x, int32_t z) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z));
}
int32_t KeyX(int64_t k) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(k) >> 32)); }
int32_t KeyZ(int64_t k) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(k))); }

// Both halves of the key reach the low bits that the table takes: the product's low bits come from
// the key's low half (z) alone, so its high half is folded down onto them.
size_t Hash(int64_t k) {
  const uint64_t h = static_cast<uint64_t>(k) * 0x9e3779b97f4a7c15ULL;
  return static_cast<size_t>(h ^ (h >> 32));
}

bool CellOf(float v, int32_t& out) {
  const float f = std::floor(v / PhysicsWorld::kCellSize);
  if (!(f >= -1e9f && f <= 1e9f)) return false;
  out = static_cast<int32_t>(f);
  return true;
}

bool OverlapXZ(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

WorldShape Translated(const WorldShape& s, Vec3 by) {
  WorldShape m = s;
  m.a = s.a + by;
  m.b = s.b + by;
  m.center = s.center + by;
  return m;
}

Bounds Shifted(const Bounds& b, Vec3 by) { return {b.min + by, b.max + by}; }

// To the bit, so that a shape that compares the same gives every test the same answer.
bool SameShape(const WorldShape& s, const WorldShape& t) {
  return s.kind == t.kind && SameBits(s.center, t.center) && SameBits(s.axes[0], t.axes[0]) &&
         SameBits(s.axes[1], t.axes[1]) && SameBits(s.axes[2], t.axes[2]) && SameBits(s.half, t.half) &&
         SameBits(s.a, t.a) && SameBits(s.b, t.b) && SameBits(s.radius, t.radius);
}

bool Gone(const Collider* c, const SceneObject* o) { return c->destroyPending() || o->destroyPending(); }

// A side of a lasting contact found with nothing to call on it, its object's components as they
// were then (quiet holds their stamp plus one; 0: not known).
bool Quiet(const SceneObject* o, uint64_t quiet) { return o && quiet == o->componentsStamp() + 1; }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  table_.assign(256, -1);
  hook_ = engine.driver().AddHook(FrameDriver::Slot::Physics, "physics",
                                  [this] { Step(engine_.clock().fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() { engine_.driver().RemoveHook(hook_); }

PhysicsWorld* PhysicsWorld::FindCurrent() {
  return Engine::Exists() ? Engine::Current().FindService<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------- membership

std::vector<PhysicsWorld::Used>::iterator PhysicsWorld::UsedAt(int32_t slot) {
  return std::lower_bound(used_.begin(), used_.end(), slot, [](const Used& u, int32_t at) { return u.slot < at; });
}

void PhysicsWorld::Add(Collider* c) {
  if (c->slot_ >= 0) return;
  int32_t i;
  if (!free_.empty()) {
    i = free_.back();  // the lowest free slot
    free_.pop_back();
  } else {
    i = static_cast<int32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[i];
  s = Slot{};
  s.collider = c;
  s.object = c->sceneObject();
  s.id = c->creationIndex();
  s.controller = c->kind_ == Collider::Kind::Controller;
  s.pending = true;
  c->slot_ = i;
  used_.insert(UsedAt(i), Used{i, c, s.object});
  ++live_;
  Changed(i);
  if (s.controller) ++controllers_;
  UpdateBodied(s.object);
  // Placed on the grid at the next physics work: its fields are usually set after it joins.
  pending_.push_back(i);
}

void PhysicsWorld::Remove(Collider* c) {
  const int32_t i = c->slot_;
  if (i < 0) return;
  Slot& s = slots_[i];
  if (s.inGrid) GridRemove(i);
  if (s.controller) --controllers_;
  --live_;
  Changed(i);
  SceneObject* o = s.object;
  const bool controller = s.controller;
  s = Slot{};
  free_.insert(std::upper_bound(free_.begin(), free_.end(), i, std::greater<>()), i);
  used_.erase(UsedAt(i));
  c->slot_ = -1;
  if (controller && o) UpdateBodied(o);
}

void PhysicsWorld::UpdateBodied(SceneObject* o) {
  using Role = Component::PhysicsRole;
  auto asCollider = [](Component* comp) {
    return comp->physicsRole() == Role::Collider ? static_cast<Collider*>(comp) : nullptr;
  };
  bool carries = false;
  for (const auto& comp : o->components())
    if (comp->isActiveAndEnabled() && !comp->destroyPending() &&
        (comp->physicsRole() == Role::Body ||
         (asCollider(comp.get()) && asCollider(comp.get())->kind_ == Collider::Kind::Controller))) {
      carries = true;
      break;
    }
  for (const auto& comp : o->components())
    if (Collider* c = asCollider(comp.get()); c && c->slot_ >= 0) {
      Slot& s = slots_[c->slot_];
      if (s.bodied == carries) continue;
      s.bodied = carries;
      Changed(c->slot_);
      if (s.inGrid) {
        GridRemove(c->slot_);
        GridInsert(c->slot_);
      }
    }
}

namespace {

bool CreatedBefore(const Rigidbody* x, const Rigidbody* y) { return x->creationIndex() < y->creationIndex(); }

// Puts b into (or takes it out of) a list of bodies in creation order.
void Insert(std::vector<Rigidbody*>& list, Rigidbody* b) {
  auto at = std::lower_bound(list.begin(), list.end(), b, CreatedBefore);
  if (at == list.end() || *at != b) list.insert(at, b);
}

void Erase(std::vector<Rigidbody*>& list, Rigidbody* b) { list.erase(std::remove(list.begin(), list.end(), b), list.end()); }

}  // namespace

void PhysicsWorld::AddBody(Rigidbody* b) {
  Insert(bodies_, b);
  if (!b->isKinematic) Insert(moving_, b);
  if (b->sceneObject()) UpdateBodied(b->sceneObject());
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
  Erase(bodies_, b);
  Erase(moving_, b);
  if (b->sceneObject()) UpdateBodied(b->sceneObject());
}

void PhysicsWorld::KinematicChanged(Rigidbody* b) {
  if (!std::binary_search(bodies_.begin(), bodies_.end(), b, CreatedBefore)) return;
  if (b->isKinematic)
    Erase(moving_, b);
  else
    Insert(moving_, b);
}

// ---------------------------------------------------------------- the grid

bool PhysicsWorld::CellRange(const Bounds& b, int32_t& x0, int32_t& z0, int32_t& x1, int32_t& z1) const {
  if (!CellOf(b.min.x, x0) || !CellOf(b.min.z, z0) || !CellOf(b.max.x, x1) || !CellOf(b.max.z, z1)) return false;
  return static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) <= kMaxCells;
}

// The probe is made in line in every walk of the grid (hundreds of thousands of look-ups a
// battle); adding a cell is not.
[[gnu::always_inline]] inline int32_t PhysicsWorld::FindCell(int64_t key, bool create) {
  const size_t mask = table_.size() - 1;
  size_t h = Hash(key) & mask;
  while (table_[h] >= 0) {
    if (cells_[table_[h]].key == key) return table_[h];
    h = (h + 1) & mask;
  }
  if (!create) return -1;
  return AddCell(key, h);
}

int32_t PhysicsWorld::AddCell(int64_t key, size_t h) {
  size_t mask = table_.size() - 1;
  if ((cells_.size() + 1) * 2 > table_.size()) {
    table_.assign(table_.size() * 2, -1);
    mask = table_.size() - 1;
    for (size_t c = 0; c < cells_.size(); ++c) {
      size_t k = Hash(cells_[c].key) & mask;
      while (table_[k] >= 0) k = (k + 1) & mask;
      table_[k] = static_cast<int32_t>(c);
    }
    h = Hash(key) & mask;
    while (table_[h] >= 0) h = (h + 1) & mask;
  }
  cells_.push_back(Cell{key, {}});
  table_[h] = static_cast<int32_t>(cells_.size() - 1);
  return table_[h];
}

void PhysicsWorld::GridInsert(int32_t i) {
  Slot& s = slots_[i];
  s.inGrid = true;
  if (s.oversize) {
    oversize_.push_back(i);
    return;
  }
  const Entry e = EntryOf(i);
  for (int32_t x = s.cx0; x <= s.cx1; ++x)
    for (int32_t z = s.cz0; z <= s.cz1; ++z) cells_[FindCell(Key(x, z), true)].entries.push_back(e);
}

PhysicsWorld::Entry PhysicsWorld::EntryOf(int32_t i) const {
  const Slot& s = slots_[i];
  const int8_t layer = s.layer >= 0 && s.layer < 32 ? static_cast<int8_t>(s.layer) : int8_t{-1};
  return Entry{i, s.fat.min.x, s.fat.min.z, s.fat.max.x, s.fat.max.z, s.cx0, s.cz0, s.trigger, s.bodied, layer};
}

void PhysicsWorld::GridRemove(int32_t i) {
  Slot& s = slots_[i];
  s.inGrid = false;
  if (s.oversize) {
    auto it = std::find(oversize_.begin(), oversize_.end(), i);
    if (it != oversize_.end()) oversize_.erase(it);
    return;
  }
  for (int32_t x = s.cx0; x <= s.cx1; ++x)
    for (int32_t z = s.cz0; z <= s.cz1; ++z)
      if (int32_t c = FindCell(Key(x, z), false); c >= 0) {
        auto& v = cells_[c].entries;
        for (size_t k = 0; k < v.size(); ++k)
          if (v[k].slot == i) {
            v[k] = v.back();
            v.pop_back();
            break;
          }
      }
}

void PhysicsWorld::RebuildGrid() {
  cells_.clear();
  table_.assign(256, -1);
  oversize_.clear();
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].inGrid) GridInsert(static_cast<int32_t>(i));
}

Collider::ShapeParams PhysicsWorld::ParamsOf(const Collider& c) {
  switch (c.kind_) {
    case Collider::Kind::Box: return static_cast<const BoxCollider&>(c).BoxCollider::shapeParams();
    case Collider::Kind::Sphere: return static_cast<const SphereCollider&>(c).SphereCollider::shapeParams();
    case Collider::Kind::Capsule: return static_cast<const CapsuleCollider&>(c).CapsuleCollider::shapeParams();
    case Collider::Kind::Controller:
      return static_cast<const CharacterController&>(c).CharacterController::shapeParams();
    case Collider::Kind::Other: break;
  }
  return c.shapeParams();
}

// Most shapes have not changed since they were last refreshed: that test is made in line in the
// callers, and only a changed shape takes the call (with the saving and restoring of registers that
// the rest needs).
inline void PhysicsWorld::Refresh(int32_t i) {
  Slot& s = slots_[i];
  s.pending = false;
  const bool trigger = s.collider->isTrigger;
  const int32_t layer = s.object->layer();
  const bool gone = Gone(s.collider, s.object);
  if (gone != s.gone) Changed(i);
  s.gone = gone;
  const uint64_t stamp = s.object->poseStamp();
  const Collider::ShapeParams params = ParamsOf(*s.collider);
  if (Holds(s, stamp, params)) {
    if (s.inGrid && s.trigger == trigger && s.layer == layer) return;
    Place(i, trigger, layer);
    return;
  }
  Reshape(i, trigger, layer, stamp, params);
}

void PhysicsWorld::Reshape(int32_t i, bool trigger, int32_t layer, uint64_t stamp, const Collider::ShapeParams& params) {
  Slot& s = slots_[i];
  WorldShape w;
  if (!s.collider->GetWorldShape(w)) {
    if (s.hasShape || s.inGrid) Changed(i);
    s.hasShape = false;
    s.trigger = trigger;
    s.layer = layer;
    if (s.inGrid) GridRemove(i);
    return;
  }
  if (!s.hasShape || !SameShape(s.shape, w)) Changed(i);
  s.shape = w;
  s.hasShape = true;
  s.bounds = w.bounds();
  s.poseStamp = stamp;
  s.params = params;
  if (s.inGrid && s.fat.Contains(s.bounds) && s.trigger == trigger && s.layer == layer) return;
  Place(i, trigger, layer);
}

bool PhysicsWorld::Holds(const Slot& s, uint64_t stamp, const Collider::ShapeParams& params) {
  return s.hasShape && stamp == s.poseStamp && SameBits(params.center, s.params.center) &&
         SameBits(params.size, s.params.size);
}

void PhysicsWorld::Place(int32_t i, bool trigger, int32_t layer) {
  Slot& s = slots_[i];
  Changed(i);
  // Placed again, a margin larger than its box, so that small moves keep it where it is.
  const Bounds fat = s.bounds.Expanded(kMargin);
  int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  const bool over = !CellRange(fat, x0, z0, x1, z1);
  if (s.inGrid && !s.oversize && !over && s.cx0 == x0 && s.cz0 == z0 && s.cx1 == x1 && s.cz1 == z1) {
    // In the same cells: each cell is left as taking the entry out and adding it again would
    // leave it (the last entry in the old one's place, the new one last), without either search.
    s.trigger = trigger;
    s.layer = layer;
    s.fat = fat;
    const Entry e = EntryOf(i);
    for (int32_t x = x0; x <= x1; ++x)
      for (int32_t z = z0; z <= z1; ++z) {
        auto& v = cells_[FindCell(Key(x, z), true)].entries;
        size_t k = 0;
        while (k < v.size() && v[k].slot != i) ++k;
        if (k == v.size()) {
          v.push_back(e);
        } else {
          v[k] = v.back();
          v.back() = e;
        }
      }
    return;
  }
  if (s.inGrid) GridRemove(i);
  s.trigger = trigger;
  s.layer = layer;
  s.fat = fat;
  s.oversize = over;
  s.cx0 = x0, s.cz0 = z0, s.cx1 = x1, s.cz1 = z1;
  GridInsert(i);
}

void PhysicsWorld::SyncAll() {
  // Most shapes have not changed, and telling so reads the collider and its object: scattered
  // lines, asked for a few shapes ahead so that their misses overlap. The walk takes the slots in
  // use from their own list, in the slots' order, without reading the free ones.
  constexpr size_t kAhead = 4;
  for (size_t k = 0, n = used_.size(); k < n; ++k) {
    if (k + kAhead < n) {
      const Used& next = used_[k + kAhead];
      next.collider->PrefetchFlags();
      __builtin_prefetch(&next.collider->isTrigger);
      next.object->PrefetchPose();
      __builtin_prefetch(&slots_[next.slot]);
    }
    Refresh(used_[k].slot);
  }
  pending_.clear();
  // Cells left behind by shapes that moved on are dropped once they far outnumber the shapes.
  if (cells_.size() > 1024 && cells_.size() > 16 * static_cast<size_t>(live_ + 1)) RebuildGrid();
}

void PhysicsWorld::BeforeQuery() {
  const bool inFrame = engine_.driver().inFrame();
  const int64_t frame = engine_.clock().frameCount();
  if (!inFrame || frame != syncFrame_) {
    SyncAll();
    syncFrame_ = inFrame ? frame : -1;
    return;
  }
  for (int32_t i : pending_)
    if (slots_[i].collider && slots_[i].pending) Refresh(i);
  pending_.clear();
}

void PhysicsWorld::GatherSolids(const Bounds& q, int layerMask, std::vector<int32_t>& out) {
  out.clear();
  NextMark();
  Collect(q, false, true, layerMask, true, [&out](int32_t i) {
    out.push_back(i);
    return false;
  });
}

void PhysicsWorld::NextMark() {
  if (++mark_ == 0) {
    for (Slot& s : slots_) s.mark = 0;
    mark_ = 1;
  }
}

template <class Sink>
bool PhysicsWorld::Collect(const Bounds& q, bool unbounded, bool byLayer, int layerMask, bool solidOnly, Sink&& sink) {
  auto visit = [&](int32_t i) {
    Slot& s = slots_[i];
    if (s.mark == mark_ || (byLayer && !Layers::InMask(s.layer, layerMask)) || (solidOnly && s.trigger)) return false;
    s.mark = mark_;
    return (unbounded || s.fat.Intersects(q)) && sink(i);
  };
  int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  bool all = unbounded;
  if (!all) {
    all = !CellOf(q.min.x, x0) || !CellOf(q.min.z, z0) || !CellOf(q.max.x, x1) || !CellOf(q.max.z, z1) ||
          static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > std::max<int64_t>(kMaxCells, live_);
  }
  if (all) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].inGrid && visit(static_cast<int32_t>(i))) return true;
    return false;
  }
  for (int32_t x = x0; x <= x1; ++x)
    for (int32_t z = z0; z <= z1; ++z)
      if (int32_t c = FindCell(Key(x, z), false); c >= 0)
        for (const Entry& e : cells_[c].entries)
          // An entry's layer is its shape's (out of range: -1, on no mask), so the shapes of other
          // layers are passed over without reading them.
          if ((!byLayer || Layers::InMask(e.layer, layerMask)) && !(solidOnly && e.trigger) && e.x0 <= q.max.x &&
              q.min.x <= e.x1 && e.z0 <= q.max.z && q.min.z <= e.z1 && visit(e.slot))
            return true;
  for (int32_t i : oversize_)
    if (visit(i)) return true;
  return false;
}

// ---------------------------------------------------------------- casts

template <class Visit, class Done>
void PhysicsWorld::Walk(const Bounds& start, Vec3 direction, float maxDistance, int layerMask, Visit&& visit,
                        Done&& done) {
  NextMark();
  if (!std::isfinite(maxDistance)) {
    Collect(start, true, true, layerMask, false, visit);
    done(maxDistance);
  } else {
    const float band = std::max(kCellSize, maxDistance / kMaxBands);
    for (float t0 = 0;;) {
      const float t1 = std::min(t0 + band, maxDistance);
      const Bounds q = Shifted(start, direction * t0).Union(Shifted(start, direction * t1)).Expanded(kCastMargin);
      Collect(q, false, true, layerMask, false, visit);
      if (done(t1) || !(t1 < maxDistance)) break;
      t0 = t1;
    }
  }
}

namespace {

// When a box moved from `moving` along a unit direction first meets the box `still`: +infinity
// when it never does, 0 when they meet at the start.
float EntryDistance(const Bounds& moving, Vec3 direction, const Bounds& still) {
  float enter = 0, leave = INFINITY;
  const float lo[3] = {moving.min.x, moving.min.y, moving.min.z}, hi[3] = {moving.max.x, moving.max.y, moving.max.z};
  const float slo[3] = {still.min.x, still.min.y, still.min.z}, shi[3] = {still.max.x, still.max.y, still.max.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  for (int k = 0; k < 3; ++k) {
    if (d[k] == 0) {
      if (hi[k] < slo[k] || lo[k] > shi[k]) return INFINITY;
      continue;
    }
    float a = (slo[k] - hi[k]) / d[k], b = (shi[k] - lo[k]) / d[k];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
  }
  return enter <= leave ? enter : INFINITY;
}

}  // namespace

// Both casts keep the nearest contact, the lower creation index on a tie. Each shape's contact is
// found as if it were the only shape (the best so far only cuts the search short), so the answer
// does not depend on the order in which the shapes are met. Within a band the shapes are tested
// in the order in which the cast's box reaches theirs, and a shape whose box the cast's box
// reaches only past the best contact so far is not tested at all. A cast for any contact tests
// the shapes as the walk hands them over, unsorted, and stops at the first contact: whether
// there is one does not depend on the order either.
template <class Test>
std::optional<RaycastHit> PhysicsWorld::Cast(const Bounds& start, Vec3 direction, float maxDistance, int layerMask,
                                             Test&& test, bool anyContact) {
  std::optional<RaycastHit> best;
  uint64_t bestId = 0;
  const Bounds moving = start.Expanded(kCastMargin);
  std::vector<std::pair<float, int32_t>>& band = castBand_;
  band.clear();
  // The walk hands over only shapes on the mask's layers. Whether a shape is being destroyed is
  // read only of the shapes that are tested: it takes the collider and its object, away from the
  // slots.
  auto visit = [&](int32_t i) {
    const Slot& s = slots_[i];
    if (!s.collider || !s.hasShape) return false;
    const float enter = EntryDistance(moving, direction, s.bounds);
    if (!(enter <= maxDistance)) return false;
    if (!anyContact) {
      band.emplace_back(enter, i);
      return false;
    }
    if (Gone(s.collider, s.object)) return false;
    ++stats.castShapeTests;
    ++stats.meetTests;
    if (!test(s, maxDistance)) return false;
    best = RaycastHit{};
    best->collider = s.collider;
    return true;
  };
  auto done = [&](float reached) {
    if (anyContact) return best.has_value();
    std::sort(band.begin(), band.end());
    for (const auto& [enter, i] : band) {
      if (best && enter > best->distance) break;
      const Slot& s = slots_[i];
      if (Gone(s.collider, s.object)) continue;
      ++stats.castShapeTests;
      std::optional<RaycastHit> hit = test(s, best ? best->distance : maxDistance);
      if (hit && (!best || hit->distance < best->distance || (hit->distance == best->distance && s.id < bestId))) {
        best = hit;
        best->collider = s.collider;
        bestId = s.id;
      }
    }
    band.clear();
    return best && best->distance <= reached;
  };
  Walk(start, direction, maxDistance, layerMask, visit, done);
  return best;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  BeforeQuery();
  return Cast(Bounds{ray.origin, ray.origin}, ray.direction, maxDistance, layerMask,
              [&](const Slot& s, float within) -> std::optional<RaycastHit> {
                auto t = RayHit(ray, within, s.shape);
                if (!t) return std::nullopt;
                return RaycastHit{nullptr, ray.GetPoint(*t), *t, {}};
              });
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(const WorldShape& capsule, Vec3 direction, float maxDistance,
                                                    int layerMask) {
  BeforeQuery();
  return Cast(capsule.bounds(), direction, maxDistance, layerMask,
              [&](const Slot& s, float within) -> std::optional<RaycastHit> {
                auto hit = Sweep(capsule, direction, maxDistance, s.shape, within);
                if (!hit) return std::nullopt;
                return RaycastHit{nullptr, hit->point, hit->distance, hit->normal};
              });
}

bool PhysicsWorld::CapsuleCastMeets(const WorldShape& capsule, Vec3 direction, float maxDistance, int layerMask,
                                    CastHint* hint) {
  BeforeQuery();
  const Bounds start = capsule.bounds();
  if (hint) {
    // The shapes held where the last searches' were, tested as the walk would test them.
    const Bounds moving = start.Expanded(kCastMargin);
    for (const int32_t at : hint->slots) {
      if (at < 0 || static_cast<size_t>(at) >= slots_.size()) continue;
      const Slot& s = slots_[at];
      if (!s.collider || !s.hasShape || !s.inGrid || !Layers::InMask(s.layer, layerMask) ||
          !(EntryDistance(moving, direction, s.bounds) <= maxDistance) ||
          Gone(s.collider, s.object))
        continue;
      ++stats.castShapeTests;
      ++stats.meetTests;
      if (SweepMeets(capsule, direction, maxDistance, s.shape)) return true;
    }
  }
  const Slot* met = nullptr;
  const bool meets = Cast(
                         start, direction, maxDistance, layerMask,
                         [&](const Slot& s, float) -> std::optional<RaycastHit> {
                           if (!SweepMeets(capsule, direction, maxDistance, s.shape)) return std::nullopt;
                           met = &s;
                           return RaycastHit{};
                         },
                         true)
                         .has_value();
  if (hint && met) {
    int32_t* kept = hint->slots;
    std::copy_backward(kept, kept + CastHint::kKept - 1, kept + CastHint::kKept);
    kept[0] = static_cast<int32_t>(met - slots_.data());
  }
  return meets;
}

// ---------------------------------------------------------------- the controller

Vec3 PhysicsWorld::Move(CharacterController& cc, Vec3 delta) {
  SceneObject* o = cc.sceneObject();
  if (!o || !cc.isActiveAndEnabled() || cc.destroyPending()) return {};
  BeforeQuery();
  const Vec3 start = o->position();
  // A unit's controller has mostly not moved since its last move placed it: then its slot holds
  // the shape it has now.
  WorldShape me;
  if (cc.slot_ >= 0 && Holds(slots_[cc.slot_], o->poseStamp(), ParamsOf(cc))) {
    me = slots_[cc.slot_].shape;
  } else if (!cc.GetWorldShape(me)) {
    o->SetPosition(start + delta);
    if (cc.slot_ >= 0) Refresh(cc.slot_);
    return delta;
  }
  const bool planar = delta.y == 0;
  const int layer = o->layer();
  constexpr float kOffset = CharacterController::kContactOffset;
  auto along = [planar](Vec3 n) {
    if (!planar) return n;
    const Vec3 f{n.x, 0, n.z};
    const float l = f.Length();
    return l > 1e-6f ? f / l : Vec3{};
  };
  std::vector<int32_t>& cands = moveCands_;
  std::vector<int32_t>& blockers = moveBlockers_;
  std::vector<Vec3>& touching = moveTouching_;
  std::vector<char>& inContact = moveInContact_;  // 1: in contact, 2: beyond the move's reach
  Vec3 moved{}, remaining = delta;
  for (int iter = 0; iter < 4; ++iter) {
    if (remaining.Length() <= 1e-7f) break;
    const WorldShape cur = Translated(me, moved);
    const Bounds here = cur.bounds();
    // Only solid shapes on layers that meet the controller's block it.
    GatherSolids(here.Union(Shifted(here, remaining)).Expanded(2 * kOffset), matrix.CollisionMask(layer), cands);
    blockers.clear();
    for (int32_t i : cands) {
      Slot& s = slots_[i];
      Collider* c = s.collider;
      if (!c || c == &cc || !s.hasShape || Gone(c, s.object) || s.object->IsChildOf(o)) continue;
      blockers.push_back(i);
    }
    // Blockers already in contact take away the part of the move that would go into them. Those
    // farther than the whole move (with room for the rounding between this distance and the
    // sweep's own first one) cannot stop it: the sweep would answer none for them.
    touching.clear();
    inContact.assign(blockers.size(), 0);
    const float beyond = (remaining.Length() + kOffset) * 1.001f + 1e-3f;
    for (size_t k = 0; k < blockers.size(); ++k) {
      ++stats.castShapeTests;
      const Separation sep = Distance(cur, slots_[blockers[k]].shape);
      if (sep.distance > beyond) inContact[k] = 2;
      if (sep.distance > kOffset) continue;
      inContact[k] = 1;
      const Vec3 n = along(sep.normal);
      touching.push_back(n);
      const float d = Vec3::Dot(remaining, n);
      if (d < 0) remaining -= n * d;
    }
    for (const Vec3& n : touching)
      if (Vec3::Dot(remaining, n) < -1e-7f) remaining = {};  // wedged between two of them
    const float len = remaining.Length();
    if (len <= 1e-7f) break;
    const Vec3 dir = remaining / len;
    std::optional<SweepHit> best;
    uint64_t bestId = 0;
    for (size_t k = 0; k < blockers.size(); ++k) {
      if (inContact[k] != 0) continue;
      const Slot& s = slots_[blockers[k]];
      auto hit = Sweep(cur, dir, best ? best->distance : len + kOffset, s.shape);
      if (hit && (!best || hit->distance < best->distance || (hit->distance == best->distance && s.id < bestId))) {
        best = hit;
        bestId = s.id;
      }
    }
    if (!best) {
      moved += remaining;
      break;
    }
    const float advance = std::clamp(best->distance - kOffset, 0.0f, len);
    moved += dir * advance;
    Vec3 left = dir * (len - advance);
    const Vec3 n = along(best->normal);
    const float d = Vec3::Dot(left, n);
    if (d < 0) left -= n * d;
    remaining = left;
  }
  o->SetPosition(start + moved);
  if (cc.slot_ >= 0) Refresh(cc.slot_);
  return moved;
}

// ---------------------------------------------------------------- the fixed step

void PhysicsWorld::Changed(int32_t i) {
  contactsStale_ = true;
  if (static_cast<size_t>(i) >= changedFlag_.size()) changedFlag_.resize(slots_.size(), 0);
  if (!changedFlag_[i]) {
    changedFlag_[i] = 1;
    changed_.push_back(i);
  }
}

void PhysicsWorld::Consider(int32_t i, int32_t j, std::vector<Found>& out) {
  Slot &a = slots_[i], &b = slots_[j];
  ++stats.pairTests;
  if ((!a.trigger && !b.trigger) || (!a.bodied && !b.bodied) || a.gone || b.gone || a.object == b.object) return;
  if (!matrix.Collides(a.layer, b.layer)) return;
  if (!a.bounds.Intersects(b.bounds) || !Overlaps(a.shape, b.shape)) return;
  if (a.id < b.id)
    out.push_back(Found{a.id, b.id, i, j});
  else
    out.push_back(Found{b.id, a.id, j, i});
}

void PhysicsWorld::ConsiderWithGrid(int32_t k, std::vector<Found>& out) {
  for (size_t j = 0; j < slots_.size(); ++j) {
    const Slot& s = slots_[j];
    if (!s.inGrid || s.oversize || !OverlapXZ(slots_[k].fat, s.fat)) continue;
    Consider(k, static_cast<int32_t>(j), out);
  }
}

bool PhysicsWorld::MayMeet(const Entry& a, const Entry& b, int32_t cx, int32_t cz) {
  if (a.x0 > b.x1 || b.x0 > a.x1 || a.z0 > b.z1 || b.z0 > a.z1) return false;
  // A pair is tested in one cell of the many it may share: the one holding the low corner of
  // where their grid boxes overlap.
  if (std::max(a.cx0, b.cx0) != cx || std::max(a.cz0, b.cz0) != cz) return false;
  if ((!a.trigger && !b.trigger) || (!a.bodied && !b.bodied) || !matrix.Collides(a.layer, b.layer)) {
    ++stats.pairTests;
    return false;
  }
  return true;
}

void PhysicsWorld::FindContacts(std::vector<Found>& out) {
  for (const Cell& cell : cells_) {
    const int32_t cx = KeyX(cell.key), cz = KeyZ(cell.key);
    const auto& in = cell.entries;
    for (size_t p = 0; p < in.size(); ++p)
      for (size_t q = p + 1; q < in.size(); ++q)
        if (MayMeet(in[p], in[q], cx, cz)) Consider(in[p].slot, in[q].slot, out);
  }
  for (size_t p = 0; p < oversize_.size(); ++p) {
    const int32_t k = oversize_[p];
    ConsiderWithGrid(k, out);
    for (size_t q = p + 1; q < oversize_.size(); ++q)
      if (OverlapXZ(slots_[k].fat, slots_[oversize_[q]].fat)) Consider(k, oversize_[q], out);
  }
  std::sort(out.begin(), out.end());
}

void PhysicsWorld::UpdateContacts(std::vector<Found>& found) {
  const auto changed = [this](int32_t i) { return changedFlag_[i] != 0; };
  // A pair of two unchanged shapes is found again as it was.
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](const Found& f) { return changed(f.slotLo) || changed(f.slotHi); }),
              found.end());
  std::vector<Found>& fresh = freshFound_;
  fresh.clear();
  // Every pair with a changed shape, once: a pair of two changed ones from the lower slot. The
  // walks over the cells and over the oversized list are those of the whole search, taken from
  // the changed shape's side.
  for (const int32_t d : changed_) {
    const Slot& s = slots_[d];
    if (!s.collider || !s.inGrid) continue;
    if (s.oversize) {
      ConsiderWithGrid(d, fresh);
      for (const int32_t q : oversize_)
        if (q != d && !(changed(q) && q < d) && OverlapXZ(s.fat, slots_[q].fat)) Consider(d, q, fresh);
      continue;
    }
    for (const int32_t k : oversize_)
      if (!changed(k) && OverlapXZ(slots_[k].fat, s.fat)) Consider(k, d, fresh);
    const Entry me = EntryOf(d);
    for (int32_t x = s.cx0; x <= s.cx1; ++x)
      for (int32_t z = s.cz0; z <= s.cz1; ++z) {
        const int32_t c = FindCell(Key(x, z), false);
        if (c < 0) continue;
        for (const Entry& e : cells_[c].entries)
          if (e.slot != d && !(changed(e.slot) && e.slot < d) && MayMeet(me, e, x, z)) Consider(d, e.slot, fresh);
      }
  }
  std::sort(fresh.begin(), fresh.end());
  std::vector<Found>& merged = mergedFound_;
  merged.clear();
  std::merge(found.begin(), found.end(), fresh.begin(), fresh.end(), std::back_inserter(merged));
  found.swap(merged);
}

void PhysicsWorld::ClearChanged() {
  for (const int32_t i : changed_) changedFlag_[i] = 0;
  changed_.clear();
}

void PhysicsWorld::Deliver(Contact& c, Event e) {
  static const char* const kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  static const std::string kNameTexts[] = {kNames[0], kNames[1], kNames[2]};
  const char* name = kNames[static_cast<int>(e)];
  const std::string& nameText = kNameTexts[static_cast<int>(e)];
  auto receiver = [this](Component* comp) -> TriggerReceiver* {
    if (TriggerReceiver* r = comp->triggerReceiver()) return r;
    const std::type_info* type = &typeid(*comp);
    auto it = std::find_if(receiverTypes_.begin(), receiverTypes_.end(), [type](const auto& t) { return t.first == type; });
    if (it == receiverTypes_.end())
      it = receiverTypes_.emplace(receiverTypes_.end(), type, dynamic_cast<TriggerReceiver*>(comp) != nullptr);
    return it->second ? dynamic_cast<TriggerReceiver*>(comp) : nullptr;
  };
  // A side found with nothing to call on a lasting contact is passed over on the later steps of
  // that contact until something on its object may start to receive (its components' stamp).
  auto to = [&](const LiveRef<SceneObject>& ref, const LiveRef<Collider>& otherRef, uint64_t& quiet) {
    const bool stay = e == Event::Stay;
    if (stay && Quiet(ref.get(), quiet)) return;
    bool called = false;
    // A hook may add components or destroy either side: read them again before each component.
    for (size_t k = 0;; ++k) {
      SceneObject* o = ref.get();
      Collider* other = otherRef.get();
      if (!o || !o->activeInHierarchy() || o->destroyPending()) return;
      if (k >= o->components().size()) {
        if (stay && !called) quiet = o->componentsStamp() + 1;
        return;
      }
      Component* comp = o->components()[k].get();
      if (!comp->isActiveAndEnabled() || comp->destroyPending()) continue;
      // A receiver that does nothing on a lasting contact is not called for one.
      if (auto* r = receiver(comp); r && (e != Event::Stay || r->receivesStay())) {
        const LiveRef<Component> keep(comp);
        called = true;
        GuardedCall(name, [&] {
          switch (e) {
            case Event::Enter: r->TriggerEnter(other); break;
            case Event::Stay: r->TriggerStay(other); break;
            case Event::Exit: r->TriggerExit(other); break;
          }
        });
        comp = keep.get();
        if (!comp) continue;
      }
      if (comp->HasMessage(nameText)) {
        called = true;
        GuardedCall(name, [&] { comp->ReceiveMessage(nameText, Value(other)); });
      }
    }
  };
  to(c.oa, c.b, c.quietA);
  to(c.ob, c.a, c.quietB);
}

void PhysicsWorld::Step(float seconds) {
  ++stats.steps;
  // Only the bodies that are not kinematic move; the world is told when a flag changes.
  for (Rigidbody* b : moving_) {
    SceneObject* o = b->sceneObject();
    if (b->destroyPending() || !o) continue;
    const float keep = std::clamp(1.0f - b->drag * seconds, 0.0f, 1.0f);
    b->velocity *= keep;
    if (!(b->velocity == Vec3{})) o->SetPosition(o->position() + b->velocity * seconds);
  }
  bool anyTrigger = false;
  for (const Used& u : used_)
    if (u.collider->isTrigger) {
      anyTrigger = true;
      break;
    }
  const bool possible = anyTrigger && (!bodies_.empty() || controllers_ > 0);
  if (!possible && contacts_.empty()) return;
  SyncAll();
  syncFrame_ = engine_.driver().inFrame() ? engine_.clock().frameCount() : -1;
  if (!possible) {
    found_.clear();
    contactsStale_ = true;
    foundKept_ = false;
    ClearChanged();
  } else if (contactsStale_ || !(matrix == foundMatrix_)) {
    // The pairs of the last search are kept for the shapes that have not changed since, unless
    // more than three quarters have changed: then the whole search is the quicker (each changed
    // shape's own search reads every cell it spans, as the whole search does, and looks them up).
    if (foundKept_ && matrix == foundMatrix_ && changed_.size() * 4 <= static_cast<size_t>(live_) * 3) {
      UpdateContacts(found_);
    } else {
      found_.clear();
      FindContacts(found_);
    }
    ClearChanged();
    foundMatrix_ = matrix;
    foundKept_ = true;
    contactsStale_ = false;
  }
  // Merge with the last step's contacts, both in (lo, hi) order: a pair in both stays, one only
  // found now enters, one only in the last step exits. Lasting contacts keep their handles.
  next_.clear();
  exits_.clear();
  events_.clear();
  auto before = [](const Contact& c, const Found& f) { return c.lo != f.lo ? c.lo < f.lo : c.hi < f.hi; };
  auto after = [](const Contact& c, const Found& f) { return c.lo != f.lo ? c.lo > f.lo : c.hi > f.hi; };
  bool allLast = contacts_.size() == found_.size();
  for (size_t k = 0; allLast && k < found_.size(); ++k)
    allLast = contacts_[k].lo == found_[k].lo && contacts_[k].hi == found_[k].hi;
  size_t i = 0, j = 0;
  if (allLast) {
    // Every contact lasts, and none begins: the list stays as it is.
    for (size_t k = 0; k < contacts_.size(); ++k) events_.emplace_back(Event::Stay, k);
    i = contacts_.size();
    j = found_.size();
  }
  while (i < contacts_.size() || j < found_.size()) {
    if (j == found_.size() || (i < contacts_.size() && before(contacts_[i], found_[j]))) {
      exits_.push_back(std::move(contacts_[i++]));
      events_.emplace_back(Event::Exit, exits_.size() - 1);
    } else if (i == contacts_.size() || after(contacts_[i], found_[j])) {
      const Found& f = found_[j++];
      const Slot &a = slots_[f.slotLo], &b = slots_[f.slotHi];
      next_.push_back(Contact{f.lo, f.hi, a.collider, b.collider, a.object, b.object});
      events_.emplace_back(Event::Enter, next_.size() - 1);
    } else {
      next_.push_back(std::move(contacts_[i++]));
      ++j;
      events_.emplace_back(Event::Stay, next_.size() - 1);
    }
  }
  if (!allLast) contacts_.swap(next_);
  // A lasting contact both of whose sides are quiet calls nothing: passed over here, as Deliver
  // would pass over each side.
  for (const auto& [e, k] : events_) {
    Contact& c = e == Event::Exit ? exits_[k] : contacts_[k];
    if (e == Event::Stay && Quiet(c.oa.get(), c.quietA) && Quiet(c.ob.get(), c.quietB)) continue;
    Deliver(c, e);
  }
  exits_.clear();
}

}  // namespace plat
