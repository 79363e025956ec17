/*
 * Lets the player pick an escort kind and grade and carries that choice through the formation
 * window to the start request. The opening loads the offers and preselects one; NimblyLoadValue
 * draws the panels, and a panel click changes the choice and draws them again. OnSureNimblyClick
 * reads the final grade from the chosen panel and opens the formation window, whose confirm
 * returns through NimblyOnFormationGuard. Callbacks that need the window hold it through a LiveRef
 * and do nothing once it is gone.
 */
#include "modes/timed/hubaodetailNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "generals/FormationWindowParams.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/timed/NimblyHuSongItemProp.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"

using namespace timed_detail;

namespace {

using Offer = std::shared_ptr<NimblyHuSongItem>;

constexpr int32_t kHighGrade = static_cast<int32_t>(NimblyEHuBaoGrade::High);
constexpr int32_t kSilverType = static_cast<int32_t>(NimblyEHuBaoType::Silver);

bool IsHigh(const Offer& o) { return o && o->grade == kHighGrade; }

// The offer chosen at the opening: the silver escort of the high grade, else the first offer of the
// high grade, else the first offer (none without offers).
Offer Preselected(const std::vector<Offer>& offers) {
  // Each pass takes the first match in list order and skips null entries. With a low silver offer,
  // a high offer of another kind and a high silver one, the third is chosen; without that third
  // one, the second is.
  for (const Offer& o : offers)
    if (IsHigh(o) && o->type == kSilverType) return o;
  for (const Offer& o : offers)
    if (IsHigh(o)) return o;
  for (const Offer& o : offers)
    if (o) return o;
  return nullptr;
}

}  // namespace

hubaodetailNimblyUIManager::Statics& hubaodetailNimblyUIManager::statics() {
  // Built at the first call and shared by every instance of the dialog, so the kept offers outlive
  // a closed window.
  static Statics state;
  return state;
}

// Replacing the whole struct releases the kept offers, so none of an earlier session is restored
// into a panel.
void hubaodetailNimblyUIManager::ResetStatics() { statics() = Statics(); }

void hubaodetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaodetailNimblyUIManager>("hubaodetailNimblyUIManager");
}

const UIHandlers& hubaodetailNimblyUIManager::Handlers() const {
  using W = hubaodetailNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void hubaodetailNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  props.clear();
  // The order matters: NimblyLoadValue takes the index in props as the escort kind, so the
  // window's objects must be listed in kind order.
  for (size_t i = 0; i < kPanelCount; ++i)
    if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", i))
      props.emplace_back(o->GetOrAddComponent<NimblyHuSongItemProp>());
}

