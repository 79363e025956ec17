/*
 * Binds the boss state in myResp to the widgets and carries a fight from the button to the
 * launcher. Opening takes the cached state, loads the boss's scene, binds, starts the
 * once-a-second check, finishes the opening and only then asks the server for fresh figures.
 * LoadValue is the one writer of CanFight, which the check compares with FightState to notice a
 * change. A fight passes the time and count checks, then the formation window, and comes back
 * through StartFightClick as an event payload.
 */
#include "modes/challenge/limitbossNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/challenge/NimblyLimitBossTbl.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/LimitBossTimes.h"
#include "records/TimedModes.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"

using namespace challenge_detail;

void limitbossNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<limitbossNimblyUIManager>("limitbossNimblyUIManager");
}

const UIHandlers& limitbossNimblyUIManager::Handlers() const {
  using W = limitbossNimblyUIManager;
  // Built on the first call and shared by all instances; starting from the base's table keeps the
  // inherited handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnRankNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void limitbossNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  leaveCount = At<plat::ui::Label>(o, "labels", 0);
  totalCount = At<plat::ui::Label>(o, "labels", 1);
  battleTime = At<plat::ui::Label>(o, "labels", 2);
  fightLabel = At<plat::ui::Label>(o, "labels", 3);
  fightBtn = ObjectAt(o, "objects", 0);
  rankBtn = ObjectAt(o, "objects", 1);
  fightBtnIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  resetTopWindow = true;
}

void limitbossNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  myResp = h ? h->NimblyGetLimitBossResp() : nullptr;
  // An empty state stands in when nothing is cached, so the steps after opening have an object to
  // read.
  if (!myResp) myResp = std::make_shared<NimblyLimitBossResp>();
  const std::string boss = BossName();
  const std::string scene = NimblyLimitBossTbl::getScene(boss);
  std::vector<std::string> assets;
  // A boss without a scene adds no assets; the caching step below still runs with an empty list,
  // because its callback is what finishes the opening.
  if (!scene.empty()) NimblyAssetHelper::NimblyAddScene(assets, scene, NimblyLimitBossTbl::getLightMap(boss));
  plat::LiveRef<limitbossNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done, scene] {
    limitbossNimblyUIManager* w = self.get();
    // A window that went away during caching still reports the opening as finished, so the caller
    // is not left waiting.
    if (!w) return (*done)();
    w->LoadValue();
    if (NimblyUI3DHelper* ui3d = NimblyUI3DHelper::instance(); ui3d && !scene.empty()) ui3d->Load3DSence(scene);
    // Stopping first keeps a repeated opening from leaving two checks running under the same name.
    w->StopRoutine(kTimeTask);
    w->StartRoutine(kTimeTask, w->LimitBossTime());
    (*done)();
    // Comes after the opening has finished: the window shows the cached figures at once and does
    // not wait for the reply.
    w->NimblyReloadValue();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

challenge_detail::TimedBossWindow::CameraPose limitbossNimblyUIManager::BossCameraPose() const {
  const std::string boss = BossName();
  // The pose gives no far plane, so CameraPose's default of 300 applies.
  return {kCameraName, NimblyLimitBossTbl::getFOV(boss), NimblyLimitBossTbl::getCamPos(boss),
          NimblyLimitBossTbl::getCamRotation(boss)};
}

void limitbossNimblyUIManager::NimblyDoShow3D() {
  ShowBossScene();
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  const std::string boss = BossName();
  if (!h || boss.empty()) return;
  // One size from the boss's row scales the model equally on all three axes.
  const float size = NimblyLimitBossTbl::getSize(boss);
  h->Load3DAniModel(boss, 1, std::string(), std::string(), "stand", NimblyLimitBossTbl::getPos(boss),
                    NimblyLimitBossTbl::getRotation(boss), {size, size, size}, nullptr, false);
}

std::string limitbossNimblyUIManager::BossName() const { return myResp ? myResp->bossName : std::string(); }

void limitbossNimblyUIManager::ShowBossScene() {
  // Runs before the scene test, so the main scene is hidden even for a boss that has no scene of
  // its own.
  if (NimblyMainSceneLoader* main = NimblyMainSceneLoader::instance()) main->ShowScene(false);
  const std::string boss = BossName();
  const std::string scene = NimblyLimitBossTbl::getScene(boss);
  if (scene.empty()) return;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance())
    h->ShowScene(scene, {0, 0, 0}, {0, 0, 0}, NimblyLimitBossTbl::getLightMap(boss));
}

// ---- binding ----

bool limitbossNimblyUIManager::FightState() const { return myResp && NimblyTimesUp(*myResp) && myResp->leaveCount > 0; }

