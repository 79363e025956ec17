/*
 * Plays one particle effect under a widget: the asset is cached into the slot's own group, then an
 * instance is made through SysDelegate::playLocalFx and fitted to the slot's layer and the panel's
 * render queue. A play passes through up to three stages: DelayPlay while loading, toPlay until
 * the next EveryFrame, and DoPlay, which waits until the effect is loaded and the object shown.
 * isPlayed blocks further plays until Finish or Stop clears it. Routines hold the slot by LiveRef
 * and must test it after a wait.
 */
#include "ui/UI3DFX.h"

#include <algorithm>

#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Particles.h"
#include "platform/media/Renderer.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Panel.h"
#include "resources/ObjectCache.h"
#include "ui/CoupleBackFxManager.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/ScaleManager.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIButtonContainer.h"
#include "ui/UIController.h"

namespace {

// A renderer without a material is given a new one first, so that there is one to carry the queue.
void SetQueue(plat::Renderer* r, int32_t queue) {
  if (r->sharedMaterials().empty()) r->SetSharedMaterial(std::make_shared<plat::Material>());
  for (const auto& m : r->materials()) m->renderQueue = queue;
}

}  // namespace

UI3DFX::Counter& UI3DFX::Counter::Current() { return plat::Engine::Current().Service<Counter>(); }

// For example, depth 5 under a panel starting at 3010 gives 3015, and 3005 without a panel.
int32_t UI3DFX::ParticleQueue(const plat::ui::Panel* panel, int32_t d) {
  return d + (panel ? panel->startingRenderQueue : kNoPanelQueue);
}

void UI3DFX::SetUp() {
  Counter& c = Counter::Current();
  // The running number makes the group unique, "UI3DFX_1" for the first slot, so that OnDestroy
  // clears this slot's assets only.
  ++c.index;
  groupName = std::string(groupNamePre) + std::to_string(c.index);
}

void UI3DFX::StartInit() {
  if (sceneObject()->activeInHierarchy()) StartRoutine("init", init(this));
}

void UI3DFX::OnEnable() {
  StartInit();
  isStop = false;
}

void UI3DFX::OnDisable() {
  isStop = true;
  // A begun play still waiting for its effect (its routine has just been ended with the object's)
  // ends as a running instance does when its window is hidden, callback included; left alone it
  // would keep isPlaying and isPlayed set with no instance, and the slot would take no later play.
  // When the slot itself goes, its plays end unannounced, as its instances do.
  if (waitingPlays_.empty()) return;
  StopRoutine("DoPlay");
  // Moved out before the callbacks run, since a callback may act on this slot again.
  std::vector<WaitingPlay> ended = std::move(waitingPlays_);
  waitingPlays_.clear();
  const bool going = destroyPending();
  for (WaitingPlay& p : ended) Finish(going ? Finished() : std::move(p.done));
}

void UI3DFX::OnDestroy() {
  isInitialized = false;
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(groupName, false);
}

void UI3DFX::EveryFrame() {
  // Play only raises toPlay; starting the routine here leaves Stop a chance to cancel first.
  if (!toPlay) return;
  toPlay = false;
  StartRoutine("DoPlay", DoPlay(this, onFinished));
}

void UI3DFX::setFxName(const std::string& name) {
  fxName = name;
  isInitialized = false;
  StartInit();
}

void UI3DFX::Play(const std::string& name, Finished done) {
  if (name.empty()) return;
  if (name != fxName) isInitialized = false;
  fxName = name;
  Play(std::move(done));
}