void hubaodetailNimblyUIManager::NimblyDoAfterEnable() {
  NimblyShadow* shadow = NimblyShadow::instance();
  if (!shadow) return;
  plat::LiveRef<hubaodetailNimblyUIManager> self(this);
  shadow->BindBackgroundClickAction([self](plat::SceneObject*) {
    if (hubaodetailNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

void hubaodetailNimblyUIManager::NimblyDeActive() {
  // The grades shown are kept for the next opening.
  for (size_t i = 0; i < props.size() && i < kPanelCount; ++i)
    if (NimblyHuSongItemProp* p = props[i].get(); p && p->CurrentItem()) statics().shown[i] = p->CurrentItem();
}

void hubaodetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  huBaoItem = p.empty() ? nullptr : p[0].As<NimblyHuBaoItem>();
  updateValue = p.size() > 1 ? BoxedAction::From(p[1]) : nullptr;
  NimblyHttpWrapper* h = Holder();
  items = h ? h->NimblyGetHuSongItems() : std::vector<Offer>();
  currentItem = Preselected(items);
  // Only a panel without an offer gets the kept one; a panel that still holds its own keeps it.
  // This has to precede NimblyLoadValue, which binds the panels.
  for (size_t i = 0; i < props.size() && i < kPanelCount; ++i)
    if (NimblyHuSongItemProp* prop = props[i].get(); prop && !prop->CurrentItem()) prop->currentItem = statics().shown[i];
  NimblyLoadValue();
  onFinished();
}

// ---- the panels ----

void hubaodetailNimblyUIManager::NimblyLoadValue() {
  // The number of high-grade offers stands for the number of kinds, which relies on one such offer
  // per kind and on kinds counted from 0. Two of them show panels 0 and 1 and hide panel 2; five
  // would still show only three.
  const size_t shown = std::min<size_t>(kPanelCount, std::count_if(items.begin(), items.end(), IsHigh));
  // Without a chosen offer, -1 matches none of the panel kinds 0 to 2.
  const int32_t chosenType = currentItem ? currentItem->type : -1;
  plat::LiveRef<hubaodetailNimblyUIManager> self(this);
  auto click = [self](const Offer& offer) {
    if (hubaodetailNimblyUIManager* w = self.get()) w->OnItemNimblyClick(offer);
  };
  for (size_t i = 0; i < props.size(); ++i) {
    NimblyHuSongItemProp* prop = props[i].get();
    if (!prop) continue;
    prop->sceneObject()->SetActive(i < shown);
    if (i >= shown) continue;
    // Collects the grades of kind i in session order: offers of kinds 0, 1, 0 give panel 0 the
    // first and third, and panel 1 the second.
    std::vector<Offer> kind;
    for (const Offer& o : items)
      if (o && o->type == static_cast<int32_t>(i)) kind.push_back(o);
    prop->BindValue(std::move(kind), chosenType, click);
  }
}

void hubaodetailNimblyUIManager::OnItemNimblyClick(const std::shared_ptr<NimblyHuSongItem>& item) {
  if (!item) return;
  currentItem = item;
  // All panels are bound again, because the one that loses the choice must learn the new chosen
  // kind too.
  NimblyLoadValue();
}

// ---- confirming ----

void hubaodetailNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) {
  // Without an offer there is nothing to start.
  NimblyHttpWrapper* h = Holder();
  if (!h || !currentItem || !huBaoItem) return;
  // The wise skills of the other escorts are not offered
  FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId =
      h->NimblyGetHubaoItemsWiseskillIds();
  // The grade the arrows chose on the chosen panel
  for (const auto& ref : props)
    if (NimblyHuSongItemProp* prop = ref.get(); prop && prop->sceneObject()->activeSelf() && prop->CurrentItem() &&
                                                prop->CurrentItem()->type == currentItem->type) {
      // The kind stays the same here and only the grade can change. If the choice was made at one
      // grade and the panel now shows another, the one on show is sent. Inactive panels are passed
      // over, since they may still hold an older offer.
      currentItem = prop->CurrentItem();
      break;
    }
  // A slot that has no formation yet opens the window with a new empty one, which is not stored in
  // the slot here.
  auto formation = huBaoItem->formation ? huBaoItem->formation : std::make_shared<NimblyFormation>();
  plat::LiveRef<hubaodetailNimblyUIManager> self(this);
  plat::Value guard = BoxedValuesAction::Make([self](const plat::ValueArray& lineUp) {
    if (hubaodetailNimblyUIManager* w = self.get()) w->NimblyOnFormationGuard(lineUp);
  });
  // Generals out on an escort, or back from one and not yet collected, are not offered.
  plat::Value filter = BoxedWuJiangFilter::Make([](const WuJiangBase& g) {
    // The holder is fetched at each call instead of captured, since the filter can run after this
    // method has returned. Without a holder no general counts as being on an escort.
    NimblyHttpWrapper* holder = Holder();
    return g.isWuJiang && !(holder && holder->NimblyHuBaoWuJiangExist(g.name));
  });
  NimblyShowWindow(sceneObject(), kFormationWindow,
                   plat::ValueArray{plat::Value(formation), std::move(guard), plat::Value(Localised(kGuardKey)),
                                    std::move(filter)},
                   true, nullptr);
}

void hubaodetailNimblyUIManager::NimblyOnFormationGuard(const plat::ValueArray& lineUp) {
  const std::vector<std::string> names = TextsAt(lineUp, 0);
  // A line-up that fails the check sends nothing, and this method does not close the formation
  // window.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  NimblyHttpWrapper* h = Holder();
  // Checked again because the confirm arrives later than the click that opened the formation
  // window.
  if (!h || !huBaoItem || !currentItem) return;
  auto req = std::make_shared<NimblyStartHuSongReq>();
  req->wuJiangs = names;
  req->pos = huBaoItem->pos;
  req->type = currentItem->type;
  req->grade = currentItem->grade;
  req->wiseSkillIds = TextsAt(lineUp, 1);
  // A main formation without a boss sends an empty id; without any main formation the request
  // keeps its default.
  if (const auto& main = h->BattleFormation()) req->bossID = main->bossID.value_or(std::string());
  // Called only for a started escort; a refusal leaves the formation window open
  plat::LiveRef<hubaodetailNimblyUIManager> self(this);
  h->NimblyStartHuSong(
      std::move(req),
      [self](bool) {
        hubaodetailNimblyUIManager* w = self.get();
        UIController* ui = UIController::instance();
        if (!w || !ui) return;
        // Two levels back from the formation window skips this dialog and lands on the escort
        // window. The refresh is copied into the callback, so it does not depend on this dialog
        // still existing by then.
        ui->ReturnBack(ui->CurrentWindowObject(), 2, [update = w->updateValue] {
          if (update) update();
        });
      },
      nullptr);
}

void hubaodetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
