/*
 * Runs the rank window as a chain of choices: rank type, then country, then time range, and the
 * last step sends the request. Each handler stores its own choice and re-checks the next tab
 * group, so a change higher up flows down to one request built from the three stored fields. The
 * reply replaces m_CurRankPlayers, and UpdateRankPlayerList hands these to the list. Praise clicks
 * go the other way, from a row through m_GivePraise, and come back as a redraw of one row or of
 * the whole list.
 */
#include "guild/countrywar/CountryWarRankNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using W = CountryWarRankNimblyUIManager;
using widget_steps::SetText;

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarRankNimblyUIManager"); }

// The table is built on the first call and shared by all windows of this type; it starts from the
// base class's handlers and adds the close click.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) rankBtnList = l->GetOrAddComponent<CountryWarRankBtnList>();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 1)) rankList = l->GetOrAddComponent<CountryWarRankList>();
  m_RankValTitle1 = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_RankValTitle2 = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  m_MyRankInfoLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  m_MyPraiseInfoLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  m_CountryTab = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  m_SummaryTab = plat::ui::At<UIPageTable>(o, "pageTables", 1);
  // The callbacks capture a LiveRef and test it on each call, so a tab or list event that arrives
  // after the window is gone is dropped.
  plat::LiveRef<W> self(this);
  if (UIPageTable* t = m_CountryTab.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (W* w = self.get()) w->OnCountryTabChange(index, page);
    };
  if (UIPageTable* t = m_SummaryTab.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (W* w = self.get()) w->OnSummaryTabChange(index, page);
    };
  if (CountryWarRankBtnList* l = rankBtnList.get())
    l->OnDetailNimblyClick([self](const CountryWarRankBtnInfoPtr& info) {
      if (W* w = self.get()) w->OnRankBtnClick(info);
    });
  if (CountryWarRankList* l = rankList.get())
    l->OnBtnNimblyClick([self](const CountryWarRankPlayerPtr& player) {
      if (W* w = self.get()) w->OnPraiseClick(player);
    });
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Parameters are optional: without the first, praise clicks do nothing, and without the second
  // the count of praises left keeps its value, 0 in a new window.
  if (pars && !pars->empty()) {
    if (auto praise = CountryWarSituationNimblyUIManager::BoxedGivePraise::From((*pars)[0])) m_GivePraise = praise;
    if (pars->size() > 1) m_LeaveLikeCount = static_cast<int32_t>((*pars)[1].ToInt64(0));
  }
  m_RankBtnInfos = CountryWarRankBtnTbl::AllBtnInfos();
  // The callback moves into shared storage so that copies of the lambda below all refer to the
  // same one.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    W* w = self.get();
    if (!w) return;
    // Country and time range are set before a rank type is checked, because the chain which that
    // check starts reads both fields.
    w->m_CurCountryType = kFirstCountry;
    w->m_CurSummaryType = kFirstSummary;
    if (CountryWarRankBtnList* l = w->rankBtnList.get()) {
      // The list receives a copy of the vector, which leaves m_RankBtnInfos intact for the front()
      // call below.
      l->UpdateList(std::vector<CountryWarRankBtnInfoPtr>(w->m_RankBtnInfos), 0, false);
      l->Reposition();
      if (!w->m_RankBtnInfos.empty())
        l->NimblyCheckedValue(w->m_RankBtnInfos.front());
      else
        Debuger::Log("the country-war rank window has no rank types: nothing is asked", LogLevel::Warning);
    }
    (*done)();
  };
  // The row assets are requested before any list is filled. Without a cache the same step runs at
  // once, so the opening still completes.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {CountryWarRankBtnList::kRowAsset, CountryWarRankList::kRowAsset});
  else
    cached();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender ? sender : sceneObject(), nullptr); }

