// The fight-soul window: its set-up, the drawing of the slot and the pages, the button states and
// the feed preview. The requests and their replies are in eatsoulNimblyUIManagerActions.cpp.
#include "generals/growth/eatsoulNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/BoxedAction.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralListTables.h"
#include "generals/GeneralTables.h"
#include "generals/WuJiangFight.h"
#include "generals/FightGain.h"
#include "generals/growth/detail/FightSoulSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/FightSoulType.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using W = eatsoulNimblyUIManager;
using generals_detail::L;
using widget_steps::SetShown;
using widget_steps::SetText;

// Gives null for a widget that is not bound or no longer there, so a list of objects to show or
// hide can be built without testing each entry.
template <class T>
plat::SceneObject* ObjectOf(const plat::LiveRef<T>& w) {
  return w ? w->sceneObject() : nullptr;
}

void EnableButton(const plat::LiveRef<plat::SceneObject>& button, bool on) {
  if (plat::SceneObject* b = button.get()) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, on);
}

void SetBar(const plat::LiveRef<plat::ui::Slider>& bar, float value) {
  if (plat::ui::Slider* s = bar.get()) s->SetValueSilently(value);
}

// The share of the next level's need; a need of 0 or less reads as a full bar.
float Share(int64_t have, int64_t need) {
  // The division is done in floating point because whole numbers would cut the share to 0: 30 of
  // 120 gives 0.25.
  return need > 0 ? static_cast<float>(static_cast<double>(have) / static_cast<double>(need)) : 1.0f;
}

// Reads as 0 while the server's settings are not there. NimblyupdateLevel then returns before
// drawing a preview, since no soul's level from 0 up is below that cap.
int32_t ServerMaxLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->sysInfo ? h->sysInfo->fightSoulMaxLevel : 0;
}

// A "zhanhunadd" cell as the value's one or two numbers; absent when the cell is empty or a part
// of it is no number.
std::optional<std::vector<float>> AddValues(const std::string& cell) {
  // Splits at the commas: "12,3.5" gives 12 and 3.5, "12" gives the single value 12, and "12,x"
  // gives nothing at all. A returned list therefore holds at least one value, which
  // NimblyupdateLevel relies on when it reads the first.
  if (cell.empty()) return std::nullopt;
  std::vector<float> values;
  size_t start = 0;
  while (true) {
    const size_t comma = cell.find(',', start);
    const std::string_view part = std::string_view(cell).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // NaN as the fallback tells a part that failed to parse from a real 0.
    const float v = LocalUtils::Utils::TryParse(part, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(v)) return std::nullopt;
    values.push_back(v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

}  // namespace

void eatsoulNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& eatsoulNimblyUIManager::Handlers() const {
  // Built once, on the first call, and shared by all windows of this class; it starts from the
  // base window's table, so the inherited handlers stay in place.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnEquipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnEatBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSelectBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSuccessCloseNimblyClick)
                                      .NIMBLY_ON(W, OnSuccessStretchNimblyClick);
  return table;
}

// ---- window steps ----

void eatsoulNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // A field's place in each of these arrays is its index in the window's widget list. Inserting or
  // moving an entry shifts the fields after it to other widgets, so the order here has to change
  // together with the window's lists.
  plat::LiveRef<plat::ui::Label>* labels[] = {&level1,     &level2,      &expVal,     &title,      &addVal,
                                              &pinZhi,     &capacity,    &eatExp,     &tip,        &lbEat,
                                              &equipBtnTitle, &successType, &fromLevel1, &fromLevel2, &fromAddVal,
                                              &toLevel1,   &toLevel2,    &toAddVal,   &fightAdd};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&frame, &fightSoulIcon, &fromFrame, &fromIcon, &toFrame, &toIcon};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = lists->At<plat::ui::Sprite>("sprites", i);
  plat::LiveRef<plat::SceneObject>* objects[] = {&attr, &eatBtn, &selectBtn, &equipBtn, &successPanel, &fightAddPanel};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = lists->ObjectAt("objects", i);
  exp = lists->At<plat::ui::Slider>("sliders", 0);
  expFx = lists->At<UI3DFX>("effects", 0);
  levelUpFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  // The callbacks below are stored in other components, so they hold a live reference instead of
  // the bare pointer and do nothing once the window is gone.
  plat::LiveRef<W> self(this);
  // Object 6 is left out of the array above because the window keeps the list component on it, not
  // the object itself. The component is added here if the object does not have one yet.
  if (plat::SceneObject* l = lists->ObjectAt("objects", 6)) {
    auto* list = l->GetOrAddComponent<NimblyFightSoulList>();
    list->OnDetailNimblyClick([self](const NimblyCheckedFightSoulItemPtr& row) {
      if (W* w = self.get()) w->NimblyDoItemClick(row);
    });
    soulList = list;
  }
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  // Page changes reach the window through this callback, so a tab click and the Check call in
  // NimblyDoInitShow both end in DoOnPageShow.
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t page, plat::SceneObject* sender) {
      if (W* w = self.get()) w->DoOnPageShow(page, sender);
    };
}

void eatsoulNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void eatsoulNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyFightSoulList* l = soulList.get()) l->Reposition();
}

// Takes the general, the slot and the update action from the parameters, with a default for each
// one that is missing, and hides the two pop-up panels. Drawing waits until the list's row asset
// is cached.
void eatsoulNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  wuJiang = pars && !pars->empty() ? (*pars)[0].As<NimblyWuJiang>() : nullptr;
  pos = pars && pars->size() >= 2 ? (*pars)[1].AsInt32(0) : 0;
  onUpdate = pars && pars->size() >= 3 ? BoxedAction::From((*pars)[2]) : std::function<void()>();
  // The fight value at opening is the baseline that NimblyFightAdd compares with later.
  oldFightVal = wuJiang ? generals::Fight(*wuJiang) : 0;
  if (!wuJiang) plat::EngineLog::Warning("ui_win_eatsoul: opened without a general");
  SetShown(successPanel.get(), false);
  SetShown(fightAddPanel.get(), false);
  // Kept behind a shared pointer so that copies of the callback below all refer to the same
  // onFinished.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // If the window goes away while the asset loads, the drawing is skipped but onFinished is still
  // called, so whoever opened the window is not left waiting.
  auto cached = [self, done] {
    if (W* w = self.get()) {
      w->NimblyLoadDetail();
      // The tab of the current page shows it (the page table's show callback rebuilds it).
      if (UIPageTable* t = w->pageTable.get()) t->Check(w->index, true);
      else w->DoOnPageShow(w->index, nullptr);
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyFightSoulList::kRowAsset});
  else
    cached();
}

// ---- drawing ----

std::optional<int32_t> eatsoulNimblyUIManager::SoulRoom() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto row = h ? h->CurrentVIPLevelInfo() : nullptr;
  if (!row) return std::nullopt;
  return row->vipFightSoulNum;
}

std::shared_ptr<FightSoul> eatsoulNimblyUIManager::NimblyfindFightSoul(
    const std::vector<std::shared_ptr<FightSoul>>& fightSouls, int32_t slot) {
  for (const auto& f : fightSouls)
    if (f && f->pos == slot) return f;
  return nullptr;
}

// Looks the slot up afresh on each call, so it sees what the replies have changed in the general's
// record. A result that is not null has a soulItem too, which is why the callers use it without a
// further test.
std::shared_ptr<FightSoul> eatsoulNimblyUIManager::Slot() const {
  if (!wuJiang) return nullptr;
  auto slot = NimblyfindFightSoul(wuJiang->fightSouls, pos);
  return slot && slot->soulItem && slot->soulItem->type != FightSoulType::FightSoulType_None ? slot : nullptr;
}

