/*
 * Runs the gift window from opening to close. A server reply supplies the gifts and the preference
 * rates, the player picks a gift and a count, and confirming sends both; that reply then updates
 * the gift, the general and the result bar. The selected gift, its table row in `infos` and
 * `useCount` are shared by the count buttons, the number pad and the confirm step, and selecting a
 * gift refills the row and sets the count back to 1. `LoadValue` sorts and redraws the list after
 * each reply. Callbacks hold a `LiveRef` and test it first, because the window may be gone by the
 * time they run.
 */
#include "social/bonds/GiftGivingNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblySort.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/bonds/GiftTable.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using Self = plat::LiveRef<GiftGivingNimblyUIManager>;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

// The whole text as an integer, or `otherwise`.
int32_t IntOr(const std::string& text, int32_t otherwise) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The parse must use up the text: "12" gives 12, while "12a", "", "+3" and a number too large
  // for 32 bits all give `otherwise`.
  return ec == std::errc() && p == end && !text.empty() ? v : otherwise;
}

// A missing gift and an unreadable status both give -1, the same number as an unrevealed
// preference, so they sort below the numbers from 0 up.
int32_t StatusOf(const GiftItemPtr& g) { return g ? IntOr(g->status, -1) : -1; }

// The integer of the gift's "id" cell; -1 for no gift, no row or a cell that is no number.
int32_t TableId(const GiftItemPtr& g) {
  if (!g || g->giftId.empty()) return -1;
  return IntOr(ResTableFullNameWrapper::GetItem(GiftTable::tblName, g->giftId, GiftTable::id).value_or(""), -1);
}

int32_t Quality(const GiftItemPtr& g) { return g && !g->giftId.empty() ? NimblyDropHelper::NimblyDropColor(g->giftId) : -1; }

// A comparison step in descending order: Higher(5, 3) is -1, which puts the 5 first, and 0 leaves
// the decision to the next step.
int Higher(int32_t x, int32_t y) { return x == y ? 0 : (x > y ? -1 : 1); }

void SetSprite(plat::ui::Sprite* s, const std::string& name) {
  if (s) s->SetSpriteName(name);
}

}  // namespace

void GiftGivingNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<GiftGivingNimblyUIManager>("GiftGivingNimblyUIManager");
}

