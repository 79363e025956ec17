/*
 * Shows the arena's own copies of the generals in one window: a list of them, a panel with the
 * chosen one's figures, and a soul page and a horse page beside it. Opening stores the snapshot in
 * meleePvpEquipDetail and picks currentWuJiang from it before anything is drawn. The list and the
 * horse tabs work on copies taken from that snapshot. A server reply is written into the
 * snapshot's records in place, then the panel, the list row and the open page are drawn again from
 * it. Closing hands the snapshot's generals to the formation window, so changes made here show
 * there.
 */
#include "modes/arena/MeleePvpDetailNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/Format.h"
#include "generals/NimblyFightSoulScriptItem.h"
#include "generals/WuJiangFight.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleeCommands.h"
#include "modes/arena/MeleePvpformationNimblyUIManager.h"
#include "modes/arena/NimblyMeleeLimitTbl.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Horses.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using arena_detail::Localised;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

constexpr const char* kHorseItem = "ui_item_horse";

// The row gets a record of its own, so a later change to the general reaches the list only when
// NimblyUpdateWuJiangInfo copies it over.
WuJiangBasePtr SummaryOf(const NimblyWuJiang& g) {
  auto s = std::make_shared<WuJiangBase>();
  s->CopyFrom(g);
  return s;
}

}  // namespace

void MeleePvpDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<MeleePvpDetailNimblyUIManager>("MeleePvpDetailNimblyUIManager");
}

const UIHandlers& MeleePvpDetailNimblyUIManager::Handlers() const {
  using W = MeleePvpDetailNimblyUIManager;
  // Built once, on the first call, on top of the base window's table, so the inherited handlers
  // stay in it.
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers())
          .NIMBLY_ON(W, OnCloseBtnNimblyClick)
          .NIMBLY_ON(W, OnequiphorseBtnNimblyClick)
          .NIMBLY_ON(W, OnEquipSoulBtnNimblyClick)
          .NIMBLY_ON(W, OnquickEquipSoulBtnNimblyClick)
          .NIMBLY_ON(W, OnsoulCloseBtnNimblyClick)
          .NIMBLY_ON(W, OnsoulStretchNimblyClick);
  return table;
}

