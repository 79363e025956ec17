/*
 * Turns trigger contacts into battle hits. The Decorate methods build a child object under the
 * unit with a kinematic body and a trigger shape. TriggerEnter then sorts a contact by layer and
 * by the component on the other object, and passes it to the unit as HitByAttack or HitBySkill.
 * TakeRound filters repeats through two maps, which OnDisable empties. Contacts between bodies of
 * one camp go to FriendBump instead.
 */
#include "battle/HitListener.h"

#include "battle/FlyBinder.h"
#include "battle/ISkill.h"
#include "battle/ISkillCollider.h"
#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/SoldierSkill.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"

namespace {

Soldier* OwnerOf(const ISkill* skill) { return skill ? dynamic_cast<Soldier*>(skill->GetOwner()) : nullptr; }

}  // namespace

// ---- HitListener ----

HitListener* HitListener::MakeObject(Soldier* soldier, float mass) {
  if (!soldier || !soldier->sceneObject()) return nullptr;
  plat::SceneObject* o = plat::SceneObject::Create(kObjectName);
  LocalUtils::Utils::MakeDirectRelation(*o, *soldier->sceneObject());
  o->SetLayer(LayerManager::GetSBodyLayer(static_cast<int32_t>(soldier->camp)));
  plat::Rigidbody* body = o->AddComponent<plat::Rigidbody>();
  body->mass = mass;
  body->drag = 0;
  body->angularDrag = 0;
  body->useGravity = false;
  body->isKinematic = true;
  HitListener* l = DecorateBehaviour::Decorate<HitListener>(o);
  l->soldier = soldier;
  return l;
}

HitListener* HitListener::DecorateWithBoxCollider(Soldier* soldier, float mass, plat::Vec3 center, plat::Vec3 size) {
  HitListener* l = MakeObject(soldier, mass);
  if (l) l->SetBoxCollider(l->sceneObject(), center, size);
  return l;
}

HitListener* HitListener::DecorateWithCapsuleCollider(Soldier* soldier, float mass, float height, float bodyRadius) {
  HitListener* l = MakeObject(soldier, mass);
  if (l) l->SetCapsuleCollider(l->sceneObject(), height, bodyRadius);
  return l;
}

void HitListener::SetBoxCollider(plat::SceneObject* pivot, plat::Vec3 center, plat::Vec3 size) {
  if (!pivot) return;
  auto* box = pivot->AddComponent<plat::BoxCollider>();
  box->isTrigger = true;
  box->center = center;
  box->size = size;
}

void HitListener::SetCapsuleCollider(plat::SceneObject* pivot, float height, float bodyRadius) {
  if (!pivot) return;
  auto* capsule = pivot->AddComponent<plat::CapsuleCollider>();
  capsule->isTrigger = true;
  // The centre sits at half the plain height while the length is stretched, so the extra is shared
  // by both ends: a height of 2 gives centre 1 and length 2.4, from -0.2 to 2.2.
  capsule->center = {0, height * 0.5f, 0};
  capsule->height = height * kCapsuleHeightFactor;
  capsule->radius = bodyRadius;
}

// Rounds must grow for an attacker to hit again: with 3 stored, rounds 2 and 3 are refused and 4
// is taken and stored. An attacker not yet in the map is taken at any round.
bool HitListener::TakeRound(std::map<int32_t, int32_t>& rounds, int32_t attackerId, int32_t round) {
  auto it = rounds.find(attackerId);
  if (it != rounds.end() && it->second >= round) return false;
  rounds[attackerId] = round;
  return true;
}

