/*
 * Runs the timed windows of a trigger volume as a routine that polls a frame test once per frame.
 * SetUp prepares the collider and body and builds the frame test; StartTest then needs a skill
 * with a living owner, or it does nothing. The routine and Halt share runningId: each raises it,
 * and a routine that finds another number than its own ends at its next step.
 */
#include "battle/SkillColliderNew.h"

#include "battle/BattleTime.h"
#include "core/LayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

int32_t SkillColliderNew::Weapon = 0;
int32_t SkillColliderNew::Weapon1 = 0;

void SkillColliderNew::RegisterComponent() { plat::TypeRegistry::Instance().Register<SkillColliderNew>(kClassName); }

void SkillColliderNew::SetUp() {
  Weapon = LayerManager::Weapon;
  Weapon1 = LayerManager::Weapon1;
  if (plat::Collider* c = GetComponent<plat::Collider>()) c->isTrigger = true;
  if (plat::SceneObject* obj = sceneObject()) {
    auto* body = GetComponent<plat::Rigidbody>();
    if (!body) body = obj->AddComponent<plat::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
  }
  SetFrames(startFrame, endFrame);
}

void SkillColliderNew::SetFrames(std::vector<int32_t> start, std::vector<int32_t> end) {
  startFrame = std::move(start);
  endFrame = std::move(end);
  // Empty or unequal lists are logged by the frame test, which then never opens a window.
  frameTest = std::make_unique<LocalUtils::FrameTest>(std::vector<int>(startFrame.begin(), startFrame.end()),
                                                      std::vector<int>(endFrame.begin(), endFrame.end()), kFrameRate);
}

void SkillColliderNew::StartTest() {
  if (!skill_ || !skill_->IsOwnerAlive()) return;
  plat::Component* owner = skill_->GetOwner();
  if (!owner) return;
  // The routine is started on the owner because this object is itself switched off between
  // windows.
  owner->StartRoutine(TestRoutine());
}

void SkillColliderNew::Halt() {
  ++runningId;
  if (plat::SceneObject* obj = sceneObject()) obj->SetActive(false);
}

plat::Routine SkillColliderNew::TestRoutine() {
  const plat::LiveRef<SkillColliderNew> self(this);
  if (plat::Collider* c = GetComponent<plat::Collider>()) c->SetEnabled(true);
  if (frameTest) frameTest->Clear();
  const float start = battle_time::Game();
  // Raising the number here makes an older routine of this collider stale.
  const int32_t id = ++runningId;
  while (true) {
    SkillColliderNew* me = self.get();
    if (!me) co_return;  // the component is gone
    if (me->runningId != id) co_return;
    if (!me->skill_ || !me->skill_->IsOwnerAlive() || !me->frameTest) {
      me->Halt();
      co_return;
    }
    const float elapsed = battle_time::Game() - start;
    switch (me->frameTest->Test(elapsed, false)) {
      case LocalUtils::FrameTest::Ended:
        me->Halt();
        co_return;
      case LocalUtils::FrameTest::FirstDisable:
        if (plat::SceneObject* obj = me->sceneObject()) obj->SetActive(false);
        break;
      case LocalUtils::FrameTest::FirstEnable: {
        const std::shared_ptr<ISkill> sk = me->skill_;
        // Both rounds go up before the object is switched on, so hits of this window already see
        // the new stage. The local shared pointer keeps the skill alive through these calls.
        sk->IncRound(false);
        sk->IncMultiSkillRound();
        if (plat::SceneObject* obj = me->sceneObject()) {
          obj->SetLayer(sk->IsRed() ? Weapon : Weapon1);
          obj->SetActive(true);
        }
        sk->PlaySkillBoxEnableSound();
        break;
      }
      default:
        break;
    }
    co_yield plat::NextFrame();
  }
}
