/*
 * Runs the rank window from the tab column through the board request to the details of a tapped
 * player. NimblyDoInitShow sets the list callbacks and waits for the row assets, then
 * NimblyLoadValue fills the tabs and checks one. The tab callback leads to NimblyOnPageChanged,
 * which stores the type and value format and requests the board, and OnLadder draws the reply into
 * the list and footer. These steps share the current type, which also decides which details window
 * a tap opens.
 */
#include "meta/ranks/rankNimblyUIManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/ranks/RankPlayerDetails.h"
#include "meta/ranks/RankText.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Gives null once the label is gone, instead of following a dead reference.
plat::SceneObject* ObjectOf(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->sceneObject() : nullptr; }

}  // namespace

// ---- the table ----

std::vector<int32_t> NimblyRankBtnTbl::Ids() {
  std::vector<int32_t> ids;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) {
    Debuger::Log("rank window: no table \"rank\"", LogLevel::Warning);
    return ids;
  }
  std::set<int32_t> seen;
  // A table without the id column counts as one without rows and gives no tabs.
  for (const std::string& cell : table->GetCol(id).value_or(IResTable::Texts{})) {
    const std::optional<int32_t> v = rank_text::WholeNumber(cell);
    if (!v) {
      Debuger::Log("rank window: a tab whose id is not a whole number: " + cell, LogLevel::Warning);
      continue;
    }
    // Ids are compared as numbers, so "6" and " 6" are the same tab. An id is noted here before
    // its atlas and icon are checked, so a later repeat is dropped even when the first row is
    // rejected below.
    if (!seen.insert(*v).second) {
      Debuger::Log("rank window: the tab " + cell + " is listed twice; the first is kept", LogLevel::Warning);
      continue;
    }
    // The row is asked for by the cell's own text, not by the parsed number, so an id written with
    // spaces is looked up just as the table holds it. Only atlas and icon are required; an empty
    // title passes.
    const auto cells = table->GetRow(std::string_view(cell), {title, atlas, icon});
    if (!cells || (*cells)[1].empty() || (*cells)[2].empty()) {
      Debuger::Log("rank window: the tab " + cell + " has no atlas or icon", LogLevel::Warning);
      continue;
    }
    ids.push_back(*v);
  }
  return ids;
}

std::optional<std::vector<std::string>> NimblyRankBtnTbl::Row(int32_t type) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return std::nullopt;
  // A cell that is not a whole number parses to nothing, which equals no type, so such rows are
  // passed over without a log line.
  for (const std::string& cell : table->GetCol(id).value_or(IResTable::Texts{}))
    if (rank_text::WholeNumber(cell) == type) return table->GetRow(std::string_view(cell), {title, atlas, icon});
  return std::nullopt;
}

// ---- board rows ----

void NimblyRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < medals.size(); ++i) medals[i] = plat::ui::At<plat::ui::Sprite>(o, "sprites", i);
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  value = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyRankItem::BindHead(plat::ui::Sprite* sprite, const std::string& headTexture) {
  if (!sprite) return;
  const std::string prefix = kSkillHead;
  // A match at position 0 means the text starts with the prefix. For "ui_skill_12" the skill row
  // is "12", while the sprite keeps the full name "ui_skill_12".
  if (!headTexture.empty() && headTexture.rfind(prefix, 0) == 0) {
    std::shared_ptr<IResTable> skills = ResTableContainer::GetTable("skill");
    const std::string skill = headTexture.substr(prefix.size());
    const std::string atlas =
        skills ? skills->Get(std::string_view(skill), "atlasName").value_or(std::string()) : std::string();
    if (!atlas.empty()) return NimblyAtlasHelper::NimblyBindSprite(sprite, atlas, headTexture, true);
    Debuger::Log("rank window: the head " + headTexture + " names no skill row with an atlas", LogLevel::Warning);
  }
  // The prefix is tested again because a skill head without an atlas falls through to here, and it
  // must take the default head instead of being read as an item name.
  const std::string key = headTexture.empty() || headTexture.rfind(prefix, 0) == 0
                              ? std::string(kDefaultHead)
                              : NimblyDropHelper::NimblyDropIconKey(headTexture);
  NimblyAtlasHelper::NimblyBindSprite(sprite, kHeadAtlas, key, false);
}

