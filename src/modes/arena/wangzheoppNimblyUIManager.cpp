/*
 * Loads a set of opponents, lets the player pick one and starts a battle series against the pick.
 * The opening finishes from the reply to NimblyLoadOpp, not from NimblyDoInitShow itself. That
 * reply fills the slots and selects an opponent through OnSelectNimblyClick, the same path a click
 * on a slot takes, and this stores opp and redraws both panels. The drawing, fight and detail
 * steps all work from the shared members info and opp, so opp has to be set before them.
 */
#include "modes/arena/wangzheoppNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "modes/arena/NimblyWangZheSeries.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/detail/WangZheChooser.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseskillDesView.h"

using namespace arena_detail;

namespace {

// Only the first formation supplies the boss; an empty list or a null first entry gives no boss.
std::optional<std::string> FirstBoss(const std::vector<std::shared_ptr<NimblyFormation>>& formations) {
  return !formations.empty() && formations.front() ? formations.front()->bossID : std::nullopt;
}

}  // namespace

void wangzheoppNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzheoppNimblyUIManager>("wangzheoppNimblyUIManager");
  // NimblyInitOther attaches this slot component to the window's objects, so its types are
  // registered together with the window.
  NimblyWangZheOneOppScript::RegisterComponents();
}

const UIHandlers& wangzheoppNimblyUIManager::Handlers() const {
  using W = wangzheoppNimblyUIManager;
  // Extends the wise-skill display's table rather than UIManager's, so the handlers of that base
  // remain reachable.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillsDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnResearchNimblyClick)
                                      .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnOppDetailNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void wangzheoppNimblyUIManager::NimblyInitOther() {
  // The base sets up its own wise-skill and boss cells, which OnSelectNimblyClick and
  // NimblyLoadFormation fill later.
  WiseSkillsDisplayNimblyUIManager::NimblyInitOther();
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  // Cleared first so that a repeated initialisation does not append the same slots again.
  opps.clear();
  // A missing object is skipped without leaving a gap. If object 1 were absent, opps[1] would hold
  // the slot of object 2, and the reply's second opponent would go there.
  for (size_t k = 0; k < kSlots; ++k)
    if (plat::SceneObject* slot = plat::ui::ObjectAt(o, "objects", k))
      opps.emplace_back(slot->GetOrAddComponent<NimblyWangZheOneOppScript>());
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 3)) oppWindow = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 4)) myWindow = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
  oppName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  fx = FxAt(o, 5);
  vsFx1 = FxAt(o, 6);
  vsFx2 = FxAt(o, 7);
}

void wangzheoppNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  info = pars && !pars->empty() ? (*pars)[0].As<NimblyWangZhePB>() : nullptr;
  // A second parameter that is absent or not a bool counts as unchanged, so the first request then
  // goes out without the changed flag.
  isChanged = pars && pars->size() > 1 && (*pars)[1].IsBool() && (*pars)[1].AsBool();
  // NimblyDoLoadValue stops on a null info, so an empty record is put in place before the request.
  if (!info) info = std::make_shared<NimblyWangZhePB>();
  // The std::function passed on must be copyable; holding the callback in a shared pointer
  // guarantees that whatever InitShowDone is.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyDoLoadValue([done] { (*done)(); });
}

void wangzheoppNimblyUIManager::NimblyDoShowUI() {
  WiseSkillsDisplayNimblyUIManager::NimblyDoShowUI();
  // Stopping the routine of the same name first keeps a repeated show from running two effect
  // sequences at once.
  StopRoutine("ShowFx");
  StartRoutine("ShowFx", PlayVsFx(fx, vsFx1, vsFx2));
}

void wangzheoppNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &wangzheoppNimblyUIManager::OnCloseBtnNimblyClick); }

// ---- opponents ----

void wangzheoppNimblyUIManager::NimblyDoLoadValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !info) return;
  // The reply arrives later, perhaps after the window is gone. The callback then returns without
  // touching any member and without calling onFinished.
  plat::LiveRef<wangzheoppNimblyUIManager> self(this);
  h->NimblyLoadOpp(
      info->formations, isChanged,
      [self, onFinished = std::move(onFinished)](std::shared_ptr<NimblySelectWangZheOppResp> resp) {
        wangzheoppNimblyUIManager* w = self.get();
        if (!w) return;
        w->isChanged = false;
        // A null reply is handled as an empty offer: every slot is hidden and the selection is
        // cleared.
        const std::vector<std::shared_ptr<NimblyWangZheOpp>> offered =
            resp ? resp->opps : std::vector<std::shared_ptr<NimblyWangZheOpp>>{};
        // Slots past the reply are hidden; the last opponent offered is the one selected.
        int32_t last = -1;
        // With three slots and two opponents, slots 0 and 1 are bound, slot 2 is hidden and last
        // ends at 1. A null entry hides its slot too and does not move last.
        for (size_t k = 0; k < w->opps.size(); ++k) {
          NimblyWangZheOneOppScript* slot = w->opps[k].get();
          if (!slot) continue;
          const bool bound = k < offered.size() && offered[k];
          slot->sceneObject()->SetActive(bound);
          if (!bound) continue;
          slot->NimblyBindValue(static_cast<int32_t>(k), offered[k],
                                [self](int32_t index, const std::shared_ptr<NimblyWangZheOpp>& o) {
                                  if (wangzheoppNimblyUIManager* x = self.get()) x->OnSelectNimblyClick(index, o);
                                });
          last = static_cast<int32_t>(k);
        }
        if (last >= 0) {
          for (auto& s : w->opps)
            if (NimblyWangZheOneOppScript* slot = s.get()) slot->NimblyCheckValue(last);
          // The index is within offered, because last is set only for a slot that passed the bound
          // test.
          w->OnSelectNimblyClick(last, offered[static_cast<size_t>(last)]);
        } else {
          // With no opponent selected, the fight handler and NimblyLoadFormation return early.
          w->opp = nullptr;
        }
        // Runs after the selection, so a window being opened already has its panels bound. The
        // research button passes no callback, hence the test.
        if (onFinished) onFinished();
      },
      nullptr);
}

