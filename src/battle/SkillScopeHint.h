#pragma once
// The preparation hints of main skills: while a unit prepares its main skill, the skill shows where
// it will strike. Area skills lay a flat decal on the ground ("sh_yuan" circle, "sh_banyuan" half
// circle, "sh_sanxing90" quarter circle, "sh_zhixian" strip, "sh_juxing" rectangle) and highlight
// the enemies their shape reaches (RangeBox2D::IsCircleInterBox against each body circle);
// single-target, all-enemy and enbuff skills put an aim marker ("sh_aim") on the head bone of each
// unit they will reach. A hint is made with its skill (Soldier::Skill::prepareHint, for rage skills),
// shown when a preparation begins (HintScope), hidden when it ends (StopHint), and its objects go
// back to the asset cache when the skill is recycled (Recycle).
//
// Ground decals lie at GROUND_Y. At the unit they take its rotation and the unit's facing turns the
// shape; at an aim point they are turned 180 degrees for the camp whose forward direction points to
// -y. The highlights are not undone by StopHint: the level's highlight clears them when the main
// skill's highlight ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierSkill.h"
#include "core/RangeBox2D.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat {
class SceneObject;
}

class Soldier::Skill::ScopeHint {
 public:
  using RangeBox2D = LocalUtils::AdditionalMath::RangeBox2D;

  static constexpr int32_t PIVOT_TOP = 1;
  static constexpr int32_t PIVOT_CHEST = 2;
  static constexpr int32_t PIVOT_FOOT = 3;
  static constexpr float GROUND_Y = 0.1f;

  explicit ScopeHint(Skill* owner) : owner(owner) {}
  virtual ~ScopeHint() = default;
  ScopeHint(const ScopeHint&) = delete;
  ScopeHint& operator=(const ScopeHint&) = delete;

  // The hint of the skill's scope type, or null (logged for a skill that neither hits nor enbuffs).
  static std::shared_ptr<ScopeHint> Create(Skill* skill);

  // Shows the hint for the aimed unit (may be null) and the aimed ground point of this release.
  virtual void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) = 0;
  // Hides the decal.
  virtual void StopHint();
  // Gives the hint's objects back to the asset cache.
  virtual void Recycle();

  // Highlights, as hittable, every enemy of the owner's camp whose body circle the tester reaches.
  void HighlightAllEffectedEnemy(const RangeBox2D& tester);

  // The shape set-ups: the decal of the shape with its scale, and the shape as the tester.
  void SetupSemi(float radius);
  void SetupSector90(float radius);
  void SetupLine(float lenX, float lenZ);
  void SetupRect(float lenX, float lenZ);
  void SetupCircle(float radius);

  // The skill that owns the hint (the skill outlives it).
  Skill* owner = nullptr;
  plat::LiveRef<plat::SceneObject> groundScope;
  // The shape that decides who is inside, for the kinds with a decal; null when none was made.
  std::unique_ptr<RangeBox2D> tester;

 protected:
  Soldier* Unit() const;
  // The decal at the unit (its rotation, its ground position) and the tester on the unit's ground
  // position turned by its facing.
  void PlaceAtUnit();
  // The decal at the aim point, turned for the camp; the tester on the point with forward.
  void PlaceAtAim(plat::Vec2 aim, plat::Vec2 forward);
  // A new "sh_aim" marker on the head bone of the unit, at the bone, active.
  static plat::SceneObject* AttachAim(Soldier* unit, bool active);
  static void GiveBack(plat::SceneObject* obj);

 private:
  void MakeDecal(const char* name, plat::Vec3 scale);
};

// A single-target skill: one aim marker on the aimed unit, highlighted.
class Soldier::Skill::HintOne : public Soldier::Skill::ScopeHint {
 public:
  explicit HintOne(Skill* owner);
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
  void StopHint() override;
  void Recycle() override;
  plat::LiveRef<plat::SceneObject> bodyAim;
};

// A skill that hits every enemy: a marker on each, each highlighted.
class Soldier::Skill::HintAllEnemy : public Soldier::Skill::ScopeHint {
 public:
  explicit HintAllEnemy(Skill* owner) : ScopeHint(owner) { bodyAims.reserve(8); }
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
  void StopHint() override;
  void Recycle() override;
  std::vector<plat::LiveRef<plat::SceneObject>> bodyAims;
};

// An enbuff skill: a marker on each friend its enbuffs reach (the entries of every stage).
class Soldier::Skill::HintEnbuff : public Soldier::Skill::ScopeHint {
 public:
  explicit HintEnbuff(Skill* owner) : ScopeHint(owner) { bodyAims.reserve(8); }
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
  void StopHint() override;
  void Recycle() override;
  // The enbuff receiver callback: collects each receiver once.
  void CollectEnbuffFriend(Soldier* sender, Skill* senderSkill, size_t ith, Soldier* target);
  std::vector<plat::LiveRef<plat::SceneObject>> bodyAims;
  std::vector<plat::LiveRef<Soldier>> aimedFriend;
};

// A parameter-box skill: its shape at the unit, or at the aim point for a world box or a skill
// that aims at a position.
class Soldier::Skill::HintParamBox : public Soldier::Skill::ScopeHint {
 public:
  explicit HintParamBox(Skill* owner);
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
};

// A static collider skill: a circle for a sphere or capsule collider, a strip for a box collider
// that moves with the unit, a rectangle at the aim point for a global one.
class Soldier::Skill::HintStaticColliderBox : public Soldier::Skill::ScopeHint {
 public:
  explicit HintStaticColliderBox(Skill* owner);
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
  plat::Vec3 colliderCenter{};
};

// A flying collider skill: a strip ahead of the unit as long as 2.5 s of flight, as wide as the
// flight effect's collider.
class Soldier::Skill::HintFlyColliderBox : public Soldier::Skill::ScopeHint {
 public:
  explicit HintFlyColliderBox(Skill* owner);
  void HintScope(Soldier* targetPerson, plat::Vec2 targetPos) override;
};

// A weapon-box skill shows nothing.
class Soldier::Skill::HintWeaponBox : public Soldier::Skill::ScopeHint {
 public:
  explicit HintWeaponBox(Skill* owner) : ScopeHint(owner) {}
  void HintScope(Soldier*, plat::Vec2) override {}
};
