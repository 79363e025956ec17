/*
 * Drives a unit's card from three sides: direct calls that bind, damage, reset or stop it,
 * messages from the bus, and a watcher routine that polls the unit's main skill once per frame.
 * NimblyInit binds the unit and NimblyReset starts the watcher, so a card that was only bound does
 * not follow the skill. The watcher fills the rage bar, switches the effects and releases the
 * skill under auto-release, while taps reach the same release path through NimblyDoOnClick. The
 * stopped flag ends the watcher and blocks taps until the next NimblyReset.
 */
#include "battle/hud/NimblyFightWuJiang.h"

#include <limits>

#include "core/DataUtils.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/OverlayDelegate.h"
#include "ui/UI3DFX.h"

namespace {

// The rage bar is rewritten only when it differs from the new value by more than a tolerance.
// While filling, steps within 0.02 are skipped; at full the tight value applies, so a bar standing
// at 0.985 still moves to 1 instead of stopping just short.
constexpr float kReadyTolerance = 0.001f;
constexpr float kRateTolerance = 0.02f;

void Show(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* obj = o.get()) obj->SetActive(on);
}

void Broadcast(int32_t msg, plat::Value payload = plat::Value()) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(msg, payload);
}

// a - b without overflow.
int64_t SaturatingSub(int64_t a, int64_t b) {
  // A subtraction can overflow only when the operands have opposite signs, so the sign of b tells
  // the direction: taking away a negative number overflows upwards, a positive one downwards.
  int64_t r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int32_t ToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < 0) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

NimblyFightWuJiang::Seams& NimblyFightWuJiang::seams() {
  static Seams s;
  return s;
}

Soldier* NimblyFightWuJiang::soldier() const {
  plat::SceneObject* o = NimblyBindSoldier.get();
  return o ? o->GetComponent<Soldier>() : nullptr;
}

void NimblyFightWuJiang::SetUp() {
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    icon = lists->At<plat::ui::Sprite>("sprites", 0);
    spHeadFrame = lists->At<plat::ui::Sprite>("sprites", 1);
    bloodBar = lists->At<plat::ui::Slider>("sliders", 0);
    nuqi = lists->At<plat::ui::Slider>("sliders", 1);
    skillCanUsedFX = lists->At<UI3DFX>("effects", 0);
    clickFX = lists->At<UI3DFX>("effects", 1);
    interruptFX = lists->At<UI3DFX>("effects", 2);
    clickWrapper = lists->At<OnClickWrapper>("clicks", 0);
    fireObj = lists->ObjectAt("objects", 0);
    // A missing mark is left out, so fires may hold fewer than two entries.
    for (size_t i = 1; i <= 2; ++i)
      if (plat::SceneObject* f = lists->ObjectAt("objects", i)) fires.emplace_back(f);
  }
  // A review build never shows the interrupt effect.
  if (OverlayDelegate::Flag(OverlayDelegate::IsPlatformSubmit))
    if (UI3DFX* fx = interruptFX.get()) fx->sceneObject()->SetActive(false);
  Subscribe(true);
}

void NimblyFightWuJiang::OnDestroy() { Subscribe(false); }

void NimblyFightWuJiang::Subscribe(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = NimblyFightWuJiang;
  // One table serves both directions, so a message added here is also unsubscribed on destruction.
  const std::pair<int32_t, MsgAction> subs[] = {
      {MsgDef::Notify_ClickWujiang, MsgAction(this, &W::OnClickWujiang)},
      {MsgDef::Notify_GradeUp, MsgAction(this, &W::GradeUp)},
      {MsgDef::Notify_GradeClear, MsgAction(this, &W::GradeClear)},
  };
  for (const auto& [msg, action] : subs) {
    if (on)
      bus->Subscribe(msg, action);
    else
      bus->Unsubscribe(msg, action);
  }
}

// A null unit, or one without a Soldier, is accepted: break level, life and readiness then count
// as zero. The total life is read only here, so later changes of the unit's maximum do not reach
// the life bar until the card is bound again.
void NimblyFightWuJiang::NimblyInit(plat::SceneObject* unit) {
  NimblyBindSoldier = unit;
  Soldier* s = soldier();
  const std::string name = unit ? unit->name() : std::string();
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, true);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), s ? s->breakLevel() : 0, false);
  totalBlood = s ? s->TotalLife() : 0;
  currentBlood = s ? s->Hp() : 0;
  if (currentBlood < 0) currentBlood = 0;
  blood = ToInt32(currentBlood);
  SetLife();
  if (plat::ui::Slider* r = nuqi.get()) r->SetValueSilently(s ? s->MainSkillReadyRate() : 0.0f);
  if (plat::ui::Sprite* i = icon.get()) i->color = plat::Color::White();
  if (OnClickWrapper* w = clickWrapper.get()) {
    // The handler holds a live reference instead of a plain this, so a tap that arrives after the
    // card is gone does nothing.
    plat::LiveRef<NimblyFightWuJiang> self(this);
    w->onClick = [self](plat::SceneObject* sender) {
      if (self) self->NimblyDoOnClick(sender);
    };
  }
  // A general without the column (or the row) shows no grades.
  showFire = !name.empty() && ResTableFullNameWrapper::GetItem("actor", name, "showfire") == std::optional<std::string>("1");
  // The marks start hidden even if the display is on; GradeUp reveals them.
  Show(fireObj, showFire);
  for (const auto& f : fires) Show(f, false);
}

