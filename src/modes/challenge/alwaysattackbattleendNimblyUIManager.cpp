/*
 * Reports a finished endless-attack fight and shows the outcome the server returns.
 * NimblyDoInitShow unpacks the battle record, notes the generals owned so far and sends what
 * NimblyMakeEndReq builds; a reply, a failed request and a skipped battle all lead to
 * NimblyShowResult. That method stores the reply in battleResp and hands it to the base, whose
 * callback on a win runs FillWin, which in turn starts the PlayWinFx routine. The owned names have
 * to be noted before the report, since the routine compares them with the rewards at its end.
 */
#include "modes/challenge/alwaysattackbattleendNimblyUIManager.h"

#include <utility>

#include "battle/windows/NimblyBattleEndLists.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "generals/NimblyDestinyHelper.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

namespace {

double RealNow() { return plat::Engine::Current().clock().realtimeD(); }

// A pause of up to `seconds` of real time that ends early once the window is gone or disabled.
plat::Wait PauseWhileEnabled(plat::LiveRef<alwaysattackbattleendNimblyUIManager> self, double seconds) {
  // The end is fixed when the pause is created, so a clock of 12.0 and a pause of 0.2 end at 12.2,
  // and each pause in a sequence counts from its own start.
  const double end = RealNow() + seconds;
  return plat::WaitUntil([self, end] {
    alwaysattackbattleendNimblyUIManager* w = self.get();
    // A window that is gone ends the wait instead of blocking it, so the routine goes on and must
    // check its reference again after every pause.
    return !w || !w->isActiveAndEnabled() || RealNow() >= end;
  });
}

void Play(UI3DFX* fx) {
  if (fx) fx->Play(nullptr);
}

}  // namespace

void alwaysattackbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<alwaysattackbattleendNimblyUIManager>("alwaysattackbattleendNimblyUIManager");
}

const UIHandlers& alwaysattackbattleendNimblyUIManager::Handlers() const {
  using W = alwaysattackbattleendNimblyUIManager;
  // Built once, on the first call, from the base's table, so the base's buttons keep working
  // beside the one added here.
  static const UIHandlers table = UIHandlers::Of<W>(BattleEndManager::Handlers()).NIMBLY_ON(W, OnFightNimblyClick);
  return table;
}

void alwaysattackbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  // A missing object leaves the reference empty; the code that fills the lists and labels checks
  // for that, so the window still opens with the part left blank.
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1))
    wuJiangList = l->GetOrAddComponent<NimblyBattleEndAlwaysattackWuJiangList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 2)) itemList = l->GetOrAddComponent<NimblyBattleEndItemList>();
  silverLabel = At<plat::ui::Label>(o, "labels", 0);
  killFx = At<UI3DFX>(o, "effects", 2);
  smokeFx = At<UI3DFX>(o, "effects", 3);
  winSure = ObjectAt(o, "objects", 4);
}

