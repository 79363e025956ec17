/*
 * Shows the damage and healing of a finished match side by side, and supplies the asset caching,
 * bar share and head binding that rows share. Opening takes the records from the first parameter,
 * caches the row asset and only then chooses a record and a statistic. From then on one page table
 * switches curRecord and the other indexStatistics, and each switch refills both lists.
 * NimblyBindValue reads both fields, so they must be set before it runs.
 */
#include "battle/windows/hurtinfoNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/windows/detail/EndWidgets.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"

using namespace end_detail;
using hurtinfo_detail::CacheRow;

namespace {

constexpr const char* kBossPrefix = "wujiang_boss";

// The hurt records of an open parameter: an array of records (or one record).
std::vector<std::shared_ptr<NimblyHurtRecord>> RecordsOf(const plat::Value& v) {
  // Entries that are not hurt records are skipped, so the result holds no null and may be shorter
  // than the array. Any other kind of value gives an empty list.
  std::vector<std::shared_ptr<NimblyHurtRecord>> out;
  if (auto one = v.As<NimblyHurtRecord>()) {
    out.push_back(std::move(one));
  } else if (v.IsArray()) {
    for (const plat::Value& e : v.AsArray())
      if (auto r = e.As<NimblyHurtRecord>()) out.push_back(std::move(r));
  }
  return out;
}

// Caches the row asset in the window's group, then continues (at once without a cache).
}  // namespace

// ---- shared with the rows and the detail window (detail/HurtInfoSupport.h) ----

void hurtinfo_detail::CacheRow(UIManager* window, const std::string& row, std::function<void()> then) {
  ObjectCache* cache = ObjectCache::instance();
  // The continuation may run before this call returns, so a caller must store what it needs
  // beforehand.
  if (!cache) return then();
  plat::LiveRef<UIManager> self(window);
  cache->CacheAssets(false, window->GetGroupName(), nullptr, [self, then = std::move(then)] {
    // A window destroyed while the asset loads gets no continuation, so nothing that must happen
    // in every case belongs in it.
    if (self) then();
  }, {row});
}

// Gives the part of the common scale that a bar fills: 250 of 1000 gives 0.25. The scale test also
// avoids a division by zero. The quotient is not clamped, so it stays within 1 only while maxHurt
// is the largest value shown.
float NimblyHurtShare(int64_t value, int64_t maxHurt) {
  if (maxHurt <= 0) return 0;
  // Dividing in double keeps large totals exact until the end; a float holds every whole number
  // only up to 16777216.
  return static_cast<float>(static_cast<double>(value) / static_cast<double>(maxHurt));
}

void NimblyHurtHead::Bind(const NimblyHurtRecordItem& item) const {
  NimblyAtlasHelper::NimblyBindDropSprite(icon, item.wuJiangName, false);
  if (icon) icon->SetDimensions(60, 60);
  // Searching backwards from position 0 can match only at the start, so a name with the prefix
  // further in is no boss.
  const bool boss = item.wuJiangName.rfind(kBossPrefix, 0) == 0;
  // The stars are placed one depth above the talent icon, or at 0 when there is none.
  const int32_t depth = talent ? talent->depth + 1 : 0;
  if (boss) {
    // A boss takes its frame colour from the actor table and shows no stars; its record's
    // breakLevel and star are not used.
    NimblyStarHelper::NimblyBindHeadFrame(headFrame, ResTableFullNameWrapper::GetIntItem("actor", item.wuJiangName, "qualitycolor"),
                                          false);
    NimblyStarHelper::NimblyShowStar(starRoot, 0, depth, {0, 0, 0}, {9, 0, 0}, 11, true, true);
  } else {
    NimblyStarHelper::NimblyBindHeadFrame(headFrame, item.breakLevel, false);
    NimblyStarHelper::NimblyShowStar(starRoot, item.star, depth, {0, 0, 0}, {9, 0, 0}, 11, true, true);
  }
  if (headFrame) headFrame->SetDimensions(65, 65);
  if (talent) talent->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(item.wuJiangName));
  // A level below 1 shows as blank text instead of a number.
  SetText(level, item.level < 1 ? std::string() : std::to_string(item.level));
}

