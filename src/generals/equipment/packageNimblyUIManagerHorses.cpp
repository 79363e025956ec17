// The bag window's horse page (page index 7): the horse souls and horses in one grid, compound,
// decompose with its preview, and the batch decompose of plain horses by star. Its commands go out
// on the queued request path (horses::Send); their replies edit the page's own lists and nothing of
// the session caches.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/NimblySort.h"
#include "generals/DetailSteps.h"
#include "generals/equipment/NimblyBagRewards.h"
#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/NimblyHorseBagSteps.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "generals/horses/HorseCommands.h"
#include "platform/widgets/Toggle.h"
#include "records/Horses.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemScrollList.h"

using generals_detail::L;
using generals_detail::Toast;
using Cell = NimblyHorsePackageItem;
using W = packageNimblyUIManager;

namespace {

// The stars a batch decompose may choose, by toggle: green, blue, purple.
constexpr int32_t kGreenStar = 2, kBlueStar = 3, kPurpleStar = 4;

// A toggle absent from the layout reads as off, so its star is left out of the batch.
bool IsOn(const plat::LiveRef<plat::ui::Toggle>& t) { return t && t->value(); }

// A horse the batch decompose takes: not awakened, at level 1, without experience.
bool IsPlain(const NimblyHorseBase& h) { return !h.isAwake && h.level == 1 && h.curExp == 0; }

}  // namespace

// The souls and the horses each pass through here before they are joined, so this order holds
// within a group and not across the whole grid. std::sort is not stable: cells that compare equal
// may change places from one rebuild to the next.
void W::NimblySortHorseList(NimblyHorsePackageItems& cells) {
  std::sort(cells.begin(), cells.end(),
            NimblySort<NimblyHorsePackageItemPtr>::By(&Cell::ByLevel, &Cell::ByReadiness, &Cell::ByStar, &Cell::ByCount)
                .Less());
}

// ---- the listing and the grid ----

void W::NimblyGetHorseInfo() {
  // The flag goes up before the request leaves, so coming back to the page while the reply is
  // pending sends no second listing.
  if (horseAsked_) return;
  horseAsked_ = true;
  plat::LiveRef<W> self(this);
  horses::Send(horse_commands::checkHorse, std::make_shared<ServerAccept>(),
               [self](std::shared_ptr<NimblyCheckHorseResp> resp) {
                 // The window can be gone when the reply arrives. The LiveRef then gives null and
                 // the reply is dropped, as in the other callbacks here.
                 W* w = self.get();
                 if (!w || !resp) return;
                 // From now on NimblyOnPageChanged redraws from the kept lists instead of asking.
                 // A reply that lands while another tab is open still fills those lists; only the
                 // redraw is skipped.
                 w->initedHorse = true;
                 w->kept.KeepHorses(resp->horses);
                 w->kept.KeepSouls(resp->horseSouls);
                 w->NimblyUpdateHorseValue();
               });
}

// Every change to the kept lists ends here. Off the horse page nothing is drawn, and the next
// visit to the page builds the grid from the same lists.
void W::NimblyUpdateHorseValue() {
  if (!OnHorsePage()) return;
  NimblyHorsePackageItems souls = kept.SoulCells();
  NimblySortHorseList(souls);
  NimblyHorsePackageItems horses = kept.HorseCells();
  NimblySortHorseList(horses);
  HorseItems = std::move(souls);
  // Souls come first, then horses: 2 souls and 3 horses give souls at 0 and 1 and horses at 2 to
  // 4.
  HorseItems.insert(HorseItems.end(), horses.begin(), horses.end());
  if (NimblyPackageContentList* grid = packageContentList.get()) grid->sceneObject()->SetActive(false);
  if (NimblyHorsePackageList* list = horsePackageContentList.get()) {
    list->sceneObject()->SetActive(true);
    list->UpdateList(HorseItems, 0, false);
    list->NimblyCheckedValue(currentHorseItem);
    list->Reposition();
  }
  // A rebuild makes the first cell the selection, so currentHorseItem and the left panel refer to
  // a cell of the new list. An empty list selects null.
  OnHorseItemNimblyClick(HorseItems.empty() ? nullptr : HorseItems.front());
}

void W::OnHorseItemNimblyClick(const NimblyHorsePackageItemPtr& cell) {
  currentHorseItem = cell;
  // Without a cell the type falls to HorseSoul, and the left panel is still bound, with null.
  const NimblyEItemType type = cell && cell->isHorse ? NimblyEItemType::Horse : NimblyEItemType::HorseSoul;
  if (NimblyPackageLeftInfoProp* panel = leftProp.get()) panel->BindHorseValue(cell, static_cast<int32_t>(type));
  // An empty cell becomes the selection and is bound to the left panel, but gets no mark in the
  // grid.
  if (cell && !cell->IsEmpty())
    if (NimblyHorsePackageList* list = horsePackageContentList.get()) list->NimblyCheckedValue(cell);
}

// ---- compound ----

void W::OncompoundNimblyClick(plat::SceneObject*) {
  const NimblyHorsePackageItemPtr cell = currentHorseItem;
  if (!OnHorsePage() || !cell || !cell->CanCompound()) return;
  plat::LiveRef<W> self(this);
  // The name is copied into the callback because the selection may have moved on by the time the
  // reply comes; the result must be applied to the kind that was sent.
  horse_bag::SendCompound(cell->horseName, [self, kind = cell->horseName](const NimblyHorseCompoundResp& r) {
    if (W* w = self.get()) {
      w->kept.ApplyCompound(kind, r);
      w->NimblyUpdateHorseValue();
    }
  });
}

