// The exclusive forge window's state panels: quenching with its material window, the forge with
// its material slots, the running forge with its countdown and fast forge, and the claim.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/TimeTools.h"
#include "generals/DetailSteps.h"
#include "generals/equipment/ExclusiveForgeNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "records/BossForgeWiseRequests.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using generals_detail::L;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = ExclusiveForgeNimblyUIManager;

namespace {

// Null when there is no session wrapper, so callers test the pointer before using it.
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
// A missing wrapper reads as an empty bag, so the quenching list then offers nothing.
int32_t BagCount(const std::string& itemId) {
  NimblyHttpWrapper* h = Holder();
  return h ? h->NimblyGetPackageItemNum(itemId) : 0;
}
// Narrows a 64-bit result for a 32-bit parameter: a price of 3000000000 becomes 2147483647, where
// a plain cast would turn it negative and make the silver check pass.
int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
// The top bar decides when it exists, through its own CheckGold; the direct comparison is only the
// fallback, and a missing wrapper or player record there counts as too little gold.
bool HasGold(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckGold(need);
  NimblyHttpWrapper* h = Holder();
  return h && h->playerInfo && h->playerInfo->gold >= need;
}
void SetFill(const plat::LiveRef<plat::ui::Sprite>& s, float f) {
  if (plat::ui::Sprite* sp = s.get()) sp->SetFillAmount(f);
}
// The float's general form cut (not rounded) one digit after the decimal point.
std::string CutToOneDecimal(float v) {
  std::string s = FloatToString(v);
  const size_t dot = s.find('.');
  // 37.48 becomes "37.4", while "50" and "37.4" pass unchanged. Exponent text is left whole,
  // because cutting "1.25E-05" to "1.2" would lose the exponent and change the number.
  if (dot != std::string::npos && s.size() > dot + 2 && s.find_first_of("Ee") == std::string::npos)
    s.resize(dot + 2);
  return s;
}
std::string OneDecimal(float v) { return FormatValue(plat::Value(v), "0.0"); }

}  // namespace

// ---- quenching ----

int32_t W::GetCanInputCount() const {
  // The smaller of what the limit still allows and what the bag holds. With a limit of 50, 20
  // already input and 45 owned, 30 can go in; with 12 owned, 12 can. The owned number is the
  // stored one, so _selectedQuenchingMaterialNum has to be refreshed after the bag or the
  // selection changes.
  const int32_t already = _currentWeapon ? _currentWeapon->alreadyInputNum : 0;
  return std::min(_limitNum - already, _selectedQuenchingMaterialNum);
}

// The selected camera is off while the window is open. Closing also forgets the material, so the
// next opening starts from the first owned one instead of the last choice.
void W::ShowMaterialWindow(bool on) {
  SetShown(materialWindow.get(), on);
  ShowSelectedCamera(!on);
  if (!on) _currentQuenchingMaterial = nullptr;
}

// Chooses the material to work on from those the bag holds: the current one if its item id is
// still owned, otherwise the first. It has to run before LoadQuenchingMaterialWindowInfo, which
// draws whatever was chosen here.
void W::SetCurrentQuenchingMaterial() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const auto& all = h->NimblyGetQuenchingMaterialItemList();
  if (all.empty()) plat::EngineLog::Warning(kNoMaterialWarning);
  std::vector<QuenchingMaterialPtr> owned;
  for (const auto& m : all)
    if (m && BagCount(m->itemId) != 0) owned.push_back(m);
  NimblyExclusiveQuenchingMaterialList* list = materialList.get();
  if (owned.empty()) {
    _currentQuenchingMaterial = nullptr;
    _selectedQuenchingMaterialNum = 0;
    if (list) {
      list->UpdateList(owned, 0, false);
      list->Reposition();
    }
    return;
  }
  bool stayed = false;
  if (_currentQuenchingMaterial)
    for (const auto& m : owned)
      if (m->itemId == _currentQuenchingMaterial->itemId) {
        // Matched by item id but replaced by the record from the present list, since
        // LoadQuenchingMaterialWindowInfo compares record pointers, not ids, with the checked row.
        _currentQuenchingMaterial = m;
        stayed = true;
        break;
      }
  if (!stayed) _currentQuenchingMaterial = owned.front();
  _selectedQuenchingMaterialNum = BagCount(_currentQuenchingMaterial->itemId);
  if (NimblyForgeInputSlider* s = inputSlider.get()) {
    // One step more than the count, because zero is a position too: 5 possible inputs need the 6
    // positions 0 to 5.
    s->numberOfSteps = GetCanInputCount() + 1;
    // Detached while the selection changes; OnQuenchingMaterialItemBtnNimblyClick attaches the
    // handler again once it knows that something can be input.
    s->onValueChanged = nullptr;
  }
  if (!list) return;
  // A kept material only needs its own row updated. Rebuilding and repositioning the list is left
  // for a changed selection.
  if (stayed) {
    list->NimblyUpdateValue(_currentQuenchingMaterial);
    return;
  }
  list->UpdateList(owned, 0, false);
  list->Reposition();
}