// ---- the statistics window ----

void hurtinfoNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hurtinfoNimblyUIManager>("hurtinfoNimblyUIManager");
}

const UIHandlers& hurtinfoNimblyUIManager::Handlers() const {
  using W = hurtinfoNimblyUIManager;
  // Built once, on the first call, starting from the base table so that the inherited handlers
  // remain available.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnmyDetailNimblyClick)
                                      .NIMBLY_ON(W, OnenemyDetailNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void hurtinfoNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = ShowShadow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (plat::SceneObject* o = lists->ObjectAt("objects", 0)) {
    myList = o->GetOrAddComponent<NimblyHurtInfoList>();
    myList->IsEnemy = false;
  }
  if (plat::SceneObject* o = lists->ObjectAt("objects", 1)) {
    enemyList = o->GetOrAddComponent<NimblyHurtInfoList>();
    enemyList->IsEnemy = true;
  }
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  pageType = lists->At<UIPageTable>("pageTables", 1);
  myDesp = lists->At<plat::ui::Label>("labels", 0);
  enemyDesp = lists->At<plat::ui::Label>("labels", 1);
  // The tables keep the callbacks below, so these hold a live reference and do nothing once the
  // window is gone.
  plat::LiveRef<hurtinfoNimblyUIManager> self(this);
  if (UIPageTable* t = pageTable.get()) {
    t->Init();
    // Items are appended, so this method counts on running once per window object; a second run
    // would list each tab twice.
    for (const auto& p : t->pages) pageItems.push_back(p);
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (self) self->NimblyOnPageChanged(index, page);
    };
  }
  if (UIPageTable* t = pageType.get()) {
    t->Init();
    t->doOnShow = [self](int32_t index, plat::SceneObject* page) {
      if (self) self->NimblyShowPageInfo(index, page);
    };
  }
}

void hurtinfoNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &hurtinfoNimblyUIManager::OnCloseBtnNimblyClick);
}

void hurtinfoNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  hurtRecords = pars && !pars->empty() ? RecordsOf((*pars)[0]) : std::vector<std::shared_ptr<NimblyHurtRecord>>();
  // The shared pointer lets the copyable, non-mutable callback below move onFinished out. It can
  // be used once, as a second run would find it moved from.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<hurtinfoNimblyUIManager> self(this);
  CacheRow(this, NimblyHurtInfoList::kRowAsset, [self, done] {
    if (self) self->Show(std::move(*done));
  });
}

void hurtinfoNimblyUIManager::Show(InitShowDone onFinished) {
  // Set before any table is checked, because a page change binds the lists by this field.
  indexStatistics = kDamage;
  if (hurtRecords.size() <= 1) {
    if (UIPageTable* t = pageTable.get()) t->sceneObject()->SetActive(false);
    // A match without records shows two empty sides.
    curRecord = hurtRecords.empty() ? std::make_shared<NimblyHurtRecord>() : hurtRecords[0];
    NimblyBindValue();
  } else {
    if (UIPageTable* t = pageTable.get()) t->sceneObject()->SetActive(true);
    // Tabs without a fight are hidden: with three records and five items, items 0 to 2 stay
    // visible.
    for (size_t i = 0; i < pageItems.size(); ++i)
      if (UIPageItem* item = pageItems[i].get()) item->sceneObject()->SetActive(i < hurtRecords.size());
    // curRecord is not assigned in this branch; it is set by NimblyOnPageChanged through the
    // table's doOnShow.
    if (UIPageTable* t = pageTable.get()) t->Check(0, true);
  }
  if (UIPageTable* t = pageType.get())
    t->Check(indexStatistics, true);
  else
    NimblyShowPageInfo(indexStatistics, nullptr);
  onFinished();
}

