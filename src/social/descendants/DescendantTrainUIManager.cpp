/*
 * Runs the training of one descendant: it draws the current state, sends a training or a purchase
 * of counts to the server and shows what was gained. Show stores its input and calls BindValue,
 * which draws either the book list or the recovery countdown, depending on the counts left.
 * Picking a book sets currentBook, the train button checks it and DOTrain sends it; the purchase
 * panel leads to BuyCount in a similar way. Neither answer calls BindValue: both go through
 * changeStage, which the caller of Show supplies. Callbacks hold a LiveRef to the window and do
 * nothing once it is gone.
 */
#include "social/descendants/DescendantTrainUIManager.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/chat/PlayerDetails.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantLists.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/descendants/MarriageMarket.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;
using T = DescendantTrainUIManager;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }
std::string Cell(const std::string& book, const char* column) {
  return ResTableFullNameWrapper::GetItem(T::kBookTable, book, column).value_or(std::string());
}
// Zero gets a plus sign as well, so an unchanged aptitude reads "+0".
std::string Signed(int32_t n) { return n < 0 ? std::to_string(n) : "+" + std::to_string(n); }

}  // namespace

// Gold, silver, material is also the order in which OnTrainBtnClick checks the price, so change
// both together or the cost on screen will differ from the cost checked. A book with needGold 0
// and needSilver 500 gives 500.
int32_t descendant::GetNeedCount(const TrainBook& book) {
  if (book.needGold > 0) return book.needGold;
  if (book.needSilver > 0) return book.needSilver;
  return book.useMat && book.useMat->needCount > 0 ? book.useMat->needCount : 0;
}

// ---- book rows ----

void NimblyTrainBookItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  checkObj = ObjectAt(o, "objects", 0);
  lockObj = ObjectAt(o, "objects", 1);
  picture = At<plat::ui::Texture>(o, "textures", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  desp = At<plat::ui::Label>(o, "labels", 1);
  lockLabel = At<plat::ui::Label>(o, "labels", 2);
}

void NimblyTrainBookItem::NimblyDoBindValue(const TrainBookPtr& book) {
  if (!book) return;
  if (auto v = ResTableFullNameWrapper::GetItem(T::kBookTable, book->bookID, "texture"))
    if (plat::ui::Texture* t = picture.get()) t->SetTextureName(*v);
  if (auto v = ResTableFullNameWrapper::GetItem(T::kBookTable, book->bookID, "desp")) SetText(desp, *v);
  if (auto v = ResTableFullNameWrapper::GetItem(T::kBookTable, book->bookID, "name")) SetText(title, *v);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t vip = h && h->playerInfo ? h->playerInfo->VipLevel : 0;
  // Without player data the VIP level counts as 0, so a book with unlockVipLevel 1 shows as
  // locked. The lock is only drawn here; OnTrainBtnClick makes the same comparison before a
  // request goes out.
  const bool locked = vip < book->unlockVipLevel;
  SetShown(lockObj.get(), locked);
  if (locked) SetText(lockLabel, StringFormatArgs(L("Descendant_trainVip"), book->unlockVipLevel));
}

// ---- the stage window ----

plat::ui::Label* T::LabelAt(size_t i) const { return i < uilabels.size() ? uilabels[i].get() : nullptr; }
plat::SceneObject* T::ObjAt(size_t i) const { return i < objs.size() ? objs[i].get() : nullptr; }
plat::ui::Panel* T::PanelAt(size_t i) const { return i < panels.size() ? panels[i].get() : nullptr; }
int32_t T::Vip() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo->VipLevel : 0;
}

// Assigns the handler instead of adding one, so BindValue and BindBuyCountView can bind again at
// each draw. An index past the list or an empty entry is ignored, and the clicked object is
// dropped.
void T::OnClick(size_t i, std::function<void()> fn) {
  if (i >= onClickWrappers.size() || !onClickWrappers[i].get()) return;
  onClickWrappers[i]->onClick = [fn = std::move(fn)](plat::SceneObject*) {
    if (fn) fn();
  };
}

