/*
 * Fills a popup that advertises one general and sends the player to the place where that general
 * can be had. NimblyDoInitShow takes the general's name and the route type from the parameters,
 * and NimblyLoadValue caches the picture before it places and fills the widgets. ShowHuoDongOf
 * decides whether a route is open; it is asked once for the button's visibility and again after a
 * click, when the popup has closed. The jump runs from the closing callback and must not depend on
 * this window, so it carries its own copy of the type.
 */
#include "generals/growth/showlimitwujiangNimblyUIManager.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "core/SocialMetaDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using W = showlimitwujiangNimblyUIManager;
using widget_steps::SetText;

std::string Cell(const char* table, const std::string& key, const char* column) {
  // A missing row or cell reads as an empty string.
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

// A coordinate of the general's row; nothing for a missing or non-numeric cell.
std::optional<float> Coordinate(const std::string& key, const std::string& column) {
  const std::string text = Cell(W::kTable, key, column.c_str());
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it can't read, so "12.5" passes while "12x" is refused
  // instead of being taken as 12.
  if (!end || *end != '\0') return std::nullopt;
  return v;
}

// Places an object at the row's (x, y), or leaves it at its asset position.
void Place(plat::SceneObject* o, const std::string& key, const std::string& prefix) {
  const auto x = Coordinate(key, prefix + "x");
  const auto y = Coordinate(key, prefix + "y");
  // Both coordinates are needed: a row with an x but no y moves nothing.
  if (!o || !x || !y) return;
  o->SetLocalPosition({*x, *y, 0});
}

}  // namespace

// ---- a skill cell ----

void NimblyLimitWuJiangSkillShow::SetUp() {
  plat::SceneObject* o = sceneObject();
  lbName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  effect = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  detailPanel = plat::ui::At<plat::ui::Panel>(o, "panels", 0);
}

void NimblyLimitWuJiangSkillShow::NimblyBindValue(const std::string& skillName) {
  // A cell may be bound before its labels have been looked up, so the lookup is made here when
  // neither is set.
  if (!lbName && !desp) SetUp();
  SetText(lbName, Cell("skill", skillName, "title"));
  SetText(desp, Cell("skill", skillName, "desp1"));
  SetText(effect, Cell("skill", skillName, "effect"));
  // The details start hidden and appear while the cell is pressed.
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
}

void NimblyLimitWuJiangSkillShow::OnPress(bool isDown) {
  plat::ui::Panel* p = detailPanel.get();
  if (!p) return;
  // A negative depth means it has not been taken yet. The first press takes the controller's
  // offset plus one, for example 41 for an offset of 40, and later presses reuse it. Without a
  // controller the depth is 1.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  p->depth = depth;
  // Press and release both come through here: true shows the panel, false hides it.
  p->sceneObject()->SetActive(isDown);
}

// ---- the window ----

void showlimitwujiangNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& showlimitwujiangNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick).NIMBLY_ON(W, OngainbtnNimblyClick);
  return table;
}

void showlimitwujiangNimblyUIManager::NimblyInitOther() {
  // Set before the lists are looked up, so the flags hold even when the window has no WidgetLists.
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  limtwujianggain = lists->ObjectAt("objects", 0);
  limtwujiangskills.clear();
  // A missing cell is skipped and the next one takes its place in the vector, whose index chooses
  // both position and skill.
  for (size_t i = 1; i <= 3; ++i)
    if (plat::SceneObject* o = lists->ObjectAt("objects", i))
      limtwujiangskills.emplace_back(o->GetOrAddComponent<NimblyLimitWuJiangSkillShow>());
  tex = lists->At<plat::ui::Texture>("textures", 0);
}

void showlimitwujiangNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Both parameters are optional. Without a second one a new window keeps type -1, for which
  // ShowHuoDongOf answers false, so the gain button stays hidden.
  if (pars && pars->size() > 0 && (*pars)[0].IsText()) wujiangname = (*pars)[0].AsText();
  if (pars && pars->size() > 1) curType = static_cast<int32_t>((*pars)[1].ToInt64());
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyLoadValue([done] {
    if (*done) (*done)();
  });
}