// Binds each widget by its position in the layout's arrays, so the numbers here and the order of
// those arrays must change together. List scripts and soul cells are added to their objects when
// they are not there yet.
void MeleePvpDetailNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  plat::LiveRef<plat::ui::Label>* labels[] = {&title,  &expLabel, &level,   &orientation, &fight, &life, &hurt,
                                              &normalDefense, &magicDefense, &hitRate, &dodge, &crit, &wuJiangName};
  // The order of the pointers above is the order of labels 0 to 12 in the layout; moving one
  // shifts the texts after it.
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  // The bonus labels start right after those 13 and must end before label 20, where the horse
  // labels begin, so there is room for seven at most.
  for (size_t i = 0; i < kBonuses; ++i) addVals[i] = At<plat::ui::Label>(o, "labels", 13 + i);
  talent = At<plat::ui::Sprite>(o, "sprites", 0);
  country = At<plat::ui::Sprite>(o, "sprites", 1);
  expBar = At<plat::ui::Slider>(o, "sliders", 0);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) wuJiangList = l->GetOrAddComponent<NimblyMeleePVPWuJiangDetaiList>();
  detailObj = ObjectAt(o, "objects", 1);
  // Two runs of kStars objects follow each other from index 2, first the lit stars, then the
  // background ones. Both must end before index 16, which holds the big horse stars.
  for (size_t i = 0; i < kStars; ++i) {
    stars[i] = ObjectAt(o, "objects", 2 + i);
    backStars[i] = ObjectAt(o, "objects", 2 + kStars + i);
  }
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  leftFx = At<UI3DFX>(o, "effects", 0);
  rightFx = At<UI3DFX>(o, "effects", 1);
  horseName = At<plat::ui::Label>(o, "labels", 20);
  horseLevel = At<plat::ui::Label>(o, "labels", 21);
  horseExp = At<plat::ui::Label>(o, "labels", 22);
  horseLife = At<plat::ui::Label>(o, "labels", 23);
  horsePhyHurt = At<plat::ui::Label>(o, "labels", 24);
  horseMagHurt = At<plat::ui::Label>(o, "labels", 25);
  horseCrit = At<plat::ui::Label>(o, "labels", 26);
  changeHorseBtnL = At<plat::ui::Label>(o, "labels", 27);
  horseIcon = At<plat::ui::Sprite>(o, "sprites", 2);
  horseFrame = At<plat::ui::Sprite>(o, "sprites", 3);
  horseExpBar = At<plat::ui::Slider>(o, "sliders", 1);
  bigStars = ObjectAt(o, "objects", 16);
  smallStars = ObjectAt(o, "objects", 17);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 18)) horseList = l->GetOrAddComponent<NimblyHorseList>();
  horsePage = At<UIPageTable>(o, "pageTables", 1);
  equiphorseBtn = At<plat::ui::Button>(o, "buttons", 0);
  plat::LiveRef<plat::ui::Label>* soulLabels[] = {&equipBtnTitle, &tip,        &quickchangesoulBtnL, &soulLevel1, &soulLevel2,
                                                  &soulExpVal,    &soulTitle, &soulAddVal,          &soulPinZhi};
  // Nine soul labels, 28 to 36, again in the order of the array above.
  for (size_t i = 0; i < std::size(soulLabels); ++i) *soulLabels[i] = At<plat::ui::Label>(o, "labels", 28 + i);
  soulFrame = At<plat::ui::Sprite>(o, "sprites", 4);
  soulIcon = At<plat::ui::Sprite>(o, "sprites", 5);
  soulExp = At<plat::ui::Slider>(o, "sliders", 2);
  // The soul cells run from object 19 and must stop before 24, which is equipSoulObj. A cell
  // missing in the layout leaves its entry unbound.
  for (size_t i = 0; i < kSlots; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", 19 + i))
      fightSoulItems[i] = cell->GetOrAddComponent<NimblyFightSoulScriptItem>();
  equipSoulObj = ObjectAt(o, "objects", 24);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 25)) soulList = l->GetOrAddComponent<NimblyFightSoulList>();
  soulAttr = ObjectAt(o, "objects", 26);
  equipBtn = ObjectAt(o, "objects", 27);
  // The callbacks below hold this reference instead of a bare `this` and test it at each call, so
  // one that fires after the window is gone does nothing.
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  if (NimblyFightSoulList* l = soulList.get())
    l->OnDetailNimblyClick([self](const NimblyCheckedFightSoulItemPtr& row) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->DoItemClick(row);
    });
  if (UIPageTable* t = horsePage.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->NimblyOnHorsePageShow(index);
    };
  if (NimblyHorseList* l = horseList.get())
    l->OnDetailNimblyClick([self](const NimblyHorseItemValPtr& row) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->OnHorseNimblyClick(row);
    });
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->NimblyOnPageShow(index);
    };
  if (NimblyMeleePVPWuJiangDetaiList* l = wuJiangList.get())
    l->OnDetailNimblyClick([self](const WuJiangBasePtr& row) {
      if (MeleePvpDetailNimblyUIManager* w = self.get()) w->NimblyOnDetail(row);
    });
}

// A click on the shadow around the window runs the same handler as the close button.
void MeleePvpDetailNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &MeleePvpDetailNimblyUIManager::OnCloseBtnNimblyClick);
}

// Returns the snapshot's own record, not a copy: writing through the pointer changes the snapshot.
// An empty or unknown name gives null, and of two records with the same name the first one wins.
std::shared_ptr<NimblyWuJiang> MeleePvpDetailNimblyUIManager::CopyNamed(const std::string& name) const {
  if (!meleePvpEquipDetail || name.empty()) return nullptr;
  for (const auto& g : meleePvpEquipDetail->wuJiangs)
    if (g && g->name == name) return g;
  return nullptr;
}

// Sorts by fight, strongest first, then moves the generals named in the slots to the front in slot
// order. With A 300, B 500, C 400 and the slots A, C the sort gives B, C, A and the result is A,
// C, B.
std::vector<WuJiangBasePtr> MeleePvpDetailNimblyUIManager::ListRows(const NimblyMeleePVPEquipInfo& snapshot,
                                                                    const std::vector<std::string>& slots) {
  std::vector<WuJiangBasePtr> rows;
  for (const auto& g : snapshot.wuJiangs)
    if (g) rows.push_back(SummaryOf(*g));
  std::stable_sort(rows.begin(), rows.end(), [](const WuJiangBasePtr& a, const WuJiangBasePtr& b) { return a->fight > b->fight; });
  std::vector<WuJiangBasePtr> front;
  for (const std::string& name : slots) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const WuJiangBasePtr& r) { return r->name == name; });
    // A slot whose name matches no general takes no place in the list.
    if (it == rows.end()) continue;
    front.push_back(*it);
    // Taking the row out keeps it from appearing again in the rest, also when a name stands in two
    // slots.
    rows.erase(it);
  }
  front.insert(front.end(), rows.begin(), rows.end());
  return front;
}

