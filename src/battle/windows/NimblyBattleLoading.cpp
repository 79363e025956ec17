/*
 * Runs the loading screen as a chain of show, progress and hide. NimblyResetShow draws a picture
 * row, has the object cache load it and only then starts ShowTask, which fades the panel in and
 * calls the caller's continuation; NimblyHide starts HideTask, which fades out and switches the
 * children off. A show and a hide never run side by side, because each stops the other's routine
 * and raises generation_, which also makes a late picture load harmless. Progress calls move the
 * bar and, while a background download is offered, its text.
 */
#include "battle/windows/NimblyBattleLoading.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/NimblyMainBackground.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceUpdateManager.h"
#include "ui/UIController.h"

namespace {

// The rows of a table (the cells of its key column); 0 for an absent table.
int32_t RowsOf(const char* table) {
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  if (!t) return 0;
  std::optional<IResTable::Texts> keys = t->GetCol(NimblyBattleLoading::kKeyColumn);
  return keys ? static_cast<int32_t>(keys->size()) : 0;
}

// Row numbers are turned into text keys, so row 3 is looked up as "3". An absent table or cell
// gives an empty string, which callers treat as nothing to show.
std::string CellOf(const char* table, int32_t row, const char* column) {
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  if (!t) return std::string();
  const std::string key = std::to_string(row);
  return t->Get(std::string_view(key), column).value_or(std::string());
}

template <class T>
T* FirstOf(plat::SceneObject* root, const plat::ui::WidgetLists* lists, const char* kind) {
  // The widget at position 0 of the list wins; without a list or an entry the first one found
  // among the children, inactive ones included, stands in.
  if (lists)
    if (T* w = lists->At<T>(kind, 0)) return w;
  return root->GetComponentInChildren<T>(true);
}

}  // namespace

void NimblyBattleLoading::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblyBattleLoading>("NimblyBattleLoading");
}

void NimblyBattleLoading::AfterAwake() {
  plat::SceneObject* root = sceneObject();
  const auto* lists = root->GetComponent<plat::ui::WidgetLists>();
  background = FirstOf<plat::ui::Texture>(root, lists, "textures");
  bar = FirstOf<plat::ui::Sprite>(root, lists, "sprites");
  // Unlike the other widgets, the panel falls back to the root's own component and not to a
  // child's, since the fade has to cover the whole screen.
  panel = lists && lists->At<plat::ui::Panel>("panels", 0) ? lists->At<plat::ui::Panel>("panels", 0)
                                                           : root->GetComponent<plat::ui::Panel>();
  tip = FirstOf<plat::ui::Label>(root, lists, "labels");
  plat::SceneObject* press = root->Find(kPressPath);
  PressLabel = press ? press->GetComponent<plat::ui::Label>() : nullptr;
  if (press) press->SetActive(true);
  if (!background || !bar || !panel || !tip)
    plat::EngineLog::Error("NimblyBattleLoading: the view lacks its picture, bar, panel or tip", this);
}

void NimblyBattleLoading::OnDisable() {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, true);
}

void NimblyBattleLoading::SetChildrenActive(bool on) {
  // Only direct children are switched. This object keeps its own active state, so hiding the
  // screen does not disable the component that runs the routines.
  for (plat::SceneObject* c : sceneObject()->children()) c->SetActive(on);
}

void NimblyBattleLoading::SetAlpha(float a) {
  if (plat::ui::Panel* p = panel.get()) p->alpha = a;
}

void NimblyBattleLoading::ShowDownloadOffer() {
  ResourceUpdateManager* m = ResourceUpdateManager::instance();
  plat::ui::Label* press = PressLabel.get();
  if (!m || !m->bShowBlackUpdate()) {
    if (press) press->sceneObject()->SetActive(false);
    return;
  }
  formatStr = SysDelegate::Localised("DownPress");
  // A screen shown once without the download hid the progress text: it comes back with the offer.
  if (press) press->sceneObject()->SetActive(true);
  if (!SysDelegate::showAlertView) return;
  // Whole megabytes, rounded down: 5767168 bytes (5.5 MB) are shown as 5.
  const int64_t megabytes = m->backDownSize / 1048576;
  auto onCancel = [] {
    // The manager is looked up again when the button is pressed, as the dialog may outlive the
    // pointer fetched above.
    if (ResourceUpdateManager* u = ResourceUpdateManager::instance()) {
      u->bCloseBackDownTips = true;
      u->SetShowBlackUpdate(false);
      u->bBeginBackDown = true;
    }
  };
  auto onSure = [] {
    if (ResourceUpdateManager* u = ResourceUpdateManager::instance()) u->bBeginBackDown = true;
  };
  SysDelegate::showAlertView(SysDelegate::Localised("Hint"),
                             StringFormatArgs(SysDelegate::Localised("DownTips"), megabytes),
                             SysDelegate::Localised("LatterDown"), onCancel, SysDelegate::Localised("BeginDown"),
                             onSure, false, true, false, nullptr);
}

