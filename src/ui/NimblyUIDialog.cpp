/*
 * Plays a scripted conversation line by line, with 3D speakers drawn by a camera of their own.
 * Debate finds the lines and has the speakers' models loaded; Talk then resets the shared state
 * and starts DoTalk, a routine that checks index each frame and shows a line when it has changed.
 * Clicks draw nothing themselves: they go through clickBack to Advance, which moves index on or
 * asks for the end. Once isFinished is set, DoTalk removes the camera and the models and reports
 * to the caller. ShowDialog goes round this sequence and shows one line with a click handler from
 * its caller.
 */
#include "ui/NimblyUIDialog.h"

#include <algorithm>
#include <utility>

#include "battle/ModelComponents.h"
#include "core/Debuger.h"
#include "core/InitCamera.h"
#include "core/LocalPlayerData.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/Dialog3DCamera.h"
#include "ui/ModelWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIController.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

std::string Cell(const char* table, const std::string& key, const char* col) {
  // A speaker without a name has no row, so an empty key is answered without opening the table.
  if (key.empty()) return {};
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  if (!t) return {};
  return t->Get(key, col).value_or(std::string());
}

void Play(UI3DFX* fx) {
  if (fx) fx->Play(nullptr);
}
void Stop(UI3DFX* fx) {
  if (fx) fx->Stop();
}

}  // namespace

void RegisterDialogComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyUIDialog>("NimblyUIDialog");
  types.Register<Dialog3DCamera>("Dialog3DCamera");
}

void NimblyUIDialog::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  // The indexes are a contract with the window's layout: reordering its "labels", "clicks" or
  // "objects" lists binds the wrong widgets here without an error.
  selfText = At<plat::ui::Label>(o, "labels", 0);
  enemyText = At<plat::ui::Label>(o, "labels", 1);
  meText = At<plat::ui::Label>(o, "labels", 2);
  selfName = At<plat::ui::Label>(o, "labels", 3);
  enemyName = At<plat::ui::Label>(o, "labels", 4);
  meName = At<plat::ui::Label>(o, "labels", 5);
  screenClick = ObjectAt(o, "clicks", 0);
  selfSkipClick = ObjectAt(o, "clicks", 1);
  enemySkipClick = ObjectAt(o, "clicks", 2);
  meSkipClick = ObjectAt(o, "clicks", 3);
  self = ObjectAt(o, "objects", 0);
  enemy = ObjectAt(o, "objects", 1);
  me = ObjectAt(o, "objects", 2);
  self3DRoot = ObjectAt(o, "objects", 3);
  enemy3DRoot = ObjectAt(o, "objects", 4);
  background = ObjectAt(o, "objects", 5);
  if (auto* fxs = o->GetComponent<UI3DFxContainer>()) {
    // An index past the end gives null, which Play and Stop accept, so a window with fewer effects
    // still works. The order here is me, self, enemy, unlike that of the labels.
    auto fx = [fxs](size_t i) { return i < fxs->ui3dFx.size() ? fxs->ui3dFx[i].get() : nullptr; };
    meFx = fx(0);
    selfFx = fx(1);
    enemyFx = fx(2);
  }
  // The handlers belong to the buttons, so they hold a live reference and do nothing once the
  // dialog is gone.
  plat::LiveRef<NimblyUIDialog> ref(this);
  BindClick(screenClick.get(), [ref](plat::SceneObject*) {
    if (NimblyUIDialog* d = ref.get()) d->OnScreenNimblyClick();
  });
  for (plat::SceneObject* skip : {selfSkipClick.get(), enemySkipClick.get(), meSkipClick.get()})
    BindClick(skip, [ref](plat::SceneObject*) {
      if (NimblyUIDialog* d = ref.get()) d->OnSkipNimblyClick();
    });
  Hide();
}

// ---- playing ----

void NimblyUIDialog::Debate(const std::string& key, Finished initDebate, Finished onFinished,
                            const std::string& playerWuJiang, bool redialog) {
  // A finished dialogue leaves a flag under its key and is not shown twice unless redialog is set.
  // The caller is still told at once, so its sequence continues.
  if (LocalPlayerData::GetBool(key, false) && !redialog) {
    if (onFinished) onFinished();
    return;
  }
  NimblyTalkItems items = DialogManager::instance()->CheckDebateContent(key);
  // The flag is not set on this path, so the same key is tried again next time.
  if (items.empty()) {
    Debuger::Log("NimblyUIDialog: no lines for the dialogue " + key, LogLevel::Warning);
    if (onFinished) onFinished();
    return;
  }
  // The placeholder speaker "player", in any letter case, becomes the given character. This must
  // precede the next call, which gathers the speakers' names to load their models.
  if (!playerWuJiang.empty())
    for (const auto& item : items)
      if (item && plat::ToLowerAscii(item->talker) == "player") item->talker = playerWuJiang;
  if (initDebate) initDebate();
  // The key is marked at the end, not at the start, so a dialogue that was cut off plays again.
  // Skipping counts as playing it through.
  Debate(items, [key, onFinished = std::move(onFinished)] {
    LocalPlayerData::SetBool(key, true);
    if (onFinished) onFinished();
  });
}

