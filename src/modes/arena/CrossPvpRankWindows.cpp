/*
 * Fills the two list windows from the parameters they are opened with. In both, NimblyInitOther
 * finds the list, and NimblyDoInitShow turns the parameters into rows and passes them to the list
 * once the row asset is cached. The ranking window reports itself ready before asking for the
 * asset, the reward window after its list is filled. The player's title travels from the reward
 * window to its list, and from there to a row just before that row is bound.
 */
#include "modes/arena/CrossPvpRankWindows.h"

#include <utility>

#include "core/Format.h"
#include "modes/arena/ArenaSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Challenge.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using arena_detail::CacheThen;
using arena_detail::Localised;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// A null parameter array, or one too short for the index, gives no rows, so a window opened
// without parameters gets an empty list instead of failing.
template <class T>
std::vector<std::shared_ptr<T>> RowsOf(const UIManager::Pars& pars, size_t index) {
  return pars && pars->size() > index ? arena_detail::RecordsOf<T>((*pars)[index]) : std::vector<std::shared_ptr<T>>{};
}

}  // namespace

// ---- rows ----

void NimblyCrossPvpRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  title = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  line = plat::ui::ObjectAt(o, "objects", 0);
}

void NimblyCrossPvpRankItem::NimblyDoBindValue(const NimblyCrossRankPtr& row) {
  if (!row) return;
  const bool medalled = row->rank <= kMedalRanks;
  plat::ui::Sprite* m = medal.get();
  SetShown(m ? m->sceneObject() : nullptr, medalled);
  SetShown(rank ? rank->sceneObject() : nullptr, !medalled);
  if (medalled && m) {
    m->SetSpriteName(kMedalSprite + std::to_string(row->rank));
    // The sprite takes the size of the medal image just named; without this it would keep the size
    // it had before.
    m->MakePixelPerfect();
  } else {
    SetText(rank, std::to_string(row->rank));
  }
  SetText(title, row->official);
  SetText(name, CrossPvpDisplayName(row->zoneNum, row->nickName));
  SetShown(line.get(), row->rank % 2 == 0);
}

void NimblyCrossPvpRankRewardProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  condition = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  // Objects 0 to 3 become the reward cells and the mark follows at index kCells (4), so changing
  // kCells also moves the mark's place in the prefab.
  for (size_t i = 0; i < kCells; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyRankRewardItemProp>();
  myOfficialHint = plat::ui::ObjectAt(o, "objects", kCells);
}

void NimblyCrossPvpRankRewardProp::NimblyDoBindValue(const NimblyCrossPvpRewardItemPtr& row) {
  if (!row) return;
  SetText(title, row->official);
  // minScore is tested before the rank: with minScore -1 and rank 5 there is no condition text,
  // with 1200 and rank 0 the score text, with 0 and rank 5 the rank text.
  if (row->minScore < 0)
    SetText(condition, std::string());
  else if (row->rank < 1)
    SetText(condition, StringFormatArgs(Localised("crossPvpScore"), row->minScore));
  else
    SetText(condition, StringFormatArgs(Localised("CrossPVP_rankReward"), row->rank));
  for (size_t i = 0; i < kCells; ++i) {
    NimblyRankRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    // Drops fill the cells in order and those beyond kCells are left out. With two drops, cells 2
    // and 3 are bound to null rather than skipped, so a row bound again does not pass over them.
    const std::shared_ptr<BattleDropItem> drop = i < row->dropItems.size() ? row->dropItems[i] : nullptr;
    if (!drop) {
      cell->NimblyBindValue(nullptr);
      continue;
    }
    auto reward = std::make_shared<NimblyRewardItem>();
    reward->itemName = drop->name;
    reward->count = drop->count;
    cell->NimblyBindValue(reward);
  }
  SetShown(myOfficialHint.get(), row->official == MyOfficial);
}

