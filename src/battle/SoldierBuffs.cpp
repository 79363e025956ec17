#include "battle/SoldierBuffs.h"

#include <algorithm>

Soldier::Buff::Buff(Soldier* owner, int32_t id) : owner(owner), Id(id) {}

void Soldier::PhyShield::SetShield(float amount) {
  charge = amount > 0 ? amount : 0;
  enabled = charge > 0;
}

float Soldier::PhyShield::TryShield(float dam) {
  if (!enabled || dam <= 0) return dam;
  const float taken = std::min(charge, dam);
  charge -= taken;
  if (charge <= 0) End();
  return dam - taken;
}

void Soldier::PhyShield::End() {
  charge = 0;
  Buff::End();
}

Soldier::Buffs::Buffs(Soldier* owner) : owner(owner), bufFx(std::make_unique<BuffFxPlayer>(owner)) {
  using Ids = SkillData::BuffIds;
  for (int32_t id = 0; id < Ids::totalCnt; ++id) {
    std::unique_ptr<Buff> b;
    if (id == Ids::phyShield)
      b = std::make_unique<PhyShield>(owner, id);
    else
      b = std::make_unique<Buff>(owner, id);
    b->IsDebuff = std::find(Ids::debuffId.begin(), Ids::debuffId.end(), id) != Ids::debuffId.end();
    buffPool[static_cast<size_t>(id)] = std::move(b);
  }
}

Soldier::Buff* Soldier::Buffs::Get(int32_t id) const {
  return id >= 0 && id < SkillData::BuffIds::totalCnt ? buffPool[static_cast<size_t>(id)].get() : nullptr;
}

bool Soldier::Buffs::IsEnabled(int32_t id) const {
  const Buff* b = Get(id);
  return b && b->IsEnabled();
}

Soldier::PhyShield& Soldier::Buffs::phyShield() const {
  return static_cast<PhyShield&>(*buffPool[static_cast<size_t>(SkillData::BuffIds::phyShield)]);
}

void Soldier::Buffs::EndAll() {
  for (auto& b : buffPool) b->End();
  if (bufFx) bufFx->StopAll();
}
