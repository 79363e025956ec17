/*
 * Steps the showcase window through a queue of entries. NimblyDoInitShow fills the queue and loads
 * the first entry; an accepted background tap loads the next one, or closes the window when none
 * is left. A load fills the texts at once, while the model and its effects arrive later through
 * callbacks. loadSerial_ numbers the loads so that a late callback can tell whether its entry is
 * still the current one. loadEnd holds back the taps until the effects are in place, the load
 * fails or the fallback timer fires, whichever comes first.
 */
#include "generals/growth/ShowWujiangNimblyUIManager.h"

#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/growth/ModelStage.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Draws.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

using W = ShowWujiangNimblyUIManager;

// A missing cell reads as an empty string, so callers show blank text and need no test of their
// own.
std::string ActorCell(const std::string& general, const char* column) {
  return ResTableFullNameWrapper::GetItem("actor", general, column).value_or(std::string());
}

std::string Cell(const char* table, const std::string& row, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, row, column).value_or(std::string());
}

void SetText(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (plat::ui::Label* x = l.get()) x->SetText(text);
}

void SetShown(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* x = o.get()) x->SetActive(on);
}

}  // namespace

void ShowWujiangNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& ShowWujiangNimblyUIManager::Handlers() const {
  // Built once, on the first call, from the base window's table plus the two clicks of this
  // window.
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnBackgroundNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void ShowWujiangNimblyUIManager::NimblyInitOther() {
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without WidgetLists these getters give empty references; the two skill vectors still get their
  // four elements.
  auto label = [lists](size_t i) {
    return plat::LiveRef<plat::ui::Label>(lists ? lists->At<plat::ui::Label>("labels", i) : nullptr);
  };
  auto sprite = [lists](size_t i) {
    return plat::LiveRef<plat::ui::Sprite>(lists ? lists->At<plat::ui::Sprite>("sprites", i) : nullptr);
  };
  auto object = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists ? lists->ObjectAt("objects", i) : nullptr); };
  titleLabel = label(0);
  qualityLabel = label(1);
  nameLabel = label(2);
  tradeLabel = label(3);
  biographyLabel = label(4);
  skillDescLabel = label(5);
  posLabel = label(9);
  // The position in these two vectors is the skill's number, not the position in the widget lists:
  // the fourth skill uses label 10 and sprite 4 because label 9 is the role and sprite 3 the
  // quality icon.
  skillNames = {label(6), label(7), label(8), label(10)};
  skillIcons = {sprite(0), sprite(1), sprite(2), sprite(4)};
  qualityIcon = sprite(3);
  continueHint = object(0);
  stretch = object(1);
  backObj = object(2);
  newBlock = object(3);
  windowFx = plat::LiveRef<UI3DFX>(lists ? lists->At<UI3DFX>("effects", 0) : nullptr);
}

void ShowWujiangNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The entries are appended below, so those of an earlier opening must go first.
  wuJiangs.clear();
  onClosed = nullptr;
  // An element that does not convert to an entry is skipped. The list therefore holds no null
  // pointers, and later steps dereference its entries without a test.
  if (pars && !pars->empty() && (*pars)[0].IsArray())
    for (const plat::Value& v : (*pars)[0].AsArray())
      if (auto e = v.As<NimblyShowWuJiangItem>()) wuJiangs.push_back(std::move(e));
  if (pars && pars->size() >= 2) onClosed = BoxedAction::From((*pars)[1]);
  index = 0;
  // Stopping first leaves one countdown running when the window is opened again before the old one
  // ended.
  StopRoutine("ShowContinue");
  StartRoutine("ShowContinue", ShowContinue());
  // The opening is reported as finished before the first model load begins, so the caller does not
  // wait for the model.
  onFinished();
  if (wuJiangs.empty()) {
    // Nothing to present: the player may leave at once.
    plat::EngineLog::Warning("ui_win_showwujiang: opened without an entry");
    // With index and list size both 0, the next background tap goes straight on to Close.
    loadEnd = true;
    return;
  }
  NimblyLoadWuJiang();
}

