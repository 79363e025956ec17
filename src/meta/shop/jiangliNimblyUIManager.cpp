/*
 * Runs the reward hub, a list of entries with one panel visible at a time, and a small start-up
 * popup that leads into it. The ids of the table are filtered by the entry rules into tabIds,
 * which fill the list. Picking a row looks up the show function registered under its id, and the
 * other panels are hidden once the new one arrives. panelObjs keeps the panels by id to hand them
 * back at the next showing, and currentId remembers the choice for when the hub is unhidden. A
 * panel must be registered before its row can open it. While the hub is enabled, updates of the
 * top bar refresh the rows.
 */
#include "meta/shop/jiangliNimblyUIManager.h"

#include <charconv>
#include <optional>

#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "hub/giftcodeNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/HubPanelSteps.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/TableIcon.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using W = jiangliNimblyUIManager;

namespace {

constexpr const char* kShowTask = "doShow";

using Test = bool (NimblyHttpWrapper::*)() const;
// The listing and dot tests of one entry. They are pointers to member functions, so each question
// is answered from the wrapper's present state and not from the time the table was built.
struct EntryRule {
  // Listed: always when null (unless never), else by the test.
  Test shown = nullptr;
  // Wins over shown: the entry stays unlisted whatever its test would say, while its dot test can
  // still be asked.
  bool never = false;
  // The dot's test; null leaves the dot as it is (unless off).
  Test dot = nullptr;
  // Wins over dot and answers false, whereas a null dot gives no answer at all.
  bool off = false;
};

// The rule of each fixed id, 0 to 17.
const std::array<EntryRule, JiangLiEntries::kHighestId + 1>& Rules() {
  using H = NimblyHttpWrapper;
  // The position in the array is the id, so taking an entry out would shift all the later ones;
  // that is why 15 keeps its place. Omitted members take their defaults, so the empty braces of 15
  // mean listed, with the dot left alone.
  static const std::array<EntryRule, JiangLiEntries::kHighestId + 1> rules = {{
      {&H::NimblyShowFirstPayGift, false, &H::NimblyHasFirstPayGift},   // 0 first-payment gift
      {nullptr, false, &H::NimblyHasMonthCard},                         // 1 month card
      {nullptr, false, &H::NimblyHasLoginGift},                         // 2 login gift
      {nullptr, false, &H::NimblyHasLevelGift},                         // 3 level gift
      {nullptr, false, &H::NimblyHasVIPGift},                           // 4 VIP gift
      {&H::NimblyShowPayGift, false, &H::NimblyHasPayGift},             // 5 pay gift
      {nullptr, false, &H::NimblyHasGrowthFund},                        // 6 growth fund
      {nullptr, false, nullptr, true},                                  // 7 gift code (by its flag)
      {&H::NimblyShowLookForGift, false, &H::NimblyHasLookForGift},     // 8 summon gift
      {&H::NimblyShowPayDayGift, false, &H::NimblyHasPayDayGift},       // 9 recharge-day gift
      {&H::NimblyShowCaiShen, false, &H::NimblyHasCaiShen},             // 10 money tree
      {&H::NimblyShowFightReward, false, &H::NimblyHasFightReward},     // 11 fight reward
      {nullptr, true, &H::NimblyHasDailyPayGift},                       // 12 daily recharge
      {nullptr, true, &H::NimblyHasSpendGoldGift},                      // 13 gold spending
      {&H::NimblyShowHuntSoulGift, false, &H::NimblyHasHuntSoulGift},   // 14 hunt-soul gift
      {},                                                               // 15 nothing
      {nullptr, false, &H::HasLifeTimeCard},                            // 16 lifetime card
      {&H::NimblyShowCallOutGift, false, &H::NimblyHasCallOutGift},     // 17 call-out gift
  }};
  return rules;
}

const EntryRule* RuleOf(int32_t id) {
  // Keeps ids from the table, which may be any whole number, from indexing outside the array: -1
  // and 18 both give null.
  if (id < 0 || id > JiangLiEntries::kHighestId) return nullptr;
  return &Rules()[static_cast<size_t>(id)];
}

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// The ids of column "id" of the table in row order; cells that are not whole numbers are skipped
// with a log line.
std::vector<int32_t> TableIds() {
  std::vector<int32_t> ids;
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(NimblyJiangLiTbl::tblName);
  if (!t) {
    plat::EngineLog::Warning("reward hub: no table \"jiangli\"; the hub lists nothing");
    return ids;
  }
  auto col = t->GetCol(NimblyJiangLiTbl::id);
  if (!col) return ids;
  for (const std::string& text : *col) {
    int32_t v = 0;
    // The number has to fill the whole cell. "12" passes, "12a" stops early, "+5" and " 5" fail at
    // the first character, and a value too large for 32 bits reports an error. Negative numbers
    // and duplicates are kept.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
      plat::EngineLog::Warning("reward hub: the table \"jiangli\" has the id \"" + text + "\", which is no whole number; skipped");
      continue;
    }
    ids.push_back(v);
  }
  return ids;
}

}  // namespace

