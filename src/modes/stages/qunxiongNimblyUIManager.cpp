/*
 * Runs a mode window with a row of chapter tiles, a panel for locked chapters and a rule view.
 * Opening requests the state record into initPb and caches the drop row asset; then the tiles and
 * the recommendations are filled, the rule dialog is shown and, where one is set, the tab bar
 * finishes the opening. Tiles, clicks and the guide all read initPb by the same index, so tile i
 * stands for chapter i. A click on an open chapter leads to its stage window, one on a locked
 * chapter to the panel with its description and drops.
 */
#include "modes/stages/qunxiongNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyQunXiongTbl.h"
#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

// A chapter without info counts as locked, so whatever passes as unlocked has an info record that
// can be read.
bool Locked(const NimblyQunXiongDaGuanAll& daguan) { return !daguan.info || daguan.info->islocked; }

}  // namespace

// ---- the window ----

qunxiongNimblyUIManager::Seams& qunxiongNimblyUIManager::seams() {
  // One set for the whole program, created on first use and returned by reference so that others
  // can fill it in. An entry may be unset, which is why showTabBar is tested before it is called.
  static Seams s;
  return s;
}

void qunxiongNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<qunxiongNimblyUIManager>("qunxiongNimblyUIManager");
}

const UIHandlers& qunxiongNimblyUIManager::Handlers() const {
  using W = qunxiongNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnDaGuan0NimblyClick)
                                      .NIMBLY_ON(W, OnDaGuan1NimblyClick)
                                      .NIMBLY_ON(W, OnDaGuan2NimblyClick)
                                      .NIMBLY_ON(W, OnDaGuan3NimblyClick)
                                      .NIMBLY_ON(W, OnRulerStretchNimblyClick)
                                      .NIMBLY_ON(W, OnRulerCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnRuleCloseNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_GUIDE(W, NimblyCheckGuanQiaObj)
                                      .NIMBLY_GUIDE(W, ShowHint);
  return table;
}

void qunxiongNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // The tiles take the objects from 0 up to kTiles - 1, and the panel follows at index 4. kTiles
  // must not exceed 4, or a tile would be bound to the panel's object.
  for (size_t i = 0; i < kTiles; ++i)
    if (plat::SceneObject* t = ObjectAt(o, "objects", i)) daguans[i] = t->GetOrAddComponent<NimblyQunXiongDaGuanProp>();
  rulePanel = ObjectAt(o, "objects", 4);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 5)) dropList = l->GetOrAddComponent<NimblyDropItemList>();
  if (plat::SceneObject* r = ObjectAt(o, "objects", 6)) recommendView = r->GetOrAddComponent<NimblyRecommendWuJiangView>();
  desp = At<plat::ui::Label>(o, "labels", 0);
  resetTopWindow = true;
}

void qunxiongNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The cached state record itself
  plat::LiveRef<qunxiongNimblyUIManager> self(this);
  // The window shares the record it is given, so later refills read initPb without another
  // request.
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyLoadQunXiongInfo(
        [self](std::shared_ptr<NimblyQunXiongInitPB> pb) {
          if (qunxiongNimblyUIManager* w = self.get()) w->initPb = std::move(pb);
        },
        nullptr);
  // The completion callback must outlive this method and is reached from both the caching step and
  // the tab bar's continuation, so the copies share it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    qunxiongNimblyUIManager* w = self.get();
    // The completion callback runs even when the window is gone, so the opener is not left
    // waiting.
    if (!w) return (*done)();
    // The panel starts hidden, whatever state an earlier opening left it in, until a click on a
    // locked chapter shows it.
    SetActive(w->rulePanel.get(), false);
    w->NimblyLoadDaguans();
    if (NimblyRecommendWuJiangView* v = w->recommendView.get()) v->NimblyBindValue(NimblyRecommendWuJiangTbl::Type_QunXiong);
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    // The challenge tab bar, the last step of the opening
    if (const auto& show = seams().showTabBar) return show(w->sceneObject(), [done] { (*done)(); });
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyDropItemList::kRowAsset});
  else
    cached();
}

void qunxiongNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void qunxiongNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

// Redraws the tiles when the window comes back from behind another one, as chapter states may have
// changed meanwhile. It uses the record at hand and sends no request.
void qunxiongNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  NimblyLoadDaguans();
}

void qunxiongNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void qunxiongNimblyUIManager::NimblyDeActive() {
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// ---- chapters ----

std::shared_ptr<NimblyQunXiongDaGuanAll> qunxiongNimblyUIManager::DaGuanAt(size_t i) const {
  // Gives null both before the record has arrived and for an index past its chapters;
  // OnDaGuanNimblyClick ignores null, so such a click does nothing.
  return initPb && i < initPb->daGuans.size() ? initPb->daGuans[i] : nullptr;
}

void qunxiongNimblyUIManager::NimblyLoadDaguans() {
  if (!initPb) return;
  // Bounded on both sides: chapters beyond kTiles have no tile, and tiles beyond the last chapter
  // keep what they show.
  for (size_t i = 0; i < initPb->daGuans.size() && i < kTiles; ++i) {
    const auto& d = initPb->daGuans[i];
    if (NimblyQunXiongDaGuanProp* tile = daguans[i].get(); tile && d && d->info) tile->NimblyBindValue(*d->info);
  }
}

// One list is passed through all stages of the chapter, so AddDropsOnce can see what the earlier
// stages have already put in.
std::vector<std::string> qunxiongNimblyUIManager::NimblyDaGuanDrops(const NimblyQunXiongDaGuanAll& daguan) {
  std::vector<std::string> drops;
  for (const auto& stage : daguan.xiaoguans)
    if (stage) AddDropsOnce(drops, stage->dropItems, true);
  return drops;
}

// Reached for locked chapters, which include those without info; these look up their text with id
// 0.
void qunxiongNimblyUIManager::ShowDaGuanInfo(const NimblyQunXiongDaGuanAll& daguan) {
  SetActive(rulePanel.get(), true);
  if (plat::ui::Label* l = desp.get())
    l->SetText(NimblyQunXiongTbl::Cell(NimblyQunXiongTbl::GetDaGuanKey(daguan.info ? daguan.info->id : 0),
                                       NimblyQunXiongTbl::desp));
  if (NimblyDropItemList* l = dropList.get()) {
    l->UpdateList(NimblyDaGuanDrops(daguan), 0, false);
    // Laid out after the update, because the number of rows may have changed.
    l->Reposition();
  }
}

void qunxiongNimblyUIManager::OnDaGuanNimblyClick(const std::shared_ptr<NimblyQunXiongDaGuanAll>& daguan) {
  if (!daguan) return;
  if (Locked(*daguan)) return ShowDaGuanInfo(*daguan);
  // Passes on the shared chapter record, not a copy made here, so the stage window and initPb
  // refer to the same object.
  NimblyShowWindow(sceneObject(), kXiaoGuanWindow, plat::ValueArray{plat::Value(daguan)}, true, nullptr);
}

// Finds the object the guide should point at: the tile of the first unlocked chapter. With chapter
// 0 locked and chapters 1 and 2 open, it is tile 1. If all are locked there is no target.
plat::SceneObject* qunxiongNimblyUIManager::NimblyCheckGuanQiaObj() const {
  if (!initPb) return nullptr;
  for (size_t i = 0; i < initPb->daGuans.size(); ++i) {
    const auto& d = initPb->daGuans[i];
    if (!d || Locked(*d)) continue;
    // The search ends at the first unlocked chapter even if it has no tile; the result is then
    // null, and no later chapter is offered instead.
    NimblyQunXiongDaGuanProp* tile = i < kTiles ? daguans[i].get() : nullptr;
    return tile ? tile->sceneObject() : nullptr;
  }
  return nullptr;
}

// Holds hints back while the rule dialog is open on this window, which is the case right after
// opening.
bool qunxiongNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// ---- clicks ----

void qunxiongNimblyUIManager::OnDaGuan0NimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(DaGuanAt(0)); }
// The number in the handler's name is the chapter index in initPb, the same index
// NimblyLoadDaguans uses for the tiles. Reordering one side alone would open the wrong chapter.
void qunxiongNimblyUIManager::OnDaGuan1NimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(DaGuanAt(1)); }
void qunxiongNimblyUIManager::OnDaGuan2NimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(DaGuanAt(2)); }
void qunxiongNimblyUIManager::OnDaGuan3NimblyClick(plat::SceneObject*) { OnDaGuanNimblyClick(DaGuanAt(3)); }
void qunxiongNimblyUIManager::OnRulerStretchNimblyClick(plat::SceneObject*) { SetActive(rulePanel.get(), false); }
void qunxiongNimblyUIManager::OnRulerCloseBtnNimblyClick(plat::SceneObject*) { SetActive(rulePanel.get(), false); }

void qunxiongNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<qunxiongNimblyUIManager> self(this);
  // The view hands back its object, which is kept in ruleObj and passed in again on the next
  // click. The callback goes through a LiveRef because the window may have closed before the view
  // is ready.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (qunxiongNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

// Only hides the view; ruleObj still refers to it for the next OnRuleNimblyClick.
void qunxiongNimblyUIManager::OnRuleCloseNimblyClick(plat::SceneObject*) { SetActive(ruleObj.get(), false); }

void qunxiongNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
