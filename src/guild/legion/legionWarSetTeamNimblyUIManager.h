#pragma once
// The legion war's set-team window "ui_win_legionWarSetTeam" (group "LegionWarSetTeam", open and
// back animations, shadow), opened by the war window with [the formations
// (NimblyLegionWarAllFormation), the legion id (its text read as a number; one that does not parse
// reads 0), the lane to show, the save callback (BoxedRecordAction of a
// NimblyLegionWarChangeFormationReq)]. It edits a working copy of the player's teams lane by lane:
// moves, deletions and edits in the formation window change only the copy; closing (its confirm or
// close button, or the dimmed background) hands the whole copy to the save callback, changed or
// not, and the check button sends it at once and opens the lane's teams
// ("ui_win_legionWarMemberTeam" with [the lane, the rebuilt manager]).
//
// The window's WidgetLists: objects 0 the list; pageTables 0 the lane tabs (page index = lane);
// labels 0 the legion's team count on the lane, 1 the player's. Buttons by name: AddBtn, SureBtn,
// CloseBtn, CheckBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "guild/legion/NimblyLegionWarTeamRows.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/LegionWar.h"
#include "ui/UIManager.h"

class UIPageTable;

// A team manager handed to a window as a parameter.
struct BoxedLegionWarTeams : plat::Boxed {
  explicit BoxedLegionWarTeams(NimblyLegionWarAllTeamManager m) : manager(std::move(m)) {}
  NimblyLegionWarAllTeamManager manager;
};

class legionWarSetTeamNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionWarSetTeam";
  static constexpr const char* kGroup = "LegionWarSetTeam";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kMemberTeamWindow = "ui_win_legionWarMemberTeam";
  static constexpr size_t kTeamSize = 5;

  using View = std::shared_ptr<NimblyUnAssignTeamFormation>;
  using ChangeRequest = std::shared_ptr<NimblyLegionWarChangeFormationReq>;

  // ---- fields, in order ----
  std::shared_ptr<NimblyLegionWarAllFormation> info;
  int32_t legionID = 0;
  NimblyLegionWarAllTeamManager curAllTeamsInfo;
  int32_t pageIndex = 1;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<NimblyAssignTeamList> assignList;
  plat::LiveRef<plat::ui::Label> curPosLegionTeamCount, curPosMyTeamCount;
  View currentUnAssignTeamFormation = std::make_shared<NimblyUnAssignTeamFormation>();
  std::function<void(const ChangeRequest&)> ChangeFormation;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyOnPageChanged(int32_t lane, plat::SceneObject* tab);
  void NimblyloadValue(int32_t lane);
  void NimblyDelTeam(const View& team);
  void NimblyChangeTeam(const View& team);
  void NimblyDoAssignTopBtn(const View& team);
  void NimblyDoAssignBottomBtn(const View& team);
  void NimblyDoAssignTeam(const View& team, int32_t lane);
  // The formation window's save: [general names, wise-skill ids, wise-skill states].
  void NimblyChangeFormation(const plat::ValueArray& result);
  bool NimblyIsUsedWujiang(const View& team, const std::string& name) const;
  ChangeRequest NimblyGetReq() const;
  std::shared_ptr<NimblyLegionWarMemberFormation> NimblyGetAssignTeamData(const View& team) const;

  // ---- handlers ----
  void OnAddBtnNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnCheckBtnNimblyClick(plat::SceneObject* sender);

  // A legion id's text as a number; 0 for a text that does not parse.
  static int32_t ParseLegionId(const plat::Value& v);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  // Drops the moved team's entry from its old lane's legion list (the player's entry with the
  // team's first general first) and lowers the player's count there.
  void LeaveLane(const View& team, int32_t from);
  bool closing_ = false;
};
