/*
 * Shows a chapter's reward entries and lets the player claim them. NimblyInitOther finds the
 * widgets, NimblyDoInitShow unpacks the opening parameters into fields, and NimblyLoadValue draws
 * from those fields, so they have to run in that order. A tap on a row comes back through the
 * callback the row was given and sends the claim request. On success the shared entry is marked as
 * claimed and the rows are bound again.
 */
#include "modes/stages/PveChapterRewardNimblyUIManager.h"

#include <utility>

#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/GiftRequests.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

namespace {

// Built at the first call, so the flag does not depend on the order in which files initialise
// their globals.
PveChapterRewardNimblyUIManager::Statics& StaticsSlot() {
  static PveChapterRewardNimblyUIManager::Statics statics;
  return statics;
}

// Null for an entry without rewards, which NimblyLoadValue treats as nothing to show.
std::shared_ptr<NimblyRewardItem> FirstReward(const NimblyPveChapterRewardResp& e) {
  return e.rewardItems.empty() ? nullptr : e.rewardItems.front();
}

}  // namespace

// ---- the window ----

PveChapterRewardNimblyUIManager::Statics& PveChapterRewardNimblyUIManager::statics() { return StaticsSlot(); }
void PveChapterRewardNimblyUIManager::ResetStatics() { StaticsSlot() = Statics(); }

void PveChapterRewardNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<PveChapterRewardNimblyUIManager>("pveChapterRewardNimblyUIManager");
}

const UIHandlers& PveChapterRewardNimblyUIManager::Handlers() const {
  using W = PveChapterRewardNimblyUIManager;
  // Built once and shared by all instances. It starts from the base class's table and adds this
  // window's two buttons.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick);
  return table;
}

void PveChapterRewardNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  plat::SceneObject* o = sceneObject();
  desTitle = At<plat::ui::Label>(o, "labels", 0);
  jiangliName = At<plat::ui::Label>(o, "labels", 1);
  rewardDes = At<plat::ui::Label>(o, "labels", 2);
  progressSprite = At<plat::ui::Sprite>(o, "sprites", 0);
  wujiangTexture = At<plat::ui::Texture>(o, "textures", 0);
  if (plat::SceneObject* big = ObjectAt(o, "objects", 0)) bigRewardProp = big->GetOrAddComponent<NimblyRewardItemProp>();
  rewardProps.clear();
  auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  // Null row objects are skipped and later ones move up: with only rows 0 and 2 present,
  // rewardProps[1] is row 2 and is given entry 1.
  for (const auto& row : lists ? lists->Get("rows") : plat::ui::WidgetLists::List{})
    if (plat::SceneObject* r = row.get()) rewardProps.emplace_back(r->GetOrAddComponent<PveChapterRewardProp>());
}

void PveChapterRewardNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  statics().isShowing = true;
  // The entries are rebuilt at each opening, while mode and progress keep their present value when
  // their parameter is missing or of another type.
  myResps.clear();
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Elements that hold no entry are left out and the rest close up. An array of entry, empty,
  // entry gives two entries, so the large cell, which needs index 2, stays hidden.
  if (!p.empty() && p[0].IsArray())
    for (const plat::Value& v : p[0].AsArray())
      if (auto e = v.As<NimblyPveChapterRewardResp>()) myResps.push_back(std::move(e));
  if (p.size() > 1 && (p[1].IsNumber() || p[1].IsEnum())) chapterRewardMode = static_cast<int32_t>(p[1].ToInt64());
  if (p.size() > 2 && p[2].IsNumber()) currentProgress = static_cast<float>(p[2].ToDouble());
  NimblyLoadValue();
  // Called last, when the widgets already show the new values.
  onFinished();
}

