/*
 * Lists the generals a player owns or can summon, shows the chosen one with its model, and spends
 * souls to summon it. TakeOwned rebuilds and sorts the candidates, NimblyLoadWuJCache groups them
 * by country, and NimblyUpdateWuJiangList filters them by tab and checks a row, in that order,
 * since each step reads the result of the one before. NimblyLoadWuJiangDetail draws the checked
 * general and reloads its model unless reload3d is off. The records are rebuilt on each refresh,
 * so the selection is carried over by name. Model loads and the bird in the scene run
 * asynchronously and test that their objects still exist.
 */
#include "generals/growth/summonNimblyUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "battle/AnimationBehaviour.h"
#include "battle/BattleCamera.h"
#include "battle/MatBinder.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "generals/growth/ModelStage.h"
#include "generals/growth/NimblySummonSkillProp.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Animation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using W = summonNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kActor = "actor";
constexpr std::string_view kGeneralPrefix = "wujiang_";

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

std::string ActorCell(const std::string& general, const char* column) {
  return ResTableFullNameWrapper::GetItem(kActor, general, column).value_or(std::string());
}

// A whole number, or nothing.
std::optional<int32_t> WholeNumber(const std::string& text) {
  // Accepts the text only as a whole: "12" gives 12, while an empty text and "12a" give nothing.
  // The range is tested before the cast, so a large number is not cut down to 32 bits.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (!end || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

// Logs a thin-data note once per general and kind in the process.
void WarnOnce(const std::string& kind, const std::string& general, const std::string& text) {
  // The insert reports true only for a new key such as "rank/wujiang_x". The set lives in
  // AbilityState, so after a Reset the same note can be logged again.
  if (summonNimblyUIManager::AbilityState::Current().logged.insert(kind + "/" + general).second)
    plat::EngineLog::Warning("ui_win_summon: " + text);
}

int32_t ActorInt(const std::string& general, const char* column) {
  // A missing cell and one that is no whole number both read as 0.
  return WholeNumber(ActorCell(general, column)).value_or(0);
}

void SetSlider(const plat::LiveRef<plat::ui::Slider>& s, float v) {
  if (plat::ui::Slider* x = s.get()) x->SetValue(v);
}

// 30 of 120 gives 0.25. A need of 0 or less gives a full bar and avoids the division by zero; a
// surplus is not capped here, so 150 of 100 gives 1.5.
float Share(int32_t have, int32_t need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f; }

}  // namespace

// ---- the list row ----

void SummonWuJiangItem::SetUp() {
  // The indices are fixed by the row asset's lists; an index changed there has to change here too.
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  talent = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  progress = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  starRow = plat::ui::ObjectAt(o, "objects", 1);
  hei = plat::ui::ObjectAt(o, "objects", 2);
}

std::string SummonWuJiangItem::ProgressText(const WuJiangBase& g) {
  // With a price of 30 souls, 29 show as "29/30", and from 30 on the text says that the general
  // can be summoned.
  if (g.soulCount < g.soulRescruit) return StringFormatArgs("[FEFCDD]{0}/{1}[-]", g.soulCount, g.soulRescruit);
  return L("canSummonWuJiang");
}

void SummonWuJiangItem::NimblyDoBindValue(const WuJiangBasePtr& g) {
  // A null general leaves the row as it was drawn last.
  if (!g) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), g->name, true);
  SetText(nameLabel, NimblyDropHelper::NimblyGetWuJiangName(g->name, g->isAwake));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), ActorInt(g->name, "qualitycolor"), true);
  SetShown(starRow.get(), false);
  if (plat::ui::Sprite* t = talent.get()) t->sceneObject()->SetActive(false);
  // The progress and the "hei" object belong to generals not yet owned. Both are set either way,
  // so a row that is bound again does not keep the state of its former general.
  SetShown(progress ? progress->sceneObject() : nullptr, !g->isWuJiang);
  SetShown(hei.get(), !g->isWuJiang);
  if (!g->isWuJiang) SetText(progress, ProgressText(*g));
}

// ---- the process-wide ability values ----

summonNimblyUIManager::AbilityState& summonNimblyUIManager::AbilityState::Current() {
  // One state for the process, made at the first call and shared by every window of this type.
  static AbilityState state;
  return state;
}

