/*
 * Runs a dice board with a lap of fifteen cells, drawing the whole window from the server state in
 * `curResp`. A single throw plays the die, walks the icon cell by cell and only then adopts the
 * reply's state; a throw of ten adopts it at once and floats the step counts beside the reward
 * popup. `requesting` marks a request in flight and `throwing` a result being played, and a new
 * throw needs both clear. Closing the reward popup ends the throw and redraws, while closing the
 * one for the lap box fetches the state afresh.
 */
#include "meta/activities/bigMillionaireNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "meta/activities/NimblyBoxRewardProp.h"
#include "meta/activities/detail/EventSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BossForgeWiseRequests.h"
#include "records/RouletteRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"
#include "generals/growth/limitwujiangNimblyUIManager.h"

namespace {

using W = bigMillionaireNimblyUIManager;
using LocalUtils::Animations::MyTween;
using generals_detail::L;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kRankReward = "ui_win_rankreward";
// Cells in a lap. The step total, the cell lookups and the icon's walk all wrap by this number, so
// they have to agree on it.
constexpr int32_t kLap = 15;

NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

// Unscaled time, so animations keep their pace when the game's time scale changes. Without an
// engine it gives 0 and timers do not advance.
float RealDelta() { return plat::Engine::Exists() ? plat::Engine::Current().clock().unscaledDeltaTime() : 0.0f; }

}  // namespace

// ---- the cells and the result labels ----

void NimblyBigMillionaireItemProp::NimblyBindValue(std::shared_ptr<NimblyNimblyDiceItem> value) {
  item = std::move(value);
  // Reads the member, because `value` is empty after the move. A null item binds an empty name and
  // a count of 0.
  BindReward(!item, item ? item->itemName : std::string(), item ? item->count : 0, false);
}

void ThrowResultProp::SetUp() { despLab = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0); }

void ThrowResultProp::SetDepth(int32_t depth) {
  if (auto* p = sceneObject()->GetComponent<plat::ui::Panel>()) p->depth = depth;
}

int32_t ThrowResultProp::Depth() const {
  const auto* p = sceneObject()->GetComponent<plat::ui::Panel>();
  return p ? p->depth : 0;
}

void ThrowResultProp::Rest() {
  SetDepth(kRestDepth);
  sceneObject()->SetActive(false);
}

// The label must already be active in the hierarchy to float. Otherwise no routine is started and
// it goes straight back to rest.
void ThrowResultProp::BindValue(int32_t steps) {
  // A label can be bound before its own set-up has run, so the text widget is fetched on demand.
  if (!despLab) SetUp();
  sceneObject()->SetLocalPosition({0, 0, 0});
  SetText(despLab, L("bigmillionaire_TenThrowCount") + std::to_string(steps));
  if (sceneObject()->activeInHierarchy()) {
    // A label may be reused while still rising; stopping the old routine keeps two of them from
    // moving it at once.
    StopRoutine(kFloatTask);
    StartRoutine(kFloatTask, ObjFloat());
  } else {
    StopRoutine(kFloatTask);
    Rest();
  }
}

plat::Routine ThrowResultProp::ObjFloat() {
  float elapsed = 0;
  while (elapsed < kRiseFor && sceneObject()->activeInHierarchy()) {
    const plat::Vec3 p = sceneObject()->localPosition();
    // Only y changes. The ease is quick at first and slows towards kRise.
    sceneObject()->SetLocalPosition({p.x, MyTween::EaseOutCirc(0, kRise, elapsed / kRiseFor), p.z});
    co_yield plat::NextFrame();
    elapsed += RealDelta();
  }
  // Reached when the time is up or when the label is hidden part way, so the depth is restored in
  // both cases.
  Rest();
}

plat::Routine ThrowResultProp::Close() {
  co_yield plat::WaitSeconds(2.2);
  StopRoutine(kFloatTask);
  sceneObject()->SetActive(false);
}

// ---- the window ----

void bigMillionaireNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& bigMillionaireNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnthrowBtnNimblyClick)
                                      .NIMBLY_ON(W, OnthrowTenBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnruleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// Widgets are found by their position in the asset: objects 0 is the start, the cells begin at 1,
// 16 is the lap box, 17 the stretch object, 18 and 19 the throw buttons, and the result labels
// begin at 20. Reordering the asset's lists breaks this mapping.
void bigMillionaireNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  auto obj = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  startFirstPos = obj(0);
  items.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* o = obj(1 + i);
    // A missing cell still takes a slot, so that an index in `items` stays equal to the cell
    // number.
    items.emplace_back(o ? o->GetOrAddComponent<NimblyBigMillionaireItemProp>() : nullptr);
  }
  if (plat::SceneObject* o = obj(16)) boxReward = o->GetOrAddComponent<NimblyBoxRewardProp>();
  stretch = obj(17);
  throwBtnGo = obj(18);
  throwTenBtnGo = obj(19);
  throwList.clear();
  for (size_t i = 0; i < kResultLabels; ++i) {
    plat::SceneObject* o = obj(20 + i);
    throwList.emplace_back(o ? o->GetOrAddComponent<ThrowResultProp>() : nullptr);
  }
  // The order here is the order of the asset's label list.
  plat::LiveRef<plat::ui::Label>* labels[] = {&myRank, &curMySteps,    &activitTime,  &curCanThrowTimes,
                                              &tips,   &progressLabel, &integralLimit};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  playerPic = lists->At<plat::ui::Sprite>("sprites", 0);
  shaizi = lists->At<UI3DFX>("effects", 0);
  sixBox = lists->At<UI3DFX>("effects", 1);
}

void bigMillionaireNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  plat::LiveRef<W> self(this);
  event_steps::CacheThenInit(kGroup, std::move(onFinished), [self](std::function<void()> done) {
    if (W* w = self.get()) w->NimblyInitValue(std::move(done));
  });
}

// `onFinished` may be null. It runs after the state has been stored and drawn, and is not called
// when there is no session, window or reply.
void bigMillionaireNimblyUIManager::NimblyInitValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitBigMillionaire([self, onFinished = std::move(onFinished)](const std::shared_ptr<NimblyDiceResp>& resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->curResp = resp;
    w->NimblyLoadValue();
    if (onFinished) onFinished();
  });
}

// ---- binding ----

int32_t bigMillionaireNimblyUIManager::ThrowsAvailable() const {
  if (!curResp) return 0;
  // With 2500 gold used, a price of 1000 and 1 throw made, 2 are earned and 1 is left. The zero
  // test avoids a division by zero and counts as nothing earned.
  const int32_t earned = curResp->diceNeedGold != 0 ? curResp->useGold / curResp->diceNeedGold : 0;
  return earned - curResp->diceCount;
}

// Turns a position counted from 1 into a cell counted from 0: 1 gives 0, 15 gives 14 and 16 gives
// 0 again. Position 0 means the last cell once a lap is complete, but -1 before that, which tells
// the caller to leave the icon where it is.
int32_t bigMillionaireNimblyUIManager::IconCell(int32_t pos, int32_t laps) {
  if (laps == 0 && pos == 0) return -1;
  if (pos == 0) return kLap - 1;
  return ((pos - 1) % kLap + kLap) % kLap;
}

// The same wrap for entry ids, with no special start: 1 gives 0, 15 gives 14, 16 gives 0. The
// second modulo keeps a negative id in range.
int32_t bigMillionaireNimblyUIManager::CellOf(int32_t id) {
  const int32_t m = ((id % kLap) + kLap) % kLap;
  return m == 0 ? kLap - 1 : m - 1;
}

plat::Vec3 bigMillionaireNimblyUIManager::CellPosition(int32_t cell) const {
  // For a cell that does not exist the icon's own position is returned, so a move towards it goes
  // nowhere.
  if (cell < 0 || static_cast<size_t>(cell) >= items.size() || !items[cell]) return playerPic ? playerPic->sceneObject()->position() : plat::Vec3{};
  return items[cell]->sceneObject()->position();
}

void bigMillionaireNimblyUIManager::BindLapBox(const BoxPtr& box) {
  NimblyBoxRewardProp* view = boxReward.get();
  if (!view) return;
  plat::LiveRef<W> self(this);
  view->NimblyBindValue(0, box, [self](const BoxPtr& b) {
    if (W* w = self.get()) w->OnBigMillionaireBoxRewardNimblyClick(b);
  });
}

