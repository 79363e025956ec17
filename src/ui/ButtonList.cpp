/*
 * Lays out a row or column of unlockable buttons and animates new ones into it. Remembered on/off
 * flags decide what shows: ForeachEnable compares them with the caller's check, DirectEnable
 * rebuilds the bar from them, and newly passing entries wait in toEnable until DoAniEnable inserts
 * them. SetButtonActive changes one button by name through the same queue, with inEnableLuaBtn
 * making such changes take turns. The slide methods fold and unfold the bar without touching the
 * flags. The routines span frames, so they hold live references and test them before use.
 */
#include "ui/ButtonList.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/Debuger.h"
#include "core/EngineCompatHelper.h"
#include "core/LocalPlayerData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/FieldList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutFields.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/ButtonListContainer.h"

using LocalUtils::Animations::MyTween;

namespace plat::ui {

// An explicit specialisation has to be declared before the first use that would instantiate the
// general template, so both tables stand above the registration at the end.
template <>
struct EnumNames<::ButtonList::Style> {
  static const std::vector<std::pair<::ButtonList::Style, std::string_view>>& Get() {
    using S = ::ButtonList::Style;
    static const std::vector<std::pair<S, std::string_view>> t{{S::FromLeftToRight, "FromLeftToRight"},
                                                               {S::FromRightToLeft, "FromRightToLeft"},
                                                               {S::FromTopToBottom, "FromTopToBottom"},
                                                               {S::FromBottomToTop, "FromBottomToTop"}};
    return t;
  }
};

template <>
struct EnumNames<MyTween::TweenType> {
  static const std::vector<std::pair<MyTween::TweenType, std::string_view>>& Get() {
    // Value i is paired with kTypeNames[i], so the order of that name table must match the enum.
    // The list is built once, on the first call.
    static const std::vector<std::pair<MyTween::TweenType, std::string_view>> t = [] {
      std::vector<std::pair<MyTween::TweenType, std::string_view>> v;
      for (int i = 0; i < MyTween::kTypeCount; ++i)
        v.emplace_back(static_cast<MyTween::TweenType>(i), MyTween::kTypeNames[static_cast<size_t>(i)]);
      return v;
    }();
    return t;
  }
};

}  // namespace plat::ui

namespace {

// Kept in double so that callers subtract first and narrow only the small difference to float; a
// long uptime then does not coarsen the animation steps.
double Now() { return plat::Engine::Current().clock().realtimeD(); }

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

bool Horizontal(ButtonList::Style s) {
  return s == ButtonList::Style::FromLeftToRight || s == ButtonList::Style::FromRightToLeft;
}
bool Vertical(ButtonList::Style s) {
  return s == ButtonList::Style::FromTopToBottom || s == ButtonList::Style::FromBottomToTop;
}

// The first collider of the object and its descendants, depth first.
plat::Collider* FirstCollider(plat::SceneObject* o) {
  if (!o) return nullptr;
  if (plat::Collider* c = EngineCompatHelper::GetCollider(o)) return c;
  for (plat::SceneObject* child : o->children())
    if (plat::Collider* c = FirstCollider(child)) return c;
  return nullptr;
}

void SetCollider(plat::SceneObject* o, bool on) {
  if (plat::Collider* c = FirstCollider(o)) c->SetEnabled(on);
}

}  // namespace

// The flags live in an engine service and not in the component, so a bar built again under the
// same key finds what was shown before.
ButtonList::Remembered& ButtonList::Remembered::Current() { return plat::Engine::Current().Service<Remembered>(); }

// Forgets the flags of every bar; the next ForeachEnable of each then takes the first-time path,
// without animation.
void ButtonList::Clear() { Remembered::Current().allLists.clear(); }

// Joins the names from the object up to its root, then the user name: "Bar" under "Main" under
// "UI" for user "u1" gives "Bar.Main.UI.u1". Each user thus has separate flags, and two bars with
// equal paths would share one list.
std::string ButtonList::KeyOf(const plat::SceneObject* o) {
  if (!o) return {};
  std::string key = o->name();
  for (const plat::SceneObject* p = o->parent(); p; p = p->parent()) key += "." + p->name();
  key += "." + LocalPlayerData::CurrentUserName();
  return key;
}

// The key is taken when the bar first becomes active, once its window has placed it.
void ButtonList::OnEnable() { EnsureName(); }