void ShowWujiangNimblyUIManager::NimblyDoEnable() {
  // A camera that still exists is kept, so enabling twice does not create a second one.
  if (!cfwCam.get()) cfwCam = growth::CreateModelCamera(growth::ModelCamera::ShowWuJiang);
}

void ShowWujiangNimblyUIManager::NimblyDoDisable() { growth::DestroyModelCamera(cfwCam); }

void ShowWujiangNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (SysDelegate::playUISound) SysDelegate::playUISound(kShowSound);
}

// Disabling drops the camera alone; this step also stops the animation and destroys the model.
void ShowWujiangNimblyUIManager::NimblyDeActive() {
  NimblyRecycleWuJiang();
  growth::DestroyModelCamera(cfwCam);
}

// ---- steps ----

plat::Routine ShowWujiangNimblyUIManager::ShowContinue() {
  // The window may be destroyed during the wait, so afterwards it is reached through this
  // reference.
  plat::LiveRef<W> self(this);
  // Started once per opening and not per entry: the hint, once shown, stays on for the later
  // entries.
  co_yield plat::WaitSeconds(kContinueAfter);
  W* w = self.get();
  if (!w) co_return;
  if (UI3DFX* fx = w->windowFx.get(); fx && !fx->IsPlaying()) fx->Play(nullptr);
  SetShown(w->stretch, false);
  SetShown(w->continueHint, true);
}

void ShowWujiangNimblyUIManager::NimblyLoadWuJiang() {
  if (index >= wuJiangs.size()) return;
  NimblyRecycleWuJiang();
  const std::shared_ptr<NimblyShowWuJiangItem> entry = wuJiangs[index];
  NimblyLoad3DWuJiang(entry->itemName);
  NimblyLoadValue(*entry);
  // index names the next entry, not the one on screen. With two entries, opening shows entry 0 and
  // leaves 1, a tap shows entry 1 and leaves 2, and the following tap finds nothing left and
  // closes.
  ++index;
  if (index == wuJiangs.size()) {
    // Collected from the whole list, not just the last entry. If no entry is new, no routine is
    // started.
    std::vector<std::string> names;
    for (const auto& e : wuJiangs)
      if (e->isNew) names.push_back(e->itemName);
    if (!names.empty()) StartRoutine("OfferDestinies", OfferDestinies(std::move(names)));
  }
}

// The names are passed by value so that the coroutine owns them across its waits; a reference
// would outlive the caller's list.
plat::Routine ShowWujiangNimblyUIManager::OfferDestinies(std::vector<std::string> names) {
  // A window opened while the stack still shows this one would be dropped.
  for (;;) {
    // Looked up again on each pass, since the controller may go away between frames; in that case
    // nothing is offered.
    UIController* ctrl = UIController::instance();
    if (!ctrl) co_return;
    if (!ctrl->isShowingWindow) break;
    co_yield plat::NextFrame();
  }
  NimblyDestinyHelper::NimblyShowUnlockedDestines(names);
}

void ShowWujiangNimblyUIManager::NimblyRecycleWuJiang() {
  // The animation routine drives the model, so it is stopped before the model is destroyed.
  StopRoutine(kAniTask);
  if (plat::SceneObject* m = currentObj.get()) plat::Destroy(m);
  currentObj = nullptr;
}

void ShowWujiangNimblyUIManager::MarkReady(uint64_t load) {
  // Calls from an older load are ignored: if the timer of load 1 fires when loadSerial_ is 2,
  // loadEnd stays false. Repeated calls for the current load change nothing.
  if (load == loadSerial_) loadEnd = true;
}

plat::Routine ShowWujiangNimblyUIManager::ReadyAfter(uint64_t load) {
  plat::LiveRef<W> self(this);
  // Real time goes on even when game time is slowed or stopped, so the fallback still arrives.
  co_yield plat::WaitRealSeconds(kReadyAfter);
  if (W* w = self.get()) w->MarkReady(load);
}

