/*
 * Runs a seeded battle between two sides in a world that several battles can use in turn. Build
 * seeds the generators, lays both sides out in rows, makes the units and has a log follow them;
 * Run then steps one frame at a time until a side has no one living and the battle is ended. The
 * director lends its field, lists and random numbers but is switched off from Build until the
 * destructor, which also frees the units. Mixed prepares a Shape whose hooks vary the units by
 * their index.
 */
#include "support/BattleFixture.h"

#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "core/MsgCenter.h"
#include "core/SceneUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "records/ParamBoxData.h"

#include <vector>

namespace testing_support {

BattleFixture::~BattleFixture() {
  // The battle's units leave the field so that the next battle of the same world starts empty.
  LevelBehaviour* d = world_.director;
  for (Soldier* s : units_) {
    if (!s || !s->alive()) continue;
    if (d)
      for (CampType camp : {CampType::Red, CampType::Black}) {
        LevelBehaviour::SoldierList& list = d->GetUs(camp);
        std::erase_if(list, [s](const plat::LiveRef<Soldier>& r) { return r.get() == s; });
      }
    // Freed, not pooled: the next battle makes fresh units, as the first one did.
    s->RecycleState(true);
    LocalUtils::Utils::Free(s->sceneObject());
  }
  if (d) {
    d->gaming = false;
    d->SetEnabled(true);
    d->RegisterMsgCenter();
  }
}

bool BattleFixture::Build(const Shape& shape, int64_t battleSeed, uint64_t engineSeed, std::string* why) {
  LevelBehaviour* d = world_.director;
  if (!d || !world_.bus || !world_.engine) {
    if (why) *why = "the battle's world is not started";
    return false;
  }
  // Each frame counts as 1/30 s whatever the machine needs for it, so 300 frames are 10 s of
  // battle.
  world_.engine->clock().SetSimulatedFrameSeconds(1.0 / 30);
  // The battle times itself from here, as the director's set-up marks it.
  world_.engine->clock().Mark();
  // Both generators are seeded before a unit is made, so that equal seeds give equal draws from
  // the start.
  plat::Random::Seed(engineSeed);
  d->Rand() = XSRandom(battleSeed);
  d->gaming = true;
  // The director serves only as the units' field and generator: its battle loop and end rules stay
  // out of this battle (no per-frame work, no death handling).
  d->UnRegisterMsgCenter();
  d->SetEnabled(false);
  log_ = std::make_unique<BattleCourseLog>(*world_.bus);
  BattleFieldBuilder f(*d);
  f.Mode(LevelBehaviour::Mode::PVE).Road(shape.roadWidth);
  for (CampType camp : {CampType::Red, CampType::Black}) {
    const float side = camp == CampType::Red ? -1.0f : 1.0f;
    // Counts on through the melee and then the ranged units of one side and starts again at 0 for
    // the other, so `edit` gets the same index for matching units.
    int32_t k = 0;
    auto put = [&](const std::string& name, int32_t count, float startY) {
      for (int32_t i = 0; i < count; ++i, ++k) {
        const int32_t row = i / shape.perRow;
        const int32_t col = i % shape.perRow;
        // Centres a row on x = 0: with 5 to a row and a gap of 2, the columns stand at -4, -2, 0,
        // 2 and 4.
        const float x = (static_cast<float>(col) - static_cast<float>(shape.perRow - 1) / 2) * shape.gap;
        const plat::Vec2 at{x, side * (startY + static_cast<float>(row) * shape.gap)};
        // Null stands for two cases, nothing to change and an unknown name. Both go on by name,
        // and the builder notes the unknown one as missing.
        std::shared_ptr<WarriorData> wd = shape.skills.empty() && !shape.edit ? nullptr : d->GetWarriorData(name);
        if (!wd) {
          f.Unit(camp, name, at);
          continue;
        }
        WarriorData own = *wd;
        if (!shape.skills.empty()) {
          own.skill.clear();
          for (const std::shared_ptr<SkillData>& sk : shape.skills) own.skill.push_back(SkillData::Create(*sk));
          own.mainSkillId = -1;
        }
        if (shape.edit) shape.edit(camp, k, own);
        f.Unit(camp, own, at);
      }
    };
    put(shape.melee, shape.meleePerSide, shape.frontY);
    // Rounded up: 12 melee units at 5 to a row take 3 rows. The ranged units then start 4 gaps
    // behind the front, which leaves one row empty.
    const int32_t meleeRows = (shape.meleePerSide + shape.perRow - 1) / shape.perRow;
    put(shape.ranged, shape.rangedPerSide, shape.frontY + static_cast<float>(meleeRows + 1) * shape.gap);
  }
  units_ = f.Build();
  const size_t perSide = static_cast<size_t>(shape.meleePerSide + shape.rangedPerSide);
  // The result keeps the order of the entries, red before black, and keeps nulls in place, so the
  // index alone tells the side.
  for (size_t k = 0; k < units_.size(); ++k) {
    Soldier* s = units_[k];
    if (!s) {
      if (why) *why = "a unit could not be made: " + (f.missing().empty() ? std::string("?") : f.missing().front());
      return false;
    }
    (k < perSide ? red : black).push_back(s);
    log_->Track(s);
  }
  if (shape.begun) shape.begun(*this);
  return true;
}

// Adds a unit to a battle under way. It makes the unit itself, since BattleFieldBuilder::Build
// would set the director's mode and road again; before Build, or for an unknown name, it gives
// null.
Soldier* BattleFixture::Reinforce(CampType camp, const std::string& warriorName, plat::Vec2 at) {
  LevelBehaviour* d = world_.director;
  std::shared_ptr<WarriorData> wd = d ? d->GetWarriorData(warriorName) : nullptr;
  if (!wd || !log_) return nullptr;
  std::shared_ptr<WarriorData> own = WarriorData::Create(*wd);
  LevelBehaviour::PatchData(*own);
  Soldier* s = d->CreateSoldier(camp, *own);
  if (!s) return nullptr;
  s->sceneObject()->SetActive(true);
  s->Place(at.x, at.y, LevelBehaviour::GetForward(camp));
  d->GetUs(camp).emplace_back(s);
  d->StartSoldier(s);
  units_.push_back(s);
  (camp == CampType::Red ? red : black).push_back(s);
  log_->Track(s);
  return s;
}

namespace {

std::shared_ptr<SkillData> MixedSkill(const char* name, int32_t trigger, float value, int32_t scope, int32_t lock) {
  auto s = std::make_shared<SkillData>();
  s->name = name;
  s->triggerType = trigger;
  s->triggerVal = value;
  s->scopeType = scope;
  s->lockType = lock;
  s->damFactor = 1;
  s->effectDist = 8;
  return s;
}

// The sample content's two generals as the mixed battle uses them, with what each reads from the
// content: Guan Yu's sector skill as a quarter circle of the same reach (a hint is drawn for a
// quarter or a half circle only; the content's 120 degrees would log an unsupported degree for
// every hint), Liu Bei's skill under the name whose "skill_res" row his job has ("rende0", as the
// battle set-ups name it). The skills are copies: the director's definitions stay as loaded.
std::shared_ptr<WarriorData> WithHintableSector(const std::shared_ptr<WarriorData>& wd) {
  if (!wd) return nullptr;
  // This copies the list of skill pointers, not the skills. A skill and its box are therefore
  // cloned before the angle is written, or the director's own definition would change.
  auto own = std::make_shared<WarriorData>(*wd);
  for (auto& skill : own->skill) {
    if (!skill || !skill->paramBoxData || skill->paramBoxData->type != ParamBoxData::TYPE_SECTOR) continue;
    std::vector<float>& p = skill->paramBoxData->param;
    if (p.empty() || p[0] == 90 || p[0] == 180) continue;
    skill = std::make_shared<SkillData>(*skill);
    skill->paramBoxData = std::make_shared<ParamBoxData>(*skill->paramBoxData);
    skill->paramBoxData->param[0] = 90;
  }
  return own;
}

std::shared_ptr<WarriorData> WithSkillRenamed(const std::shared_ptr<WarriorData>& wd, const char* from, const char* to) {
  if (!wd) return nullptr;
  auto own = std::make_shared<WarriorData>(*wd);
  for (auto& skill : own->skill) {
    if (!skill || skill->name != from) continue;
    skill = std::make_shared<SkillData>(*skill);
    skill->name = to;
  }
  return own;
}

}  // namespace

std::vector<std::shared_ptr<WarriorData>> BattleFixture::MixedGenerals(LevelBehaviour& director) {
  return {WithHintableSector(director.GetWarriorData("guanyu")),
          WithSkillRenamed(director.GetWarriorData("liubei"), "rende", "rende0")};
}

BattleFixture::Shape BattleFixture::Mixed(LevelBehaviour& director, int32_t perSide) {
  using Ids = SkillData::BuffIds;
  Shape shape;
  shape.meleePerSide = perSide / 2;
  shape.rangedPerSide = perSide - perSide / 2;
  const std::vector<std::shared_ptr<WarriorData>> generals = MixedGenerals(director);
  std::shared_ptr<WarriorData> guanyu = generals[0];
  std::shared_ptr<WarriorData> liubei = generals[1];
  std::shared_ptr<WarriorData> base = director.GetWarriorData("soldier_daobing");
  // Captured by value, as the hook runs after this function has returned.
  shape.edit = [=](CampType, int32_t k, WarriorData& wd) {
    // The index picks the kind. With 50 a side, 0 and 30 become the generals, 1 the breaker, 2, 7,
    // 12 and so on add a halo, and 3, 8, 13 and so on get stun and shield. A general that was not
    // found leaves the unit's own definition.
    if (k % 50 == 0 && guanyu) {
      wd = *guanyu;
    } else if (k % 50 == 30 && liubei) {
      wd = *liubei;
    } else if (k % 50 == 1 && base) {
      auto main = MixedSkill("breaker", SkillData::TRIGGER_QI, 100, SkillData::SCOPE_ALL, SkillData::LOCK_NONE);
      main->prepareSec = 1;
      main->debuffs = {Ids::stun, 0, 1000};
      wd = *base;
      wd.flag = WarriorData::FLAG_WUJIANG;
      wd.skill = {main};
      wd.mainSkillId = 0;
      wd.lq = main->triggerVal;
      wd.data.life = wd.data.totalLife = 6000;
    } else if (k % 5 == 2) {
      auto halo = MixedSkill("halo", SkillData::TRIGGER_BEGIN, 0, SkillData::SCOPE_ALL, SkillData::LOCK_NONE);
      halo->damFactor = 0;
      halo->debuffs = {Ids::decPhyDef, 200, -1};
      wd.skill.push_back(halo);
    } else if (k % 5 == 3) {
      auto stun = MixedSkill("stun", SkillData::TRIGGER_ROUND, 3, SkillData::SCOPE_SINGLE, SkillData::LOCK_NOW_TARGET);
      stun->debuffs = {Ids::stun, 0, 600};
      auto shield = MixedSkill("shield", SkillData::TRIGGER_TIME, 4, SkillData::SCOPE_NONE, SkillData::LOCK_NONE);
      shield->damFactor = 0;
      shield->enbuffs = {SkillData::ENBUFF_TARGET_LOWEST_HP, Ids::phyShield, 300, 3000};
      wd.skill = {stun, shield};
      wd.mainSkillId = -1;
    }
    // Set after the branches, since those that replace the definition would overwrite the rates.
    wd.data.dodgeRate = 80;
    wd.data.critRate = 300;
  };
  shape.begun = [](BattleFixture& b) {
    LongBlades(b);
    for (Soldier* s : b.units()) s->autoReleaseMainSkill = true;
  };
  return shape;
}

void BattleFixture::LongBlades(BattleFixture& b) {
  for (Soldier* s : b.units())
    for (WeaponBinder* w : {s->leftWeapon.get(), s->rightWeapon.get()})
      if (w)
        if (auto* box = w->sceneObject()->GetComponent<plat::BoxCollider>()) box->size = {6, 6, 6};
}

// The remembered index is only a starting point: with 10 units and a start of 7, the search goes
// 7, 8, 9, 0 and on to 6. An empty side gives false without reaching the modulo.
bool BattleFixture::AnyLiving(CampType camp) const {
  const bool isRed = camp == CampType::Red;
  const std::vector<Soldier*>& side = isRed ? red : black;
  size_t& at = livingAt_[isRed ? 0 : 1];
  // From the unit found living last time, round the side: the ones before it mostly died.
  for (size_t k = 0; k < side.size(); ++k) {
    const size_t i = (at + k) % side.size();
    if (Soldier::Alive(side[i])) {
      at = i;
      return true;
    }
  }
  return false;
}

void BattleFixture::EndBattle() {
  over_ = true;
  if (LevelBehaviour* d = world_.director) d->gaming = false;
  // Decided once, before the units are told: if both sides fall in the same frame, no red unit
  // lives and black is the winner.
  const bool redWon = AnyLiving(CampType::Red);
  for (Soldier* s : red) redWon ? s->Win(true, false) : s->Lose();
  for (Soldier* s : black) redWon ? s->Lose() : s->Win(true, false);
}

// Gives the number of frames run by this call, which is 0 once the battle is over. Without an end
// it stops at maxFrames, and a further call goes on from there.
int32_t BattleFixture::Run(int32_t maxFrames) {
  int32_t frames = 0;
  while (frames < maxFrames && !over_) {
    world_.engine->driver().Run(1);
    log_->EndFrame();
    ++frames;
    if (!AnyLiving(CampType::Red) || !AnyLiving(CampType::Black)) EndBattle();
  }
  return frames;
}

}  // namespace testing_support