void NimblyUIDialog::Debate(const NimblyTalkItems& items, Finished onFinished) {
  if (items.empty()) {
    if (onFinished) onFinished();
    return;
  }
  // Collects each speaker once, in order of first appearance: talkers a, b, a and an empty one
  // give a, b. Lines without a speaker are still shown; they just need no model.
  std::vector<std::string> names;
  for (const auto& item : items) {
    if (!item || item->talker.empty()) continue;
    if (std::find(names.begin(), names.end(), item->talker) == names.end()) names.push_back(item->talker);
  }
  plat::LiveRef<NimblyUIDialog> ref(this);
  // The talk starts from the callback because DoShow looks for the speakers among the models
  // created there.
  LoadCachedResource(
      [ref, items, onFinished = std::move(onFinished)]() mutable {
        if (NimblyUIDialog* d = ref.get()) d->Talk(items, std::move(onFinished));
      },
      names);
}

void NimblyUIDialog::Talk(const NimblyTalkItems& items, Finished onFinished) {
  // isFinished also serves as the mark that no dialogue is running. A dialogue that arrives too
  // early is dropped and its onFinished is not called.
  if (!isFinished) {
    Debuger::Log("NimblyUIDialog: a dialogue is running; the new one is ignored", LogLevel::Warning);
    return;
  }
  talkItems = items;
  index = 0;
  // -1 differs from index 0, which makes DoTalk show the first line on its first pass.
  lastIndex = -1;
  isFinished = false;
  finishing_ = false;
  StartRoutine("DoTalk", DoTalk(std::move(onFinished)));
}

void NimblyUIDialog::clearDebateStatus() { DialogManager::instance()->clearDebateStatus(); }

plat::Routine NimblyUIDialog::DoTalk(Finished onFinished) {
  InitCamera();
  isFirstShow = true;
  while (!isFinished) {
    // Shows a line once, when index has moved; the range test covers the frame after the last
    // click, when index already equals the number of lines.
    if (index != lastIndex && index >= 0 && static_cast<size_t>(index) < talkItems.size()) {
      lastIndex = index;
      // A null item leaves the previous picture standing and still waits for a click.
      if (const auto& item = talkItems[static_cast<size_t>(index)])
        DoShow(item->talker, item->type, item->content);
      plat::LiveRef<NimblyUIDialog> ref(this);
      clickBack = [ref](bool skip) {
        if (NimblyUIDialog* d = ref.get()) d->Advance(skip);
      };
      isFirstShow = false;
    }
    co_yield plat::NextFrame();
  }
  // Cleared before the teardown, so a click can no longer reach Advance.
  clickBack = nullptr;
  if (plat::SceneObject* cam = camera3D.get()) plat::Destroy(cam);
  camera3D = nullptr;
  Hide();
  DestroyResource();
  // Comes last, with isFinished already set and the models gone, so Talk does not reject a
  // dialogue started from this callback.
  if (onFinished) onFinished();
}

// With three lines, two clicks take index from 0 to 2; the third makes it 3, which is out of
// range, and ends the dialogue. A skip ends it from any line.
void NimblyUIDialog::Advance(bool skip) {
  if (!skip) {
    ++index;
    if (static_cast<size_t>(index) < talkItems.size()) return;
  }
  DoFinish();
}

void NimblyUIDialog::DoFinish() {
  // More clicks can arrive in the frame before isFinished is set; this guard keeps them from
  // starting a second finish. Talk resets it.
  if (finishing_) return;
  finishing_ = true;
  StartRoutine("DoFinish", DoFinishRoutine());
}

plat::Routine NimblyUIDialog::DoFinishRoutine() {
  co_yield plat::NextFrame();
  isFinished = true;
}

// A click on the screen passes false, for the next line; the skip buttons pass true.
void NimblyUIDialog::OnScreenNimblyClick() {
  if (clickBack) clickBack(false);
}

void NimblyUIDialog::OnSkipNimblyClick() {
  if (clickBack) clickBack(true);
}

// ---- speakers ----

bool NimblyUIDialog::HasMode(const std::string& character) {
  // A speaker counts as having a model when the actor table has a row for it; others appear by
  // name and text alone.
  if (character.empty()) return false;
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable("actor");
  return t && t->HasKey(character);
}

std::string NimblyUIDialog::IdleAction(const std::string& character) { return Cell("mainAni", character, "playing"); }