const UIHandlers& GiftGivingNimblyUIManager::Handlers() const {
  using W = GiftGivingNimblyUIManager;
  // Built once, at the first call, and shared by all windows of this class. The chain starts from
  // the base table, so the inherited handlers stay reachable; the qualified call is needed because
  // a plain `Handlers()` would call this function again.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnconfirmUseNimblyClick)
                                      .NIMBLY_ON(W, OnUseAddNimblyClick)
                                      .NIMBLY_ON(W, OnUseReduceNimblyClick)
                                      .NIMBLY_ON(W, OnMaxCountNimblyClick)
                                      .NIMBLY_ON(W, OnNumCountNimblyClick)
                                      .NIMBLY_ON(W, OnbackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnTavernNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void GiftGivingNimblyUIManager::BindWidgets() {
  plat::SceneObject* o = sceneObject();
  auto* lists = o ? o->GetComponent<plat::ui::WidgetLists>() : nullptr;
  // Without the widget lists the references stay unset, which is why the drawing code tests each
  // widget before using it.
  if (!lists) return;
  // Cleared first so that a second binding does not append: `LabelAt` uses the enum value as the
  // index, so position and enum order must agree.
  labels.clear();
  for (size_t i = 0; i < kLabelCount; ++i) labels.emplace_back(lists->At<plat::ui::Label>("labels", i));
  giftObj = lists->ObjectAt("objects", 0);
  if (plat::SceneObject* l = lists->ObjectAt("objects", 1)) giftList = l->GetOrAddComponent<GiftList>();
  numberPad = lists->ObjectAt("objects", 2);
  dailyCountObj = lists->ObjectAt("objects", 3);
  stageObj = lists->ObjectAt("objects", 4);
  useBtn = lists->ObjectAt("objects", 5);
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  preferenceIcon = lists->At<plat::ui::Sprite>("sprites", 2);
  preferenceCopy = lists->At<plat::ui::Sprite>("sprites", 3);
  resultBar = lists->At<plat::ui::Slider>("sliders", 0);
  resultPanel = lists->ObjectAt("panels", 0);
}

void GiftGivingNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  UIManager::NimblyInitOther();
  // Must come before the two steps below, which read `numberPad` and `giftList`.
  BindWidgets();
  // The keys are the buttons beneath the pad; a button on the pad object itself is left out, since
  // its name is no key.
  inputBtns.clear();
  if (plat::SceneObject* pad = numberPad.get())
    for (plat::ui::Button* key : pad->GetComponentsInChildren<plat::ui::Button>(true))
      if (key->sceneObject() != pad) inputBtns.emplace_back(key->sceneObject());
  Self self(this);
  if (GiftList* l = giftList.get())
    l->OnDetailNimblyClick([self](const GiftItemPtr& gift) {
      if (auto* w = self.get()) w->OnItemNimblyClick(gift);
    });
}

void GiftGivingNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // a window object shown again starts from nothing of its last opening
  currentWujName.clear();
  OnUpdate = nullptr;
  currentItem = nullptr;
  useGiftResp = nullptr;
  if (GiftList* l = giftList.get()) l->checkedValue = nullptr;
  // A first parameter that is not text leaves the name empty.
  if (pars && !pars->empty() && (*pars)[0].IsText()) currentWujName = (*pars)[0].AsText();
  // The boxed callback takes an array of values, so it is wrapped here to let the close step pass
  // the typed reply directly.
  if (pars && pars->size() > 1)
    if (auto cb = BoxedValuesAction::From((*pars)[1]))
      OnUpdate = [cb](const std::shared_ptr<UseGiftResp>& r) { cb(plat::ValueArray{plat::Value(r)}); };
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  currentWuj = h->NimblyGetWuJiangDetail(currentWujName);
  Self self(this);
  // Shared by the reply and failure callbacks, so that emptying it in one empties it for both.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The operation calls back only for a reply with `success`: without one the opening never ends.
  h->InitGift(
      currentWujName,
      [self, done](std::shared_ptr<InitGiftResp> resp) {
        auto* w = self.get();
        if (!w || !resp) return;
        // Stored before drawing, because `LoadValue` returns at once without a reply.
        w->initResp = std::move(resp);
        auto cached = [self, done] {
          auto* w = self.get();
          if (!w) return;
          // `initValue` goes first: it shows or hides the daily count group, and `LoadValue`
          // writes that label only while the group is active.
          w->initValue();
          w->LoadValue();
          if (*done) (*done)();
        };
        ObjectCache* cache = ObjectCache::instance();
        // With no cache object the window draws at once instead of waiting for the row asset.
        if (!cache) return cached();
        cache->CacheAssets(false, kGroup, nullptr, cached, {GiftList::kRowAsset});
      },
      // A failed request leaves the window unopened once its alert is confirmed: the request path
      // keeps the reply callback for a retry, so the completion is let go here.
      [done] { InitShowDone dropped = std::move(*done); });
}

// The pad is closed as well as unwired, so it does not come back open with the window.
void GiftGivingNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  WireKeys(false);
  SetShown(numberPad.get(), false);
}

void GiftGivingNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // The keys lost their handlers when the window was hidden; they take them again here.
  WireKeys(true);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  Self self(this);
  h->InitGift(
      currentWujName,
      [self](std::shared_ptr<InitGiftResp> resp) {
        auto* w = self.get();
        if (!w || !resp) return;
        w->initResp = std::move(resp);
        // The selection points into the previous reply, so it is looked up again by id in the new
        // one. Giving erases a used-up gift by pointer, which works only if the selection is an
        // element of the current `gifts`. If the id is gone, the selection stays empty and
        // `LoadValue` takes the first gift.
        if (w->currentItem) {
          const std::string id = w->currentItem->giftId;
          w->currentItem = nullptr;
          for (const auto& g : w->initResp->gifts)
            if (g && !id.empty() && g->giftId == id) w->currentItem = g;
          if (GiftList* l = w->giftList.get()) l->checkedValue = w->currentItem;
          if (w->currentItem) w->SelectedBind(w->currentItem);
        }
        w->LoadValue();
      },
      nullptr);
}

// Assigns the handler rather than adding one, so calling it twice, as opening and unhiding may do,
// still gives one call per press.
void GiftGivingNimblyUIManager::WireKeys(bool on) {
  Self self(this);
  for (const auto& ref : inputBtns) {
    plat::SceneObject* k = ref.get();
    if (!k) continue;
    OnClickWrapper* w = k->GetOrAddComponent<OnClickWrapper>();
    if (!on) {
      w->onClick = nullptr;
      continue;
    }
    w->onClick = [self](plat::SceneObject* sender) {
      if (auto* win = self.get(); win && sender) win->OnKeyNimblyClick(sender->name());
    };
  }
}