// ---- entries and panels ----

bool JiangLiEntries::Shown(int32_t id, const NimblyHttpWrapper& h) {
  // The gift code is listed by a flag of the wrapper, so this test has to come before the rule,
  // which would list it unconditionally.
  if (id == kGiftCode) return h.NimblyShowGiftCode;
  const EntryRule* r = RuleOf(id);
  // An id without a rule is listed, so a table row with the id 18 still appears.
  if (!r) return true;
  if (r->never) return false;
  return !r->shown || (h.*(r->shown))();
}

// Gives three answers: true shows the dot, false hides it and nullopt leaves it untouched. Entry 3
// returns the result of NimblyHasLevelGift, entry 7 returns false, and entries 15 and 18 return
// nullopt.
std::optional<bool> JiangLiEntries::Dot(int32_t id, const NimblyHttpWrapper& h) {
  const EntryRule* r = RuleOf(id);
  if (!r) return std::nullopt;
  if (r->off) return false;
  if (!r->dot) return std::nullopt;
  return (h.*(r->dot))();
}

std::map<int32_t, JiangLiPanels::Show>& JiangLiPanels::Table() {
  // Created on first use, so that panels can register in any order without depending on when this
  // file's globals are set up.
  static std::map<int32_t, Show> table;
  return table;
}

const JiangLiPanels::Show* JiangLiPanels::Find(int32_t id) {
  auto& t = Table();
  auto it = t.find(id);
  // An id registered with an empty function counts as unregistered, as there is nothing to call.
  // The returned pointer stays valid while other ids are added, because map elements do not move.
  return it != t.end() && it->second ? &it->second : nullptr;
}

void NimblyJiangLiTbl::NimblyBindIcon(plat::ui::Sprite* sprite, const std::string& key) { table_icon::Bind(tblName, sprite, key); }

// ---- rows ----

void NimblyJiangLiItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  btn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  hint = plat::ui::ObjectAt(o, "objects", 1);
}

void NimblyJiangLiItemProp::NimblyDoBindValue(const int32_t& id) {
  SetText(title, ResTableFullNameWrapper::GetItem(NimblyJiangLiTbl::tblName, std::to_string(id), NimblyJiangLiTbl::title)
                     .value_or(std::string()));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  if (std::optional<bool> dot = JiangLiEntries::Dot(id, *h)) SetShown(hint.get(), *dot);
}

// The selected row gets the lighter title and loses its button sprite; deselecting restores both.
void NimblyJiangLiItemProp::NimblyafterCheck(bool selected) {
  if (plat::ui::Label* l = title.get())
    l->color = selected ? plat::Color{255 / 255.0f, 228 / 255.0f, 208 / 255.0f, 1}
                        : plat::Color{223 / 255.0f, 215 / 255.0f, 214 / 255.0f, 1};
  if (plat::ui::Sprite* s = btn.get()) s->sceneObject()->SetActive(!selected);
}

// ---- the hub ----

void W::RegisterWindowType() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<jiangliNimblyUIManager>("jiangliNimblyUIManager");
  types.Register<huodongNimblyUIManager>("huodongNimblyUIManager");
  // Registered along with the window types, so that the gift code entry has its panel before the
  // hub can open.
  JiangLiPanels::Register(JiangLiEntries::kGiftCode, &giftcodeNimblyUIManager::Show);
}

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// Null unless the hub is the current window, so callers have to test the result.
W* W::Current() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<W>() : nullptr;
}