// Expects the snapshot as the first parameter and the slot names as the second; either may be
// absent. The panel is drawn at once, while the list, the first page and onFinished wait until the
// row assets are cached.
void MeleePvpDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  meleePvpEquipDetail = p.size() > 0 ? p[0].As<NimblyMeleePVPEquipInfo>() : nullptr;
  wuJiangs = p.size() > 1 ? arena_detail::TextsOf(p[1]) : std::vector<std::string>{};
  // An empty snapshot stands in for a missing one, because the horse page and the list read
  // meleePvpEquipDetail without testing it.
  if (!meleePvpEquipDetail) meleePvpEquipDetail = std::make_shared<NimblyMeleePVPEquipInfo>();
  currentWuJiang = CopyNamed(wuJiangs.empty() ? std::string() : wuJiangs.front());
  // Without a usable name in the first slot, the first general in the snapshot is shown.
  if (!currentWuJiang)
    for (const auto& g : meleePvpEquipDetail->wuJiangs)
      if (g && !currentWuJiang) currentWuJiang = g;
  if (!currentWuJiang) {
    // Nothing to show: the opening ends with the window below current.
    InitShowDone dropped = std::move(onFinished);
    return;
  }
  NimblyDoOnUpdate();
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  // Held through a shared pointer, so copies of the lambda below all refer to the one callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs when the assets are there, or directly when there is no cache. If the window has gone
  // meanwhile the filling is skipped, but the opener's callback is still called.
  auto cached = [self, done] {
    if (MeleePvpDetailNimblyUIManager* w = self.get()) {
      if (NimblyMeleePVPWuJiangDetaiList* l = w->wuJiangList.get()) {
        std::vector<WuJiangBasePtr> rows = ListRows(*w->meleePvpEquipDetail, w->wuJiangs);
        // Row of the general already drawn in the panel, so that list and panel agree; the sorting
        // may have moved it away from the top.
        int index = 0;
        for (size_t i = 0; i < rows.size(); ++i)
          if (rows[i]->name == w->currentWuJiang->name) {
            index = static_cast<int>(i);
            break;
          }
        l->WuJiangs = w->wuJiangs;
        l->UpdateList(rows, index, false);
        l->Reposition();
      }
      // Set here as well, so that NimblyOnDetail knows the open page even when no page table is
      // bound.
      w->pageIndex = 1;
      if (UIPageTable* t = w->pageTable.get()) t->Check(1, true);
      // The arrows at both ends of the list play only from kArrowsFrom generals on; closing uses
      // the same test to stop them.
      if (w->meleePvpEquipDetail->wuJiangs.size() >= kArrowsFrom) {
        if (UI3DFX* f = w->leftFx.get()) f->Play(nullptr);
        if (UI3DFX* f = w->rightFx.get()) f->Play(nullptr);
      }
    }
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, GetGroupName(), nullptr, std::move(cached),
                       {NimblyMeleePVPWuJiangDetaiList::kRowAsset, kHorseItem});
  else
    cached();
}

// Redraws souls, figures and bonuses of the current general. NimblyLoadDetail returns early while
// its panel is hidden, and in that case the last call is the one that fills in the bonuses.
void MeleePvpDetailNimblyUIManager::NimblyDoOnUpdate() {
  if (!currentWuJiang) return;
  NimblyLoadFightSoul();
  NimblyLoadDetail(*currentWuJiang);
  NimblyLoadDetailAddVal(*currentWuJiang);
}

