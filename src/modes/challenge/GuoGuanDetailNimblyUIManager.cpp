/*
 * Shows one gate's rewards and defenders and lets the player fight or reset it while it is the
 * current gate. The opening parameters fill the fields, and NimblyLoadValue draws everything from
 * those fields, both at the opening and after a reset. Both buttons pass through NimblyCheckGate
 * first, which either lets the click on or explains the refusal. A fight is handed to the
 * formation window, while a reset goes to the server and its answer is copied into the gate on
 * show.
 */
#include "modes/challenge/GuoGuanDetailNimblyUIManager.h"

#include <utility>

#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/NimblyGuoGuanEnemyInfo.h"
#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "modes/challenge/NimblyGuoGuanTbl.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"
#include "records/GuoGuanRequests.h"
#include "ui/NimblyButtonHelper.h"

using namespace challenge_detail;

void GuoGuanDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<GuoGuanDetailNimblyUIManager>("GuoGuanDetailNimblyUIManager");
}

const UIHandlers& GuoGuanDetailNimblyUIManager::Handlers() const {
  using W = GuoGuanDetailNimblyUIManager;
  // Built once, on the first call, and starts from the base's handlers so that those keep working.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnResetNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void GuoGuanDetailNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  rewards.clear();
  enemies.clear();
  for (size_t i = 0; i < kRewards; ++i) {
    plat::SceneObject* r = ObjectAt(o, "objects", i);
    rewards.emplace_back(r ? r->GetOrAddComponent<NimblyGuoGuanRewardItem>() : nullptr);
  }
  // The defenders follow the rewards in the same list, so defender 0 is object 4 and defender 4 is
  // object 8.
  for (size_t i = 0; i < kEnemies; ++i) {
    plat::SceneObject* e = ObjectAt(o, "objects", kRewards + i);
    enemies.emplace_back(e ? e->GetOrAddComponent<NimblyGuoGuanEnemyInfo>() : nullptr);
  }
  tiaoZhanBtn = ObjectAt(o, "objects", 9);
  resetBtn = ObjectAt(o, "objects", 10);
  ShowWindowAni = true;
  ShowShadow = true;
}

void GuoGuanDetailNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<GuoGuanDetailNimblyUIManager> self(this);
  // The tap handler can outlive the window, so it holds a weak reference and does nothing once the
  // window is gone.
  formation_base::BindShadeClick([self] {
    if (GuoGuanDetailNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

// Parameters are read by position, and a missing one leaves its field empty. No request is needed
// here, so the window reports itself ready before returning.
void GuoGuanDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  fightValue = p.size() > 0 ? p[0] : plat::Value();
  info = p.size() > 1 ? p[1].As<NimblyGuoGuanInfo>() : nullptr;
  guanQiaInfo = p.size() > 2 ? p[2].As<NimblyGuoGuanGuanQiaInfo>() : nullptr;
  // Taken once and left alone by a reset. Both the formation window and the reset request get this
  // number.
  current = info ? info->current : 0;
  NimblyLoadValue();
  onFinished();
}

// Can be called again at any time, as every slot is rebound. Slots past the end of a list get
// null, which clears what an earlier call showed; without a gate that goes for all slots, and the
// title is emptied.
void GuoGuanDetailNimblyUIManager::NimblyLoadValue() {
  const NimblyGuoGuanGuanQiaInfo* g = guanQiaInfo.get();
  // The colliders stay on, so a click on another gate's buttons tells why
  const bool mine = g && g->GuanQia == current;
  for (plat::SceneObject* b : {tiaoZhanBtn.get(), resetBtn.get()})
    NimblyButtonHelper::NimblySetButtonEnabled(b, mine, kEnabledLook, kDisabledLook, true);
  SetText(title.get(), g ? NimblyGuoGuanTbl::Cell(g->GuanQia, NimblyGuoGuanTbl::title) : std::string());
  // The first four rewards and the first five defenders
  for (size_t i = 0; i < rewards.size(); ++i)
    if (NimblyGuoGuanRewardItem* r = rewards[i].get()) r->NimblyBindValue(g && i < g->drops.size() ? g->drops[i] : nullptr);
  for (size_t i = 0; i < enemies.size(); ++i)
    if (NimblyGuoGuanEnemyInfo* e = enemies[i].get()) e->NimblyBindValue(g && i < g->enemies.size() ? g->enemies[i] : nullptr);
}

// With gate 5 current, gate 3 answers "GuoGuan_before" and gate 7 "GuoGuan_after". Without a gate
// or a progress record it refuses silently.
bool GuoGuanDetailNimblyUIManager::NimblyCheckGate() {
  if (!guanQiaInfo || !info) return false;
  const int32_t id = guanQiaInfo->GuanQia;
  if (id == info->current) return true;
  NimblyShowWarning(Localised("warning"), Localised(id < info->current ? "GuoGuan_before" : "GuoGuan_after"),
                    Localised("sure"), nullptr, false);
  return false;
}

void GuoGuanDetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckGate()) return;
  // The fight callback is only passed through: this window keeps it as an opaque value for the
  // formation window.
  NimblyShowWindow(sceneObject(), kFormationWindow,
                   plat::ValueArray{fightValue, plat::Value(int32_t{2}), plat::Value(current)}, false, nullptr);
}

// Two waits lie between the click and the new values, the player's confirmation and the server's
// answer. The window may close during either, so each callback looks it up again.
void GuoGuanDetailNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckGate()) return;
  plat::LiveRef<GuoGuanDetailNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("Hint"), Localised("GuoGuan_resetHint"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        GuoGuanDetailNimblyUIManager* w = self.get();
                        NimblyHttpWrapper* h = Holder();
                        if (!w || !h) return;
                        auto req = std::make_shared<ResetGuoGuanGuanQiaReq>();
                        req->current = w->current;
                        h->NimblyResetGuoGuan(req, [self](std::shared_ptr<NimblyGuoGuanInfo> run) {
                          GuoGuanDetailNimblyUIManager* me = self.get();
                          // An empty answer leaves the window as it was.
                          if (!me || !run) return;
                          me->info = run;
                          // The answer's copy of the same gate; an answer without it leaves the gate shown.
                          if (me->guanQiaInfo)
                            for (const auto& g : run->guanQias)
                              if (g && g->GuanQia == me->guanQiaInfo->GuanQia) {
                                // Copies into the record already held instead of swapping the
                                // pointer, so whoever shares that record sees the reset values
                                // too. The check skips copying a record onto itself when the
                                // answer holds the same object.
                                if (g != me->guanQiaInfo) me->guanQiaInfo->CopyFrom(*g);
                                break;
                              }
                          // Redraws even when the answer lacked the gate, since the progress
                          // record has been replaced.
                          me->NimblyLoadValue();
                        });
                      },
                      false);
}

void GuoGuanDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
