/*
 * Runs the window in which a player looks through legions, searches them and applies to one or
 * cancels. NimblyDoInitShow fills the state from the opening parameters, and the bind methods draw
 * it. A tap on a row loads a detail, which decides what the add button does. allLegions holds the
 * full set, legions the part on show and searchLegions a running search's result; they share the
 * same records, so a flag set through one is seen in all. Replies arrive later, so their callbacks
 * hold a LiveRef and stop if the window is gone.
 */
#include "guild/legion/addLegionNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "core/Format.h"
#include "core/LegionDelegate.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string_view Trimmed(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  // The result is a view into s and lasts only as long as its text. For " 12 " b is 1 and the last
  // non-blank is 2, so two characters are kept.
  const size_t b = s.find_first_not_of(kBlank);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kBlank) - b + 1);
}

}  // namespace

void addLegionNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<addLegionNimblyUIManager>("addLegionNimblyUIManager");
}

const UIHandlers& addLegionNimblyUIManager::Handlers() const {
  using W = addLegionNimblyUIManager;
  // Built on the first call and then shared; it starts from the base window's handlers, so those
  // stay reachable beside the ones added here.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseNimblyClick)
                                      .NIMBLY_ON(W, OnShowDescNimblyClick)
                                      .NIMBLY_ON(W, OnSearchNimblyClick)
                                      .NIMBLY_ON(W, OnAddNimblyClick)
                                      .NIMBLY_ON(W, OnCreateNimblyClick);
  return table;
}

