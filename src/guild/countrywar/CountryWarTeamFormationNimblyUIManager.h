#pragma once
// The team formation window "ui_win_CountryWarTeamFormation" (group "CountryWarTeamFormation",
// the top currency bar hidden, over the dimmed background that closes it), opened by the map
// without parameters. It lists the model's teams (the model's own list, so every merge shows at
// once) and follows the model's team listener and the map's second (event 151, the revive
// countdowns). From a row, a team standing in the start city changes its line-up in the formation
// window "ui_win_pveformation" or, while reviving, buys an immediate revive; the optimise button
// lets the server re-optimise the generals of all teams. It closes through
// CountryWarHelper::DoReturnBack, which gives the map its dragging back.
//
// The window's WidgetLists: objects 0 the team list.
#include <memory>
#include <string>
#include <vector>

#include "guild/countrywar/CountryWarTeamFormationList.h"
#include "guild/countrywar/CountryWarUpdateBaseUIManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

class CountryWarTeamFormationNimblyUIManager : public CountryWarUpdateBaseUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarTeamFormation";
  static constexpr const char* kGroup = "CountryWarTeamFormation";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  static constexpr const char* kGoldAtlas = "atlas_general";

  // ---- fields, in order ----
  plat::LiveRef<CountryWarTeamFormationList> m_FormationList;
  std::shared_ptr<std::vector<CountryWarFormationPtr>> m_MyFormations;
  CountryWarFormationPtr m_CurChangeFormation;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) override;

  // Fills the list with every team of the model and repositions it.
  void BindValue();
  void RefreshReviveTime();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnOptimizeBtnNimblyClick(plat::SceneObject* sender);
  void OnFormationDetailClick(const CountryWarFormationPtr& team);
  void OnFormationBtnClick(const CountryWarFormationPtr& team);
  void ChangeFormation(const CountryWarFormationPtr& team);
  // The formation window's confirmation: [general names, wise-skill ids, ...].
  void CheckFormation(const plat::ValueArray& result);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
