/*
 * Fills a rank window from one reply. The show step stores the reply, has the row asset cached and
 * only then binds the labels and the list through NimblyLoadValue, after which the opener's
 * finished callback runs. The widgets are looked up by index in NimblyInitOther, which therefore
 * has to run before the values are bound.
 */
#include "modes/conquest/ConquerRankNimblyUIManager.h"

#include <utility>
#include <vector>

#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

void ConquerRankNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ConquerRankNimblyUIManager>("ConquerRankNimblyUIManager");
}

const UIHandlers& ConquerRankNimblyUIManager::Handlers() const {
  using W = ConquerRankNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void ConquerRankNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) conquerRankList = l->GetOrAddComponent<NimblyConquerRankList>();
  unRank = ObjectAt(o, "objects", 1);
  myRank = At<plat::ui::Label>(o, "labels", 0);
  myLevel = At<plat::ui::Label>(o, "labels", 1);
  myPower = At<plat::ui::Label>(o, "labels", 2);
}

void ConquerRankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a reply the window keeps the empty one it was made with.
  if (pars && !pars->empty())
    if (auto reply = (*pars)[0].As<NimblyRespZlzyRankInfo>()) conquerRank = std::move(reply);
  plat::LiveRef<ConquerRankNimblyUIManager> self(this);
  // Copies of the lambda below share this one callback. It runs even when the window is gone by
  // the time caching ends, since only NimblyLoadValue depends on self.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (ConquerRankNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyConquerRankList::kRowAsset});
  else
    cached();
}

void ConquerRankNimblyUIManager::NimblyLoadValue() {
  const NimblyRespZlzyRankInfo& r = *conquerRank;
  // Rank 100 still prints as a number; 101 clears the label and shows the mark instead.
  SetActive(unRank.get(), r.rank > kRanked);
  SetText(myRank, r.rank <= kRanked ? std::to_string(r.rank) : std::string());
  NimblyHttpWrapper* h = Holder();
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  SetText(myLevel, LF("conquerRank_level", std::to_string(level)));
  SetText(myPower, LF("conquerRank_power", r.capacity));
  NimblyConquerRankList* list = conquerRankList.get();
  // The labels are already set here, so a missing list object loses only the rows.
  if (!list) return;
  std::vector<NimblyConquerRankPtr> rows;
  // Null entries are dropped, so a row's place in the list can be lower than its index in the
  // reply.
  for (const auto& row : r.playerRankInfos)
    if (row) rows.push_back(row);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void ConquerRankNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &ConquerRankNimblyUIManager::OnCloseBtnNimblyClick); }

void ConquerRankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