// ---- counts ----

bool GiftGivingNimblyUIManager::Sworn() const { return currentWuj && currentWuj->favorInfo && currentWuj->favorInfo->isSworn; }

// Example: 12 owned, 10 allowed a day and 7 already given leaves min(12, 3) = 3; once sworn it is
// 12. A daily count past its limit would make the difference negative, so the result is held at 0.
int32_t GiftGivingNimblyUIManager::AllowedCount() const {
  if (!currentItem) return 0;
  const int32_t owned = std::max(0, currentItem->count);
  if (Sworn() || !currentWuj || !currentWuj->favorInfo) return owned;
  const NimblyFavorInfo& f = *currentWuj->favorInfo;
  return std::max(0, std::min(owned, f.maxGiftCount - f.curGiftCount));
}

// True means blocked: the callers return on it. With a count of 1 and 0 allowed, neither the
// maximum button nor the pad responds.
bool GiftGivingNimblyUIManager::CheckCount() const { return !currentItem || useCount > AllowedCount(); }

// Index 4 is the last of the five cells `SelectedBind` loads; with nothing selected `infos` is
// empty and the result is 0.
int32_t GiftGivingNimblyUIManager::AddNum() const { return infos.size() > 4 ? IntOr(infos[4], 0) : 0; }

// ---- drawing ----

void GiftGivingNimblyUIManager::initValue() {
  SetShown(dailyCountObj.get(), !Sworn());
  WireKeys(true);
  const NimblyFavorInfo* f = currentWuj && currentWuj->favorInfo ? currentWuj->favorInfo.get() : nullptr;
  // The progress as a fraction, for example 30 of 120 as 0.25. `UpdateResultPanel` starts the bar
  // from it, and a maximum of zero leaves it at 0 instead of dividing.
  curExp = 0;
  if (f && Sworn() && f->swornInfo) {
    if (f->swornInfo->nextSwornExp != 0)
      curExp = static_cast<float>(f->swornInfo->curSwornExp) / static_cast<float>(f->swornInfo->nextSwornExp);
  } else if (f && f->maxDegree != 0) {
    curExp = static_cast<float>(f->curDegree) / static_cast<float>(f->maxDegree);
  }
  SetText(LabelAt(kFullHintLabel), L(f && f->sex != 0 ? "BeforeMarried_Max" : "BeforeSworn_Max"));
}

void GiftGivingNimblyUIManager::LoadValue() {
  if (!initResp) return;
  auto& gifts = initResp->gifts;
  // Filled cells before the padding; then status, quality and table id, each higher first.
  const auto sort = NimblySort<GiftItemPtr>::By(
      [](const GiftItemPtr& x, const GiftItemPtr& y) {
        return Higher(x && !x->giftId.empty() ? 1 : 0, y && !y->giftId.empty() ? 1 : 0);
      },
      [](const GiftItemPtr& x, const GiftItemPtr& y) { return Higher(StatusOf(x), StatusOf(y)); },
      [](const GiftItemPtr& x, const GiftItemPtr& y) { return Higher(Quality(x), Quality(y)); },
      [](const GiftItemPtr& x, const GiftItemPtr& y) { return Higher(TableId(x), TableId(y)); });
  // Sorts the reply's own vector, so `front()` below is the top gift. An earlier key outweighs the
  // later ones: status 4 with quality 2 comes before status 3 with quality 5. Full ties keep their
  // order because the sort is stable.
  std::stable_sort(gifts.begin(), gifts.end(), sort.Less());
  GiftList* list = giftList.get();
  if (list) {
    list->UpdateList(gifts, 0, false);
    if (plat::ui::ScrollView* sv = list->scrollView()) sv->ResetPosition();
  }
  // The first number is what is left today: with 3 of 10 given, the text gets 7 and 10.
  if (plat::SceneObject* d = dailyCountObj.get(); d && d->activeSelf() && currentWuj && currentWuj->favorInfo) {
    const NimblyFavorInfo& f = *currentWuj->favorInfo;
    SetText(LabelAt(kDailyCountLabel),
            StringFormatArgs(L("BeforeSwornGift_Count"), f.maxGiftCount - f.curGiftCount, f.maxGiftCount));
  }
  if (list) list->Detail(currentWuj);
  // Padding cells sort last, so an empty cell in front means there is no gift to select.
  if (!currentItem && !gifts.empty() && gifts.front() && !gifts.front()->giftId.empty()) currentItem = gifts.front();
  if (list) list->NimblyCheckedValue(currentItem);
  // Reached only when no gift can be selected: the use button goes off and the detail is blanked.
  if (!currentItem) {
    NimblyButtonHelper::NimblySetButtonEnabled(useBtn.get(), false, kEnabledSprite, kDisabledSprite);
    SelectedBind(nullptr);
  }
}

