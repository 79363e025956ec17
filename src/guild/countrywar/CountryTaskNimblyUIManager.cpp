/*
 * Shows two chains of vitality boxes, the country chain and the single chain. The opener passes
 * their record, boxInfo, as the first window parameter, and SetVitalityBoxReward draws both views
 * from it. The chains share their steps: BindBoxes ties taps to a handler, Claim checks and sends
 * the request, and OnClaimed copies the reply into boxInfo and redraws the chain claimed. Member
 * pointers tell the shared steps which chain they serve. Redrawing the country chain also restarts
 * the countdown, which runs on its own copy of the time.
 */
#include "guild/countrywar/CountryTaskNimblyUIManager.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarValues.h"
#include "guild/countrywar/VitalityBar.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using widget_steps::SetText;

namespace {

using Boxes = std::vector<std::shared_ptr<NimblyTaskVitalityBox>>;
using Widgets = CountryTaskNimblyUIManager::Widgets;

void BindBar(plat::ui::Sprite* bar, const Boxes& boxes, int64_t vitality) {
  if (bar) bar->SetFillAmount(VitalityBar::Fill(boxes, vitality));
}

// Makes the view's widgets on its first binding and binds widget i to box i.
template <class W>
void BindBoxes(W* window, plat::SceneObject* parent, plat::ui::Sprite* bar, Widgets& widgets, const Boxes& boxes,
               void (W::*onClick)(const std::shared_ptr<NimblyTaskVitalityBox>&)) {
  countrywar_detail::MakeBoxWidgets(parent, CountryTaskNimblyUIManager::kBoxAsset, boxes.size(), bar ? bar->width() : 0,
                                    widgets);
  plat::LiveRef<W> self(window);
  for (size_t i = 0; i < widgets.size() && i < boxes.size(); ++i)
    if (CountryVitalityBoxRewardProp* w = widgets[i].get())
      w->NimblyBindValue(static_cast<int32_t>(i), boxes[i], [self, onClick](const std::shared_ptr<NimblyTaskVitalityBox>& b) {
        if (W* win = self.get()) (win->*onClick)(b);
      });
}

// The reply of a claim of either chain. 4: a refusal shows nothing. 5: the reply's chain is copied
// into the one the window holds and its view redrawn, the currency bar refreshed and the box's own
// rewards shown.
template <class Resp, class Chain>
std::function<void(std::shared_ptr<Resp>)> OnClaimed(plat::LiveRef<CountryTaskNimblyUIManager> self,
                                                     std::shared_ptr<NimblyTaskVitalityBox> box,
                                                     std::vector<std::string> names, std::shared_ptr<Chain> Resp::*fresh,
                                                     std::shared_ptr<Chain> NimblyInitCountryTaskVitalityBox::*held,
                                                     void (CountryTaskNimblyUIManager::*redraw)(const Chain&)) {
  // fresh names the chain's field in the reply, held the matching field in boxInfo, and redraw its
  // view. All three share the type Chain, so a mix of the two chains does not build.
  return [self, box, names, fresh, held, redraw](std::shared_ptr<Resp> r) {
    CountryTaskNimblyUIManager* w = self.get();
    if (!w || !w->boxInfo || !r || r->status != 0) return;
    // A reference, not a copy: when the window held no chain, make_shared below puts the new one
    // into boxInfo itself. With a copy the redraw would work, but the record would stay without
    // the chain.
    std::shared_ptr<Chain>& chain = (*w->boxInfo).*held;
    if (const std::shared_ptr<Chain>& copy = (*r).*fresh) {
      if (!chain) chain = std::make_shared<Chain>();
      chain->CopyFrom(*copy);
    }
    if (chain) (w->*redraw)(*chain);
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
    countrywar_detail::ShowRewards(w->sceneObject(), w->viewObj, box->items, names, true);
  };
}

}  // namespace

void CountryTaskNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CountryTaskNimblyUIManager>("CountryTaskNimblyUIManager");
}