// Replaces the values and the logged notes together. References returned by AbilitiesOf before
// this must not be used afterwards.
void summonNimblyUIManager::AbilityState::Reset() { Current() = AbilityState(); }

const summonNimblyUIManager::Abilities& summonNimblyUIManager::AbilitiesOf(const std::string& general) {
  auto& values = AbilityState::Current().values;
  // The "rank" cell is split once per general; later calls return the stored shares.
  if (auto it = values.find(general); it != values.end()) return it->second;
  // Starts with zeros, which is what a bar without a number keeps.
  Abilities a{};
  const std::string rank = ActorCell(general, "rank");
  size_t i = 0;
  // Each round reads up to the next comma. After the last part, start lies beyond the end and the
  // loop stops: "80,60" fills bars 0 and 1 and leaves i at 2, which triggers the note below.
  for (size_t start = 0; i < kAbilities && start <= rank.size(); ++i) {
    const size_t comma = std::min(rank.find(',', start), rank.size());
    const std::string part = rank.substr(start, comma - start);
    char* end = nullptr;
    const float v = part.empty() ? 0 : std::strtof(part.c_str(), &end);
    // The first empty or unreadable part ends the reading, so "80,x,60" fills the first bar only;
    // the 60 must not slip into another ability's bar.
    if (part.empty() || !end || *end != '\0') break;
    // Stored as a share of abilityMax, ready for the sliders.
    a[i] = v / abilityMax;
    start = comma + 1;
  }
  if (i < kAbilities)
    WarnOnce("rank", general, general + ": its \"rank\" cell holds fewer than five numbers; the missing bars show 0");
  // Stored even when the cell was thin, so it is not split again at the next selection.
  return values.emplace(general, a).first->second;
}

// ---- registration and handlers ----

void summonNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& summonNimblyUIManager::Handlers() const {
  // Built once at the first call and extends the handlers of UIManager.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSummonBtnNimblyClick)
                                      .NIMBLY_ON(W, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAddNimblyClick)
                                      .NIMBLY_ON(W, OnBackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void summonNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // The position in each array is the index in the window's list, so these orders must match the
  // asset.
  plat::LiveRef<plat::ui::Label>* labels[] = {&wuJiangName, &soulCount, &btnLabel, &pos, &qualityLv};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&talent, &country, &icon, &frame, &qualityIcon};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = lists->At<plat::ui::Sprite>("sprites", i);
  slider = lists->At<plat::ui::Slider>("sliders", 0);
  wuJAbilitySliders.clear();
  // Slider 0 is the soul bar; the ability bars follow from 1.
  for (size_t i = 1; i <= kAbilities; ++i) wuJAbilitySliders.emplace_back(lists->At<plat::ui::Slider>("sliders", i));
  summonBtn = lists->ObjectAt("buttons", 0);
  auto obj = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  skills.clear();
  // Missing cells are skipped, and a cell's place in the vector ends its skill's name in
  // NimblyLoadWuJiangDetail.
  for (size_t i = 0; i < kSkills; ++i)
    if (plat::SceneObject* o = obj(i).get()) skills.emplace_back(o->GetOrAddComponent<NimblySummonSkillProp>());
  if (plat::SceneObject* o = obj(4).get()) wuJiangList = o->GetOrAddComponent<SummonWuJiangList>();
  goDetail = obj(5);
  goHint = obj(6);
  result = obj(7);
  goContinue = obj(8);
  goContinueHint = obj(9);
  stretch = obj(10);
  stars.clear();
  for (size_t i = 0; i < kStars; ++i) stars.push_back(obj(18 + i));
  backgroundObj = obj(25);
  allHint = obj(26);
  countryHints.clear();
  // The hint of country c is object 27 + c, so country 2 has object 29. A slot is kept even for a
  // missing object, because NimblyLoadHint indexes this vector by country.
  for (size_t i = 0; i < kCountries; ++i) countryHints.push_back(obj(27 + i));
  uiFx = lists->At<UI3DFX>("effects", 0);
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  // The list and the page table keep these callbacks, so they hold a LiveRef instead of this.
  plat::LiveRef<W> self(this);
  if (SummonWuJiangList* l = wuJiangList.get())
    l->OnDetailNimblyClick([self](const WuJiangBasePtr& g) {
      if (W* w = self.get()) w->NimblyLoadWuJiangDetail(g);
    });
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->OnPageChange(index, tab);
    };
}

void summonNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void summonNimblyUIManager::NimblyDeActive() {
  // The routines stop before the model is destroyed, so the idle loop does not take another step
  // on it.
  StopRoutine(kAniTask);
  StopRoutine(kBirdTask);
  if (plat::SceneObject* m = currentObj.get()) plat::Destroy(m);
  currentObj = nullptr;
  growth::DestroyModelCamera(cfwCam);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void summonNimblyUIManager::NimblyDoEnable() {
  // A camera left from an earlier enabling is kept.
  if (!cfwCam) cfwCam = growth::CreateModelCamera(growth::ModelCamera::Summon);
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void summonNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  if (currentObj)
    if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->HideAll3DModel();
  // The camera is only hidden, not destroyed; NimblydoUnhide shows it again.
  SetShown(cfwCam.get(), false);
}

void summonNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  SetShown(cfwCam.get(), true);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kSceneName, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
  // The model was hidden along with the window and is loaded anew, so it also matches a selection
  // that changed meanwhile.
  NimblyReload3DWuJiang();
  NimblyDoShow3D();
}

void summonNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  SetShown(backgroundObj.get(), false);
}

void summonNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  SetShown(backgroundObj.get(), false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kSceneName, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
  // This step also runs from NimblydoUnhide; stopping first keeps two bird routines from running
  // side by side.
  StopRoutine(kBirdTask);
  StartRoutine(kBirdTask, LoadBird());
}

void summonNimblyUIManager::TakeOwned() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::vector<WuJiangBasePtr> owned;
  // The callback writes into the local list, and the list is read right after the call, so this
  // counts on NimblyInitSummon answering before it returns.
  if (h)
    h->NimblyInitSummon([&owned](std::vector<std::shared_ptr<WuJiangBase>> list) { owned = std::move(list); },
                        nullptr);
  // New records replace the old list while currentWuJiang still points at a former one; callers
  // that keep the selection follow up with FindIndex.
  wujiangs = NimblyGetAllWuJiang(owned);
  NimblySortList(wujiangs);
}

void summonNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  TakeOwned();
  std::string first;
  // The optional first parameter names the general to select; without it the window opens on the
  // tab of all generals.
  if (pars && !pars->empty() && (*pars)[0].IsText()) first = (*pars)[0].AsText();
  // The row asset is cached together with the scene, so that the list can be filled as soon as the
  // callback runs.
  std::vector<std::string> assets = {SummonWuJiangList::kRowAsset};
  NimblyAssetHelper::NimblyAddScene(assets, kSceneName, LightmapTime::Day);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, first, done] {
    W* w = self.get();
    if (w) {
      for (auto* o : {w->result.get(), w->goContinue.get(), w->goContinueHint.get(), w->stretch.get()}) SetShown(o, false);
      if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(kSceneName);
      // The groups have to exist before a tab is chosen, since the list of a country is read from
      // them.
      w->NimblyLoadWuJCache();
      w->NimblyLoadValue();
      if (!first.empty()) {
        // Cleared first, so a name that is not found can't leave an earlier selection in place.
        w->currentWuJiang = nullptr;
        for (const auto& g : w->wujiangs)
          if (g && g->name == first) {
            w->currentWuJiang = g;
            break;
          }
        if (!w->currentWuJiang) WarnOnce("first", first, first + " is not among the candidates; the first general is shown");
        w->curCountry = kAllTab;
        // Only a general that was found is looked for in the list; otherwise row 0 is checked.
        w->needCheckCur = w->currentWuJiang != nullptr;
        w->NimblyUpdateWuJiangList();
      } else if (UIPageTable* t = w->pageTable.get()) {
        t->Check(kAllTab, true);
      } else {
        w->OnPageChange(kAllTab, nullptr);
      }
    }
    // Called even when the window has gone, so the opener is not left waiting.
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, assets);
  else cached();
}

void summonNimblyUIManager::NimblyAfterReloadValue() {
  TakeOwned();
  NimblyLoadValue();
}

