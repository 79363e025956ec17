/*
 * Shows where an item can be obtained and leads the player to the chosen source. Opening stores
 * the item key, needed count and optional callback, requests the sources and fills the header and
 * list through NimblyLoadValue. Picking a row goes to NimblyOnDetail, where the source's type and
 * status decide between a shop, a jump to another window, a floating message and the detail pane.
 * It also sets current, which the sweep and go buttons act on. The sweep window is handed
 * NimblyDoUpdate as its refresh action, which reloads from the stored reply and puts the swept
 * source back.
 */
#include "meta/tasks/dropguideNimblyUIManager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/tutorial/TaskGoToHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using W = dropguideNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;
namespace T = NimblyDropSourceType;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
int32_t Num(const std::string& id) { return NimblydropGuideItem::NimblyIdNumber(id); }

// A missing cell, an empty one and one of blanks all give an empty string. Cells are compared with
// exact text such as "1", so a cell holding " 1\r" must lose its blanks first: here b and e are
// both 1 and the result is "1".
std::string Trimmed(std::string_view table, const std::string& key, const char* column) {
  std::string s = ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Shop sources skip the status checks; OpenShop applies its own unlock conditions instead.
bool IsShop(int32_t type) { return type == T::JJCExchange || type == T::GCBZExchange || type == T::MeleeExchange; }

// Statuses 2 to 4 can open the detail pane; 0 and 1 lead to a message, and -1 marks the
// placeholder row.
bool Reachable(int32_t status) { return status >= 2 && status <= 4; }

void Float(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}

void MoveX(plat::SceneObject* o, float x) {
  if (!o) return;
  plat::Vec3 p = o->localPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

// Null covers both a missing source and a source without a table item. The pointer is borrowed and
// valid only while something holds the item, so code that runs later has to copy what it needs.
const NimblyDropTableItem* TableOf(const NimblyDropSourceItemPtr& s) { return s ? s->dropSource.get() : nullptr; }

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("dropguideNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSaoDangNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick);
  return table;
}

// With no needed count the plain localised text is used. Otherwise 3 owned of 5 gives "3" in one
// colour and "/5" in another, while 5 owned of 5 puts the whole "5/5" in a single colour.
std::string W::CountText(int64_t owned, int32_t needed) {
  if (needed == 0) return StringFormatArgs(L("dropCount"), owned);
  if (owned < needed) return StringFormatArgs("[dc8e6c]{0}[-][e2c9b7]/{1}[-]", owned, needed);
  return StringFormatArgs("[e2c9b7]{0}/{1}[-]", owned, needed);
}

// Shared test for whether a source has a detail pane; the layout and the automatic selection both
// rely on it, so they can't disagree. Null gives false.
bool W::ShowsDetail(const NimblyDropTableItem* s) {
  return s && Reachable(s->status) && !IsShop(s->type) && s->type != T::Special;
}

// ---- life cycle ----

void W::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  soul = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  jinengshu = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  jiangling = plat::ui::At<plat::ui::Sprite>(o, "sprites", 4);
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 0)) {
    dropGuideList = c->GetOrAddComponent<NimblyDropGuideList>();
    dropGuideList->OnDetailNimblyClick([self](const NimblyDropSourceItemPtr& s) {
      if (W* w = self.get()) w->NimblyOnDetail(s);
    });
  }
  mainWindow = plat::ui::ObjectAt(o, "objects", 1);
  detailWindow = plat::ui::ObjectAt(o, "objects", 2);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 3)) itemList = c->GetOrAddComponent<NimblyDropItemList>();
  saoDang = plat::ui::ObjectAt(o, "objects", 4);
  qianWang = plat::ui::ObjectAt(o, "objects", 5);
  closeLeft = plat::ui::ObjectAt(o, "objects", 6);
  closeRight = plat::ui::ObjectAt(o, "objects", 7);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Cleared on each opening, since the arguments are optional and values from an earlier opening
  // would otherwise stay.
  itemName.clear();
  needCount = 0;
  UpdateValue = nullptr;
  if (pars) {
    const plat::ValueArray& p = *pars;
    if (p.size() > 0 && p[0].IsText()) itemName = p[0].AsText();
    // Held to the int32 range from 0: a count of -3 becomes 0, which CountText treats as no needed
    // count.
    if (p.size() > 1) needCount = static_cast<int32_t>(std::clamp<int64_t>(p[1].ToInt64(0), 0, INT32_MAX));
    if (p.size() > 2) UpdateValue = BoxedAction::From(p[2]);
  }
  if (itemName.empty()) Debuger::Log("drop guide: opened without an item key", LogLevel::Warning);
  current = nullptr;
  NimblyHttpWrapper* w = Holder();
  if (!w) return;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  w->NimblyDropGuide(
      itemName,
      [self, done](std::shared_ptr<NimblyDropGuideResp> reply) {
        W* win = self.get();
        if (!win) return;
        // An empty reply stands in for a null one, so NimblyLoadValue still draws the header and
        // adds the placeholder row.
        win->resp = reply ? std::move(reply) : std::make_shared<NimblyDropGuideResp>();
        auto loaded = [self, done] {
          if (W* w2 = self.get()) w2->NimblyLoadValue(w2->resp);
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, loaded, {NimblyDropGuideList::kRowAsset, NimblyDropItemList::kRowAsset});
        else
          loaded();
      },
      // A failed request leaves the window unopened: its completion goes with the request.
      [done] { InitShowDone dropped = std::move(*done); });
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyDropGuideList* l = dropGuideList.get()) l->Reposition();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// ---- the header and the list ----