// Fills the panel from the general's record; a general without a detail record shows zeros and no
// lit stars.
void MeleePvpDetailNimblyUIManager::NimblyLoadDetail(const NimblyWuJiang& g) {
  plat::SceneObject* panel = detailObj.get();
  if (!panel || !panel->activeSelf()) return;
  const NimblyWuJiangAttrDetail* d = g.detail.get();
  NimblyHttpWrapper* h = arena_detail::Holder();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  // Without system info both limits are 0. Every level from 0 up then counts as the maximum, so
  // the experience text is blank, the bar full and no background star shown.
  const int32_t maxLevel = sys ? sys->maxWuJiangLevel : 0;
  const int32_t maxStar = sys ? sys->maxWuJiangStar : 0;
  const int32_t lv = d ? d->level : 0;
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(g.name));
  // At the top level the text is blank and the bar full. Below it, 150 of 600 experience gives
  // "150/600" and a bar at 0.25.
  const bool atMax = lv >= maxLevel;
  SetText(expLabel, atMax ? std::string() : std::to_string(g.currentExp) + "/" + std::to_string(g.nextLevelExp));
  // A bar without a positive divisor shows full.
  if (plat::ui::Slider* bar = expBar.get())
    bar->SetValue(atMax || g.nextLevelExp <= 0 ? 1.0f : static_cast<float>(g.currentExp) / static_cast<float>(g.nextLevelExp));
  // With a limit of 5 and a general of 3 stars, five background stars are shown and the first
  // three are lit.
  for (size_t i = 0; i < kStars; ++i) {
    SetShown(backStars[i].get(), static_cast<int32_t>(i) < maxStar);
    SetShown(stars[i].get(), d && static_cast<int32_t>(i) < d->star);
  }
  SetText(level, StringFormatArgs(Localised("level"), lv));
  SetText(orientation, ResTableFullNameWrapper::GetItem("actor", std::optional<std::string>(g.name), "orientation").value_or(""));
  SetText(fight, std::to_string(generals::Fight(g)));
  SetText(life, std::to_string(d ? d->life : 0));
  SetText(hurt, std::to_string(d ? d->hurt : 0));
  SetText(normalDefense, std::to_string(d ? d->normalDefense : 0));
  SetText(magicDefense, std::to_string(d ? d->magicDefense : 0));
  SetText(hitRate, std::to_string(d ? d->hitRate : 0));
  SetText(dodge, std::to_string(d ? d->dodge : 0));
  SetText(crit, std::to_string(d ? d->crit : 0));
  static const char* const kCountries[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
  // The range test guards the table lookup; with a county outside 0 to 3 the sprite keeps what it
  // showed before.
  if (plat::ui::Sprite* c = country.get(); c && g.county >= 0 && g.county <= 3) {
    c->SetSpriteName(kCountries[g.county]);
    c->MakePixelPerfect();
  }
  // The break level is part of the text key: level 2 reads "breakcolorwhite_2", and the general's
  // title is put into that text.
  SetText(wuJiangName, StringFormatArgs(Localised("breakcolorwhite_" + std::to_string(g.CurBreakLevel())), melee::ActorTitle(g.name)));
  NimblyLoadDetailAddVal(g);
}

// Drops the decimals when the value lies within 0.001 above its whole part, else keeps one: 12
// gives "12" and 12.5 gives "12.5". The whole part is cut, not rounded, so 11.9996 takes the
// second way and gives "12.0".
std::string MeleePvpDetailNimblyUIManager::PercentText(float percent) {
  const float whole = std::trunc(percent);
  if (std::fabs(percent - whole) < 0.001f) return std::to_string(static_cast<int64_t>(whole));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(percent));
  return buf;
}