void NimblyUIDialog::AddAsset(const std::string& action, const std::string& effect, const std::string& sound,
                              std::vector<std::string>& list) {
  if (action.empty()) return;
  ModelWrapper::AddUnique(list, action);
  ModelWrapper::AddUnique(list, effect);
  ModelWrapper::AddUnique(list, sound);
}

void NimblyUIDialog::AniAsset(const std::string& character, std::vector<std::string>& list) {
  // Uses the same table value that DoInitObj later binds, so the idle clip is loaded before it is
  // played. Without an idle action its sound is not loaded either.
  AddAsset(IdleAction(character), std::string(), Cell("mainAni", character, "playingsound"), list);
}

void NimblyUIDialog::LoadAni(const std::string& character, std::vector<std::string>& list) {
  AniAsset(character, list);
}

void NimblyUIDialog::LoadCachedResource(Finished onFinished, const std::vector<std::string>& names) {
  std::vector<std::string> list;
  for (const std::string& name : names) {
    if (!HasMode(name)) continue;
    ModelWrapper::PrepareResOfModel(name, list, false, false);
    AniAsset(name, list);
  }
  ObjectCache* cache = ObjectCache::instance();
  // The dialogue goes on without models, so the caller is still called back.
  if (!cache) {
    Debuger::Log("NimblyUIDialog: no asset cache; the speakers are shown by name only", LogLevel::Warning);
    if (onFinished) onFinished();
    return;
  }
  plat::LiveRef<NimblyUIDialog> ref(this);
  cache->CacheAssets(false, groupName, nullptr, [ref, names, onFinished = std::move(onFinished)] {
    NimblyUIDialog* d = ref.get();
    if (!d) return;
    // One name serves both as asset group and as layer; the camera made in InitCamera draws just
    // this layer.
    const int layer = plat::Layers::NameToLayer(groupName);
    for (const std::string& name : names) {
      // Models that already exist are kept, so a speaker is not created twice.
      if (name.empty() || d->gameObjs.count(name) || !HasMode(name)) continue;
      plat::SceneObject* model = ModelWrapper::CreateModel3D(name, Soldier::CampType::Red, false);
      if (!model) {
        Debuger::Log("NimblyUIDialog: no model for " + name, LogLevel::Warning);
        continue;
      }
      // DoInitObj finds the idle action through the object's name, so it must be the talker's
      // name.
      model->SetName(name);
      SetLayerTree(model, layer);
      d->gameObjs[name] = model;
    }
    if (onFinished) onFinished();
  }, list);
}

void NimblyUIDialog::InitObj(plat::SceneObject* model, plat::SceneObject* parent, plat::Vec3 pos, plat::Vec3 rotate,
                             plat::Vec3 scale) {
  StartRoutine(DoInitObj(model, parent, pos, rotate, scale));
}

plat::Routine NimblyUIDialog::DoInitObj(plat::LiveRef<plat::SceneObject> model, plat::LiveRef<plat::SceneObject> parent,
                                        plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale) {
  plat::SceneObject* m = model.get();
  if (!m) co_return;
  m->SetParent(parent.get(), false);
  // The model spends one frame at x = -100 while its idle animation starts, and moves to pos after
  // the wait if it still exists.
  m->SetLocalPosition({-100, pos.y, pos.z});
  m->SetLocalEulerAngles(rotate);
  m->SetLocalScale(scale);
  m->SetActive(true);
  if (AnimationBehaviour* ani = ModelWrapper::BindAni(m, kIdleAni, IdleAction(m->name()), 0.1f)) {
    // The speed cancels the clock's scale: 0.5 gives 2 and 2 gives 0.5. A scale of 0, a paused
    // game, uses 1 and avoids the division.
    const float timeScale = plat::Engine::Current().clock().timeScale();
    ani->PlayWithFx(kIdleAni, false, false, timeScale == 0 ? 1.0f : 1.0f / timeScale);
    ani->SetIntensity(kLightIntensity);
  }
  co_yield plat::NextFrame();
  if (plat::SceneObject* again = model.get()) again->SetLocalPosition(pos);
}

void NimblyUIDialog::InitCamera() {
  // One camera serves a whole dialogue; DoTalk destroys it at the end and resets the reference.
  if (camera3D) return;
  plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 6;
  cam->cullingMask = plat::Layers::MaskOf(plat::Layers::NameToLayer(groupName));
  cam->orthographic = true;
  cam->nearClipPlane = -500;
  cam->farClipPlane = 500;
  // The leading colons name the global component class; inside this method InitCamera alone would
  // mean the method itself.
  o->AddComponent<::InitCamera>();
  camera3D = o;
}

// ---- showing ----