void W::NimblyLoadValue(const std::shared_ptr<NimblyDropGuideResp>& reply) {
  if (!reply) return;
  // The skill-book badge.
  const bool book = StartsWith(itemName, "skill_");
  if (plat::ui::Sprite* b = jinengshu.get()) {
    SetShown(b->sceneObject(), book);
    // The level is looked up only for a book: a breakLevel of "3" gives the sprite name
    // "ui_com_jinengshu3".
    if (book) b->SetSpriteName(StringFormatArgs("ui_com_jinengshu{0}", Trimmed("skill_mat", itemName, "breakLevel")));
  }
  // The frame and the marks.
  plat::ui::Sprite* f = frame.get();
  if (StartsWith(itemName, "soul_")) {
    if (soul.get()) SetShown(soul->sceneObject(), true);
    NimblyStarHelper::NimblyBindHeadFrame(f, 8, false);
  } else if (StartsWith(itemName, "jiangling_")) {
    if (jiangling.get()) SetShown(jiangling->sceneObject(), true);
    if (soul.get()) SetShown(soul->sceneObject(), false);
    NimblyStarHelper::NimblyBindHeadFrame(f, 14, false);
  } else {
    if (soul.get()) SetShown(soul->sceneObject(), false);
    if (jiangling.get()) SetShown(jiangling->sceneObject(), false);
    NimblyStarHelper::NimblyBindItemFrame(f, NimblyDropHelper::NimblyDropColor(itemName), false);
  }
  if (soul.get()) WiseSkillNimblyUIManager::LoadWiseskillChip(soul->sceneObject(), itemName, f, false);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), itemName, false);
  SetText(title, NimblyDropHelper::NimblyDropTitle(itemName));
  // The owned count.
  NimblyHttpWrapper* w = Holder();
  const std::shared_ptr<NimblyPackageItemInfo> held = w ? w->NimblyGetPackageItemIncludeSoul(itemName) : nullptr;
  SetText(count, CountText(held ? held->count : 0, needCount));
  // A lone placeholder when nothing gives the item.
  if (reply->dropSourceItems.empty()) {
    // Goes into the reply itself, so a reload finds the list filled and adds no second one. Its
    // status of -1 fails ShowsDetail, so it doesn't bring up the detail pane.
    auto none = std::make_shared<NimblyDropSourceItem>();
    none->dropSource = std::make_shared<NimblyDropTableItem>();
    none->dropSource->status = -1;
    reply->dropSourceItems.push_back(none);
  }
  std::vector<NimblyDropSourceItemPtr> sources;
  for (const auto& s : reply->dropSourceItems)
    if (s) sources.push_back(s);
  NimblyDropGuideList* list = dropGuideList.get();
  if (list) list->UpdateList(std::vector<NimblyDropSourceItemPtr>(sources), 0, false);
  bool anyDetail = false;
  for (const auto& s : sources) anyDetail = anyDetail || ShowsDetail(TableOf(s));
  // The first row checked, whatever its state; checking it again changes nothing.
  if (anyDetail && list && !sources.empty()) list->NimblyCheckedValue(sources.front());
  const NimblyDropSourceItemPtr unlocked = reply->FindUnlockedItem();
  // The guard matters because NimblyOnDetail acts on shops and special jumps at once: without it,
  // loading the window with such a source unlocked would open another window unasked.
  if (ShowsDetail(TableOf(unlocked))) NimblyOnDetail(unlocked);
  NimblyReposition(unlocked);
}

