#include "battle/SoldierBuffs.h"

#include <algorithm>

Soldier::Buff::Buff(Soldier* owner, int32_t id) : owner(owner), Id(id) {}

void Soldier::Buff::EnableWith(float val, Soldier* sender) {
  enabled = true;
  value = val;
  lastSender = sender;
}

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
    else if (id == Ids::trigger)
      b = std::make_unique<Soldier::Trigger>(owner, id);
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

Soldier::Trigger& Soldier::Buffs::trigger() const {
  return static_cast<Soldier::Trigger&>(*buffPool[static_cast<size_t>(SkillData::BuffIds::trigger)]);
}

float Soldier::Buffs::DamLamda(DamType dt) const {
  const Buff& b = *buffPool[static_cast<size_t>(SkillData::BuffIds::damLamda)];
  if (!b.IsEnabled() || dt == DamType::True) return 1;
  const auto v = static_cast<int32_t>(b.Val());
  const int32_t a = v / 10000;
  const bool onPhyDam = (a & 1) != 0;
  const bool onMagDam = (a & 2) != 0;
  if ((dt == DamType::Mag && !onMagDam) || (dt == DamType::Phy && !onPhyDam)) return 1;
  const int32_t rest = v % 10000;
  const float factor = static_cast<float>(rest % 1000) * 0.01f;
  const bool isInc = rest >= -999 && rest <= 999;
  return isInc ? 1 + factor : 1 / (1 + factor);
}

void Soldier::Buffs::EndAll() {
  for (auto& b : buffPool) b->End();
  if (bufFx) bufFx->StopAll();
}
