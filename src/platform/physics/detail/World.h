#pragma once
// The physics world of one engine (an engine service): the enabled shapes in a uniform grid on
// the ground plane (x, z), the rigid bodies to integrate, the trigger contacts of the last step,
// the layer matrix and the work counters. Its fixed step runs in the frame driver's physics slot.
#include <cstdint>
#include <optional>
#include <vector>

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

  // The current engine's world, made on first use.
  static PhysicsWorld& Current();
  static PhysicsWorld* FindCurrent();

  void Add(Collider* c);
  void Remove(Collider* c);
  void AddBody(Rigidbody* b);
  void RemoveBody(Rigidbody* b);

  // One fixed step: integrate the dynamic bodies, then find and deliver the trigger contacts.
  void Step(float seconds);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);
  std::optional<RaycastHit> CapsuleCast(const WorldShape& capsule, Vec3 direction, float maxDistance, int layerMask);
  Vec3 Move(CharacterController& cc, Vec3 delta);

  LayerMatrix matrix = LayerMatrix::Project();
  PhysicsStats stats;

  static constexpr float kCellSize = 2.0f;
  static constexpr float kMargin = 0.5f;  // how far a shape may move before the grid places it again
  static constexpr int kMaxCells = 64;    // a shape covering more cells is kept in a list of its own

 private:
  struct Slot {
    Collider* collider = nullptr;  // null: free
    SceneObject* object = nullptr;
    uint64_t id = 0;  // the collider's creation index
    WorldShape shape;
    Bounds bounds, fat;  // the shape's box, and the larger box the grid holds it by
    int32_t cx0 = 0, cz0 = 0, cx1 = -1, cz1 = -1;
    bool hasShape = false, inGrid = false, oversize = false, pending = false, controller = false;
    int8_t bodied = -1;  // the object carries a rigid body or a controller (-1: not looked at this step)
    uint32_t mark = 0;
  };
  struct Cell {
    int64_t key;
    std::vector<int32_t> slots;
  };
  struct Contact {
    uint64_t lo, hi;  // creation indices, lo < hi
    LiveRef<Collider> a, b;
    LiveRef<SceneObject> oa, ob;
    bool operator<(const Contact& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
  };
  enum class Event { Enter, Stay, Exit };

  void Refresh(int32_t i);
  void SyncAll();
  void BeforeQuery();
  void GridInsert(int32_t i);
  void GridRemove(int32_t i);
  bool CellRange(const Bounds& b, int32_t& x0, int32_t& z0, int32_t& x1, int32_t& z1) const;
  int32_t FindCell(int64_t key, bool create);
  void RebuildGrid();
  // Shapes whose grid box meets q, each once, in no particular order.
  void Gather(const Bounds& q, bool unbounded, std::vector<int32_t>& out);
  bool Bodied(int32_t i);
  void FindContacts(std::vector<Contact>& out);
  void Deliver(const Contact& c, Event e);

  Engine& engine_;
  FrameDriver::HookId hook_ = 0;
  std::vector<Slot> slots_;
  std::vector<int32_t> free_;
  std::vector<int32_t> pending_;  // added since the last full refresh
  int32_t live_ = 0;
  int32_t controllers_ = 0;
  std::vector<Cell> cells_;
  std::vector<int32_t> table_;  // open addressing over cells_, -1 empty
  std::vector<int32_t> oversize_;
  std::vector<Rigidbody*> bodies_;  // in creation order
  std::vector<Contact> contacts_;   // of the last step, sorted
  std::vector<int32_t> scratch_;
  int64_t syncFrame_ = -1;
  uint32_t mark_ = 0;
};

}  // namespace plat
