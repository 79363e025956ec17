/*
 * Gives storage to the slots the header declares and ties each one to a single shared registry.
 * During static initialisation every slot hands the registry its dotted name; start-up code then
 * fills the slots and low-level callers invoke them. Static initialisers in other files may run
 * before these slots are constructed, so filling has to wait until static initialisation is over.
 */
#include "core/SysDelegate.h"

DelegateRegistry& SysDelegate::Registry() {
  // A function-local static is finished before the first slot that asks for it, and so is
  // destroyed after the slots.
  static DelegateRegistry registry("SysDelegate");
  return registry;
}

// Defined here, after the registry, in declaration order, so the registry lists them in that order.
#define NIMBLY_SLOT(name) decltype(SysDelegate::name) SysDelegate::name{SysDelegate::Registry(), "SysDelegate." #name}
// Expands to a definition whose type is taken from the header and whose name is
// "SysDelegate.hideFloatHint".
NIMBLY_SLOT(hideFloatHint);
NIMBLY_SLOT(playUISound);
NIMBLY_SLOT(playLocalFx);
NIMBLY_SLOT(OnHover);
NIMBLY_SLOT(OnLeave);
NIMBLY_SLOT(OnPress);
NIMBLY_SLOT(OnRelease);
NIMBLY_SLOT(OnClick);
NIMBLY_SLOT(OnSubmit);
NIMBLY_SLOT(OnDoubleClick);
NIMBLY_SLOT(OnSelect);
NIMBLY_SLOT(OnInput);
NIMBLY_SLOT(OnKey);
NIMBLY_SLOT(showAlertView);
NIMBLY_SLOT(showLoading);
NIMBLY_SLOT(hideLoading);
NIMBLY_SLOT(hideLoadAll);
NIMBLY_SLOT(showLoadCollider);
NIMBLY_SLOT(hideLoadCollider);
NIMBLY_SLOT(isLoadShow);
NIMBLY_SLOT(ShowTopWindowContent);
NIMBLY_SLOT(HideTopWindow);
NIMBLY_SLOT(hasTopWindow);
NIMBLY_SLOT(onBattleLoading);
NIMBLY_SLOT(hideBattleLoading);
NIMBLY_SLOT(showMainScene);
NIMBLY_SLOT(closeBattleCam);
NIMBLY_SLOT(showShadow);
NIMBLY_SLOT(hideShadow);
NIMBLY_SLOT(showWarning);
NIMBLY_SLOT(getLocalStr);
NIMBLY_SLOT(showBuyCountAlertView);
NIMBLY_SLOT(BindValue);
NIMBLY_SLOT(hasNewGuide);
NIMBLY_SLOT(changeWindow);
NIMBLY_SLOT(loadResRoot);
NIMBLY_SLOT(clearAtlas);
NIMBLY_SLOT(clearStarResource);
NIMBLY_SLOT(clearStatus);
NIMBLY_SLOT(clearHudText);
NIMBLY_SLOT(wwwPost);
NIMBLY_SLOT(wwwGet);
NIMBLY_SLOT(ReportInstall);
NIMBLY_SLOT(playerId);
NIMBLY_SLOT(serverDbName);
NIMBLY_SLOT(calcSign);
NIMBLY_SLOT(channel);
NIMBLY_SLOT(subChannel);
NIMBLY_SLOT(platform);
NIMBLY_SLOT(idfa);
NIMBLY_SLOT(androidid);
NIMBLY_SLOT(zoneTag);
NIMBLY_SLOT(googleParam);
NIMBLY_SLOT(imei);
NIMBLY_SLOT(privacy);
NIMBLY_SLOT(allowBackUpdate);
NIMBLY_SLOT(udid);
NIMBLY_SLOT(ShowChatWindow);
NIMBLY_SLOT(HideChatWindow);
NIMBLY_SLOT(hasChatWindow);
NIMBLY_SLOT(showAuditWindow);
NIMBLY_SLOT(DownFromAppStore);
NIMBLY_SLOT(HideGoToEffect);
NIMBLY_SLOT(HitHttpTag);
#undef NIMBLY_SLOT
