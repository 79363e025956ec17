/*
 * Builds a list of activities from a resource table, works out whether each can be entered, and
 * sends the player to the chosen one. Opening caches the row asset, then NimblyLoadValue hands the
 * rows read and sorted by Rows to the list, whose items look up their own texts by id. A click
 * comes back to OnBtnNimblyClick, which closes the guide before Act picks the target. Statuses are
 * taken once per load, so a row keeps its status until NimblyLoadValue runs again.
 */
#include "meta/guides/huodongguideNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "meta/guides/RewardHubSeam.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using W = huodongguideNimblyUIManager;
using T = NimblyHuoDongGuideType;

namespace {

// A cell as an integer: 0 (logged) when it is not one.
int64_t IntOf(const std::string& cell, const char* what) {
  // The whole trimmed cell must parse: " 250 " gives 250, while "12a" stops at the "a" and gives
  // 0, as do an empty cell and a number too big for 64 bits.
  const std::string_view text = plat::TrimAscii(cell);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && end == text.data() + text.size()) return v;
  plat::EngineLog::Warning(std::string("huodongguide: a ") + what + " cell is not a whole number: " + cell);
  return 0;
}

std::string CellOf(int32_t id, const char* column) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(NimblyHuoDongGuideTbl::tblName);
  const std::string key = std::to_string(id);
  return table ? table->Get(std::string_view(key), column).value_or(std::string()) : std::string();
}

void Float(const char* key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}

int32_t StatusOf(int32_t type) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session holder nothing can be checked, so each activity counts as open.
  if (!h) return 1;
  switch (type) {
    case T::goal: return h->NimblyShowGoalTask ? 1 : 3;
    case T::PVP: {
      const NimblyPlayerInfo* p = h->NimblyPlayerInfo().get();
      const NimblySysInfo* sys = h->NimblySysInfo().get();
      // Both thresholds must be met, and being equal is enough: with unlock level 20 and stage 30,
      // level 20 at stage 29 is still locked. A missing player or system record also leaves the
      // arena locked.
      const bool open = p && sys && p->Level >= sys->unlockPvpLadderLevel && h->CurrentLevelId() >= sys->unlockPvpLadderLevelId;
      return open ? 1 : 2;
    }
    case T::caishen: return h->NimblyShowCaiShen() ? 1 : 3;
    default: return 1;
  }
}

// The main window's button, when the main window is the current one.
void PressMain(void (mainNimblyUIManager::*button)(plat::SceneObject*)) {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  // The component is fetched only when the window's name matches, so with another window in front
  // the press does nothing.
  mainNimblyUIManager* main = o && c->currentWindow == mainNimblyUIManager::kWindowName
                                  ? o->GetComponent<mainNimblyUIManager>()
                                  : nullptr;
  if (main) (main->*button)(o);
}

// The reward hub in place of every window, then its entry, when the hub is the window opened.
void OpenHub(int32_t entry) {
  UIController* c = UIController::instance();
  if (!c) return;
  // The selection waits in the callback because the hub's object is current only after the change.
  // The controller is fetched afresh there and the name checked, so the entry never reaches
  // another window.
  c->ChangeWindow(c->CurrentWindowObject(), W::kRewardHub, std::nullopt, true, [entry] {
    UIController* ctrl = UIController::instance();
    if (ctrl && ctrl->currentWindow == W::kRewardHub) RewardHubSeam::Select(ctrl->CurrentWindowObject(), entry);
  });
}

void Open(const char* window) {
  if (UIController* c = UIController::instance())
    c->ChangeWindow(c->CurrentWindowObject(), window, std::nullopt, false, nullptr);
}