void UI3DFX::Play(Finished done) {
  // A second play while one is under way is dropped, and its callback is not run.
  if (fxName.empty() || isPlayed) return;
  if (!enabled()) SetEnabled(true);
  if (bInCache || !isInitialized) {
    plat::Component* runner = this;
    // A hidden slot borrows the window controller to run its routines. init gives up there because
    // the slot is inactive, yet DelayPlay goes on, and DoPlay then waits for the load that
    // OnEnable starts.
    if (!sceneObject()->activeInHierarchy()) runner = UIController::instance();
    if (!runner) {
      plat::EngineLog::Error("UI3DFX " + fxName + ": no window stack controller to load on while inactive",
                             sceneObject());
      return;
    }
    runner->StartRoutine("init", init(this));
    runner->StartRoutine("DelayPlay", DelayPlay(this, std::move(done), stops_));
    return;
  }
  isPlayed = true;
  toPlay = true;
  onFinished = std::move(done);
}

void UI3DFX::Stop() {
  isPlayed = false;
  isStop = true;
  // A play asked for but not begun ends here as well (its callback runs, as a stopped play's
  // does): the one waiting for the effect to load, and the one waiting for the next frame.
  ++stops_;
  if (toPlay) {
    toPlay = false;
    // Taken out first, because the callback may call Play and set a new onFinished.
    Finished done = std::move(onFinished);
    onFinished = nullptr;
    if (done) done();
  }
}

plat::Routine UI3DFX::init(plat::LiveRef<UI3DFX> self) {
  UI3DFX* s = self.get();
  if (!s || s->fxName.empty() || s->isInitialized || s->bInCache) co_return;
  co_yield plat::NextFrame();
  // A frame has passed: the slot may be gone, hidden, or already loading through another init, so
  // the tests are repeated.
  s = self.get();
  if (!s || !s->sceneObject()->activeInHierarchy() || !s->enabled() || s->isInitialized || s->bInCache) co_return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) co_return;
  s->bInCache = true;
  s->isInitialized = false;
  cache->CacheAssets(false, s->groupName, nullptr, [self] {
    if (UI3DFX* f = self.get()) {
      f->isInitialized = true;
      f->bInCache = false;
    }
  }, {s->fxName});
}

plat::Routine UI3DFX::DelayPlay(plat::LiveRef<UI3DFX> self, Finished done, uint32_t ticket) {
  while (self && (self->bInCache || !SysDelegate::playLocalFx.IsSet())) co_yield plat::NextFrame();
  if (UI3DFX* s = self.get()) {
    // stops_ has moved on since Play took the ticket, so Stop was called while the effect loaded:
    // the callback runs but nothing is played.
    if (s->stops_ != ticket) {
      if (done) done();
      co_return;
    }
    s->isPlayed = true;
    s->toPlay = true;
    s->onFinished = std::move(done);
  }
}

// The flags change before the callback runs, so it can start the next play; with isPlayed still
// set, that Play would be ignored.
void UI3DFX::Finish(Finished done) {
  isPlayed = false;
  isPlaying = false;
  isStop = true;
  if (done) done();
}

