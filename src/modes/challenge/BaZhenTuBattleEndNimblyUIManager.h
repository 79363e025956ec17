#pragma once
// The eight-trigram array's battle-end window "ui_win_bazhentubattleend" (on the end-window base,
// group "BattleEnd"), opened by the PVP battle window over itself once "BaZhenTuFightEnd" has
// answered, with [hurt records, the reply (NimblyBattleEndRespExt)]. The result is the reply's win
// flag with the generals of the reply's formation; a win lists those generals and the reply's
// drops, a loss shows the base's loss panel alone. A reply without its result reads as a loss.
//
// Widgets by position in the window's WidgetLists: "objects" 0 the win panel (the base's), 1 the
// generals list, 2 the drops list; "objects3" 0 the loss panel (the base's).
#include <functional>
#include <memory>

#include "battle/windows/BattleEndManager.h"
#include "platform/engine/Object.h"

class NimblyBattleEndWuJiangList;
class NimblyBattleEndItemList;
struct NimblyBattleEndRespExt;

class BaZhenTuBattleEndNimblyUIManager : public BattleEndManager {
 public:
  static constexpr const char* kWindowName = "ui_win_bazhentubattleend";

  // ---- fields, in order ----
  plat::LiveRef<NimblyBattleEndWuJiangList> wujiangList;
  plat::LiveRef<NimblyBattleEndItemList> drops;
  // The reply shown (an empty one until it is loaded).
  std::shared_ptr<NimblyBattleEndRespExt> battleResp;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyLoadValue(std::shared_ptr<NimblyBattleEndRespExt> reply, std::function<void()> onFinished);

  static void RegisterWindowType();
};