void T::InitUI() {
  // Goes first because it fills panels and onClickWrappers, which the lines below read.
  DescendantStageManager::InitUI();
  progress = At<plat::ui::Slider>(sceneObject(), "sliders", 0);
  if (plat::ui::Panel* p = PanelAt(2)) bookList = p->sceneObject()->GetOrAddComponent<NimblyTrainBookList>();
  plat::LiveRef<T> self(this);
  // Bound directly rather than through OnClick, because OnCloseView hands the clicked object on to
  // the close action.
  if (0 < onClickWrappers.size() && onClickWrappers[0].get())
    onClickWrappers[0]->onClick = [self](plat::SceneObject* clicked) {
      if (T* w = self.get()) w->OnCloseView(clicked);
    };
  if (plat::ui::Panel* p = PanelAt(4)) p->sceneObject()->SetActive(false);
}

void T::SetPanelDepth() {
  DescendantStageManager::SetPanelDepth();
  // Needs the depth the base has just set: with baseDepth 10 the content is at 12 and the book
  // list at 13, still below the success panel at 30.
  if (plat::ui::Panel* list = PanelAt(2); list && panel.get()) list->depth = panel->depth + 1;
}

int32_t T::MasterFight() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto g = h && descendant ? h->NimblyGetWuJiang(descendant->master) : nullptr;
  return g ? generals::Fight(*g) : 0;
}

void T::Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
             UpdateDescendant) {
  descendant = d;
  // The starting value for the fight gain shown after the next training.
  oldFightVal = MasterFight();
  // The first Show alone does the setup and picks up the shared records; later calls go on reading
  // the same ones. If the current window has no DescendantNimblyUIManager, trainBookInfo stays
  // null and BindValue stops after the descendant's own part.
  if (!isInitUI) {
    InitUI();
    isInitUI = true;
    SetPanelDepth();
    UIController* c = UIController::instance();
    plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
    if (auto* host = o ? o->GetComponent<DescendantNimblyUIManager>() : nullptr) trainBookInfo = host->TrainBookInfo();
    if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) sysInfo = h->sysInfo;
  }
  changeStage = std::move(onChange);
  windowNeedShow = needShow;
  OnCloseViewAction = std::move(closeAction);
  // The close action must be stored by now: with needShow false, BindValue calls OnCloseView,
  // which runs it.
  BindValue();
  ShowChildTexture();
}

// Redraws from the held records, so it can be called repeatedly; besides Show, the countdown calls
// it when it ends.
void T::BindValue() {
  const Descendant* d = descendant.get();
  if (!d) return;
  if (windowNeedShow) {
    SetShown(ObjAt(0), true);
  } else {
    OnCloseView(nullptr);
  }
  SetText(LabelAt(0), L("Descendant_Quality") + std::to_string(d->qulity));
  SetText(LabelAt(1), d->name);
  SetText(LabelAt(2), NimblyDropHelper::NimblyDropTitle(d->master));
  const Aptitude* a = d->aptitude.get();
  const int32_t values[] = {a ? a->leader : 0, a ? a->force : 0, a ? a->IQ : 0, a ? a->political : 0};
  for (size_t i = 0; i < 4; ++i) SetText(LabelAt(3 + i), std::to_string(values[i]));
  const int32_t cur = d->stageInfo ? d->stageInfo->curValue : 0;
  const int32_t max = d->stageInfo ? d->stageInfo->maxValue : 0;
  // The text is cut to whole percent while the slider keeps the fraction: 45 of 200 reads "22%"
  // with the slider at 0.225. A maximum of 0 gives 0 in both.
  SetText(LabelAt(7), StringFormatArgs("{0}%", max != 0 ? cur * 100 / max : 0));
  if (plat::ui::Slider* s = progress.get()) s->SetValue(max != 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f);
  plat::SceneObject* o = sceneObject();
  NimblyAtlasHelper::NimblyBindSprite(At<plat::ui::Sprite>(o, "sprites", 0), descendant::GetHeadAtlas(*d, false),
                                      descendant::GetHeadIcon(*d, false), false);
  NimblyStarHelper::NimblyBindHeadFrame(At<plat::ui::Sprite>(o, "sprites", 1), descendant::GetColorID(*d, false), false);
  NimblyAtlasHelper::NimblyBindDropSprite(At<plat::ui::Sprite>(o, "sprites", 2), d->master, false);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto master = h ? h->NimblyGetWuJiang(d->master) : nullptr;
  NimblyStarHelper::NimblyBindHeadFrame(At<plat::ui::Sprite>(o, "sprites", 3), master ? master->breakLevel : 0, false);
  if (!trainBookInfo) return;
  const ::TrainBookInfo& info = *trainBookInfo;
  SetText(LabelAt(9), StringFormatArgs(L("Descendant_trainLeaveCount"), info.trainCount, info.maxTrainCount));
  plat::LiveRef<T> self(this);
  // With no counts left the recovering group replaces the training group. The purchase panel is
  // closed too; OnRecoveringBtnClick opens it again with newly read prices.
  if (info.trainCount < 1) {
    SetShown(ObjAt(1), false);
    SetShown(ObjAt(2), true);
    if (plat::ui::Panel* p = PanelAt(3)) p->sceneObject()->SetActive(false);
    OnClick(2, [self] {
      if (T* w = self.get()) w->OnRecoveringBtnClick();
    });
    if (info.leaveRecoverTime > 0) {
      // one countdown at a time, however often the view is drawn
      if (recovering_) StopRoutine(recovering_);
      recovering_ = {};
      // An inactive object gets no countdown; the cleared reference above then says that none is
      // running.
      if (o->activeInHierarchy()) recovering_ = StartRoutine(ShowRecoveringTime());
    }
    return;
  }
  SetShown(ObjAt(1), true);
  SetShown(ObjAt(2), false);
  OnClick(1, [self] {
    if (T* w = self.get()) w->OnTrainBtnClick();
  });
  NimblyTrainBookList* l = bookList.get();
  if (!l) return;
  // This callback is the way a picked book reaches currentBook, so it is set before a book is
  // checked below.
  l->OnDetailNimblyClick([self](const TrainBookPtr& b) {
    if (T* w = self.get()) w->OnTrainBook(b);
  });
  std::vector<TrainBookPtr> books;
  // Null entries are dropped here, which lets the search below read bookID without a test.
  for (const auto& b : info.trainBook)
    if (b) books.push_back(b);
  l->UpdateList(books, 0, false);
  if (!books.empty()) {
    TrainBookPtr pick = books.front();
    // Keeps the player's choice across a redraw, matched by bookID because the same book may come
    // back as another object. With books 1, 2, 3 and currentBook 2 the pick is 2; if 2 is gone,
    // the first book is taken.
    if (currentBook) {
      l->checkedValue = nullptr;
      for (const auto& b : books)
        if (b->bookID == currentBook->bookID) {
          pick = b;
          break;
        }
    }
    l->NimblyCheckedValue(pick);
  }
  l->UpdatePosition(0);
}