void W::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  window = plat::ui::ObjectAt(o, "objects", 1);
  denglong = plat::ui::At<UI3DFX>(o, "effects", 0);
  plat::SceneObject* root = plat::ui::ObjectAt(o, "objects", 0);
  if (!root) {
    plat::EngineLog::Error("reward hub: the layout has no list", o);
    // jiangLiList stays empty in this case, and the methods below test for that before using it.
    return;
  }
  NimblyJiangLiList* list = root->GetOrAddComponent<NimblyJiangLiList>();
  jiangLiList = list;
  plat::LiveRef<W> self(this);
  list->OnDetailNimblyClick([self](const int32_t& id) {
    if (W* w = self.get()) w->NimblyOnJiangLiItemNimblyClick(id);
  });
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // The order matters: NimblyLoadValue fills tabIds, StoreDepth sets the depth for the panels, and
  // only then is the first tab checked, which can open its panel through the click handler. With
  // the ids 3, 5 and 9 listed, 3 is selected. With none listed, nothing is selected and the
  // opening still finishes.
  auto go = [self, done] {
    if (W* w = self.get()) {
      w->NimblyLoadValue();
      w->StoreDepth();
      NimblyJiangLiList* list = w->jiangLiList.get();
      if (!w->tabIds.empty()) {
        w->currentId = w->tabIds.front();
        if (list) list->NimblyCheckedValue(w->currentId);
      }
    }
    (*done)();
    // The hub is looked up again because the finish callback may have closed it.
    if (W* w = self.get())
      if (NimblyJiangLiList* list = w->jiangLiList.get()) list->Reposition();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return go();
  cache->CacheAssets(false, kGroup, nullptr, go, std::vector<std::string>{NimblyJiangLiList::kRowAsset});
}

void W::StoreDepth() {
  // The panels draw above this hub's list.
  NimblyJiangLiList* list = jiangLiList.get();
  plat::ui::Panel* panel = list ? LocalUtils::Utils::FindInParents<plat::ui::Panel>(list->sceneObject()) : nullptr;
  // Falls back to 0 without a list or an enclosing panel. The value is shared by the panels and
  // not kept per hub, so NimblydoUnhide stores it again before a panel is shown.
  NimblyJiangLiPanel::depth() = panel ? panel->depth : 0;
}

void W::NimblyLoadValue() {
  tabIds.clear();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // tabIds keeps the table's row order. Without the wrapper no rule can be tested and nothing is
  // listed, but the list is still updated, so that old rows go away.
  for (int32_t id : TableIds())
    if (h && JiangLiEntries::Shown(id, *h)) tabIds.push_back(id);
  if (NimblyJiangLiList* list = jiangLiList.get()) list->UpdateList(tabIds, 0, false);
}

// Refreshes the listed rows in place. The listing rules are not asked again, so an entry that
// becomes available meanwhile appears only after the next NimblyLoadValue.
void W::NimblyUpdateValue() {
  NimblyJiangLiList* list = jiangLiList.get();
  if (!list) return;
  for (int32_t id : tabIds) list->NimblyUpdateValue(id);
}

void W::NimblyOnJiangLiItemNimblyClick(int32_t id) {
  // The list calls this again with the same id when its selected value changes; the outer call
  // does the showing, so one selection never starts two panels.
  if (selecting && *selecting == id) return;
  // Saved and put back instead of cleared, so that the guard also holds when another id is picked
  // inside the call: with 5 outside and 3 inside, selecting goes from empty to 5, 3, 5 and back to
  // empty. For a plain click on 5, the repeated call with 5 returns at the guard and the panel is
  // shown once.
  const std::optional<int32_t> outer = selecting;
  selecting = id;
  currentId = id;
  if (NimblyJiangLiList* list = jiangLiList.get()) list->NimblyCheckedValue(id);
  selecting = outer;
  const JiangLiPanels::Show* show = JiangLiPanels::Find(id);
  if (!show) {
    // Entries 0 and 15 are expected to have no panel and stay silent; ids outside the fixed range
    // are not logged either.
    if (id >= 0 && id <= JiangLiEntries::kHighestId && id != 0 && id != 15)
      plat::EngineLog::Warning("reward hub: entry " + std::to_string(id) + " has no panel here; only its row is marked");
    return;
  }
  plat::LiveRef<W> self(this);
  // The id is the index into panelObjs, so a panel may only be registered under an id that fits
  // that array.
  const size_t slot = static_cast<size_t>(id);
  (*show)(
      window.get(), panelObjs[slot].get(),
      [self] {
        if (W* w = self.get()) w->NimblyUpdateValue();
      },
      [self, slot](plat::SceneObject* panel) {
        W* w = self.get();
        if (!w || !panel) return;
        w->panelObjs[slot] = panel;
        // Must be set before NimblyChangeWindow, which spares only currentObj; the other way round
        // the new panel would be hidden and the old one left visible.
        w->currentObj = panel;
        w->NimblyChangeWindow();
      });
}

void W::NimblyChangeWindow() {
  for (const auto& ref : panelObjs) NimblyHideObj(ref.get());
}

