#include "game/ActivitiesWiring.h"

#include "core/SocialMetaDelegate.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "meta/activities/AccumulationPanels.h"
#include "meta/activities/ConditionGiftNimblyUIManager.h"
#include "meta/activities/CreateRoleRewardNimblyUIManager.h"
#include "meta/activities/DayPayLittleNimblyUIManager.h"
#include "meta/activities/DonationEvents.h"
#include "meta/activities/ExchangePanels.h"
#include "meta/activities/NimblyBoxRewardProp.h"
#include "meta/activities/SalePanels.h"
#include "meta/activities/bigMillionaireNimblyUIManager.h"
#include "meta/activities/eatwatermelonNimblyUIManager.h"
#include "meta/activities/freepowerNimblyUIManager.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "meta/activities/rouletteNimblyUIManager.h"
#include "meta/ranks/ActivityRankPanels.h"
#include "net/NimblyHttpWrapper.h"
#include "ui/JiaNianHuaUIBase.h"

namespace game {

void WireActivities() {
  // The hub and its rule window; the panels register their own show operations.
  jianianhuaNimblyUIManager::RegisterWindowType();
  RegisterTargetPanels();
  RegisterSalePanels();
  RegisterExchangePanels();
  // The roulette and the dice board; the threshold box view serves the growth windows' boxes too.
  rouletteNimblyUIManager::RegisterWindowType();
  bigMillionaireNimblyUIManager::RegisterWindowType();
  // The three donation events, one window design.
  RegisterDonationEvents();
  SocialMetaDelegate::bindBoxReward = [](plat::SceneObject* cell, int32_t index, const SocialMetaDelegate::BoxPtr& box,
                                         SocialMetaDelegate::BoxClick click) {
    NimblyBoxRewardProp::BindOn(cell, index, box, std::move(click));
  };
  // The free-stamina claim: the night-scene window and the melon tap game.
  freepowerNimblyUIManager::RegisterWindowType();
  eatwatermelonNimblyUIManager::RegisterWindowType();
  // The main window's free-stamina button opens them while a claim window is open.
  MainWindowSeams::Current().freePowerOpen = [] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    return h && h->NimblyShowFreePower();
  };
  // The small daily recharge gift.
  DayPayLittleNimblyUIManager::RegisterWindowType();
  // The condition gift offers.
  ConditionGiftNimblyUIManager::RegisterWindowType();
  // The creation reward and its ranking.
  CreateRoleRewardNimblyUIManager::RegisterWindowType();
  // The two rank panels live with the ranks; the hub shows them by kind.
  RegisterActivityRankPanels();
  ActivityPanels::Register(ActivityPanelKind::XiaoFeiRank, [](const ActivityPanels::ShowArgs& a) {
    xiaofeirankNimblyUIManager::Show(a.parent, a.obj, a.update, a.cacheObj, a.second);
  });
  ActivityPanels::Register(ActivityPanelKind::ZhanLiRank, [](const ActivityPanels::ShowArgs& a) {
    zhanlirankNimblyUIManager::Show(a.parent, a.obj, a.update, a.cacheObj, a.second);
  });
  // The hub's class-wide data belong to the account.
  InitSceneHooks::Current().accountResets.push_back([] {
    jianianhuaNimblyUIManager::ResetState();
    AccumulationPanel::ResetStates();
    SalePanel::ResetStates();
    ExchangePanel::ResetStates();
    TaskActivityNimblyUIManager::ResetState();
    ResetActivityRankPanels();
    JiaNianHuaUIBase::ResetHub();
  });
}

}  // namespace game
