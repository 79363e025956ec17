// The horse panel's list state: the list pane's tabs and rows, the preview and the riding or
// change of a horse.
#include "generals/horses/HorseNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/HorseTalentSteps.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

#include "generals/horses/detail/HorsePanelSteps.h"

namespace {
using namespace horse_panel_detail;
}  // namespace

// ---- the list pane ----

namespace {

using LocalUtils::Animations::MyTween;

}  // namespace

namespace horse_panel_detail {

// The main pane's slide on x from `from` to `to`: out with an ease-out-back curve (then the pane
// opens), back with an ease-in-back one. A newer slide, or the panel put away, ends it at its end.
plat::Routine SlideMain(plat::LiveRef<H> self, int32_t run, float from, float to, bool out) {
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    // CloseStall raises slideRun for its own slide, so an older one finds its number stale and
    // returns here without another write or OpenStall. Two slides therefore never pull the pane in
    // the same frame.
    if (!p || p->slideRun != run) co_return;
    // An inactive panel jumps to t = 1 instead of stopping, so the pane still gets its end
    // position and an outward slide still opens the stall.
    const bool off = !p->sceneObject()->activeInHierarchy();
    const float t = off ? 1.0f : std::min(1.0f, (generals_detail::RealNow() - start) / H::kSlideSeconds);
    // At the end the target itself is used and not the curve's value, so no rounding error stays
    // in the pane's position.
    const float x = t >= 1.0f ? to : (out ? MyTween::EaseOutBack(from, to, t) : MyTween::EaseInBack(from, to, t));
    if (plat::SceneObject* m = p->horseMain.get()) H::SetPositionX(m, x);
    if (t >= 1.0f) {
      if (out) p->OpenStall();
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

}  // namespace horse_panel_detail

namespace {

// The order life, phyHurt, magHurt, crit is shared by the index of the stat labels, the aptitude
// bars and the arrays in Preview; a change here must be made in all of them. A null horse gives
// zeros, so a preview without a ridden horse counts up from 0.
std::array<int32_t, 4> StatsOf(const NimblyHorseDetailPB* h) {
  if (!h) return {0, 0, 0, 0};
  return {h->life, h->phyHurt, h->magHurt, h->crit};
}

// The preview's count of the stat labels and the move of the aptitude bars, linear over
// kPreviewSeconds of real time; the exact values at the end, then the colours against the ridden
// horse's stats when there is one.
plat::Routine CountPreview(plat::LiveRef<H> self, int32_t run, std::array<int32_t, 4> from, std::array<int32_t, 4> to,
                           std::array<float, 4> barFrom, std::array<float, 4> barTo, bool compare) {
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    // Unlike SlideMain, a count on an inactive panel ends here without writing the final values or
    // the colours.
    if (!p || p->previewRun != run || !p->sceneObject()->activeInHierarchy()) co_return;
    const float t = std::min(1.0f, (generals_detail::RealNow() - start) / H::kPreviewSeconds);
    for (size_t i = 0; i < 4; ++i) {
      // From 100 to 250 at t = 0.5 this gives 100 + 150 * 0.5 = 175. The cast below drops the
      // fraction so that the label shows whole numbers while counting, and the last step writes
      // to[i] itself.
      const float v = static_cast<float>(from[i]) + static_cast<float>(to[i] - from[i]) * t;
      SetText(p->stats[i], std::to_string(t >= 1.0f ? to[i] : static_cast<int32_t>(v)));
      SetBar(p->aptitudeBars[i], t >= 1.0f ? barTo[i] : barFrom[i] + (barTo[i] - barFrom[i]) * t);
    }
    if (t >= 1.0f) break;
    co_yield plat::NextFrame();
  }
  // The pointer of the loop is out of scope here, so the panel is looked up once more before the
  // colours are set.
  H* p = self.get();
  if (!p || !compare) co_return;
  // Only a strictly greater stat takes kHigherColor; 100 against 100 takes kLowerColor.
  for (size_t i = 0; i < 4; ++i)
    if (plat::ui::Label* l = p->stats[i].get()) l->color = to[i] > from[i] ? H::kHigherColor : H::kLowerColor;
}

// The horse of the same id in the list takes the record; nothing for a null record.
void ReplaceHorse(std::vector<std::shared_ptr<NimblyHorseBase>>& horses, const std::shared_ptr<NimblyHorseBase>& h) {
  if (!h) return;
  // The values are copied into the existing object, so each holder of that pointer sees them and
  // the list keeps its size and order. An id that is not in the list changes nothing; no horse is
  // added.
  for (auto& owned : horses)
    if (owned && owned->horseId == h->horseId) *owned = *h;
}

}  // namespace

// Fills horsePackageCache, the rows by tab that ShowTab, ChosenRow and OnHorseNimblyClick work on.
// Without a horse reply or a general it still runs, with an empty list or an empty name.
void H::BuildHorseTabs() {
  // A named empty vector keeps both arms of the conditional lvalues, so choosing between them
  // makes no copy of the horse list.
  static const std::vector<std::shared_ptr<NimblyHorseBase>> none;
  horse_stall::BuildTabs(horseResp ? horseResp->horses : none, wuJiang ? wuJiang->name : std::string(),
                         horsePackageCache);
}

// Called by SlideMain once the main pane has moved out. The list is sorted before the tabs are
// built from it, and the tab is shown last, when its rows exist.
void H::OpenStall() {
  SetShown(horseStall.get(), true);
  if (horseResp) horse_stall::SortHorses(horseResp->horses);
  BuildHorseTabs();
  chosenCount = 0;
  // Without a tab table nothing else would draw the rows, so the page change is then called
  // directly.
  if (UIPageTable* t = horsePage.get())
    t->Check(curTabIndex, true);
  else
    OnPageChange(curTabIndex, nullptr);
  LoadBtnStatus();
}

// Hides the list at once and slides the main pane back from where it stands now, so closing during
// an outward slide does not first jump to kSlideX. Raising slideRun ends the slide still running.
void H::CloseStall() {
  SetShown(horseStall.get(), false);
  chosenCount = 0;
  plat::SceneObject* m = horseMain.get();
  const float x = m ? m->localPosition().x : kSlideX;
  StartRoutine(SlideMain(plat::LiveRef<H>(this), ++slideRun, x, 0.0f, false));
}

void H::OnPageChange(int32_t index, plat::SceneObject*) {
  curTabIndex = index;
  ShowTab();
}

// The tab index is read when the draw runs, not when it is asked for: if the tab changes while the
// row asset is being cached, the draw shows the newer tab.
void H::ShowTab() {
  plat::LiveRef<H> self(this);
  auto draw = [self] {
    H* p = self.get();
    NimblyHorseList* list = p ? p->horseList.get() : nullptr;
    if (!list) return;
    p->horseRowsCached = true;
    // A tab without an entry gets an empty one here, so the list is updated with no rows. The
    // vector is a copy, but its rows are shared pointers, so a check set by a tap is seen through
    // both.
    std::vector<std::shared_ptr<NimblyHorseItemVal>> rows = p->horsePackageCache[p->curTabIndex];
    // OnHorseNimblyClick clears the checks of the current tab only, so the count has to be taken
    // again from the rows of the tab now shown.
    p->chosenCount = static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r && r->isChecked; }));
    list->UpdateList(rows, 0, false);
    p->LoadBtnStatus();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (horseRowsCached || !cache) return draw();
  cache->CacheAssets(nullptr, draw, {NimblyHorseList::kRowAsset});
}