void ShowWujiangNimblyUIManager::NimblyLoad3DWuJiang(const std::string& name) {
  loadEnd = false;
  NimblyRecycleWuJiang();
  // Raised before the timer and the load start, so both carry the new number and callbacks of the
  // previous load no longer match.
  const uint64_t load = ++loadSerial_;
  StopRoutine("ReadyAfter");
  StartRoutine("ReadyAfter", ReadyAfter(load));
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h) {
    // Without the helper there will be no model, so the entry counts as ready with its texts
    // alone.
    MarkReady(load);
    return;
  }
  const growth::StartAniRow row = growth::ReadStartAniRow(name);
  // The same action names go to the loader and later to NimblyDoAni, so the loop plays what was
  // requested with the model.
  const std::vector<std::string> names = growth::IdleLoopActions(growth::IdleLoopRow::Showcase, name);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  plat::LiveRef<W> self(this);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, row.weaponHandType, row.weapon, row.assistWeapon, kLoadPosition, kLoadRotation, {1, 1, 1},
      false, names,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, names, name, load](plat::SceneObject* m) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        if (!w || !x || load != w->loadSerial_) {
          // The window is gone or shows a later entry: this model is not shown.
          if (m) plat::Destroy(m);
          return;
        }
        if (!m) {
          plat::EngineLog::Warning("ui_win_showwujiang: no model for " + name);
          w->MarkReady(load);
          return;
        }
        // From here on the window owns the model, and NimblyRecycleWuJiang destroys it when the
        // next entry loads or the window is deactivated.
        w->currentObj = m;
        w->NimblyDoAni(m, names);
        x->SetPosition(m, kModelPosition, false);
        LocalUtils::Utils::SetLayer(m, LayerManager::WuJiangLayer);
        ObjectCache* cache = ObjectCache::instance();
        // Without the cache the effects are left out, but the model stays and the entry is ready.
        if (!cache) return w->MarkReady(load);
        // The model can be destroyed while the effect assets load, so the next callback gets its
        // own reference and tests it.
        plat::LiveRef<plat::SceneObject> model(m);
        cache->CacheAssets(false, kGroup, nullptr,
                           [self, helper, model, name, load] {
                             W* w2 = self.get();
                             NimblyUI3DHelper* x2 = helper.get();
                             plat::SceneObject* mo = model.get();
                             // Leaving without MarkReady does not lock the window: the timer of
                             // the current load still raises loadEnd.
                             if (!w2 || !x2 || !mo || load != w2->loadSerial_) return;
                             // If this effect cannot be created it is simply missing; the entry
                             // becomes ready when LoadWuJiangFx reports back.
                             if (ObjectCache* c = ObjectCache::instance())
                               if (plat::SceneObject* fx = c->CreateObject(kModelFx, false, mo)) {
                                 fx->ResetLocalPose();
                                 fx->SetActive(true);
                               }
                             x2->LoadWuJiangFx(mo, name, kFxStar, kGroup, [self, load] {
                               if (W* w3 = self.get()) w3->MarkReady(load);
                             });
                           },
                           std::vector<std::string>{kModelFx});
      },
      true, false);
}

void ShowWujiangNimblyUIManager::NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& names) {
  // Two loops at once would both drive the model.
  StopRoutine(kAniTask);
  StartRoutine(kAniTask, growth::IdleLoop(plat::LiveRef<plat::SceneObject>(model), names, growth::IdleLoopRow::Showcase));
}