// The format is looked up once for all entries and null entries are skipped; two battle windows
// give two lines, and no state gives an empty text.
std::string limitbossNimblyUIManager::TimesText() const {
  std::string text;
  if (!myResp) return text;
  const std::string format = Localised("mowangtime");
  for (const auto& t : myResp->times)
    if (t) text += StringFormatArgs(format, t->startTimeStr, t->endTimeStr) + "\n";
  return text;
}

void limitbossNimblyUIManager::LoadValue() {
  if (!myResp) return;
  SetText(battleTime.get(), TimesText());
  SetText(leaveCount.get(), std::to_string(myResp->leaveCount));
  SetText(totalCount.get(), std::to_string(myResp->totalCount));
  // Stored before the button, picture and label colour are set, so all three show the same state
  // and the next check compares against what is on screen.
  CanFight = FightState();
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(fightBtn.get(), CanFight);
  if (plat::ui::Sprite* s = fightBtnIcon.get()) s->SetSpriteName(CanFight ? kOpenPicture : kClosedPicture);
  if (plat::ui::Label* l = fightLabel.get()) l->color = CanFight ? kOpenLabelColour : kClosedLabelColour;
}

void limitbossNimblyUIManager::NimblyReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<limitbossNimblyUIManager> self(this);
  h->NimblyLoadLimitBossResp(
      [self](std::shared_ptr<NimblyLimitBossResp>) {
        // The reply argument is not used: LoadValue reads myResp, which this request does not
        // reassign, so new figures appear through the shared cached object.
        if (limitbossNimblyUIManager* w = self.get()) w->LoadValue();
      },
      nullptr);
}

plat::Routine limitbossNimblyUIManager::LimitBossTime() {
  while (true) {
    // Rebinds only when the fight state flips. Going from 1 fight left to 0 while open turns it
    // false and rebinds; going from 3 to 2 leaves it true, and the count label waits for another
    // LoadValue.
    if (FightState() != CanFight) LoadValue();
    co_yield plat::WaitSeconds(1.0);
  }
}

// ---- checks ----

bool limitbossNimblyUIManager::InTheBattleTime() const {
  if (myResp && NimblyTimesUp(*myResp)) return true;
  // Default state for the toast's times, so the formatting needs no null test.
  const NimblyLimitBossResp none;
  const NimblyLimitBossResp& s = myResp ? *myResp : none;
  Toast(StringFormatArgs(Localised("mowangbattletime"), s.startTimeStr, s.endTimeStr));
  return false;
}

bool limitbossNimblyUIManager::CheckLeaveCount() {
  // Binding first makes the labels and button agree with the count tested next.
  LoadValue();
  return NimblyCheckStatusHelper::NimblyCheckLeaveCount(myResp ? myResp->leaveCount : 0);
}

// ---- fighting ----

void limitbossNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  // Time is tested first, so a closed boss gives only the time toast. Passing that test also
  // proves myResp is not null, which the lines below rely on.
  if (!InTheBattleTime() || !CheckLeaveCount()) return;
  // A limit of 5 generals still uses the common window; 6 goes to the boss's own.
  const char* window = myResp->maxWuJiangCount <= kCommonFormationMax ? kCommonFormation : kBossFormation;
  plat::LiveRef<limitbossNimblyUIManager> self(this);
  ShowBossFormation(this, window, myResp->formation, [self](const plat::ValueArray& choice) {
    if (limitbossNimblyUIManager* w = self.get()) w->OnFormationFight(choice);
  });
}

void limitbossNimblyUIManager::OnFormationFight(const plat::ValueArray& choice) {
  // Nothing is requested here: the fight starts later, when the event brings the choice to
  // StartFightClick.
  FightAfterLoading(this, choice);
}

void limitbossNimblyUIManager::StartFightClick(const plat::Value& payload) { DoStartFightClick(payload); }

void limitbossNimblyUIManager::DoStartFightClick(const plat::Value& payload) {
  auto req = std::make_shared<NimblyStartLimitBossReq>();
  // Index 0 holds the general names and index 1 the wise-skill ids; unlike FightChoice, this
  // payload has no back level between them.
  req->wuJiangs = stages_detail::TextsAt(payload, 0);
  req->wiseskillIds = stages_detail::TextsAt(payload, 1);
  NimblyChangeWindow(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}

// ---- ranking and rules ----

void limitbossNimblyUIManager::OnRankNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<limitbossNimblyUIManager> self(this);
  h->NimblyGetLimitBossRank(
      kRankCount,
      [self](std::shared_ptr<NimblySingleRankResp> resp) { ShowBossRanking(self.get(), kRankKind, resp); },
      nullptr);
}

void limitbossNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<limitbossNimblyUIManager> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    // Keeping the object lets the next click hand it back to ShowRuleView; a window already gone
    // stores nothing.
    if (limitbossNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void limitbossNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
