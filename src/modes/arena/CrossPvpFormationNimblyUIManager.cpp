/*
 * Edits copies of the relay formations and saves them to the server on request. NimblyDoInitShow
 * unpacks the window parameters, fills tempList with the copies and calls NimblyLoadValue, which
 * binds that list to the panel and refreshes the wise-skill and boss cells. A save first has to
 * pass the main window's check; its reply is then written into the shared formations record, the
 * counters go to doRefresh, and the window returns to the one before. Callbacks hold the window
 * through a LiveRef and do nothing once it is gone.
 */
#include "modes/arena/CrossPvpFormationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/CrossPvpCommands.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CrossPvp.h"
#include "records/Generals.h"
#include "ui/NimblyShadow.h"
#include "ui/WiseskillDesView.h"

using namespace arena_detail;

void CrossPvpFormationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CrossPvpFormationNimblyUIManager>("CrossPvpFormationNimblyUIManager");
}

const UIHandlers& CrossPvpFormationNimblyUIManager::Handlers() const {
  using W = CrossPvpFormationNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillsDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnChangeFormationNimblyClick)
                                      .NIMBLY_ON(W, OnOptimizeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CrossPvpFormationNimblyUIManager::NimblyInitOther() {
  WiseSkillsDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = true;
  hideTopWindow = true;
  window = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  // Adds the panel script if the object does not carry it yet. Without object 0 wangzheWindow
  // stays null, and NimblyLoadValue skips the panel.
  if (plat::SceneObject* o = window.get()) wangzheWindow = o->GetOrAddComponent<NimblyWangZheBaseWindow>();
}

void CrossPvpFormationNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CrossPvpFormationNimblyUIManager::OnCloseBtnNimblyClick);
}

void CrossPvpFormationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The parameters may be null or too few, so each read is guarded by the size. What is missing
  // becomes an empty record, an empty list or a null callback, and the callbacks are tested before
  // use.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  formations = p.size() > 0 ? p[0].As<NimblyInitCrossPvpInfo>() : nullptr;
  if (!formations) formations = std::make_shared<NimblyInitCrossPvpInfo>();
  wuJiangs = p.size() > 1 ? RecordsOf<WuJiangBase>(p[1]) : std::vector<std::shared_ptr<WuJiangBase>>{};
  checkFormationValid = p.size() > 2 ? crosspvp::BoxedFormationCheck::From(p[2]) : nullptr;
  doRefresh = p.size() > 3 ? BoxedRecordAction<NimblyCrossPvpInfo>::From(p[3]) : nullptr;
  // The working copies (without their bosses).
  tempList.clear();
  // A null entry becomes a blank formation, so a position in tempList matches the same position in
  // the main list.
  for (const auto& f : formations->formations) {
    auto copy = std::make_shared<NimblyFormation>();
    if (f) copy->CopyFrom(*f);
    tempList.push_back(std::move(copy));
  }
  // The copies must be complete before this call, since it binds them to the panel.
  NimblyLoadValue();
  WiseSkillsDisplayNimblyUIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

void CrossPvpFormationNimblyUIManager::NimblyLoadValue() {
  if (NimblyWangZheBaseWindow* panel = wangzheWindow.get()) {
    plat::LiveRef<CrossPvpFormationNimblyUIManager> self(this);
    panel->NimblyBindValue(tempList, wuJiangs,
                           [self] {
                             if (CrossPvpFormationNimblyUIManager* w = self.get()) w->NimblyLoadValue();
                           },
                           -1, false);
  }
  NimblyInitWiseSkillInfo(&tempList, nullptr, NimblyWiseskillDesPanelOffset::CrossPvpFormation, -1);
  BindBossItemsSprite(MainBossID());
}

void CrossPvpFormationNimblyUIManager::OnChangeFormationNimblyClick(plat::SceneObject*) {
  // Without a check nothing is saved. The main window's check shows its own warning when it fails,
  // so this handler just returns.
  if (!checkFormationValid || !checkFormationValid(tempList)) return;
  auto req = std::make_shared<NimblyCrossFormationPB>();
  // Copies the pointers only, so the request shares its formation objects with the panel.
  req->formations = tempList;
  plat::LiveRef<CrossPvpFormationNimblyUIManager> self(this);
  crosspvp::ChangeCrossFormation(req, [self](std::shared_ptr<NimblyCrossFormationResp> resp) {
    CrossPvpFormationNimblyUIManager* w = self.get();
    if (!w || !resp) return;
    if (w->formations && resp->formation) {
      auto& list = w->formations->formations;
      // The list is refilled inside the shared record instead of the record being replaced, so the
      // main window, which holds the same record, sees the saved formations. This and doRefresh
      // come before the return, so the main window is up to date when it is shown again.
      list.clear();
      for (const auto& f : resp->formation->formations) {
        auto copy = std::make_shared<NimblyFormation>();
        if (f) copy->CopyFrom(*f);
        list.push_back(std::move(copy));
      }
    }
    if (w->doRefresh) w->doRefresh(resp->pvpInfo);
    w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

void CrossPvpFormationNimblyUIManager::OnOptimizeBtnNimblyClick(plat::SceneObject*) {
  // An empty tempList counts as none too, because all_of is true for an empty range.
  const bool none = std::all_of(tempList.begin(), tempList.end(),
                                [](const std::shared_ptr<NimblyFormation>& f) { return !f || f->wuJiangs.empty(); });
  if (none) return Toast("haveNoFormationTips");
  const int32_t unlock = formation_base::UnlockOptimizeLevel();
  // With an unlock level of 30, level 29 gets the toast and level 30 goes on to the question.
  if (formation_base::PlayerLevel() < unlock)
    return formation_base::Toast(StringFormatArgs(Localised("LockOptimize"), unlock));
  plat::LiveRef<CrossPvpFormationNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), Localised("optimize_tips"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        CrossPvpFormationNimblyUIManager* w = self.get();
                        NimblyHttpWrapper* holder = Holder();
                        if (!w || !holder) return;
                        std::vector<std::vector<std::string>> names;
                        // A null formation adds an empty list, so an index in names remains the
                        // index of its formation.
                        for (const auto& f : w->tempList) names.push_back(f ? f->wuJiangs : std::vector<std::string>{});
                        holder->NimblyOptimizeFormation(
                            names,
                            [self] {
                              if (CrossPvpFormationNimblyUIManager* x = self.get()) x->NimblyLoadValue();
                            },
                            nullptr);
                      },
                      false);
}

void CrossPvpFormationNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
