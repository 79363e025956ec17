/*
 * Shows the outcome of a legion war fight and leads the player onward from it. NimblyInitOther
 * looks up the panels and cells, and NimblyDoInitShow then reads the parameters and draws through
 * NimblyLoadValue, so the lookup has to come first. The hurt records are not drawn here; they are
 * kept until the player asks for the statistics window.
 */
#include "guild/legion/legionwarbattleendNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "battle/windows/BattleEndManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/legionwarselectNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using W = legionwarbattleendNimblyUIManager;

namespace {
// The end windows' reading of the hurt-record parameter (one record or a list of them).
struct EndWindowSteps : BattleEndManager {
  using BattleEndManager::HurtRecordsOf;
};
}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("legionwarbattleendNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnHurtInfoBtnNimblyClick)
                                      .NIMBLY_ON(W, OnToStrongNimblyClick)
                                      .NIMBLY_ON(W, OnSureNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  winObj = plat::ui::ObjectAt(o, "objects", 0);
  loseObj = plat::ui::ObjectAt(o, "objects", 1);
  myWuJiangs.clear();
  enemyWuJiangs.clear();
  // Objects 2 to 11 are split by index: i = 4 takes object 6 as the last own cell, i = 5 takes
  // object 7 as the first enemy cell. A missing object still pushes null, so the cells after it
  // keep their position.
  for (size_t i = 0; i < 2 * kCells; ++i) {
    plat::SceneObject* cell = plat::ui::ObjectAt(o, "objects", 2 + i);
    (i < kCells ? myWuJiangs : enemyWuJiangs)
        .push_back(cell ? cell->GetOrAddComponent<NimblyLegionWarBattleWuJiangProp>() : nullptr);
  }
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  auto arg = [&pars](size_t i) { return pars && i < pars->size() ? (*pars)[i] : plat::Value(); };
  hurtRecords = EndWindowSteps::HurtRecordsOf(arg(0));
  auto resp = arg(1).As<NimblyLegionWarBattleEndResp>();
  // When there is no reply, a fresh one stands in, because NimblyLoadValue dereferences it without
  // a test.
  NimblyLoadValue(resp ? resp : std::make_shared<NimblyLegionWarBattleEndResp>());
  if (onFinished) onFinished();
}

void W::NimblyLoadValue(const std::shared_ptr<NimblyLegionWarBattleEndResp>& resp) {
  SetShown(winObj.get(), resp->isWin);
  SetShown(loseObj.get(), !resp->isWin);
  auto bind = [](const std::vector<plat::LiveRef<NimblyLegionWarBattleWuJiangProp>>& cells,
                 const std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>>& generals) {
    // The loop runs over the cells, not the generals: with three generals, cells 3 and 4 are bound
    // to null.
    for (size_t i = 0; i < cells.size(); ++i)
      if (NimblyLegionWarBattleWuJiangProp* c = cells[i].get()) c->BindValue(i < generals.size() ? generals[i] : nullptr, true);
  };
  bind(myWuJiangs, resp->wuJiangs);
  bind(enemyWuJiangs, resp->enemies);
}

void W::NimblyDeActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
}

void W::OnHurtInfoBtnNimblyClick(plat::SceneObject* sender) {
  // The list is wrapped in an outer array, so the statistics window gets one parameter holding the
  // records instead of one parameter per record.
  plat::ValueArray records;
  for (const auto& r : hurtRecords) records.emplace_back(r);
  NimblyShowWindow(sender, BattleEndManager::kHurtInfoWindow, plat::ValueArray{plat::Value(std::move(records))}, true,
                   nullptr);
}

void W::OnToStrongNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender, BattleEndManager::kStrengthenWindow, std::nullopt, true, nullptr);
}

void W::OnSureNimblyClick(plat::SceneObject*) {
  // The callback captures nothing and looks up the current window when it runs, so it does not
  // depend on this window still existing.
  NimblyReturnBack(sceneObject(), 3, [] {
    UIController* c = UIController::instance();
    plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
    if (auto* select = o ? o->GetComponent<legionwarselectNimblyUIManager>() : nullptr) select->NimblyReloadValue();
  });
}
