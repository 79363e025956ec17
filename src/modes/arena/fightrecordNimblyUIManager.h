#pragma once
// The fight record window "ui_win_fightrecord" (group "FightRecord"): the recent fights of the
// ladder, best-of-three or cross-server arena, opened over the arena's window with
//   [the NimblyPVPFightRecordResp to show,
//    a boxed bool: true rank mode (ladder, best-of-three), false points mode (cross-server),
//    optionally a BoxedRecordAction<NimblyFightRecord>: the action a pressed row or a revenge
//    button hands its record to; the caller tells the two apart by the record's flags].
// Opened with two parameters, a row's detail area and its revenge button do nothing. A row's
// damage button opens "ui_win_hurtinfo" over the window with the fight's damage records; a tap on
// the dimmed background closes the window.
//
// The window's WidgetLists: objects 0 the list (NimblyFightRecordList).
#include <memory>
#include <string>

#include "modes/arena/NimblyFightRecordList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/Arena.h"
#include "ui/UIManager.h"

class fightrecordNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_fightrecord";
  static constexpr const char* kGroup = "FightRecord";

  // ---- fields, in order ----
  plat::LiveRef<NimblyFightRecordList> recordList;
  std::shared_ptr<NimblyPVPFightRecordResp> fightRecordResp;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;

  void NimblyLoadValue();
  // The list's button action: the fight's damage statistics over this window.
  void OnHurtRecordNimblyClick(const NimblyFightRecordPtr& record);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
