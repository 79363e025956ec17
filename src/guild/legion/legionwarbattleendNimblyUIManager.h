#pragma once
// The legion war fight's result window "ui_win_legionwarbattleend", opened by the battle window
// over itself with [the battle's hurt records, the "LegionWarBattleEnd" reply]: the win or the lose
// panel by the reply's result and both teams after the fight, five cells a side (cells beyond the
// reply's generals empty). Its confirm goes back three windows (past the battle window and the
// launcher) to the enemy-selection window and reloads it; the hurt button shows the damage
// statistics, the strengthen button replaces the window with the strengthen guide. Leaving it
// closes the battle camera and tells the battle to recycle (event 3, no payload).
//
// WidgetLists: objects 0 the win panel, 1 the lose panel, 2-6 the own cells, 7-11 the enemy cells.
// Buttons by name: Sure, HurtInfoBtn, ToStrong.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "records/LegionWar.h"
#include "ui/UIManager.h"

class NimblyLegionWarBattleWuJiangProp;
struct NimblyHurtRecord;

class legionwarbattleendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionwarbattleend";
  static constexpr size_t kCells = 5;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> winObj, loseObj;
  std::vector<plat::LiveRef<NimblyLegionWarBattleWuJiangProp>> myWuJiangs, enemyWuJiangs;
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDeActive() override;
  void NimblyLoadValue(const std::shared_ptr<NimblyLegionWarBattleEndResp>& resp);

  void OnHurtInfoBtnNimblyClick(plat::SceneObject* sender);
  void OnToStrongNimblyClick(plat::SceneObject* sender);
  void OnSureNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};