// The clicked object is null when BindValue closes the view without a click. The owner's action
// runs before the content is hidden.
void T::OnCloseView(plat::SceneObject* clicked) {
  if (OnCloseViewAction) OnCloseViewAction(clicked);
  SetShown(ObjAt(0), false);
}

void T::OnTrainBook(const TrainBookPtr& book) {
  currentBook = book;
  // A null book clears the choice but leaves the last icon and cost on screen; the train button
  // then asks for a selection.
  if (!book) return;
  NimblyAtlasHelper::NimblyBindSprite(At<plat::ui::Sprite>(sceneObject(), "sprites", 4), "", Cell(book->bookID, "icon"),
                                      true);
  SetText(LabelAt(8), std::to_string(descendant::GetNeedCount(*book)));
}

void T::OnTrainBtnClick() {
  const TrainBookPtr book = currentBook;
  if (!book) return social::Toast(L("Descendant_trainSelect"));
  const StageInfo* s = descendant ? descendant->stageInfo.get() : nullptr;
  // Missing stage data, a full progress value (100 of 100) and stage 3 are all answered as not
  // trainable, before the VIP level or the price is looked at.
  if (!s || s->curValue >= s->maxValue || s->stage == 3) return social::Toast(L("Descendant__trainStatus4"));
  if (Vip() < book->unlockVipLevel) return social::Toast(L("Descendant__trainStatus3"));
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (book->needGold > 0) {
    // Without the top bar the local check is skipped and the request goes out; the status in the
    // server's answer still decides.
    if (!bar || bar->CheckGold(book->needGold)) DOTrain();
    return;
  }
  if (book->needSilver > 0) {
    if (!bar || bar->CheckSilver(book->needSilver)) DOTrain();
    return;
  }
  // A book with no gold, silver or material cost ends here, without a request or a message.
  if (!book->useMat || book->useMat->needCount < 1) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto item = h ? h->NimblyGetPackageItem(book->useMat->name) : nullptr;
  // An item absent from the package is treated like too few: needing 3 and holding 2 or none gives
  // the same message.
  if (item && item->count >= book->useMat->needCount) return DOTrain();
  social::Toast(L("Descendant_trainMatNone"));
}