// Adds up what the souls and the horse give and writes it beside the base figures. Life and damage
// can have a percentage and a flat part, while dodge, hit and crit have a flat part only. The
// labels are blanked first, so nothing is left from the general shown before.
void MeleePvpDetailNimblyUIManager::NimblyLoadDetailAddVal(const NimblyWuJiang& g) {
  for (auto& l : addVals) SetText(l, std::string());
  float lifePercent = 0, hurtPercent = 0;
  int64_t lifeFlat = 0, hurtFlat = 0, hitFlat = 0, dodgeFlat = 0, critFlat = 0;
  // Cuts each soul's value before it is added, so two souls of 2.7 give 4, not 5. Infinity and NaN
  // become 0, since converting them to an integer is undefined.
  auto whole = [](float v) { return std::isfinite(v) ? static_cast<int64_t>(std::trunc(v)) : int64_t{0}; };
  for (const auto& soul : g.fightSouls) {
    const FightSoulItem* item = soul ? soul->soulItem.get() : nullptr;
    if (!item) continue;
    // One NaN or infinite value would spoil the whole percentage sum, so it counts as 0.
    const float v = std::isfinite(item->addVal) ? item->addVal : 0.0f;
    switch (item->type) {
      case 1: critFlat += whole(v); break;        // Jin
      case 2: lifePercent += v; break;            // Mu
      case 3: dodgeFlat += whole(v); break;       // Shui
      case 4: hurtPercent += v; break;            // Huo
      case 5: hitFlat += whole(v); break;         // Tu
      case 7: dodgeFlat += whole(v); break;       // red_1
      case 8: hitFlat += whole(v); break;         // red_2
      // Here the fraction is dropped before adding, unlike type 4: a value of 2.5 adds 2 percent
      // under this type and 2.5 percent under type 4.
      case 9: hurtPercent += static_cast<float>(whole(v)); break;  // red_3
      case 10: critFlat += whole(v); break;       // red_4
      case 11:                                    // red_5
        // Other subtypes of this soul change none of the bonuses shown here.
        if (item->subType == 0) lifePercent += static_cast<float>(whole(v));
        break;
      default: break;  // experience souls and unknown types add nothing
    }
  }
  // Life and damage are assigned, because the souls above give those two only as percentages. Crit
  // is added, because souls may already have put a flat amount there.
  if (const NimblyHorseDetailPB* horse = g.horse.get(); horse && !horse->isEmpty()) {
    lifeFlat = horse->life;
    critFlat += horse->crit;
    // A general's hurtType decides which of the horse's two damage values counts: physical for 0,
    // magic for the rest.
    hurtFlat = g.hurtType != 0 ? horse->magHurt : horse->phyHurt;
  }
  // Puts the percentage on the first line and the flat amount on the second: 12.5 and 300 give
  // "+12.5%" above "+300". A part that is zero is left out, and with neither the text is empty.
  auto both = [](float percent, int64_t flat) {
    const bool hasPercent = std::fabs(percent) > 0.001f;
    const bool hasFlat = flat > 0;
    if (hasPercent && hasFlat) return "+" + PercentText(percent) + "%\n+" + std::to_string(flat);
    if (hasPercent) return "+" + PercentText(percent) + "%";
    if (hasFlat) return "+" + std::to_string(flat);
    return std::string();
  };
  SetText(addVals[Life], both(lifePercent, lifeFlat));
  SetText(addVals[Damage], both(hurtPercent, hurtFlat));
  auto flat = [](int64_t v) { return v > 0 ? "+" + std::to_string(v) : std::string(); };
  SetText(addVals[Dodge], flat(dodgeFlat));
  SetText(addVals[Hit], flat(hitFlat));
  SetText(addVals[Crit], flat(critFlat));
}

// Finds by the soul's own pos, not by its index in the vector, which need not match the slot. Null
// means the slot is empty.
std::shared_ptr<FightSoul> MeleePvpDetailNimblyUIManager::NimblyfindFightSoul(const std::vector<std::shared_ptr<FightSoul>>& souls,
                                                                             int32_t slot) {
  for (const auto& s : souls)
    if (s && s->pos == slot) return s;
  return nullptr;
}

// Refreshes the single row of this general and leaves the list as it is. The order is not sorted
// again, so a general whose fight has changed keeps its place until the list is next built.
void MeleePvpDetailNimblyUIManager::NimblyUpdateWuJiangInfo(const std::string& name) {
  const std::shared_ptr<NimblyWuJiang> copy = CopyNamed(name);
  NimblyMeleePVPWuJiangDetaiList* l = wuJiangList.get();
  if (!copy || !l) return;
  for (plat::SceneObject* o : l->NimblyItems()) {
    auto* row = o ? o->GetComponent<NimblyMeleePVPWuJiangDetailItem>() : nullptr;
    if (!row || !row->NimblyValue() || row->NimblyValue()->name != name) continue;
    // Written into the row's existing value, so whoever holds that row object sees the new figures
    // too.
    row->NimblyValue()->CopyFrom(*SummaryOf(*copy));
    row->NimblyRefresh();
    return;
  }
}

// Takes a reply into the snapshot and redraws. `horses` tells which stock the reply carries: the
// horse list is replaced for true, the soul items for false, and the other stays untouched. A
// reply without a general changes nothing and returns false.
bool MeleePvpDetailNimblyUIManager::NimblyMergeReply(const NimblyMeleePVPRefreshWuJiangResp& resp, bool horses) {
  if (!resp.wuJiang) return false;
  if (const auto copy = CopyNamed(resp.wuJiang->name)) {
    // Filled in place instead of swapping the pointer, so the snapshot, currentWuJiang and the
    // formation window's later refresh all see the same record.
    copy->CopyFrom(*resp.wuJiang);
    currentWuJiang = copy;
  } else if (currentWuJiang) {
    // A general the snapshot does not know by name overwrites the record on show.
    currentWuJiang->CopyFrom(*resp.wuJiang);
  }
  if (horses) {
    meleePvpEquipDetail->horses = resp.horses;
    // A horse reply can name a second general whose record changed as well, for instance the one
    // who rode the horse before.
    if (resp.anotherWuJiang)
      if (const auto other = CopyNamed(resp.anotherWuJiang->name)) other->CopyFrom(*resp.anotherWuJiang);
  } else {
    meleePvpEquipDetail->soulItems = resp.soulItems;
  }
  // Drawn only after both records and the stock are in place, since the drawing reads them from
  // the snapshot.
  NimblyDoOnUpdate();
  NimblyUpdateWuJiangInfo(resp.wuJiang->name);
  if (resp.anotherWuJiang) NimblyUpdateWuJiangInfo(resp.anotherWuJiang->name);
  return true;
}