void ButtonList::EnsureName() {
  // Once filled, the key stays as it is, even if the object is later renamed or moved to another
  // parent.
  if (selfName.empty()) selfName = KeyOf(sceneObject());
}

// Null means that nothing is remembered yet for this bar. The pointer leads into the shared map,
// so it must not be kept across a Clear.
ButtonList::InfoList* ButtonList::Entries() {
  EnsureName();
  auto& all = Remembered::Current().allLists;
  auto it = all.find(selfName);
  return it == all.end() ? nullptr : &it->second;
}

// Gives null for an index outside the candidates, which can happen when the remembered list is
// longer than the current one, and for a candidate that is gone.
plat::SceneObject* ButtonList::Candidate(const ButtonInfo& info) const {
  if (info.index < 0 || static_cast<size_t>(info.index) >= candiButtons.size()) return nullptr;
  return candiButtons[static_cast<size_t>(info.index)].get();
}

// ---- one button ----

void ButtonList::FadeIn(plat::SceneObject* button, float alpha) {
  if (!button) return;
  // Sets one alpha at once on all three widget kinds; the gradual fade comes from the routines
  // calling this each frame.
  button->ForEachDescendant([alpha](plat::SceneObject* o) {
    for (auto* w : o->GetComponents<plat::ui::Sprite>()) w->SetAlpha(alpha);
    for (auto* w : o->GetComponents<plat::ui::Label>()) w->SetAlpha(alpha);
    for (auto* w : o->GetComponents<plat::ui::Texture>()) w->SetAlpha(alpha);
  });
}

// Only the collider is switched, so a disabled button stays visible but takes no hits through it.
void ButtonList::Disable(plat::SceneObject* button) { SetCollider(button, false); }
void ButtonList::Enable(plat::SceneObject* button) { SetCollider(button, true); }

// Stretches the shadow along the bar's direction only and resets the other two axes to 1.
// GetShadowRate reads the same axis back, so the two must agree.
void ButtonList::SetShadow(float rate) {
  plat::SceneObject* s = shadow.get();
  if (!s) return;
  if (Horizontal(style))
    s->SetLocalScale({rate, 1, 1});
  else if (Vertical(style))
    s->SetLocalScale({1, rate, 1});
}

float ButtonList::GetShadowRate() const {
  plat::SceneObject* s = shadow.get();
  if (!s) return 0;
  if (Horizontal(style)) return s->localScale().x;
  if (Vertical(style)) return s->localScale().y;
  return 0;
}

// Gives the centre of slot i, measured from the bar's origin. With width 100, height 80 and
// interval 10, slot 2 is at (50 + 2 * 110, 40) = (270, 40) from left to right, and at (50, -(2 *
// 90) - 40) = (50, -220) from top to bottom.
plat::Vec3 ButtonList::GetTargetLocalPos(int32_t i) const {
  const float w = static_cast<float>(btnWidth), h = static_cast<float>(btnHeight), g = static_cast<float>(btnInterval);
  const float fi = static_cast<float>(i);
  switch (style) {
    case Style::FromLeftToRight: return {w * 0.5f + fi * (w + g), h * 0.5f, 0};
    case Style::FromRightToLeft: return {-(fi * (w + g)) - w * 0.5f, h * 0.5f, 0};
    case Style::FromTopToBottom: return {w * 0.5f, -(fi * (h + g)) - h * 0.5f, 0};
    case Style::FromBottomToTop: return {w * 0.5f, h * 0.5f + fi * (h + g), 0};
  }
  return {0, 0, 0};
}

// The offset from one slot to the next, equal to GetTargetLocalPos(i + 1) minus
// GetTargetLocalPos(i); a change to one switch needs the same change in the other.
plat::Vec3 ButtonList::SlotStep() const {
  const float w = static_cast<float>(btnWidth), h = static_cast<float>(btnHeight), g = static_cast<float>(btnInterval);
  switch (style) {
    case Style::FromLeftToRight: return {w + g, 0, 0};
    case Style::FromRightToLeft: return {-(w + g), 0, 0};
    case Style::FromTopToBottom: return {0, -(h + g), 0};
    case Style::FromBottomToTop: return {0, h + g, 0};
  }
  return {0, 0, 0};
}