void bigMillionaireNimblyUIManager::NimblyLoadValue() {
  if (!curResp) return;
  const NimblyDiceResp& s = *curResp;
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  // Each redraw hides the stretch object, so code that wants it visible must show it after calling
  // this method.
  SetShown(stretch.get(), false);
  SetText(activitTime, s.startTimeString + "-" + s.endTimeString);
  SetText(myRank, s.myRank < 1 ? L("unladder") : std::to_string(s.myRank));
  // Position 4 after 2 laps shows 4 + 2 * 15 = 34.
  SetText(curMySteps, std::to_string(s.pos + s.laps * kLap));
  const int32_t throws = ThrowsAvailable();
  SetText(curCanThrowTimes, std::to_string(throws));
  SetText(progressLabel, StringFormatArgs(L("bigMillionaire_progress"), s.progressCur, s.progressNeed));
  SetText(tips, StringFormatArgs(L("bigmillionare_getThrowCountTips"), s.diceNeedGold));
  // No entry for the dice ranking hides the label as a zero score does.
  event_steps::BindNeedScore(integralLimit.get(), kRankType);
  // The icon's cell taken round the lap.
  if (const int32_t cell = IconCell(s.pos, s.laps); cell >= 0)
    if (plat::ui::Sprite* pic = playerPic.get()) pic->sceneObject()->SetPosition(CellPosition(cell));
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyBigMillionaireItemProp* c = items[i].get();
    if (!c) continue;
    Item shown;
    // Ids a lap apart fall on the same cell, and the earlier entry in the list wins: 3 and 18 both
    // map to cell 2. A cell with no entry is bound to null, which replaces what it showed before.
    for (const Item& e : s.items)
      if (e && CellOf(e->id) == static_cast<int32_t>(i)) {
        shown = e;
        break;
      }
    c->NimblyBindValue(shown);
  }
  BindLapBox(s.lapRewardItem);
  NimblyHttpWrapper* h = Session();
  // Without player data the level counts as 0, so any unlock level above 0 keeps both buttons
  // disabled.
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  const bool unlocked = level >= s.unlockLevel;
  NimblyButtonHelper::NimblySetButtonEnabledOrange(throwBtnGo.get(), throws > 0 && unlocked, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(throwTenBtnGo.get(), throws > 9 && unlocked, true);
}

std::vector<W::RewardPtr> bigMillionaireNimblyUIManager::getRewardItems(const std::vector<Item>& list) {
  return event_steps::RewardsOf(list);
}

// Joins the two lists by item name. Dice rewards of A x2 with six rewards of A x1 and B x3 become
// A x3 and B x3.
std::vector<W::RewardPtr> bigMillionaireNimblyUIManager::getTenRewardItems(const std::vector<Item>& diceItems,
                                                                         const std::vector<RewardPtr>& sixItems) {
  std::vector<RewardPtr> out = getRewardItems(diceItems);
  for (const RewardPtr& six : sixItems) {
    if (!six) continue;
    auto same = std::find_if(out.begin(), out.end(), [&](const RewardPtr& r) { return r->itemName == six->itemName; });
    if (same != out.end()) {
      (*same)->count += six->count;
    } else {
      // A new object is added rather than the reply's own, because a later six reward of the same
      // name adds to its count.
      auto copy = std::make_shared<NimblyRewardItem>();
      copy->itemName = six->itemName;
      copy->count = six->count;
      out.push_back(std::move(copy));
    }
  }
  return out;
}

std::string bigMillionaireNimblyUIManager::DieEffect(int32_t steps) {
  return steps >= 1 && steps <= 6 ? "fx_shaizi" + std::to_string(steps) : std::string();
}

// ---- throws ----

void bigMillionaireNimblyUIManager::Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