std::shared_ptr<NimblyAlwaysAttackBattleEndReq> alwaysattackbattleendNimblyUIManager::NimblyMakeEndReq(
    const BattleEndInfo& end) {
  auto req = std::make_shared<NimblyAlwaysAttackBattleEndReq>();
  // The battle's own verdict goes out here, while the panel shown later follows the isWin of the
  // reply.
  req->isWin = end.isWin;
  // Every named general of the start request; one missing from the results or not alive fell
  if (auto start = end.info.As<NimblyAlwaysAttackBattleReq>())
    for (const std::string& name : start->wuJiangs) {
      // An empty name is an empty slot of the formation and has no entry in the report.
      if (name.empty()) continue;
      auto r = std::make_shared<NimblyAlwaysAttackResultWuJiang>();
      r->name = name;
      const PlayerInfoOnBattleEnd* result = nullptr;
      for (const auto& p : end.playerInfo)
        if (p && p->name == name) {
          result = p.get();
          break;
        }
      // HP loss and rage are written only for a living general; a fallen one carries isDead and
      // leaves both at their defaults.
      if (result && result->alive) {
        r->bloodLoss = result->bloodLoss;
        r->anger = result->lq;
      } else {
        r->isDead = true;
      }
      req->wuJiangs.push_back(std::move(r));
    }
  // After a loss, the enemies up to the first result's wave
  if (!end.isWin) {
    // The first non-null result sets the wave limit. It cannot be null in the loop below, because
    // an entry that gets past the null check there means that this search found one too.
    const EnemyInfoOnBattleEnd* first = nullptr;
    for (const auto& e : end.enemyInfo)
      if (e) {
        first = e.get();
        break;
      }
    for (const auto& e : end.enemyInfo) {
      // Results of waves 2, 1 and 3, in that order, set the limit at 2: the entries of waves 2 and
      // 1 are sent and the one of wave 3 is left out.
      if (!e || e->flockId > first->flockId) continue;
      auto r = std::make_shared<NimblyAlwaysAttackResultEnemy>();
      r->armyFormatID = e->flockId;
      r->rowID = e->rowId;
      r->posID = e->colId;
      r->isDead = false;
      // The field stays 32 bits on the wire: a larger loss is held at its limit, never wrapped.
      r->bloodLoss = Saturate32(e->bloodLoss);
      req->enemies.push_back(std::move(r));
    }
  }
  // Kills are sent after a win as well as a loss, and come straight from the results, without
  // matching them against the start request.
  for (const auto& p : end.playerInfo) {
    if (!p) continue;
    auto k = std::make_shared<KillWuJiangItem>();
    k->wuJiang = p->name;
    k->killCount = p->killCnt;
    req->killItems.push_back(std::move(k));
  }
  return req;
}

void alwaysattackbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("alwaysattackbattleend: opened without the battle's end record", this);
    // An empty record keeps the reads of info below valid; opening goes on with its default
    // values.
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // Hidden until PlayWinFx reaches its last step, so the win panel cannot be confirmed in the
  // middle of the effects.
  SetActive(winSure.get(), false);
  // Before the report can add new generals
  allWuJiangNames = OwnedGeneralNames();
  // Both the success and the failure callback need to finish the opening, so the one callback is
  // shared between them through a pointer.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  NimblyHttpWrapper* h = Holder();
  // A skipped battle is never reported; it is a loss, and the run counts as begun
  if (info->bSkip || !h) {
    if (h)
      if (const auto run = h->NimblyAlwaysAttackInfo(); run && run->status == 0) run->status = 1;
    return NimblyShowResult(std::make_shared<NimblyAlwaysAttackBattleEndResp>(), std::move(finished));
  }
  plat::LiveRef<alwaysattackbattleendNimblyUIManager> self(this);
  h->NimblyAlwaysAttackBattleEnd(
      NimblyMakeEndReq(*info),
      [self, finished](std::shared_ptr<NimblyAlwaysAttackBattleEndResp> reply) {
        if (alwaysattackbattleendNimblyUIManager* me = self.get()) me->NimblyShowResult(std::move(reply), finished);
      },
      // The request path has shown the error; the loss panel then offers "sure".
      [self, finished] {
        if (alwaysattackbattleendNimblyUIManager* me = self.get()) me->NimblyShowResult(nullptr, finished);
      });
}

void alwaysattackbattleendNimblyUIManager::NimblyShowResult(std::shared_ptr<NimblyAlwaysAttackBattleEndResp> reply,
                                                            std::function<void()> onFinished) {
  // From here on battleResp is never null, which FillWin and PlayWinFx rely on when they read it
  // without a check.
  battleResp = reply ? std::move(reply) : std::make_shared<NimblyAlwaysAttackBattleEndResp>();
  const bool win = battleResp->isWin;
  std::vector<std::string> names;
  for (const auto& w : battleResp->wuJiangs)
    if (w) names.push_back(w->name);
  battleEndRespInfo = GetBattleEndResp(win, names);
  plat::LiveRef<alwaysattackbattleendNimblyUIManager> self(this);
  // The callback may outlive the window, so it looks the window up again; the win panel is filled
  // only on a win.
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self, win] {
    alwaysattackbattleendNimblyUIManager* me = self.get();
    if (me && win) me->FillWin();
  });
}