void eatsoulNimblyUIManager::NimblyLoadDetail() {
  SetText(equipBtnTitle, L("FightSoul_unload"));
  EnableButton(equipBtn, true);
  SetText(tip, std::string());
  const auto slot = Slot();
  // These eight widgets only make sense with a soul in the slot; both branches below switch the
  // same list, so a widget hidden for an empty slot comes back when a soul is put in.
  plat::SceneObject* shown[] = {ObjectOf(fightSoulIcon), ObjectOf(level1), ObjectOf(level2), ObjectOf(exp),
                                ObjectOf(expVal),        attr.get(),       ObjectOf(addVal), ObjectOf(pinZhi)};
  if (!slot) {
    if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(0));
    for (plat::SceneObject* o : shown) SetShown(o, false);
    // The colour is written into the text as markup here, while a filled slot sets the label's own
    // colour further down.
    SetText(title, "[e52c2c]" + L("fightsoul_0_0") + "[-]");
    EnableButton(selectBtn, false);
    return;
  }
  // This has to be a copy, because the replies update the record in place and would change the
  // before side with it. A level-up panel must be filled before this method runs again, or both of
  // its sides show the new state.
  fromSoul.CopyFrom(*slot);
  for (plat::SceneObject* o : shown) SetShown(o, true);
  const FightSoulItem& soul = *slot->soulItem;
  // At the server's cap there is no next level to count towards, so the bar is full and the
  // numbers are blank.
  if (soul.level == ServerMaxLevel()) {
    SetBar(exp, 1);
    SetText(expVal, std::string());
  } else {
    SetBar(exp, Share(slot->curExp, slot->needExp));
    SetText(expVal, std::to_string(slot->curExp) + "/" + std::to_string(slot->needExp));
  }
  SetText(level1, std::to_string(soul.level));
  SetText(level2, NimblyStarHelper::NimblyLevelFormat(soul.level));
  SetText(addVal, growth_detail::SoulValue(soul));
  if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(soul.star));
  NimblyFightSoulHelper::BindIconSprite(fightSoulIcon.get(), soul.type, soul.star, soul.subType, false);
  SetText(title, growth_detail::SoulName(soul));
  if (plat::ui::Label* t = title.get()) t->color = NimblyFightSoulHelper::NimblyTypeColor(soul.type);
  SetText(pinZhi, L("fightsoulpinzhi_" + std::to_string(soul.star)));
  if (plat::ui::Label* p = pinZhi.get()) p->color = NimblyFightSoulHelper::NimblyStarColor(soul.star);
  EnableButton(selectBtn, true);
}

// Pages 2 to 5 split the souls without overlap: each soul is on page 1 and on exactly one of the
// others. The soul's kind is tested before its quality, so a red experience soul is on page 5 and
// not on page 2. A page number outside 1 to 5 keeps nothing.
bool eatsoulNimblyUIManager::filterFightsoul(int32_t page, const FightSoulItem& soul) {
  const bool expSoul = soul.type == FightSoulType::FightSoulType_Exp;
  switch (page) {
    case 1: return true;
    case 2: return !expSoul && soul.star == FightSoulStar::FightSoulStar_Red;
    case 3: return !expSoul && soul.star == FightSoulStar::FightSoulStar_Orange;
    case 4: return !expSoul && soul.star == FightSoulStar::FightSoulStar_Purple;
    case 5:
      return expSoul || (soul.star != FightSoulStar::FightSoulStar_Purple &&
                         soul.star != FightSoulStar::FightSoulStar_Orange && soul.star != FightSoulStar::FightSoulStar_Red);
    default: return false;
  }
}

