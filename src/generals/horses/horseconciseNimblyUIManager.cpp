/*
 * Collects the settings of a quick re-roll and hands them back to the opener, or sends them itself
 * through NimblyDoConcise. Everything per aptitude is indexed 0 to 3 in the order life, physical
 * hurt, magic hurt, crit, and that index ties widgets, preferences and horse maxima together. The
 * array quality holds the chosen values: sliders and step buttons write to it, and labels,
 * preferences and requests read from it. NimblyInitOther must have bound the widgets before
 * NimblyDoInitShow reads the parameters and fills them. The count is not stored but parsed from
 * the input field whenever it is needed.
 */
#include "generals/horses/horseconciseNimblyUIManager.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "generals/DetailSteps.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseTables.h"
#include "login/GenSDKHelper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "ui/WidgetSteps.h"

namespace {

using W = horseconciseNimblyUIManager;
using generals_detail::L;
using widget_steps::SetShown;
using widget_steps::SetText;

// A maximum of 0 gives 0 instead of dividing by zero; 30 of 120 gives 0.25.
float Ratio(int32_t v, int32_t max) { return max > 0 ? static_cast<float>(v) / static_cast<float>(max) : 0.0f; }

// The count text as a whole number: the parsed value, a run of digits past the 32-bit range
// saturated by its sign, else nothing.
std::optional<int64_t> CountOf(std::string_view text) {
  int32_t v = 0;
  if (horses::ParseInt(text, v)) return v;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // The sign is remembered before it is stripped, because only the sign matters for a number this
  // long: "99999999999" becomes INT64_MAX, which Count holds to 1000, and "-99999999999" becomes
  // INT64_MIN, which it holds to 0.
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // A lone sign or any character that is not a digit ends here without a number.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return negative ? INT64_MIN : INT64_MAX;
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& W::Handlers() const {
  // Built once, on the first call, starting from the base class's handlers so that those stay
  // reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnsureBtnNimblyClick)
                                      .NIMBLY_ON(W, OncloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnautoawakeselectBtnNimblyClick)
                                      .NIMBLY_ON(W, OnlifeselectBtnNimblyClick)
                                      .NIMBLY_ON(W, OnphyselectBtnNimblyClick)
                                      .NIMBLY_ON(W, OnmagselectBtnNimblyClick)
                                      .NIMBLY_ON(W, OncritselectBtnNimblyClick)
                                      .NIMBLY_ON(W, OnlifeaddNimblyClick)
                                      .NIMBLY_ON(W, OnphyaddNimblyClick)
                                      .NIMBLY_ON(W, OnmagaddNimblyClick)
                                      .NIMBLY_ON(W, OncritaddNimblyClick)
                                      .NIMBLY_ON(W, OnlifereduceNimblyClick)
                                      .NIMBLY_ON(W, OnphyreduceNimblyClick)
                                      .NIMBLY_ON(W, OnmagreduceNimblyClick)
                                      .NIMBLY_ON(W, OncritreduceNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  for (size_t i = 0; i < 4; ++i) {
    rows[i] = lists->ObjectAt("objects", i);
    toggles[i] = lists->At<plat::ui::Toggle>("toggles", i);
    sliders[i] = lists->At<plat::ui::Slider>("sliders", i);
    counts[i] = lists->At<plat::ui::Label>("labels", i);
  }
  // Index 4 follows the four rows in each list and belongs to the auto-awake part; adding a row
  // would shift it.
  attributeStretch = lists->ObjectAt("objects", 4);
  autoawakeToggle = lists->At<plat::ui::Toggle>("toggles", 4);
  awakeLabel = lists->At<plat::ui::Label>("labels", 4);
  countInput = lists->At<plat::ui::InputField>("inputs", 0);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A missing parameter reads as an empty value, so a short or null list does not index out of
  // range.
  const auto at = [&pars](size_t i) { return pars && i < pars->size() ? (*pars)[i] : plat::Value(); };
  OnFinish = BoxedRecordAction<NimblyHorseConciseResp>::From(at(0));
  wuJiang = at(1).As<NimblyWuJiang>();
  horseResp = at(2).As<NimblyInitHorseResp>();
  QuickConsise = BoxedValuesAction::From(at(3));
  // May stay null; MaxOf then gives 0 for each row, which pins the expected values to 0.
  horse = wuJiang ? wuJiang->horse : nullptr;
  NimblyInitValue();
  onFinished();
  NimblyBindIsAwakeSetting();
}

int32_t W::MaxOf(size_t i) const {
  if (!horse) return 0;
  const int32_t max[] = {horse->lifeMaxAptitude, horse->phyHurtMaxAptitude, horse->magHurtMaxAptitude,
                         horse->critMaxAptitude};
  // A negative maximum is raised to 0, since the callers use it as the upper bound of std::clamp,
  // which requires that it not lie below the lower one.
  return std::max(0, max[i]);
}

void W::ShowValue(size_t i) { SetText(counts[i], StringFormatArgs(kValueFormat, quality[i], MaxOf(i))); }

void W::NimblyInitValue() {
  const bool awake = horse && horse->isAwake;
  if (plat::ui::Toggle* t = autoawakeToggle.get()) SetShown(t->sceneObject(), !awake);
  SetText(awakeLabel, L(awake ? "horseconcise_awake2" : "horseconcise_awake1"));
  // The widget callbacks hold this reference rather than the raw pointer, so a call after the
  // window is gone does nothing.
  plat::LiveRef<W> self(this);
  for (size_t i = 0; i < 4; ++i) {
    const int32_t max = MaxOf(i);
    SetText(counts[i], "0/" + std::to_string(max));
    // A stored value outside 0..maximum (another horse's, or an edited file) is held into range.
    quality[i] = std::clamp(LocalPrefs::GetInt(kPrefs[i], quality[i]), 0, max);
    if (plat::ui::Slider* s = sliders[i].get()) {
      // Both ends count as stops: a maximum of 120 needs 121 of them for 0 to 120.
      s->numberOfSteps = max + 1;
      s->SetValueSilently(Ratio(quality[i], max));
      s->onChange.Clear();
      s->onValueChanged = [self, i](float v) {
        W* w = self.get();
        if (!w) return;
        const int32_t m = w->MaxOf(i);
        // The slider reports a fraction, so 0.25 of 120 becomes 30. Rounding is needed because the
        // product can land just below the whole number, where a plain cast would lose one.
        w->quality[i] = std::clamp(static_cast<int32_t>(RoundHalfEven(static_cast<double>(v) * m)), 0, m);
        w->ShowValue(i);
      };
    }
    EnableRowColliders(i);
  }
  if (plat::ui::InputField* in = countInput.get()) {
    // Cleared first, so that running this method again leaves one handler on the input instead of
    // adding another.
    in->onChange.Clear();
    in->onChange.Add([self] {
      if (W* w = self.get()) w->HoldCount();
    });
  }
}

void W::HoldCount() {
  plat::ui::InputField* in = countInput.get();
  // Empty text is left alone, as is text that is not a number yet, such as a lone "-", so the
  // player can go on typing. Of the readable values, 1500 turns into "1000" and -5 into "0".
  if (!in || in->value().empty()) return;
  const std::optional<int64_t> n = CountOf(in->value());
  if (!n) return;
  if (*n > kMaxCount) in->SetValue(std::to_string(kMaxCount));
  else if (*n < 1) in->SetValue("0");
}

int32_t W::Count() const {
  const plat::ui::InputField* in = countInput.get();
  const std::optional<int64_t> n = in ? CountOf(in->value()) : std::nullopt;
  // Clamped while still 64 bits wide; casting a saturated value to 32 bits first would lose its
  // size.
  return n ? static_cast<int32_t>(std::clamp<int64_t>(*n, 0, kMaxCount)) : 0;
}

void W::EnableRowColliders(size_t i) {
  plat::SceneObject* row = rows[i].get();
  if (!row) return;
  const std::vector<plat::BoxCollider*> found = row->GetComponentsInChildren<plat::BoxCollider>(true);
  // Starts at 1, so the first collider found keeps whatever state it has.
  for (size_t k = 1; k < found.size(); ++k) found[k]->SetEnabled(true);
}

void W::NimblyBindIsAwakeSetting() {
  if (plat::ui::Toggle* t = autoawakeToggle.get()) t->Set(isAutoAwake, false);
  SetShown(attributeStretch.get(), false);
  for (const auto& r : rows)
    if (plat::SceneObject* o = r.get(); o && o->childCount() > 0) SetShown(o->GetChild(0), false);
}

void W::Select(size_t i) {
  isHope[i] = !isHope[i];
  EnableRowColliders(i);
  if (plat::ui::Toggle* t = toggles[i].get()) t->Set(isHope[i], false);
}

void W::Add(size_t i, int32_t by) {
  const int32_t max = MaxOf(i);
  const int32_t next = quality[i] + by;
  // A step that would leave the range is refused as a whole: at 120 of 120, adding 1 gives 121 and
  // nothing changes.
  if (next < 0 || next > max) return;
  quality[i] = next;
  ShowValue(i);
  if (plat::ui::Slider* s = sliders[i].get()) s->SetValueSilently(Ratio(quality[i], max));
}

void W::OnautoawakeselectBtnNimblyClick(plat::SceneObject*) {
  isAutoAwake = !isAutoAwake;
  NimblyBindIsAwakeSetting();
}

// Runs on closing as well as on confirming, so the values survive a cancelled window. All four are
// set before the single write to disk.
void W::StorePrefs() const {
  for (size_t i = 0; i < 4; ++i) LocalPrefs::SetInt(kPrefs[i], quality[i]);
  LocalPrefs::SaveToDisk();
}

void W::OncloseBtnNimblyClick(plat::SceneObject* sender) {
  StorePrefs();
  NimblyReturnBack(sender, nullptr);
}

void W::OnsureBtnNimblyClick(plat::SceneObject*) {
  StorePrefs();
  const std::string text = countInput ? countInput->value() : std::string();
  plat::LiveRef<W> self(this);
  // The prompt shows the text as typed, while the values handed over are read only when the player
  // confirms.
  NimblyShowAlertView(L("tip"), StringFormatArgs(L("horseconcise_hint"), text), L("cancel"), nullptr, L("sure"),
                      [self] {
                        W* w = self.get();
                        if (!w) return;
                        // The receiver gets these by position, so their order must not change.
                        const plat::ValueArray pars{plat::Value(w->Count()),      plat::Value(w->quality[0]),
                                                    plat::Value(w->quality[1]),   plat::Value(w->quality[2]),
                                                    plat::Value(w->quality[3]),   plat::Value(w->isAutoAwake)};
                        // Copied out of the window, because the continuation runs as part of going
                        // back and should not depend on the window's fields.
                        auto back = w->QuickConsise;
                        w->NimblyReturnBack(w->sceneObject(), [back, pars] {
                          if (back) back(pars);
                        });
                      },
                      false);
}

void W::NimblyDoConcise() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !horseResp || !wuJiang) return;
  const std::shared_ptr<NimblyPackageItemInfo> item =
      horseResp->horseConcise.empty() ? nullptr : h->NimblyGetPackageItem(horseResp->horseConcise);
  const int32_t gold = h->playerInfo ? h->playerInfo->gold : 0;
  // One item in the bag is enough whatever the gold; without an item the gold must reach
  // conciseMoney. With no item, 50 gold and a price of 100, nothing is sent.
  if ((!item || item->count < 1) && gold < horseResp->conciseMoney) return;
  auto req = std::make_shared<NimblyQuickHorseConciseReq>();
  req->wuJiangName = wuJiang->name;
  req->count = Count();
  // For an awakening run the expected values stay at the request's defaults; otherwise the
  // auto-awake flag does.
  if (horse && !horse->isAwake && isAutoAwake) {
    req->isAutoAwake = true;
  } else {
    req->expectLife = quality[0];
    req->expectPhyhurt = quality[1];
    req->expectMaghurt = quality[2];
    req->expectCrit = quality[3];
  }
  // One report for the whole run: the server decides how many re-rolls it makes.
  if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && h->playerInfo)
    sdk->consume(h->NimblyserverDbName, h->NimblyserverName, h->playerInfo->playerId, h->playerInfo->nickName,
                 horseResp->conciseMoney, "HorseConcise", gold, 1);
  plat::LiveRef<W> self(this);
  horses::Send(horse_commands::quickHorseConcise, req, [self](std::shared_ptr<NimblyHorseConciseResp> resp) {
    W* w = self.get();
    // A reply that arrives after the window is gone, or when no callback was given, is dropped.
    if (w && w->OnFinish) w->OnFinish(resp);
  });
}