// Shows the reason when it refuses, so call it only for a real attempt. The level is tested first,
// and its message wins when throws are lacking too.
bool bigMillionaireNimblyUIManager::MayThrow(int32_t need) {
  if (!curResp) return false;
  NimblyHttpWrapper* h = Session();
  const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
  if (level < curResp->unlockLevel) {
    Toast(StringFormatArgs(L("bigmillionaire_levelNotEnounghTips"), curResp->unlockLevel));
    return false;
  }
  if (ThrowsAvailable() < need) {
    Toast(L("bigmillionaire_NoThrowCount"));
    return false;
  }
  return true;
}

void bigMillionaireNimblyUIManager::Requesting() {
  requesting = true;
  // Stops an earlier watch first, so that one left from a previous request does not run beside the
  // new one.
  StopRoutine("WatchRequest");
  StartRoutine("WatchRequest", event_steps::WatchRequest(requesting));
}

// Clears the flag that blocks new throws; the redraw also hides the stretch object shown during
// the throw.
void bigMillionaireNimblyUIManager::EndThrow() {
  throwing = false;
  NimblyLoadValue();
}

void bigMillionaireNimblyUIManager::OnthrowBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  // MayThrow comes last so that a click during a request or an animation is ignored without a
  // message.
  if (!h || requesting || throwing || !MayThrow(1)) return;
  allWuJiangNames = h->GetAllWuJiangNames();
  Requesting();
  plat::LiveRef<W> self(this);
  h->NimblystartThrowBigMillionaire([self](const ThrowPtr& resp) {
    W* w = self.get();
    if (!w) return;
    // Cleared before the reply is judged, so a missing or refused reply does not block the next
    // attempt.
    w->requesting = false;
    if (!resp || !resp->success) return;
    w->throwing = true;
    SetShown(w->stretch.get(), true);
    w->StartRoutine("OnThrowedAction", w->OnThrowedAction(DieEffect(resp->steps), resp));
  });
}

// The arguments are taken by value because the coroutine uses them after its waits, when the
// caller's copies are gone.
plat::Routine bigMillionaireNimblyUIManager::OnThrowedAction(std::string fxName, ThrowPtr resp) {
  if (UI3DFX* fx = shaizi.get()) fx->Play(fxName, nullptr);
  co_yield plat::WaitSeconds(2);
  if (UI3DFX* fx = shaizi.get()) fx->Stop();
  const std::shared_ptr<NimblyDiceResp>& state = resp->resp;
  // The limit is inclusive: with a maximum of 3, a reply count of 3 still gives the bonus popup
  // and 4 does not.
  if (resp->steps == 6 && state && state->sixCount <= state->sixRewardMaxCount) {
    Toast(L("bigmillionaire_getSixRewardTips"));
    if (UI3DFX* fx = sixBox.get()) fx->Play(nullptr);
    co_yield plat::WaitSeconds(1);
    if (UI3DFX* fx = sixBox.get()) fx->Stop();
    plat::LiveRef<W> self(this);
    // The walk starts from the popup's last callback, so the icon stays still while the bonus is
    // on screen.
    NimblyReceivedItemView::ShowReceivedItemView(
        sceneObject(), sixRewardViewObj.get(), resp->sixRewardItems, allWuJiangNames,
        [self](plat::SceneObject* view) {
          if (W* w = self.get(); w && view) w->sixRewardViewObj = view;
        },
        [self, resp] {
          if (W* w = self.get()) w->StartRoutine("PlayerMoving", w->PlayerMoving(resp));
        },
        false);
    // Returns here, as falling through would start the walk a second time.
    co_return;
  }
  StartRoutine("PlayerMoving", PlayerMoving(resp));
}

void bigMillionaireNimblyUIManager::NimblyGetWayReward(ThrowPtr resp) {
  StartRoutine("PlayerMoving", PlayerMoving(std::move(resp)));
}