// ---- candidates ----

std::vector<WuJiangBasePtr> summonNimblyUIManager::NimblyGetAllWuJiang(const std::vector<WuJiangBasePtr>& owned) {
  std::vector<WuJiangBasePtr> out;
  out.reserve(owned.size());
  // The views point into the names of records held by out, so those records must live, and keep
  // their names, for as long as the set is used.
  std::unordered_set<std::string_view> listed;
  for (const auto& g : owned)
    if (g) {
      // Owned generals go in first, which makes the loop below skip their names in the table.
      out.push_back(g);
      listed.insert(g->name);
    }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  auto table = ResTableContainer::GetTable(growth::kStartAniTable);
  const auto names = table ? table->GetCol("actorName") : std::nullopt;
  // Without the system info or the table's column the list holds the owned generals alone.
  if (!sys || !names) return out;
  const std::unordered_set<std::string_view> shown(sys->showWuJiangs.begin(), sys->showWuJiangs.end());
  // The cached summaries by name, for their souls (one pass over the cache, not one per general).
  std::unordered_map<std::string_view, const WuJiangBase*> cached;
  for (const auto& g : h->wuJCache.wuJiangs)
    if (g) cached.emplace(g->name, g.get());
  for (const std::string& name : *names) {
    // A table name is offered only if the server's list shows it and it is not listed yet; that
    // also drops a name the table holds twice.
    if (!shown.count(name) || listed.count(name)) continue;
    // A stand-alone record for a general not owned: souls from the cached summary, or 0 without
    // one, and price, stars and country from the "actor" row.
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->isWuJiang = false;
    const auto c = cached.find(name);
    g->soulCount = c != cached.end() ? c->second->soulCount : 0;
    g->soulRescruit = ActorInt(name, "soulRescruit");
    g->star = ActorInt(name, "initialstar");
    g->county = ActorInt(name, "country");
    out.push_back(std::move(g));
    // g is empty after the move, so the name is taken from the stored record, which also keeps the
    // view valid.
    listed.insert(out.back()->name);
  }
  return out;
}

int32_t summonNimblyUIManager::QualityOf(const std::string& general) {
  const std::string cell = ActorCell(general, "quality");
  // A cell that can't be read is noted once and sorts like quality 0, below any positive quality.
  const auto q = WholeNumber(cell);
  if (!q) WarnOnce("quality", general, general + ": its \"quality\" cell is no whole number; it counts as 0");
  return q.value_or(0);
}

int summonNimblyUIManager::Compare(const WuJiangBase& x, const WuJiangBase& y, int32_t qx, int32_t qy) {
  // A negative result puts x first. Generals not owned come before owned ones, then ready ones
  // before those short of souls, then higher quality, then more stars: a ready general of quality
  // 2 stands before an unready one of quality 5.
  if (x.isWuJiang != y.isWuJiang) return x.isWuJiang ? 1 : -1;
  // Both have the same ownership by now, so this holds only when neither is owned.
  if (!x.isWuJiang || !y.isWuJiang) {
    const bool rx = Ready(x), ry = Ready(y);
    if (rx != ry) return rx ? -1 : 1;
  }
  if (qx != qy) return qx > qy ? -1 : 1;
  if (x.star != y.star) return x.star > y.star ? -1 : 1;
  // A tie, for which std::sort promises no particular order.
  return 0;
}

void summonNimblyUIManager::NimblySortList(std::vector<WuJiangBasePtr>& list) {
  // Each general's quality read once, sorted beside it.
  struct Entry {
    int32_t quality;
    WuJiangBasePtr g;
  };
  std::vector<Entry> entries;
  entries.reserve(list.size());
  for (auto& g : list)
    if (g) {
      // Read before the move below empties g. Null entries are dropped here, and the grouping and
      // the list code rely on that when they use each record untested.
      const int32_t q = QualityOf(g->name);
      entries.push_back({q, std::move(g)});
    }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return Compare(*a.g, *b.g, a.quality, b.quality) < 0; });
  list.clear();
  for (auto& e : entries) list.push_back(std::move(e.g));
}

