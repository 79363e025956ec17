/*
 * Presents one unlocked feature, passed in as the first show parameter, using the same table and
 * columns as the level-up popup. The unlock is stored at show time because the go button later
 * reads the target window from its row. With an unlock the popup stays until the player acts; the
 * two-second timer runs only when none was given. Text and icon are bound before the opening is
 * reported finished, and the effect starts once the UI is shown.
 */
#include "hub/playerlevelupunlockNimblyUIManager.h"
#include "hub/HubWindowHelpers.h"

#include "core/Format.h"
#include "hub/playerlevelupNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DailyRewards.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

using widget_steps::SetText;

using hub_detail::ListsOf;

void ReportToHost(bool vip) { hub_detail::ReportLevelUpToHost(vip); }

// Gives an empty string for a missing table, row or cell, which makes a missing flag read as not
// set.
std::string Cell(const std::shared_ptr<IResTable>& table, const std::string& key, const char* column) {
  if (!table) return std::string();
  return table->Get(key, column).value_or(std::string());
}

// Table cells may carry stray blanks; trimming lets " 1 " match "1" and a blank window name count
// as empty.
std::string Trimmed(std::string s) { return std::string(plat::TrimAscii(s)); }

}  // namespace

void playerlevelupunlockNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  // When the layout has no widget lists the references stay null, and each later use checks for
  // that.
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    desc = lists->At<plat::ui::Label>("labels", 0);
    icon = lists->At<plat::ui::Sprite>("sprites", 0);
    fx = lists->At<UI3DFX>("effects", 0);
  }
}

void playerlevelupunlockNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  ReportToHost(false);
  // Clears the unlock of an earlier showing, so the go button cannot act on it if this one brings
  // none.
  unlockInfo.reset();
  // A first parameter that yields no NimblyLevelUpUnlock is treated the same as no parameter at
  // all.
  if (pars && !pars->empty()) unlockInfo = (*pars)[0].As<NimblyLevelUpUnlock>();
  if (!unlockInfo) {
    // Without its unlock the popup has nothing to show: it opens empty and closes on its own.
    plat::EngineLog::Warning("the unlock popup was opened without an unlock");
    // The opening is reported finished before the timer starts, so the caller is not left waiting
    // on this early exit.
    onFinished();
    return StartBack();
  }
  auto table = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  const std::string& id = unlockInfo->unlockId;
  // The desc cell replaces {0}: a cell of "Arena" gives "开启了 Arena 功能！".
  SetText(desc, StringFormatArgs("开启了 {0} 功能！", Cell(table, id, PlayerLevelUpTbl::desc)));
  if (plat::ui::Sprite* s = icon.get())
    NimblyAtlasHelper::NimblyBindSprite(s, Cell(table, id, PlayerLevelUpTbl::atlas), Cell(table, id, PlayerLevelUpTbl::icon),
                                        true);
  onFinished();
}

void playerlevelupunlockNimblyUIManager::NimblyDoShowUI() {
  // The base class shows the window first, then the effect plays on it.
  UIManager::NimblyDoShowUI();
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

void playerlevelupunlockNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &playerlevelupunlockNimblyUIManager::OnStretchNimblyClick);
}

void playerlevelupunlockNimblyUIManager::OnStretchNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

void playerlevelupunlockNimblyUIManager::OnGotoNimblyClick(plat::SceneObject*) {
  // Null when the popup was opened without an unlock; there is no row to look up then.
  if (!unlockInfo) return;
  auto table = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  const std::string& id = unlockInfo->unlockId;
  const std::string window = Trimmed(Cell(table, id, PlayerLevelUpTbl::windowName));
  // A feature without a window name has nowhere to go, so the click leaves the popup as it is.
  if (window.empty()) return;
  UIController* c = UIController::instance();
  // The navigation is sent from the controller's object rather than from this popup, and with null
  // when there is no controller.
  plat::SceneObject* sender = c ? c->sceneObject() : nullptr;
  const bool before3d = Trimmed(Cell(table, id, PlayerLevelUpTbl::before3d)) == "1";
  // Only "1" selects showing the window; "0", an empty cell or any other text selects changing to
  // it. The before3d column is read by the same rule and passed on in both cases.
  if (Trimmed(Cell(table, id, PlayerLevelUpTbl::showwindow)) == "1") NimblyShowWindow(sender, window, std::nullopt, before3d, nullptr);
  else NimblyChangeWindow(sender, window, std::nullopt, before3d, nullptr);
}

void playerlevelupunlockNimblyUIManager::StartBack() {
  StopRoutine("Back");
  StartRoutine("Back", Back());
}

plat::Routine playerlevelupunlockNimblyUIManager::Back() {
  co_yield plat::WaitSeconds(2.0);
  // The player may have closed the popup during the wait, in which case it is no longer enabled
  // and no return is made.
  if (enabled()) NimblyReturnBack(sceneObject(), nullptr);
}

const UIHandlers& playerlevelupunlockNimblyUIManager::Handlers() const {
  using M = playerlevelupunlockNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OnStretchNimblyClick)
                                      .NIMBLY_ON(M, OnGotoNimblyClick);
  return table;
}