// Draws the chosen material with a count of 1, or the empty state when there is none. If its row
// is already checked, or there is no list, the click handler is called directly; otherwise the
// list is asked to check the row.
void W::LoadQuenchingMaterialWindowInfo() {
  const QuenchingMaterialPtr m = _currentQuenchingMaterial;
  if (!m) return OnQuenchingMaterialItemBtnNimblyClick(nullptr);
  NimblyExclusiveQuenchingMaterialList* list = materialList.get();
  if (!list || list->NimblyCheckedValue() == m) OnQuenchingMaterialItemBtnNimblyClick(m);
  else list->NimblyCheckedValue(m);
  SetInputNum(1);
}

// Makes m the current material and redraws its icon, name and counts. When some can be input, the
// count starts at 1 and the slider is connected; a null m or an exhausted limit falls through to
// the end, where the slider is disconnected and the count set to 0.
void W::OnQuenchingMaterialItemBtnNimblyClick(const QuenchingMaterialPtr& m) {
  _currentQuenchingMaterial = m;
  NimblyForgeInputSlider* slider = inputSlider.get();
  if (m) {
    NimblyStarHelper::NimblyBindItemFrame(materialFrame.get(), NimblyDropHelper::NimblyDropColor(m->itemId), false);
    NimblyAtlasHelper::NimblyBindDropSprite(materialIcon.get(), m->itemId, false);
    SetText(materialName, NimblyDropHelper::NimblyDropTitle(m->itemId));
    if (GetCanInputCount() > 0) {
      _selectedQuenchingMaterialNum = BagCount(m->itemId);
      SetInputNum(1);
      if (slider) {
        slider->numberOfSteps = GetCanInputCount() + 1;
        // The slider keeps this callback, so it holds a live reference and does nothing if the
        // window is gone.
        plat::LiveRef<W> self(this);
        slider->onValueChanged = [self](float) {
          if (W* w = self.get()) w->OnSliderChanged();
        };
      }
      return;
    }
  } else {
    if (plat::ui::Sprite* f = materialFrame.get()) f->SetSpriteName(kEmptyMaterialFrame);
    SetText(materialName, std::string());
  }
  if (slider) slider->onValueChanged = nullptr;
  SetInputNum(0);
}

// The way the count changes: it is stored first, then the labels and slider are drawn, then the
// bars. The value isn't clamped here, so callers have to bring it into range.
void W::SetInputNum(int32_t n) {
  _selectItemInputNum = n;
  SetSelectedItemInFo(n);
  SetQuenchingSliderInfo(n);
}

