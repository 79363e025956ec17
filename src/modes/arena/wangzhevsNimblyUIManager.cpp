/*
 * Sets a given opponent against the player's own formations and starts the battle series from
 * there. NimblyDoInitShow takes the record, the opponent and the back level from the parameters
 * and draws at once through NimblyLoadValue, with no request for opponents. The player's panel
 * calls NimblyLoadValue again on a change, and the fight handler later sends the formations held
 * in info.
 */
#include "modes/arena/wangzhevsNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "modes/arena/NimblyWangZheSeries.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/detail/WangZheChooser.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using namespace arena_detail;

void wangzhevsNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzhevsNimblyUIManager>("wangzhevsNimblyUIManager");
}

const UIHandlers& wangzhevsNimblyUIManager::Handlers() const {
  using W = wangzhevsNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnOppDetailNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void wangzhevsNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  oppName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  // The panel component is added if the object lacks it; if the object itself is missing, the
  // reference stays unset and later steps skip that panel.
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 0)) oppWindow = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 1)) myWindow = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  fx = FxAt(o, 2);
  vsFx1 = FxAt(o, 3);
  vsFx2 = FxAt(o, 4);
}

void wangzhevsNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  info = pars && !pars->empty() ? (*pars)[0].As<NimblyWangZhePB>() : nullptr;
  opp = pars && pars->size() > 1 ? (*pars)[1].As<NimblyWangZheOpp>() : nullptr;
  // A missing or non-numeric third parameter leaves backLevel as it was, which is 1 on a new
  // window. The challenge-back window passes 3.
  if (pars && pars->size() > 2 && (*pars)[2].IsNumber()) backLevel = static_cast<int32_t>((*pars)[2].ToInt64());
  if (!info) info = std::make_shared<NimblyWangZhePB>();
  if (!opp) opp = std::make_shared<NimblyWangZheOpp>();
  NimblyLoadValue();
  onFinished();
}

void wangzhevsNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // Ends a sequence still running from an earlier show before starting a new one under the same
  // name.
  StopRoutine("ShowFx");
  StartRoutine("ShowFx", PlayVsFx(fx, vsFx1, vsFx2));
}

// Also serves as the change callback of the player's panel, so it may run many times and rebinds
// both panels from info and opp each time.
void wangzhevsNimblyUIManager::NimblyLoadValue() {
  if (!opp || !info) return;
  NimblyHttpWrapper* h = Holder();
  widget_steps::SetText(oppName, StringFormatArgs(Localised("TongTianOppFormationTitle"), EscapeMarkup(opp->nickName)));
  if (NimblyWangZheBaseWindow* p = oppWindow.get()) p->NimblyBindValue(opp->formations, opp->wuJiangs, nullptr, opp->rank, true);
  // The panel keeps the callback beyond this call, so it captures a LiveRef instead of the raw
  // window pointer.
  plat::LiveRef<wangzhevsNimblyUIManager> self(this);
  if (NimblyWangZheBaseWindow* p = myWindow.get())
    p->NimblyBindValue(info->formations, h ? h->NimblyGetAllWuJiangs() : NimblyWangZheBaseWindow::WuJiangs{},
                       [self] {
                         if (wangzhevsNimblyUIManager* w = self.get()) w->NimblyLoadValue();
                       },
                       -1, false);
}

std::shared_ptr<NimblyWangZheRankPlayerInfo> wangzhevsNimblyUIManager::OppDetail() const {
  return OppFormationRecord(opp);
}

void wangzhevsNimblyUIManager::OnFightBtnNimblyClick(plat::SceneObject*) {
  // The test on playerId stops a battle against an opponent record that names no player.
  if (!opp || opp->playerId.empty() || !info) return;
  NimblyWangZheBaseWindow* panel = myWindow.get();
  plat::LiveRef<wangzhevsNimblyUIManager> self(this);
  // The panel's changed flag travels with the formations, false if there is no panel, and
  // backLevel says how many windows to step back before the battle.
  NimblyWangZheSeries::NimblyStartBattle(this, opp, info->formations, panel && panel->NimblyFormationChanged(), backLevel,
                                         [self](const NimblyWangZheSeries::LevelInfos& levels) {
                                           if (wangzhevsNimblyUIManager* w = self.get()) w->levelInfos = levels;
                                         });
}

void wangzhevsNimblyUIManager::OnOppDetailNimblyClick(plat::SceneObject* sender) {
  // The record is built anew from opp at each click, and a null result opens nothing.
  std::shared_ptr<NimblyWangZheRankPlayerInfo> detail = OppDetail();
  if (!detail) return;
  NimblyShowWindow(sender ? sender : sceneObject(), kOppFormationWindow, plat::ValueArray{plat::Value(detail)}, false, nullptr);
}

void wangzhevsNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // No callback is passed, so closing does not ask the window behind to refresh.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
