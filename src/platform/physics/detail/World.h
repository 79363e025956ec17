#pragma once
// The physics world of one engine (an engine service): the enabled shapes in a uniform grid on
// the ground plane (x, z), the rigid bodies to integrate, the trigger contacts of the last step,
// the layer matrix and the work counters. Its fixed step runs in the frame driver's physics slot.
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Object.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace plat {

class Engine;
class SceneObject;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world, made on first use (asked by every cast and move: in line).
  static PhysicsWorld& Current() { return Engine::Current().Service<PhysicsWorld>(); }
  static PhysicsWorld* FindCurrent();

  void Add(Collider* c);
  void Remove(Collider* c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);
  // A body's kinematic flag changed: it joins or leaves the bodies the step moves.
  void KinematicChanged(Rigidbody* b);

  // One fixed step: integrate the dynamic bodies, then find and deliver the trigger contacts.
  void Step(float seconds);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);
  std::optional<RaycastHit> CapsuleCast(const WorldShape& capsule, Vec3 direction, float maxDistance, int layerMask);
  // Whether CapsuleCast meets a shape, without finding the nearest.
  bool CapsuleCastMeets(const WorldShape& capsule, Vec3 direction, float maxDistance, int layerMask,
                        CastHint* hint = nullptr);
  Vec3 Move(CharacterController& cc, Vec3 delta);

  LayerMatrix matrix = LayerMatrix::Project();
  PhysicsStats stats;

  static constexpr float kCellSize = 2.0f;
  static constexpr float kMargin = 0.25f;  // how far a shape may move before the grid places it again
  static constexpr int kMaxCells = 64;    // a shape covering more cells is kept in a list of its own
  static constexpr float kCastMargin = 0.01f;  // of a cast's bands: more than the sweeps' tolerance and rounding
  static constexpr int kMaxBands = 256;        // a long cast takes longer bands

 private:
  struct Slot {
    // What the grid walks read first, together.
    Bounds fat;  // the box the grid holds the shape by: its own box and a margin
    uint32_t mark = 0;
    int32_t cx0 = 0, cz0 = 0, cx1 = -1, cz1 = -1;
    bool hasShape = false, inGrid = false, oversize = false, pending = false, controller = false;
    // As of the last refresh, for the contact step (which refreshes every shape first).
    bool trigger = false, gone = false;
    bool bodied = false;  // the object carries an active rigid body or controller (kept up to date)
    int32_t layer = 0;
    Collider* collider = nullptr;  // null: free
    SceneObject* object = nullptr;
    uint64_t id = 0;  // the collider's creation index
    Bounds bounds;    // the shape's box
    WorldShape shape;
    // What the shape was computed from (valid while hasShape): the object's pose stamp and the
    // collider's own sizes. The same again, the shape is the same.
    uint64_t poseStamp = 0;
    Collider::ShapeParams params;
  };
  // A shape in a cell, with what the grid walks test before they look at the shape's slot.
  struct Entry {
    int32_t slot;
    float x0, z0, x1, z1;  // its grid box on the ground plane
    int32_t cx0, cz0;      // the cell of the box's low corner
    bool trigger, bodied;
    int8_t layer;  // -1 outside 0..31
  };
  struct Cell {
    int64_t key;
    std::vector<Entry> entries;
  };
  // A pair of overlapping shapes found by a step, by creation index (lo < hi) and slot.
  struct Found {
    uint64_t lo, hi;
    int32_t slotLo, slotHi;
    bool operator<(const Found& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
  };
  // A contact that lasts from step to step, with handles that see through destruction.
  struct Contact {
    uint64_t lo, hi;
    LiveRef<Collider> a, b;  // a is lo's
    LiveRef<SceneObject> oa, ob;
    // The components' stamp of oa's (ob's) object, plus one, at which it had nothing to call on a
    // lasting contact; 0: not known.
    uint64_t quietA = 0, quietB = 0;
  };
  enum class Event { Enter, Stay, Exit };

  void Refresh(int32_t i);
  // The part of Refresh after finding that the slot no longer holds its collider's shape.
  void Reshape(int32_t i, bool trigger, int32_t layer, uint64_t stamp, const Collider::ShapeParams& params);
  // Whether slot s's shape is the one its collider has now: computed at this pose stamp of its
  // object, from the same sizes (an unmoved, unchanged collider has the same shape in the same
  // place).
  static bool Holds(const Slot& s, uint64_t stamp, const Collider::ShapeParams& params);
  // A shape's parameters, read without its type word for the kinds the world knows.
  static Collider::ShapeParams ParamsOf(const Collider& c);
  // Places slot i on the grid again, with its shape's box and the given trigger flag and layer.
  void Place(int32_t i, bool trigger, int32_t layer);
  void SyncAll();
  void BeforeQuery();
  void GridInsert(int32_t i);
  Entry EntryOf(int32_t i) const;  // slot i's entry in each of its cells
  void GridRemove(int32_t i);
  bool CellRange(const Bounds& b, int32_t& x0, int32_t& z0, int32_t& x1, int32_t& z1) const;
  int32_t FindCell(int64_t key, bool create);
  // Adds the cell of that key at the free place h of the table (where its probe ended).
  int32_t AddCell(int64_t key, size_t h);
  void RebuildGrid();
  // The solid shapes (no triggers) on a layer of layerMask whose grid box meets q, each once, in
  // the grid's order.
  void GatherSolids(const Bounds& q, int layerMask, std::vector<int32_t>& out);
  // The parts of a gather or a cast's walk: a new mark, then the unmarked shapes whose grid box
  // meets q, marked (so that several boxes under one mark hand each shape over once) and handed to
  // sink(slot), which may end the collection by answering true (and then Collect does too). With
  // byLayer, only shapes on a layer of layerMask; with solidOnly, no triggers.
  void NextMark();
  template <class Sink>
  bool Collect(const Bounds& q, bool unbounded, bool byLayer, int layerMask, bool solidOnly, Sink&& sink);
  // The shapes that a box moved from start along a unit direction for up to maxDistance may
  // meet, handed to visit(slot) each once, in bands of distance from the start, nearest first;
  // visit answering true ends its band there, and after each band done(end of the band) ends the
  // walk early. Every shape that the moved box comes within kCastMargin of by the end of a band is
  // handed over in that band or before, so a cast that has a contact at or before a band's end may
  // stop there. Only shapes on a layer of layerMask are handed over.
  template <class Visit, class Done>
  void Walk(const Bounds& start, Vec3 direction, float maxDistance, int layerMask, Visit&& visit, Done&& done);
  // A cast of a box from start: test(slot, within) is the contact with one shape, if any within.
  // With anyContact the first contact found ends the cast, whichever shape it is. The caller has
  // brought the shapes up to date (BeforeQuery).
  template <class Test>
  std::optional<RaycastHit> Cast(const Bounds& start, Vec3 direction, float maxDistance, int layerMask, Test&& test,
                                 bool anyContact = false);
  // Whether the object carries an active rigid body or controller, for each of its shapes.
  void UpdateBodied(SceneObject* o);
  // Something the contact step reads of slot i (its presence, shape, flags or grid place) may
  // have changed.
  void Changed(int32_t i);
  void ClearChanged();
  // The contact test of two slots' shapes: a pair found is added to out.
  void Consider(int32_t i, int32_t j, std::vector<Found>& out);
  // The contact tests of oversized slot k with every shape on the grid whose box meets its own.
  void ConsiderWithGrid(int32_t k, std::vector<Found>& out);
  // Whether two grid entries of cell (cx, cz) go on to the contact test there.
  bool MayMeet(const Entry& a, const Entry& b, int32_t cx, int32_t cz);
  // Every pair of shapes in contact (as Consider tests them), in (lo, hi) order.
  void FindContacts(std::vector<Found>& out);
  // The same from the last search's pairs, found holding them: those of a changed slot are
  // dropped and found again.
  void UpdateContacts(std::vector<Found>& found);
  void Deliver(Contact& c, Event e);

  Engine& engine_;
  FrameDriver::HookId hook_ = 0;
  std::vector<Slot> slots_;
  // Free slots, highest first; a collider that joins takes the lowest. Slots set the order in
  // which the world visits colliders (and a controller's move meets its blockers), so a slot must
  // depend only on which slots are taken, not on the order earlier colliders left in: a battle
  // after another one then meets its colliders as on a fresh world.
  std::vector<int32_t> free_;
  std::vector<int32_t> pending_;  // added since the last full refresh
  int32_t live_ = 0;
  int32_t controllers_ = 0;
  std::vector<Cell> cells_;
  std::vector<int32_t> table_;  // open addressing over cells_, -1 empty
  std::vector<int32_t> oversize_;
  std::vector<Rigidbody*> bodies_;  // in creation order
  std::vector<Rigidbody*> moving_;  // those of them that are not kinematic, in the same order
  std::vector<Contact> contacts_;   // of the last step, by (lo, hi)
  // Reused by each step.
  std::vector<Found> found_;
  std::vector<Contact> next_, exits_;
  std::vector<std::pair<Event, size_t>> events_;  // into contacts_ (enter, stay) or exits_ (exit)
  // A controller move's shapes near its way, its blockers, the normals of those it touches and
  // which those are.
  std::vector<int32_t> moveCands_, moveBlockers_;
  std::vector<Vec3> moveTouching_;
  std::vector<char> moveInContact_;
  std::vector<std::pair<float, int32_t>> castBand_;  // a cast's shapes of one band, by entry distance
  // Whether components of a class (by their most derived class) receive trigger contacts; asked
  // of the type once, not of every component at every contact. A few classes, searched in turn.
  std::vector<std::pair<const std::type_info*, bool>> receiverTypes_;
  // Whether anything the contact step reads (who is in the world, the shapes, their flags and
  // grid places) may have changed since it last looked. When nothing has and the layer matrix is
  // the one it used, it would find the same pairs again, so it keeps found_ as it is.
  bool contactsStale_ = true;
  // The slots changed since the last search, and a flag for each slot (by index).
  std::vector<int32_t> changed_;
  std::vector<char> changedFlag_;
  bool foundKept_ = false;  // found_ holds the pairs of a search, to be brought up to date
  std::vector<Found> freshFound_, mergedFound_;
  // The slots in use, in the slots' order, with their collider and object (fixed while the slot is
  // held): the walks over every shape read this list, not the slots.
  struct Used {
    int32_t slot;
    Collider* collider;
    SceneObject* object;
  };
  std::vector<Used> used_;
  std::vector<Used>::iterator UsedAt(int32_t slot);  // where slot is, or goes, in used_
  LayerMatrix foundMatrix_;
  int64_t syncFrame_ = -1;
  uint32_t mark_ = 0;
};

}  // namespace plat