void ShowWujiangNimblyUIManager::NimblyLoadValue(const NimblyShowWuJiangItem& entry) {
  const std::string& name = entry.itemName;
  // The widgets are reused from entry to entry, so the shift and the trade text of the previous
  // general are undone before the test below decides whether this one needs them.
  if (plat::SceneObject* b = newBlock.get()) b->SetLocalPosition({0, 0, 0});
  SetText(nameLabel, StringFormatArgs(SysDelegate::Localised("showwujiang_wujiang"), ActorCell(name, "title")));
  SetText(tradeLabel, "");
  if (plat::ui::Sprite* s = qualityIcon.get()) s->SetSpriteName(ActorCell(name, "qualityIcon"));
  SetText(qualityLabel, ActorCell(name, "quality"));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h && h->NimblyIsWuJiang(name) && !entry.isNew) {
    // Makes room for the trade text: the block moves to y 20 and the trade label to y -20.
    if (plat::SceneObject* b = newBlock.get()) b->SetLocalPosition({0, kTradeShift, 0});
    if (plat::ui::Label* t = tradeLabel.get()) {
      t->sceneObject()->SetLocalPosition({0, -kTradeShift, 0});
      const std::string count = ActorCell(name, "tradecount");
      // A general without a trade count keeps the text empty.
      if (!count.empty()) t->SetText(StringFormatArgs(SysDelegate::Localised("showwujiang_trade"),
                                                      ResTableFullNameWrapper::GetIntItem("actor", name, "tradecount")));
    }
  }
  SetText(biographyLabel, ActorCell(name, "biographies"));
  SetText(posLabel, SysDelegate::Localised("showskill_detail") + ActorCell(name, "orientation"));
  // The order must match skillNames and skillIcons: column i fills element i of both, and column 0
  // also fills the description.
  static const char* const kColumns[kSkills] = {"activeskill", "autoskill1", "autoskill2", "autoskill3"};
  // The size tests cover vectors that are still empty because NimblyInitOther has not filled them.
  for (size_t i = 0; i < kSkills; ++i)
    NimblyloadSkill(Cell("wujiangskill", name, kColumns[i]), i < skillIcons.size() ? skillIcons[i].get() : nullptr,
                    i < skillNames.size() ? skillNames[i].get() : nullptr, i == 0 ? skillDescLabel.get() : nullptr);
}

// The parameter nameLabel hides the field of the same name: here it is the skill's label, not the
// general's. A null widget is skipped.
void ShowWujiangNimblyUIManager::NimblyloadSkill(const std::string& skill, plat::ui::Sprite* icon,
                                                 plat::ui::Label* nameLabel, plat::ui::Label* descLabel) {
  if (icon) {
    // A general with fewer skills must clear the icon, or the previous general's would remain.
    if (skill.empty())
      icon->SetSpriteName("");
    else
      NimblyAtlasHelper::NimblyBindSkillSprite(icon, skill, true);
  }
  if (nameLabel) nameLabel->SetText(Cell("skill", skill, "title"));
  if (descLabel) descLabel->SetText(Cell("skill", skill, "desp1"));
}

std::shared_ptr<NimblyShowWuJiangItem> ShowWujiangNimblyUIManager::DrawResultEntry(const NimblyLookForRespItem& result) {
  // The prefix has five characters, so "soul_wujiang_a" with 7 souls gives "wujiang_a"; with 6
  // souls, or with the bare name "soul_", the result is null.
  static constexpr std::string_view kSoul = "soul_";
  if (result.name.starts_with("wujiang_")) return std::make_shared<NimblyShowWuJiangItem>(result.name, result.star, true);
  // A bundle that names no general has nothing to show.
  if (result.name.starts_with(kSoul) && result.name.size() > kSoul.size() && result.count > kShowcaseSoulsAbove)
    return std::make_shared<NimblyShowWuJiangItem>(result.name.substr(kSoul.size()), result.star, false);
  return nullptr;
}

// ---- handlers ----

void ShowWujiangNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject* sender) {
  if (!loadEnd || closing_) return;
  if (index < wuJiangs.size()) return NimblyLoadWuJiang();
  Close(sender);
}

// Closes even when entries are left. Those are not shown, and the destinies, which wait for the
// last entry to load, are not offered either.
void ShowWujiangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  if (!loadEnd || closing_) return;
  Close(sender);
}

void ShowWujiangNimblyUIManager::Close(plat::SceneObject* sender) {
  // A tap while the stack changes windows would be dropped by it: the window stays as it is.
  if (UIController* ctrl = UIController::instance(); !ctrl || ctrl->isShowingWindow) return;
  // Set after the stack test, so a tap refused there can be repeated, while a second tap during
  // the closing is ignored.
  closing_ = true;
  // The callback holds its own copy of the action and does not need the window to exist when it
  // runs.
  std::function<void()> after = onClosed;
  NimblyReturnBack(sender, [after] {
    if (after) after();
  });
}