// ---- decompose one horse ----

void W::OndecomposeNimblyClick(plat::SceneObject*) {
  const NimblyHorsePackageItemPtr cell = currentHorseItem;
  if (!OnHorsePage() || !cell || !cell->isHorse || !cell->IsKnown()) return;
  // Below kAskDecomposeFromStar the preview opens at once; from that star on the player has to
  // confirm first. Neither way decomposes anything yet: that waits for
  // OnSureDecomposeBtnNimblyClick.
  if (cell->star < kAskDecomposeFromStar) return PreviewDecompose(cell);
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("tip"), L("orangeHorseDecompose_tips"), L("cancel"), nullptr, L("sure"),
                      [self, cell] {
                        if (W* w = self.get()) w->PreviewDecompose(cell);
                      },
                      false);
}

void W::PreviewDecompose(const NimblyHorsePackageItemPtr& horse) {
  // The panel opens before the reply is there, so it shows an empty list until the rewards arrive.
  if (plat::SceneObject* panel = sureDecompose.get()) panel->SetActive(true);
  // The preview of another horse never stays on show.
  if (NimblyReceivedItemScrollList* list = horseRewardList.get()) list->UpdateList(NimblyBagRewardList(), 0, false);
  plat::LiveRef<W> self(this);
  auto show = [self](const NimblyBagRewardList& rewards) {
    if (W* w = self.get())
      if (NimblyReceivedItemScrollList* list = w->horseRewardList.get()) list->UpdateList(rewards, 0, false);
  };
  horse_bag::SendDecomposePreview(horse->horseId, horse_bag::GivenHorse::First, show);
}

void W::OnSureDecomposeBtnNimblyClick(plat::SceneObject*) {
  // Hidden before the checks, so the press closes the panel even when nothing is sent.
  if (plat::SceneObject* panel = sureDecompose.get()) panel->SetActive(false);
  const NimblyHorsePackageItemPtr cell = currentHorseItem;
  if (!OnHorsePage() || !cell || !cell->isHorse || !cell->IsKnown()) return;
  plat::LiveRef<W> self(this);
  // The id is kept with the callback, since the rebuild that follows replaces the selection.
  horse_bag::SendDecompose(cell->horseId, true, [self, id = cell->horseId](const NimblyHorseDecomposeResp& r) {
    if (W* w = self.get()) {
      w->kept.ApplyDecompose(id, r);
      w->NimblyUpdateHorseValue();
    }
  });
}

void W::OnCloseDecomposeBtnNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* panel = sureDecompose.get()) panel->SetActive(false);
}

// ---- the batch decompose ----

void W::ResetToggle() {
  for (plat::ui::Toggle* t : {greenHorseToggle.get(), blueHorseToggle.get(), purpleHorseToggle.get()})
    if (t) t->Set(false);
}

void W::OnBatchDecomposeNimblyClick(plat::SceneObject*) {
  if (!OnHorsePage()) return;
  // Cleared before the panel shows, so stars picked at an earlier opening do not carry over.
  ResetToggle();
  if (plat::SceneObject* panel = chooseDecompose.get()) panel->SetActive(true);
}

void W::OnCloseChooseBtnNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* panel = chooseDecompose.get()) panel->SetActive(false);
}

// Sends the chosen stars, not a list of horses. Two different messages tell the player whether no
// star was picked or the picked stars have no plain horse.
void W::OnSureBatchDecomposeNimblyClick(plat::SceneObject*) {
  if (!OnHorsePage()) return;
  const std::pair<bool, int32_t> chosen[] = {{IsOn(greenHorseToggle), kGreenStar},
                                             {IsOn(blueHorseToggle), kBlueStar},
                                             {IsOn(purpleHorseToggle), kPurpleStar}};
  if (std::none_of(std::begin(chosen), std::end(chosen), [](const auto& c) { return c.first; }))
    return Toast(L("horsepackage_choosehorsetips_1"));
  auto req = std::make_shared<NimblyBatchHorseDecomposeReq>();
  for (const auto& [on, star] : chosen) {
    // A chosen star goes out only if at least one plain horse has it. With green and purple on and
    // plain horses of star 2 only, horseType is {2}.
    const bool any = std::any_of(kept.horseList.begin(), kept.horseList.end(),
                                 [star = star](const auto& h) { return h->star == star && IsPlain(*h); });
    if (on && any) req->horseType.push_back(star);
  }
  if (req->horseType.empty()) return Toast(L("horsepackage_nohorsedecompose"));
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  horses::Send(horse_commands::horseDecomposeBatch, req, [self](std::shared_ptr<NimblyBatchHorseDecomposeResp> r) {
    W* w = self.get();
    if (!w || !r) return;
    // On a refusal the kept lists and the toggles stay as they are, so the player can change the
    // choice and try again.
    if (r->status != 0) return Toast(L("horsepackage_nohorsedecompose"));
    w->ShowRewards(NimblyMergeRewardsByName(NimblyFodderRewards(r->addFodders)), true);
    // The horses removed are the ones the reply names, not the ones IsPlain matched here. This has
    // to come before the redraw, which reads the same lists.
    w->kept.RemoveHorses(r->horseId);
    w->ResetToggle();
    w->NimblyUpdateHorseValue();
  });
}
