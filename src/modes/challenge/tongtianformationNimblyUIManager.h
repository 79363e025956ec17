#pragma once
// The tower's formation window "ui_win_tongtianformation" (cache group "ChangeTongTianWuJiang"),
// on the formation window with wise skills over the tower's candidates. The candidates are every
// owned general with the run's fallen mark (the catalogue's NimblyTongTianFormation): a fallen
// general is marked, ignores taps and never stands in a slot, and the slots start from the run's
// saved line-up without its fallen generals. Nothing starts here: the fight button hands
// [general names in slot order, back level, wise-skill ids] to the opener's fight callback.
//
// Opening parameters: 0 the fight callback (BoxedValuesAction), 1 the back level (below 2 it
// becomes 1), 2 the update callback (BoxedAction), run after the optimize button refilled the
// formation. The window's WidgetLists: labels 0 the fight value (the base's); buttons 0 the fight
// button; objects 0 the candidate list, 1 to 5 the slots (formationPos 0 to 4); "objects2" 0 the
// wise-skill panel (the base's). Handlers by widget name: FightBtn, CloseBtn, OptimizeBtn, Sure,
// wiseSkillcloseBtn.
#include <cstdint>
#include <string>
#include <vector>

#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "modes/challenge/NimblyTongTianFormationWuJiang.h"
#include "modes/challenge/NimblyTongTianFormationWuJiangList.h"
#include "records/EscortTower.h"

class tongtianformationNimblyUIManager : public FormationWithWiseSkillNimblyUIManager<TongTianWuJiangEx> {
 public:
  using Base = FormationWithWiseSkillNimblyUIManager<TongTianWuJiangEx>;

  static constexpr const char* kWindowName = "ui_win_tongtianformation";
  static constexpr const char* kGroup = "ChangeTongTianWuJiang";

  tongtianformationNimblyUIManager() = default;
  explicit tongtianformationNimblyUIManager(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  plat::LiveRef<NimblyTongTianFormationWuJiangList> list;
  std::vector<plat::LiveRef<NimblyTongTianFormationWuJiang>> formationWuJs;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void LoadTemplateValues() override;
  // A locked entry or a fallen general ignores taps.
  bool isSkipSelect(const Entry& entry) override;
  // Available first, then locked and living, then fallen, then locked and fallen; within a class
  // the higher fight value first (ties in any order).
  void SortWuJiangList(std::vector<Entry>& entries) override;
  void DoFightClick() override;
  const UIHandlers& Handlers() const override;

  void OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* sender);

  // The class of an entry in the candidate order (0 first).
  static int32_t NimblyEntryClass(const Entry& entry);

  static void RegisterWindowType();
};