const UIHandlers& CountryTaskNimblyUIManager::Handlers() const {
  using W = CountryTaskNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnReturnBackNimblyClick);
  return table;
}

void CountryTaskNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  // Positions follow the window's WidgetLists. Object 1, label 6 and sprite 1 belong to the single
  // chain, the rest to the country chain, so a change of order in the lists has to be matched
  // here.
  countryBoxRoot = plat::ui::ObjectAt(o, "objects", 0);
  singleBoxRoot = plat::ui::ObjectAt(o, "objects", 1);
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  descLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  subtitleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  countryVitalityLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  countryTargetLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  singleVitalityLabel = plat::ui::At<plat::ui::Label>(o, "labels", 6);
  countryBar = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  singleBar = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
}

void CountryTaskNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Missing or empty parameters give a null boxInfo; the window then still opens, with
  // SetVitalityBoxReward logging the error and drawing nothing.
  boxInfo = pars && !pars->empty() ? (*pars)[0].As<NimblyInitCountryTaskVitalityBox>() : nullptr;
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<CountryTaskNimblyUIManager> self(this);
  // The views are drawn before onFinished is called, so the window is filled by the time it is
  // reported ready. onFinished runs even if the window has gone, so a caller waiting on it still
  // gets its call.
  auto cached = [self, done] {
    if (CountryTaskNimblyUIManager* w = self.get()) w->SetVitalityBoxReward(w->boxInfo);
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                       {kBoxAsset, NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void CountryTaskNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CountryTaskNimblyUIManager::OnReturnBackNimblyClick);
}

void CountryTaskNimblyUIManager::OnReturnBackNimblyClick(plat::SceneObject*) {
  CountryWarHelper::DoReturnBack(sceneObject(), nullptr);
}

void CountryTaskNimblyUIManager::SetVitalityBoxReward(const std::shared_ptr<NimblyInitCountryTaskVitalityBox>& info) {
  // The country chain is required: without it the single chain is not drawn either. A missing
  // single chain just leaves its own view alone.
  if (!info || !info->countryTaskVitalityBox) {
    plat::EngineLog::Error("TaskInfo Is Null", this);
    return;
  }
  SetCountryTaskBoxView(*info->countryTaskVitalityBox);
  if (info->singleTaskVitalityBox) SetSingleBoxView(*info->singleTaskVitalityBox);
}

void CountryTaskNimblyUIManager::SetCountryTaskBoxView(const NimblyCountryTaskVitalityBox& task) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  // taskID picks the row of kTable that holds the view's texts. Without that row the method stops
  // before the countdown, the bar and the boxes, leaving them as they were.
  if (!table || !table->HasKey(task.taskID)) {
    plat::EngineLog::Error(std::string("ResTable:") + kTable + "  Not Exist key:" + task.taskID, this);
    return;
  }
  // A column without a value reads as an empty string and does not stop the drawing.
  auto cell = [&](const char* column) { return table->Get(task.taskID, column).value_or(std::string()); };
  SetText(titleLabel, cell("title"));
  // Each drawing that gets this far, also the one after a country claim, starts the countdown
  // again from the chain's own leaveTime.
  ActivityLeaveTimeShow(task.leaveTime);
  // Table texts used as formats; a malformed one shows as it stands.
  SetText(descLabel, StringFormatArgs(cell("desc"), countrywar::CountryName(task.aimCountry)));
  SetText(subtitleLabel, cell("suntitle"));
  SetText(countryVitalityLabel, StringFormatArgs(cell("targetUnit"), task.countryVitality));
  // A chain without boxes has no target.
  const std::optional<int64_t> target = task.MaxTargetNum();
  SetText(countryTargetLabel, target ? StringFormatArgs(cell("totalTargetUnit"), *target) : std::string());
  BindBar(countryBar.get(), task.countryTaskVitalityBoxes, task.countryVitality);
  BindBoxes(this, countryBoxRoot.get(), countryBar.get(), countryBoxes, task.countryTaskVitalityBoxes,
            &CountryTaskNimblyUIManager::OnCountryTaskBoxRewardNimblyClick);
}

