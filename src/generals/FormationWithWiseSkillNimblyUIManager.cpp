#include "generals/FormationWithWiseSkillNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/Debuger.h"
#include "generals/FormationTherionItem.h"
#include "generals/FormationWiseSkillItem.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace formation_wise {

namespace {

const std::vector<int32_t> kNoLevels;

}  // namespace

const std::vector<int32_t>& OpenLevels() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyGetWiseSkillOpenLevels() : kNoLevels;
}

int32_t OpenAddBtnNum() {
  const std::vector<int32_t>& levels = OpenLevels();
  const int32_t p = formation_base::PlayerLevel();
  int32_t largest = -1;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] <= p) largest = static_cast<int32_t>(i);
  const int32_t n = largest < 0 ? 1 : largest + 1;
  Debuger::Log("openNum = " + std::to_string(n));
  return n;
}

bool IsOpen(int32_t index) {
  const std::vector<int32_t>& levels = OpenLevels();
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return false;
  return formation_base::PlayerLevel() >= levels[static_cast<size_t>(index)];
}

int32_t OpenLevel(int32_t index) {
  const std::vector<int32_t>& levels = OpenLevels();
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return 0;
  return levels[static_cast<size_t>(index)];
}

int32_t SkillType(const std::string& skillId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyWiseSkill> def = h ? h->NimblyGetWiseSkill(skillId) : nullptr;
  return def ? def->type : -1;
}

bool TabAccepts(NimblyWiseSkillFormationTab tab, int32_t type) {
  switch (tab) {
    case NimblyWiseSkillFormationTab::All: return true;
    case NimblyWiseSkillFormationTab::Start: return type == 0;
    case NimblyWiseSkillFormationTab::Middle: return type == 1;
    case NimblyWiseSkillFormationTab::Damage: return type == 2;
  }
  return false;
}

void SortByLevelThenId(std::vector<WiseSkillDataPtr>& datas) {
  std::stable_sort(datas.begin(), datas.end(), [](const WiseSkillDataPtr& a, const WiseSkillDataPtr& b) {
    if (!a || !b) return static_cast<bool>(a) && !b;
    if (a->intensifyLevel != b->intensifyLevel) return a->intensifyLevel > b->intensifyLevel;
    return a->skillId < b->skillId;
  });
}

std::vector<WiseSkillDataPtr> Offered(const std::vector<WiseSkillDataPtr>& all, const std::vector<std::string>& excluded) {
  std::vector<WiseSkillDataPtr> out;
  for (const WiseSkillDataPtr& d : all) {
    if (!d) continue;
    if (std::find(excluded.begin(), excluded.end(), d->skillId) != excluded.end()) continue;
    out.push_back(d);
  }
  return out;
}

std::vector<WiseSkillDataPtr> Chosen(const std::vector<WiseSkillDataPtr>& offered, const std::vector<std::string>& ids) {
  std::vector<WiseSkillDataPtr> out;
  for (const WiseSkillDataPtr& d : offered)
    if (d && std::find(ids.begin(), ids.end(), d->skillId) != ids.end()) out.push_back(d);
  return out;
}

std::optional<std::string> MainBossID() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->BattleFormation()) return std::nullopt;
  return h->BattleFormation()->bossID;
}

float FightCoefficient(const std::vector<std::string>& ids) {
  return WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(ids);
}

void Log(const std::string& text) { Debuger::Log(text); }

void CacheAssets(const std::string& group, std::function<void()> done) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  cache->CacheAssets(false, group, nullptr, std::move(done), {kCellAsset, kSlotAsset});
}

void CheckWiseSkills(std::function<void(std::shared_ptr<NimblyInitWiseSkillResp>)> onReply) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h) h->NimblyCheckWiseSkillResp(std::move(onReply));
}

}  // namespace formation_wise

template class FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;

void RegisterFormationWithWiseSkillComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyFormationAddWiseSkillItem>("NimblyFormationAddWiseSkillItem");
  types.Register<NimblyFormationAddBossItem>("NimblyFormationAddBossItem");
  types.Register<NimblyWiseSkillFormationItem>("NimblyWiseSkillFormationItem");
  types.Register<NimblyWiseSkillFormationItemList>("NimblyWiseSkillFormationItemList");
  types.Register<FormationWiseSkillItem>("FormationWiseSkillItem");
  types.Register<FormationTherionItem>("FormationTherionItem");
}
