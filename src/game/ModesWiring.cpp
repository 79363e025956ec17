#include "game/ModesWiring.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CampaignDelegate.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/stages/ActivityPveNimblyUIManager.h"
#include "modes/stages/ActivityPvebattleendNimblyUIManager.h"
#include "modes/stages/GlobalPVEDetailNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "modes/stages/activityxiaoguandetailNimblyUIManager.h"
#include "modes/stages/hengsaoNimblyUIManager.h"
#include "modes/stages/hengsaobattleendNimblyUIManager.h"
#include "modes/stages/hengsaoxiaoguanNimblyUIManager.h"
#include "modes/stages/hengsaoxiaoguandetailNimblyUIManager.h"
#include "modes/stages/liezhuanNimblyUIManager.h"
#include "modes/stages/liezhuanxiaoguandetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/stages/pvexiaoguandetailNimblyUIManager.h"
#include "modes/stages/qunxiongNimblyUIManager.h"
#include "modes/stages/qunxiongxiaoguanNimblyUIManager.h"
#include "modes/stages/qunxiongxiaoguandetailNimblyUIManager.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "script/ScriptServices.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/OverlayDelegate.h"

namespace game {

void WireModes() {
  using Checks = NimblyCheckStatusHelper;
  auto names = [](const std::vector<std::string>& wuJiangs) { return Checks::NimblyCheckFormationWuJiang(wuJiangs); };
  CampaignDelegate::checkFormationWuJiang = names;
  CampaignDelegate::levelTitle = &Checks::NimblyLevelTitle;
  CampaignDelegate::checkTavernBuyCount = &Checks::NimblyCheckTavernBuyCount;
  CampaignDelegate::checkRefreshLockCount = &Checks::NimblyCheckRefreshLockCount;

  Client::Library::ScriptServices& scripts = Client::Library::ScriptServices::Get();
  scripts.checkFormationWuJiang = names;
  scripts.checkSaodanglingEnough = &Checks::NimblyCheckSaodanglingEnough;
  scripts.checkSaodangling = [](std::function<void()> onUpdate, int32_t count) {
    return Checks::NimblyCheckSaodangling(std::move(onUpdate), count);
  };
  scripts.levelTitle = &Checks::NimblyLevelTitle;
  scripts.showDrops = &NimblyDropItemList::ShowDrops;

  NavigationSeams::Current().levelTitle = &Checks::NimblyLevelTitle;
  MainWindowSeams::Current().checkAddSilver = &Checks::NimblyCheckAddSilver;
  OverlayDelegate::CheckAddSilver = &Checks::NimblyCheckAddSilver;

  // The campaign window and its chapter reward window; the logout clears the stage cursor, and
  // scripts read its chapter.
  pveNimblyUIManager::RegisterWindowType();
  // The stage popup, the formation window, the sweep window and the recommended generals' view.
  pvexiaoguandetailNimblyUIManager::RegisterWindowType();
  pveformationNimblyUIManager::RegisterWindowType();
  saodangNimblyUIManager::RegisterWindowType();
  NimblyRecommendWuJiangView::RegisterComponents();
  // The event stages: their window, stage popup and battle end window.
  ActivityPveNimblyUIManager::RegisterWindowType();
  activityxiaoguandetailNimblyUIManager::RegisterWindowType();
  ActivityPvebattleendNimblyUIManager::RegisterWindowType();
  InitSceneHooks::Current().clearCampaign = &pveNimblyUIManager::ClearCursor;
  scripts.currentSelectDaGuan = [] { return pveNimblyUIManager::statics().currentDaGuan; };
  // The HengSao mode: its main window, stage list, stage popup and end window.
  hengsaoNimblyUIManager::RegisterWindowType();
  hengsaoxiaoguanNimblyUIManager::RegisterWindowType();
  hengsaoxiaoguandetailNimblyUIManager::RegisterWindowType();
  hengsaobattleendNimblyUIManager::RegisterWindowType();
  // The QunXiong mode: its main window, stage list and stage popup (its end window is the stage
  // modes' shared win window).
  qunxiongNimblyUIManager::RegisterWindowType();
  qunxiongxiaoguanNimblyUIManager::RegisterWindowType();
  qunxiongxiaoguandetailNimblyUIManager::RegisterWindowType();
  // The biographies: their window and stage popup; the global stage popup that scripts open.
  liezhuanNimblyUIManager::RegisterWindowType();
  liezhuanxiaoguandetailNimblyUIManager::RegisterWindowType();
  GlobalPVEDetailNimblyUIManager::RegisterWindowType();
}

}  // namespace game