void W::NimblyHideObj(plat::SceneObject* obj) {
  // Empty slots, panels that are already inactive and the current panel are passed over.
  if (obj && obj->activeSelf() && obj != currentObj.get()) obj->SetActive(false);
}

void W::NimblyDoEnable() {
  plat::LiveRef<W> self(this);
  // Stays bound until NimblyDeActive passes null; the LiveRef covers a call that comes after the
  // hub is gone.
  if (auto* bar = NimblyTopWindowContent::instance())
    bar->BindUpdateOther([self] {
      if (W* w = self.get()) w->NimblyUpdateValue();
    });
  if (UI3DFX* fx = denglong.get()) fx->Play(nullptr);
}

void W::NimblyDeActive() {
  if (auto* bar = NimblyTopWindowContent::instance()) bar->BindUpdateOther(nullptr);
}

void W::NimblyDoAfterEnable() {
  // With a null action a click on the background does not close the hub, unlike the popup below.
  if (NimblyShadow* shadow = NimblyShadow::instance()) shadow->BindBackgroundClickAction(nullptr);
}

void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // The depth is read anew before the current entry is picked again, because that pick calls the
  // entry's show function with the object kept in panelObjs.
  StoreDepth();
  NimblyOnJiangLiItemNimblyClick(currentId);
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // One frame on the hidden layer, so the hub is first drawn once everything is in place.
  hub_panel_steps::HideForOneFrame(*this, kShowTask);
}

void W::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the start-up popup ----

using H = huodongNimblyUIManager;

namespace {
// Asked inside the return callbacks and not before them, because the popup itself is the current
// window until it has returned. Null when another window is in front.
mainNimblyUIManager* MainWindow() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<mainNimblyUIManager>() : nullptr;
}
}  // namespace

void H::RegisterWindowType() { plat::TypeRegistry::Instance().Register<huodongNimblyUIManager>("huodongNimblyUIManager"); }

const UIHandlers& H::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<H>(UIManager::Handlers())
                                      .NIMBLY_ON(H, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(H, OnmonthcardBtnNimblyClick)
                                      .NIMBLY_ON(H, OnlogingiftBtnNimblyClick)
                                      .NIMBLY_ON(H, OnpaygiftBtnNimblyClick);
  return table;
}

void H::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  monthcardBtn = plat::ui::ObjectAt(o, "objects", 0);
  logingiftBtn = plat::ui::ObjectAt(o, "objects", 1);
  paygiftBtn = plat::ui::ObjectAt(o, "objects", 2);
  desLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void H::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyLoadValue();
  onFinished();
}

void H::NimblyLoadValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h && h->NimblySysInfo() ? h->NimblySysInfo().get() : nullptr;
  // Both records have to be present. A true result also implies that the wrapper exists, which is
  // why the next line can use it without a test. With a limit of 10, level 9 hides both buttons,
  // while level 10 shows the login gift and lets the month card depend on its own test.
  const bool reached = player && sys && player->Level >= sys->mainHuoDongLevel;
  SetShown(monthcardBtn.get(), reached && h->NimblyShowMonthCardGift());
  SetShown(logingiftBtn.get(), reached);
  SetShown(paygiftBtn.get(), false);
  // Without the system record the text is filled with 0.
  SetText(desLabel, StringFormatArgs(L("huodong_des2"), sys ? sys->unlockSwornLevel : 0));
}

void H::NimblyDoAfterEnable() { BindShadow(this, &H::OnCloseBtnNimblyClick); }

void H::OnCloseBtnNimblyClick(plat::SceneObject*) {
  // The main window is initialised again only after the popup has returned, when it can be found
  // as the current window.
  NimblyReturnBack(sceneObject(), [] {
    if (mainNimblyUIManager* m = MainWindow()) m->NimblydoInit();
  });
}

void H::OnmonthcardBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), [] {
    // Handled as a click in the main window, with that window's own object as the sender, since
    // the popup has already returned.
    if (mainNimblyUIManager* m = MainWindow()) m->OnmonthcardgiftNimblyClick(m->sceneObject());
  });
}

void H::OnlogingiftBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), [] {
    mainNimblyUIManager* m = MainWindow();
    if (!m) return;
    // Two changes follow each other: the popup returns to the main window, which then changes to
    // the hub. Entry 2, the login gift, can be picked only in the last callback, because the hub
    // is not the current window before that.
    m->NimblyChangeWindow(m->sceneObject(), W::kWindowName, std::nullopt, true, [] {
      if (W* hub = W::Current()) hub->NimblyOnJiangLiItemNimblyClick(2);
    });
  });
}

void H::OnpaygiftBtnNimblyClick(plat::SceneObject*) {}