// Moves the main window aside and swaps the close buttons when the source has a detail pane, else
// centres it and hides the pane. Showing the pane is left to NimblyOnDetail, so passing a source
// with details here doesn't fill or open anything.
void W::NimblyReposition(const NimblyDropSourceItemPtr& source) {
  const bool detail = ShowsDetail(TableOf(source));
  SetShown(closeLeft.get(), !detail);
  SetShown(closeRight.get(), detail);
  if (!detail) SetShown(detailWindow.get(), false);
  if (plat::SceneObject* m = mainWindow.get()) m->SetLocalPosition(detail ? plat::Vec3{-127, 16, 0} : plat::Vec3{0, 0, 0});
}

// ---- a source's details ----

void W::OpenShop(int32_t type) {
  NimblyHttpWrapper* w = Holder();
  const NimblySysInfo* sys = w && w->sysInfo ? w->sysInfo.get() : nullptr;
  const int32_t level = w && w->playerInfo ? w->playerInfo->Level : 0;
  bool open = false;
  const char* page = "";
  if (sys) {
    // The default case serves the melee shop, since NimblyOnDetail calls this for shop types only.
    // The ladder shop alone asks for a stage as well as a level; a missing player counts as level
    // 0.
    switch (type) {
      case T::JJCExchange:
        open = level >= sys->unlockPvpLadderLevel && w->CurrentLevelId() >= sys->unlockPvpLadderLevelId;
        page = "jjc";
        break;
      case T::GCBZExchange:
        open = level >= sys->unlockLilianLevel;
        page = "gcbz";
        break;
      default:
        open = level >= sys->unlockMeleeLevel;
        page = "jf";
        break;
    }
  }
  if (!open) {
    Float("guideStatus_1");
    return;
  }
  const std::string tab = page;
  // The shop opens from the completion of going back, on whichever manager the controller holds by
  // then. The lambda therefore captures the tab by value and nothing of this window.
  NimblyReturnBack(sceneObject(), [tab] {
    UIController* c = UIController::instance();
    if (UIManager* top = c ? c->uiManager.get() : nullptr)
      top->NimblyShowWindowWithOthersHide(top->sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(tab)}, false,
                                          nullptr);
  });
}