std::map<int32_t, std::vector<WuJiangBasePtr>> summonNimblyUIManager::GroupByCountry(
    const std::vector<WuJiangBasePtr>& list) {
  std::map<int32_t, std::vector<WuJiangBasePtr>> groups;
  // The records are shared with the source list, not copied, and each group keeps the sorted
  // order.
  for (const auto& g : list) groups[g->county].push_back(g);
  return groups;
}

void summonNimblyUIManager::NimblyLoadWuJCache() {
  wuJCache = GroupByCountry(wujiangs);
  NimblyLoadHint();
}

void summonNimblyUIManager::NimblyLoadHint() {
  bool any = false;
  for (int32_t c = 0; c < kCountries; ++c) {
    bool on = false;
    // A country without generals has no group, and its hint is then switched off.
    if (auto it = wuJCache.find(c); it != wuJCache.end())
      on = std::any_of(it->second.begin(), it->second.end(), [](const WuJiangBasePtr& g) { return !g->isWuJiang && Ready(*g); });
    SetShown(countryHints[static_cast<size_t>(c)].get(), on);
    // The hint for all generals lights as soon as one country's hint does.
    any = any || on;
  }
  SetShown(allHint.get(), any);
}

void summonNimblyUIManager::NimblyLoadValue() {
  // Exactly one of the two is shown: the detail with candidates, the hint without.
  SetShown(goDetail.get(), !wujiangs.empty());
  SetShown(goHint.get(), wujiangs.empty());
}

// ---- the list and the detail ----

void summonNimblyUIManager::OnPageChange(int32_t index, plat::SceneObject*) {
  curCountry = index;
  // A change of tab starts at the first row instead of searching for the former selection.
  needCheckCur = false;
  NimblyUpdateWuJiangList();
}

void summonNimblyUIManager::NimblyUpdateWuJiangList() {
  if (curCountry == kAllTab) {
    curPosWuJiangs = wujiangs;
  } else {
    auto it = wuJCache.find(curCountry);
    // A country nobody belongs to gives an empty list, and then no row is checked below.
    curPosWuJiangs = it != wuJCache.end() ? it->second : std::vector<WuJiangBasePtr>();
  }
  // Row 0 is the fallback when no selection is to be kept or the current general is not in this
  // tab.
  checkIndex = 0;
  if (needCheckCur && currentWuJiang)
    for (size_t i = 0; i < curPosWuJiangs.size(); ++i)
      if (curPosWuJiangs[i]->name == currentWuJiang->name) {
        checkIndex = static_cast<int32_t>(i);
        break;
      }
  SummonWuJiangList* l = wuJiangList.get();
  if (!l) return;
  l->UpdateList(curPosWuJiangs, 0, false);
  l->Reposition();
  // The row is checked after the list has been filled and laid out; the bound covers an empty tab.
  if (static_cast<size_t>(checkIndex) < curPosWuJiangs.size()) l->NimblyCheckedValue(curPosWuJiangs[checkIndex]);
}