// The share of candidates remembered as on.
float ButtonList::OnRate() const {
  if (candiButtons.empty()) return 0;
  auto& all = Remembered::Current().allLists;
  auto it = all.find(selfName);
  if (it == all.end()) return 0;
  size_t on = 0;
  // Counts flags and not the buttons list, because during an insertion the new button is already
  // flagged but not yet in that list.
  for (const auto& e : it->second)
    if (e && e->btnActive) ++on;
  return static_cast<float>(on) / static_cast<float>(candiButtons.size());
}

// ---- laying out ----

void ButtonList::DirectEnable() {
  // Rebuilds the bar from the flags alone: flagged candidates are collected in candidate order and
  // the others hidden. An entry still waiting in toEnable has its flag off, so it is hidden here
  // until its insertion.
  buttons.clear();
  InfoList* list = Entries();
  for (size_t i = 0; i < candiButtons.size(); ++i) {
    plat::SceneObject* c = candiButtons[i].get();
    if (!c) continue;
    const bool on = list && i < list->size() && (*list)[i] && (*list)[i]->btnActive;
    if (on)
      buttons.emplace_back(c);
    else
      c->SetActive(false);
  }
  Add();
  // With 3 of 4 candidates shown the shadow gets 0.75 of its full length.
  SetShadow(candiButtons.empty() ? 0.0f
                                 : static_cast<float>(buttons.size()) / static_cast<float>(candiButtons.size()));
  inited = true;
}

// Slots follow the position in buttons and not the candidate index, so hidden candidates leave no
// gap: with candidates 0 and 2 shown, they take slots 0 and 1.
void ButtonList::Add() {
  const bool known = Horizontal(style) || Vertical(style);
  for (size_t i = 0; i < buttons.size(); ++i) {
    plat::SceneObject* b = buttons[i].get();
    if (!b) continue;
    if (known) b->SetLocalPosition(GetTargetLocalPos(static_cast<int32_t>(i)));
    b->SetActive(true);
  }
}

// The first layout of a bar: the check's answers become the flags directly and everything appears
// at once. It uses selfName as it stands, so the key must be filled before, as ForeachEnable does
// through Entries. Without a check every flag is off.
void ButtonList::ForeachInit(const ValidCheck& validCheck, Done onFinish) {
  InfoList& list = Remembered::Current().allLists[selfName];
  list.clear();
  for (size_t i = 0; i < candiButtons.size(); ++i) {
    plat::SceneObject* c = candiButtons[i].get();
    auto info = std::make_shared<ButtonInfo>();
    info->btnName = c ? c->name() : std::string();
    info->index = static_cast<int32_t>(i);
    info->btnActive = c && validCheck && validCheck(c);
    list.push_back(std::move(info));
  }
  DirectEnable();
  if (onFinish) onFinish();
}

// Brings the flags in line with the check: failing buttons vanish at once, newly passing ones are
// animated in. The unnamed last argument has no effect.
void ButtonList::ForeachEnable(const ValidCheck& validCheck, Done onFinish, bool) {
  InfoList* list = Entries();
  if (!list) {
    Remembered::Current().allLists[selfName];
    ForeachInit(validCheck, std::move(onFinish));
    return;
  }
  // A mismatch is logged but does not stop the update: extra candidates are appended below, and
  // surplus entries have no candidate to show.
  if (list->size() != candiButtons.size())
    Debuger::Log("ButtonList " + selfName + ": " + std::to_string(candiButtons.size()) + " candidates, but " +
                     std::to_string(list->size()) + " remembered",
                 LogLevel::Error);
  for (size_t i = 0; i < candiButtons.size(); ++i) {
    plat::SceneObject* c = candiButtons[i].get();
    const bool ok = c && validCheck && validCheck(c);
    if (i >= list->size()) {
      // A candidate the remembered list does not know yet is remembered as it stands now.
      auto info = std::make_shared<ButtonInfo>();
      info->btnName = c ? c->name() : std::string();
      info->index = static_cast<int32_t>(i);
      info->btnActive = ok;
      list->push_back(std::move(info));
      continue;
    }
    std::shared_ptr<ButtonInfo>& e = (*list)[i];
    if (!e) continue;
    // Entries whose name starts with "Lua" keep their flag whatever the check answers;
    // SetButtonActive is what changes them.
    if (e->btnName.rfind("Lua", 0) == 0) {
      if (c) c->SetActive(true);
      continue;
    }
    // A newly passing entry is only queued and its flag left off, because DoAniEnable raises the
    // flag itself and skips entries that are already on.
    if (ok == e->btnActive) continue;
    if (ok)
      toEnable.push_back(e);
    else
      e->btnActive = false;
  }
  // Must come after the flags are updated, and before the run starts, since DoInsert shifts the
  // buttons from where this layout puts them.
  DirectEnable();
  if (aniRun_.Running()) {
    // A check during an insertion run ends that run with the insertion it is in (both carry the
    // run's name); the bar, rebuilt above, is made whole.
    StopRoutine("DoAniEnable");
    for (auto& b : buttons) {
      FadeIn(b.get(), 1);
      Enable(b.get());
    }
  }
  // Started even when nothing was queued; the run then just calls onFinish.
  aniRun_ = StartRoutine("DoAniEnable", DoAniEnable(std::move(onFinish)));
}

