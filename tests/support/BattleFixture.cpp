#include "support/BattleFixture.h"

#include "battle/LevelBehaviour.h"
#include "core/MsgCenter.h"
#include "core/SceneUtils.h"
#include "platform/engine/Random.h"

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
  world_.engine->clock().SetSimulatedFrameSeconds(1.0 / 30);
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
    int32_t k = 0;
    auto put = [&](const std::string& name, int32_t count, float startY) {
      for (int32_t i = 0; i < count; ++i, ++k) {
        const int32_t row = i / shape.perRow;
        const int32_t col = i % shape.perRow;
        const float x = (static_cast<float>(col) - static_cast<float>(shape.perRow - 1) / 2) * shape.gap;
        const plat::Vec2 at{x, side * (startY + static_cast<float>(row) * shape.gap)};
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
    const int32_t meleeRows = (shape.meleePerSide + shape.perRow - 1) / shape.perRow;
    put(shape.ranged, shape.rangedPerSide, shape.frontY + static_cast<float>(meleeRows + 1) * shape.gap);
  }
  units_ = f.Build();
  const size_t perSide = static_cast<size_t>(shape.meleePerSide + shape.rangedPerSide);
  for (size_t k = 0; k < units_.size(); ++k) {
    Soldier* s = units_[k];
    if (!s) {
      if (why) *why = "a unit could not be made: " + (f.missing().empty() ? std::string("?") : f.missing().front());
      return false;
    }
    (k < perSide ? red : black).push_back(s);
    log_->Track(s);
  }
  return true;
}

std::vector<std::shared_ptr<SkillData>> BattleFixture::ThreeSkills() {
  auto make = [](const char* name, int32_t trigger, float value) {
    auto s = std::make_shared<SkillData>();
    s->name = name;
    s->triggerType = trigger;
    s->triggerVal = value;
    s->damFactor = 1;
    s->effectDist = 8;
    return s;
  };
  return {make("bench_round", SkillData::TRIGGER_ROUND, 3), make("bench_time", SkillData::TRIGGER_TIME, 5),
          make("bench_rage", SkillData::TRIGGER_QI, 100)};
}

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

int32_t BattleFixture::Living(CampType camp) const {
  int32_t n = 0;
  for (Soldier* s : camp == CampType::Red ? red : black) n += Soldier::Alive(s);
  return n;
}

void BattleFixture::EndBattle() {
  over_ = true;
  if (LevelBehaviour* d = world_.director) d->gaming = false;
  const bool redWon = Living(CampType::Red) > 0;
  for (Soldier* s : red) redWon ? s->Win(true, false) : s->Lose();
  for (Soldier* s : black) redWon ? s->Lose() : s->Win(true, false);
}

int32_t BattleFixture::Run(int32_t maxFrames) {
  int32_t frames = 0;
  while (frames < maxFrames && !over_) {
    world_.engine->driver().Run(1);
    log_->EndFrame();
    ++frames;
    if (Living(CampType::Red) == 0 || Living(CampType::Black) == 0) EndBattle();
  }
  return frames;
}

}  // namespace testing_support
