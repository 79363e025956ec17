/*
 * Turns a task's feature key into a window change in two stages. A gate first compares the key
 * with the session's level, progress and activity state, and a refusal ends in a floating hint. An
 * accepted key then either returns to the main window for the legion, or has its table row read
 * for the window name, up to two parameters and the way of opening. The class keeps no state of
 * its own, so each call reads the singletons and the table afresh.
 */
#include "meta/tutorial/TaskGoToHelper.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"

namespace {

using S = NimblySysInfo;
using Threshold = int32_t S::*;

// Level at least lvl and, with a stage field, the campaign progress at least that field.
bool Reached(Threshold lvl, Threshold stage) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Until the session and its system info exist there are no thresholds to compare, so the feature
  // counts as locked.
  if (!h || !h->NimblySysInfo()) return false;
  const S& s = *h->NimblySysInfo();
  const int32_t level = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  if (level < s.*lvl) return false;
  // A null stage skips the progress test. With a level threshold of 20 and a stage threshold of
  // 105, a player of level 20 is refused at progress 104 and accepted at 105.
  return !stage || h->CurrentLevelId() >= s.*stage;
}

bool AnyHideFlag() {
  const GenSDKHelper* sdk = GenSDKHelper::instance();
  // Without the SDK helper no flag can hide anything, so a running activity stays open.
  if (!sdk) return false;
  return sdk->HideSubmit() || const_cast<GenSDKHelper*>(sdk)->HideActivity() || sdk->flags.HideChannel;
}

bool ActivityOpen(bool (NimblyHttpWrapper::*runs)() const) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && (h->*runs)() && !AnyHideFlag();
}

// The cell of the table's row, trimmed; empty when the row or the column is missing.
std::string Cell(IResTable& table, const std::string& key, std::string_view column) {
  const std::optional<std::string> v = table.Get(key, column);
  return v ? std::string(plat::TrimAscii(*v)) : std::string();
}

// These keys must match the ones tested with ActivityOpen below; an activity key missing here
// would be refused with the "functionLocked" text instead of "huodongNotOpen".
bool IsActivityKey(const std::string& type) {
  return type == "limitZhaoJiang" || type == "bigMillionaire" || type == "Roulette";
}

}  // namespace

bool TaskGoToHelper::NimblyCheckLevelGuanQiaId(const std::string& type) {
  if (type == "pve" || type == "level") return Reached(&S::pveLevel, &S::pveLevelId);
  if (type == "liezhuan") return Reached(&S::unlockLiezhuanLevel, &S::unlockLiezhuanLevelId);
  if (type == "leitai") return Reached(&S::unlockPvpLadderLevel, &S::unlockPvpLadderLevelId);
  if (type == "alwaysattack") return Reached(&S::unlockLilianLevel, &S::unlockLilianLevelId);
  if (type == "wujiang") return Reached(&S::lookForLevel, &S::lookForLevelId);
  if (type == "hengsao") return Reached(&S::huodongLevel, &S::huodongLevelId);
  if (type == "intensifyFightSoulToPurple") return Reached(&S::unlockFightSoulLevel, &S::unlockFightSoulLevelId);
  if (type == "mowang") return Reached(&S::unlockMoWangLevel, &S::unlockMoWangLevelId);
  if (type == "hubao") return Reached(&S::unLockHuBaoLevel, &S::unLockHuBaoLevelId);
  if (type == "tongtianta") return Reached(&S::unlockTongTianLevel, &S::unlockTongTianLevelId);
  if (type == "xianren") return Reached(&S::unlockXianRenLevel, &S::unlockXianRenLevelId);
  if (type == "army" || type == "keYanLevel") return Reached(&S::unlockJTLevel, &S::unlockJTLevelId);
  if (type == "fightHorseLevel" || type == "purpleFightHorse") return Reached(&S::unlockHorseLevel, &S::unlockHorseLevelId);
  if (type == "wiseSkill") return Reached(&S::unlockWiseskillLevel, &S::unlockWiseskillLevelId);
  if (type == "ZhuLu") return Reached(&S::unlockconquerLevel, &S::unlockconquerLevelId);
  if (type == "giveFriendGift") return Reached(&S::unlockFriendLevel, nullptr);
  if (type == "meleepvp") return Reached(&S::unlockMeleeLevel, nullptr);
  if (type == "crosspvp") return Reached(&S::unlockCrossPVP, nullptr);
  if (type == "guoGUANZhanJiang") return Reached(&S::unlockGuoGuan, nullptr);
  if (type == "bigMillionaire") return ActivityOpen(&NimblyHttpWrapper::NimblyShowDiceActivity);
  if (type == "limitZhaoJiang") return ActivityOpen(&NimblyHttpWrapper::NimblyShowLimitWuJiangActivity);
  if (type == "Roulette") return ActivityOpen(&NimblyHttpWrapper::NimblyShowRouletteActivity);
  // An unlisted or misspelt key passes the gate; in NimblyGoToMethed it then stops at the table
  // lookup if it has no row.
  return true;
}

std::optional<plat::Value> TaskGoToHelper::Parameter(const std::string& type, const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (type.empty() || type == "0") return plat::Value(text);
  if (type != "1") return std::nullopt;
  int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The parse must consume the whole text: "12" passes, "12a" stops early at the "a", and
  // "99999999999" fails as out of range for 32 bits.
  if (ec != std::errc() || ptr != end) {
    plat::EngineLog::Warning("target_task: the parameter \"" + text + "\" is no integer; left out");
    return std::nullopt;
  }
  return plat::Value(v);
}

void TaskGoToHelper::NimblyGoToMethed(plat::SceneObject* obj, const std::string& type, bool needChange) {
  UIController* ctrl = UIController::instance();
  if (!NimblyCheckLevelGuanQiaId(type)) {
    const std::string key = IsActivityKey(type) ? "huodongNotOpen" : "functionLocked";
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
    return;
  }
  if (!ctrl) return;
  if (type == "army" || type == "keYanLevel") {
    ctrl->ReturnBack(obj, [] {
      // The controller is looked up again when the callback runs. If its current manager is not
      // the main window the cast gives null and nothing opens.
      UIController* c = UIController::instance();
      if (auto* main = c ? dynamic_cast<mainNimblyUIManager*>(c->uiManager.get()) : nullptr)
        main->OnLegionNimblyClick(main->sceneObject());
    });
    return;
  }
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  if (!table) return;
  const std::string window = Cell(*table, type, "uiStr");
  // A missing row, a missing column and a blank cell all arrive here as an empty name, and the
  // call ends without a hint.
  if (window.empty()) return;
  const bool show = Cell(*table, type, "showwindow") == "1";
  const bool change = Cell(*table, type, "changewindow") == "1";
  const bool before3d = Cell(*table, type, "before3d") == "1";
  plat::ValueArray pars;
  // Parameters are packed in column order: when param1 yields nothing, param2 becomes the first
  // entry.
  for (const auto& [typeColumn, column] : {std::pair{"param1Type", "param1"}, std::pair{"param2Type", "param2"}})
    if (std::optional<plat::Value> p = Parameter(Cell(*table, type, typeColumn), Cell(*table, type, column)))
      pars.push_back(std::move(*p));
  plat::SceneObject* sender = ctrl->sceneObject();
  // The order decides: "showwindow" wins even when needChange is true, and TransTo is left for
  // rows with neither flag when needChange is false.
  if (show) ctrl->ShowWindow(sender, window, pars, before3d, nullptr);
  else if (change || needChange) ctrl->ChangeWindow(sender, window, pars, before3d, nullptr);
  else ctrl->TransTo(sender, window, pars, before3d, nullptr);
}
