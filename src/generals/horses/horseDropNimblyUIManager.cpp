/*
 * Runs the window that lists the horse kinds and, for the tapped kind, the places it drops.
 * NimblyDoInitShow has the row assets cached and then fills the kinds; a tap goes through
 * NimblyOnHorse, whose reply fills the heading and the source list; checking a source closes the
 * window and opens the one for that source's type. The field chosenHorse ties a reply to the
 * latest tap. Callbacks that need the window hold a live reference and test it, because the window
 * can be gone when they run.
 */
#include "generals/horses/horseDropNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/horses/HorseTables.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using W = horseDropNimblyUIManager;
using generals_detail::L;
using widget_steps::SetText;
namespace T = NimblyDropSourceType;

// Shared by the rows and the window's heading, so a kind has the same icon and frame in both
// places.
void BindDropLook(plat::ui::Sprite* icon, plat::ui::Sprite* frame, const std::string& name) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon, name, false);
  NimblyStarHelper::NimblyBindItemFrame(frame, NimblyDropHelper::NimblyDropColor(name), false);
}

int32_t Num(const std::string& id) { return NimblydropGuideItem::NimblyIdNumber(id); }

}  // namespace

// ---- horse rows ----

void NimblyhorseDropItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desc2Label = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  desc3Label = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

// A null value takes the same path with an empty name, so the row is rewritten instead of keeping
// the kind it showed before.
void NimblyhorseDropItem::NimblyDoBindValue(const NimblyhorseDropPtr& v) {
  const std::string name = v ? v->horseName : std::string();
  SetText(nameLabel, NimblyHorseTbl::Get(name, NimblyHorseTbl::horseChName));
  SetText(desc2Label, NimblyHorseTbl::Get(name, "desc2"));
  SetText(desc3Label, NimblyHorseTbl::Get(name, "desc3"));
  BindDropLook(icon.get(), frame.get(), name);
}

// ---- the window ----

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

// The table is built once, on the first call, from UIManager's own handlers with the close click
// added.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

// The flags are set before the widget lists are looked up, so they hold even when the asset has
// none. In that case no list is made, and the later steps skip the null references.
void W::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  resetTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  title = lists->At<plat::ui::Label>("labels", 0);
  count = lists->At<plat::ui::Label>("labels", 1);
  plat::LiveRef<W> self(this);
  if (plat::SceneObject* o = lists->ObjectAt("objects", 0)) {
    dropHorseList = o->GetOrAddComponent<NimblyhorseDropList>();
    dropHorseList->OnDetailNimblyClick([self](const NimblyhorseDropPtr& h) {
      if (W* w = self.get()) w->NimblyOnHorse(h);
    });
  }
  if (plat::SceneObject* o = lists->ObjectAt("objects", 1)) {
    itemList = o->GetOrAddComponent<NimblyDropGuideList>();
    itemList->OnDetailNimblyClick([self](const NimblyDropSourceItemPtr& s) {
      if (W* w = self.get()) w->NimblyOnDetail(s);
    });
  }
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The first parameter is kept untouched and handed on later to the horse hunt window; with no
  // parameters it is an empty value.
  UpdateValue = pars && !pars->empty() ? (*pars)[0] : plat::Value();
  // Emptying the choice makes a reply still on its way from an earlier showing fail the name check
  // in NimblyOnHorse.
  chosenHorse.clear();
  // The callback is held by a shared pointer, so copies of the lambda below refer to the same one.
  // It is called even when the window has gone, so whoever waits for the showing is still told.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* w = self.get()) w->NimblyLoadHorses();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyDropGuideList::kRowAsset, NimblyhorseDropList::kRowAsset});
  else
    cached();
}

// A missing table or column leaves the vector empty, and the list is then updated with no rows and
// no checked value.
void W::NimblyLoadHorses() {
  std::vector<NimblyhorseDropPtr> horses;
  if (auto table = ResTableContainer::GetTable(NimblyHorseTbl::tblName))
    if (auto names = table->GetCol(NimblyHorseTbl::horseName))
      for (const std::string& name : *names) horses.push_back(std::make_shared<NimblyhorseDrop>(NimblyhorseDrop{name}));
  NimblyhorseDropList* list = dropHorseList.get();
  if (!list) return;
  // The first kind shows checked; its sources wait for a tap.
  list->checkedValue = horses.empty() ? nullptr : horses.front();
  // The vector is moved away here, so the first kind has to be read before this line. The checked
  // value is the same pointer as the first row's value, not a copy.
  list->UpdateList(std::move(horses), 0, false);
}

