#include "modes/challenge/tongtianformationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/NimblySort.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"

using namespace challenge_detail;

void tongtianformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<tongtianformationNimblyUIManager>("tongtianformationNimblyUIManager");
}

const UIHandlers& tongtianformationNimblyUIManager::Handlers() const {
  using W = tongtianformationNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(Base::Handlers()).NIMBLY_ON(W, OnwiseSkillcloseBtnNimblyClick);
  return table;
}

void tongtianformationNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<NimblyTongTianFormationWuJiangList>();
  formationWuJs.clear();
  for (int32_t i = 0; i < 5; ++i) {
    plat::SceneObject* s = ObjectAt(o, "objects", static_cast<size_t>(1 + i));
    if (!s) continue;
    auto* slot = s->GetOrAddComponent<NimblyTongTianFormationWuJiang>();
    slot->formationPos = i;
    formationWuJs.emplace_back(slot);
  }
  Base::NimblyInitOther();
}

void tongtianformationNimblyUIManager::LoadTemplateValues() {
  formationWuJiangs.clear();
  for (const auto& s : formationWuJs) formationWuJiangs.emplace_back(s.get());
  wuJiangList = list.get();
}

void tongtianformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  onFight = p.size() > 0 ? BoxedValuesAction::From(p[0]) : nullptr;
  const int32_t level = p.size() > 1 && p[1].IsInt32() ? p[1].AsInt32() : 1;
  backLevel = level < 2 ? 1 : level;
  onUpdate = p.size() > 2 ? BoxedAction::From(p[2]) : nullptr;
  plat::LiveRef<tongtianformationNimblyUIManager> self(this);
  NimblyHttpWrapper* h = Holder();
  // The catalogue answers at once from the tower cache.
  if (h)
    h->NimblyTongTianFormation(
        [self](std::shared_ptr<FormationResp<TongTianWuJiangEx>> resp) {
          if (tongtianformationNimblyUIManager* w = self.get(); w && resp) w->formationInfo = std::move(resp);
        },
        nullptr);
  const auto info = h ? h->NimblyGetTongTianInfo() : nullptr;
  std::vector<std::string> ids;
  if (info && info->formation) ids = NimblyHttpWrapper::NimblyGetWiseskillIds(info->formation->wiseSkillDatas);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done, ids] {
    if (tongtianformationNimblyUIManager* w = self.get()) {
      w->LoadValue(w->formationInfo);
      w->NimblyInitWiseSkill(ids);
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyTongTianFormationWuJiangList::kRowAsset});
  else
    cached();
}

bool tongtianformationNimblyUIManager::isSkipSelect(const Entry& entry) {
  return !entry || entry->isLock || (entry->wuJiangEx && entry->wuJiangEx->isDead);
}

int32_t tongtianformationNimblyUIManager::NimblyEntryClass(const Entry& entry) {
  const bool locked = entry && entry->isLock;
  const bool dead = entry && entry->wuJiangEx && entry->wuJiangEx->isDead;
  if (!locked && !dead) return 0;
  if (locked && !dead) return 1;
  return locked ? 3 : 2;
}

void tongtianformationNimblyUIManager::SortWuJiangList(std::vector<Entry>& entries) {
  auto fightOf = [](const Entry& e) -> int64_t {
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    return g ? FightOf(*g) : 0;
  };
  const auto order = NimblySort<Entry>::By(
      [](const Entry& a, const Entry& b) { return NimblyEntryClass(a) - NimblyEntryClass(b); },
      [fightOf](const Entry& a, const Entry& b) {
        const int64_t fa = fightOf(a), fb = fightOf(b);
        return fa == fb ? 0 : (fa > fb ? -1 : 1);
      });
  std::stable_sort(entries.begin(), entries.end(), order.Less());
}

void tongtianformationNimblyUIManager::DoFightClick() {
  if (!CheckHasFormationWujiang() || !onFight) return;
  onFight(plat::ValueArray{Texts(formationInfo->formationWuJiangs), plat::Value(backLevel),
                           Texts(NimblyGetFormationWiseSkillIds())});
}

void tongtianformationNimblyUIManager::OnwiseSkillcloseBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWiseSkillWindowAndLoadData(false);
}