void NimblyFightWuJiang::SetLife() {
  plat::ui::Slider* bar = bloodBar.get();
  if (!bar) return;
  // Floating division; a unit without total life shows an empty bar.
  const double rate = totalBlood > 0 ? static_cast<double>(currentBlood) / static_cast<double>(totalBlood) : 0.0;
  bar->SetValueSilently(static_cast<float>(rate > 0 ? rate : 0));
}

void NimblyFightWuJiang::NimblyDecreaseBlood(int64_t amount) {
  // A negative amount heals: 300 minus -50 gives 350. The saturating form keeps extreme amounts
  // from wrapping to the wrong sign.
  currentBlood = SaturatingSub(currentBlood, amount);
  if (currentBlood < 0) currentBlood = 0;
  blood = ToInt32(currentBlood);
  SetLife();
  const double rate = totalBlood > 0 ? static_cast<double>(currentBlood) / static_cast<double>(totalBlood) : 0.0;
  // The limit is a fraction, not zero: 1 life left of 20000 is 0.00005 and stops the card. Healing
  // afterwards does not lift the stop, which takes a NimblyReset.
  if (rate <= 0.0001) NimblyStop();
}

bool NimblyFightWuJiang::NimblyisSkillReady() const {
  Soldier* s = soldier();
  return s && s->IsMainSkillReady();
}

void NimblyFightWuJiang::OnClickWujiang(const plat::Value& unit) {
  plat::SceneObject* o = unit.AsEngine<plat::SceneObject>();
  // The message reaches every subscribed card, so only the one bound to this unit may react.
  if (o && o == NimblyBindSoldier.get()) NimblyDoOnClick(o);
}

void NimblyFightWuJiang::GradeUp(const plat::Value& grade) {
  if (!showFire) return;
  const int32_t g = grade.IsInt32() ? grade.AsInt32() : 0;
  // Grade 1 lights only the first mark and 2 lights both. A payload that is not an int32 counts as
  // 0 and hides them.
  for (size_t i = 0; i < fires.size(); ++i) Show(fires[i], static_cast<int32_t>(i) < g);
}

void NimblyFightWuJiang::GradeClear(const plat::Value&) {
  if (!showFire) return;
  for (const auto& f : fires) Show(f, false);
}

void NimblyFightWuJiang::NimblyDoOnClick(plat::SceneObject*) {
  Soldier* s = soldier();
  // Under auto-release the watcher fires the skill itself, so taps are ignored.
  if (autoRelease || stopped || !s || !s->IsMainSkillReady() || !s->IsAlive()) return;
  // If the watcher has not started the tap effect yet, this starts it, and the reset inside
  // NimblyReleaseSkill stops it again. Listeners thus get a true message before the false one.
  NimblyPlayClickFX();
  NimblyReleaseSkill();
  if (NimblyIsPrologue) {
    // Puts back the scale that NimblyPlaySkillCanUsedFX saved before freezing; without a freeze it
    // is still the initial 1. Time is set before the director's hook is called.
    plat::Engine::Current().clock().SetTimeScale(timeScale);
    if (seams().releaseMainSkill) seams().releaseMainSkill();
  }
}

void NimblyFightWuJiang::NimblyReleaseSkill() {
  if (Soldier* s = soldier()) s->TryReleaseMainSkill();
  NimblyDoReset();
  if (NimblyIsPrologue) Broadcast(MsgDef::Notify_PrologueSkillReleased);
}

void NimblyFightWuJiang::NimblyDoReset() {
  if (plat::ui::Slider* r = nuqi.get()) r->SetValueSilently(0);
  // The ready effect is re-armed one frame later, not at once. Stopping the routine first keeps a
  // single re-arm pending when resets follow each other closely.
  StopRoutine("SetCanPlaySkillFX");
  StartRoutine("SetCanPlaySkillFX", SetCanPlaySkillFX(this));
  NimblyStopClickFX();
  NimblyStopInterruptFX();
}

plat::Routine NimblyFightWuJiang::SetCanPlaySkillFX(plat::LiveRef<NimblyFightWuJiang> self) {
  // The card can be destroyed during this wait, hence the check of the live reference afterwards.
  co_yield plat::NextFrame();
  if (self) self->canPlaySkillFX = true;
}

void NimblyFightWuJiang::NimblyReset() {
  // Must be cleared before the watcher starts, because the watcher ends on its first pass if it
  // finds the flag set.
  stopped = false;
  NimblyDoReset();
  if (sceneObject()->activeInHierarchy()) {
    // Replaces a running watcher, so that two never drive the same card. A card that is inactive
    // now gets none and needs another reset once it is active.
    StopRoutine("CanUseShowing");
    StartRoutine("CanUseShowing", CanUseShowing(this));
  }
}