// Fills a row from one board entry. ValStrFormat must be set beforehand, which
// NimblyRankList::NimblyBindValue does. An entry without player info still shows its place, with
// the default head, an empty name and level 0.
void NimblyRankItem::NimblyDoBindValue(const NimblyRankPlayerInfoPtr& v) {
  if (!v) return;
  // Medals for places 1 to 3; a place below 1 shows neither medal nor number
  const bool medalled = v->rank >= 1 && v->rank <= 3;
  // Place 2 shows medals[1] alone. All three are set on each binding, so a medal from an earlier
  // record disappears.
  for (size_t i = 0; i < medals.size(); ++i)
    SetShown(medals[i].get() ? medals[i]->sceneObject() : nullptr, medalled && static_cast<int32_t>(i) == v->rank - 1);
  SetShown(ObjectOf(rank), !medalled);
  SetText(rank, v->rank >= 1 ? std::to_string(v->rank) : std::string());
  const NimblyPlayerBaseInfo* p = v->playerBaseInfo.get();
  BindHead(head.get(), p ? p->headTexture : std::string());
  SetText(name, p ? p->playerName : std::string());
  SetText(level, NimblyStarHelper::NimblyLevelFormat(p ? p->level : 0));
  // An empty format marks a board without a value column, and the old text is cleared.
  SetText(value, ValStrFormat.empty() ? std::string() : StringFormatArgs(ValStrFormat, v->val));
}

void NimblyRankList::NimblyBindValue(const NimblyRankPlayerInfoPtr& v, plat::SceneObject* obj) {
  // The row gets the format before the base class binds it, since NimblyDoBindValue builds the
  // value text from it.
  if (auto* row = obj ? obj->GetComponent<NimblyRankItem>() : nullptr) row->ValStrFormat = ValStrFormat;
  NimblyListBase<NimblyRankPlayerInfoPtr>::NimblyBindValue(v, obj);
}

// ---- tabs ----

void NimblyRankBtnItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  if (plat::ui::Sprite* mark = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1)) checkObj = mark->sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyRankBtnItemProp::NimblyDoBindValue(const int32_t& type) {
  const auto cells = NimblyRankBtnTbl::Row(type);
  // A type without a table row leaves the tab as it was.
  if (!cells) return;
  SetText(title, (*cells)[0]);
  plat::ui::Sprite* s = icon.get();
  if (!s) return;
  // Set for each type and not just for Kill, so a tab that showed Kill before goes back to -100.
  s->sceneObject()->SetLocalPosition(plat::Vec3{type == NimblyRankType::Kill ? -103.0f : -100.0f, 6.0f, 0.0f});
  NimblyAtlasHelper::NimblyBindSprite(s, (*cells)[1], (*cells)[2], true);
}

void NimblyRankBtnItemProp::NimblyafterCheck(bool checked) {
  if (plat::ui::Label* l = title.get()) l->color = checked ? kChecked : kUnchecked;
}

// ---- the window ----

const UIHandlers& rankNimblyUIManager::Handlers() const {
  using W = rankNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// An empty result tells the rows to leave the value blank. Type 6, for example, reads the key
// "rankformat_6".
std::string rankNimblyUIManager::ValFormatOf(int32_t type) {
  switch (type) {
    case NimblyRankType::PVP:
    case NimblyRankType::WangZhe:
    case NimblyRankType::Level:
    case NimblyRankType::Army: return std::string();
    default: return L("rankformat_" + std::to_string(type));
  }
}

void rankNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // A missing object leaves its reference unset, so later code tests each list before using it.
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) rankList = l->GetOrAddComponent<NimblyRankList>();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 1)) rankBtnList = l->GetOrAddComponent<NimblyRankBtnList>();
  unRank = plat::ui::ObjectAt(o, "objects", 2);
  myRank = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  myVal = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  myArmyRank = plat::ui::At<plat::ui::Label>(o, "labels", 2);
}

void rankNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &rankNimblyUIManager::OnCloseBtnNimblyClick); }

void rankNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyRankBtnList* l = rankBtnList.get()) l->Reposition();
}

void rankNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without parameters the first type is 0.
  const int32_t first = pars && !pars->empty() ? static_cast<int32_t>((*pars)[0].ToInt64()) : 0;
  // The callbacks below hold this live reference instead of the bare pointer, because a list or a
  // reply may call back after the window is gone.
  plat::LiveRef<rankNimblyUIManager> self(this);
  if (NimblyRankList* l = rankList.get())
    l->OnDetailNimblyClick([self](const NimblyRankPlayerInfoPtr& p) {
      if (rankNimblyUIManager* w = self.get()) w->NimblyOnDetail(p);
    });
  // Set before NimblyLoadValue checks a tab, so a check reported through this callback already
  // reaches NimblyOnPageChanged.
  if (NimblyRankBtnList* l = rankBtnList.get())
    l->OnDetailNimblyClick([self](const int32_t& index) {
      if (rankNimblyUIManager* w = self.get()) w->NimblyOnPageChanged(index);
    });
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The tabs are loaded only if the window still exists, but the callback runs in both cases so
  // that the opening can finish.
  auto then = [self, done, first] {
    if (rankNimblyUIManager* w = self.get()) w->NimblyLoadValue(first);
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(then), {NimblyRankList::kRowAsset, NimblyRankBtnList::kRowAsset});
  else
    then();
}

