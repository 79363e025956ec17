#pragma once
// The end of a country-war battle "ui_win_CountryWarBattleEnd" (no group of its own), opened by the
// PVP battle window with [the hurt records, the general ids of the player's team, the end reply]:
// the win or loss panel, one row per general of the team the general cache holds (its level as
// both old and new, no experience), the reward as its one row, and both sides' lost force (the loss
// panel hidden when both are below 1). The hurt button opens "ui_win_hurtinfo" on top, the
// strengthen button changes to "ui_win_Strengthen", the stretch button goes back three windows
// (the end, the battle and the launcher), which lands on the re-created map. Leaving closes the
// battle camera and broadcasts the battle's recycling.
//
// The window's WidgetLists: objects 0 the win panel, 1 the loss panel, 2 the general list, 3 the
// reward list, 4 the lost-force panel; labels 0 the own loss, 1 the enemy's loss.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "records/CountryWarRequests.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyBattleEndWuJiangList;
class NimblyBattleEndItemList;

class CountryWarBattleEndNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarBattleEnd";
  static constexpr const char* kHurtInfoWindow = "ui_win_hurtinfo";
  static constexpr const char* kStrengthenWindow = "ui_win_Strengthen";
  static constexpr int32_t kStretchBack = 3;

  // ---- fields, in order ----
  plat::ValueArray m_HurtRecords;
  std::vector<std::string> m_WuJiangIds;
  plat::LiveRef<plat::SceneObject> m_WinPanel, m_LosePanel, m_LoseForcePanel;
  plat::LiveRef<NimblyBattleEndWuJiangList> m_WuJiangList;
  plat::LiveRef<NimblyBattleEndItemList> m_ItemList;
  plat::LiveRef<plat::ui::Label> m_MyLose, m_EnemyLose;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDeActive() override;
  void NimblyLoadValue(const std::shared_ptr<CountryWarBattleEndResp>& resp);
  void OnHurtInfoBtnNimblyClick(plat::SceneObject* sender);
  void OnToStrongNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