// Asking also queues: each newly passing entry goes into toEnable for the next run. The answer is
// also true when entries were already waiting from before.
bool ButtonList::hasNewUnlock(const ValidCheck& validCheck) {
  InfoList* list = Entries();
  if (!list) return false;
  for (const auto& e : *list) {
    if (!e || e->btnActive) continue;
    plat::SceneObject* c = Candidate(*e);
    if (c && validCheck && validCheck(c)) toEnable.push_back(e);
  }
  return !toEnable.empty();
}

// ---- the insertion run ----

plat::Routine ButtonList::DoAniEnable(Done onFinish) {
  if (toEnable.empty()) {
    // The flag is cleared before the callback on each way out, so a SetButtonActive made from
    // onFinish does not find the bar busy.
    inEnableLuaBtn = false;
    if (onFinish) onFinish();
    co_return;
  }
  // Without the move animation the new buttons go to the end of the row, where no shown button has
  // to move, and all fade in together.
  if (disableMoveAni) {
    std::vector<plat::LiveRef<plat::SceneObject>> fresh;
    std::vector<std::shared_ptr<ButtonInfo>> taken;
    while (!toEnable.empty()) {
      std::shared_ptr<ButtonInfo> e = toEnable.front();
      toEnable.pop_front();
      if (!e || e->btnActive || std::find(taken.begin(), taken.end(), e) != taken.end()) continue;
      taken.push_back(e);
      plat::SceneObject* c = Candidate(*e);
      e->btnActive = true;
      if (!c) continue;
      buttons.emplace_back(c);
      Add();
      // The collider stays off until the fade is over, so a half-visible button takes no hits.
      Disable(c);
      fresh.emplace_back(c);
    }
    const double start = Now();
    for (;;) {
      const float elapsed = static_cast<float>(Now() - start);
      // A fadeInSec of 0 leaves at once; the loop below then sets full alpha and switches the
      // colliders on.
      if (elapsed >= fadeInSec) break;
      const float t = Clamp01(fadeInSec > 0 ? elapsed / fadeInSec : 1.0f);
      for (auto& b : fresh) FadeIn(b.get(), MyTween::Tween(tweenType, 0, 1, t));
      co_yield plat::NextFrame();
    }
    for (auto& b : fresh) {
      FadeIn(b.get(), 1);
      Enable(b.get());
    }
    inEnableLuaBtn = false;
    if (onFinish) onFinish();
    co_return;
  }
  while (!toEnable.empty()) {
    std::shared_ptr<ButtonInfo> e = toEnable.front();
    toEnable.pop_front();
    // An entry can be queued twice, by hasNewUnlock and then by ForeachEnable; the first copy
    // raises the flag and the second is skipped here.
    if (!e || e->btnActive) continue;
    // Looked up again for each entry, because the insertion below spans frames in which Clear may
    // drop the list.
    InfoList* list = Entries();
    // The slot is the number of shown entries before this one. With 0, 2 and 4 on and entry 3
    // arriving, p is 2, between 2 and 4.
    int32_t p = 0;
    if (list)
      for (const auto& other : *list)
        if (other && other->index < e->index && other->btnActive) ++p;
    // Raised before the insertion, so that a ForeachEnable cutting it short rebuilds the bar with
    // this button, and OnRate already counts it.
    e->btnActive = true;
    plat::SceneObject* c = Candidate(*e);
    if (!c) continue;
    auto done = std::make_shared<bool>(false);
    co_yield DoInsert(p, plat::LiveRef<plat::SceneObject>(c), done);
  }
  inEnableLuaBtn = false;
  if (onFinish) onFinish();
}