void GiftGivingNimblyUIManager::OnItemNimblyClick(const GiftItemPtr& gift) {
  // Padding cells have no id and cannot be selected, so a click on one keeps the present
  // selection.
  if (!gift || gift->giftId.empty()) return;
  currentItem = gift;
  SelectedBind(gift);
  // `LoadValue` may have switched the button off when nothing was selected.
  NimblyButtonHelper::NimblySetButtonEnabled(useBtn.get(), true, kEnabledSprite, kDisabledSprite);
}

void GiftGivingNimblyUIManager::SelectedBind(const GiftItemPtr& gift) {
  useCount = 1;
  if (!gift || gift->giftId.empty()) {
    for (Label l : {kDespLabel, kTypeLabel, kNameLabel, kGainLabel, kCountLabel, kGainAfterLabel}) SetText(LabelAt(l), "");
    for (plat::ui::Sprite* s : {icon.get(), preferenceIcon.get(), preferenceCopy.get()}) SetSprite(s, "");
    SetSprite(frame.get(), "ui_com_wupinbai2");
    infos.clear();
    return;
  }
  // Collected apart and moved into `infos` only when all five cells are found, so the row is never
  // half filled. The order of the columns matters: 0, 2, 3 and 4 are read by index as name,
  // colour, type and gain per piece.
  std::vector<std::string> row;
  for (const char* column : {GiftTable::giftName, GiftTable::desp, GiftTable::color, GiftTable::typeName, GiftTable::add}) {
    auto cell = ResTableFullNameWrapper::GetItem(GiftTable::tblName, gift->giftId, column);
    if (!cell) {
      plat::EngineLog::Error("not exist id:" + gift->giftId + "ingiftItem");
      return;
    }
    row.push_back(*cell);
  }
  infos = std::move(row);
  SetText(LabelAt(kNameLabel), infos[0]);
  SetText(LabelAt(kDespLabel), GiftTable::GetSwornGiftDesc(gift->giftId));
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), gift->giftId, true);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), IntOr(infos[2], 0), true);
  SetText(LabelAt(kTypeLabel), L("giftType_" + infos[3]));
  // Must follow the assignment of `infos`, from which `AddNum` reads the gain per piece.
  GetGiftPerfer(gift, AddNum(), useCount);
}

float GiftGivingNimblyUIManager::RateOf(int32_t status) {
  // The conditional yields a temporary vector, which the const reference keeps alive until the
  // function returns.
  const auto& rates = initResp ? initResp->rates : std::vector<float>{};
  if (status >= 0 && static_cast<size_t>(status) < rates.size()) return rates[static_cast<size_t>(status)];
  // Nothing clears the flag, so a window object logs this once, however often the labels are
  // redrawn.
  if (!rateLogged_) {
    plat::EngineLog::Warning("GiftGiving: no rate for preference " + std::to_string(status) + " in " +
                             std::to_string(rates.size()) + " rates; counted as 1");
    rateLogged_ = true;
  }
  return 1.0f;
}

void GiftGivingNimblyUIManager::GetGiftPerfer(const GiftItemPtr& gift, int32_t addNum, int32_t n) {
  // Multiplied in 64 bits, since the product of two 32-bit numbers may not fit in 32.
  const int64_t g = static_cast<int64_t>(addNum) * n;
  SetText(LabelAt(kCountLabel), std::to_string(n));
  SetText(LabelAt(kGainLabel), std::to_string(g));
  std::string sprite;
  std::string after = std::to_string(g);
  if (gift && gift->status == "-1") {
    sprite = "ui_com_hgd00";
    after += "x[e52c2c]???[-]";
  } else if (gift && gift->status == "4") {
    sprite = "ui_com_hgd05";
  } else {
    const int32_t s = StatusOf(gift);
    sprite = "ui_com_hgd0" + std::to_string(s + 1);
    after += "x" + FloatToString(RateOf(s) * 100.0f) + "%";
  }
  SetText(LabelAt(kGainAfterLabel), after);
  SetSprite(preferenceIcon.get(), sprite);
  SetSprite(preferenceCopy.get(), sprite);
}