void Act(int32_t type) {
  switch (type) {
    case T::Sign: return PressMain(&mainNimblyUIManager::OnLoginNimblyClick);
    // Hub entries are numbered apart from activity types: type 2 goes to entry 3 and type 3 to
    // entry 2.
    case T::levelup: return OpenHub(3);
    case T::login: return OpenHub(2);
    case T::caishen: return OpenHub(10);
    case T::fight: return OpenHub(11);
    case T::PVP: return Open("ui_win_pvp");
    case T::goal: return PressMain(&mainNimblyUIManager::OngoaltaskNimblyClick);
    case T::PVEStar:
    case T::PVE: return Open("ui_win_pve");
    case T::task: return PressMain(&mainNimblyUIManager::OnDailyTaskNimblyClick);
    default: return;
  }
}

}  // namespace

// ---- the row ----

void NimblyHuoDongGuideItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  detailed = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  btnLable = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  sprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyHuoDongGuideItemProp::NimblyDoBindValue(const std::shared_ptr<NimblyHuoDongGuideItem>& item) {
  if (!item) return;
  widget_steps::SetText(title, CellOf(item->id, NimblyHuoDongGuideTbl::title));
  widget_steps::SetText(detailed, CellOf(item->id, NimblyHuoDongGuideTbl::detailed));
  // Any status other than 1 or 2 is shown as over; locked and over rows share the closed sprite
  // and differ only in the button's text.
  const char* key = item->status == 1 ? "dropguide_go" : item->status == 2 ? "explorelocked" : "caishen_end";
  widget_steps::SetText(btnLable, SysDelegate::Localised(key));
  if (plat::ui::Sprite* s = sprite.get()) s->SetSpriteName(item->status == 1 ? kOpenSprite : kClosedSprite);
}

// ---- the window ----

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("huodongguideNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) {
    list = l->GetOrAddComponent<NimblyHuoDongGuideList>();
    plat::LiveRef<W> self(this);
    list->OnBtnNimblyClick([self](const Item& row) {
      if (W* w = self.get()) w->OnBtnNimblyClick(row);
    });
  }
  totalgoldslable = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    // The rows are filled before the opening is reported as finished; the report is made even when
    // the window has gone.
    if (W* w = self.get()) w->NimblyLoadValue();
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyHuoDongGuideList::kRowAsset});
  else
    cached();
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyHuoDongGuideList* l = list.get()) l->Reposition();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

std::vector<W::Item> W::Rows(int64_t& total) {
  total = 0;
  std::vector<Item> rows;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(NimblyHuoDongGuideTbl::tblName);
  if (!table) return rows;
  const auto ids = table->GetCol(NimblyHuoDongGuideTbl::id).value_or(IResTable::Texts{});
  const auto golds = table->GetCol(NimblyHuoDongGuideTbl::gold).value_or(IResTable::Texts{});
  for (size_t i = 0; i < ids.size(); ++i) {
    auto row = std::make_shared<NimblyHuoDongGuideItem>();
    row->id = static_cast<int32_t>(IntOf(ids[i], "id"));
    row->status = StatusOf(row->id);
    // Columns are matched by position, so a gold column shorter than the ids adds nothing for the
    // last rows. Rows of every status count: 100 open, 50 locked and 30 over make 180.
    if (i < golds.size()) total += IntOf(golds[i], "gold");
    rows.push_back(std::move(row));
  }
  // Statuses 1, 2, 3 double as the display order: types 7 (over), 6 (locked), 2 and 1 (both open)
  // come out as 1, 2, 6, 7. Rows equal in both keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const Item& a, const Item& b) {
    return a->status != b->status ? a->status < b->status : a->id < b->id;
  });
  return rows;
}

void W::NimblyLoadValue() {
  int64_t total = 0;
  std::vector<Item> rows = Rows(total);
  widget_steps::SetText(totalgoldslable, std::to_string(total));
  if (NimblyHuoDongGuideList* l = list.get()) l->UpdateList(std::move(rows), 0, false);
}

void W::OnBtnNimblyClick(const Item& row) {
  if (!row) return;
  if (row->status == 2) return Float("explorelocked");
  if (row->status != 1) return Float("caishen_end");
  // The type is copied because the callback runs once the guide is going away, and Act needs
  // neither the window nor the row.
  const int32_t type = row->id;
  NimblyReturnBack(sceneObject(), [type] { Act(type); });
}