void NimblyFightWuJiang::NimblyStop() {
  // The watcher is not stopped here; it sees the flag on its next pass and ends before touching
  // the bars or effects again.
  stopped = true;
  NimblyStopClickFX();
  NimblyStopInterruptFX();
  if (plat::ui::Sprite* i = icon.get()) i->color = plat::Color{kGrey, kGrey, kGrey, 1};
  if (plat::ui::Slider* r = nuqi.get()) r->SetValueSilently(0);
  if (plat::ui::Slider* b = bloodBar.get()) b->SetValueSilently(0);
}

void NimblyFightWuJiang::SetRage(float value, float tolerance) {
  plat::ui::Slider* r = nuqi.get();
  if (r && !LocalUtils::Utils::Equals(r->value(), value, tolerance)) r->SetValueSilently(value);
}

plat::Routine NimblyFightWuJiang::CanUseShowing(plat::LiveRef<NimblyFightWuJiang> self) {
  bool first = true;
  for (;;) {
    NimblyFightWuJiang* me = self.get();
    if (!me) co_return;
    Soldier* s = me->soldier();
    // A missing or dead unit is tolerated on the first pass only; from the second pass on it stops
    // the card.
    if (!first && (!s || !s->IsAlive())) me->stopped = true;
    first = false;
    if (me->stopped) co_return;
    if (!s || !s->IsMainSkillReady()) {
      me->NimblyStopClickFX();
      me->NimblyStopInterruptFX();
      const float rate = s ? s->MainSkillReadyRate() : 0.0f;
      // The rate can be exactly 1 while the skill is still not ready, and the bar must then reach
      // its end, so the tight tolerance is used.
      if (rate != 1.0f)
        me->SetRage(rate, kRateTolerance);
      else
        me->SetRage(1.0f, kReadyTolerance);
    } else if (me->autoRelease) {
      me->NimblyReleaseSkill();
    } else {
      me->SetRage(1.0f, kReadyTolerance);
      // Asked again each frame, since the chance to interrupt can come and go while the skill
      // waits for its tap.
      if (s->CanInterruptEnemyMainSkillRightNow())
        me->NimblyPlayerInterruptFX();
      else
        me->NimblyStopInterruptFX();
      me->NimblyPlayClickFX();
      if (me->canPlaySkillFX) {
        // A re-arm still pending would set the flag again next frame and play the effect twice for
        // one readiness, so it is cancelled before the flag is cleared.
        me->StopRoutine("SetCanPlaySkillFX");
        me->NimblyPlaySkillCanUsedFX();
        me->canPlaySkillFX = false;
      }
    }
    co_yield plat::NextFrame();
  }
}

void NimblyFightWuJiang::NimblyPlayClickFX() {
  // The watcher calls this every frame while the skill is ready; the flag limits the effect and
  // the message to the change of state.
  if (clickFXPlaying_) return;
  clickFXPlaying_ = true;
  if (UI3DFX* fx = clickFX.get()) fx->Play(nullptr);
  if (Soldier* s = soldier()) 
    Broadcast(MsgDef::Notify_IfCanUseMainSkill, plat::Value(plat::ValueArray{plat::Value(s->sceneObject()), plat::Value(true)}));
}

void NimblyFightWuJiang::NimblyStopClickFX() {
  if (!clickFXPlaying_) return;
  clickFXPlaying_ = false;
  if (UI3DFX* fx = clickFX.get()) fx->Stop();
  // Takes the bound object rather than its Soldier, so the false message is sent even when the
  // unit is gone; its first element is then null.
  plat::SceneObject* unit = NimblyBindSoldier.get();
  Broadcast(MsgDef::Notify_IfCanUseMainSkill, plat::Value(plat::ValueArray{plat::Value(unit), plat::Value(false)}));
}

void NimblyFightWuJiang::NimblyPlaySkillCanUsedFX() {
  UI3DFX* fx = skillCanUsedFX.get();
  if (fx && !fx->IsPlaying()) fx->Play(nullptr);
  if (NimblyIsPrologue) {
    plat::Clock& clock = plat::Engine::Current().clock();
    // The scale must be read before it is set to 0, otherwise the tap would restore a stopped
    // clock.
    timeScale = clock.timeScale();
    clock.SetTimeScale(0);
    Broadcast(MsgDef::Notify_PrologueSkillReady);
  }
}

void NimblyFightWuJiang::NimblyPlayerInterruptFX() {
  if (interruptFXPlaying_) return;
  interruptFXPlaying_ = true;
  if (UI3DFX* fx = interruptFX.get()) fx->Play(nullptr);
}

void NimblyFightWuJiang::NimblyStopInterruptFX() {
  if (!interruptFXPlaying_) return;
  interruptFXPlaying_ = false;
  if (UI3DFX* fx = interruptFX.get()) fx->Stop();
}
