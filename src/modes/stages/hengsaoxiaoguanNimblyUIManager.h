#pragma once
// The stage list of one HengSao chapter, "ui_win_hengsaoxiaoguan", opened by the main window with
// [the cached chapter]. A row of an open stage opens the stage popup
// "ui_win_hengsaoxiaoguandetail" with [chapter, stage, this window's refresh]; the popup's fight
// closes it first and then broadcasts the line-up (event 125), which this window, current and
// enabled again, turns into the start record before it opens the battle launcher.
//
// The window's WidgetLists: labels 0 title, 1 leaveCount; objects 0 the stage list
// (NimblyHengSaoXiaoGuanList).
#include <cstdint>
#include <memory>
#include <string>

#include "modes/stages/NimblyHengSaoXiaoGuanList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/Campaign.h"
#include "ui/UIManager.h"

class hengsaoxiaoguanNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hengsaoxiaoguan";
  static constexpr const char* kGroup = "HengSaoXiaoGuan";
  static constexpr const char* kDetailWindow = "ui_win_hengsaoxiaoguandetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kAttemptsFormat = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";

  hengsaoxiaoguanNimblyUIManager() = default;
  explicit hengsaoxiaoguanNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyHengSaoDaGuanAll> daguan;
  NimblyHengSaoXiaoGuanPtr currentXiaoGuan;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<NimblyHengSaoXiaoGuanList> xiaoguanList;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  void OnXiaoGuanNimblyClick(const NimblyHengSaoXiaoGuanPtr& stage);
  // The popup's report of a change: the cached chapter record copied over this window's, then a
  // refill.
  void UpdateValue();
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyDoStartFightClick(const plat::Value& payload);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
