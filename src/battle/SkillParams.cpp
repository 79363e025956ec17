// A skill's special parameters per stage and its trigger record.
#include <nlohmann/json.hpp>

#include "battle/SoldierSkill.h"
#include "core/Format.h"

// ---- SummonParam and SpecParam ----

std::string Soldier::Skill::SummonParam::ToString() const {
  return StringFormatArgs("[delaySec: {0}, lifeSec: {1}]", delaySec, lifeSec);
}

// Enums are written as their numbers. The default nlohmann::json object sorts its keys, so the
// text comes out alphabetically and not in the order of the assignments. summonParam is present
// either way, as an object or as null.
std::string Soldier::Skill::SpecParam::ToString() const {
  nlohmann::json j;
  j["hitType"] = static_cast<int32_t>(hitType);
  j["hitReactionP"] = hitReactionP;
  j["pushDist"] = pushDist;
  j["pushSec"] = pushSec;
  j["floatP"] = floatP;
  j["floatForce"] = floatForce;
  j["gravity"] = gravity;
  j["floatForceSec"] = floatForceSec;
  j["damAmpMask"] = damAmpMask;
  j["damAmpFactor"] = damAmpFactor;
  j["damAmpParam1"] = damAmpParam1;
  j["damAmpParam2"] = damAmpParam2;
  if (summonParam)
    j["summonParam"] = {{"delaySec", summonParam->delaySec}, {"lifeSec", summonParam->lifeSec}};
  else
    j["summonParam"] = nullptr;
  j["toughMaxPercent"] = toughMaxPercent;
  j["toughIncType"] = static_cast<int32_t>(toughIncType);
  return j.dump();
}

// ---- BuffTriggerParam ----

Soldier::Skill::BuffTriggerParam::BuffTriggerParam(int32_t mask1, int32_t mask2) {
  // Both masks are unpacked into one set of situation ids: the low ten bits of mask1 give negative
  // ids, the other bits ids from 0 up. Bit 31 of mask1 and bits 21 to 26 and 31 of mask2 are not
  // read.
  const auto m1 = static_cast<uint32_t>(mask1);
  const auto m2 = static_cast<uint32_t>(mask2);
  auto bit = [](uint32_t m, int b) { return ((m >> b) & 1u) != 0; };
  // Bit 0 gives -1 and bit 9 gives -10, so these ids cannot collide with the ones the later bits
  // add.
  for (int b = 0; b <= 9; ++b)
    if (bit(m1, b)) situation.insert(-1 - b);
  for (int b = 10; b <= 21; ++b)
    if (bit(m1, b)) situation.insert(b - 10);  // buffs 0 to 11
  if (bit(m1, 22)) situation.insert(12);
  // Id 13 has no bit, so the distance between bit and id drops from 10 to 9 here: bit 22 gave 12,
  // bit 23 gives 14.
  for (int b = 23; b <= 30; ++b)
    if (bit(m1, b)) situation.insert(b - 23 + 14);  // buffs 14 to 21
  for (int b = 0; b <= 13; ++b)
    if (bit(m2, b)) situation.insert(b + 22);  // buffs 22 to 35
  // Id 36 is skipped in the same way: bit 13 gave 35, bit 14 gives 37.
  for (int b = 14; b <= 18; ++b)
    if (bit(m2, b)) situation.insert(b - 14 + 37);  // buffs 37 to 41
  if (bit(m2, 19)) situation.insert(60);
  if (bit(m2, 20)) situation.insert(62);
  // Four bits hold the skill id, so it lies between 0 and 15. With only bits 27 and 28 set, mask2
  // is 0x18000000 and the id is 3.
  triggerSkillId = static_cast<int32_t>((m2 >> 27) & 15u);
}

std::string Soldier::Skill::BuffTriggerParam::GetTriggerSituation(int32_t situationId) {
  switch (situationId) {
    case SITUATION_DAMED:
      return "受到伤害";
    case SITUATION_DAM:
      return "造成伤害";
    case SITUATION_CRIT_DAMED:
      return "收到暴击";
    case SITUATION_CRIT:
      return "造成暴击";
    case SITUATION_DODGED:
      return "闪避敌方攻击";
    case SITUATION_DAM_DODGED:
      return "攻击被闪避";
    case SITUATION_ATK:
      return "普攻（挥刀）";
    case SITUATION_RELEASE_SK0:
      return "释放主技能（技能0）";
    case SITUATION_RELEASE_SK1:
      return "释放小技能1（技能1）";
    case SITUATION_RELEASE_SK2:
      return "释放小技能2（技能2）";
    // Ids without a case of their own are worded as buff ids, with the number in the text.
    default:
      return StringFormatArgs("受到buff效果，id号{0}", situationId);
  }
}

