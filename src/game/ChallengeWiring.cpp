#include "game/ChallengeWiring.h"

#include <functional>
#include <utility>

#include "modes/challenge/BaGuaYinYangNimblyUIManager.h"
#include "modes/challenge/BaZhenTuBattleEndNimblyUIManager.h"
#include "modes/challenge/BaZhenTuFormationNimblyUIManager.h"
#include "modes/challenge/BaZhenTuNimblyUIManager.h"
#include "modes/challenge/GuoGuanBattleEndNimblyUIManager.h"
#include "modes/challenge/GuoGuanDetailNimblyUIManager.h"
#include "modes/challenge/GuoGuanFormationNimblyUIManager.h"
#include "modes/challenge/GuoGuanNimblyUIManager.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"
#include "modes/challenge/alwaysattackNimblyUIManager.h"
#include "modes/challenge/alwaysattackbattleendNimblyUIManager.h"
#include "modes/challenge/alwaysattackdaguandetailNimblyUIManager.h"
#include "modes/challenge/limitbossNimblyUIManager.h"
#include "modes/challenge/limitbossbattleNimblyUIManager.h"
#include "modes/challenge/limitbossbattleendNimblyUIManager.h"
#include "modes/challenge/limitbossformationNimblyUIManager.h"
#include "modes/challenge/mowangNimblyUIManager.h"
#include "modes/challenge/mowangbattleendNimblyUIManager.h"
#include "modes/challenge/xianrenNimblyUIManager.h"
#include "modes/challenge/xianrenbattleendNimblyUIManager.h"
#include "modes/challenge/xianrenxiaoguandetailNimblyUIManager.h"
#include "modes/challenge/alwaysattacksaodangNimblyUIManager.h"
#include "modes/challenge/tongtianNimblyUIManager.h"
#include "modes/challenge/tongtianbattleendNimblyUIManager.h"
#include "modes/challenge/tongtiandetailNimblyUIManager.h"
#include "modes/challenge/tongtianformationNimblyUIManager.h"
#include "modes/stages/hengsaoNimblyUIManager.h"
#include "modes/stages/qunxiongNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "records/LimitBossTimes.h"

namespace game {
namespace {

// The tab bar of a mode under the window's first panel.
auto TabBarOf(NimblyEHuoDongType mode) {
  return [mode](plat::SceneObject* window, std::function<void()> onFinished) {
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(window), mode, std::move(onFinished));
  };
}

}  // namespace

void WireChallenge() {
  NimblyHuoDongBottomView::RegisterComponent();
  // The tower: its window, floor detail, formation and battle-end windows.
  tongtianNimblyUIManager::RegisterWindowType();
  tongtiandetailNimblyUIManager::RegisterWindowType();
  tongtianformationNimblyUIManager::RegisterWindowType();
  tongtianbattleendNimblyUIManager::RegisterWindowType();
  // The endless attack: its window, chapter detail, formation, sweep result and battle-end windows.
  alwaysattackNimblyUIManager::RegisterWindowType();
  alwaysattackdaguandetailNimblyUIManager::RegisterWindowType();
  alwaysAttackformationNimblyUIManager::RegisterWindowType();
  alwaysattacksaodangNimblyUIManager::RegisterWindowType();
  alwaysattackbattleendNimblyUIManager::RegisterWindowType();
  // The gates: their window, gate detail, formation and battle-end windows.
  GuoGuanNimblyUIManager::RegisterWindowType();
  GuoGuanDetailNimblyUIManager::RegisterWindowType();
  GuoGuanFormationNimblyUIManager::RegisterWindowType();
  GuoGuanBattleEndNimblyUIManager::RegisterWindowType();
  // The timed boss: its window (opened by the main window's button while the boss is open) and its
  // ten-slot formation window.
  limitbossNimblyUIManager::RegisterWindowType();
  limitbossformationNimblyUIManager::RegisterWindowType();
  // The boss battle window of the timed boss's and the legion boss's fights.
  limitbossbattleNimblyUIManager::RegisterWindowType();
  limitbossbattleendNimblyUIManager::RegisterWindowType();
  // The MoWang boss: its window and its result window.
  mowangNimblyUIManager::RegisterWindowType();
  mowangbattleendNimblyUIManager::RegisterWindowType();
  // The XianRen boss: its window with the stage list, the stage detail and the result window.
  xianrenNimblyUIManager::RegisterWindowType();
  xianrenxiaoguandetailNimblyUIManager::RegisterWindowType();
  xianrenbattleendNimblyUIManager::RegisterWindowType();
  // The eight-trigram array's window.
  BaZhenTuNimblyUIManager::RegisterWindowType();
  // The array's formation window.
  BaZhenTuFormationNimblyUIManager::RegisterWindowType();
  // The array's battle-end window.
  BaZhenTuBattleEndNimblyUIManager::RegisterWindowType();
  // The yin-yang growth window (the main window's growth button).
  BaGuaYinYangNimblyUIManager::RegisterWindowType();
  MainWindowSeams::Current().limitBossOpen = [] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    const auto& state = h ? h->NimblyGetLimitBossResp() : nullptr;
    return state && NimblyTimesUp(*state);
  };
  hengsaoNimblyUIManager::seams().showTabBar = TabBarOf(NimblyEHuoDongType::HengSao);
  qunxiongNimblyUIManager::seams().showTabBar = TabBarOf(NimblyEHuoDongType::QunXiong);
}

}  // namespace game
