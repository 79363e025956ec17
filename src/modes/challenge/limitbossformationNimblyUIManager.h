#pragma once
// The ten-slot formation window "ui_win_limitbossformation" (group "ChangeWuJiang") of the timed
// boss's fights that take more than five generals. On the generic formation window with wise
// skills. Opened with [the formation to start from (NimblyFormation), the fight action
// (BoxedValuesAction) or nothing, the fight button's text, the candidate filter
// (BoxedWuJiangFilter) or nothing]. With a fight action the fight button hands it
// [general names in slot order, wise-skill ids] once a slot holds a general; without one it saves
// the line-up as the main formation and goes back one window, also when the save fails.
//
// The window's WidgetLists: labels 0 the fight value (the base's), 1 the fight button's text;
// buttons 0 the fight button; objects 0 the candidate list, 1 to MaxWuJiangCount() the slots;
// "objects2" 0 the wise-skill panel (the base's). Handlers by widget name: FightBtn, CloseBtn,
// Sure, wiseSkillcloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationWindowParams.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/NimblyFormationWuJiang.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "platform/engine/Value.h"

class limitbossformationNimblyUIManager : public FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx> {
 public:
  using Base = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;
  static constexpr const char* kWindowName = "ui_win_limitbossformation";
  static constexpr const char* kGroup = "ChangeWuJiang";
  static constexpr int32_t kSlots = 10;

  limitbossformationNimblyUIManager() = default;
  explicit limitbossformationNimblyUIManager(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> btnLabel;
  plat::LiveRef<NimblyFormationWuJiangList> list;
  std::vector<plat::LiveRef<NimblyFormationWuJiang>> formationWuJs;
  // The formation of parameter 0.
  std::shared_ptr<NimblyFormation> formation;

  // ---- overrides, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void LoadTemplateValues() override;
  int32_t MaxWuJiangCount() override { return kSlots; }
  // Unlocked candidates first, then the higher fight value.
  void SortWuJiangList(std::vector<Entry>& entries) override;
  void DoFightClick() override;
  const UIHandlers& Handlers() const override;

  void OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* sender);
  // Saves the slots' names and the placed wise skills as the main formation ("ChangeFormation"),
  // then goes back one window, also when the save fails.
  void NimblyChangeFormation();
  // The names of the ten slots in slot order, "" for an empty slot.
  std::vector<std::string> SlotNames() const;

  static void RegisterWindowType();
};