// Draws the labels and the slider position for a count of n. The slider is set with the silent
// setter because OnSliderChanged itself leads back here through SetInputNum.
void W::SetSelectedItemInFo(int32_t n) {
  NimblyForgeInputSlider* slider = inputSlider.get();
  // Takes 64 bits so that the sum of the new and the already input count can't overflow.
  auto already = [this](int64_t count) {
    SetText(alreadyInputLabel, _inputTips + std::to_string(count) + "/" + std::to_string(_limitNum));
  };
  auto collider = [slider](bool on) {
    if (!slider) return;
    if (auto* c = slider->sceneObject()->GetComponent<plat::Collider>()) c->SetEnabled(on);
  };
  const QuenchingMaterialPtr m = _currentQuenchingMaterial;
  if (!m) {
    already(0);
    SetText(inputLabel, "0/0");
    SetText(totalExpLabel, std::string());
    SetText(silverLabel, "0");
    if (slider) slider->SetValueSilently(0);
    return;
  }
  const int32_t can = GetCanInputCount();
  // Handled apart because the slider position below divides by this count. The slider's collider
  // is switched off as well, so it can't be dragged when there is nothing to input.
  if (can == 0) {
    already(_limitNum);
    SetText(inputLabel, "0/0");
    SetText(totalExpLabel, "0");
    SetText(silverLabel, "0");
    if (slider) slider->SetValueSilently(0);
    collider(false);
    return;
  }
  // Undoes the disabling above, which would otherwise outlast a switch to a material that can be
  // input.
  collider(true);
  already(static_cast<int64_t>(n) + (_currentWeapon ? _currentWeapon->alreadyInputNum : 0));
  SetText(inputLabel, std::to_string(n) + "/" + std::to_string(can));
  // Widened before multiplying: a large count times the experience or the silver cost could pass
  // the 32-bit range.
  SetText(totalExpLabel, std::to_string(static_cast<int64_t>(n) * m->expAddition));
  SetText(silverLabel, std::to_string(static_cast<int64_t>(n) * m->cost));
  if (slider) slider->SetValueSilently(static_cast<float>(n) / static_cast<float>(can));
}

// Draws the experience reached in the progress bar and the same plus the planned input in the
// preview bar. With a requirement of 2000, 750 reached and 5 pieces worth 100 each, the bars stand
// at 0.375 and 0.625, and the text reads 37.5% with a gain of 25.0%.
void W::SetQuenchingSliderInfo(int32_t n) {
  if (!_currentWeapon) return;
  const int32_t current = _currentWeapon->currentQuenchingExp;
  // A requirement of 0 leaves the bars empty rather than dividing by it.
  const float max = static_cast<float>(_maxQuenchingExp);
  const float r = _maxQuenchingExp != 0 ? static_cast<float>(current) / max : 0.0f;
  SetFill(progressBar, r);
  // Cut rather than rounded, so that 99.96 shows as 99.9 and the text doesn't claim 100 before the
  // requirement is met.
  const std::string p = CutToOneDecimal(r * 100);
  const std::string base = p + "%/100%";
  const QuenchingMaterialPtr m = _currentQuenchingMaterial;
  if (!m) {
    // With no material there is no gain to preview, so both bars stand at the same height.
    SetFill(previewBar, r);
    SetText(progressLabel, base);
    SetText(precisionLabel, StringFormatArgs(L("exclusiveForge_jingdu"), p, std::string("0.0")));
    return;
  }
  const int64_t g = static_cast<int64_t>(n) * m->expAddition;
  SetFill(previewBar, _maxQuenchingExp != 0 ? static_cast<float>(g + current) / max : 0.0f);
  const float gain = _maxQuenchingExp != 0 ? static_cast<float>(g) / max * 100 : 0.0f;
  SetText(precisionLabel, StringFormatArgs(L("exclusiveForge_jingdu"), p, OneDecimal(gain)));
  SetText(progressLabel, n > 0 ? base + "[37E855](" + OneDecimal(gain) + "%）[-]" : base);
}

void W::OnSliderChanged() {
  NimblyForgeInputSlider* slider = inputSlider.get();
  if (!slider) return;
  // The slider gives a fraction of the possible count: 0.25 of 12 is 3. Rounding matters because a
  // third stored as 0.3333 gives 3.9996, which truncation would turn into 3 instead of 4.
  const double n = RoundHalfEven(static_cast<double>(slider->value()) * GetCanInputCount());
  SetInputNum(static_cast<int32_t>(n));
}