void CountryTaskNimblyUIManager::SetSingleBoxView(const NimblySingleTaskVitalityBox& single) {
  SetText(singleVitalityLabel, StringFormatArgs(SysDelegate::Localised("CountryWar_CurSingleKill"), single.singleVitality));
  BindBar(singleBar.get(), single.singleTaskVitalityBoxes, single.singleVitality);
  BindBoxes(this, singleBoxRoot.get(), singleBar.get(), singleBoxes, single.singleTaskVitalityBoxes,
            &CountryTaskNimblyUIManager::OnSingleTaskBoxRewardNimblyClick);
}

void CountryTaskNimblyUIManager::ActivityLeaveTimeShow(int64_t leaveTime) {
  // The countdown lowers this member and leaves the chain's leaveTime, which Claim reads, as it
  // was.
  leaveTimeShown = leaveTime;
  plat::LiveRef<CountryTaskNimblyUIManager> self(this);
  WindowCountdown::Start(*this, kCountdown, [self](int64_t elapsedMs) {
    CountryTaskNimblyUIManager* w = self.get();
    if (!w) return false;
    auto ended = [w] {
      SetText(w->timeLabel, SysDelegate::Localised("huodongjieshu"));
      return false;
    };
    // This test goes before the one for a disabled window, so a time that is already 0 or less
    // shows the ended text even there. It also covers a task that arrives with no time left.
    if (w->leaveTimeShown <= 0) return ended();
    // Disabled with time left: the label keeps its text.
    if (!w->isActiveAndEnabled()) return false;
    WindowCountdown::Lower(w->leaveTimeShown, elapsedMs);
    // Tested again because this step may have used up the last of the time; the label then goes
    // straight to the ended text instead of a countdown of 0 or less.
    if (w->leaveTimeShown <= 0) return ended();
    SetText(w->timeLabel, mainNimblyUIManager::Countdown(w->leaveTimeShown, false));
    return true;
  });
}

void CountryTaskNimblyUIManager::OnCountryTaskBoxRewardNimblyClick(const std::shared_ptr<NimblyTaskVitalityBox>& box) {
  Claim(box, true);
}

void CountryTaskNimblyUIManager::OnSingleTaskBoxRewardNimblyClick(const std::shared_ptr<NimblyTaskVitalityBox>& box) {
  Claim(box, false);
}

void CountryTaskNimblyUIManager::Claim(const std::shared_ptr<NimblyTaskVitalityBox>& box, bool country) {
  // The task's own time, not the countdown's.
  const NimblyCountryTaskVitalityBox* task = boxInfo ? boxInfo->countryTaskVitalityBox.get() : nullptr;
  // The country task's time closes both chains, and it is tested before the box: after the end a
  // tap floats the notice even on a box that cannot be claimed. A time of 1 still passes, 0 does
  // not.
  if (!task || task->leaveTime < 1) {
    countrywar_detail::Float(SysDelegate::Localised("huodongjieshu"));
    return;
  }
  if (!box || box->status != 1) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Taken before the request, so ShowRewards gets the names as they stood before the claim.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<CountryTaskNimblyUIManager> self(this);
  if (country)
    h->NimblyCountryTaskBoxReward(box->boxId,
                                  OnClaimed(self, box, names, &NimblyCountryTaskRewardResp::countryTaskInfo,
                                            &NimblyInitCountryTaskVitalityBox::countryTaskVitalityBox,
                                            &CountryTaskNimblyUIManager::SetCountryTaskBoxView),
                                  nullptr);
  else
    h->NimblySingleTaskBoxReward(box->boxId,
                                 OnClaimed(self, box, names, &NimblySingleTaskRewardResp::singleTaskInfo,
                                           &NimblyInitCountryTaskVitalityBox::singleTaskVitalityBox,
                                           &CountryTaskNimblyUIManager::SetSingleBoxView),
                                 nullptr);
}
