#include "game/BattleWindowsWiring.h"

#include <functional>
#include <utility>

#include "battle/windows/BattleBaseState.h"
#include "battle/windows/BattleEndLuaUI.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "battle/windows/battleendNimblyUIManager.h"
#include "battle/windows/hurtinfoDetailNimblyUIManager.h"
#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#if NIMBLY_DEV_TOOLS
#include "battle/windows/PVETestNimblyUIManager.h"
#include "battle/windows/TestBattleNimblyUIManager.h"
#endif
#include "core/SysDelegate.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "script/ScriptServices.h"

namespace game {
namespace {

// Shows the live loading screen; without one the continuation runs at once, so the flow that
// waits for it goes on.
void ResetShow(std::function<void()> shown) {
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) return l->NimblyResetShow(std::move(shown));
  plat::EngineLog::Warning("no battle loading screen to show");
  if (shown) shown();
}

void Hide() {
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
}

}  // namespace

void WireBattleWindows() {
  NimblyBattleLoading::RegisterComponent();
  BattleTempNimblyUIManager::RegisterWindowType();
  battleNimblyUIManager::RegisterWindowType();
  battleendNimblyUIManager::RegisterWindowType();
  pvpbattleNimblyUIManager::RegisterWindowType();
  hurtinfoNimblyUIManager::RegisterWindowType();
  hurtinfoDetailNimblyUIManager::RegisterWindowType();
  BattleEndLuaUI::RegisterWindowType();
#if NIMBLY_DEV_TOOLS
  // The developer tools: the battle test window opens by its name ("ui_win_PVETest"), the HUD
  // harness is added to a test scene by its class name.
  PVETestNimblyUIManager::RegisterWindowType();
  TestBattleNimblyUIManager::RegisterComponent();
#endif
  battleendNimblyUIManager::seams().backXiaoGuan = &pveNimblyUIManager::BackXiaoGuan;
  prologueNimblyUIManager::seams().showBattleLoading = &ResetShow;
  prologueNimblyUIManager::seams().hideBattleLoading = &Hide;
  Client::Library::ScriptServices& scripts = Client::Library::ScriptServices::Get();
  scripts.battleLoadingResetShow = &ResetShow;
  scripts.battleLoadingHide = &Hide;
  // The main window raises the screen without a continuation, to offer the background download.
  MainWindowSeams::Current().battleLoadingShow = [] { ResetShow(nullptr); };
  MainWindowSeams::Current().battleLoadingHide = &Hide;
  CampaignWindowSeams::Current().battleLoadingShowing = [] {
    NimblyBattleLoading* l = NimblyBattleLoading::instance();
    return l != nullptr && l->NimblyisShowing();
  };
  InitSceneHooks::Current().accountResets.push_back(&BattleBaseState::Reset);
}

void BindBattleLoadingSlots() {
  NimblyBattleLoading* loading = NimblyBattleLoading::instance();
  if (!loading) return;
  plat::LiveRef<NimblyBattleLoading> ref(loading);
  SysDelegate::onBattleLoading = [ref](float progress) {
    if (NimblyBattleLoading* l = ref.get()) l->NimblyOnLoading(progress);
  };
  SysDelegate::hideBattleLoading = [ref] {
    if (NimblyBattleLoading* l = ref.get()) l->NimblyHide();
  };
}

}  // namespace game
