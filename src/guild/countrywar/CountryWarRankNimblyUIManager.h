#pragma once
// The country-war ranks "ui_win_CountryWarRank" (group "CountryWarRank", shadow), opened over the
// lobby with [the lobby's praise operation (BoxedGivePraise), the praises left (int)]: a column of
// rank types from table "CountryWarRank", a tab group of countries (page index = country id), a
// tab group of time ranges, the ranked players, and the player's own rank and value. Every change
// of rank type, country or time range asks "CountryWarRank" again; on opening country 1 and time
// range 3 are chosen with the first rank type, one request in all. An empty table leaves the
// button list empty and sends nothing.
//
// The window's WidgetLists: objects 0 the rank-type buttons, 1 the player list; labels 0 the value
// column title, 1 the praise column title, 2 the own rank, 3 the own value; pageTables 0 the
// countries, 1 the time ranges.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/countrywar/CountryWarRankRows.h"
#include "guild/countrywar/CountryWarSituationNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class UIPageTable;

class CountryWarRankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarRank";
  static constexpr const char* kGroup = "CountryWarRank";
  static constexpr int32_t kFirstCountry = 1;
  static constexpr int32_t kFirstSummary = 3;

  // ---- fields, in order ----
  CountryWarSituationNimblyUIManager::GivePraise m_GivePraise;
  int32_t m_LeaveLikeCount = 0;
  std::vector<CountryWarRankBtnInfoPtr> m_RankBtnInfos;
  std::vector<CountryWarRankPlayerPtr> m_CurRankPlayers;
  int32_t m_CurRankType = 0;
  int32_t m_CurCountryType = 0;
  int32_t m_CurSummaryType = 0;
  plat::LiveRef<CountryWarRankBtnList> rankBtnList;
  plat::LiveRef<CountryWarRankList> rankList;
  plat::LiveRef<plat::ui::Label> m_RankValTitle1, m_RankValTitle2, m_MyRankInfoLabel, m_MyPraiseInfoLabel;
  plat::LiveRef<UIPageTable> m_CountryTab, m_SummaryTab;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  void OnRankBtnClick(const CountryWarRankBtnInfoPtr& info);
  void OnCountryTabChange(int32_t index, plat::SceneObject* target);
  void OnSummaryTabChange(int32_t index, plat::SceneObject* target);
  void UpdateRankPlayerList();
  void OnPraiseClick(const CountryWarRankPlayerPtr& player);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