void ButtonList::AniInsert(int32_t index, plat::SceneObject* newBtn, Done onFinish) {
  auto done = std::make_shared<bool>(false);
  // Everything is passed as a parameter and nothing captured: a coroutine keeps its parameters in
  // its own frame, while captures would die with the lambda object when this method returns.
  auto run = [](ButtonList* self, int32_t index, plat::LiveRef<plat::SceneObject> btn, std::shared_ptr<bool> done,
                Done onFinish) -> plat::Routine {
    co_yield self->DoInsert(index, std::move(btn), done);
    if (onFinish) onFinish();
  };
  StartRoutine(run(this, index, plat::LiveRef<plat::SceneObject>(newBtn), done, std::move(onFinish)));
}

plat::Routine ButtonList::DoInsert(int32_t index, plat::LiveRef<plat::SceneObject> newBtn, std::shared_ptr<bool> done) {
  // Made transparent before it is activated, so the button does not flash at full alpha before its
  // fade.
  if (plat::SceneObject* n = newBtn.get()) {
    FadeIn(n, 0);
    n->SetActive(true);
  }
  co_yield plat::NextFrame();
  // Colliders off; where each moving button starts and ends; the shadow's rates
  Disable(newBtn.get());
  for (size_t i = buttons.size(); i-- > 0;) Disable(buttons[i].get());
  // The index comes from the flags and may exceed the number of buttons really shown, so it is
  // clamped before it is used as an iterator offset.
  const size_t from = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(buttons.size())));
  // A copy, because a rebuild may change buttons while this routine waits between frames.
  std::vector<plat::LiveRef<plat::SceneObject>> moving(buttons.begin() + static_cast<std::ptrdiff_t>(from),
                                                       buttons.end());
  std::vector<plat::Vec3> starts, targets;
  for (auto& b : moving) {
    // A button that is gone still gets a placeholder, so starts and targets keep the same indexes
    // as moving.
    plat::Vec3 s = b ? b->localPosition() : plat::Vec3{};
    starts.push_back(s);
    targets.push_back(s + SlotStep());
  }
  // Placed in its slot while still transparent; the old buttons move away before it fades in.
  if (plat::SceneObject* n = newBtn.get()) n->SetLocalPosition(GetTargetLocalPos(index));
  const float rate0 = GetShadowRate();
  // The end rate includes the new button: going from 2 to 3 flagged of 4 candidates, the shadow
  // grows from 0.5 to 0.75.
  const float rate1 = shadow ? OnRate() : rate0;
  // Make room
  double start = Now();
  // The condition keeps a fadeInSec of 0 from reaching the division; the targets are then set
  // directly below.
  for (float elapsed = 0; elapsed < fadeInSec; elapsed = static_cast<float>(Now() - start)) {
    const float t = Clamp01(elapsed / fadeInSec);
    for (size_t i = 0; i < moving.size(); ++i)
      if (plat::SceneObject* b = moving[i].get())
        b->SetLocalPosition({MyTween::Tween(tweenType, starts[i].x, targets[i].x, t),
                             MyTween::Tween(tweenType, starts[i].y, targets[i].y, t), 0});
    if (shadow) SetShadow(MyTween::Tween(tweenType, rate0, rate1, t));
    co_yield plat::NextFrame();
  }
  // The last frame of the loop falls short of t = 1, so the exact end positions are set here.
  for (size_t i = 0; i < moving.size(); ++i)
    if (plat::SceneObject* b = moving[i].get()) b->SetLocalPosition(targets[i]);
  if (shadow) SetShadow(rate1);
  // Fade in
  start = Now();
  // The clock starts afresh, so an insertion takes twice fadeInSec: with 0.3 the neighbours move
  // for 0.3 seconds and the button fades for another 0.3.
  for (float elapsed = 0; elapsed < fadeInSec; elapsed = static_cast<float>(Now() - start)) {
    FadeIn(newBtn.get(), MyTween::Tween(tweenType, 0, 1, Clamp01(elapsed / fadeInSec)));
    co_yield plat::NextFrame();
  }
  FadeIn(newBtn.get(), 1);
  // A check during the insertion may have rebuilt the bar with the new button already in it.
  if (std::find(buttons.begin(), buttons.end(), newBtn) == buttons.end()) {
    // The list may have shrunk during the waits, so the position is limited again.
    const size_t at = std::min(from, buttons.size());
    buttons.insert(buttons.begin() + static_cast<std::ptrdiff_t>(at), newBtn);
  }
  for (size_t i = buttons.size(); i-- > 0;) Enable(buttons[i].get());
  *done = true;
}