plat::Routine UI3DFX::DoPlay(plat::LiveRef<UI3DFX> self, Finished done) {
  self->isStop = false;
  self->isPlaying = true;
  if (!(self->isInitialized && self->sceneObject()->activeInHierarchy())) {
    // The callback is parked in waitingPlays_ so that OnDisable can still run it after ending this
    // routine. A ticket marks the entry, since its position may shift when others are erased.
    const uint32_t ticket = ++self->nextWaitTicket_;
    self->waitingPlays_.push_back({ticket, std::move(done)});
    while (self && !(self->isInitialized && self->sceneObject()->activeInHierarchy())) co_yield plat::NextFrame();
    if (!self) co_return;
    auto& waiting = self->waitingPlays_;
    auto it = std::find_if(waiting.begin(), waiting.end(), [ticket](const WaitingPlay& p) { return p.ticket == ticket; });
    // No entry left means that OnDisable ended this play and took its callback.
    if (it == waiting.end()) co_return;
    done = std::move(it->done);
    waiting.erase(it);
  }
  UI3DFX* s = self.get();
  if (!s) co_return;
  plat::SceneObject* obj = s->sceneObject();
  for (plat::SceneObject* c : obj->children())
    if (c->name() == s->fxName && !c->destroyPending()) co_return;
  if (!SysDelegate::playLocalFx.IsSet()) co_return;
  plat::ui::Panel* panel = obj->GetComponentInParent<plat::ui::Panel>(true);
  const int32_t queue = ParticleQueue(panel, s->depth);
  // Depth 2500 without a panel gives 5500, above 5000, and is refused; the play is finished here
  // so that the slot is free again.
  if (s->depth < 0 || queue > kMaxRenderQueue) {
    plat::EngineLog::Error("UI3DFX " + s->fxName + ": depth " + std::to_string(s->depth) +
                               " gives a render queue out of range; the effect is not played",
                           obj);
    s->Finish(std::move(done));
    co_return;
  }
  // Of the three functions, the first fits the new instance, the second tells whether to end it,
  // and the third finishes the play. Stop and OnDisable act on a running instance through the
  // second, by setting isStop.
  plat::LiveRef<plat::SceneObject> instance = SysDelegate::playLocalFx(
      s->fxName, obj,
      [self](plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>& systems) {
        if (UI3DFX* f = self.get()) f->Decorate(fx, systems);
      },
      [self] { return !self || self->isStop || !self->enabled(); },
      [self, done] {
        if (UI3DFX* f = self.get()) f->Finish(done);
      });
  // An instance that could not be created ends the play, so that the slot takes later plays.
  if (!instance)
    if (UI3DFX* f = self.get()) f->Finish(std::move(done));
}

void UI3DFX::Decorate(plat::SceneObject* fx, const std::vector<plat::ParticleSystem*>&) const {
  if (!fx) return;
  const int layer = sceneObject()->layer();
  fx->ForEachDescendant([layer](plat::SceneObject* o) { o->SetLayer(layer); });
  plat::ui::Panel* panel = sceneObject()->GetComponentInParent<plat::ui::Panel>(true);
  std::vector<plat::ParticleSystem*> particles;
  fx->ForEachDescendant([&](plat::SceneObject* o) {
    if (auto* ps = o->GetComponent<plat::ParticleSystem>()) {
      particles.push_back(ps);
      return;
    }
    if (auto* r = o->GetComponent<plat::Renderer>())
      SetQueue(r, (panel ? panel->startingRenderQueue : kNoPanelQueue) + depth);
  });
  const float scale = ScaleManager::instance() ? ScaleManager::instance()->Scale() : 1.0f;
  for (plat::ParticleSystem* ps : particles) {
    // Multiplied in place, so a second pass over the same instance would scale it again.
    ps->startSize *= scale;
    if (auto* r = ps->sceneObject()->GetComponent<plat::Renderer>()) SetQueue(r, ParticleQueue(panel, depth));
  }
}

// ---- registration ----

void RegisterUi3DFxComponents() {
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  using plat::ui::FieldList;
  layouts.Register<UI3DFX>("UI3DFX", FieldList<UI3DFX>()
                                         .Field(NIMBLY_FIELD(UI3DFX, fxName), std::string())
                                         .Field(NIMBLY_FIELD(UI3DFX, depth), 0));
  // The containers' lists are read, not exported.
  layouts.Register<UI3DFxContainer>(
      "UI3DFxContainer", FieldList<UI3DFxContainer>().RefList(NIMBLY_FIELD(UI3DFxContainer, ui3dFx)).ReadOnly());
  layouts.Register<UIButtonContainer>(
      "UIButtonContainer", FieldList<UIButtonContainer>().RefList(NIMBLY_FIELD(UIButtonContainer, buttons)).ReadOnly());
  layouts.Register<NimblySpinWithMouse>(
      "NimblySpinWithMouse", FieldList<NimblySpinWithMouse>().Field(NIMBLY_FIELD(NimblySpinWithMouse, speed), 1.0f));
  plat::TypeRegistry::Instance().Register<CoupleBackFxManager>("CoupleBackFxManager");
}