// Refreshes the row items already there without handing the list new rows. This is enough after a
// change inside a row's record, such as isChecked, but not after rows are added or removed.
void H::RedrawRows() {
  if (NimblyHorseList* list = horseList.get())
    for (plat::SceneObject* row : list->NimblyItems())
      if (auto* item = row ? row->GetComponent<NimblyHorseItem>() : nullptr) item->NimblyRefresh();
}

// Gives the first checked row of the current tab; OnHorseNimblyClick keeps it to one at most. The
// lookup uses find because this method is const and an unknown tab must give null, not a new
// entry.
std::shared_ptr<NimblyHorseItemVal> H::ChosenRow() const {
  auto it = horsePackageCache.find(curTabIndex);
  if (it == horsePackageCache.end()) return nullptr;
  for (const auto& r : it->second)
    if (r && r->isChecked) return r;
  return nullptr;
}

// Tapping a row chooses it and tapping it again un-chooses it. When a horse is ridden, the buttons
// and rows wait for the detail reply of a newly chosen row, so they change together with the
// preview.
void H::OnHorseNimblyClick(const std::shared_ptr<NimblyHorseItemVal>& row) {
  if (!row || !row->horse || row->horse->horseName.empty()) return;
  // The tapped row is left out, so that the toggle below still sees its former state. Clearing it
  // too would make a second tap choose it again.
  for (const auto& r : horsePackageCache[curTabIndex])
    if (r && r != row) r->isChecked = false;
  row->isChecked = !row->isChecked;
  chosenCount = row->isChecked ? 1 : 0;
  const bool rides = OwnHorse() != nullptr;
  if (row->isChecked) {
    auto req = std::make_shared<NimblyHorseDetailReq>();
    req->horseId = row->horse->horseId;
    plat::LiveRef<H> self(this);
    horses::Send(horse_commands::horseDetail, req, [self, row](std::shared_ptr<NimblyHorseDetailPB> detail) {
      H* p = self.get();
      // A row un-chosen meanwhile previews nothing.
      if (!p || !detail || p->ChosenRow() != row) return;
      p->LoadBtnStatus();
      p->RedrawRows();
      p->Preview(*detail);
    });
  }
  // With nothing chosen, or no horse ridden, the panel is redrawn right away; in the second case
  // the preview still follows when the reply comes.
  if (!row->isChecked || !rides) {
    LoadBtnStatus();
    RedrawRows();
    RestAttribute();
  }
}

