/*
 * Lists the available languages from the "language" table and, after confirmation, stores the
 * chosen one and quits the application. The row asset is cached before the list is built, since
 * the rows are created from it. Each row's object name carries its language code, which is how a
 * click finds its language. Once quitting has begun, further row clicks are ignored.
 */
#include "login/ChangeLanguageNimblyUIManager.h"

#include "boot/InitManager.h"
#include "core/LocalPrefs.h"
#include "core/SysDelegate.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/OnClickWrapper.h"

void ChangeLanguageNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  hideTopWindow = true;
  if (plat::SceneObject* g = sceneObject()->Find("window/Scroll View/Grid")) grid = g->GetComponent<plat::ui::Grid>();
}

void ChangeLanguageNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  ObjectCache* cache = ObjectCache::instance();
  // Without the cache BuildView creates no rows, but the opening still completes.
  if (!cache) {
    BuildView();
    onFinished();
    return;
  }
  plat::LiveRef<ChangeLanguageNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  cache->CacheAssets(false, kGroup, nullptr, [self, done] {
    // The rows are built only if the window still exists, while the completion callback runs in
    // both cases.
    if (self) self->BuildView();
    (*done)();
  }, {kRowAsset});
}

void ChangeLanguageNimblyUIManager::BuildView() {
  // An empty string here means no language was stored, and then no row is marked as selected.
  const std::string current = LocalPrefs::GetString("LocalLanguage");
  auto table = ResTableContainer::GetTable("language");
  ObjectCache* cache = ObjectCache::instance();
  if (!table || !grid || !cache) return;
  auto codes = table->GetCol("key");
  if (!codes) return;
  plat::LiveRef<ChangeLanguageNimblyUIManager> self(this);
  for (const std::string& code : *codes) {
    auto cells = table->GetRowAll(code);
    if (!cells) continue;
    // The key and exactly one further (non-empty) cell.
    size_t filled = 0;
    std::string nameCell;
    for (const std::string& c : *cells)
      if (!c.empty()) {
        ++filled;
        nameCell = c;
      }
    // Rows with no name or with several filled cells are skipped. The second test skips codes
    // already listed, so a repeated code or another show adds no duplicate row.
    if (filled != 1 || LanguageStr.count(code)) continue;
    const std::string name = SysDelegate::Localised(nameCell);
    LanguageStr[code] = name;
    plat::SceneObject* row = cache->CreateObject(kRowAsset, true, grid->sceneObject());
    if (!row) continue;
    // ItemClick reads the code back from this name, so renaming the row would break the selection.
    row->SetName(code);
    // The test asks whether the stored language contains the row's code: a stored "zh-TW" marks
    // the row "zh-TW" and would also mark a row "zh".
    if (auto* toggle = row->GetComponent<plat::ui::Toggle>())
      toggle->Set(!current.empty() && current.find(code) != std::string::npos, false);
    if (plat::SceneObject* labelObj = row->Find("Label"))
      if (auto* label = labelObj->GetComponent<plat::ui::Label>()) label->SetText(name);
    OnClickWrapper* click = row->GetComponent<OnClickWrapper>();
    if (!click) click = row->AddComponent<OnClickWrapper>();
    click->onClick = [self](plat::SceneObject* sender) {
      if (self) self->ItemClick(sender);
    };
  }
  // Laid out once, after all rows exist.
  grid->Reposition();
}

void ChangeLanguageNimblyUIManager::ItemClick(plat::SceneObject* sender) {
  if (!sender || quitting_) return;
  const std::string code = sender->name();
  // Choosing the language already in use does nothing; unlike the row marking, this is an exact
  // comparison.
  if (LocalPrefs::GetString("LocalLanguage") == code) return;
  std::string tips = SysDelegate::Localised("changelanTips");
  const auto at = tips.find("{0}");
  const std::string name = LanguageStr.count(code) ? LanguageStr[code] : code;
  // Replaces the three characters of the first {0}: "Switch to {0}?" becomes "Switch to English?".
  // A text without the placeholder is shown unchanged.
  if (at != std::string::npos) tips.replace(at, 3, name);
  plat::LiveRef<ChangeLanguageNimblyUIManager> self(this);
  auto back = [self] {
    if (self) self->NimblyReturnBack(self->sceneObject(), nullptr);
  };
  // Cancel and closing the alert both return from the window.
  SysDelegate::showAlertView(
      SysDelegate::Localised("changelanTitle"), tips, SysDelegate::Localised("cancel"), back,
      SysDelegate::Localised("sure"),
      [self, code] {
        if (!self) return;
        LocalPrefs::SetString("LocalLanguage", code);
        // Written out before the quit is scheduled, so the choice is there at the next start.
        LocalPrefs::SaveToDisk();
        self->DelayedQuit();
      },
      false, false, false, back);
}

void ChangeLanguageNimblyUIManager::DelayedQuit() {
  // Set at once rather than after the wait, so a click during the delay cannot open another alert.
  quitting_ = true;
  // The lambda captures nothing: its closure is destroyed after this statement, while the routine
  // is still waiting, so a capture would dangle.
  StartRoutine("DelayedQuit", []() -> plat::Routine {
    SysDelegate::showLoading();
    SysDelegate::showLoadCollider();
    co_yield plat::WaitSeconds(kQuitDelaySeconds);
    // The application's quit (start-up's hook).
    if (auto quitApp = InitManager::steps().quit) quitApp();
  }());
}

void ChangeLanguageNimblyUIManager::OnBtnCloseNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

const UIHandlers& ChangeLanguageNimblyUIManager::Handlers() const {
  // Row clicks are absent here because BuildView attaches them through onClick.
  static const UIHandlers table = UIHandlers::Of<ChangeLanguageNimblyUIManager>(UIManager::Handlers())
                                      .NIMBLY_ON(ChangeLanguageNimblyUIManager, OnBtnCloseNimblyClick);
  return table;
}
