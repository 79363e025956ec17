/*
 * Lets a script view fill the end window. Opening stores the window in the view, then hands the
 * view the end record and a completion; the view answers through LoadValue, which keeps the result
 * and passes it to the base loader, and the completion ends the show step. Without a usable view
 * the same path runs at once with a loss.
 */
#include "battle/windows/BattleEndLuaUI.h"

#include <utility>

#include "core/Debuger.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lua/ClassBinder.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "script/LuaHelper.h"
#include "script/LuaViewBinder.h"
#include "ui/InitShowDone.h"
#include "ui/ScriptView.h"

void BattleEndLuaUI::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<BattleEndLuaUI>("BattleEndLuaUI");
}

void BattleEndLuaUI::BindForScripts(plat::lua::Vm& vm) {
  using plat::lua::Callable;
  using plat::lua::Self;
  // Runs at each window's init, so a VM that already knows the class is left as it is.
  if (!vm.ResolveType(kScriptName).IsNil()) return;
  plat::lua::ClassBinder<BattleEndLuaUI>(vm, kScriptName)
      .Base<UIManager>()
      .Method("LoadValue",
              [](Self<BattleEndLuaUI> w, std::shared_ptr<NimblyBattleEndResp> resp, Callable<void()> onFinshed) {
                // An error raised by the script's completion is logged here and goes no further
                // into the loader that calls it.
                w->LoadValue(std::move(resp), [onFinshed] {
                  auto r = onFinshed();
                  if (!r.ok()) Client::Library::LuaViewBinder::LogError("BattleEndLuaUI.LoadValue", r.error());
                });
              })
      .Method("ShowHurtNumber",
              [](Self<BattleEndLuaUI> w, plat::ui::Label* label, int64_t hurt) { w->ShowHurtNumber(label, hurt); })
      .Method("LuaShowLevelUp", [](Self<BattleEndLuaUI> w) { w->LuaShowLevelUp(); })
      .ReadOnly("allWuJiangNames", [](Self<BattleEndLuaUI> w) { return w->allWuJiangNames; });
}

// The base step comes first because it finds the win and loss panels. The class is bound before
// the window is stored, so the view receives an object whose methods scripts can already call.
void BattleEndLuaUI::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  if (!hasLuaScript || !viewTable) return;
  plat::lua::Handle view = Client::Library::ViewObjectOf(viewTable);
  plat::lua::Vm* vm = Client::Library::LuaHelper::Env();
  if (view.IsNil() || !vm) return;
  BindForScripts(*vm);
  view.Set(kViewKey, this);
}

// Missing arguments are tolerated: no first one leaves a null end record, and fewer than three
// leave no hurt records.
void BattleEndLuaUI::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = !args.empty() ? args[0].As<BattleEndInfo>() : nullptr;
  hurtRecords = args.size() > 2 ? HurtRecordsOf(args[2]) : std::vector<std::shared_ptr<NimblyHurtRecord>>();
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  allWuJiangNames = holder ? holder->GetAllWuJiangNames() : std::vector<std::string>();
  plat::lua::Vm* vm = Client::Library::LuaHelper::Env();
  if (hasLuaScript && viewTable && viewTable->HasStep(kLoadValue) && vm) {
    // Shared, so copies of the script function all complete the same show step.
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    plat::lua::Handle fn = vm->Function("onFinished", [done] { (*done)(); });
    const std::optional<plat::ValueArray> callArgs = plat::ValueArray{
        plat::Value(info), plat::Value(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(fn)))};
    ScriptCall call;
    call.pars = &callArgs;
    auto view = viewTable;  // kept alive through the call
    view->CallStep(kLoadValue, call);
    return;
  }
  // Nothing would complete the show step: it completes now, as a loss the player can leave.
  Debuger::Log(std::string("script end window ") + sceneObject()->name() + ": " +
                   (hasLuaScript ? "its view has no LoadValue" : "no script view") + "; shown as a loss",
               LogLevel::Warning);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  LoadValue(GetBattleEndResp(false, {}), [done] { (*done)(); });
}

// A null result from a script counts as a loss. The result is stored before loading, since the
// base's show step reads it to choose between win and loss.
void BattleEndLuaUI::LoadValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinshed) {
  battleEndRespInfo = resp ? std::move(resp) : GetBattleEndResp(false, {});
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinshed), nullptr);
}

// The counter gives each call its own routine name, ShowHurtNumber0, then ShowHurtNumber1, so
// several labels can count side by side.
void BattleEndLuaUI::ShowHurtNumber(plat::ui::Label* label, int64_t hurt) {
  StartRoutine("ShowHurtNumber" + std::to_string(counts_++), AddCount(plat::LiveRef<plat::ui::Label>(label), hurt));
}

// Named apart from the "ShowLevelUp" routine that the base starts for a win.
void BattleEndLuaUI::LuaShowLevelUp() {
  StartRoutine("LuaShowLevelUp", ShowLevelUp(plat::LiveRef<BattleEndManager>(this)));
}
