#pragma once
// The endless attack's sweep and charge result popup "ui_win_alwaysattacksaodang" (cache group
// "alwaysattacksaodang"), opened by the endless attack's window after a sweep or a charge that
// succeeded: the generals with their experience (their rows' effects played), "+" and the silver,
// and the items won. A second after it shows, the destinies completed by the generals won that the
// player did not own before the request are offered; closing the popup within that second offers
// none.
//
// Opening parameters: 0 the reply (NimblyAlwaysAttackSaoDangResp), 1 the names of the generals
// owned before the request (an array of texts); a parameter of another type is taken as absent.
// The window's WidgetLists: labels 0 the silver; objects 0 the item list, 1 the general list.
// Handlers by widget name: Close, sure; a tap on the shade closes.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyBattleEndItemList;
class NimblyBattleEndPVEWuJiangList;
struct NimblyAlwaysAttackSaoDangResp;

class alwaysattacksaodangNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_alwaysattacksaodang";
  static constexpr const char* kGroup = "alwaysattacksaodang";
  static constexpr const char* kDestinyTask = "destiny";
  // Game seconds from the show to the destinies.
  static constexpr double kDestinyDelay = 1.0;

  alwaysattacksaodangNimblyUIManager() = default;
  explicit alwaysattacksaodangNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> silverLabel;
  plat::LiveRef<NimblyBattleEndItemList> itemList;
  plat::LiveRef<NimblyBattleEndPVEWuJiangList> wujiangList;
  std::shared_ptr<NimblyAlwaysAttackSaoDangResp> resp;
  std::vector<std::string> allWuJiangNames;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnsureNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void NimblyLoadValue();
  static plat::Routine ShowDestinies(plat::LiveRef<alwaysattacksaodangNimblyUIManager> self);
};
