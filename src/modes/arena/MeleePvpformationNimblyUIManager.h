#pragma once
// The melee arena's formation window "ui_win_MeleePvpFormation" (cache group "MeleePvpFormation",
// cells "ui_item_meleepvpformationwujiang"), on the formation window with wise skills over the
// melee candidates: every owned general with the fight of the arena's own copy of it, barred
// generals (the season's rules, checkModeWujiang) marked and refused, as many slots as the season's
// wuJiangCount (0 to 5 shown), the season's limits panel, the equipment panel with the one-click
// equipment and the equipment window. The fight button hands [slot names, wise-skill ids] to the
// fight operation and leaves the window open; the main window starts the fight and closes it.
//
// Opening parameters: 0 the melee formation (NimblyFormation), 1 the season's rules
// (NimblyMeleePvpMode), 2 the fight operation (BoxedValuesAction), 3 the fight button's caption
// (not read), 4 optional: the line-up test (melee::BoxedNamesCheck) over the five slots' names.
// A refused "InitMeleePVPEquip" completes the opening and goes back one window.
//
// The window's WidgetLists: labels 0 the fight value (the base's), 1 the rule line (joinCount);
// buttons 0 the fight button, 1 the change-equipment button; objects 0 the candidate list, 1 to 5
// the slots (formationPos 0 to 4), 6 the limits panel, 7 its list, 8 the equipment panel;
// "objects2" 0 the wise-skill panel (the base's). Handlers by widget name: FightBtn, CloseBtn,
// OptimizeBtn, Sure, wiseSkillcloseBtn, changeEquipBtn, limitBtn, detail, yijian, stretch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "modes/arena/MeleeRows.h"
#include "modes/arena/NimblyMeleeLimitTbl.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "records/Arena.h"
#include "records/BossForgeWiseRequests.h"

namespace melee {
// The formation window's optional line-up test, boxed as its fifth parameter.
struct BoxedNamesCheck : plat::Boxed {
  using Check = std::function<bool(const std::vector<std::string>&)>;
  explicit BoxedNamesCheck(Check c) : check(std::move(c)) {}
  Check check;
  static plat::Value Make(Check c) { return plat::Value(std::make_shared<BoxedNamesCheck>(std::move(c))); }
  static Check From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedNamesCheck>(v.AsObject());
    return b ? b->check : Check();
  }
};
}  // namespace melee

class MeleePvpformationNimblyUIManager : public FormationWithWiseSkillNimblyUIManager<NimblyMeleePVPWuJiangEx> {
 public:
  using Base = FormationWithWiseSkillNimblyUIManager<NimblyMeleePVPWuJiangEx>;
  using Entry = Base::Entry;

  static constexpr const char* kWindowName = "ui_win_MeleePvpFormation";
  static constexpr const char* kGroup = "MeleePvpFormation";
  static constexpr const char* kDetailWindow = "ui_win_MeleePvpDetail";
  static constexpr int32_t kSlots = 5;

  MeleePvpformationNimblyUIManager() = default;
  explicit MeleePvpformationNimblyUIManager(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyMeleePvpMode> mode = std::make_shared<NimblyMeleePvpMode>();
  std::shared_ptr<NimblyMeleePVPEquipInfo> initResp;
  melee::BoxedNamesCheck::Check formationCheck;
  plat::LiveRef<MeleePVPFormationWuJiangList> list;
  std::vector<plat::LiveRef<NimblyMeleePVPFormationWuJiang>> formationWuJs;
  plat::LiveRef<plat::SceneObject> content;
  plat::LiveRef<NimblyMeleeFormationLimitList> limitList;
  plat::LiveRef<plat::SceneObject> equipObj;
  plat::LiveRef<plat::ui::Button> changeEquipBtn;
  plat::LiveRef<plat::ui::Label> joinCount;
  std::shared_ptr<NimblyFormation> formation;

  // ---- window steps and the base's overrides ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void LoadTemplateValues() override;
  int32_t MaxWuJiangCount() override;
  bool isSkipSelect(const Entry& entry) override;
  void SortWuJiangList(std::vector<Entry>& entries) override;
  void LoadFightBtn(int64_t value) override;
  bool CheckHasFormationWujiang() override;
  void DoFightClick() override;

  // ---- operations ----
  // The season's rules allow the general (owned, and no rule bars it).
  static bool checkModeWujiang(const WuJiangBase& wuJiang, const NimblyMeleePvpMode& mode);
  // The limits panel's rows of the rules, in their order.
  static std::vector<NimblylimitMode> MeleeModeToLimitMode(const NimblyMeleePvpMode& mode);
  // The candidates take the fights of the given arena copies; the slots' sum is shown again.
  void NimblyRefreshFromation(const std::vector<std::shared_ptr<NimblyWuJiang>>& wuJiangs);
  // The slot count of the rules, 0 to 5.
  int32_t SlotCount() const;

  // ---- widget handlers ----
  void OnchangeEquipBtnNimblyClick(plat::SceneObject* sender);
  void OnlimitBtnNimblyClick(plat::SceneObject* sender);
  void OndetailNimblyClick(plat::SceneObject* sender);
  void OnyijianNimblyClick(plat::SceneObject* sender);
  void OnstretchNimblyClick(plat::SceneObject* sender);
  void OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  std::vector<std::string> SlotNames() const;
  void ShowRuleLine();
  void LoadSnapshot(std::shared_ptr<NimblyMeleePVPEquipInfo> resp, std::shared_ptr<InitShowDone> done);
};