// Pulls the count back when the planned experience reaches the requirement plus kOverflow. With a
// requirement of 5000 the cap is 6000; at 4500 reached, 5 pieces worth 400 would give 6500, so the
// count becomes 1500 / 400 = 3, ending at 5700.
void W::OnDragFinished() {
  const QuenchingMaterialPtr m = _currentQuenchingMaterial;
  if (!m || !_currentWeapon) return;
  const int64_t cap = static_cast<int64_t>(_maxQuenchingExp) + kOverflow;
  const int64_t current = _currentWeapon->currentQuenchingExp;
  if (current + static_cast<int64_t>(m->expAddition) * _selectItemInputNum < cap) return;
  // A material worth no experience never reaches the cap; one that did would divide by zero.
  if (m->expAddition == 0) return;
  SetInputNum(ClampToInt32((cap - current) / m->expAddition));
  const int32_t can = GetCanInputCount();
  if (NimblyForgeInputSlider* s = inputSlider.get())
    s->SetValueSilently(can != 0 ? static_cast<float>(_selectItemInputNum) / static_cast<float>(can) : 0.0f);
}

// The order matters: the material is chosen before the window contents are loaded, because loading
// reads the current material and its owned number.
void W::OnQuenchingBtnNimblyClick(plat::SceneObject*) {
  ShowMaterialWindow(true);
  SetCurrentQuenchingMaterial();
  LoadQuenchingMaterialWindowInfo();
}

void W::OnCloseQuenchingMaterialWindowBtnNimblyClick(plat::SceneObject*) {
  // Zeroed while the material is still set, so the preview bar and gain text fall back to the
  // present progress. ShowMaterialWindow then drops the material without redrawing anything.
  if (_currentQuenchingMaterial) SetInputNum(0);
  ShowMaterialWindow(false);
}

void W::OnReduceBtnNimblyClick(plat::SceneObject*) {
  if (_currentQuenchingMaterial && _selectItemInputNum > 0) SetInputNum(_selectItemInputNum - 1);
}

void W::OnAddBtnNimblyClick(plat::SceneObject*) {
  if (!_currentQuenchingMaterial || _selectItemInputNum >= GetCanInputCount()) return;
  SetInputNum(_selectItemInputNum + 1);
  // A single step is held to the same experience cap as a finished drag, so the button can't climb
  // past it.
  OnDragFinished();
}

// Checks the input limit, the experience cap, the silver and last a zero count, each with its own
// toast, and sends the request only when all pass.
void W::OnConfirmQuenchingBtnNimblyClick(plat::SceneObject*) {
  const QuenchingMaterialPtr m = _currentQuenchingMaterial;
  NimblyHttpWrapper* h = Holder();
  if (!m || !_currentWeapon || !h) return;
  const int32_t n = _selectItemInputNum;
  const ExclusiveWeapon& wpn = *_currentWeapon;
  // The second test catches a limit that is already used up even when the count is 0, so the
  // player is told about the limit instead of the zero count.
  if (_limitNum < static_cast<int64_t>(n) + wpn.alreadyInputNum || _limitNum == wpn.alreadyInputNum)
    return Toast(L("e_tips_inputNumLack"));
  // The cap itself is refused: with a requirement of 5000, a total of 5999 passes and 6000
  // doesn't.
  if (wpn.currentQuenchingExp + static_cast<int64_t>(m->expAddition) * n >= static_cast<int64_t>(_maxQuenchingExp) + kOverflow)
    return Toast(L("e_tips_expMaxOverTooMuch"));
  if (!generals_detail::HasSilver(ClampToInt32(static_cast<int64_t>(m->cost) * n))) return Toast(L("e_tips_silverLack"));
  if (n <= 0) return Toast(L("e_tips_inputNumZero"));
  auto req = std::make_shared<QuenchingReq>();
  req->wuJiangName = wpn.wuJiangName;
  req->item = std::make_shared<NimblyPackageItemInfo>();
  req->item->itemId = m->itemId;
  req->item->count = n;
  plat::LiveRef<W> self(this);
  h->NimblySendQuenchingReq(req, [self](std::string tips) {
    W* w = self.get();
    if (!w) return;
    generals_detail::RefreshCurrencyBar();
    if (tips == ExclusiveForgeTips::QuenchingSuccess) w->ShowSuccessAnimation(tips);
    else Toast(L(tips));
    // Bag counts may have changed with the reply, so the selection is redone first: a material
    // that has run out gives way to the first one still owned.
    w->SetCurrentQuenchingMaterial();
    w->LoadQuenchingMaterialWindowInfo();
    // The weapon may have left the quenching state with this input, in which case no material may
    // stay selected when the list is rebuilt.
    if (w->_currentWeapon && w->_currentWeapon->weaponState != WeaponState::Quenching)
      w->_currentQuenchingMaterial = nullptr;
    w->LoadExclusiveWeaponListInfo();
  });
}