// ---- count editing ----

void GiftGivingNimblyUIManager::OnUseAddNimblyClick(plat::SceneObject*) {
  if (useCount >= AllowedCount()) return;
  ++useCount;
  GetGiftPerfer(currentItem, AddNum(), useCount);
}

void GiftGivingNimblyUIManager::OnUseReduceNimblyClick(plat::SceneObject*) {
  // The count may go down to 0, which the confirm step then refuses to send.
  if (useCount <= 0) return;
  --useCount;
  GetGiftPerfer(currentItem, AddNum(), useCount);
}

void GiftGivingNimblyUIManager::OnMaxCountNimblyClick(plat::SceneObject*) {
  if (CheckCount()) return;
  useCount = AllowedCount();
  GetGiftPerfer(currentItem, AddNum(), useCount);
}

void GiftGivingNimblyUIManager::OnNumCountNimblyClick(plat::SceneObject*) {
  if (CheckCount()) return;
  SetShown(numberPad.get(), true);
}

void GiftGivingNimblyUIManager::OnKeyNimblyClick(const std::string& key) {
  // Digits are appended to the present count, which is 1 after a selection. With 25 allowed,
  // pressing 3 gives 13 and then 0 gives 130, cut to 25. A single character that is no digit
  // changes nothing.
  if (key.size() == 1) {
    if (std::isdigit(static_cast<unsigned char>(key[0]))) {
      // Taken in 64 bits: the digits typed never run past the allowed count.
      const int64_t typed = static_cast<int64_t>(useCount) * 10 + (key[0] - '0');
      useCount = static_cast<int32_t>(std::min<int64_t>(typed, AllowedCount()));
    }
  } else if (key == kUndoKey) {
    // Drops the last digit: 25 becomes 2, and 2 becomes 0.
    useCount /= 10;
  } else {
    SetShown(numberPad.get(), false);
  }
  GetGiftPerfer(currentItem, AddNum(), useCount);
}

// ---- giving ----

void GiftGivingNimblyUIManager::OnconfirmUseNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !currentItem || useCount <= 0) return;
  const NimblyFavorInfo* f = currentWuj && currentWuj->favorInfo ? currentWuj->favorInfo.get() : nullptr;
  const bool sworn = Sworn();
  // The daily limit applies only before the bond.
  if (f && !sworn && f->curGiftCount >= f->maxGiftCount) return Toast(L("BeforeSwornGift_NoCount"));
  // Nothing is sent once there is nothing left to raise: the bond level when sworn, the favour
  // before that.
  if (f && ((sworn && f->swornInfo && f->swornInfo->curSwornLevel == f->swornInfo->maxSwornLevel) ||
            (!sworn && f->curDegree == f->maxDegree)))
    return Toast(L("SwornLevel_Max"));
  auto req = std::make_shared<UseGiftReq>();
  req->wujName = currentWujName;
  req->itemId = currentItem->giftId;
  req->count = useCount;
  Self self(this);
  // The gift and its gain per piece are kept for the reply, because the player may select another
  // gift while the request is under way.
  const GiftItemPtr given = currentItem;
  const int32_t addNum = AddNum();
  h->UseSwornGift(
      req,
      [self, given, addNum](std::shared_ptr<UseGiftResp> r) {
        auto* w = self.get();
        if (!w || !r) return;
        w->useGiftResp = r;
        // Replaced before the `Sworn()` tests below, so that they use the state after this gift.
        if (r->detail) w->currentWuj = r->detail;
        // Copied into the existing object, so the element in `gifts` carries the new count and
        // status; the gain below therefore uses the status from the reply.
        if (r->giftItem) given->CopyFrom(*r->giftItem);
        // Stays 0 while the preference is unrevealed. Otherwise 3 pieces of 20 at rate 1.5 give
        // 90, and a fraction is cut off, so 33.6 counts as 33.
        int32_t gain = 0;
        if (given->status != "-1") {
          const double v = static_cast<double>(static_cast<int64_t>(r->useCount) * addNum) * w->RateOf(StatusOf(given));
          gain = static_cast<int32_t>(std::trunc(v));
        }
        GiftList* list = w->giftList.get();
        if (given->count > 0) {
          if (list) list->NimblyUpdateValue(given);
        } else {
          // A used-up gift leaves the list, and the selection is cleared so that `LoadValue` picks
          // the new first gift.
          auto& gifts = w->initResp->gifts;
          gifts.erase(std::remove(gifts.begin(), gifts.end(), given), gifts.end());
          w->currentItem = nullptr;
          if (list) list->checkedValue = nullptr;
        }
        w->LoadValue();
        // Redraws the detail from the new numbers and puts the count back to 1.
        if (w->currentItem) w->SelectedBind(w->currentItem);
        w->UpdateResultPanel(w->currentWuj ? w->currentWuj->favorInfo : nullptr, gain);
        // The panel belongs to the time before the bond; a sworn general gets only the toast.
        SetShown(w->resultPanel.get(), !w->Sworn());
      },
      nullptr);
}