std::vector<NimblyCheckedFightSoulItemPtr> eatsoulNimblyUIManager::PageRows(
    int32_t page, std::vector<std::shared_ptr<FightSoulItem>> souls) {
  // The kept souls are counted first because the block needs its final size before pointers into
  // it are given out; growing it later would move the rows and leave those pointers dangling.
  size_t kept = 0;
  for (const auto& s : souls)
    if (s && filterFightsoul(page, *s)) ++kept;
  std::vector<NimblyCheckedFightSoulItemPtr> out;
  if (kept == 0) return out;
  // The page's rows share one block: one allocation per rebuild instead of one per soul.
  auto block = std::make_shared<std::vector<NimblyCheckedFightSoulItem>>(kept);
  out.reserve(kept);
  size_t i = 0;
  for (auto& s : souls) {
    // This has to be the same test as in the counting pass, otherwise i would run past the end of
    // the block. It also has to come before the move below, which empties s.
    if (!s || !filterFightsoul(page, *s)) continue;
    NimblyCheckedFightSoulItem& row = (*block)[i++];
    row.soulItem = std::move(s);
    // Each pointer refers to one row but shares ownership of the whole block, so a single row held
    // elsewhere keeps all the rows of its page alive.
    out.emplace_back(block, &row);
  }
  return out;
}

// Rows are made anew on each call, so all ticks are lost when the page changes or is reloaded.
// That is why the feed text is cleared here and the eat button is worked out again at the end,
// once the new rows are in place.
void eatsoulNimblyUIManager::DoOnPageShow(int32_t page, plat::SceneObject*) {
  index = page;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  rows = h ? PageRows(page, h->NimblycheckFightSouls()) : std::vector<NimblyCheckedFightSoulItemPtr>();
  const int32_t held = h ? h->NimblyNimblyFightSoulCount() : 0;
  SetText(capacity, std::to_string(held) + "/" + std::to_string(SoulRoom().value_or(0)));
  SetText(eatExp, std::string());
  if (NimblyFightSoulList* l = soulList.get()) {
    std::vector<NimblyCheckedFightSoulItemPtr> shown = rows;
    l->UpdateList(shown, 0, false);
    l->Reposition();
  }
  NimblycheckEatBtnStatus();
}

// Reads the ticks from the current page's rows on each call and returns a list of its own, so
// callers may change ticks while they go through it. Each returned row has a soul.
std::vector<NimblyCheckedFightSoulItemPtr> eatsoulNimblyUIManager::Ticked() const {
  std::vector<NimblyCheckedFightSoulItemPtr> out;
  for (const auto& r : rows)
    if (r && r->soulItem && r->isChecked) out.push_back(r);
  return out;
}

// Searches the current page only; a soul that its filter left out gives null.
NimblyCheckedFightSoulItemPtr eatsoulNimblyUIManager::RowOf(int32_t soulId) const {
  for (const auto& r : rows)
    if (r && r->soulItem && r->soulItem->id == soulId) return r;
  return nullptr;
}

void eatsoulNimblyUIManager::Redraw(const NimblyCheckedFightSoulItemPtr& row) {
  if (NimblyFightSoulList* l = soulList.get()) l->NimblyUpdateValue(row);
}

// With othersOnly the window's own slot is passed over, because a change takes that soul out. If
// slot 2 holds a soul of kind 3, a change in slot 2 to another of kind 3 is no clash, but the same
// soul in slot 1 would be.
bool eatsoulNimblyUIManager::Wears(int32_t type, bool othersOnly) const {
  if (!wuJiang) return false;
  for (const auto& f : wuJiang->fightSouls) {
    if (!f || !f->soulItem || f->soulItem->type == FightSoulType::FightSoulType_None) continue;
    if (othersOnly && f->pos == pos) continue;
    if (f->soulItem->type == type) return true;
  }
  return false;
}