void W::SpecialJump(const NimblyDropTableItem& s) {
  static constexpr const char* kTable = "specialChange";
  if (s.id1.empty()) return;
  const std::string uiStr = Trimmed(kTable, s.id1, "uiStr");
  if (uiStr.empty()) {
    Debuger::Log("drop guide: no window for the jump row \"" + s.id1 + "\"", LogLevel::Warning);
    return;
  }
  const bool inPlace = Trimmed(kTable, s.id1, "showwindow") == "1";
  const bool before3D = Trimmed(kTable, s.id1, "before3d") == "1";
  plat::ValueArray pars;
  // Each pair names the type column, then the text column. A parameter for which Parameter returns
  // nothing is left out, so the next one moves up a place.
  for (const auto& [type, text] : {std::pair{"param1Type", "param1"}, std::pair{"param2Type", "param2"}})
    if (std::optional<plat::Value> p = TaskGoToHelper::Parameter(Trimmed(kTable, s.id1, type), Trimmed(kTable, s.id1, text)))
      pars.push_back(std::move(*p));
  UIController* ctrl = UIController::instance();
  plat::SceneObject* sender = ctrl ? ctrl->UIRoot() : sceneObject();
  if (inPlace)
    NimblyTransTo(sender, uiStr, std::move(pars), before3D, nullptr);
  else
    NimblyChangeWindow(sender, uiStr, std::move(pars), before3D, nullptr);
}

// The order of the checks is the rule here. Shops go first and leave current alone; the special
// jump comes before the test for status 0 and 1, so it ignores those two and is stopped only by
// -1. What remains fills the detail pane.
void W::NimblyOnDetail(const NimblyDropSourceItemPtr& source) {
  const NimblyDropTableItem* s = TableOf(source);
  if (!s) {
    NimblyReposition(nullptr);
    return;
  }
  if (IsShop(s->type)) {
    OpenShop(s->type);
    return;
  }
  current = source;
  if (s->status == -1) return;
  if (s->type == T::Special) {
    SpecialJump(*s);
    return;
  }
  if (s->status == 0 || s->status == 1) {
    Float("guideStatus_1");
    NimblyReposition(nullptr);
    return;
  }
  if (NimblyDropItemList* l = itemList.get()) {
    l->UpdateList(std::vector<std::string>(source->dropItems), 0, false);
    l->Reposition();
  }
  SetShown(detailWindow.get(), true);
  // These types have no sweep button, so the go button moves to x 0; for the others it sits at x
  // 80, beside the sweep button.
  switch (s->type) {
    case T::HengSao:
    case T::QunXiong:
    case T::HuntHorse:
    case T::YYBG:
    case T::huntSoul:
    case T::PVEStarBox:
      SetShown(saoDang.get(), false);
      MoveX(qianWang.get(), 0);
      break;
    default:
      SetShown(saoDang.get(), true);
      MoveX(qianWang.get(), 80);
      // Greyed below status 3, yet it still takes the click that says why.
      if (plat::SceneObject* b = saoDang.get())
        NimblyButtonHelper::NimblySetButtonEnabledOrange(b, s->status == 3 || s->status == 4, true);
      break;
  }
  NimblyReposition(source);
}