void rankNimblyUIManager::NimblyLoadValue(int32_t index) {
  // Read anew on each load, so a WangZhe tab removed earlier comes back once the player's level is
  // high enough.
  tabIds = NimblyRankBtnTbl::Ids();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h ? h->NimblySysInfo().get() : nullptr;
  const int32_t level = player ? player->Level : 0;
  // With an unlock level of 30, level 29 loses the tab and level 30 keeps it. A missing player
  // counts as level 0, while missing system info leaves the tab in place.
  if (sys && level < sys->unlockWangZheLevel) std::erase(tabIds, NimblyRankType::WangZhe);
  if (NimblyRankBtnList* l = rankBtnList.get()) {
    // The list needs its tabs before one can be checked. Here index is a rank type, the value kept
    // in tabIds, and not a position.
    l->UpdateList(tabIds, 0, false);
    l->NimblyCheckedValue(index);
  }
}

void rankNimblyUIManager::NimblyOnPageChanged(int32_t index) {
  // Choosing the tab already shown sends no second request.
  if (index == type) return;
  type = index;
  // The format has to be in the list before the reply arrives, because the rows copy it when they
  // are bound.
  if (NimblyRankList* l = rankList.get()) l->ValStrFormat = ValFormatOf(type);
  NimblyBindList();
}

void rankNimblyUIManager::NimblyBindList() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<rankNimblyUIManager> self(this);
  h->NimblyLoadLadder(
      type, count,
      [self](const std::shared_ptr<NimblyRankResp>& resp) {
        if (rankNimblyUIManager* w = self.get()) w->OnLadder(resp);
      },
      nullptr);
}

void rankNimblyUIManager::OnLadder(const std::shared_ptr<NimblyRankResp>& resp) {
  // An empty reply keeps the previous board and footer.
  if (!resp) return;
  myResp = resp;
  if (NimblyRankList* l = rankList.get()) {
    std::vector<NimblyRankPlayerInfoPtr> rows;
    // Null entries are dropped, so the list may be shorter than the reply.
    for (const auto& p : resp->infos)
      if (p) rows.push_back(p);
    l->UpdateList(rows, 0, true);
  }
  // WangZhe and Army show no own value; type 6, for example, fills the format "rankmyval_6" with
  // it.
  const bool noValue = type == NimblyRankType::WangZhe || type == NimblyRankType::Army;
  SetText(myVal, noValue ? std::string() : StringFormatArgs(L("rankmyval_" + std::to_string(type)), resp->myVal));
  // For the footer a negative place means not ranked.
  const bool ranked = resp->myRank >= 0;
  // Army tells an unranked player so through the caption, so the separate marker stays hidden.
  if (type == NimblyRankType::Army) {
    SetShown(unRank.get(), false);
    SetText(myArmyRank, L(ranked ? "rank_myArmyRank" : "rank_unAddRank"));
    SetText(myRank, ranked ? std::to_string(resp->myRank) : std::string());
    return;
  }
  // Set on each reply, since the Army board puts its own caption into the same label.
  SetText(myArmyRank, L("pvp_myRank"));
  SetShown(unRank.get(), !ranked);
  SetText(myRank, ranked ? std::to_string(resp->myRank) : std::string());
}

void rankNimblyUIManager::NimblyOnDetail(const NimblyRankPlayerInfoPtr& player) {
  // Rows of the Army board open no details.
  if (!player || !player->playerBaseInfo || type == NimblyRankType::Army) return;
  const std::string id = player->playerBaseInfo->playerID;
  if (id.empty()) return;
  if (type != NimblyRankType::WangZhe) return rank_details::Show(sceneObject(), type, player->playerBaseInfo);
  // Details fetched before open without a request. The map is filled only by a reply that carries
  // details, so a player whose request failed is asked for again at the next tap.
  if (auto it = players.find(id); it != players.end()) return OpenArena(it->second);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<rankNimblyUIManager> self(this);
  // The id is copied into the callback, so the reply is stored under the player who was tapped,
  // whatever is tapped in the meantime.
  h->NimblyWangZheRankPlayerDetail(
      id,
      [self, id](const std::shared_ptr<NimblyWangZheRankPlayerInfo>& info) {
        rankNimblyUIManager* w = self.get();
        if (!w || !info) return;
        w->players[id] = info;
        w->OpenArena(info);
      },
      nullptr);
}

void rankNimblyUIManager::OpenArena(const std::shared_ptr<NimblyWangZheRankPlayerInfo>& info) {
  NimblyShowWindow(sceneObject(), kArenaWindow, plat::ValueArray{plat::Value(info)}, false, nullptr);
}

void rankNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void rankNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<rankNimblyUIManager>("rankNimblyUIManager");
}