void GiftGivingNimblyUIManager::UpdateResultPanel(const std::shared_ptr<NimblyFavorInfo>& favor, int32_t gain) {
  const bool sworn = Sworn();
  SetShown(stageObj.get(), !sworn);
  if (sworn) {
    const std::string title =
        ResTableFullNameWrapper::GetItem("actor", currentWujName, "title").value_or(std::string());
    Toast(StringFormatArgs(L("Sworn_AddFavor"), title, gain));
  } else if (favor) {
    const float r = favor->maxDegree == 0 ? 0.0f : static_cast<float>(favor->curDegree) / static_cast<float>(favor->maxDegree);
    plat::ui::Slider* bar = resultBar.get();
    // Put back to the old fraction first, because the animation adds the change to whatever the
    // bar shows.
    if (bar) bar->SetValue(curExp);
    // Example: from 0.25 to 45 of 120, which is 0.375, the change is 0.125. A change of 0.001 or
    // less is set directly.
    if (std::fabs(r - curExp) > 0.001f) {
      // A run still going would add its own steps to the same bar.
      StopRoutine("BarAnimation");
      StartRoutine("BarAnimation", BarAnimation(r - curExp, favor->curDegree == favor->maxDegree));
    } else if (bar) {
      bar->SetValue(r);
    }
    // Kept as the starting point for the next gift; the routine already has its change as a value.
    curExp = r;
  }
  SetText(LabelAt(kResultTitleLabel), L("SwornResult_Title"));
}

plat::Routine GiftGivingNimblyUIManager::BarAnimation(float change, bool atMax) {
  // Spreads the change evenly over the frames: 0.125 over 20 frames is 0.00625 each. The bar is
  // fetched anew each time, as it may disappear between frames.
  for (int i = 0; i < kBarFrames; ++i) {
    if (plat::ui::Slider* b = resultBar.get()) b->SetValue(b->value() + change / kBarFrames);
    co_yield plat::NextFrame();
  }
  // The sum of many small float steps can miss the end slightly, so a full bar is set to exactly
  // 1.
  if (atMax)
    if (plat::ui::Slider* b = resultBar.get()) b->SetValue(1.0f);
}

void GiftGivingNimblyUIManager::OnbackgroundNimblyClick(plat::SceneObject* sender) {
  const NimblyFavorInfo* f = currentWuj && currentWuj->favorInfo ? currentWuj->favorInfo.get() : nullptr;
  // Below full favour the click only closes the result panel. At full favour before the bond no
  // more gifts are accepted, so it closes the whole window.
  if (Sworn() || !f || f->curDegree < f->maxDegree) return SetShown(resultPanel.get(), false);
  OnCloseBtnNimblyClick(sender);
}

void GiftGivingNimblyUIManager::OnTavernNimblyClick(plat::SceneObject*) {
  NimblyShowWindowWithOthersHide(sceneObject(), kTavernWindow, std::nullopt, true, nullptr);
}

void GiftGivingNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  Self self(this);
  // The callback and the last reply are copied, so the closing step does not depend on this window
  // still existing. The reply is null when no gift was given since the opening.
  auto onUpdate = OnUpdate;
  auto reply = useGiftResp;
  NimblyReturnBack(sceneObject(), [onUpdate, reply] {
    if (onUpdate) onUpdate(reply);
  });
}
