#pragma once
// The city detail window "ui_win_CountryWarCityDetail" (group "CountryWarCityDetail", over the
// dimmed background), opened by the map with [the city, the team selected on the map]. It shows
// the city's owner and state, its garrison and walls, and two buttons whose permissions are the
// server's (the detail reply's three statuses, 0 allowing): the first moves the team into the
// city, or lists its defenders where they may be seen; the second lists the enemy teams. The
// window shows once the first detail reply is drawn, and reloads (one request in flight at a
// time) when the model merges its team or city. A failed first request still completes the
// opening and goes back to the map, so the map's dragging is given back.
//
// The window's WidgetLists: labels 0 city name, 1 owner, 2 status, 3 garrison force, 4 first
// button's caption, 5 move time, 6 attack cost, 7 defence; sliders 0 force, 1 defence; objects
// 0 the move-time row, 1 the attack-cost row, 2 the first button, 3 the attack button.
#include <functional>
#include <memory>
#include <string>

#include "guild/countrywar/CountryWarUpdateBaseUIManager.h"
#include "platform/engine/Object.h"
#include "records/CountryWarRequests.h"

namespace plat::ui {
class Label;
class Slider;
}  // namespace plat::ui

class CountryWarCityDetailNimblyUIManager : public CountryWarUpdateBaseUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarCityDetail";
  static constexpr const char* kGroup = "CountryWarCityDetail";
  static constexpr const char* kMemberTeamWindow = "ui_win_CountryWarMemberTeam";
  static constexpr const char* kEnemyMemberTeamWindow = "ui_win_CountryWarEnemyMemberTeam";

  // ---- fields, in order ----
  std::shared_ptr<CountryWarCity> m_CityInfo;
  std::shared_ptr<CountryWarFormation> m_MyFormation;
  std::shared_ptr<CountryWarCityDetail> m_CityDetail = std::make_shared<CountryWarCityDetail>();
  bool m_InRefresh = false;
  plat::LiveRef<plat::ui::Label> m_CityName, m_Owner, m_Status, m_Force, m_Btn1Caption, m_MoveTime, m_AttackCost,
      m_Defense;
  plat::LiveRef<plat::ui::Slider> m_ForceSlider, m_DefenseSlider;
  plat::LiveRef<plat::SceneObject> m_MoveTimeRow, m_AttackCostRow, m_Btn1, m_AttackBtn;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) override;
  void UpdateCity(const std::shared_ptr<CountryWarCity>& city) override;

  // Asks for the detail unless a request is in flight; its reply is copied in and drawn, then
  // onFinished. onError runs when the request fails.
  void LoadCityDetailInfo(std::function<void()> onFinished, std::function<void()> onError = nullptr);
  void BindValue();
  void SetObjcetStatus();
  bool CheckMove();
  bool CheckAttack();
  void OnUpdate(const std::shared_ptr<CountryWarFormation>& formation, const std::shared_ptr<CountryWarCity>& city);

  void OnDoActionBtn1NimblyClick(plat::SceneObject* sender);
  void OnDoActionBtn2NimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void Move();
  std::shared_ptr<CountryWarCityReq> CityReq() const;
  // Asks for a team list; a refusal merges the reply's team and city and floats its status, a
  // success opens the list window on top.
  template <class TReq>
  void ShowTeams(const char* command, std::shared_ptr<TReq> req, const char* window);
};