void T::DOTrain() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !descendant || !currentBook) return;
  // Copied before the request, because ShowTrainSuccess subtracts these values from the later ones
  // to get the gains.
  if (descendant->aptitude) oldTrainAptitude->CopyFrom(*descendant->aptitude);
  auto req = std::make_shared<TrainBookReq>();
  req->id = descendant->id;
  req->bookID = currentBook->bookID;
  plat::LiveRef<T> self(this);
  h->NimblyTrainBook(req, [self](std::shared_ptr<TrainBookResp> resp) {
    T* w = self.get();
    if (!w || !resp) return;
    if (resp->status != 0) return social::Toast(L("Descendant__trainStatus" + std::to_string(resp->status)));
    // The fight value and the aptitude gains are read from the held records, not from the answer,
    // so those records must carry the new values by the time this callback runs.
    const int32_t fight = w->MasterFight();
    if (fight != w->oldFightVal) {
      if (w->fightAdd_) w->StopRoutine(w->fightAdd_);
      // FightAdd reads oldFightVal at the moment it is called, so the new value may be stored only
      // after this line. For 1200 to 1260 it gets both numbers; the other order would pass 1260
      // twice.
      w->fightAdd_ = w->sceneObject()->activeInHierarchy() ? w->StartRoutine(w->FightAdd(fight)) : plat::RoutineRef{};
      w->oldFightVal = fight;
    }
    w->ShowTrainSuccess();
    const bool grown = resp->descendant && resp->descendant->stageInfo && resp->descendant->stageInfo->stage == 3;
    auto next = [self] {
      if (T* x = self.get(); x && x->changeStage) x->changeStage(true);
    };
    // On reaching stage 3 the stage change waits for the dialog to call next; otherwise, or with
    // no dialog handler set, it happens at once.
    if (grown && SysDelegate::showWarning) {
      SysDelegate::showWarning(L("Descendant_congratulation"), L("Descendant_TrainSuccess"), L("Descendant_openMarriage"),
                               next, false);
    } else {
      next();
    }
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  });
}

void T::ShowTrainSuccess() {
  const Aptitude* now = descendant ? descendant->aptitude.get() : nullptr;
  const Aptitude& before = *oldTrainAptitude;
  // Each gain is now minus before: leader 43 after 40 shows "+3". Missing aptitude data counts as
  // 0 on the current side.
  const int32_t gains[] = {(now ? now->leader : 0) - before.leader, (now ? now->force : 0) - before.force,
                           (now ? now->IQ : 0) - before.IQ, (now ? now->political : 0) - before.political};
  for (size_t i = 0; i < 4; ++i) SetText(LabelAt(16 + i), Signed(gains[i]));
  if (plat::SceneObject* group = ObjAt(7)) {
    group->SetActive(true);
    if (auto* tween = group->GetComponent<plat::ui::TweenPosition>()) {
      plat::LiveRef<plat::SceneObject> g(group);
      // Rewound before playing, so that a second training shows the movement from its start even
      // if the first one left the tween at its end.
      tween->ResetToBeginning();
      tween->AddOnFinished([g] {
        if (plat::SceneObject* x = g.get()) x->SetActive(false);
      });
      tween->PlayForward();
    }
  }
  // Moves the base forward once the gains are drawn, so the same gain is not counted again by a
  // later call.
  if (now) oldTrainAptitude->CopyFrom(*now);
}

// A plain function that returns FightGain's routine, not a coroutine itself; its arguments are
// therefore evaluated at the call and not at the first resume.
plat::Routine T::FightAdd(int32_t finalVal) {
  plat::ui::Panel* p = PanelAt(4);
  plat::ui::Label* l = LabelAt(20);
  return descendant::FightGain(p ? p->sceneObject() : nullptr, l, oldFightVal, finalVal);
}

// Rereads the shared record each second and only displays leaveRecoverTime; it does not count the
// time down itself. It ends when a count is available, the time is used up, the record is missing
// or the component is disabled.
plat::Routine T::ShowRecoveringTime() {
  while (true) {
    const ::TrainBookInfo* info = trainBookInfo.get();
    if (!info || info->trainCount >= 1 || info->leaveRecoverTime <= 0 || !enabled()) {
      // Cleared before BindValue, which would otherwise try to stop this very routine while it is
      // still running.
      recovering_ = {};
      BindValue();
      co_return;
    }
    SetText(LabelAt(11), NimblyUnderageDescendantItem::TimeText(info->leaveRecoverTime));
    co_yield plat::WaitSeconds(1);
  }
}