// The row holds only a summary, so the full record is looked up by name. A row whose general is
// not in the snapshot leaves the selection as it was.
void MeleePvpDetailNimblyUIManager::NimblyOnDetail(const WuJiangBasePtr& row) {
  const std::shared_ptr<NimblyWuJiang> copy = row ? CopyNamed(row->name) : nullptr;
  if (!copy) return;
  currentWuJiang = copy;
  NimblyLoadDetail(*copy);
  // The soul page needs the souls drawn again as well, and the horse page its horse and the tabs,
  // which leave out the general's own horse.
  if (pageIndex == 1) {
    NimblyDoOnUpdate();
    SortHorseList();
  }
  if (pageIndex == 2) NimblyLoadHorse();
  NimblyUpdateWuJiangInfo(copy->name);
}

void MeleePvpDetailNimblyUIManager::NimblyOnPageShow(int32_t index) {
  pageIndex = index;
  if (index == 2) {
    // Must come before NimblyLoadHorse, which builds the tabs in the order the snapshot's horses
    // have at that moment.
    SortHorseList();
    SetText(title, Localised("yingxiongjiaofengzhanma"));
    NimblyLoadHorse();
  }
  if (index == 1) {
    NimblyDoOnUpdate();
    SetText(title, Localised("yingxiongjiaofengzhanhun"));
  }
}

// ---- the horse page ----

void MeleePvpDetailNimblyUIManager::SortHorseList() {
  // Sorts the snapshot's own vector: higher level first, then more stars, with equal horses
  // keeping their order.
  auto& horses = meleePvpEquipDetail->horses;
  std::stable_sort(horses.begin(), horses.end(), [](const auto& a, const auto& b) {
    // Null entries go last, and two nulls count as equal, which keeps the strict ordering that
    // stable_sort relies on.
    if (!a || !b) return static_cast<bool>(a) && !b;
    if (a->level != b->level) return a->level > b->level;
    return a->star > b->star;
  });
}

// A horse record that is present but empty also counts as no horse.
bool MeleePvpDetailNimblyUIManager::Rides() const {
  return currentWuJiang && currentWuJiang->horse && !currentWuJiang->horse->isEmpty();
}

// Draws the ridden horse, or the blank state without one, then rebuilds the tabs and sets the
// button.
void MeleePvpDetailNimblyUIManager::NimblyLoadHorse() {
  const NimblyHorseDetailPB* h = Rides() ? currentWuJiang->horse.get() : nullptr;
  if (!h) {
    SetText(horseName, Localised("horse_None"));
    NimblyStarHelper::NimblyBindItemFrame(horseFrame.get(), -1, false);
    if (plat::SceneObject* b = bigStars.get()) NimblyStarHelper::NimblyClearStar(b);
    if (plat::SceneObject* m = smallStars.get()) NimblyStarHelper::NimblyClearStar(m);
    SetText(horseLevel, std::string());
    SetShown(horseExp ? horseExp->sceneObject() : nullptr, false);
    if (plat::ui::Slider* bar = horseExpBar.get()) bar->SetValue(0);
    for (auto* l : {&horseLife, &horsePhyHurt, &horseMagHurt, &horseCrit}) SetText(*l, "0");
  } else {
    const std::optional<std::string> key(h->horseName);
    const std::string chName = ResTableFullNameWrapper::GetItem("horse", key, "horseChName").value_or("");
    // The colour chosen by the star count is opened in front of the name and closed by "[-]"; an
    // awakened horse gets its prefix inside the colour.
    SetText(horseName, "[" + NimblyStarHelper::NimblyLabelColor(h->star) + "]" +
                           (h->isAwake ? Localised("horseAwake") : std::string()) + chName + "[-]");
    NimblyAtlasHelper::NimblyBindSprite(horseIcon.get(), ResTableFullNameWrapper::GetItem("horse", key, "atlasName").value_or(""),
                                        ResTableFullNameWrapper::GetItem("horse", key, "icon").value_or(""), false);
    NimblyStarHelper::NimblyBindItemFrame(horseFrame.get(), h->star, false);
    // Break level plus one is split into tens, shown as big stars, and ones, shown as small stars.
    // Level 22 gives 23: two big stars and three small ones. A level below -1 is held at 0.
    const int32_t n = std::max(0, h->breakLevel + 1);
    const int32_t depth = horseName ? horseName->depth : 0;
    if (plat::SceneObject* b = bigStars.get())
      NimblyStarHelper::NimblyShowStar(b, n / 10, depth, {0, 0, 0}, {20, 0, 0}, 20, false, false);
    // The small stars start to the right of the big ones, which stand 20 apart: with two big stars
    // the offset is (2 - 1) * 20 + 15 = 35.
    if (plat::SceneObject* m = smallStars.get())
      NimblyStarHelper::NimblyShowStar(m, n % 10, depth, {static_cast<float>((n / 10 - 1) * 20 + 15), 0, 0}, {12, 0, 0},
                                       12, false, true);
    SetText(horseLevel, std::to_string(h->level));
    SetShown(horseExp ? horseExp->sceneObject() : nullptr, true);
    SetText(horseExp, std::to_string(h->curExp) + "/" + std::to_string(h->nextExp));
    // A bar without a positive divisor shows full.
    if (plat::ui::Slider* bar = horseExpBar.get())
      bar->SetValue(h->nextExp <= 0 ? 1.0f : static_cast<float>(h->curExp) / static_cast<float>(h->nextExp));
    SetText(horseLife, std::to_string(h->life));
    SetText(horsePhyHurt, std::to_string(h->phyHurt));
    SetText(horseMagHurt, std::to_string(h->magHurt));
    SetText(horseCrit, std::to_string(h->crit));
  }
  // The tabs come first, because the button's caption depends on the checked rows in them.
  NimblyloadHorseReplace();
  NimblyCheckHoesEquipBtnStatus();
}