plat::Routine bigMillionaireNimblyUIManager::PlayerMoving(ThrowPtr resp) {
  // The position before the throw, read once: a reload during the move may replace curResp.
  const int32_t p = curResp ? curResp->pos : 0;
  // A move is at most one lap.
  const int32_t S = std::clamp(resp->steps, 0, kLap);
  const std::shared_ptr<NimblyDiceResp> next = resp->resp;
  const std::vector<Item> board = next ? next->items : std::vector<Item>{};
  const int32_t C = static_cast<int32_t>(board.size());
  for (int32_t i = 0; i < S; ++i) {
    // 1.1
    const int32_t a = p + i;
    // The cell being left, and below it the cell being entered. From position 13 with 4 steps the
    // pairs are 12 to 13, 13 to 14, 14 to 0 and 0 to 1, and position 17 is indeed cell 1. Position
    // 0 is treated as cell 14, so the first step from the start enters cell 0.
    const int32_t f = a == 0 ? kLap - 1 : (((a - 1) % kLap) + kLap) % kLap;
    const int32_t t = (f + 1) % kLap;
    // 1.2: 0.5 s of real time along a straight line, a step a frame.
    plat::SceneObject* pic = playerPic ? playerPic->sceneObject() : nullptr;
    const plat::Vec3 from = pic ? pic->position() : plat::Vec3{};
    const plat::Vec3 to = CellPosition(t);
    float elapsed = 0;
    while (elapsed < kCellMove) {
      co_yield plat::NextFrame();
      elapsed += RealDelta();
      // Capped at 1 so that a long frame cannot carry the icon past the cell.
      const float k = std::min(1.0f, elapsed / kCellMove);
      if (plat::SceneObject* o = playerPic ? playerPic->sceneObject() : nullptr)
        o->SetPosition({MyTween::Linear(from.x, to.x, k), MyTween::Linear(from.y, to.y, k),
                        MyTween::Linear(from.z, to.z, k)});
    }
    // 1.3
    if (t == kLap - 1) {
      // Cell 14 closes the lap, so the box is bound from the reply at this moment, ahead of the
      // full redraw.
      Toast(L("bigmillionaire_finishOneLapTip"));
      BindLapBox(next ? next->lapRewardItem : nullptr);
    }
    // Sets the exact target, which keeps rounding in the interpolation out of the next step's
    // start.
    if (plat::SceneObject* o = playerPic ? playerPic->sceneObject() : nullptr) o->SetPosition(to);
    // 1.4: the cell left takes its new entry; an index outside the list leaves it as it is.
    if (i > 0) {
      // Takes entries from the tail of the new board. With 20 entries and 4 steps, i = 1, 2 and 3
      // use entries 16, 17 and 18. The first cell left is skipped and waits for the redraw after
      // the walk.
      const int32_t e = C - S - 1 + i;
      if (e >= 0 && e < C && static_cast<size_t>(f) < items.size())
        if (NimblyBigMillionaireItemProp* c = items[f].get()) c->NimblyBindValue(board[e]);
    }
  }
  // Adopted only after the walk, so the counters and the board do not show the result early.
  // Without a state in the reply the old one stays.
  if (next) curResp = next;
  NimblyLoadValue();
  // The redraw above has just hidden it; it is shown again until EndThrow redraws.
  SetShown(stretch.get(), true);
  co_yield plat::WaitSeconds(1);
  plat::LiveRef<W> self(this);
  ShowRewards(getRewardItems(resp->resultItems), [self] {
    if (W* w = self.get()) w->EndThrow();
  });
}

// Calls `onClose` on both paths, so callers can rely on it to finish a throw. With no rewards it
// runs before this method returns.
void bigMillionaireNimblyUIManager::ShowRewards(const std::vector<RewardPtr>& rewards, std::function<void()> onClose) {
  if (rewards.empty()) {
    // Nothing won: the window is rebound without a popup.
    if (onClose) onClose();
    return;
  }
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), rewards, allWuJiangNames,
      [self](plat::SceneObject* view) {
        // Keeps the view that the popup hands back, to pass it in again next time.
        if (W* w = self.get(); w && view) w->viewObj = view;
      },
      std::move(onClose), true);
}