// With a soul in the slot, the number of ticks decides: none offers to unload, one offers a
// change, and more than one blocks the button with a tip. An empty slot goes on to the
// single-choice part below.
void eatsoulNimblyUIManager::NimblyCheckBtnStatus(const NimblyCheckedFightSoulItemPtr& clicked) {
  SetText(tip, std::string());
  const int32_t clickedType = clicked && clicked->soulItem ? clicked->soulItem->type : FightSoulType::FightSoulType_None;
  if (Slot()) {
    const size_t n = Ticked().size();
    if (n == 0) {
      SetText(equipBtnTitle, L("FightSoul_unload"));
      EnableButton(equipBtn, true);
    } else if (n > 1) {
      SetText(equipBtnTitle, L("FightSoul_equip"));
      EnableButton(equipBtn, false);
      SetText(tip, L("fightsoul_morethanone"));
    } else {
      SetText(equipBtnTitle, L("FightSoul_Change"));
      const bool worn = Wears(clickedType, true);
      EnableButton(equipBtn, !worn);
      if (worn) SetText(tip, L("fightsoul_existtype"));
    }
    return;
  }
  // An empty slot takes one soul: the pick is single-choice.
  for (const auto& r : Ticked()) {
    // The row just clicked keeps its state, so the latest pick wins over an earlier one.
    if (r == clicked) continue;
    r->isChecked = false;
    Redraw(r);
  }
  if (Wears(clickedType, false)) {
    SetText(tip, L("fightsoul_existtypeequip"));
    EnableButton(equipBtn, false);
  } else {
    // The click may have removed the tick, and then there is nothing left to equip.
    EnableButton(equipBtn, clicked && clicked->isChecked);
  }
  SetText(equipBtnTitle, L("FightSoul_equip"));
}

bool eatsoulNimblyUIManager::NimblyhasFightSoulExp() const {
  for (const auto& r : rows)
    if (r && r->soulItem && r->soulItem->type == FightSoulType::FightSoulType_Exp && r->soulItem->count > 0) return true;
  return false;
}

// The button has two uses. With ticked rows it feeds those; with none it offers to feed the
// experience souls, and is then enabled only if the current page lists one with a count above 0.
void eatsoulNimblyUIManager::NimblycheckEatBtnStatus() {
  const auto slot = Slot();
  if (!slot) {
    SetText(lbEat, L("eatsoul_eat"));
    EnableButton(eatBtn, false);
    return;
  }
  // This uses the window's own cap and not the server's: a soul at level 9 can still be fed, one
  // at level 10 cannot.
  const bool open = slot->soulItem->level < maxLevel;
  if (!Ticked().empty()) {
    SetText(lbEat, L("eatsoul_eat"));
    EnableButton(eatBtn, open);
  } else {
    SetText(lbEat, L("eatsoul_eatExp"));
    EnableButton(eatBtn, open && NimblyhasFightSoulExp());
  }
}

// Adds up the experience of the ticked rows and passes it to NimblyupdateLevel, which draws the
// result. An empty slot or a soul at the window's cap gets a message instead of a preview.
void eatsoulNimblyUIManager::NimblyShowEatExp() {
  const auto slot = Slot();
  if (!slot) return SetText(eatExp, L("fightsoul_eatnotexistsoul"));
  const auto ticked = Ticked();
  if (ticked.empty()) {
    SetText(eatExp, std::string());
    // A feed of 0 draws the slot's present level and bar again, which takes back the preview of
    // rows that were ticked before.
    return NimblyupdateLevel(0);
  }
  if (slot->soulItem->level >= maxLevel) return SetText(eatExp, L("fightsoul_maxlevel"));
  int64_t sum = 0;
  for (const auto& r : ticked) sum += r->soulItem->totalExp;
  if (sum < 1) {
    SetText(eatExp, std::string());
    return NimblyupdateLevel(0);
  }
  SetText(eatExp, StringFormatArgs(L("fightsoul_eatexp"), sum));
  NimblyupdateLevel(sum);
}

std::string eatsoulNimblyUIManager::NimblyfightSoulStar(int32_t star) {
  switch (star) {
    case FightSoulStar::FightSoulStar_White: return NimblyZhanHunExpTbl::white;
    case FightSoulStar::FightSoulStar_Green: return NimblyZhanHunExpTbl::green;
    case FightSoulStar::FightSoulStar_Blue: return NimblyZhanHunExpTbl::blue;
    case FightSoulStar::FightSoulStar_Purple: return NimblyZhanHunExpTbl::purple;
    case FightSoulStar::FightSoulStar_Orange: return NimblyZhanHunExpTbl::orange;
    case FightSoulStar::FightSoulStar_Red: return NimblyZhanHunExpTbl::red;
    default: return std::string();
  }
}