void alwaysattackbattleendNimblyUIManager::FillWin() {
  const NimblyAlwaysAttackBattleEndResp& r = *battleResp;
  if (NimblyBattleEndItemList* l = itemList.get()) {
    l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(r.rewardItems), 0, false);
    l->Reposition();
  }
  SetText(silverLabel.get(), "x" + std::to_string(r.silver));
  if (NimblyBattleEndAlwaysattackWuJiangList* l = wuJiangList.get()) {
    l->UpdateList(std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>>(r.wuJiangs), 0, false);
    l->Reposition();
    // The row centred on the window.
    const plat::ui::Grid* g = l->grid.get();
    const float cell = g ? g->cellWidth : 0;
    plat::Vec3 p = l->sceneObject()->localPosition();
    // Half the width between the first and last cell is taken off: three generals in cells 100
    // wide give x = -100, a single one gives 0. The size becomes an int before the subtraction, so
    // an empty list does not wrap around to a huge number.
    p.x = cell * -0.5f * static_cast<float>(static_cast<int>(r.wuJiangs.size()) - 1);
    p.y = kListY;
    l->sceneObject()->SetLocalPosition(p);
  }
  StartRoutine("PlayWinFx", PlayWinFx(plat::LiveRef<alwaysattackbattleendNimblyUIManager>(this)));
}

// Counted from the start, the smoke plays at about 0.2 seconds, the kill effect at 0.7, the row
// effects at 1.0, and "sure" appears at 2.0. The routine is static and takes a LiveRef, so it
// holds no raw pointer to the window while it waits.
plat::Routine alwaysattackbattleendNimblyUIManager::PlayWinFx(plat::LiveRef<alwaysattackbattleendNimblyUIManager> self) {
  co_yield PauseWhileEnabled(self, kFirstPause);
  if (alwaysattackbattleendNimblyUIManager* w = self.get()) Play(w->smokeFx.get());
  co_yield plat::WaitRealSeconds(kSmokePause);
  if (alwaysattackbattleendNimblyUIManager* w = self.get()) Play(w->killFx.get());
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(kKillSound);
  co_yield PauseWhileEnabled(self, kKillPause);
  co_yield PauseWhileEnabled(self, kKillPause);
  if (alwaysattackbattleendNimblyUIManager* w = self.get())
    if (NimblyBattleEndAlwaysattackWuJiangList* l = w->wuJiangList.get()) l->NimblyplayFx();
  co_yield plat::WaitRealSeconds(kRowsPause);
  alwaysattackbattleendNimblyUIManager* w = self.get();
  if (!w) co_return;
  SetActive(w->winSure.get(), true);
  // Compares the rewards with the names noted before the report; a list taken now could already
  // hold the new generals.
  NimblyDestinyHelper::NimblyShowUnlockedDestines(NewGenerals(w->battleResp->rewardItems, w->allWuJiangNames));
}

void alwaysattackbattleendNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  plat::LiveRef<alwaysattackbattleendNimblyUIManager> self(this);
  plat::Value fight = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (alwaysattackbattleendNimblyUIManager* me = self.get()) me->NimblyDoFormationFight(pars);
  });
  NimblyShowWindow(sceneObject(), kFormationWindow, plat::ValueArray{std::move(fight), plat::Value(int32_t{1})}, false,
                   nullptr);
}

void alwaysattackbattleendNimblyUIManager::NimblyDoFormationFight(const plat::ValueArray& pars) {
  // Only the names are read from the callback's values. The way back uses the fixed
  // kNextFightBack, not the back level passed in.
  std::vector<std::string> names = TextsAt(pars, 0);
  // The step that starts the fight captures the names by value and nothing of this window, because
  // going back three windows can close it before the step runs.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), kNextFightBack, [names] {
    // The next fight goes out with the names alone (no wise skills, no boss), as the server
    // receives it from this window today.
    auto req = std::make_shared<NimblyAlwaysAttackBattleReq>();
    req->wuJiangs = names;
    if (NimblyHttpWrapper* h = Holder()) h->NimblyStartLevel(kStartCommand, req);
  });
}
