#pragma once
// The stage list of one QunXiong chapter, "ui_win_qunxiongxiaoguan", opened by the main window with
// [the cached chapter]. A row of an open stage opens the stage popup
// "ui_win_qunxiongxiaoguandetail" with [chapter info, stage, this window's refill]; the popup's
// fight closes it first and then broadcasts the line-up (event 125), which this window, current
// and enabled again, turns into the start record before it opens the battle launcher.
//
// The window's WidgetLists: labels 0 title, 1 leaveCount; objects 0 the stage list
// (NimblyQunXiongXiaoGuanList), 1 the left effect, 2 the right effect (each the first UI3DFX at or
// below it).
#include <cstdint>
#include <memory>
#include <string>

#include "modes/stages/NimblyQunXiongXiaoGuanList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "records/Campaign.h"
#include "ui/UIManager.h"

class UI3DFX;

class qunxiongxiaoguanNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_qunxiongxiaoguan";
  static constexpr const char* kGroup = "QunXiongXiaoGuan";
  static constexpr const char* kDetailWindow = "ui_win_qunxiongxiaoguandetail";
  static constexpr const char* kAttemptsFormat = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";

  qunxiongxiaoguanNimblyUIManager() = default;
  explicit qunxiongxiaoguanNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyQunXiongDaGuanAll> daguan;
  NimblyQunXiongXiaoGuanPtr currentXiaoGuan;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<NimblyQunXiongXiaoGuanList> xiaoguanList;
  plat::LiveRef<UI3DFX> leftFx, rightFx;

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
  // Title, attempts and the rows, from the chapter held (the cached record itself).
  void NimblyLoadValue();
  void OnXiaoGuanNimblyClick(const NimblyQunXiongXiaoGuanPtr& stage);
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyDoStartFightClick(const plat::Value& payload);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