std::string Soldier::Skill::BuffTriggerParam::ToString() const {
  std::string ids;
  for (int32_t id : situation) ids += std::to_string(id) + ",";
  return StringFormatArgs("[BuffTriggerParam: TriggerSkillId={0}, situation={1}]", triggerSkillId, ids);
}

// ---- SpecParamManager ----

Soldier::Skill::SpecParamManager::SpecParamManager(Skill* o) : owner(o) {
  // Exactly one of the two stores is filled, and the lookups below tell the two kinds of skill
  // apart by it. The stages all exist from the start, so setters never grow the vector. A null
  // skill or null data counts as single-stage.
  if (o && o->sData && o->sData->IsMultiStage())
    stageParam.assign(MAX_STAGE_CNT, SpecParam{});
  else
    normalParam = std::make_unique<SpecParam>();
}

// A negative stage means the single-stage record, which is null for a multi-stage skill. For a
// single-stage skill stageParam is empty, so even stage 0 returns null. The setters test the
// result, so a call with the wrong kind of stage changes nothing.
Soldier::Skill::SpecParam* Soldier::Skill::SpecParamManager::GetParam(int32_t stage) {
  if (stage < 0) return normalParam.get();
  if (stage >= static_cast<int32_t>(stageParam.size())) return nullptr;
  return &stageParam[static_cast<size_t>(stage)];
}

const Soldier::Skill::SpecParam& Soldier::Skill::SpecParamManager::Param() const {
  if (normalParam) return *normalParam;
  // multiSkillRound counts from 1, so round 2 reads stageParam[1]. Round 0, a round past the last
  // stage or a missing owner falls back to the first stage.
  const int32_t i = owner ? owner->multiSkillRound - 1 : -1;
  if (i >= 0 && i < static_cast<int32_t>(stageParam.size())) return stageParam[static_cast<size_t>(i)];
  return stageParam.front();
}

void Soldier::Skill::SpecParamManager::SetHitType(HitReactionType hitType, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->hitType = hitType;
}
void Soldier::Skill::SpecParamManager::SetHitReactionP(float v, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->hitReactionP = v;
}
void Soldier::Skill::SpecParamManager::SetPushDist(float dist, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->pushDist = dist;
}
void Soldier::Skill::SpecParamManager::SetPushTime(float sec, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->pushSec = sec;
}
void Soldier::Skill::SpecParamManager::SetDamAmpMask(int32_t mask, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->damAmpMask = mask;
}
void Soldier::Skill::SpecParamManager::SetDamAmpFactor(float factor, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->damAmpFactor = factor;
}
void Soldier::Skill::SpecParamManager::SetDamAmpParam1(float v, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->damAmpParam1 = v;
}
void Soldier::Skill::SpecParamManager::SetDamAmpParam2(float v, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->damAmpParam2 = v;
}
void Soldier::Skill::SpecParamManager::SetToughParam(float maxP, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->toughMaxPercent = maxP;
}
void Soldier::Skill::SpecParamManager::SetToughAdditionalParam(ToughIncType incType, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) p->toughIncType = incType;
}
// Also switches the hit type to FloatUp, so a SetHitType call made afterwards for the same stage
// replaces it. Force and gravity are left to SetFloatUpAdditionalParam.
void Soldier::Skill::SpecParamManager::SetFloatUpParam(float floatP, float floatForceSec, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) {
    p->floatP = floatP;
    p->floatForceSec = floatForceSec;
    p->hitType = HitReactionType::FloatUp;
  }
}
void Soldier::Skill::SpecParamManager::SetFloatUpAdditionalParam(float force, float gravity, int32_t stage) {
  if (SpecParam* p = GetParam(stage)) {
    p->floatForce = force;
    p->gravity = gravity;
  }
}
void Soldier::Skill::SpecParamManager::SetSummonParam(float delaySec, float lifeSec, int32_t stage) {
  SpecParam* p = GetParam(stage);
  // The first summon setting of a stage is kept; later calls for that stage are ignored.
  if (!p || p->summonParam) return;
  p->summonParam = std::make_shared<SummonParam>(SummonParam{delaySec, lifeSec});
}
// There is one trigger record for the whole skill, not one per stage, and the masks of the first
// call are kept.
void Soldier::Skill::SpecParamManager::SetBuffTriggerParam(int32_t mask1, int32_t mask2) {
  if (!buffTriggerParam) buffTriggerParam = std::make_shared<BuffTriggerParam>(mask1, mask2);
}

std::string Soldier::Skill::SpecParamManager::PrintStageParam() const {
  if (stageParam.empty()) return "total stage = 0";
  std::string out = "total stage = " + std::to_string(stageParam.size()) + ",";
  for (const SpecParam& p : stageParam) out += p.ToString() + ",";
  return out;
}