void NimblyCrossPvpRewardList::NimblyBindValue(const NimblyCrossPvpRewardItemPtr& v, plat::SceneObject* obj) {
  // The title has to reach the row before the base call, because the row's binding compares it
  // with the record's title to decide on the mark.
  if (auto* row = obj ? obj->GetComponent<NimblyCrossPvpRankRewardProp>() : nullptr) row->MyOfficial = MyOfficial;
  NimblyListBase<NimblyCrossPvpRewardItemPtr>::NimblyBindValue(v, obj);
}

// ---- the ranking window ----

const UIHandlers& CrossPvpRankNimblyUIManager::Handlers() const {
  using W = CrossPvpRankNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CrossPvpRankNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    rankList = o->GetOrAddComponent<NimblyCrossPvpRankList>();
}

void CrossPvpRankNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &CrossPvpRankNimblyUIManager::OnCloseBtnNimblyClick); }

void CrossPvpRankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  players = RowsOf<NimblyCrossRank>(pars, 0);
  // The window may go on at once and its rows follow when the asset is there. By then it may have
  // been destroyed, which is why the callback holds a LiveRef and looks the window up again.
  onFinished();
  plat::LiveRef<CrossPvpRankNimblyUIManager> self(this);
  CacheThen(kGroup, NimblyCrossPvpRankList::kRowAsset, [self] {
    CrossPvpRankNimblyUIManager* w = self.get();
    NimblyCrossPvpRankList* list = w ? w->rankList.get() : nullptr;
    if (!list) return;
    list->UpdateList(w->players, 0, false);
    list->Reposition();
  });
}

void CrossPvpRankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- the title reward window ----

const UIHandlers& CrossPvpRankRewardNimblyUIManager::Handlers() const {
  using W = CrossPvpRankRewardNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CrossPvpRankRewardNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    rewardList = o->GetOrAddComponent<NimblyCrossPvpRewardList>();
}

void CrossPvpRankRewardNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CrossPvpRankRewardNimblyUIManager::OnCloseBtnNimblyClick);
}

void CrossPvpRankRewardNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyCrossPvpRewardList* list = rewardList.get()) list->Reposition();
}

void CrossPvpRankRewardNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  ranks = RowsOf<NimblyCrossPvpRewardItem>(pars, 0);
  // The title is optional: a missing or non-text second parameter becomes an empty string.
  myOfficial = pars && pars->size() > 1 && (*pars)[1].IsText() ? (*pars)[1].AsText() : std::string();
  plat::LiveRef<CrossPvpRankRewardNimblyUIManager> self(this);
  // The completion is held apart from the window: if the window is gone before the asset arrives,
  // LoadValue is skipped but the completion still runs.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  CacheThen(kGroup, NimblyCrossPvpRewardList::kRowAsset, [self, done] {
    if (CrossPvpRankRewardNimblyUIManager* w = self.get()) w->LoadValue();
    if (*done) (*done)();
  });
}

int CrossPvpRankRewardNimblyUIManager::StartIndex() const {
  // The first match wins: for the titles A, B, B and the player's title B the result is 1.
  for (size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i]->official == myOfficial) return static_cast<int>(i);
  return 0;
}

void CrossPvpRankRewardNimblyUIManager::LoadValue() {
  NimblyCrossPvpRewardList* list = rewardList.get();
  if (!list) return;
  // Set before UpdateList, since rows copy the title from the list as they are bound.
  list->MyOfficial = myOfficial;
  list->UpdateList(ranks, StartIndex(), false);
}

void CrossPvpRankRewardNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

namespace crosspvp {
void RegisterRankWindows() {
  // Only the windows are registered here; the list components are attached in NimblyInitOther, and
  // each list names its row type in ItemType.
  auto& types = plat::TypeRegistry::Instance();
  types.Register<CrossPvpRankNimblyUIManager>("CrossPvpRankNimblyUIManager");
  types.Register<CrossPvpRankRewardNimblyUIManager>("CrossPvpRankRewardNimblyUIManager");
}
}  // namespace crosspvp