// ---- clicks ----

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void W::OnBackBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// Checks the status, the sweep precondition and the session in turn, then fetches the stage
// record. The power check has to wait for the reply, because the amount to check comes with the
// stage.
void W::OnSaoDangNimblyClick(plat::SceneObject*) {
  const NimblyDropTableItem* s = TableOf(current);
  if (!s) return;
  if (s->status != 4) {
    Float("saodangthreestar");
    return;
  }
  if (!NimblyCheckStatusHelper::NimblyCheckSaodangling(nullptr, 1)) return;
  NimblyHttpWrapper* w = Holder();
  if (!w) return;
  plat::LiveRef<W> self(this);
  // Passed on to the sweep window, which may call it after this window has gone, hence the LiveRef
  // inside.
  auto refresh = BoxedAction::Make([self] {
    if (W* win = self.get()) win->NimblyDoUpdate();
  });
  auto powered = [](int32_t power) {
    NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
    return !top || top->CheckPower(power);
  };
  if (s->type == T::PVE) {
    w->NimblyGetPVESaoDangInfo(
        Num(s->id1), Num(s->id2),
        [self, refresh, powered](std::shared_ptr<NimblyXiaoGuan> stage) {
          W* win = self.get();
          if (!win || !stage || !powered(stage->power)) return;
          win->NimblyShowWindow(win->sceneObject(), kSweepWindow,
                                plat::ValueArray{plat::Value(NimblyESaodangType::pve), plat::Value(stage), refresh}, true,
                                nullptr);
        },
        nullptr);
  } else if (s->type == T::LIEZHUAN) {
    // Copied because the reply handler runs later, when s may no longer point to a live item.
    const std::string general = s->id1;
    w->NimblyGetLieZhuanSaoDangInfo(
        general, Num(s->id2),
        [self, refresh, powered, general](std::shared_ptr<NimblyLieZhuanXiaoGuan> stage) {
          W* win = self.get();
          if (!win || !stage || !powered(stage->power)) return;
          win->NimblyShowWindow(win->sceneObject(), kSweepWindow,
                                plat::ValueArray{plat::Value(NimblyESaodangType::liezhuan), plat::Value(stage), refresh,
                                                 plat::Value(general)},
                                true, nullptr);
        },
        nullptr);
  }
}

// Picks the target window and its arguments first, then goes back and opens the target from the
// completion. An unlisted type leaves the name empty: it's logged and this window still goes back,
// with nothing opened after it.
void W::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  const NimblyDropTableItem* s = TableOf(current);
  if (!s) return;
  std::string window;
  plat::ValueArray pars;
  bool before3D = false;
  switch (s->type) {
    case T::PVE:
      window = "ui_win_pve";
      pars = {plat::Value(Num(s->id1)), plat::Value(Num(s->id2))};
      break;
    case T::PVEStarBox:
      window = "ui_win_pve";
      pars = {plat::Value(Num(s->id1))};
      break;
    case T::HengSao:
    case T::QunXiong:
      window = s->type == T::HengSao ? "ui_win_hengsao" : "ui_win_qunxiong";
      pars = {plat::Value(Num(s->id1)), plat::Value(Num(s->id2))};
      before3D = true;
      break;
    case T::LIEZHUAN:
      window = "ui_win_liezhuan";
      pars = {plat::Value(s->id1), plat::Value(Num(s->id2))};
      before3D = true;
      break;
    case T::PVP: window = "ui_win_pvp"; break;
    case T::AlwaysAttack: window = "ui_win_alwaysattack"; break;
    case T::HuntHorse:
      window = "ui_win_hunthorse";
      pars = {UpdateValue ? BoxedAction::Make(UpdateValue) : plat::Value()};
      break;
    case T::huntSoul: window = "ui_win_huntsoul"; break;
    case T::YYBG:
      window = "ui_win_bazhentu";
      before3D = true;
      break;
    default:
      Debuger::Log("drop guide: no window for source type " + std::to_string(s->type), LogLevel::Warning);
      break;
  }
  NimblyReturnBack(sceneObject(), [window, pars, before3D] {
    if (window.empty()) return;
    UIController* c = UIController::instance();
    if (UIManager* top = c ? c->uiManager.get() : nullptr)
      top->NimblyShowWindowWithOthersHide(top->sceneObject(), window, pars, before3D, nullptr);
  });
}

// The copy of current is needed because NimblyLoadValue can overwrite it: after a sweep of the
// third source the reload may select the first, and the last call puts the third back. The
// opener's callback runs before the reload, and a null swept source just closes the detail pane.
void W::NimblyDoUpdate() {
  // The swept source stays the one shown, though the reload passes by the first reachable one.
  const NimblyDropSourceItemPtr swept = current;
  if (UpdateValue) UpdateValue();
  NimblyLoadValue(resp);
  if (NimblyDropGuideList* l = dropGuideList.get(); l && swept) l->NimblyUpdateValue(swept);
  NimblyOnDetail(swept);
}