namespace {

// Whether hay holds needle (not empty): each place of its first character, then the rest compared in
// line; the texts searched are a few decimal digits, where a call into the C library costs more.
bool HoldsShort(std::string_view hay, std::string_view needle) {
  const size_t n = needle.size();
  // Must come before the subtraction below, which would wrap around in size_t for a longer needle.
  if (n > hay.size()) return false;
  const char first = needle[0];
  // The last place where needle still fits: for "34" in "1234" it is 2, which is where the match
  // lies.
  const size_t last = hay.size() - n;
  for (size_t i = 0; i <= last; ++i) {
    if (hay[i] != first) continue;
    // The first character has already matched, so a needle of one character succeeds without
    // entering the inner loop.
    size_t k = 1;
    while (k < n && hay[i + k] == needle[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

// "00" to "99", two digits a step for the decimal id.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    // For i = 42 places 84 and 85 get '4' and '2', so a value's pair starts at twice the value.
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace

std::vector<NimblyLegionPtr> addLegionNimblyUIManager::Search(const std::vector<NimblyLegionPtr>& all, std::string_view text) {
  std::vector<NimblyLegionPtr> out;
  if (text.empty()) {
    // An empty text matches every legion, and null entries are dropped here as in the search
    // below, so callers can read the result unchecked.
    for (const NimblyLegionPtr& l : all)
      if (l) out.push_back(l);
    return out;
  }
  // A text with anything but digits and a minus sign is in no id: the ids need not be written out.
  const bool mayBeInId = text.size() <= 11 && text.find_first_not_of("-0123456789") == std::string_view::npos;
  // The longest int32_t text, "-2147483648", has 11 characters and fits; the text is passed on by
  // length, so no terminator is written.
  char digits[16];
  for (const NimblyLegionPtr& l : all) {
    if (!l) continue;
    bool match = false;
    if (mayBeInId) {
      // The id in decimal without a heap text: a search runs over every legion on each press.
      const int32_t id = l->id;
      const bool negative = id < 0;
      // Negating in unsigned arithmetic also works for the lowest id, whose magnitude 2147483648
      // does not fit in int32_t.
      uint32_t v = negative ? 0u - static_cast<uint32_t>(id) : static_cast<uint32_t>(id);
      char* const end = digits + sizeof digits;
      char* p = end;
      // Digits are written from the end of the buffer backwards, two at a time: 12345 gives "45",
      // then "23", and leaves v = 1 for the step below.
      while (v >= 100) {
        const uint32_t pair = (v % 100) * 2;
        v /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
      }
      // One or two leading digits remain; splitting the cases avoids a leading zero, and id 0
      // still gets its single "0".
      if (v >= 10) {
        *--p = kDigitPairs[v * 2 + 1];
        *--p = kDigitPairs[v * 2];
      } else {
        *--p = static_cast<char>('0' + v);
      }
      if (negative) *--p = '-';
      match = HoldsShort(std::string_view(p, static_cast<size_t>(end - p)), text);
    }
    // A text of digits is tried against the name too. The name test is an exact, case-sensitive
    // search for the bytes of the text.
    if (match || l->name.find(text.data(), 0, text.size()) != std::string::npos) out.push_back(l);
  }
  return out;
}

std::string addLegionNimblyUIManager::TimeText(int64_t ms) {
  // Times below zero count as zero, which the countdown relies on for its last tick. The hour
  // wraps at 24: 90061000 ms is 90061 seconds and gives hour 1, minute 1, second 1.
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  using LocalUtils::Utils::NimblyCompleteZero;
  return StringFormatArgs("{0}:{1}:{2}", NimblyCompleteZero((seconds / 3600) % 24), NimblyCompleteZero((seconds / 60) % 60),
                          NimblyCompleteZero(seconds % 60));
}

void addLegionNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::Label;
  flagIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  needLevel = At<Label>(o, "labels", 0);
  declaration = At<Label>(o, "labels", 1);
  applied = At<Label>(o, "labels", 2);
  cond = At<Label>(o, "labels", 3);
  addTitle = At<Label>(o, "labels", 4);
  timeLabel = At<Label>(o, "labels", 5);
  searchInput = At<plat::ui::InputField>(o, "inputs", 0);
  addBtn = plat::ui::ObjectAt(o, "objects", 0);
  listView = plat::ui::ObjectAt(o, "objects", 1);
  emptyMark = plat::ui::ObjectAt(o, "objects", 2);
  timeObj = plat::ui::ObjectAt(o, "objects", 3);
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  if (plat::ui::InputField* in = searchInput.get())
    in->onChange.Add([self] {
      if (addLegionNimblyUIManager* w = self.get()) w->OnSearchInputChanged();
    });
  if (plat::SceneObject* view = listView.get()) {
    legionList = view->GetOrAddComponent<NimblyLegionList>();
    // A detail tap on a row leads to OnLegionDetail, which is where a detail is fetched or taken
    // from the cache.
    legionList->OnDetailNimblyClick([self](const NimblyLegionPtr& legion) {
      if (addLegionNimblyUIManager* w = self.get()) w->OnLegionDetail(legion);
    });
  }
}

void addLegionNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  resetTopWindow = true;
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  // Shared, so that the callback can be copied while each copy still reaches the one onFinished.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done, pars] {
    addLegionNimblyUIManager* w = self.get();
    // Even with the window gone the opening is reported as finished, so that its caller is not
    // left waiting.
    if (!w) return (*done)();
    const size_t n = pars ? pars->size() : 0;
    // The parameters are the reply, the remaining milliseconds and the update action, in that
    // order; one left out becomes null, 0 or an empty value.
    auto reply = n > 0 ? (*pars)[0].As<NimblyAddLegionResp>() : nullptr;
    w->remainingTime = n > 1 ? (*pars)[1].ToInt64() : 0;
    w->updateAction = n > 2 ? (*pars)[2] : plat::Value();
    w->allLegions.clear();
    std::set<int32_t> seen;  // a legion listed twice is shown once
    if (reply)
      for (const auto& l : reply->legions)
        if (l && seen.insert(l->id).second) w->allLegions.push_back(l);
    // No search is running at the start, so the shown list equals the full one.
    w->legions = w->allLegions;
    w->searchLegions.reset();
    w->details.clear();  // a new opening starts from the reply it was given
    w->detail = reply ? reply->detail : nullptr;
    // The bind methods and reply callbacks read info without a test, so it must be set before
    // NimblyBindValue, if need be to an empty one.
    w->info = reply && reply->legionInfo ? reply->legionInfo : std::make_shared<NimblyAddLegionInfo>();
    if (w->remainingTime < 1) {
      SetShown(w->timeObj.get(), false);
    } else {
      SetShown(w->timeObj.get(), true);
      w->StartCountdown();
    }
    w->NimblyBindValue();
    (*done)();
    // Called after done, so the description window is asked for only once this window's own
    // opening has been reported.
    w->NimblyShowWindow(w->sceneObject(), kDescWindow, std::nullopt, false, nullptr);
  };
  // The filling waits for the row asset, because NimblyBindList puts rows of it into the list.
  legion_steps::WhenCached(kGroup, {NimblyLegionList::kRowAsset}, std::move(cached));
}

void addLegionNimblyUIManager::StartCountdown() {
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  WindowCountdown::Start(*this, "ShowTime", [self](int64_t elapsedMs) {
    addLegionNimblyUIManager* w = self.get();
    if (!w || !w->isActiveAndEnabled()) return false;  // ends quietly, the countdown left as it was
    // Tested before the subtraction: from 1500 ms, two ticks of 1000 leave 500 and then -500,
    // which TimeText shows as zero, and the third tick hides the timer.
    if (w->remainingTime < 1) {
      SetShown(w->timeObj.get(), false);
      return false;
    }
    // A second at once, then the whole seconds that passed.
    w->remainingTime -= std::max<int64_t>(elapsedMs, 1000);
    SetText(w->timeLabel, TimeText(w->remainingTime));
    return true;
  });
}

void addLegionNimblyUIManager::NimblyBindValue() {
  // The flags are set before the list is drawn, so that its rows find isApplied up to date.
  for (const auto& l : allLegions) l->checkIsApplied(info->appliedIds);
  NimblyBindInfo();
  NimblyBindDetail();
  NimblyBindList();
}

void addLegionNimblyUIManager::NimblyBindInfo() {
  // Two applications out of five give "[FFE17F]2[-][E5D4C7]/5[-]": the used count in one colour,
  // the limit in another.
  SetText(applied, "[FFE17F]" + std::to_string(info->appliedIds.size()) + "[-][E5D4C7]/" +
                       std::to_string(info->maxApplyCount) + "[-]");
}

void addLegionNimblyUIManager::NimblyBindDetail() {
  const NimblyLegionPtr chosen = Chosen();
  NimblyButtonHelper::NimblySetButtonEnabled(addBtn.get(), chosen != nullptr, kEnabledSprite, kDisabledSprite, true);
  // Without a chosen legion the widgets are reset to neutral texts, so nothing of an earlier
  // legion stays beside the disabled button.
  if (!chosen) {
    NimblyAtlasHelper::NimblyBindSprite(flagIcon.get(), NimblyLegionFlagHelper::kNoFlagAtlas,
                                        NimblyLegionFlagHelper::kNoFlagSprite, true);
    SetText(declaration, L("Legion_NoDeclaration"));
    SetText(needLevel, StringFormatArgs(L("legionNeedLevel"), kDefaultNeedLevel));
    SetText(cond, L("legioncond_0"));
    SetText(addTitle, L("addLegion"));
    return;
  }
  if (legions.empty() || chosen->id < 0) return;
  // Refreshed just before the caption is picked, since OnAddNimblyClick decides between applying
  // and cancelling by the same flag.
  chosen->checkIsApplied(info->appliedIds);
  // From here detail is read without a test, so Chosen may give a legion only while detail is set.
  NimblyLegionFlagHelper::NimblyBindFlag(flagIcon.get(), detail->flag, true);
  SetText(declaration, detail->declaration.empty() ? L("Legion_NoDeclaration") : EscapeMarkup(detail->declaration));
  SetText(needLevel, StringFormatArgs(L("legionNeedLevel"), detail->needLevel));
  SetText(cond, L("legioncond_" + std::to_string(detail->cond)));
  SetText(addTitle, L(chosen->isApplied ? "cancelLegion" : "addLegion"));
}

void addLegionNimblyUIManager::NimblyBindList() {
  SetShown(emptyMark.get(), legions.empty());
  NimblyLegionList* list = legionList.get();
  if (!list) return;
  list->UpdateList(legions, 0, false);
  list->Reposition();
  const NimblyLegionPtr chosen = Chosen();
  if (!chosen) return;
  // Matched by id, because the detail's legion can be another object than the list's record; the
  // list is then given its own record to check.
  auto it = std::find_if(legions.begin(), legions.end(), [&](const NimblyLegionPtr& l) { return l->id == chosen->id; });
  if (it != legions.end()) list->NimblyCheckedValue(*it);
}

void addLegionNimblyUIManager::OnLegionDetail(const NimblyLegionPtr& legion) {
  if (!legion) return;
  // A detail loaded since the opening is drawn again without a request.
  if (auto it = details.find(legion->id); it != details.end()) {
    detail = it->second;
    return NimblyBindDetail();
  }
  auto req = std::make_shared<NimblyLegionDetailReq>();
  req->legionId = legion->id;
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  legion_steps::Send<NimblyLegionDetailReq, NimblyLegionDetailResp>(
      "legionDetail", std::move(req), [self, id = legion->id](std::shared_ptr<NimblyLegionDetailResp> resp) {
        addLegionNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        // A legionId of 1 or more means that the player already belongs to a legion, so applying
        // has no point and the window closes after a warning.
        if (resp->info && resp->info->legionId >= 1) return w->WarnAndLeave();
        if (resp->info) w->info->appliedIds = resp->info->appliedIds;
        // A reply without a detail is taken as a legion that no longer exists, and the id asked
        // for is dropped.
        if (!resp->detail) return w->RemoveLegion(id);
        w->detail = resp->detail;
        // Stored under the legion's own id when the detail carries one, otherwise under the id of
        // the request.
        w->details[resp->detail->legion ? resp->detail->legion->id : id] = resp->detail;
        // Setting the flags through allLegions also covers the rows on show, which hold the same
        // records; the refresh below then redraws them.
        for (const auto& l : w->allLegions) l->checkIsApplied(w->info->appliedIds);
        w->NimblyBindInfo();
        w->NimblyBindDetail();
        if (NimblyLegionList* list = w->legionList.get()) list->NimblyRefresh();
      });
}

void addLegionNimblyUIManager::RemoveLegion(int32_t id) {
  // Erases the legion with this id and returns its record, or null if the list did not hold it.
  auto drop = [id](std::vector<NimblyLegionPtr>& v) {
    NimblyLegionPtr gone;
    for (const auto& l : v)
      if (l->id == id) gone = l;
    v.erase(std::remove_if(v.begin(), v.end(), [id](const NimblyLegionPtr& l) { return l->id == id; }), v.end());
    return gone;
  };
  // All three lists must lose it: if it stayed in allLegions, EndSearch would bring it back.
  NimblyLegionPtr shown = drop(legions);
  drop(allLegions);
  if (searchLegions) drop(*searchLegions);
  // The list widget shows legions, so it is told only when the record was in there, and is given
  // that very record.
  if (NimblyLegionList* list = legionList.get(); list && shown) list->Remove(shown);
  SetShown(emptyMark.get(), legions.empty());
}

void addLegionNimblyUIManager::EndSearch() {
  searchLegions.reset();
  legions = allLegions;
  NimblyBindList();
}

void addLegionNimblyUIManager::OnSearchNimblyClick(plat::SceneObject*) {
  // Copied into a string, because Trimmed returns a view into the input's temporary text, which
  // ends with this statement.
  const std::string text(Trimmed(searchInput ? searchInput->value() : std::string()));
  if (text.empty()) return EndSearch();
  // Searches the full set each time, so a second search is not limited to the hits of the first.
  searchLegions = Search(allLegions, text);
  legions = *searchLegions;
  NimblyBindList();
  // No hit means nothing to choose: dropping the detail makes NimblyBindDetail draw the neutral
  // texts and disable the button.
  if (legions.empty()) {
    detail = nullptr;
    return NimblyBindDetail();
  }
  NimblyLegionList* list = legionList.get();
  if (list && list->NimblyCheckedValue() != legions.front()) {
    // Dropped before the check moves to the first hit, so that the earlier legion's detail does
    // not stand for another checked row.
    detail = nullptr;
    list->NimblyCheckedValue(legions.front());
  }
}

void addLegionNimblyUIManager::OnSearchInputChanged() {
  // Typing starts no search; it only ends a running one when the input becomes blank, which brings
  // back the full list without a press.
  if (searchLegions && Trimmed(searchInput ? searchInput->value() : std::string()).empty()) EndSearch();
}

void addLegionNimblyUIManager::WarnAndLeave() {
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  legion_steps::Warn("hasAddLegion", [self] {
    if (addLegionNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

void addLegionNimblyUIManager::OnAddNimblyClick(plat::SceneObject*) {
  const NimblyLegionPtr chosen = Chosen();
  if (!chosen) {
    SysDelegate::showWarning(L("warning"), L("NoLegion"), L("sure"), nullptr, false);
    return;
  }
  // The flag decides which request goes out, so it is brought in line with appliedIds first.
  chosen->checkIsApplied(info->appliedIds);
  auto req = std::make_shared<LegionAddReq>();
  req->legionId = chosen->id;
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  if (chosen->isApplied) {
    legion_steps::Send<LegionAddReq, NimblyAddLegionInfo>(
        "cancelAddLegion", std::move(req), [self](std::shared_ptr<NimblyAddLegionInfo> resp) {
          addLegionNimblyUIManager* w = self.get();
          if (!w || !resp) return;
          if (resp->legionId >= 1) return w->WarnAndLeave();
          w->info->appliedIds = resp->appliedIds;
          for (const auto& l : w->allLegions) l->checkIsApplied(w->info->appliedIds);
          w->NimblyBindInfo();
          w->NimblyBindDetail();
          if (NimblyLegionList* list = w->legionList.get()) list->NimblyRefresh();
        });
    return;
  }
  legion_steps::Send<LegionAddReq, NimblyLegionAddResp>("addLegion", std::move(req),
                                                        [self](std::shared_ptr<NimblyLegionAddResp> resp) {
                                                          if (addLegionNimblyUIManager* w = self.get()) w->OnAddResp(resp);
                                                        });
}

void addLegionNimblyUIManager::OnAddResp(const std::shared_ptr<NimblyLegionAddResp>& resp) {
  const NimblyLegionPtr chosen = Chosen();
  if (!resp || !chosen) return;
  plat::LiveRef<addLegionNimblyUIManager> self(this);
  // The new legion id is passed on before the message; the window returns only when the message is
  // answered, with RestartLegion handed to that return.
  if (resp->status == NimblyAddLegionStatus::status_success) {
    LegionDelegate::resetLegion(std::to_string(chosen->id));
    return legion_steps::Warn("addStatus_0", [self] {
      if (addLegionNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), [] { legion_steps::RestartLegion(); });
    });
  }
  if (resp->status == NimblyAddLegionStatus::status_isMember) return WarnAndLeave();
  // A refusal may still carry the applied ids; without them the known ones stay, and the count,
  // caption and rows are redrawn from those.
  if (resp->info) info->appliedIds = resp->info->appliedIds;
  for (const auto& l : allLegions) l->checkIsApplied(info->appliedIds);
  NimblyBindInfo();
  NimblyBindDetail();
  if (NimblyLegionList* list = legionList.get()) list->NimblyRefresh();
  // Uses the id of the legion held in chosen, whose record stays alive here even after the lists
  // have dropped it.
  if (resp->status == NimblyAddLegionStatus::status_noLegion) RemoveLegion(chosen->id);
  // The status number picks the text, so status 3 reads "addStatus_3", with the reply's level
  // filled in.
  legion_steps::WarnText(StringFormatArgs(L("addStatus_" + std::to_string(resp->status)), resp->level));
}

void addLegionNimblyUIManager::OnCreateNimblyClick(plat::SceneObject*) {
  // With too little gold the creation window does not open; the purchase offer keeps its own copy
  // of updateAction, so it does not depend on this window staying alive.
  if (legion_steps::OwnGold() < info->createMoney)
    return legion_steps::OfferPurchase("buy_gold", [update = updateAction] { legion_steps::BuyGold(update); });
  // The creation window gets the price first and the update action second.
  NimblyShowWindow(sceneObject(), kCreateWindow, plat::ValueArray{plat::Value(info->createMoney), updateAction}, false,
                   nullptr);
}

void addLegionNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void addLegionNimblyUIManager::OnShowDescNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), kDescWindow, std::nullopt, false, nullptr);
}