// Sorts the horses the general could take into three tabs: 0 holds all of them, 1 those without an
// owner, 2 those of other generals. For general A, horses owned by nobody, A and B give two rows
// in tab 0 and one in each of the others. The rows are made anew, so earlier check marks are not
// carried over.
void MeleePvpDetailNimblyUIManager::NimblyloadHorseReplace() {
  for (auto& tab : horsePackageCache) tab.clear();
  const std::string me = currentWuJiang ? currentWuJiang->name : std::string();
  for (const auto& horse : meleePvpEquipDetail->horses) {
    if (!horse) continue;
    auto copy = std::make_shared<NimblyHorseBase>();
    copy->CopyFrom(*horse);
    // Without a current name an ownerless horse would match the empty name and be left out, hence
    // the second test.
    if (copy->owner == me && !me.empty()) continue;
    const size_t tab = copy->owner.empty() ? 1 : 2;
    // Each tab gets its own row object around the shared horse copy, so a check mark set in one
    // tab does not appear in another.
    horsePackageCache[tab].push_back(std::make_shared<NimblyHorseItemVal>(copy));
    horsePackageCache[0].push_back(std::make_shared<NimblyHorseItemVal>(copy));
  }
  if (UIPageTable* t = horsePage.get())
    t->Check(curHorseTabIndex, true);
  else
    NimblyOnHorsePageShow(curHorseTabIndex);
}

void MeleePvpDetailNimblyUIManager::NimblyOnHorsePageShow(int32_t tab) {
  // The tab is used as an index into horsePackageCache, here and in the methods that read
  // curHorseTabIndex, so a value outside 0 to 2 is never stored.
  if (tab < 0 || tab > 2) return;
  curHorseTabIndex = tab;
  if (NimblyHorseList* l = horseList.get()) {
    std::vector<NimblyHorseItemValPtr> rows = horsePackageCache[static_cast<size_t>(tab)];  // the list pads its own
    l->UpdateList(rows, 0, false);
    l->Reposition();
  }
}

// Counts in the open tab only; marks in the other tabs have no effect on the button. Rows without
// a horse name are filler and do not count.
int32_t MeleePvpDetailNimblyUIManager::CheckedRows() const {
  int32_t n = 0;
  for (const auto& v : horsePackageCache[static_cast<size_t>(curHorseTabIndex)])
    if (v && v->isChecked && v->horse && !v->horse->horseName.empty()) ++n;
  return n;
}

// Uses the same test as CheckedRows, so it returns a row exactly when that count is above zero.
NimblyHorseItemValPtr MeleePvpDetailNimblyUIManager::FirstChecked() const {
  for (const auto& v : horsePackageCache[static_cast<size_t>(curHorseTabIndex)])
    if (v && v->isChecked && v->horse && !v->horse->horseName.empty()) return v;
  return nullptr;
}

