/*
 * Shows a list of ranked players that the caller passes in, and reacts to a tap on one of them.
 * NimblyDoInitShow copies the opening parameters into members, sets the title and hooks up the tap
 * handler. It reports the opening as finished before it asks the cache for the row asset, and the
 * list is filled once that asset is there. A tap goes from the list to OnDetailNimblyClick, which
 * drops it, hands it to the caller's callback or opens the player's details, depending on the type
 * and the parameters.
 */
#include "meta/ranks/singlerankNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "meta/ranks/RankPlayerDetails.h"
#include "meta/ranks/RankText.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

// ---- rows ----

void NimblySingleRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  value = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  separator = plat::ui::ObjectAt(o, "objects", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblySingleRankItem::NimblyDoBindValue(const NimblySingleRankPlace& v) {
  if (!v) return;
  // The medal for places 1 to 3; a place below 1 shows neither medal nor number
  const bool medalled = v->rank >= 1 && v->rank <= 3;
  // Medal and number exclude each other: place 2 shows the medal sprite ending in 2 and hides the
  // label. Place 7 hides the medal and shows "7". Place 0 shows the label with an empty text.
  SetShown(medal.get() ? medal->sceneObject() : nullptr, medalled);
  plat::ui::Sprite* m = medal.get();
  if (medalled && m) m->SetSpriteName(kMedalPrefix + std::to_string(v->rank));
  SetShown(rank.get() ? rank->sceneObject() : nullptr, !medalled);
  SetText(rank, v->rank > 3 ? std::to_string(v->rank) : std::string());
  const NimblyPlayerBaseInfo* p = v->playerBaseInfo.get();
  SetText(name, p ? p->playerName : std::string());
  // A value below 1 is replaced by the player's level, or by level 0 when the place has no player
  // info. A value of 1 or more is printed as a plain number.
  SetText(value, v->val < 1 ? NimblyStarHelper::NimblyLevelFormat(p ? p->level : 0) : std::to_string(v->val));
  // Shown on even places only, so places 2 and 4 have it and 1 and 3 do not.
  SetShown(separator.get(), v->rank % 2 == 0);
}

void NimblySingleRankList::NimblyBindValue(const NimblySingleRankPlace& v, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblySingleRankItem>() : nullptr) row->ValStrFormat = ValStrFormat;
  NimblyListBase<NimblySingleRankPlace>::NimblyBindValue(v, obj);
}

// ---- the popup ----

const UIHandlers& singlerankNimblyUIManager::Handlers() const {
  using W = singlerankNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// A number is taken as it is, without the text check. Otherwise the display text must parse as a
// whole number: "12" gives 12, while "abc" is logged and gives 0.
int32_t singlerankNimblyUIManager::TypeOf(const plat::Value& v) {
  if (v.IsNumber()) return static_cast<int32_t>(v.ToInt64());
  if (std::optional<int32_t> n = rank_text::WholeNumber(v.ToDisplayString())) return *n;
  Debuger::Log("single-rank popup: a rank type that is not a whole number: " + v.ToString(), LogLevel::Warning);
  return 0;
}

// OnDetailNimblyClick asks this before it looks at onDetailEvent, so for these types the caller's
// callback is not run either.
bool singlerankNimblyUIManager::Silent(int32_t type) {
  switch (type) {
    case NimblyRankType::LimitBoss:
    case NimblyRankType::BigMillionaire:
    case NimblyRankType::HardGuoGuanRank:
    case NimblyRankType::NormalGuoGuanRank:
    case NimblyRankType::LegionHuntRank: return true;
    default: return false;
  }
}

void singlerankNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) rankList = l->GetOrAddComponent<NimblySingleRankList>();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void singlerankNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &singlerankNimblyUIManager::OnCloseBtnNimblyClick);
}

void singlerankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  // Missing parameters are read as an empty array, so the size checks below are enough. The empty
  // array is a local because p refers to it until the function ends.
  const plat::ValueArray& p = pars ? *pars : none;
  type = p.size() > 0 ? TypeOf(p[0]) : 0;
  // Cleared first, so a second opening does not add to the old places. Array entries that are not
  // a NimblyRankPlayerInfo are skipped.
  players.clear();
  if (p.size() > 1 && p[1].IsArray())
    for (const plat::Value& v : p[1].AsArray())
      if (auto place = v.As<NimblyRankPlayerInfo>()) players.push_back(std::move(place));
  valFormat = p.size() > 2 ? p[2].ToDisplayString() : std::string();
  if (p.size() > 3) onDetailEvent = BoxedRecordAction<NimblyRankPlayerInfo>::From(p[3]);
  SetText(title, SysDelegate::Localised(type == NimblyRankType::NormalGuoGuanRank ? "guoguan_rankTitle" : "singlerank_rank"));
  // Both the tap handler and the cache callback may outlive this window, so they hold a live
  // reference and do nothing once it is gone.
  plat::LiveRef<singlerankNimblyUIManager> self(this);
  if (NimblySingleRankList* l = rankList.get())
    l->OnDetailNimblyClick([self](const NimblySingleRankPlace& v) {
      if (singlerankNimblyUIManager* w = self.get()) w->OnDetailNimblyClick(v);
    });
  // Called ahead of the asset request, so the window does not wait for the row asset and can be
  // open before its list has rows.
  if (onFinished) onFinished();
  // Reads players and valFormat from the window when it runs, not when it is created, so it shows
  // what the members hold at that time.
  auto then = [self] {
    singlerankNimblyUIManager* w = self.get();
    NimblySingleRankList* l = w ? w->rankList.get() : nullptr;
    if (!l) return;
    // Must precede UpdateList, since the list passes the format on to each row as it binds.
    l->ValStrFormat = w->valFormat;
    l->UpdateList(w->players, 0, false);
    l->Reposition();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(then), {NimblySingleRankList::kRowAsset});
  else
    then();
}

void singlerankNimblyUIManager::OnDetailNimblyClick(const NimblySingleRankPlace& player) {
  // Details need a player with an id, so a place without one is ignored even if the caller gave a
  // callback.
  if (!player || !player->playerBaseInfo || player->playerBaseInfo->playerID.empty() || Silent(type)) return;
  // The caller's callback replaces the details window; the two never both run for one tap.
  if (onDetailEvent) return onDetailEvent(player);
  rank_details::Show(sceneObject(), type, player->playerBaseInfo);
}

void singlerankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void singlerankNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<singlerankNimblyUIManager>("singlerankNimblyUIManager");
}