void PveChapterRewardNimblyUIManager::NimblyLoadValue() {
  NimblyBindChapterReward();
  if (plat::ui::Sprite* s = progressSprite.get()) s->SetFillAmount(currentProgress);
  NimblyRewardItemProp* big = bigRewardProp.get();
  const std::shared_ptr<NimblyRewardItem> bigItem = myResps.size() > 2 && myResps[2] ? FirstReward(*myResps[2]) : nullptr;
  // The large cell shows nothing for an empty name or a count below 1.
  if (big) {
    const bool shown = bigItem && !bigItem->itemName.empty() && bigItem->count >= 1;
    big->sceneObject()->SetActive(shown);
    if (shown) big->BindValue(bigItem, true);
  }
  // Without a first entry the texts and the portrait keep what they showed before; the rows and
  // the large cell are already updated by then.
  const NimblyPveChapterRewardResp* first = myResps.empty() ? nullptr : myResps.front().get();
  if (!first) return;
  if (plat::ui::Label* l = desTitle.get()) l->SetText(first->desc1);
  if (plat::ui::Label* l = jiangliName.get()) l->SetText(first->desc2);
  if (plat::ui::Label* l = rewardDes.get()) l->SetText(first->desc3);
  if (plat::ui::Texture* t = wujiangTexture.get()) {
    t->SetTextureName(first->bigIcon);
    t->MakePixelPerfect();
  }
}

void PveChapterRewardNimblyUIManager::NimblyBindChapterReward() {
  // The rows keep this callback after the method returns, so it holds a live reference and does
  // nothing once the window is gone.
  plat::LiveRef<PveChapterRewardNimblyUIManager> self(this);
  auto click = [self](const NimblyPveChapterRewardPtr& item) {
    if (PveChapterRewardNimblyUIManager* w = self.get()) w->NimblyOnRewardBoxClick(item);
  };
  for (size_t i = 0; i < rewardProps.size(); ++i) {
    PveChapterRewardProp* row = rewardProps[i].get();
    if (!row) continue;
    // A row without an entry is not shown.
    const bool shown = i < myResps.size() && myResps[i];
    row->sceneObject()->SetActive(shown);
    if (shown) row->NimblyBindValue(myResps[i], chapterRewardMode, click);
  }
}

void PveChapterRewardNimblyUIManager::NimblyOnRewardBoxClick(const NimblyPveChapterRewardPtr& item) {
  // Status 1 is the claimable state and 2 the claimed one set below, so a tap on an entry already
  // claimed sends nothing.
  if (!item || item->status != 1) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Read before the request goes out, so the popup gets the list of names as it stood before the
  // claim.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<PveChapterRewardNimblyUIManager> self(this);
  h->NimblyGetPvePassReward(
      item->daGuan, chapterRewardMode,
      [self, item, names = std::move(names)](std::shared_ptr<NimblyGetPassChapterRewardResp> resp) {
        PveChapterRewardNimblyUIManager* w = self.get();
        // A failed claim leaves the status at 1, so the row stays claimable and can be tapped
        // again.
        if (!w || !resp || !resp->success) return;
        // The view kept from an earlier claim is handed in again, and the callback stores the one
        // that comes back for the next claim.
        plat::SceneObject* kept = w->viewObj.get();
        NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), kept, resp->rewardItems, names,
                                                     [self](plat::SceneObject* view) {
                                                       if (PveChapterRewardNimblyUIManager* win = self.get())
                                                         if (view) win->viewObj = view;
                                                     });
        // item is the same object that myResps holds, so this change is what the rebind below
        // reads to give the row its claimed look. The order matters: binding first would draw the
        // old state.
        item->status = 2;
        w->NimblyBindChapterReward();
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}

void PveChapterRewardNimblyUIManager::Close(plat::SceneObject* sender) {
  // The callback captures nothing and touches just the static flag, so it does not need the window
  // object to be alive still.
  NimblyReturnBack(sender, [] { statics().isShowing = false; });
}

void PveChapterRewardNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { Close(sender); }
void PveChapterRewardNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject* sender) { Close(sender); }