void summonNimblyUIManager::NimblyLoadWuJiangDetail(const WuJiangBasePtr& g) {
  if (!g) return;
  currentWuJiang = g;
  // Off during NimblyDoUpdateValue, so refreshed numbers do not make the model load again.
  if (reload3d) NimblyReload3DWuJiang();
  const std::string title = L(ActorCell(g->name, "title"));
  std::string format = "[ffffff]{0}[-]";
  // Owned or ready generals take a localised colour format, chosen by awakening or break level:
  // level 2 uses "breakcolorwhite_2". The others stay plain white.
  if (g->isWuJiang || Ready(*g))
    format = g->isAwake ? L("breakcolorAwake_0") : L("breakcolorwhite_" + std::to_string(g->breakLevel));
  SetText(wuJiangName, StringFormatArgs(format, title));
  SetText(pos, L(ActorCell(g->name, "orientation")));
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(g->name));
  if (plat::ui::Sprite* q = qualityIcon.get()) q->SetSpriteName(ActorCell(g->name, "qualityIcon"));
  SetText(qualityLv, ActorCell(g->name, "quality"));
  const Abilities& a = AbilitiesOf(g->name);
  for (size_t i = 0; i < kAbilities && i < wuJAbilitySliders.size(); ++i) SetSlider(wuJAbilitySliders[i], a[i]);
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].get(), static_cast<int32_t>(i) < g->star);
  static const char* const kCountrySprites[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
  // A country outside the range leaves the former sprite instead of reading past the array.
  if (g->county >= 0 && g->county < kCountries)
    if (plat::ui::Sprite* c = country.get()) c->SetSpriteName(kCountrySprites[g->county]);
  // The prefix is cut only when it is there: "wujiang_x" gives "x", and the cells bind "x0", "x1"
  // and so on.
  const std::string base = g->name.starts_with(kGeneralPrefix) ? g->name.substr(kGeneralPrefix.size()) : g->name;
  for (size_t i = 0; i < skills.size(); ++i)
    if (NimblySummonSkillProp* s = skills[i].get()) s->NimblyBindValue(base + std::to_string(i), kSkillLogo, kSkillStartHeight);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t maxStar = h && h->sysInfo ? h->sysInfo->maxWuJiangStar : 0;
  if (g->isWuJiang) {
    // At the highest star there is no next price, so the text is blank and the bar full.
    if (g->star == maxStar) {
      SetText(soulCount, "");
      SetSlider(slider, 1);
    } else {
      // An owned general counts towards its next star: 45 of 60 souls show "45/60" and a bar of
      // 0.75.
      SetText(soulCount, std::to_string(g->soulCount) + "/" + std::to_string(g->nextStarupSoul));
      SetSlider(slider, Share(g->soulCount, g->nextStarupSoul));
    }
    SetText(btnLabel, L("summon_haswujiang"));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(summonBtn.get(), false, false);
  } else {
    // A general not owned counts towards the price of summoning instead, and the button is enabled
    // once Ready holds.
    SetText(soulCount, std::to_string(g->soulCount) + "/" + std::to_string(g->soulRescruit));
    SetSlider(slider, Share(g->soulCount, g->soulRescruit));
    SetText(btnLabel, L("summon"));
    NimblyButtonHelper::NimblySetButtonEnabledOrange(summonBtn.get(), Ready(*g), true);
  }
}