void NimblyUIDialog::DoShow(const std::string& talker, NimblyDialogType type, const std::string& content) {
  UIController* controller = UIController::instance();
  // Worked out again for each line and given to all panels below the window; without a controller
  // the offset is 3.
  const int32_t depth = (controller ? controller->CalcDepthOffset() : 3) + kDepthAbove;
  sceneObject()->ForEachDescendant([depth](plat::SceneObject* d) {
    for (auto* p : d->GetComponents<plat::ui::Panel>()) p->depth = depth;
  });
  std::string shown;
  if (!talker.empty()) {
    // The title from the actor table is preferred. A speaker with no row or no title is shown
    // under the raw talker name.
    shown = HasMode(talker) ? Cell("actor", talker, "title") : std::string();
    if (shown.empty()) shown = talker;
  }
  plat::ui::Label* textLabel = nullptr;
  plat::Vec3 backRotation{0, 0, 0};
  switch (type) {
    case NimblyDialogType::self:
      SetActive(self.get(), true);
      SetActive(enemy.get(), false);
      SetActive(me.get(), false);
      Play(selfFx.get());
      Stop(meFx.get());
      Stop(enemyFx.get());
      if (auto* n = selfName.get()) n->SetText(shown);
      textLabel = selfText.get();
      backRotation = {0, 180, 0};
      break;
    case NimblyDialogType::enemy:
      SetActive(enemy.get(), true);
      SetActive(self.get(), false);
      SetActive(me.get(), false);
      Play(enemyFx.get());
      Stop(meFx.get());
      Stop(selfFx.get());
      if (auto* n = enemyName.get()) n->SetText(shown);
      textLabel = enemyText.get();
      break;
    // Both types share one box. NoPerson hides the name label and uses its own text height; Me
    // without a talker falls back to the player's nickname, if player data exists.
    case NimblyDialogType::Me:
    case NimblyDialogType::NoPerson: {
      SetActive(me.get(), true);
      SetActive(self.get(), false);
      SetActive(enemy.get(), false);
      Play(meFx.get());
      Stop(selfFx.get());
      Stop(enemyFx.get());
      textLabel = meText.get();
      const bool named = type == NimblyDialogType::Me;
      if (auto* n = meName.get()) {
        SetActive(n->sceneObject(), named);
        if (named) {
          std::string name = shown;
          if (name.empty())
            if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance(); h && h->NimblyPlayerInfo())
              name = h->NimblyPlayerInfo()->nickName;
          n->SetText(name);
        }
      }
      if (textLabel) {
        plat::SceneObject* t = textLabel->sceneObject();
        t->SetLocalPosition({t->localPosition().x, named ? kMeTextY : kNoPersonTextY, 0});
      }
      break;
    }
  }
  // Set for each line, so the half turn made for a self line is undone by the next line of another
  // type.
  if (plat::SceneObject* b = background.get()) b->SetLocalEulerAngles(backRotation);
  if (textLabel) textLabel->SetText(content);
  for (plat::SceneObject* c : sceneObject()->children()) c->SetActive(true);
  plat::SceneObject* speaker = nullptr;
  // Models of the others are switched off and detached, so a side's 3D root does not keep the
  // previous speaker.
  for (auto& [name, ref] : gameObjs) {
    plat::SceneObject* m = ref.get();
    if (!m) continue;
    if (name == talker) {
      speaker = m;
      continue;
    }
    m->SetActive(false);
    m->SetParent(nullptr, false);
  }
  if (speaker && (type == NimblyDialogType::self || type == NimblyDialogType::enemy))
    InitObj(speaker, type == NimblyDialogType::self ? self3DRoot.get() : enemy3DRoot.get(), {0, 0, 0}, {0, 350, 0},
            {1, 1, 1});
}

// Starts no routine: the handler gets false for a screen click and true for a skip, and moving on
// or hiding is left to the caller.
void NimblyUIDialog::ShowDialog(const std::string& talker, NimblyDialogType type, const std::string& content,
                                std::function<void(bool)> onClickBack) {
  DoShow(talker, type, content);
  clickBack = std::move(onClickBack);
  isFirstShow = false;
}

void NimblyUIDialog::Hide() {
  // The models need their own loop, because DoShow detaches those not speaking and the window's
  // children no longer include them.
  for (auto& [name, ref] : gameObjs)
    if (plat::SceneObject* m = ref.get()) m->SetActive(false);
  for (plat::SceneObject* c : sceneObject()->children()) c->SetActive(false);
}

void NimblyUIDialog::DestroyResource() {
  // The models go before the group's assets are released. The map is emptied too, since
  // LoadCachedResource skips a name it still finds there.
  for (auto& [name, ref] : gameObjs)
    if (plat::SceneObject* m = ref.get()) plat::Destroy(m);
  gameObjs.clear();
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(groupName, false);
}