void wangzheoppNimblyUIManager::OnSelectNimblyClick(int32_t index, const std::shared_ptr<NimblyWangZheOpp>& o) {
  // Must come before NimblyLoadFormation, which reads opp and not the parameter.
  opp = o;
  InitBindBossItemsInfo(info ? FirstBoss(info->formations) : std::nullopt, o ? FirstBoss(o->formations) : std::nullopt);
  // All slots get the chosen index, not just the clicked one, so that the previously selected slot
  // learns of the change as well.
  for (auto& s : opps)
    if (NimblyWangZheOneOppScript* slot = s.get()) slot->NimblyCheckValue(index);
  NimblyLoadFormation();
}

// Runs on each selection and again as the callback of the player's panel, so a change there
// redraws both sides and the wise-skill display.
void wangzheoppNimblyUIManager::NimblyLoadFormation() {
  NimblyHttpWrapper* h = Holder();
  if (!opp || !info) return;
  widget_steps::SetText(oppName, StringFormatArgs(Localised("TongTianOppFormationTitle"), EscapeMarkup(opp->nickName)));
  // The opponent's panel gets no change callback, and the opponent's rank goes along because it
  // decides what is hidden.
  if (NimblyWangZheBaseWindow* p = oppWindow.get()) p->NimblyBindValue(opp->formations, opp->wuJiangs, nullptr, opp->rank, true);
  plat::LiveRef<wangzheoppNimblyUIManager> self(this);
  if (NimblyWangZheBaseWindow* p = myWindow.get())
    p->NimblyBindValue(info->formations, h ? h->NimblyGetAllWuJiangs() : NimblyWangZheBaseWindow::WuJiangs{},
                       [self] {
                         if (wangzheoppNimblyUIManager* w = self.get()) w->NimblyLoadFormation();
                       },
                       -1, false);
  // Passes the addresses of the vectors inside info and opp, not copies, so the display reads the
  // same formations the panels were bound to.
  NimblyInitWiseSkillInfo(&info->formations, &opp->formations, NimblyWiseskillDesPanelOffset::WangzheOpp, opp->rank);
}

std::shared_ptr<NimblyWangZheRankPlayerInfo> wangzheoppNimblyUIManager::OppDetail() const {
  return OppFormationRecord(opp);
}

// ---- handlers ----

void wangzheoppNimblyUIManager::OnResearchNimblyClick(plat::SceneObject*) { NimblyDoLoadValue(nullptr); }

void wangzheoppNimblyUIManager::OnFightBtnNimblyClick(plat::SceneObject*) {
  if (!opp || !info) return;
  NimblyWangZheBaseWindow* panel = myWindow.get();
  plat::LiveRef<wangzheoppNimblyUIManager> self(this);
  // The formations come from info, which the player's panel edits, and a missing panel counts as
  // unchanged. The callback keeps the levels only if the window still exists.
  NimblyWangZheSeries::NimblyStartBattle(this, opp, info->formations, panel && panel->NimblyFormationChanged(), kBackLevel,
                                         [self](const NimblyWangZheSeries::LevelInfos& levels) {
                                           if (wangzheoppNimblyUIManager* w = self.get()) w->levelInfos = levels;
                                         });
}

void wangzheoppNimblyUIManager::OnOppDetailNimblyClick(plat::SceneObject* sender) {
  std::shared_ptr<NimblyWangZheRankPlayerInfo> detail = OppDetail();
  // Without a record to show, no window is opened.
  if (!detail) return;
  NimblyShowWindow(sender ? sender : sceneObject(), kOppFormationWindow, plat::ValueArray{plat::Value(detail)}, false, nullptr);
}

void wangzheoppNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // The callback looks up whichever window is current after the return and refreshes it only if it
  // carries the arena main window's component; any other window is left alone.
  NimblyReturnBack(sender ? sender : sceneObject(), [] {
    UIController* ctrl = UIController::instance();
    plat::SceneObject* current = ctrl ? ctrl->CurrentWindowObject() : nullptr;
    if (auto* main = current ? current->GetComponent<wangzheNimblyUIManager>() : nullptr) main->NimblyRefresh();
  });
}