// Keeps at most one row checked in the tab: the others are cleared, then the clicked one is
// flipped. A second click on the checked row therefore leaves none, which turns the button to
// unloading for a general who rides.
void MeleePvpDetailNimblyUIManager::OnHorseNimblyClick(const NimblyHorseItemValPtr& row) {
  if (!row || !row->horse || row->horse->horseName.empty()) return;
  for (const auto& v : horsePackageCache[static_cast<size_t>(curHorseTabIndex)])
    if (v && v != row) v->isChecked = false;
  row->isChecked = !row->isChecked;
  if (NimblyHorseList* l = horseList.get()) l->NimblyRefresh();
  NimblyCheckHoesEquipBtnStatus();
}

// Riding with one row checked means change, riding with none means unload, and not riding with one
// means equip. Otherwise there is nothing to do: the button is disabled and keeps its last
// caption.
void MeleePvpDetailNimblyUIManager::NimblyCheckHoesEquipBtnStatus() {
  const bool rides = Rides();
  const int32_t checked = CheckedRows();
  const char* caption = nullptr;
  if (rides && checked == 1) caption = "Equip_Change";
  else if (rides && checked == 0) caption = "Equip_Unload";
  else if (!rides && checked == 1) caption = "Equip_Dress";
  if (caption) SetText(changeHorseBtnL, Localised(caption));
  if (plat::ui::Button* b = equiphorseBtn.get()) NimblyButtonHelper::NimblySetButtonEnabledYellowExt(b, caption != nullptr);
}

// Sends the command that matches the button's caption, by the same two facts, riding and checked
// rows. With no horse and nothing checked no command goes out.
void MeleePvpDetailNimblyUIManager::OnequiphorseBtnNimblyClick(plat::SceneObject* /*sender*/) {
  if (!currentWuJiang) return;
  const bool rides = Rides();
  const int32_t checked = CheckedRows();
  const NimblyHorseItemValPtr row = FirstChecked();
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  // The reply may come after the window has closed; it is then dropped.
  auto onReply = [self](std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp> resp) {
    if (MeleePvpDetailNimblyUIManager* w = self.get()) w->OnHorseReply(resp);
  };
  if (row) {
    if (checked == 1) melee::MeleeHorse(rides ? melee_cmd::kChangeHorse : melee_cmd::kEquipHorse, currentWuJiang->name,
                                        row->horse->horseId, std::move(onReply));
  } else if (rides && checked == 0) {
    melee::MeleeUnloadHorse(currentWuJiang->name, std::move(onReply));
  }
  NimblyCheckHoesEquipBtnStatus();
}

// A failed or missing reply changes no data but still redraws the page, which brings the rows and
// the button back in line with the snapshot.
void MeleePvpDetailNimblyUIManager::OnHorseReply(const std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp>& resp) {
  if (resp && resp->success) {
    NimblyMergeReply(*resp, true);
    // The reply brings a whole new horse list in its own order, so it is sorted again before
    // NimblyLoadHorse builds the tabs from it.
    SortHorseList();
    if (currentWuJiang) NimblyLoadDetail(*currentWuJiang);
  }
  NimblyLoadHorse();
}

// The callback keeps its own hold on the snapshot, so the generals can still be handed over when
// this window is already gone.
void MeleePvpDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  plat::LiveRef<MeleePvpDetailNimblyUIManager> self(this);
  std::shared_ptr<NimblyMeleePVPEquipInfo> snapshot = meleePvpEquipDetail;
  NimblyReturnBack(sender ? sender : sceneObject(), 1, [self, snapshot] {
    UIController* c = UIController::instance();
    // Going back may have led to some other window, which has no use for the generals; in that
    // case the callback does nothing.
    if (!c || c->currentWindow != MeleePvpformationNimblyUIManager::kWindowName) return;
    if (MeleePvpDetailNimblyUIManager* w = self.get(); w && snapshot && snapshot->wuJiangs.size() >= kArrowsFrom) {
      if (UI3DFX* f = w->leftFx.get()) f->Stop();
      if (UI3DFX* f = w->rightFx.get()) f->Stop();
    }
    plat::SceneObject* o = c->CurrentWindowObject();
    auto* formation = o ? o->GetComponent<MeleePvpformationNimblyUIManager>() : nullptr;
    // Replies were merged into these same records, so the formation gets the generals with their
    // present horses and souls without asking the server again.
    if (formation && snapshot) formation->NimblyRefreshFromation(snapshot->wuJiangs);
  });
}
