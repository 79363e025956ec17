#pragma once
// The country war's lobby "ui_win_CountryWarSituation" (group "CountryWarRecord"), which the main
// window's country-war button changes to (the window stack cleared). It asks for the state of the
// war ("CountryWarSituation") and shows the three countries with their city counts and marks, a
// small map of the cities with their owners' flags, the latest war log, the top player of every
// rank type with a praise button, the truce text, a countdown to the war's next phase and, at most
// once a day, yesterday's report of the player or the war's final result. The join button, usable
// only during the day's fight phase, transfers to the map "ui_win_CountryWar"; the rank button
// opens the rank window over the lobby with the praise operation and the praises left; the rule
// button shows the rule view; the close button goes back and empties the city table.
//
// The last reply, the player's own country and the players praised today are the class-wide state
// in CountryWarHelper::State() (m_InitResp, m_MyCountryInfo, m_PraisePlayerDic).
//
// "Today" is the day of the year of the wall clock (LocalClock): after the player ticked "do not
// show again today" and closed the report, the report is asked for again once the day of the year
// differs from the stored one.
//
// The window's WidgetLists: objects 0-2 the country panels, 3 the join button, 4 the log list,
// 5 the top list, 6 yesterday's report, 7 the result, 8 the small map's root; labels 0 the truce
// text, 1 the countdown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "records/CountryWar.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class CountryWarSituationCountryInfoProp;
class CountryWarSituationLogList;
class CountryWarSuperRankList;
class CountryWarYesterdaySummary;
class CountryWarResultSummary;

class CountryWarSituationNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarSituation";
  static constexpr const char* kGroup = "CountryWarRecord";
  static constexpr const char* kMapWindow = "ui_win_CountryWar";
  static constexpr const char* kRankWindow = "ui_win_CountryWarRank";
  static constexpr const char* kSmallCityAsset = "ui_item_SmallCountryWarCity";
  static constexpr const char* kRefreshTimeRoutine = "RefreshTime";
  static constexpr const char* m_ShowYesterdayKey = "m_ShowYesterdayKey";
  static constexpr const char* m_YesterdayDateKey = "m_YesterdayDateKey";
  static constexpr int32_t kRuleType = 52;
  static constexpr float kSmallMapScale = 0.085f;
  static constexpr int64_t kStepMs = 1000;

  using PraiseDone = std::function<void(const std::shared_ptr<CountryWarLikeResp>&)>;
  using GivePraise = std::function<void(const std::shared_ptr<CountryWarRankPlayer>&, PraiseDone)>;
  // The praise operation as a window parameter.
  struct BoxedGivePraise : plat::Boxed {
    explicit BoxedGivePraise(GivePraise a) : action(std::move(a)) {}
    GivePraise action;
    static plat::Value Make(GivePraise a) { return plat::Value(std::make_shared<BoxedGivePraise>(std::move(a))); }
    static GivePraise From(const plat::Value& v) {
      auto b = std::dynamic_pointer_cast<BoxedGivePraise>(v.AsObject());
      return b ? b->action : GivePraise();
    }
  };

  // ---- fields, in order ----
  bool m_ShowYesterdayReport = false;  // what the last request asked
  bool m_InStartCountryWar = false;
  bool m_InStartFight = false;
  int64_t m_CurTime = 0;  // ms of the countdown shown
  plat::LiveRef<plat::SceneObject> m_RuleObj;
  plat::LiveRef<CountryWarSituationCountryInfoProp> countryPanels[3];
  plat::LiveRef<plat::SceneObject> joinBtn;
  plat::LiveRef<CountryWarSituationLogList> logList;
  plat::LiveRef<CountryWarSuperRankList> superRankList;
  plat::LiveRef<CountryWarYesterdaySummary> yesterdaySummary;
  plat::LiveRef<CountryWarResultSummary> resultSummary;
  plat::LiveRef<plat::SceneObject> smallMapRoot;
  plat::LiveRef<plat::ui::Label> truceLabel, leaveTimeLabel;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDeActive() override;

  // The preference rule, then "CountryWarSituation"; the reply is stored and bound, then
  // onFinished and the main-city scene shown again. A failed request runs onError once the
  // request path has shown its error.
  void InitSituationInfo(std::function<void()> onFinished, std::function<void()> onError = nullptr);
  void LoadValue();
  void BindTopList();
  void BindOtherInfo();
  // One step of the countdown: every time lowered by exactly one second, the phase flags and the
  // label.
  void RefreshTimeStep();
  bool InStartFight() const { return m_InStartFight; }
  void InStartFight(bool on);
  void SetButtonEnable();

  void OnJoinFightBtnNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnPraiseClick(const std::shared_ptr<CountryWarRank>& rank);
  // Praises the player: refused with a hint (nothing sent) when already praised today or none is
  // left; otherwise "CountryWarLike", the reply's hint or total, the top list redrawn, then the
  // completion with the reply.
  void CountryWarGivePraise(const std::shared_ptr<CountryWarRankPlayer>& player, PraiseDone completion);

  static void UpdatePraiseCache(const std::string& key);
  static void BindPraiseCache();
  // The "do not show again today" choice: the report is not asked for until the day changes.
  static void NotShowYesterdayToday();

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  static plat::Routine RefreshTime(plat::LiveRef<CountryWarSituationNimblyUIManager> self);
  bool notShowBound_ = false;
};