// ---- the forge ----

void W::LoadForgeWindowInfo(const ExclusiveWeaponPtr& weapon) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !weapon) return;
  const auto& mats = h->NimblyGetForgeMaterialItemInfos(weapon);
  plat::LiveRef<W> self(this);
  auto onAdd = [self](const std::string& id, int32_t count) {
    if (W* w = self.get()) w->GotoGetItem(id, count);
  };
  // Slots and materials are paired by index, and slots without a material are hidden: 3 materials
  // hide the fourth slot. Materials beyond the last slot aren't drawn, though
  // CheckIsForgeMaterialsEnough still counts them.
  for (size_t i = 0; i < forgeSlots.size(); ++i) {
    NimblyExclusiveForgeMatProp* slot = forgeSlots[i].get();
    if (!slot) continue;
    if (i >= mats.size() || !mats[i]) {
      SetShown(slot->sceneObject(), false);
      continue;
    }
    slot->NimblyBindValue(mats[i]->itemId, h->NimblyGetPackageItemNum(mats[i]->itemId), mats[i]->requireNum, onAdd);
  }
}

// An empty material list counts as enough, while a missing wrapper or weapon doesn't. Null entries
// are skipped.
bool W::CheckIsForgeMaterialsEnough() const {
  NimblyHttpWrapper* h = Holder();
  if (!h || !_currentWeapon) return false;
  for (const auto& m : h->NimblyGetForgeMaterialItemInfos(_currentWeapon))
    if (m && h->NimblyGetPackageItemNum(m->itemId) < m->requireNum) return false;
  return true;
}

void W::GotoGetItem(const std::string& name, int32_t count) {
  plat::LiveRef<W> self(this);
  // Handed to the item source window as its third parameter; running it rebuilds this window so
  // that owned numbers follow the bag.
  std::function<void()> refresh = [self] {
    if (W* w = self.get()) w->NimblyPropUpdate();
  };
  NimblyShowWindow(sceneObject(), kItemSourceWindow,
                   plat::ValueArray{plat::Value(name), plat::Value(count), BoxedAction::Make(std::move(refresh))}, true,
                   [self] {
                     if (W* w = self.get()) w->ShowSelectedCamera(false);
                   });
}

void W::OnForgeBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !_currentWeapon) return;
  if (!CheckIsForgeMaterialsEnough()) return Toast(L("e_tips_materialLack"));
  plat::LiveRef<W> self(this);
  h->NimblySendForgeReq(_currentWeapon->wuJiangName, [self](std::string tips) {
    W* w = self.get();
    if (!w) return;
    if (tips == ExclusiveForgeTips::StartForge) w->ShowSuccessAnimation(tips);
    else Toast(L(tips));
    w->LoadExclusiveWeaponListInfo();
  });
}

// ---- the running forge ----

std::string W::CountdownText(int64_t restMs) {
  // Part seconds are dropped: 3725999 ms is 3725 s, shown as 01:02:05. Hours don't wrap at a day,
  // so 90000 s shows 25 hours.
  const int64_t total = restMs / 1000;
  const int64_t hours = total / 3600;
  const int32_t minutes = static_cast<int32_t>(total / 60 % 60);
  const int32_t seconds = static_cast<int32_t>(total % 60);
  using LocalUtils::Utils::NimblyCompleteZero;
  return NimblyCompleteZero(hours) + ":" + NimblyCompleteZero(minutes) + ":" + NimblyCompleteZero(seconds);
}