// The level stands between the two kind numbers, unlike in the soul's text keys: kind 2, level 5,
// sub-kind 1 gives "2_5_1".
std::string eatsoulNimblyUIManager::ZhanHunAddKey(int32_t type, int32_t level, int32_t subType) {
  return std::to_string(type) + "_" + std::to_string(level) + "_" + std::to_string(subType);
}

// Walks up level by level, paying each level's need from the experience. Example with a cap above
// 4: level 3 with 40 of 100, fed 200, has 240; paying 100 leaves 140 at level 4. If the table asks
// 150 there, the walk stops and shows 140/150. Only widgets change, not the soul's record. Inside
// this method eatExp is the amount fed, not the label of that name.
void eatsoulNimblyUIManager::NimblyupdateLevel(int64_t eatExp) {
  const auto slot = Slot();
  if (!slot) return;
  const FightSoulItem& soul = *slot->soulItem;
  const int32_t top = ServerMaxLevel();
  if (soul.level >= top) return;
  const std::string column = NimblyfightSoulStar(soul.star);
  std::vector<std::string> needs;
  // Without a column or a table the list of needs stays empty, and the walk below can then rise by
  // one level at most.
  if (auto table = column.empty() ? nullptr : ResTableContainer::GetTable(NimblyZhanHunExpTbl::tblName))
    needs = table->GetCol(column).value_or(std::vector<std::string>());
  int32_t level = soul.level;
  int64_t need = slot->needExp;
  int64_t have = eatExp + slot->curExp;
  // An exact match counts as a level-up: 100 of 100 gives the next level with 0 left over.
  while (have >= need && level < top) {
    have -= need;
    // The step that reaches the cap needs no further entry, since the bar is drawn full there.
    if (level + 1 < top) {
      // A column shorter than the levels, or an entry that is no number, ends the walk here.
      const std::optional<int32_t> next =
          static_cast<size_t>(level) < needs.size() ? generals::ParseInt(needs[static_cast<size_t>(level)]) : std::nullopt;
      if (!next) {
        // The level is still counted, as its need has already been taken from have.
        ++level;
        break;
      }
      need = *next;
    }
    ++level;
  }
  if (level == top) {
    SetBar(exp, 1);
    SetText(expVal, std::string());
  } else {
    SetBar(exp, Share(have, need));
    SetText(expVal, std::to_string(have) + "/" + std::to_string(need));
  }
  SetText(level2, NimblyStarHelper::NimblyLevelFormat(level));
  // The row is chosen by the level reached and the column by the soul's quality. If the cell is
  // missing or cannot be read, the level and bar drawn above stay and the value label keeps its
  // former text.
  const std::optional<std::string> cell = ResTableFullNameWrapper::GetItem(
      NimblyZhanHunExpTbl::addTblName, ZhanHunAddKey(soul.type, level, soul.subType), column);
  const auto values = cell ? AddValues(*cell) : std::nullopt;
  if (!values) return;
  const std::string format = growth_detail::SoulValueFormat(soul);
  // The number of values in the cell decides how many the text format is given.
  SetText(addVal, values->size() >= 2 ? StringFormatArgs(format, (*values)[0], (*values)[1])
                                      : StringFormatArgs(format, (*values)[0]));
}

// Fills one side of the level-up panel. NimblyShowSuccess calls it once for the copy taken before
// the feed and once for the live record, so both sides get the same layout. A slot without a soul
// leaves its side as it was.
void eatsoulNimblyUIManager::DrawSide(const FightSoul& slot, plat::ui::Label* lv1, plat::ui::Label* lv2,
                                      plat::ui::Label* value, plat::ui::Sprite* icon, plat::ui::Sprite* frameSprite) {
  const FightSoulItem* soul = slot.soulItem.get();
  if (!soul) return;
  SetText(lv1, std::to_string(soul->level));
  SetText(lv2, NimblyStarHelper::NimblyLevelFormat(soul->level));
  const std::string format = growth_detail::SoulValueFormat(*soul);
  SetText(value, soul->type < FightSoulType::FightSoulType_Exp ? StringFormatArgs(format, soul->addVal)
                                                              : StringFormatArgs(format, soul->addVal, soul->addVal_1));
  NimblyFightSoulHelper::BindIconSprite(icon, soul->type, soul->star, soul->subType, true);
  if (frameSprite) frameSprite->SetSpriteName(NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(soul->star));
}