// ---- single-button changes ----

void ButtonList::SetButtonActive(const std::string& btnName, bool active, Done onFinish) {
  InfoList* list = Entries();
  std::shared_ptr<ButtonInfo> entry;
  if (list)
    for (const auto& e : *list)
      if (e && e->btnName == btnName) {
        entry = e;
        break;
      }
  // An unknown name, or a bar with nothing remembered, ends here without onFinish, as does a
  // button already in the wanted state.
  if (!entry) {
    Debuger::Log("ButtonList " + selfName + ": no button named " + btnName, LogLevel::Warning);
    return;
  }
  if (entry->btnActive == active) return;
  // When switching on, the flag is already off and must stay so until DoAniEnable takes the entry.
  // When switching off, it drops now, although the button leaves only when the routine gets its
  // turn.
  entry->btnActive = false;
  if (active) toEnable.push_back(entry);
  StartRoutine(StartEnableBtn(entry, active, std::move(onFinish)));
}

plat::Routine ButtonList::StartEnableBtn(std::shared_ptr<ButtonInfo> entry, bool active, Done onFinish) {
  while (!inited || inEnableLuaBtn) co_yield plat::NextFrame();
  // Taken after the wait for the first layout and for any earlier single change, so these changes
  // run one after another.
  inEnableLuaBtn = true;
  if (active) {
    // This run empties the whole queue and clears inEnableLuaBtn at its end. If two buttons were
    // queued, the first run inserts both and the second only reports its onFinish.
    co_yield DoAniEnable(std::move(onFinish));
    co_return;
  }
  plat::SceneObject* c = Candidate(*entry);
  for (size_t k = 0; c && k < buttons.size(); ++k) {
    plat::SceneObject* b = buttons[k].get();
    // Matched by name, so the names within one bar must be distinct.
    if (!b || b->name() != c->name()) continue;
    // Closes the gap from the end backwards, so each position is read before it is overwritten.
    // With x at 50, 160, 270 and 380 and k = 1, the last button takes 270 and the one before it
    // 160.
    for (size_t i = buttons.size() - 1; i > k; --i)
      if (buttons[i] && buttons[i - 1]) buttons[i]->SetLocalPosition(buttons[i - 1]->localPosition());
    buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(k));
    break;
  }
  if (c) c->SetActive(false);
  inEnableLuaBtn = false;
  if (onFinish) onFinish();
}

// ---- folding and unfolding ----

void ButtonList::SlideIn(Done onFinish) { StartRoutine("SlideIn", DoSlideIn(std::move(onFinish))); }
void ButtonList::SlideOut(Done onFinish) { StartRoutine("SlideOut", DoSlideOut(std::move(onFinish))); }

// Unfolds the bar: the buttons spread from the first one's place to their slots while fading in,
// and take hits only once they have arrived.
plat::Routine ButtonList::DoSlideIn(Done onFinish) {
  std::vector<plat::LiveRef<plat::SceneObject>> bs = buttons;
  for (auto& b : bs) Disable(b.get());
  plat::Vec3 first = !bs.empty() && bs[0] ? bs[0]->localPosition() : plat::Vec3{};
  for (size_t i = 0; i < bs.size(); ++i) FadeIn(bs[i].get(), i == 0 && stayFirst ? 1.0f : 0.0f);
  std::vector<plat::Vec3> targets;
  // Computed from the slots and not read from the buttons, because DoSlideOut leaves them gathered
  // at the first one's place.
  for (size_t i = 0; i < bs.size(); ++i) targets.push_back(GetTargetLocalPos(static_cast<int32_t>(i)));
  const double start = Now();
  for (;;) {
    // A slideTime of 0 gives t = 1 in the first pass, which sets the end state and leaves the loop
    // without waiting a frame.
    const float t = slideTime > 0 ? Clamp01(static_cast<float>(Now() - start) / slideTime) : 1.0f;
    const float a = MyTween::Tween(TweenType::EaseOutQuad, 0, 1, t);
    for (size_t i = 0; i < bs.size(); ++i) {
      // With stayFirst the first button neither moves nor fades; it stays as the visible handle of
      // the folded bar.
      if (i == 0 && stayFirst) continue;
      plat::SceneObject* b = bs[i].get();
      if (!b) continue;
      FadeIn(b, a);
      b->SetLocalPosition(plat::Vec3::Lerp(first, targets[i], a));
    }
    if (t >= 1) break;
    co_yield plat::NextFrame();
  }
  for (auto& b : bs) Enable(b.get());
  if (plat::SceneObject* s = shadow.get()) s->SetActive(true);
  if (onFinish) onFinish();
}

