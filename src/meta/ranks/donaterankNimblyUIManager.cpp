/*
 * Builds the donation rank popup's parameters and shows them. The static builders join reward
 * bands with a board reply into a three-part array, and NimblyDoInitShow unpacks that array by
 * position, so both ends must change together. The footer is bound straight away, while the row
 * list waits until its row asset is cached. Each row then draws itself from one KuafuRank record.
 */
#include "meta/ranks/donaterankNimblyUIManager.h"

#include <utility>

#include "core/SysDelegate.h"
#include "meta/ranks/ActivityRankPanels.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Fills the cells from consecutive entries of the object list: with first at 1, cells 0 to 2 take
// objects 1 to 3. A missing object leaves its cell unset.
void TakeCells(plat::SceneObject* o, RewardCells& cells, size_t first) {
  for (size_t i = 0; i < cells.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", first + i))
      cells[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

}  // namespace

// ---- rows ----

void donateItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  TakeCells(o, cells, 0);
  headObj = plat::ui::ObjectAt(o, "objects", 3);
}

// Both branches set the medal, the number and the head to shown or hidden, so nothing from an
// earlier binding stays visible. A null record leaves the row as it was.
void donateItemProp::NimblyDoBindValue(const KuafuRankPtr& v) {
  if (!v) return;
  NimblyPayGiftItemRewardProp::BindCells(cells, v->rankRewards, true);
  plat::SceneObject* medalObj = medal.get() ? medal->sceneObject() : nullptr;
  plat::SceneObject* rankObj = rank.get() ? rank->sceneObject() : nullptr;
  if (v->minRank == v->maxRank) {
    // A single place; medals for places 1 to 3 (a place below 1 shows neither)
    const bool medalled = v->minRank >= 1 && v->minRank <= 3;
    SetShown(medalObj, medalled);
    SetShown(rankObj, !medalled);
    plat::ui::Sprite* m = medal.get();
    if (medalled && m) m->SetSpriteName(secondActivityItemProp::MedalOf(v->minRank));
    // Places 1 to 3 get an empty text since the medal stands for the number; place 4 gives "4".
    SetText(rank, v->minRank > 3 ? std::to_string(v->minRank) : std::string());
    SetShown(headObj.get(), v->nickname.has_value());
    // A band that no player has reached keeps its row and rewards, but reads "NoRank" and hides
    // the head.
    SetText(name, v->nickname ? *v->nickname : SysDelegate::Localised("NoRank"));
    if (v->nickname) NimblyAtlasHelper::NimblyBindDropSprite(head.get(), v->head, true);
    return;
  }
  // A range of places
  SetShown(headObj.get(), false);
  SetShown(medalObj, false);
  SetShown(rankObj, true);
  // A band from 4 to 10 reads "4-10". The row names no player, even if BuildRows stored a nickname
  // for it.
  SetText(rank, std::to_string(v->minRank) + "-" + std::to_string(v->maxRank));
  SetText(name, SysDelegate::Localised("DonateRankReward"));
}

// ---- the rows' building ----

std::vector<KuafuRankPtr> donaterankNimblyUIManager::BuildRows(const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands,
                                                               const NimblyRankResp& board) {
  std::vector<KuafuRankPtr> rows;
  // Counts the rows built, not the positions in bands, so a null band uses up no board place: with
  // bands A, null, B, the row of B takes infos[1].
  size_t n = 0;
  for (const auto& band : bands) {
    if (!band) continue;
    auto row = std::make_shared<KuafuRank>();
    row->minRank = band->minRank;
    row->maxRank = band->maxRank;
    for (const auto& item : band->items)
      if (item) row->rankRewards.push_back(item);
    // The pairing goes by position and not by the place's own rank. A board shorter than the bands
    // leaves the later rows without a nickname.
    const NimblyRankPlayerInfo* place = n < board.infos.size() ? board.infos[n].get() : nullptr;
    if (place && place->playerBaseInfo) {
      row->nickname = place->playerBaseInfo->playerName;
      row->head = place->playerBaseInfo->headTexture;
      row->IsPlayer = true;
    }
    rows.push_back(std::move(row));
    ++n;
  }
  return rows;
}

std::optional<std::vector<std::shared_ptr<NimblyRewardItem>>> donaterankNimblyUIManager::BandRewards(
    const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands, int32_t place) {
  if (place < 1) return std::nullopt;
  // Both ends of a band count: with bands 1-1 and 2-5, place 5 gives the second band's items and
  // place 6 gives nothing. A band without items gives an empty list, which is not the same as
  // nothing.
  for (const auto& band : bands)
    if (band && band->minRank <= place && place <= band->maxRank) return band->items;
  return std::nullopt;
}

plat::ValueArray donaterankNimblyUIManager::DonateRankPars(const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands,
                                                           const NimblyRankResp& board) {
  plat::ValueArray rows;
  for (auto& r : BuildRows(bands, board)) rows.emplace_back(std::move(r));
  // Stays a default value when no band holds the player's place, so the array has three entries
  // either way and the reader tells the cases apart with IsArray.
  plat::Value rewards;
  if (auto items = BandRewards(bands, board.myRank)) {
    plat::ValueArray list;
    for (const auto& item : *items)
      if (item) list.emplace_back(item);
    rewards = plat::Value(std::move(list));
  }
  return plat::ValueArray{plat::Value(std::move(rows)), plat::Value(board.myRank), std::move(rewards)};
}

// ---- the popup ----

const UIHandlers& donaterankNimblyUIManager::Handlers() const {
  using W = donaterankNimblyUIManager;
  // Built once and extended from the base class's table, so the handlers of UIManager stay
  // reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void donaterankNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) donateRankListView = l->GetOrAddComponent<donateRankList>();
  TakeCells(o, cells, 1);
  myRank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  myHead = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
}

void donaterankNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &donaterankNimblyUIManager::OnCloseBtnNimblyClick);
}

void donaterankNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (donateRankList* l = donateRankListView.get()) l->Reposition();
}

void donaterankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Stands in for null parameters, which then act like an empty array: no rows, place 0 and no
  // rewards.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // The old rows go first, because the loop below appends and a second opening would otherwise add
  // to them.
  players.clear();
  if (p.size() > 0 && p[0].IsArray())
    for (const plat::Value& v : p[0].AsArray())
      if (auto row = v.As<KuafuRank>()) players.push_back(std::move(row));
  myRanking = p.size() > 1 ? static_cast<int32_t>(p[1].ToInt64()) : 0;
  personalRankRewards.reset();
  if (p.size() > 2 && p[2].IsArray()) {
    personalRankRewards.emplace();
    for (const plat::Value& v : p[2].AsArray())
      if (auto item = v.As<NimblyRewardItem>()) personalRankRewards->push_back(std::move(item));
  }
  // Needs myRanking and personalRankRewards, so it comes after both are read. It uses no row asset
  // and need not wait for the cache.
  BindMyRankRewards();
  plat::LiveRef<donaterankNimblyUIManager> self(this);
  // Held by a shared pointer, so copies of the closure share the one callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The window may be gone by the time the asset is ready. The list is then skipped, but the
  // callback still runs so that the opening is reported as finished.
  auto then = [self, done] {
    if (donaterankNimblyUIManager* w = self.get())
      if (donateRankList* l = w->donateRankListView.get()) l->UpdateList(w->players, 0, false);
    if (*done) (*done)();
  };
  // Without a cache the same closure runs at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(then), {donateRankList::kRowAsset});
  else
    then();
}

void donaterankNimblyUIManager::BindMyRankRewards() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a player record the head is bound with an empty name.
  const NimblyPlayerInfo* me = h ? h->NimblyPlayerInfo().get() : nullptr;
  NimblyAtlasHelper::NimblyBindDropSprite(myHead.get(), me ? me->headTexture : std::string(), true);
  SetText(myRank, myRanking < 1 ? SysDelegate::Localised("CantGetOnRank") : std::to_string(myRanking));
  NimblyPayGiftItemRewardProp::BindCells(cells, personalRankRewards.value_or(std::vector<std::shared_ptr<NimblyRewardItem>>{}),
                                         false);
}

// Without a sender the window's own object is used to go back.
void donaterankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void donaterankNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<donaterankNimblyUIManager>("donaterankNimblyUIManager");
}