// Expects the general's record to hold the new state already, while fromSoul still holds the slot
// as last drawn. The fight value's change is floated along with the panel.
void eatsoulNimblyUIManager::NimblyShowSuccess(int32_t slot) {
  SetShown(successPanel.get(), true);
  if (plat::ui::SkeletonAnimation* a = levelUpFx.get()) a->SetAnimation(0, kLevelUpAnimation, false);
  NimblyFightAdd();
  if (const FightSoulItem* before = fromSoul.soulItem.get()) {
    SetText(successType, growth_detail::SoulName(*before));
    if (plat::ui::Label* t = successType.get()) t->color = NimblyFightSoulHelper::NimblyTypeColor(before->type);
  }
  DrawSide(fromSoul, fromLevel1.get(), fromLevel2.get(), fromAddVal.get(), fromIcon.get(), fromFrame.get());
  // The after side is looked up by the slot passed in, not by the window's own pos.
  if (auto after = wuJiang ? NimblyfindFightSoul(wuJiang->fightSouls, slot) : nullptr)
    DrawSide(*after, toLevel1.get(), toLevel2.get(), toAddVal.get(), toIcon.get(), toFrame.get());
}

void eatsoulNimblyUIManager::NimblyFightAdd() {
  if (!wuJiang) return;
  const int32_t now = generals::Fight(*wuJiang);
  // Only an equal value is left out, so a loss is floated as well as a gain.
  if (now == oldFightVal) return;
  // A change that comes while an earlier one is still floating replaces it, so two routines never
  // drive the same label.
  StopRoutine(kFightRoutine);
  StartRoutine(kFightRoutine, FightAdd(oldFightVal, now));
}

// The baseline moves only when the callback runs, and it takes the general's value at that moment
// instead of newFight. If the value goes from 1000 to 1050 and then to 1080 before that, the
// second float starts from 1000 and covers the whole 80.
plat::Routine eatsoulNimblyUIManager::FightAdd(int32_t oldFight, int32_t newFight) {
  plat::LiveRef<W> self(this);
  return generals_detail::FloatFightGain(fightAddPanel, fightAdd, oldFight, newFight, [self] {
    if (W* w = self.get(); w && w->wuJiang) w->oldFightVal = generals::Fight(*w->wuJiang);
  });
}

// ---- the simple handlers ----

void eatsoulNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// Hides the level-up panel only; the window itself stays open.
void eatsoulNimblyUIManager::OnSuccessCloseNimblyClick(plat::SceneObject*) { SetShown(successPanel.get(), false); }

void eatsoulNimblyUIManager::OnSuccessStretchNimblyClick(plat::SceneObject*) { SetShown(successPanel.get(), false); }

// Ticks the current page's souls that are no better than the worn one, and never any above purple,
// so orange and red souls have to be ticked by hand. Experience souls are left out, and rows that
// are already ticked stay so.
void eatsoulNimblyUIManager::OnSelectBtnNimblyClick(plat::SceneObject*) {
  const auto slot = Slot();
  if (!slot) return;
  // Qualities rise from white as 1 to red as 6. A worn green soul (2) gives a cap of 2, a worn
  // orange one (5) is held down to purple (4).
  const int32_t cap = std::min(slot->soulItem->star, FightSoulStar::FightSoulStar_Purple);
  for (const auto& r : rows) {
    if (!r || !r->soulItem || r->soulItem->type == FightSoulType::FightSoulType_Exp || r->soulItem->star > cap) continue;
    r->isChecked = true;
    Redraw(r);
  }
  // Both calls read the ticks, so they come after the loop and run once for all rows.
  NimblycheckEatBtnStatus();
  NimblyShowEatExp();
}
