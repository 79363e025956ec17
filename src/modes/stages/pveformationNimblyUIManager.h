#pragma once
// The general formation window "ui_win_pveformation" that the stage popups open before a fight and
// that the main window, the general detail window and the team editors of other modes open to edit
// a line-up. On the generic formation window with wise skills; this window decides what the caller
// gets: the line-up [general names, wise-skill ids, wise-skill states] handed to a fight action, or
// to a script function, or, with neither, saved as the player's main formation.
//
// Opening parameters by position (later ones optional):
//   0 the formation (NimblyFormation); a script table stands for the formation the scripts keep in
//     the facade (HttpAdapter::formation)
//   1 the fight action (BoxedValuesAction); when it is none and exactly three parameters were
//     given, a script function there is called instead
//   2 the fight button's text
//   3 the candidate filter (BoxedWuJiangFilter): only the owned generals it accepts are listed
//   4 the line-up rule (BoxedNamesCheck): receives the five slots' names, "" for an empty slot
//   5 the change action (BoxedAction)
//   6 canNotOptimize, 7 canUnloadAllWuJiang
//
// The window's WidgetLists: labels 0 the fight value (the base's), 1 btnLabel; buttons 0 the fight
// button; objects 0 the candidate list, 1 to 5 the slots (formationPos 0 to 4); "objects2" 0 the
// wise-skill panel (the base's). Handlers by widget name: FightBtn, CloseBtn, OptimizeBtn, Sure,
// wiseSkillcloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationWindowParams.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/NimblyFormationWuJiang.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "platform/engine/Value.h"

class pveformationNimblyUIManager : public FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx> {
 public:
  using Base = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;

  static constexpr const char* kWindowName = "ui_win_pveformation";
  static constexpr const char* kGroup = "ChangeWuJiang";
  // Shown when the main formation could not be saved, before the window goes back.
  static constexpr const char* kSaveFailedKey = "changeformation_fail";

  pveformationNimblyUIManager() = default;
  explicit pveformationNimblyUIManager(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> btnLabel;
  plat::LiveRef<NimblyFormationWuJiangList> list;
  std::vector<plat::LiveRef<NimblyFormationWuJiang>> formationWuJs;
  std::function<bool(const std::vector<std::string>&)> formationCheck;
  // The formation being edited (the one of parameter 0).
  std::shared_ptr<NimblyFormation> formation;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void LoadTemplateValues() override;
  void LoadFightBtn(int64_t fightVal) override;
  // Unlocked candidates first, then the higher fight value; ties in any order.
  void SortWuJiangList(std::vector<Entry>& entries) override;
  bool CheckHasFormationWujiang() override;
  void DoFightClick() override;
  const UIHandlers& Handlers() const override;

  void OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* sender);

  // The line-up handed out: [general names, wise-skill ids, wise-skill states].
  plat::ValueArray LineUp();
  // The names of the five slots in slot order, "" for an empty slot.
  std::vector<std::string> SlotNames() const;

  static void RegisterWindowType();

 private:
  void SaveFormation();
};