void hurtinfoNimblyUIManager::NimblyShowPageInfo(int32_t index, plat::SceneObject*) {
  // An index other than the two statistics is stored too, but then the captions stay and
  // NimblyBindValue leaves the lists as they are.
  indexStatistics = index;
  if (index == kDamage || index == kHealing) {
    const std::string caption = SysDelegate::Localised(index == kDamage ? "hurtinfo_hurt" : "hurtinfo_treate");
    SetText(myDesp.get(), caption);
    SetText(enemyDesp.get(), caption);
  }
  NimblyBindValue();
  Animate();
}

void hurtinfoNimblyUIManager::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  // Rejects a tab that has no record behind it, so curRecord keeps its last valid value.
  if (index < 0 || static_cast<size_t>(index) >= hurtRecords.size()) return;
  curRecord = hurtRecords[static_cast<size_t>(index)];
  NimblyBindValue();
  Animate();
}

void hurtinfoNimblyUIManager::Animate() {
  for (NimblyHurtInfoList* l : {myList.get(), enemyList.get()})
    if (l) {
      l->Reposition();
      l->StartMove();
    }
}

// Finds the largest damage over both sides, so that bars of either side can be compared. With 300
// and 800 against 500 the scale is 800, and the 500 fills 0.625. Null entries are skipped and two
// empty sides give 0.
int64_t hurtinfoNimblyUIManager::NimblyMaxVal(const std::vector<NimblyHurtRecordItemPtr>& my,
                                             const std::vector<NimblyHurtRecordItemPtr>& enemy) {
  int64_t m = 0;
  for (const auto* side : {&my, &enemy})
    for (const auto& e : *side)
      if (e) m = std::max(m, e->hurt);
  return m;
}

// Does the same for healing, by totalTreatmen.
int64_t hurtinfoNimblyUIManager::NimblyMaxTreatVal(const std::vector<NimblyHurtRecordItemPtr>& my,
                                                  const std::vector<NimblyHurtRecordItemPtr>& enemy) {
  int64_t m = 0;
  for (const auto* side : {&my, &enemy})
    for (const auto& e : *side)
      if (e) m = std::max(m, e->totalTreatmen);
  return m;
}

void hurtinfoNimblyUIManager::NimblyBindValue() {
  if (indexStatistics != kDamage && indexStatistics != kHealing) return;
  if (!curRecord) return;
  const bool damage = indexStatistics == kDamage;
  const int64_t scale = damage ? NimblyMaxVal(curRecord->myHurts, curRecord->enemyHurts)
                               : NimblyMaxTreatVal(curRecord->myHurts, curRecord->enemyHurts);
  auto bind = [&](NimblyHurtInfoList* l, const std::vector<NimblyHurtRecordItemPtr>& side) {
    if (!l) return;
    // Scale and kind are set before UpdateList, so that they already fit the rows it fills.
    l->MaxHurt = scale;
    l->isHurt = damage;
    // A copy is passed so that the record's own list stays untouched: curRecord is bound again on
    // a tab change and handed to the detail window.
    std::vector<NimblyHurtRecordItemPtr> rows = side;
    l->UpdateList(rows, 0, false);
  };
  bind(myList.get(), curRecord->myHurts);
  bind(enemyList.get(), curRecord->enemyHurts);
}

void hurtinfoNimblyUIManager::OnmyDetailNimblyClick(plat::SceneObject* sender) {
  // The detail gets the fight selected at the moment of the click, with 0 for the player's side.
  NimblyShowWindow(sender, kDetailWindow, plat::ValueArray{plat::Value(int32_t{0}), plat::Value(curRecord)}, false,
                   nullptr);
}

void hurtinfoNimblyUIManager::OnenemyDetailNimblyClick(plat::SceneObject* sender) {
  NimblyShowWindow(sender, kDetailWindow, plat::ValueArray{plat::Value(int32_t{1}), plat::Value(curRecord)}, false,
                   nullptr);
}

void hurtinfoNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