void W::OnRankBtnClick(const CountryWarRankBtnInfoPtr& info) {
  if (!info) return;
  m_CurRankType = info->rankType;
  // The rank type picks the text key: type 2 reads "countryWarRank_val1Title2".
  SetText(m_RankValTitle1, SysDelegate::Localised("countryWarRank_val1Title" + std::to_string(m_CurRankType)));
  // The stored country is checked again although it has not changed, to carry the new rank type on
  // to the request. A layout without the tab group calls the handler directly.
  if (UIPageTable* t = m_CountryTab.get())
    t->Check(m_CurCountryType, true);
  else
    OnCountryTabChange(m_CurCountryType, nullptr);
}

void W::OnCountryTabChange(int32_t index, plat::SceneObject*) {
  m_CurCountryType = index;
  const auto& mine = CountryWarHelper::State().m_MyCountryInfo;
  // Until the own country is known, every country counts as foreign.
  const bool own = mine && mine->countryId == index;
  // The flag goes to the list before the request is sent, because rows copy it from the list when
  // the reply binds them.
  if (CountryWarRankList* l = rankList.get()) l->BMyCountry = own;
  SetText(m_RankValTitle2,
          SysDelegate::Localised(own && m_CurRankType != 1 ? "countryWarRank_praise1" : "countryWarRank_praise2"));
  if (UIPageTable* t = m_SummaryTab.get())
    t->Check(m_CurSummaryType, true);
  else
    OnSummaryTabChange(m_CurSummaryType, nullptr);
}

void W::OnSummaryTabChange(int32_t index, plat::SceneObject*) {
  m_CurSummaryType = index;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<CountryWarRankReq>();
  req->rankType = m_CurRankType;
  req->rankTimeType = m_CurSummaryType;
  req->country = m_CurCountryType;
  plat::LiveRef<W> self(this);
  h->CountryWarRankInfo(
      std::move(req),
      [self](std::shared_ptr<CountryWarRankResp> r) {
        W* w = self.get();
        // A null reply leaves the previous players and labels on screen.
        if (!w || !r) return;
        w->m_CurRankPlayers.clear();
        // Null entries are dropped here, which lets UpdateRankPlayerList dereference every element
        // without a test.
        for (const auto& p : r->rankPlayers)
          if (p) w->m_CurRankPlayers.push_back(p);
        w->UpdateRankPlayerList();
        SetText(w->m_MyRankInfoLabel, StringFormatArgs(SysDelegate::Localised("countryWarRank_myRankInfo"), r->myRank));
        SetText(w->m_MyPraiseInfoLabel,
                StringFormatArgs(SysDelegate::Localised("countryWarRank_rankTypeVal" + std::to_string(w->m_CurRankType)),
                                 r->myVal));
      },
      nullptr);
}

void W::UpdateRankPlayerList() {
  // Rows see only their player record, so the rank type and the praises left are written into each
  // record before binding. The vector copied below shares these same records.
  for (const auto& p : m_CurRankPlayers) {
    p->RankType = m_CurRankType;
    p->LeaveLikeCount = m_LeaveLikeCount;
  }
  if (CountryWarRankList* l = rankList.get()) {
    l->UpdateList(std::vector<CountryWarRankPlayerPtr>(m_CurRankPlayers), 0, false);
    l->Reposition();
  }
}

void W::OnPraiseClick(const CountryWarRankPlayerPtr& player) {
  if (!player || !m_GivePraise) return;
  plat::LiveRef<W> self(this);
  m_GivePraise(player, [self, player](const std::shared_ptr<CountryWarLikeResp>& r) {
    W* w = self.get();
    if (!w || !r) return;
    w->m_LeaveLikeCount = r->leaveLikeCount;
    // When the last praise is spent, each praised row has to change its atlas, so the whole list
    // is stamped and bound again. Above zero only the clicked row is redrawn: going from 3 to 2
    // leaves 3 in the records, which is enough because the rows only test for more than 0.
    if (w->m_LeaveLikeCount < 1) {
      w->UpdateRankPlayerList();
    } else if (r->status != 1) {
      if (CountryWarRankList* l = w->rankList.get()) l->NimblyUpdateValue(player);
    }
  });
}
