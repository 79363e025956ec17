/*
 * Shows one escort slot: its generals, fight value, earnings and remaining time. NimblyDoInitShow
 * takes the slot from the parameters and NimblyLoadValue draws the whole dialog; after that,
 * ShowTime alone updates the time on each countdown pass until none is left. The hourly rate is
 * derived by looking up the session offer with the slot's kind and grade. A missing slot or
 * formation is drawn as an empty one, so the dialog still opens and can be closed.
 */
#include "modes/timed/hubaoitemdetailNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangItem.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

void hubaoitemdetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaoitemdetailNimblyUIManager>("hubaoitemdetailNimblyUIManager");
}

const UIHandlers& hubaoitemdetailNimblyUIManager::Handlers() const {
  using W = hubaoitemdetailNimblyUIManager;
  // Starts from the wise-skill base's table, so the handlers of that part keep working beside the
  // close button.
  static const UIHandlers table =
      UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void hubaoitemdetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  plat::SceneObject* o = sceneObject();
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  fightLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  perHourLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  totalLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  perHourIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  totalIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  timeObj = plat::ui::ObjectAt(o, "objects", 0);
  cells.clear();
  // Object 0 is the timer, so the cells start at object 1. A missing object still adds an empty
  // reference, which keeps cell i matched to general i.
  for (size_t i = 0; i < kCellCount; ++i) {
    plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 1 + i);
    cells.emplace_back(c ? c->GetOrAddComponent<WuJiangItem>() : nullptr);
  }
}

void hubaoitemdetailNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<hubaoitemdetailNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    // The handler ignores its sender, so a click on the shade can pass null.
    if (hubaoitemdetailNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void hubaoitemdetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  currentItem = pars && !pars->empty() ? (*pars)[0].As<NimblyHuBaoItem>() : nullptr;
  NimblyLoadValue();
  onFinished();
}

int32_t hubaoitemdetailNimblyUIManager::NimblyGetHour(int32_t type, int32_t grade) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return 0;
  // The first offer that matches both kind and grade decides. No session and no match both give 0,
  // so a caller must test the result before dividing by it.
  for (const auto& offer : h->NimblyGetHuSongItems())
    if (offer && offer->type == type && offer->grade == grade) return offer->hour;
  return 0;
}

int64_t hubaoitemdetailNimblyUIManager::NimblyFight() const {
  NimblyHttpWrapper* h = Holder();
  const NimblyFormation* f = currentItem ? currentItem->formation.get() : nullptr;
  if (!h || !f) return 0;
  // The formation's fight value is scaled by a coefficient from the wise skills stored with this
  // escort, not those of the main formation.
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(f->wiseSkillIds);
  return formation_base::ScaledFight(h->NimblyGetFormationFight(*f), coefficient);
}

void hubaoitemdetailNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  // Stands in for a missing slot, so the reads below need no null check. It lives only as long as
  // this call, which is why the countdown goes through the window and not through item.
  const NimblyHuBaoItem none;
  const NimblyHuBaoItem& item = currentItem ? *currentItem : none;
  const NimblyFormation* f = item.formation.get();
  // Static because its address is handed on; it stays valid after this method returns.
  static const std::vector<std::string> noIds;
  NimblyInitWiseSkillInfo(f ? &f->wiseSkillIds : &noIds, nullptr, NimblyWiseskillDesPanelOffset::HubaoItem);
  const auto& main = h ? h->BattleFormation() : nullptr;
  // The boss picture comes from the player's main battle formation, not from the slot's own.
  BindBossItemSprite(main ? main->bossID : std::nullopt);
  // The kind is first formatted into the text key, and the resulting key is then localised.
  SetText(titleLabel, Localised(StringFormatArgs(kTitleKey, item.type)));
  SetText(fightLabel, std::to_string(NimblyFight()));
  // Whole numbers; no hours (or no offer of the kind and grade) earn 0 an hour
  const int32_t hours = NimblyGetHour(item.type, item.grade);
  // A total of 250 over 8 hours shows 31, as the division drops the remainder.
  SetText(perHourLabel, std::to_string(hours > 0 ? item.val / hours : 0));
  SetText(totalLabel, std::to_string(item.val));
  for (const auto& icon : {perHourIcon, totalIcon})
    if (plat::ui::Sprite* s = icon.get()) {
      s->SetSpriteName(NimblyHuBaoTbl::GetIcon(item.type));
      s->MakePixelPerfect();
    }
  // One countdown for the dialog, restarted
  SetShown(timeObj.get(), true);
  plat::LiveRef<hubaoitemdetailNimblyUIManager> self(this);
  // The pass returns false when the window is gone or the time has run out. It ignores the
  // countdown's own argument, because the remaining time is read from the slot.
  WindowCountdown::Start(*this, kTimeRoutine, [self](int64_t) {
    hubaoitemdetailNimblyUIManager* w = self.get();
    return w && w->ShowTime();
  });
  for (size_t i = 0; i < cells.size(); ++i) {
    WuJiangItem* cell = cells[i].get();
    if (!cell) continue;
    // With three generals, cells 0 to 2 get names and later ones an empty string. An empty name,
    // or one the session does not know, ends as an empty cell.
    const std::string name = f && i < f->wuJiangs.size() ? f->wuJiangs[i] : std::string();
    auto g = h && !name.empty() ? h->NimblyGetWuJiang(name) : nullptr;
    if (g)
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      BindEmptyCell(cell);
  }
}

bool hubaoitemdetailNimblyUIManager::ShowTime() {
  // The session cache lowers the slot's time; the dialog only shows it.
  const int64_t left = currentItem ? currentItem->leaveTime : 0;
  // Zero, a negative time and a missing slot all count as done. The timer object hidden here is
  // shown again by the next NimblyLoadValue.
  if (left < 1) {
    SetShown(timeObj.get(), false);
    SetText(timeLabel, Localised(kDoneKey));
    return false;
  }
  SetText(timeLabel, mainNimblyUIManager::Countdown(left, true));
  return true;
}

void hubaoitemdetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