void bigMillionaireNimblyUIManager::OnthrowTenBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  if (!h || requesting || throwing || !MayThrow(10)) return;
  allWuJiangNames = h->GetAllWuJiangNames();
  Requesting();
  plat::LiveRef<W> self(this);
  h->NimblyStartThrowTenBigMillionaire([self](const ThrowPtr& resp) {
    W* w = self.get();
    if (!w) return;
    w->requesting = false;
    if (!resp || !resp->success) return;
    // Unlike a single throw there is no walk, so the new state is drawn at once and the icon jumps
    // to its cell.
    if (resp->resp) w->curResp = resp->resp;
    w->NimblyLoadValue();
    SetShown(w->stretch.get(), true);
    // Must be set before ShowRewards: with no rewards EndThrow runs inside that call, and setting
    // the flag afterwards would leave throws blocked.
    w->throwing = true;
    w->ShowRewards(getTenRewardItems(resp->resultItems, resp->sixRewardItems), [self] {
      if (W* x = self.get()) x->EndThrow();
    });
    // Ends a sequence still running from an earlier throw, which would otherwise compete for the
    // same labels.
    w->StopRoutine("FloatTimes");
    w->StartRoutine("FloatTimes", w->FloatTimes(resp->stepsList));
  });
}

// Floats at most ten counts, with a gap before each except the first.
plat::Routine bigMillionaireNimblyUIManager::FloatTimes(std::vector<int32_t> stepsList) {
  const size_t n = std::min<size_t>(stepsList.size(), 10);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) co_yield plat::WaitRealSeconds(kFloatGap);
    if (throwList.empty()) co_return;
    // Labels are used in turn and start over when there are fewer than counts: with 4 labels, the
    // fifth count reuses the first.
    ThrowResultProp* label = throwList[i % throwList.size()].get();
    if (!label) continue;
    // Activated before BindValue, which floats only an active label.
    label->sceneObject()->SetActive(true);
    // Raised by 20 so that it draws above labels at rest; Rest puts the depth back.
    label->SetDepth(label->Depth() + 20);
    label->BindValue(stepsList[i]);
  }
}

// ---- the lap box and the other buttons ----

void bigMillionaireNimblyUIManager::OnBigMillionaireBoxRewardNimblyClick(const BoxPtr& val) {
  NimblyHttpWrapper* h = Session();
  // Only a box with status 1 can be claimed. `requesting` is shared with the throws, so a claim
  // and a throw cannot be in flight together.
  if (!h || !val || val->status != 1 || requesting) return;
  // Copied now for the popup, which lists the box's own rewards and takes from the reply only
  // whether it succeeded.
  std::vector<RewardPtr> rewards = val->rewardItems;
  allWuJiangNames = h->GetAllWuJiangNames();
  Requesting();
  plat::LiveRef<W> self(this);
  h->NimblyBoxRewardBigMillionaire(val->needCount, [self, rewards](const std::shared_ptr<NimblyRewardDiceResp>& resp) {
    W* w = self.get();
    if (!w) return;
    w->requesting = false;
    if (!resp || !resp->success) return;
    SetShown(w->stretch.get(), true);
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
    // When the popup closes the state is fetched again, and that redraw updates the box and hides
    // the stretch object.
    w->ShowRewards(rewards, [self] {
      if (W* x = self.get()) x->NimblyInitValue(nullptr);
    });
  });
}

void bigMillionaireNimblyUIManager::OnRankBtnNimblyClick(plat::SceneObject*) {
  // Null players are left out. With no ranking loaded the window still opens, with an empty list.
  plat::ValueArray players;
  if (curResp && curResp->singleRankResp)
    for (const auto& r : curResp->singleRankResp->players)
      if (r) players.emplace_back(r);
  NimblyShowWindow(sceneObject(), kSingleRank,
                   plat::ValueArray{plat::Value(kSingleRankKind), plat::Value(std::move(players)),
                                    plat::Value(L("bigMillionaireRankFormat"))},
                   true, nullptr);
}

void bigMillionaireNimblyUIManager::OnRewardBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  plat::LiveRef<W> self(this);
  // The window opens only once a reply has arrived, since that reply is its parameter.
  h->NimblyCheckRankReward(3, [self](const std::shared_ptr<NimblyCheckRewardResp>& resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->NimblyShowWindow(w->sceneObject(), kRankReward, plat::ValueArray{plat::Value(resp)}, true, nullptr);
  });
}

void bigMillionaireNimblyUIManager::OnruleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (W* w = self.get(); w && view) w->ruleObj = view;
  });
}

void bigMillionaireNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