int32_t W::FastForgeCost(int64_t restMs, int32_t perMinute) {
  // The seconds are taken as a 32-bit number: clamped, so that a long rest never wraps.
  const int64_t s = ClampToInt32(restMs / 1000);
  // A started minute is charged in full: at 5 per minute, 61000 ms is 61 s, 2 minutes and 10 gold.
  // 60500 ms is cut to 60 s first and costs 5.
  const int64_t minutes = s / 60 + (s % 60 > 0 ? 1 : 0);
  // The floating product only tests the range; the price returned comes from the exact integer
  // product.
  const double product = static_cast<double>(perMinute) * static_cast<double>(minutes);
  if (product >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (product <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(static_cast<int64_t>(perMinute) * minutes);
}

// Computed from the rest time at the moment of the call, so the price falls as the forge runs and
// two calls may differ.
int32_t W::GetTotalCost() const {
  NimblyHttpWrapper* h = Holder();
  if (!h || !_currentWeapon) return 0;
  return FastForgeCost(_currentWeapon->forgeRestTime, h->NimblyGetFastForgeCost(_currentWeapon->forgeLevel));
}

// The flag keeps a second routine from starting beside the first. With an inactive scene object
// nothing starts and the flag stays false, so a later call can still succeed.
void W::StartCountdown() {
  if (countingDown) return;
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  // Set before the start, so that a routine ending at once can clear it without having it set
  // again afterwards.
  countingDown = true;
  StartRoutine(kCountdownRoutine, ShowForgeCutdownTime());
}

void W::StopCountdown() {
  if (!countingDown) return;
  // Cleared here because a stopped routine doesn't reach its own clearing, and a flag left true
  // would block the next StartCountdown.
  countingDown = false;
  StopRoutine(kCountdownRoutine);
}

// Redraws the time and the bar once a second. It only reads the rest time, which is counted down
// elsewhere, and looks up the current weapon on each round, so a change of selection is followed
// without a restart.
plat::Routine W::ShowForgeCutdownTime() {
  for (;;) {
    if (!_currentWeapon || _currentWeapon->forgeRestTime <= 0) {
      // Ended before the rebuild, which may start a new countdown for a weapon still forging.
      countingDown = false;
      LoadExclusiveWeaponListInfo();
      co_return;
    }
    const int64_t rest = _currentWeapon->forgeRestTime;
    SetText(forgeTimeLabel, CountdownText(rest));
    // The share of time left, so the bar shrinks towards empty; the rest and the total have to be
    // in the same unit.
    SetFill(forgingBar, _forgeTotalTime != 0 ? static_cast<float>(static_cast<double>(rest) / _forgeTotalTime) : 0.0f);
    co_yield plat::WaitSeconds(1);
  }
}

void W::OnFastForgeBtnNimblyClick(plat::SceneObject*) {
  if (!_currentWeapon) return;
  plat::LiveRef<W> self(this);
  NimblyShowBuyCountAlertView(
      L("tip"), L("e_tips_fastForgeTips"), GetTotalCost(), L("cancel"), nullptr, L("sure"),
      [self] {
        // Weapon and price are read again on confirmation, since time has passed and the selection
        // may have changed while the prompt was open. The price checked can therefore be lower
        // than the one shown.
        W* w = self.get();
        NimblyHttpWrapper* h = Holder();
        if (!w || !h || !w->_currentWeapon) return;
        if (!HasGold(w->GetTotalCost())) return;
        h->NimblySendFastForgeReq(w->_currentWeapon->wuJiangName, [self](std::string tips) {
          W* x = self.get();
          if (!x) return;
          generals_detail::RefreshCurrencyBar();
          Toast(L(tips));
          x->LoadExclusiveWeaponListInfo();
        });
      },
      false, kGoldIcon);
}

void W::OnForgeCompleteBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !_currentWeapon) return;
  plat::LiveRef<W> self(this);
  // The reply is a tip key: ForgeSuccess plays the success animation, and a different key is
  // toasted as text.
  h->NimblySendForgeCompleteReq(_currentWeapon->wuJiangName, [self](std::string tips) {
    W* w = self.get();
    if (!w) return;
    if (tips == ExclusiveForgeTips::ForgeSuccess) w->ShowSuccessAnimation(tips);
    else Toast(L(tips));
    w->LoadExclusiveWeaponListInfo();
  });
}
