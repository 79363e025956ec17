/*
 * Runs the endless attack's map window: a node per chapter on a scrolling map, a fight button
 * whose meaning follows the run, and a restart. What it shows comes from initResp, which
 * TakeInitResp fetches and NimblyLoadValue draws; a successful sweep, charge or restart repeats
 * both through Refill. The formation and detail windows hand the player's choice to FightCallback,
 * and NimblyDoFormationFight then moves on to the launcher. Delayed callbacks check a live
 * reference before they touch the window.
 */
#include "modes/challenge/alwaysattackNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/challenge/NimblyAlwaysAttackDaGuanPropItem.h"
#include "modes/challenge/NimblyAlwaysAttackTbl.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollView.h"
#include "records/BattleStarts.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"

using namespace challenge_detail;

namespace {

// Falls back to a default run when the response or its run is missing, so callers need no null
// checks. Otherwise the reference points into the response and must not be kept across Refill,
// which can replace initResp.
const NimblyAlwaysAttackInfo& RunOf(const std::shared_ptr<NimblyAlwaysAttackInitResp>& resp) {
  static const NimblyAlwaysAttackInfo none;
  return resp && resp->alwaysAttackInfo ? *resp->alwaysAttackInfo : none;
}

void UpdateTopWindow() {
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
}

}  // namespace

void alwaysattackNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<alwaysattackNimblyUIManager>("alwaysattackNimblyUIManager");
}

const UIHandlers& alwaysattackNimblyUIManager::Handlers() const {
  using W = alwaysattackNimblyUIManager;
  // Built on the first call and shared by all instances, starting from the base window's handlers
  // so that those keep working.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnRestartNimblyClick)
                                      .NIMBLY_ON(W, OnstoreNimblyClick)
                                      .NIMBLY_ON(W, OnRulerNimblyClick)
                                      .NIMBLY_ON(W, OnRulerCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRulerStretchNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void alwaysattackNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // Widgets are found by their position in the window's lists, so reordering a list in the asset
  // would bind the wrong one here.
  leaveCountLabel = At<plat::ui::Label>(o, "labels", 0);
  fightLabel = At<plat::ui::Label>(o, "labels", 1);
  fightBtn = At<plat::ui::Button>(o, "buttons", 0);
  restartBtn = At<plat::ui::Button>(o, "buttons", 1);
  if (plat::SceneObject* map = ObjectAt(o, "objects", 0)) scrollView = map->GetComponent<plat::ui::ScrollView>();
  if (plat::ui::ScrollView* sv = scrollView.get()) {
    plat::LiveRef<alwaysattackNimblyUIManager> self(this);
    sv->onMove = [self] {
      if (alwaysattackNimblyUIManager* w = self.get()) w->NimblyRefreshNodes();
    };
  }
  grid = At<plat::ui::Grid>(o, "grids", 0);
  daguanRoot = ObjectAt(o, "objects", 1);
  duihuanBtn = o->Find("buttons/store");
}

void alwaysattackNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  TakeInitResp();
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  // Two nested closures need the completion, so they share one copy of it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    alwaysattackNimblyUIManager* w = self.get();
    // The completion runs even if the window is gone, so whoever waits for the show is not held
    // up. Otherwise it runs when the bottom view reports that it is done.
    if (!w) return (*done)();
    w->NimblyLoadValue(w->initResp);
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(w->sceneObject()),
                                        NimblyEHuoDongType::AlwaysAttack, [done] { (*done)(); });
  };
  // Caching comes first because NimblyLoadValue clones kNodeAsset from the cache. Without a cache
  // the same steps run at once, but no nodes are added.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                       {kNodeAsset, NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset,
                        NimblyRuleView::kAssetName});
  else
    cached();
}

void alwaysattackNimblyUIManager::NimblyAfterReloadValue() { Refill(); }

void alwaysattackNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

void alwaysattackNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  plat::ui::ScrollView* sv = scrollView.get();
  // The order matters: the move is relative, so the view must first be back at its start, and the
  // grid is laid out before a node's position is read. A target of 500 moves the content by -500,
  // to the left.
  if (sv) sv->ResetPosition();
  if (plat::ui::Grid* g = grid.get()) g->Reposition();
  if (sv) sv->MoveRelative({-NimblyScrollToCurrent(), 0, 0});
}

void alwaysattackNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  NimblyRefreshNodes();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

bool alwaysattackNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// ---- filling ----

void alwaysattackNimblyUIManager::TakeInitResp() {
  // The catalogue answers at once from the endless attack's cache.
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  if (NimblyHttpWrapper* h = Holder())
    h->NimblyInitAlwaysAttack(
        [self](std::shared_ptr<NimblyAlwaysAttackInitResp> resp) {
          // A null reply is stored too; RunOf and the chapter count both treat it as an empty run.
          if (alwaysattackNimblyUIManager* w = self.get()) w->initResp = std::move(resp);
        },
        nullptr);
}

// Draws initResp straight after asking for it, so it relies on the reply arriving within the call;
// a later one would be stored but not drawn.
void alwaysattackNimblyUIManager::Refill() {
  TakeInitResp();
  NimblyLoadValue(initResp);
}

void alwaysattackNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyAlwaysAttackInitResp>& resp) {
  const NimblyAlwaysAttackInfo& run = RunOf(resp);
  const int32_t allowance = AlwaysAttackAllowance();
  SetText(leaveCountLabel.get(), StringFormatArgs(kRunsFormat, run.LeaveCount(allowance), allowance));
  // A clone per chapter; clones are never removed
  const size_t chapters = resp ? resp->daguans.size() : 0;
  // Rebuilt from all the root's children on each fill, so it can be longer than the chapter list:
  // after 5 chapters, a list of 3 still gives 5 items, of which the first 3 are bound.
  items.clear();
  if (plat::SceneObject* root = daguanRoot.get()) {
    ObjectCache* cache = ObjectCache::instance();
    // The break is needed because a failed creation leaves the child count as it was, and the loop
    // would not end.
    while (cache && root->childCount() < chapters)
      if (!cache->CreateObject(kNodeAsset, true, root)) break;
    for (plat::SceneObject* c : root->children()) items.emplace_back(c->GetOrAddComponent<NimblyAlwaysAttackDaGuanPropItem>());
  }
  // Nodes past the chapters keep what they showed
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  auto onClick = [self](const std::shared_ptr<NimblyAlwaysAttackDaGuanItem>& d) {
    if (alwaysattackNimblyUIManager* w = self.get()) w->NimblyOnDaGuanDetail(d);
  };
  for (size_t i = 0; i < chapters && i < items.size(); ++i) {
    const std::shared_ptr<NimblyAlwaysAttackDaGuanItem>& d = resp->daguans[i];
    NimblyAlwaysAttackDaGuanPropItem* node = items[i].get();
    // A null chapter is skipped but keeps its index, so the chapters after it still match their
    // nodes.
    if (!d || !node) continue;
    // The place on the map comes from the table by chapter id, not from the index in the list.
    node->sceneObject()->SetLocalPosition({static_cast<float>(NimblyAlwaysAttackTbl::Int(d->id, NimblyAlwaysAttackTbl::x)),
                                           static_cast<float>(NimblyAlwaysAttackTbl::Int(d->id, NimblyAlwaysAttackTbl::y)),
                                           0});
    node->NimblyBindValue(d, onClick, run.currentDaGuan);
  }
  std::string key;
  bool enabled = true;
  // Tested in the same order as in OnFightNimblyClick, so the label names what a tap will do: when
  // a sweep and a fight are both possible, both places choose the sweep. Change the two together.
  if (run.CanChongFeng(allowance)) {
    key = "chongfeng";
  } else if (run.CanSaoDang(allowance)) {
    key = "saodang";
  } else if (run.CanFight(allowance)) {
    key = "tiaozhan";
  } else {
    // Nothing is allowed here, so the status only picks the text of a disabled button.
    key = run.status == 2 ? "passed" : "tiaozhan";
    enabled = false;
  }
  SetText(fightLabel.get(), Localised(key));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(fightBtn.get(), enabled);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(restartBtn.get(), run.CanRestart(allowance));
}

float alwaysattackNimblyUIManager::NimblyScrollToCurrent() const {
  // Only nodes bound to a chapter of the list count; a run past the list scrolls to its last node.
  const size_t chapters = initResp ? std::min(initResp->daguans.size(), items.size()) : 0;
  const int32_t current = RunOf(initResp).currentDaGuan;
  // The negative case must be caught before the cast: -1 as a size_t is huge, and the minimum
  // below would then pick the last node.
  if (chapters == 0 || current < 0) return 0;
  // With 10 chapters bound, a currentDaGuan of 12 gives index 9.
  const size_t index = std::min(static_cast<size_t>(current), chapters - 1);
  const NimblyAlwaysAttackDaGuanPropItem* node = items[index].get();
  if (!node) return 0;
  // The clamp keeps the first nodes from asking for a negative scroll and the last ones from going
  // past kMaxScroll.
  return std::clamp(node->sceneObject()->localPosition().x + kScrollOffset, 0.0f, kMaxScroll);
}

void alwaysattackNimblyUIManager::NimblyRefreshNodes() {
  // Runs on each map movement as well as on enable, so the work done per node should stay light.
  for (const auto& n : items)
    if (NimblyAlwaysAttackDaGuanPropItem* node = n.get()) node->NimblyonDragRefresh();
}

// ---- clicks ----

plat::Value alwaysattackNimblyUIManager::FightCallback() {
  // The formation window and the chapter detail window get the same kind of callback, so both ways
  // into a fight end in NimblyDoFormationFight.
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  return BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (alwaysattackNimblyUIManager* w = self.get()) w->NimblyDoFormationFight(pars);
  });
}

void alwaysattackNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const NimblyAlwaysAttackInfo& run = RunOf(initResp);
  const int32_t allowance = AlwaysAttackAllowance();
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  // A charge and a sweep answer alike; the owned generals are remembered before
  auto onReply = [self, owned = OwnedGeneralNames()](std::shared_ptr<NimblyAlwaysAttackSaoDangResp> reply) {
    if (alwaysattackNimblyUIManager* w = self.get()) w->OnSweepOrCharge(reply, owned);
  };
  if (run.CanChongFeng(allowance)) return h->NimblyAlwaysAttackChongFeng(onReply, nullptr);
  if (run.CanSaoDang(allowance)) return h->NimblyAlwaysAttackSaoDang(onReply, nullptr);
  // If this fails as well, the tap does nothing.
  if (run.CanFight(allowance))
    NimblyShowWindow(sceneObject(), kFormationWindow, plat::ValueArray{FightCallback(), plat::Value(int32_t{1})}, false,
                     nullptr);
}

void alwaysattackNimblyUIManager::OnSweepOrCharge(const std::shared_ptr<NimblyAlwaysAttackSaoDangResp>& reply,
                                                  const std::vector<std::string>& ownedBefore) {
  // A failed or empty reply leaves the window as it was and opens nothing.
  if (!reply || !reply->success) return;
  // This window and the top bar are brought up to date before the result window opens over them.
  Refill();
  UpdateTopWindow();
  NimblyShowWindow(sceneObject(), kSaoDangWindow, plat::ValueArray{plat::Value(reply), Texts(ownedBefore)}, false,
                   nullptr);
}

void alwaysattackNimblyUIManager::OnRestartNimblyClick(plat::SceneObject*) {
  // Checked again on the tap, against the run last loaded, whatever state the button shows.
  if (!RunOf(initResp).CanRestart(AlwaysAttackAllowance())) return;
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), Localised("alwaysAttackRestart"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        // The holder is looked up when the player confirms, not when the alert
                        // opens. The request goes out even if this window has gone by then; only
                        // the redraw depends on it.
                        NimblyHttpWrapper* h = Holder();
                        if (!h) return;
                        h->NimblyAlwaysAttackRestart(
                            [self](bool success) {
                              alwaysattackNimblyUIManager* w = self.get();
                              if (!w || !success) return;
                              w->Refill();
                              UpdateTopWindow();
                            },
                            nullptr);
                      },
                      false);
}

void alwaysattackNimblyUIManager::NimblyOnDaGuanDetail(const std::shared_ptr<NimblyAlwaysAttackDaGuanItem>& data) {
  const NimblyAlwaysAttackInfo& run = RunOf(initResp);
  // With currentDaGuan 4, a tap on chapter 6 does nothing, chapter 2 opens for viewing only, and
  // chapter 4 can be fought if a fight or a sweep is allowed. The value is compared with ids here
  // but used as an index in NimblyScrollToCurrent, which agree only while ids count from 0 in list
  // order.
  if (!data || data->id > run.currentDaGuan) return;
  const int32_t allowance = AlwaysAttackAllowance();
  const bool canFight = data->id == run.currentDaGuan && (run.CanFight(allowance) || run.CanSaoDang(allowance));
  const int32_t total = initResp ? static_cast<int32_t>(initResp->daguans.size()) : 0;
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(data), plat::Value(canFight), FightCallback(), plat::Value(total)}, false,
                   nullptr);
}

void alwaysattackNimblyUIManager::NimblyDoFormationFight(const plat::ValueArray& pars) {
  std::vector<std::string> names = TextsAt(pars, 0);
  // The choice holds the generals' names in slot 0, the back level in 1 and the wise skill ids in
  // 2; a missing or non-integer level becomes 1.
  const int32_t backLevel = pars.size() > 1 && pars[1].IsInt32() ? pars[1].AsInt32() : 1;
  std::vector<std::string> ids = TextsAt(pars, 2);
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  // The lists are captured by copy, since pars is a reference that need not live until the loading
  // step calls back.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), backLevel, [self, names, ids] {
    alwaysattackNimblyUIManager* w = self.get();
    if (!w) return;
    auto req = std::make_shared<NimblyAlwaysAttackBattleReq>();
    req->wuJiangs = names;
    req->wiseSkillIds = ids;
    NimblyHttpWrapper* h = Holder();
    // The boss id is read at this point, not when the line-up was chosen. A formation without one
    // gives an empty string, and with no formation the request keeps its default.
    if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
    w->NimblyTransTo(w->sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
  });
}

void alwaysattackNimblyUIManager::OnstoreNimblyClick(plat::SceneObject*) {
  NimblyTransTo(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreTab))}, false, nullptr);
}

void alwaysattackNimblyUIManager::OnRulerNimblyClick(plat::SceneObject*) {
  plat::LiveRef<alwaysattackNimblyUIManager> self(this);
  // The callback stores the view's object in ruleObj, which is passed in again on the next tap;
  // the two close handlers only deactivate it, so it stays available.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (alwaysattackNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void alwaysattackNimblyUIManager::OnRulerCloseBtnNimblyClick(plat::SceneObject*) { SetActive(ruleObj.get(), false); }
void alwaysattackNimblyUIManager::OnRulerStretchNimblyClick(plat::SceneObject*) { SetActive(ruleObj.get(), false); }
void alwaysattackNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