void HitListener::TriggerEnter(plat::Collider* other) {
  Soldier* me = soldier.get();
  plat::SceneObject* it = other ? other->sceneObject() : nullptr;
  if (!me || !it) return;
  if (LayerManager::WeaponHitBody(it->layer(), sceneObject()->layer())) {
    if (WeaponBinder* weapon = it->GetComponent<WeaponBinder>()) {
      Soldier* owner = weapon->Owner();
      if (!Soldier::Alive(owner)) return;
      if (const std::shared_ptr<Soldier::Skill> skill = weapon->skill) {
        // Only a skill with a weapon frame test is held to one hit per round; another skill hits
        // at each entry of the weapon and leaves the map untouched.
        if (skill->HasWeaponFrameTest() && !TakeRound(lastSkillHitRound, owner->SoldierID(), owner->Round())) return;
        me->HitBySkill(skill.get());
        return;
      }
      // Normal hits have their own map, so a skill hit in round 4 does not use up the normal hit
      // of round 4.
      if (!TakeRound(lastHitRound, owner->SoldierID(), owner->Round())) return;
      me->HitByAttack(owner);
      return;
    }
    if (ISkillCollider* volume = it->GetComponent<ISkillCollider>()) {
      const std::shared_ptr<ISkill> skill = volume->skill();
      Soldier* owner = OwnerOf(skill.get());
      if (!Soldier::Alive(owner)) return;
      if (!TakeRound(lastSkillHitRound, owner->SoldierID(), owner->Round())) return;
      me->HitBySkill(dynamic_cast<Soldier::Skill*>(skill.get()));
      return;
    }
    if (FlyBinder* fly = it->GetComponent<FlyBinder>()) {
      Soldier* owner = fly->Owner();
      if (!Soldier::Alive(owner)) return;
      // The round comes from the flight, not from the owner, who may have gone on to round 4 while
      // a shot of round 3 is still in the air.
      if (!TakeRound(lastHitRound, owner->SoldierID(), fly->round)) return;
      if (const std::shared_ptr<Soldier::Skill> skill = fly->skill) {
        me->HitBySkill(skill.get());
        // A skill that does no damage itself still delivers the owner's normal hit.
        if (!skill->HasDamage()) me->HitByAttack(owner);
      } else {
        me->HitByAttack(owner);
      }
      fly->OnHit(me);
      return;
    }
    plat::EngineLog::Error("hit by an object that is no weapon, skill volume or flight: " + it->name(), this);
    return;
  }
  // The unit's own body layer against the other's: both bodies of one camp.
  if (LayerManager::FriendCollideFriend(it->layer(), me->sceneObject()->layer()) && it != me->sceneObject())
    FriendBump(it);
}

void HitListener::FriendBump(plat::SceneObject* it) {
  Soldier* me = soldier.get();
  LevelBehaviour* director = LevelBehaviour::instance();
  if (!director) return;
  if (me->camp != Soldier::CampType::Red && !director->IsPVPLikeBattleLevel()) return;
  if (me->moveState != Soldier::MoveState::Forward && me->moveState != Soldier::MoveState::DefenceAt) return;
  Soldier* friendUnit = it->GetComponent<Soldier>();
  if (!Soldier::Alive(friendUnit) || friendUnit->moveState == Soldier::MoveState::NotInMove) return;
  // With radii 0.5 and 0.5 the reach is 1.2: units 1.0 apart are reported, units 1.5 apart are
  // not.
  const float reach = me->bodyRadius + friendUnit->bodyRadius + kCrowdOffset;
  if (plat::Vec2::Distance(me->pos, friendUnit->pos) < reach) director->AddCrowdMove(me);
}

// With the rounds forgotten, an attacker can hit again after the receiver is switched back on,
// whatever round it is in.
void HitListener::OnDisable() {
  lastHitRound.clear();
  lastSkillHitRound.clear();
}

void HitListener::OnDestroy() {
  soldier.reset();
  plat::SceneObject* o = sceneObject();
  // An object that is itself being destroyed takes its components along; the removal below is for
  // the case where only this component goes.
  if (!o || o->destroyPending()) return;
  if (auto* body = o->GetComponent<plat::Rigidbody>()) plat::Destroy(body);
  if (auto* c = o->GetComponent<plat::Collider>()) plat::Destroy(c);
}