void T::OnRecoveringBtnClick() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !trainBookInfo) return;
  const int32_t b = trainBookInfo->buyTrainCount;
  // The two refusals use the text keys ending in 1 and 2, the same keys BuyCount builds from a
  // server status.
  if (h->IsTodayBuyAllCount(kBuyType, b)) return social::Toast(L("Descendant_trainBuyStatus1"));
  if (h->GetTodayCanBuyCount(kBuyType, b) <= 0) return social::Toast(L("Descendant_trainBuyStatus2"));
  BindBuyCountView();
}

int32_t T::GetCanBuyMaxCount() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !trainBookInfo) return 0;
  // The smaller limit wins: room for 5 more counts with 3 purchases left today gives 3.
  return std::min(trainBookInfo->CanBuyMaxCount(), h->GetTodayCanBuyCount(kBuyType, trainBookInfo->buyTrainCount));
}

// Adds up the price rows in list order, one row per purchase, until the wanted number is reached.
// With 3 wanted and matching rows of 10, 20, 20 and 50 gold the sum is 50 and the fourth row is
// not used; with fewer matching rows it is the sum of those.
int32_t T::GetBuyMaxCountGold() const {
  if (!sysInfo || !trainBookInfo) return 0;
  const int32_t want = trainBookInfo->CanBuyMaxCount();
  int32_t n = 0, gold = 0;
  for (const auto& r : sysInfo->buyCountLimit) {
    // Rows of another type, or not fitting the purchases made and the VIP level, are passed over
    // without using up one of the wanted purchases.
    if (!r || r->type != kBuyType || !r->IsAdatpeForBuyCount(trainBookInfo->buyTrainCount, Vip())) continue;
    if (n >= want) break;
    gold += r->needGold;
    ++n;
  }
  return gold;
}

void T::BindBuyCountView() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  plat::ui::Panel* p = PanelAt(3);
  if (!h || !trainBookInfo || !p) return;
  UIController* c = UIController::instance();
  // The depth is worked out at each opening from the controller's current offset, not from
  // baseDepth: an offset of 40 puts the panel at 44.
  p->depth = (c ? c->CalcDepthOffset() : 0) + 4;
  p->sceneObject()->SetActive(true);
  const int32_t one = h->GetTodayBuyCountOnceGold(kBuyType, trainBookInfo->buyTrainCount);
  const int32_t most = GetCanBuyMaxCount();
  const int32_t mostGold = GetBuyMaxCountGold();
  SetText(LabelAt(12), std::to_string(one));
  SetText(LabelAt(13), StringFormatArgs(L("Descendant_trainBuy"), 1));
  SetText(LabelAt(14), std::to_string(mostGold));
  SetText(LabelAt(15), StringFormatArgs(L("Descendant_trainBuy"), most));
  plat::LiveRef<T> self(this);
  OnClick(3, [self] {
    if (T* w = self.get(); w && w->PanelAt(3)) w->PanelAt(3)->sceneObject()->SetActive(false);
  });
  // The gold amount serves only the check against the top bar; the request itself carries just the
  // type and the number.
  auto buy = [self](int32_t gold, int32_t n) {
    T* w = self.get();
    NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
    if (!w || (bar && !bar->CheckGold(gold))) return;
    w->BuyCount(n);
  };
  // Both buttons keep the price and count read when the panel was opened, so they act on the
  // numbers the labels show.
  OnClick(4, [buy, one] { buy(one, 1); });
  OnClick(5, [buy, mostGold, most] { buy(mostGold, most); });
}

void T::BuyCount(int32_t n) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<TrainBuyBookReq>();
  req->type = kBuyType;
  req->num = n;
  plat::LiveRef<T> self(this);
  h->NimblyTrainBuyBook(req, [self](std::shared_ptr<TrainBuyBookResp> resp) {
    T* w = self.get();
    if (!w || !resp) return;
    // The status picks the message: status 2 gives "Descendant_trainBuyStatus2". A refused
    // purchase leaves the stage and the top bar as they are.
    if (resp->status != 0) return social::Toast(L("Descendant_trainBuyStatus" + std::to_string(resp->status)));
    if (w->changeStage) w->changeStage(true);
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  });
}