void summonNimblyUIManager::MoveBefore() {
  // Stops at the first row without wrapping round; the empty test keeps the index below valid.
  if (checkIndex <= 0 || curPosWuJiangs.empty()) return;
  --checkIndex;
  if (SummonWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(curPosWuJiangs[checkIndex]);
}

void summonNimblyUIManager::MoveNext() {
  // With three rows, index 2 is the last: 2 + 1 reaches the size and nothing moves. An empty list
  // stops here as well.
  if (checkIndex + 1 >= static_cast<int32_t>(curPosWuJiangs.size())) return;
  ++checkIndex;
  if (SummonWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(curPosWuJiangs[checkIndex]);
}

int32_t summonNimblyUIManager::FindIndex(const std::string& name) {
  // Besides finding the index, this points currentWuJiang at the record of that name in the
  // rebuilt list. Without a match the selection stays and 0 is returned, which looks the same as a
  // match in row 0.
  for (size_t i = 0; i < wujiangs.size(); ++i)
    if (wujiangs[i]->name == name) {
      currentWuJiang = wujiangs[i];
      return static_cast<int32_t>(i);
    }
  return 0;
}

void summonNimblyUIManager::NimblyDoUpdateValue() {
  // Set for the whole refresh, because the detail is drawn along the way and the model should
  // stay.
  reload3d = false;
  // Keeps the current general checked when the list is filled again.
  needCheckCur = true;
  TakeOwned();
  NimblyLoadWuJCache();
  // The current general by name in the rebuilt candidates (a summoned general is now the cache's
  // own summary).
  if (currentWuJiang) FindIndex(currentWuJiang->name);
  NimblyUpdateWuJiangList();
  if (currentWuJiang) NimblyLoadWuJiangDetail(currentWuJiang);
  // Switched on again last, so the next selection loads its model.
  reload3d = true;
}

// ---- summoning ----

bool summonNimblyUIManager::NimblyCheckSoul() const {
  // Without a selection this answers true, so the caller has to test for one itself; the summon
  // handler does so first.
  if (!currentWuJiang || currentWuJiang->soulCount >= currentWuJiang->soulRescruit) return true;
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L("summonsoulnotenough"), 2.0f, 0.5f);
  return false;
}

void summonNimblyUIManager::OnSummonBtnNimblyClick(plat::SceneObject*) {
  // An owned general can't be summoned again; the click ends here whatever the button looks like.
  if (!currentWuJiang || currentWuJiang->isWuJiang) return;
  if (!NimblyCheckSoul()) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The item-use report carries none of its values to the host.
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  // Copied, because the selection may have changed by the time the reply comes.
  const std::string name = currentWuJiang->name;
  plat::LiveRef<W> self(this);
  h->NimblySummonWuJiang(
      name,
      [self, name](bool success) {
        W* w = self.get();
        if (!w || !success) return;
        w->needCheckCur = false;
        // The idle loop of the model tests this flag; the next model load sets it to true again.
        w->showRandomAction = false;
        SetShown(w->stretch.get(), true);
        w->NimblyDoUpdateValue();
        // Read after the refresh, so the star comes from the rebuilt record.
        const int32_t star = w->currentWuJiang ? w->currentWuJiang->star : 0;
        // The reward window takes a list of items as its first parameter, so this array is wrapped
        // in a second one below.
        plat::ValueArray list;
        list.emplace_back(std::make_shared<NimblyShowWuJiangItem>(name, star, true));
        w->NimblyShowWindowWithOthersHide(w->sceneObject(), ShowWujiangNimblyUIManager::kWindowName,
                                          plat::ValueArray{plat::Value(std::move(list))}, false, nullptr);
      },
      nullptr);
}

void summonNimblyUIManager::OnAddNimblyClick(plat::SceneObject*) {
  if (!currentWuJiang) return;
  plat::LiveRef<W> self(this);
  const std::string name = currentWuJiang->name;
  // The guide gets the soul item, here "soul_" before the general's name, the number of souls
  // needed, a callback that refreshes this window, and the general's name.
  NimblyShowWindow(sceneObject(), "ui_win_dropguide",
                   plat::ValueArray{plat::Value("soul_" + name), plat::Value(currentWuJiang->soulRescruit),
                                    BoxedAction::Make([self] {
                                      if (W* w = self.get()) w->NimblyDoUpdateValue();
                                    }),
                                    plat::Value(name)},
                   true, nullptr);
}

void summonNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (!currentWuJiang) return;
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(currentWuJiang->name)},
                                 true, nullptr);
}

void summonNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject*) {
  for (auto* o : {result.get(), goContinue.get(), goContinueHint.get()}) SetShown(o, false);
  TakeOwned();
  NimblyLoadValue();
  if (currentWuJiang) {
    // TakeOwned has replaced the records, so the selection is found again before the list is asked
    // to check it.
    FindIndex(currentWuJiang->name);
    if (SummonWuJiangList* l = wuJiangList.get()) l->NimblyCheckedValue(currentWuJiang);
  }
}

void summonNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// ---- the 3D view ----

void summonNimblyUIManager::NimblyReload3DWuJiang() {
  // The old model goes first, so two models never stand in the scene together.
  NimblyRecycle3DModel();
  NimblyLoad3DWuJiang();
}

void summonNimblyUIManager::NimblyRecycle3DModel() {
  // The loop stops and the reference is dropped before the models are recycled, so neither is left
  // with a recycled object.
  StopRoutine(kAniTask);
  currentObj = nullptr;
  growth::RecycleModels();
}

void summonNimblyUIManager::NimblyLoad3DWuJiang() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !currentWuJiang) return;
  const std::string name = currentWuJiang->name;
  const growth::StartAniRow row = growth::ReadStartAniRow(name);
  const std::vector<std::string> actions = growth::IdleLoopActions(growth::IdleLoopRow::Summon, name);
  // Each load takes the next number. If general A starts as 1 and B as 2 before A is ready, A's
  // test compares 1 with 2 and its model is dropped, whatever order the two loads finish in.
  const uint64_t serial = ++loadSerial_;
  plat::LiveRef<W> self(this);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  // A later selection's load wins: this model is then not shown.
  growth::LoadWindowModel(
      self, name, row, {0, -15, 0}, actions, true, [self, serial] { return self && serial == self->loadSerial_; },
      [self, helper, actions, name](plat::SceneObject* m) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        w->currentObj = m;
        // Set before the loop starts, since the loop's predicate reads it and a summon may have
        // cleared it.
        w->showRandomAction = true;
        // A loop still running for an earlier model ends here before the new one starts.
        w->StopRoutine(kAniTask);
        w->StartRoutine(kAniTask, growth::IdleLoop(plat::LiveRef<plat::SceneObject>(m), actions, growth::IdleLoopRow::Summon,
                                                   [self] { return self && self->showRandomAction; }));
        x->LoadWuJiangFx(m, name, kFxStar, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, true);
      });
}