void showlimitwujiangNimblyUIManager::NimblyLoadValue(std::function<void()> onFinished) {
  // An empty result means there is no picture; the steps below then run without caching anything.
  const std::string icon = Cell(kTable, wujiangname, "icon");
  plat::LiveRef<W> self(this);
  auto cached = [self, icon, onFinished = std::move(onFinished)] {
    W* w = self.get();
    if (!w) return;
    ObjectCache* cache = ObjectCache::instance();
    // The picture is replaced only when the texture is really there; otherwise the widget keeps
    // what it has.
    if (plat::ui::Texture* t = w->tex.get()) {
      auto asset = cache && !icon.empty() ? cache->SharedTexture2D(icon) : nullptr;
      if (asset) t->SetMainTexture(asset->info());
    }
    Place(w->limtwujianggain.get(), w->wujiangname, "gainBtn");
    // The place columns count from 1 and the skill names from 0: cell 0 reads "skill1x" and
    // "skill1y" but shows the skill ending in 0.
    for (size_t i = 0; i < w->limtwujiangskills.size(); ++i)
      if (NimblyLimitWuJiangSkillShow* s = w->limtwujiangskills[i].get())
        Place(s->sceneObject(), w->wujiangname, "skill" + std::to_string(i + 1));
    // The skills are the general's name without "wujiang_", followed by 0, 1 and 2.
    const std::string base = w->wujiangname.size() > 8 ? w->wujiangname.substr(8) : std::string();
    for (size_t i = 0; i < w->limtwujiangskills.size(); ++i)
      if (NimblyLimitWuJiangSkillShow* s = w->limtwujiangskills[i].get()) s->NimblyBindValue(base + std::to_string(i));
    widget_steps::SetShown(w->limtwujianggain.get(), w->NimblyShowHuoDong());
    if (onFinished) onFinished();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (cache && !icon.empty()) {
    cache->CacheAssets(false, kGroup, nullptr, cached, {icon});
  } else {
    // A general without a picture row is noted once in the process.
    static std::set<std::string> noted;
    // The insert comes second in the test, so a name is remembered only when its picture is
    // missing, and it reports true only the first time.
    if (icon.empty() && noted.insert(wujiangname).second)
      plat::EngineLog::Warning("ui_win_showlimitwujiang: no \"showwujiang\" picture for " + wujiangname);
    // Called directly, so the texts, the places and the button are still set and onFinished still
    // runs.
    cached();
  }
}

void showlimitwujiangNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

int32_t showlimitwujiangNimblyUIManager::HubEntry(int32_t type) {
  // Indexed by the route type, so type 4 gives entry 8. Slot 0 only fills the place, because types
  // start at 1 here; a result of 0 tells the caller that the type does not lead to the hub.
  static constexpr int32_t kEntries[] = {0, 2, 3, 5, 8, 9, 11, 12};
  return type >= 1 && type <= 7 ? kEntries[type] : 0;
}

bool showlimitwujiangNimblyUIManager::NimblyShowHuoDong() const { return ShowHuoDongOf(curType); }

bool showlimitwujiangNimblyUIManager::ShowHuoDongOf(int32_t type) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the HTTP wrapper the routes that ask it count as closed, while 1, 2 and 10 stay open.
  // A new type also needs its target in HubEntry or in the switch of OngainbtnNimblyClick.
  switch (type) {
    case 0: return h && h->NimblyShowLimitWuJiangActivity();
    case 1:
    case 2:
    case 10: return true;
    case 3: return h && h->NimblyShowPayGift();
    case 4: return h && h->NimblyShowLookForGift();
    case 5: return h && h->NimblyShowPayDayGift();
    case 6: return h && h->NimblyShowFightReward();
    case 7: return h && h->NimblyShowDailyPayGift();
    case 8: return h && h->NimblyShowMonthCardGift();
    case 9: return h && h->NimblyShowRouletteActivity();
    default: return false;
  }
}

void showlimitwujiangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void showlimitwujiangNimblyUIManager::OngainbtnNimblyClick(plat::SceneObject* sender) {
  // Copied now, because the callback runs after the popup has returned and must not read its
  // members.
  const int32_t type = curType;
  plat::LiveRef<plat::SceneObject> button(sender);
  NimblyReturnBack(sender, [type, button] {
    // The route is tested again once the showcase has gone.
    if (!ShowHuoDongOf(type)) return;
    UIController* c = UIController::instance();
    if (!c) return;
    // Types 1 to 7 change to the hub and choose their entry in the callback of that change; the
    // others fall through to the main window.
    if (const int32_t entry = HubEntry(type)) {
      c->ChangeWindow(button.get(), kHub, std::nullopt, true, [entry] { SocialMetaDelegate::selectJiangLiEntry(entry); });
      return;
    }
    plat::SceneObject* below = c->CurrentWindowObject();
    auto* main = below ? below->GetComponent<mainNimblyUIManager>() : nullptr;
    // The window below has to be the main window, since the remaining routes are its own button
    // handlers; over another window the click just closes the popup.
    if (!main) return;
    switch (type) {
      case 0: main->OnLimitWuJiangNimblyClick(below); break;
      case 8: main->OnmonthcardgiftNimblyClick(below); break;
      case 9: main->OnRouletteNimblyClick(below); break;
      case 10: main->OnaddgoldNimblyClick(below); break;
      default: break;
    }
  });
}
