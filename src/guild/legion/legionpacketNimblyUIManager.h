#pragma once
// The red packet window "ui_win_legionpacket" (group "legionPacket"; shadow, open animation),
// opened over the legion window after a share of a member's red packet was taken, with
//   [the member's nickname (text), the gold taken, the shares taken, the packet's shares (the three
//    boxed integers), the log (an array of NimblyLegionPacketLog), the packet's total gold (int)].
// It shows "packagesender" with the name, the gold, "pickedPacket" with the two counts,
// "LegionPacketTotalGold" with the total and the log rows. Its button and a tap on the shadow go
// back one window.
//
// The window's WidgetLists: labels 0 nickName, 1 gold, 2 count, 3 totalGold; objects 0 the log
// list. "SureBtn" reaches the handler by name.
#include <memory>
#include <string>
#include <vector>

#include "guild/legion/NimblylegionpacketlogList.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class legionpacketNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionpacket";
  static constexpr const char* kGroup = "legionPacket";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, gold, count, totalGold;
  plat::LiveRef<NimblylegionpacketlogList> logList;
  std::vector<NimblyLegionPacketLogPtr> logs;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void OnSureBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