plat::Routine ButtonList::DoSlideOut(Done onFinish) {
  std::vector<plat::LiveRef<plat::SceneObject>> bs = buttons;
  for (auto& b : bs) Disable(b.get());
  plat::Vec3 target = !bs.empty() && bs[0] ? bs[0]->localPosition() : plat::Vec3{};
  std::vector<plat::Vec3> starts;
  for (auto& b : bs) starts.push_back(b ? b->localPosition() : plat::Vec3{});
  const double start = Now();
  for (;;) {
    const float t = slideTime > 0 ? Clamp01(static_cast<float>(Now() - start) / slideTime) : 1.0f;
    // Runs from 1 down to 0, so the same value serves as alpha and as the way back from each start
    // position to the first button's place.
    const float a = MyTween::Tween(TweenType::EaseInQuad, 1, 0, t);
    for (size_t i = 0; i < bs.size(); ++i) {
      if (i == 0 && stayFirst) continue;
      plat::SceneObject* b = bs[i].get();
      if (!b) continue;
      FadeIn(b, a);
      b->SetLocalPosition(plat::Vec3::Lerp(target, starts[i], a));
    }
    if (t >= 1) break;
    co_yield plat::NextFrame();
  }
  // The other buttons stay active but transparent, with their colliders off until the bar is
  // unfolded.
  if (stayFirst && !bs.empty()) Enable(bs[0].get());
  if (plat::SceneObject* s = shadow.get()) s->SetActive(false);
  if (onFinish) onFinish();
}

// Reaches the end state of SlideIn within the call, so onFinish runs before it returns.
void ButtonList::DirectSlideIn(Done onFinish) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    plat::SceneObject* b = buttons[i].get();
    if (!b) continue;
    b->SetLocalPosition(GetTargetLocalPos(static_cast<int32_t>(i)));
    FadeIn(b, 1);
    Enable(b);
  }
  if (plat::SceneObject* s = shadow.get()) s->SetActive(true);
  if (onFinish) onFinish();
}

// Unlike DoSlideOut this leaves the buttons in their slots and only hides them; both ways of
// unfolding set the positions themselves.
void ButtonList::DirectSlideOut(Done onFinish) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    plat::SceneObject* b = buttons[i].get();
    if (!b) continue;
    Disable(b);
    if (!(i == 0 && stayFirst)) FadeIn(b, 0);
  }
  if (stayFirst && !buttons.empty()) Enable(buttons[0].get());
  if (plat::SceneObject* s = shadow.get()) s->SetActive(false);
  if (onFinish) onFinish();
}

// ---- registration ----

void RegisterButtonListComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<ButtonList>("ButtonList");
  types.Register<ButtonListContainer>("ButtonListContainer");
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // On a repeated call the field lists are already there, and this return skips both layout
  // registrations.
  if (layouts.Find("ButtonList")) return;
  using plat::ui::FieldList;
  layouts.Register<ButtonList>("ButtonList", FieldList<ButtonList>()
                                                 .Field(NIMBLY_FIELD(ButtonList, slideTime))
                                                 .Field(NIMBLY_FIELD(ButtonList, stayFirst))
                                                 .Field(NIMBLY_FIELD(ButtonList, style))
                                                 .Field(NIMBLY_FIELD(ButtonList, fadeInSec))
                                                 .Field(NIMBLY_FIELD(ButtonList, btnHeight))
                                                 .Field(NIMBLY_FIELD(ButtonList, btnWidth))
                                                 .Field(NIMBLY_FIELD(ButtonList, btnInterval))
                                                 .Field(NIMBLY_FIELD(ButtonList, tweenType))
                                                 .RefList(NIMBLY_FIELD(ButtonList, candiButtons))
                                                 .Ref(NIMBLY_FIELD(ButtonList, shadow))
                                                 .Field(NIMBLY_FIELD(ButtonList, disableMoveAni)));
  // Read only: an export gives the container without its list.
  layouts.Register<ButtonListContainer>(
      "ButtonListContainer",
      FieldList<ButtonListContainer>()
          .RefList(NIMBLY_FIELD(ButtonListContainer, buttonLists), "ButtonList")
          .ReadOnly());
}