// Numbers count from the ridden horse's stats to those of the chosen one. Raising previewRun stops
// the preview before it, so quick taps on several rows leave a single count running.
void H::Preview(const NimblyHorseDetailPB& chosen) {
  const std::shared_ptr<NimblyHorseDetailPB> own = OwnHorse();
  std::array<float, 4> barFrom{}, barTo{};
  const int32_t now[] = {chosen.lifeAptitude, chosen.phyHurtAptitude, chosen.magHurtAptitude, chosen.critAptitude};
  const int32_t max[] = {chosen.lifeMaxAptitude, chosen.phyHurtMaxAptitude, chosen.magHurtMaxAptitude,
                         chosen.critMaxAptitude};
  for (size_t i = 0; i < 4; ++i) {
    SetText(aptitudes[i], AptitudeText(chosen, i));
    // The bars start from where they stand, so a preview that interrupts another moves them on
    // without a jump. A missing bar counts as 0.
    barFrom[i] = aptitudeBars[i] ? aptitudeBars[i]->value() : 0.0f;
    barTo[i] = Ratio(now[i], max[i]);
  }
  SetText(role, NimblyHorseTbl::Get(chosen.horseName, NimblyHorseTbl::posdesp));
  const std::string description = NimblyHorseTalentTab::HorseDescription(chosen.horseTalent);
  SetText(desc, description);
  SetShown(talentUnOpen.get(), description.empty());
  ++barRun;
  StartRoutine(CountPreview(plat::LiveRef<H>(this), ++previewRun, StatsOf(own.get()), StatsOf(&chosen), barFrom, barTo,
                            own != nullptr));
}

