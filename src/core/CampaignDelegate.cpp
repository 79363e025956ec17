/*
 * Gives the campaign's slots their storage and ties them to one registry. Each initialiser calls
 * Registry(), whose function-local static is built on the first such call, so the slots do not
 * depend on the order in which static objects are set up.
 */
#include "core/CampaignDelegate.h"

DelegateRegistry& CampaignDelegate::Registry() {
  static DelegateRegistry registry("CampaignDelegate");
  return registry;
}

decltype(CampaignDelegate::checkFormationWuJiang) CampaignDelegate::checkFormationWuJiang{
    CampaignDelegate::Registry(), "CampaignDelegate.checkFormationWuJiang"};
decltype(CampaignDelegate::levelTitle) CampaignDelegate::levelTitle{CampaignDelegate::Registry(),
                                                                    "CampaignDelegate.levelTitle"};
decltype(CampaignDelegate::checkTavernBuyCount) CampaignDelegate::checkTavernBuyCount{
    CampaignDelegate::Registry(), "CampaignDelegate.checkTavernBuyCount"};
decltype(CampaignDelegate::checkRefreshLockCount) CampaignDelegate::checkRefreshLockCount{
    CampaignDelegate::Registry(), "CampaignDelegate.checkRefreshLockCount"};