void W::NimblyOnHorse(const NimblyhorseDropPtr& horse) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!horse || !w) return;
  // Stored before the request goes out, since the reply is compared with it. With kind A tapped
  // and then kind B, the answer for A finds B here and is dropped.
  chosenHorse = horse->horseName;
  plat::LiveRef<W> self(this);
  w->NimblyDropGuide(
      chosenHorse,
      [self](std::shared_ptr<NimblyDropGuideResp> resp) {
        W* win = self.get();
        // A late reply for a kind tapped before the current one changes nothing.
        if (!win || !resp || resp->itemName != win->chosenHorse) return;
        // The heading changes with the reply and not with the tap, so it changes together with the
        // sources below it.
        win->NimblyloadSelectVaue(win->chosenHorse);
        if (NimblyDropGuideList* list = win->itemList.get()) {
          // The checked source belonged to the previous kind's rows, so the new list starts with
          // none checked.
          list->checkedValue = nullptr;
          std::vector<NimblyDropSourceItemPtr> sources;
          for (const auto& s : resp->dropSourceItems)
            if (s) sources.push_back(s);
          list->UpdateList(std::move(sources), 0, false);
        }
      },
      nullptr);
}

void W::NimblyloadSelectVaue(const std::string& horseName) {
  BindDropLook(icon.get(), frame.get(), horseName);
  SetText(title, NimblyDropHelper::NimblyDropTitle(horseName));
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const std::shared_ptr<NimblyPackageItemInfo> held = w ? w->NimblyGetPackageItemIncludeSoul(horseName) : nullptr;
  // A kind the player holds none of has no package record and counts as 0.
  SetText(count, StringFormatArgs(L("dropCount"), held ? held->count : 0));
}

// Types 5, 6 and 11 to 14 have no window here and give an empty name, which NimblyOnDetail tests
// before opening anything.
std::string W::JumpWindow(int32_t type) {
  switch (type) {
    case T::PVE: return "ui_win_pve";
    case T::LIEZHUAN: return "ui_win_liezhuan";
    case T::PVP: return "ui_win_pvp";
    case T::AlwaysAttack: return "ui_win_alwaysattack";
    case T::HengSao: return "ui_win_hengsao";
    case T::QunXiong: return "ui_win_qunxiong";
    case T::HuntHorse: return "ui_win_hunthorse";
    case T::YYBG: return "ui_win_bazhentu";
    default: return std::string();
  }
}

// Turns the source's two locators into the parameters of the target window. The forms differ by
// type: the campaign takes both as numbers, so "3" and "12" become 3 and 12, while the biography
// keeps the first as text. The arena and the endless attack get an empty array, and the
// eight-trigram array leaves the parameters unset.
void W::NimblyOnDetail(const NimblyDropSourceItemPtr& source) {
  const NimblyDropTableItem* s = source ? source->dropSource.get() : nullptr;
  if (!s) return;
  const std::string window = JumpWindow(s->type);
  Pars pars;
  bool before3D = false;
  switch (s->type) {
    case T::PVE: pars = plat::ValueArray{plat::Value(Num(s->id1)), plat::Value(Num(s->id2))}; break;
    case T::LIEZHUAN:
      pars = plat::ValueArray{plat::Value(s->id1), plat::Value(Num(s->id2))};
      before3D = true;
      break;
    case T::PVP:
    case T::AlwaysAttack: pars = plat::ValueArray{}; break;
    case T::HengSao:
    case T::QunXiong:
      pars = plat::ValueArray{plat::Value(Num(s->id1)), plat::Value(Num(s->id2))};
      before3D = true;
      break;
    case T::HuntHorse: pars = plat::ValueArray{UpdateValue}; break;
    case T::YYBG: before3D = true; break;
    default:
      Debuger::Log("horse drop window: no window for source type " + std::to_string(s->type), LogLevel::Warning);
      break;
  }
  // The callback captures copies and not this window, so it does not depend on the window still
  // being there. The next window is opened from whichever one the controller holds as current when
  // the callback runs. With an empty name it does nothing.
  NimblyReturnBack(sceneObject(), [window, pars, before3D] {
    if (window.empty()) return;
    UIController* c = UIController::instance();
    if (UIManager* current = c ? c->uiManager.get() : nullptr)
      current->NimblyShowWindowWithOthersHide(current->sceneObject(), window, pars, before3D, nullptr);
  });
}

// Goes back with no follow-up, where a checked source passes a callback that opens the next
// window.
void W::OnCloseNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