plat::Routine summonNimblyUIManager::LoadBird() {
  static const std::vector<std::string> kAssets = {"mod_job102_npc300", "mat_job102_npc300_all", "job102_fly1",
                                                   "job102_stand1", "job102_fly2"};
  ObjectCache* cache = ObjectCache::instance();
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!cache || !h) co_return;
  // Shared with the callback, which may run after this routine has been stopped.
  auto cached = std::make_shared<bool>(false);
  cache->CacheAssets(false, kGroup, nullptr, [cached] { *cached = true; }, kAssets);
  // Each wait is made before its yield: GCC destroys the predicate made inside a yield's expression
  // once more when the routine is stopped at a later wait (the window closed while the bird flies).
  plat::Wait loaded = plat::WaitUntil([cached] { return *cached; });
  co_yield std::move(loaded);
  // Caching can end without the model having been found, so its presence is tested before an
  // object is made from it.
  if (!cache->IsCached(kAssets[0])) {
    WarnOnce("bird", kAssets[0], "the bird's model is not among the assets; no bird flies");
    co_return;
  }
  plat::LiveRef<plat::SceneObject> bird(cache->CreateObject(kAssets[0], true));
  if (!bird) co_return;
  if (plat::SceneObject* all = ModelWrapper::FindContaining(bird.get(), "_all")) {
    // The part whose name contains "_all" carries the body: it gets the body layer and the bird's
    // material.
    all->SetLayer(LayerManager::Body);
    MatBinder::Decorate(all, kAssets[1], true);
  }
  bird->SetParent(h->Root(), false);
  bird->SetLocalPosition({0, 0, 0});
  bird->SetLocalRotation(plat::Quat::Identity());
  bird->SetLocalScale({1, 1, 1});
  bird->SetActive(true);
  AnimationBehaviour* ani = bird->GetOrAddComponent<AnimationBehaviour>();
  // Slots 0, 1 and 2 are the three clips the loop below plays by number.
  ani->BindAni(0, kAssets[2], 0.1f);
  ani->BindAni(1, kAssets[3], 0.1f);
  ani->BindAni(2, kAssets[4], 0.1f);
  // The loop below waits for clips to end, so they have to go on running while the bird is out of
  // view.
  if (auto* anim = bird->GetComponentInChildren<plat::LegacyAnimation>(true)) anim->cullingType = plat::AnimationCulling::AlwaysAnimate;
  // One round plays clip 0 to its end, clip 1 for 5 seconds and clip 2 to its end, then rests 10
  // seconds. The rounds go on until the bird is gone or the routine is stopped.
  while (bird) {
    // A fresh flag for each round, so a late callback of an earlier round can't end this one's
    // wait.
    auto ended = std::make_shared<bool>(false);
    // Also ends when the bird is destroyed, because its end callback might then never come.
    plat::Wait flown = plat::WaitUntil([ended, bird] { return *ended || !bird; });
    ani->PlayAnimationOnce(0, nullptr, nullptr, [ended] { *ended = true; }, true, 1.0f);
    co_yield std::move(flown);
    // ani is a plain pointer to a component of the bird, so the bird is tested after a wait before
    // ani is used again.
    if (!bird) co_return;
    ani->Play(1, true, true);
    co_yield plat::WaitSeconds(5);
    if (!bird) co_return;
    *ended = false;
    // The flag is reset before this wait is made; left true from the first clip, it would end the
    // wait at once.
    plat::Wait landed = plat::WaitUntil([ended, bird] { return *ended || !bird; });
    ani->PlayAnimationOnce(2, nullptr, nullptr, [ended] { *ended = true; }, true, 1.0f);
    co_yield std::move(landed);
    co_yield plat::WaitSeconds(10);
  }
}