// One button with two actions: without a horse it equips the single chosen row, and with one it
// takes that horse off, provided no row is chosen. A chosen row with a ridden horse belongs to
// OnchangehorseBtnNimblyClick.
void H::OnEquiphorseBtnNimblyClick(plat::SceneObject*) {
  if (!wuJiang) return;
  const std::shared_ptr<NimblyHorseItemVal> row = ChosenRow();
  plat::LiveRef<H> self(this);
  if (!OwnHorse()) {
    if (chosenCount != 1 || !row) return Toast(L("equipHorse_notSelectTips"));
    auto req = std::make_shared<NimblyEquipHorseReq>();
    req->wuJiang = wuJiang->name;
    req->horseId = row->horse->horseId;
    horses::Send(horse_commands::equipHorse, req, [self, row](std::shared_ptr<NimblyEquipHorseResp> resp) {
      H* p = self.get();
      if (!p || !resp || !Succeeded(p, resp->status, "equiphorse_")) return;
      if (NimblyHorseList* list = p->horseList.get()) list->Remove(row);
      // The row is taken out of each tab, or it would come back when another tab is shown. The
      // comparison is by pointer, so only this very row goes; the horse itself stays in horseResp
      // and is updated below.
      for (auto& [tab, rows] : p->horsePackageCache) std::erase(rows, row);
      if (p->horseResp) ReplaceHorse(p->horseResp->horses, resp->horse);
      if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
      p->NimblyUpdateValue();
      p->SetStatus(NimblyHorseCurStatus::CurStatus);
      p->ShowCurHorse(false);
      p->CloseStall();
      if (p->clearTalentLocks) p->clearTalentLocks();
    });
    return;
  }
  if (chosenCount != 0) return;
  auto req = std::make_shared<NimblyUnloadHorseReq>();
  req->wuJiang = wuJiang->name;
  horses::Send(horse_commands::unloadHorse, req, [self](std::shared_ptr<NimblyUnloadHorseResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "unloadhorse_")) return;
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (p->horseResp) {
      ReplaceHorse(p->horseResp->horses, resp->horse);
      // The record just replaced may now belong at another place in the list, so it is sorted
      // again.
      horse_stall::SortHorses(p->horseResp->horses);
    }
    p->NimblyUpdateValue();
    p->SetStatus(NimblyHorseCurStatus::CurStatus);
    p->ShowEmpty();
    p->CloseStall();
  });
}

// Needs a ridden horse and exactly one chosen row; without them the tap does nothing, with no
// toast.
void H::OnchangehorseBtnNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseItemVal> row = ChosenRow();
  if (!wuJiang || !OwnHorse() || chosenCount != 1 || !row) return;
  // The request type is the one used for equipping; the command sent with it makes it a change.
  auto req = std::make_shared<NimblyEquipHorseReq>();
  req->wuJiang = wuJiang->name;
  req->horseId = row->horse->horseId;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::changeHorse, req, [self, row](std::shared_ptr<NimblyChangeHorseResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "changehorse_")) return;
    row->isChecked = false;
    if (resp->unLoadHorse) *row->horse = *resp->unLoadHorse;
    p->RedrawRows();
    if (p->horseResp) {
      ReplaceHorse(p->horseResp->horses, resp->unLoadHorse);
      ReplaceHorse(p->horseResp->horses, resp->loadHorse);
    }
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (p->horseResp) horse_stall::SortHorses(p->horseResp->horses);
    p->SetStatus(NimblyHorseCurStatus::CurStatus);
    p->NimblyUpdateValue();
    if (p->clearTalentLocks) p->clearTalentLocks();
    // The concise state is cleared before ShowCurHorse and LoadConciseBtnL run, so that they do
    // not draw the new horse with what was held for the former one.
    p->horseConciseDetail = nullptr;
    p->isInHorseConcise = false;
    p->continueConsise = nullptr;
    p->ShowCurHorse(false);
    p->LoadConciseBtnL(false);
    p->CloseStall();
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
  });
}