void NimblyBattleLoading::NimblyResetShow(std::function<void()> callback) {
  // The number taken here marks this show. If show 7 is still loading its picture when show 8
  // begins, the load of 7 finds generation_ at 8 and returns without starting a fade or calling
  // its callback.
  const uint64_t gen = ++generation_;
  StopRoutine("ShowTask");
  // A fade-out left running would switch the children off in the middle of the new show.
  StopRoutine("HideTask");
  ShowDownloadOffer();
  // An empty table gives no picture (there is no row to draw).
  const int32_t pictures = RowsOf(kPictureTable);
  std::string texture;
  if (pictures > 0) texture = CellOf(kPictureTable, plat::Random::Range(1, pictures + 1), kPictureColumn);
  plat::LiveRef<NimblyBattleLoading> self(this);
  // Runs when the picture is ready, possibly many frames later, so it holds a live reference
  // instead of this and checks it first. It is mutable because the callback is moved on into
  // ShowTask.
  auto loaded = [self, gen, texture, callback = std::move(callback)]() mutable {
    NimblyBattleLoading* me = self.get();
    if (!me || me->generation_ != gen) return;
    if (NimblyMainBackground* b = NimblyMainBackground::instance()) b->DoDeactive();
    if (plat::ui::Texture* t = me->background.get()) {
      ObjectCache* cache = ObjectCache::instance();
      auto asset = cache && !texture.empty() ? cache->SharedTexture2D(texture) : nullptr;
      // A missing cache, row or asset clears the texture, so the picture of the previous show does
      // not stay on screen.
      t->SetMainTexture(asset ? asset->info() : nullptr);
    }
    me->StartRoutine("ShowTask", me->ShowTask(std::move(callback)));
  };
  ObjectCache* cache = ObjectCache::instance();
  // With nothing to load the continuation runs directly. The show must start in this case too, or
  // the caller's callback would never come.
  if (cache && !texture.empty())
    cache->CacheAssets(false, kGroup, nullptr, std::move(loaded), {texture});
  else
    loaded();
}

plat::Routine NimblyBattleLoading::ShowTask(std::function<void()> callback) {
  UIController* ctrl = UIController::instance();
  // Worked out anew for each show because the current window's offset changes: an offset of 200
  // puts the panel at depth 250.
  if (plat::ui::Panel* p = panel.get()) p->depth = (ctrl ? ctrl->CalcDepthOffset() : 0) + kDepthAbove;
  // NimblyOnLoading never lowers the bar, so this reset is what lets a new show start from empty.
  if (plat::ui::Sprite* b = bar.get()) b->SetFillAmount(0);
  SetChildrenActive(true);
  isLoading = true;
  // With one row the tip is row 1; with none there is no tip to show.
  if (plat::ui::Label* t = tip.get()) {
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    const std::string db = holder ? holder->NimblyserverDbName : std::string();
    const int32_t tips = RowsOf(kTipTable);
    // A '-' anywhere in the server's database name hides the tip's object altogether; otherwise
    // the label stays and only its text is chosen.
    if (db.find('-') != std::string::npos) {
      t->sceneObject()->SetActive(false);
    } else if (tips > 0) {
      t->SetText(CellOf(kTipTable, std::max(1, plat::Random::Range(1, tips)), kTipColumn));
    } else {
      t->SetText(std::string());
    }
  }
  // Alpha i / 6 for i = 0 .. 6, a step a frame; the callback right after the last.
  for (int32_t i = 0; i <= fadeFrame; ++i) {
    SetAlpha(static_cast<float>(i) / static_cast<float>(fadeFrame));
    if (i < fadeFrame) co_yield plat::NextFrame();
  }
  // By now the panel is fully opaque, so whatever the callback tears down or builds is covered.
  if (callback) callback();
}

void NimblyBattleLoading::NimblyOnLoading(float percent) {
  if (plat::ui::Sprite* b = bar.get()) b->SetFillAmount(std::max(percent, b->fillAmount()));
  ResourceUpdateManager* m = ResourceUpdateManager::instance();
  if (!m || !m->bShowBlackUpdate()) return;
  // Fetched here only if no offer has set the format yet; later calls reuse it.
  if (formatStr.empty()) formatStr = SysDelegate::Localised("DownPress");
  // A percentage with one decimal: the thousandths truncated, then tenths.
  const float shown = static_cast<float>(static_cast<int32_t>(percent * 1000.0f)) / 10.0f;
  if (plat::ui::Label* l = PressLabel.get()) l->SetText(StringFormatArgs(formatStr, shown));
}

void NimblyBattleLoading::NimblyHide() {
  // Stopping ShowTask is not enough: a picture still loading would start it again after the hide.
  // The new generation blocks that.
  ++generation_;
  StopRoutine("ShowTask");
  StartRoutine("HideTask", HideTask());
}

plat::Routine NimblyBattleLoading::HideTask() {
  for (int32_t i = 0; i <= fadeFrame; ++i) {
    SetAlpha(1.0f - static_cast<float>(i) / static_cast<float>(fadeFrame));
    if (i < fadeFrame) co_yield plat::NextFrame();
  }
  // Reached only if the fade-out runs to its end. A new show that stops this task earlier finds
  // isLoading still true and the children still active.
  isLoading = false;
  SetChildrenActive(false);
}
