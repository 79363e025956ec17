// The buff pool, the record life cycle of every buff kind, and the attribute and per-second buffs.
// The kinds with behaviour of their own are in BuffBehaviours.cpp.
#include "battle/SoldierBuffs.h"

#include <algorithm>
#include <utility>

#include "battle/detail/BuffSupport.h"
#include "platform/engine/Log.h"

namespace {

using Ids = SkillData::BuffIds;
using namespace buff_support;

constexpr float kDecCeiling = 0.999f;

// Attribute-down modifiers that multiply by (1 - p) and undo by dividing by it: p stays below 1
// so that the value never reaches 0 (or turns negative) and the undo stays exact.
bool IsOneMinusModifier(int32_t id) { return id == Ids::decAtk || id == Ids::decHit || id == Ids::decCritChance; }

// The value of an entry is taken from the sender's attack for these ids.
bool IsAttackBased(int32_t id) {
  // For these ids Enable scales the raw value by the sender's attack and skips ExtractVal, so a
  // negative raw value stays negative.
  return id == Ids::hpShield || id == Ids::magShield || id == Ids::heal || id == Ids::poison || id == Ids::fire ||
         id == Ids::bleed || id == Ids::phyShield;
}

}  // namespace

// ---- Buff ----

Soldier::Buff::Buff(Soldier* o, RecHook enable, RecHook disable)
    : owner(o), onEnable(std::move(enable)), onDisable(std::move(disable)) {
  // The hooks are data rather than virtual calls so that the pool or a kind can replace or clear
  // them. They capture this, which stays valid because a Buff can't be copied.
  onActive = [this](int32_t id) { DefaultActive(id); };
  onInactive = [this](int32_t id) { DefaultInactive(id); };
}

// Tests sec, the duration as given, because Add overwrites a negative leftSec with kForever.
bool Soldier::Buff::lastForever() const {
  return std::any_of(recs.begin(), recs.end(), [](const RecPtr& r) { return r->sec < 0; });
}

Soldier* Soldier::Buff::lastSender() const { return recs.empty() ? nullptr : recs.back()->sender.get(); }

Soldier::Buffs* Soldier::Buff::Pool() const {
  Soldier* o = owner.get();
  return o ? o->buff.get() : nullptr;
}

// Searches from the newest record and ends at most one match. The old record leaves through
// DisableAt, so its hook undoes the old value before the new one is applied. If it was the only
// record, the buff goes fully off and on again. Two null senders compare as equal.
void Soldier::Buff::TryEnable(const RecPtr& rec) {
  for (size_t i = recs.size(); i-- > 0;) {
    const BuffRec& r = *recs[i];
    if (r.sender.get() == rec->sender.get() && r.senderSkill == rec->senderSkill) {
      DisableAt(i);
      break;
    }
  }
  DoEnable(rec);
}

// wasOn is read before Add, because afterwards the buff is always on. onEnable runs while recs
// doesn't yet hold the new record. A halo alone never calls DoActive, and neither does a timed
// record that joins one, since the buff then counts as on already.
void Soldier::Buff::DoEnable(const RecPtr& rec) {
  const bool wasOn = IsEnabled();
  if (onEnable) onEnable(*rec);
  Add(rec);
  if (!wasOn && IsEnabled() && rec->sec >= 0) DoActive();
}

void Soldier::Buff::Add(const RecPtr& rec) {
  recs.push_back(rec);
  if (enabledBits) *enabledBits |= uint64_t{1} << Id;
  // Must come before the countdown starts: the routine decides from leftSec whether the record is
  // timed.
  if (rec->leftSec < 0) rec->leftSec = BuffRec::kForever;
  if (Soldier* o = owner.get()) rec->routine = o->StartRoutine(Countdown(rec));
}

// The record is taken by value so that the suspended routine shares ownership of it, even after
// recs has let it go.
plat::Routine Soldier::Buff::Countdown(RecPtr rec) {
  // Waiting a frame first means the record can't end inside StartRoutine, before Add has stored
  // the handle in rec->routine. It also lets a record with a duration of 0 last until the next
  // look.
  co_yield plat::NextFrame();
  // Alive() of a unit a live handle gives: the handle has read the unit's live block already, so
  // only its life is left to read (the unit itself sits far from its block).
  auto living = [](const plat::LiveRef<Soldier>& ref) {
    const Soldier* s = ref.get();
    return s && s->IsAlive();
  };
  // A record without time limit (a halo's) keeps the largest float whatever a frame takes from
  // it, so only the two lives can end it, and it waits for the next frame in which a unit may have
  // died: the frames in between would find both living. It still looks in its own place in the
  // frame's routine pass, as a countdown that looked every frame would.
  const bool timed = rec->leftSec != BuffRec::kForever;
  for (;;) {
    bool over = false;
    if (timed) {
      // With 0.05 s left and frames of 0.02 s the record goes to 0.03, 0.01 and then -0.01, so it
      // ends on the third look.
      rec->leftSec -= FrameDelta();
      over = rec->leftSec <= 0;
    }
    // A null sender counts as not living, so a record without one ends at the first look, whatever
    // its duration.
    if (over || !living(owner) || !living(rec->sender)) {
      // With the owner dead the routine just stops: the record stays in recs and no undo hook runs
      // from here. Clearing it is left to a Terminate call.
      if (!living(owner)) co_return;
      // The record is looked up by identity because its index shifts whenever an earlier record
      // leaves.
      for (size_t i = recs.size(); i-- > 0;)
        if (recs[i] == rec) {
          DisableAt(i);
          break;
        }
      co_return;
    }
    if (timed || !watchLives)
      co_yield plat::NextFrame();
    else
      co_yield plat::NextChangeOf(deathEpoch);
  }
}

// The local copy keeps the record alive past the erase, for the hooks. The record and, for the
// last one, the pool's bit are gone before DoDisable runs, so hooks that ask recs or IsEnabled see
// the state without it. An index out of range is ignored.
void Soldier::Buff::DisableAt(size_t index) {
  if (index >= recs.size()) return;
  RecPtr rec = recs[index];
  recs.erase(recs.begin() + static_cast<std::ptrdiff_t>(index));
  if (recs.empty() && enabledBits) *enabledBits &= ~(uint64_t{1} << Id);
  DoDisable(rec);
}

// The countdown stops first, then the value is undone, and only when no record is left does the
// buff switch off. recs is tested after the hook, so a record added by the hook would keep the
// buff on.
void Soldier::Buff::DoDisable(const RecPtr& rec) {
  if (Soldier* o = owner.get()) o->StopRoutine(rec->routine);
  if (onDisable) onDisable(*rec);
  if (recs.empty()) DoInactive();
}

void Soldier::Buff::Terminate() {
  // Ending a record runs hooks that may end others too, so the index is checked again before each
  // call.
  for (size_t i = recs.size(); i-- > 0;)
    if (i < recs.size()) DisableAt(i);
}

void Soldier::Buff::DoActive() {
  if (onActive) onActive(Id);
}

// Clearing the handle matters as much as stopping the routine: RunDeamon refuses to start while
// deamon is set, so a later record would otherwise never tick.
void Soldier::Buff::DoInactive() {
  if (deamon) {
    if (Soldier* o = owner.get()) o->StopRoutine(deamon);
    deamon = plat::RoutineRef();
  }
  if (onInactive) onInactive(Id);
}

void Soldier::Buff::DefaultActive(int32_t buffId) {
  Soldier* o = owner.get();
  if (!o) return;
  // An effect with an empty tip shows no floating text, but its body effect is still requested
  // below. The range test protects the index into the tips.
  if (buffId >= 0 && buffId < Ids::totalCnt && !Ids::tip()[static_cast<size_t>(buffId)].empty())
    ShowText(o, IsDebuff ? FightHUDInfoType::Debuff : FightHUDInfoType::Enbuff, buffId);
  if (Buffs* pool = Pool()) pool->Play(buffId);
}

void Soldier::Buff::DefaultInactive(int32_t buffId) {
  if (Buffs* pool = Pool()) pool->Stop(buffId);
}

void Soldier::Buff::RunDeamon(std::function<void()> onUpdate, float dSec) {
  // One routine serves the whole buff, so further records join the running beat instead of
  // starting their own.
  if (deamon) return;
  if (Soldier* o = owner.get()) deamon = o->StartRoutine(DeamonRoutine(std::move(onUpdate), dSec));
}

plat::Routine Soldier::Buff::DeamonRoutine(std::function<void()> onUpdate, float dSec) {
  for (;;) {
    if (!Alive(owner.get())) co_return;
    // The tick comes before the wait, so the first one falls at the start. The owner's life is
    // checked again ahead of each tick.
    onUpdate();
    if (dSec <= 0)
      co_yield plat::NextFrame();
    else
      co_yield plat::WaitSeconds(dSec);
  }
}

// ---- kinds of the pool ----

Soldier::AdditiveBuff::AdditiveBuff(Soldier* o, RecHook enable, RecHook disable, RecHook every)
    : Buff(o, std::move(enable), std::move(disable)), everySec(std::move(every)) {}

void Soldier::AdditiveBuff::DoEnable(const RecPtr& rec) {
  // The record has to be in recs before the routine starts, or the first tick would miss it. A
  // record added 0.4 s after the first waits for the shared tick at 1 s, while reapplying the sole
  // record restarts the routine and ticks at once.
  Buff::DoEnable(rec);
  if (everySec) RunDeamon([this] { Deamon(); }, 1);
}

void Soldier::AdditiveBuff::Deamon() {
  // A tick may end records (a poison that kills its owner): walk a copy.
  const std::vector<RecPtr> now = recs;
  for (const RecPtr& r : now) everySec(*r);
}

void Soldier::ReplaceBuff::DoEnable(const RecPtr& rec) {
  // Older records end before the new one is added, so their undo hooks and DoInactive run first.
  // The base then finds the buff off, and a timed record announces itself anew.
  Terminate();
  Buff::DoEnable(rec);
}

void Soldier::ValueBuff::SetVal(float v) {
  if (recs.empty()) {
    plat::EngineLog::Error("running is null, can't set it's val.", owner.get());
    return;
  }
  // A used-up value ends the buff through Terminate, so the hooks and the switch-off run as they
  // do at a time-out.
  if (v <= 0) {
    Terminate();
    return;
  }
  recs.front()->val = v;
}

// ---- the pool ----

Soldier::Buffs::Buffs(Soldier* o) : owner(o), bufFx(std::make_unique<BuffFxPlayer>(o)) {
  // The hooks made here hold the pool's own pointer. That works because the pool owns the buffs
  // and can't be copied.
  auto additive = [this, o](int32_t id) {
    Buff::RecHook on, off;
    AttributePair(id, on, off);
    return std::make_unique<AdditiveBuff>(o, std::move(on), std::move(off), nullptr);
  };
  auto perSecond = [o](Buff::RecHook every) { return std::make_unique<AdditiveBuff>(o, nullptr, nullptr, std::move(every)); };
  // Drops the default text and body effect, so DoActive and DoInactive announce nothing for these
  // kinds.
  auto noHooks = [](std::unique_ptr<Buff> b) {
    b->onActive = nullptr;
    b->onInactive = nullptr;
    return b;
  };
  for (int32_t id = 0; id < Ids::totalCnt; ++id) {
    std::unique_ptr<Buff> b;
    switch (id) {
      case Ids::hpShield: b = noHooks(std::make_unique<HpShield>(o)); break;
      case Ids::magShield: b = noHooks(std::make_unique<MagShield>(o)); break;
      case Ids::ctrlShield: b = noHooks(std::make_unique<CtrlShield>(o)); break;
      case Ids::phyShield: b = noHooks(std::make_unique<PhyShield>(o)); break;
      case Ids::heal: b = perSecond([this](BuffRec& r) { OnIncHpEverySec(r); }); break;
      case Ids::poison:
      case Ids::fire:
      case Ids::bleed: b = perSecond([this](BuffRec& r) { OnDecHpEverySec(r); }); break;
      case Ids::calm: b = perSecond([this](BuffRec& r) { OnDecQiEverySec(r); }); break;
      case Ids::rage: b = perSecond([this](BuffRec& r) { OnIncQiEverySec(r); }); break;
      case Ids::atkBite: b = std::make_unique<AtkBite>(o); break;
      case Ids::magBite: b = std::make_unique<MagBite>(o); break;
      case Ids::invincible: b = std::make_unique<Invincible>(o); break;
      case Ids::scale: b = std::make_unique<ScaleBuff>(o); break;
      case Ids::hide: b = std::make_unique<HideBuff>(o); break;
      case Ids::reflect: b = std::make_unique<ReflectBuff>(o); break;
      case Ids::purify: b = std::make_unique<PurifyBuff>(o); break;
      case Ids::frost: b = std::make_unique<FrostBuff>(o); break;
      case Ids::taunt: b = std::make_unique<Taunted>(o); break;
      case Ids::pull: b = std::make_unique<PullBuff>(o); break;
      case Ids::flee: b = std::make_unique<FleeBuff>(o); break;
      case Ids::freeze: b = std::make_unique<Freeze>(o); break;
      case Ids::stun:
      case Ids::silence: b = std::make_unique<ControlBuff>(o); break;
      case Ids::teleport: b = std::make_unique<Teleport>(o); break;
      case Ids::enchant: b = std::make_unique<Enchant>(o); break;
      case Ids::immune: b = std::make_unique<ImmuneBuff>(o); break;
      case Ids::damLamda: b = std::make_unique<DamLamda>(o); break;
      case Ids::tough: b = std::make_unique<Tough>(o); break;
      case Ids::dispel: b = std::make_unique<DispelBuff>(o); break;
      case Ids::autoRevive: b = std::make_unique<AutoRevive>(o); break;
      case Ids::die: b = std::make_unique<Die>(o); break;
      case Ids::trigger: b = std::make_unique<Soldier::Trigger>(o); break;
      case Ids::decTreatment: b = std::make_unique<DecTreatment>(o); break;
      // Has no hooks of its own: holding a record is its whole state, though the default text and
      // body effect still apply.
      case Ids::immuneDie: b = std::make_unique<AdditiveBuff>(o, nullptr, nullptr, nullptr); break;
      // An id that AttributePair doesn't know also lands here. Its hooks stay null, so its records
      // are kept and timed but change no attribute.
      default: b = additive(id); break;  // the attribute buffs
    }
    buffPool[static_cast<size_t>(id)] = std::move(b);
  }
  // Each buff needs its Id and the shared bit word before its first record, because Add sets the
  // bit at position Id.
  for (int32_t id = Ids::totalCnt - 1; id >= 0; --id) {
    buffPool[static_cast<size_t>(id)]->Id = id;
    buffPool[static_cast<size_t>(id)]->enabledBits = &enabledBits_;
  }
  for (int32_t id : Ids::debuffId) buffPool[static_cast<size_t>(id)]->IsDebuff = true;
}

Soldier::Buffs::~Buffs() = default;

Soldier::Buff* Soldier::Buffs::GetBuff(int32_t buffId) const {
  return buffId >= 0 && buffId < Ids::totalCnt ? buffPool[static_cast<size_t>(buffId)].get() : nullptr;
}

// A raw 250 gives 0.25 and a raw -3 gives 3, so whole numbers are sent as negatives. The result is
// never below zero, which the division by 1 + p in AttributePair relies on.
float Soldier::Buffs::ExtractVal(float input) { return input > 0 ? input * 0.001f : -input; }

// Takes a value that has been through ExtractVal, so the raw number has to be negative: -30250
// becomes 30250, which gives countries 3 and percent 250 * 0.001 = 0.25. A positive 30250 would
// arrive as 30.25 and give countries 0.
void Soldier::Buffs::DecodeCountry(float val, int32_t& countries, float& percent) {
  const int32_t v = TruncToInt32(val);
  countries = v / 10000;
  percent = static_cast<float>(v % 10000) * 0.001f;
}

void Soldier::Buffs::Enable(int32_t buffId, Soldier* sender, Soldier::Skill* senderSkill, float val, float sec) {
  // Ids below 0 are refused as those above 51: server skill data would otherwise index before the
  // pool.
  Soldier* o = owner.get();
  // The range test must precede both the immunity question and the pool index.
  if (!Alive(o) || buffId < 0 || buffId >= Ids::totalCnt || immune().Immune(buffId)) return;
  auto rec = std::make_shared<BuffRec>();
  rec->sender = sender;
  // Lets the record share ownership of the skill, so the name is still there for damage statistics
  // later. It's null when no shared_ptr owns the skill.
  rec->senderSkill = senderSkill ? senderSkill->weak_from_this().lock() : nullptr;
  if (IsAttackBased(buffId)) {
    const float atk = sender && sender->fightData ? sender->fightData->atk() : 0;
    // The attack is read once, when the buff is applied, so later changes to the sender's attack
    // don't alter a running record. An attack of 2000 with a raw value of 150 gives 300; without a
    // sender the value is 0.
    rec->val = atk * 0.001f * val;
  } else {
    rec->val = ExtractVal(val);
  }
  // Clamped before the record is stored because the enable and disable hooks both read this value
  // and must agree. A raw 1500 decodes to 1.5 and becomes 0.999.
  if (IsOneMinusModifier(buffId)) rec->val = std::clamp(rec->val, 0.0f, kDecCeiling);
  rec->dVal = 0;
  rec->sec = sec;
  rec->leftSec = sec;
  buffPool[static_cast<size_t>(buffId)]->TryEnable(rec);
  // Runs whatever the kind did with the record, so a stun that was resisted or blocked is reported
  // too.
  trigger().OnBuffEnabled(buffId);
}

void Soldier::Buffs::Terminate(int32_t buffId) {
  if (Buff* b = GetBuff(buffId)) b->Terminate();
}

void Soldier::Buffs::Terminate() {
  for (int32_t id = Ids::totalCnt - 1; id >= 0; --id) buffPool[static_cast<size_t>(id)]->Terminate();
  // Stop passes on only for bosses and in the skill preview. StopAll has no such condition, so it
  // also ends effects that Stop left alone.
  if (bufFx) bufFx->StopAll();
}

void Soldier::Buffs::Play(int32_t buffId) {
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!bufFx || !o) return;
  // A boss plays its effects even without a director; only the preview test needs one.
  if (o->IsBoss() || (d && d->GameMode() == LevelBehaviour::Mode::PVE_SHOWSKILL)) bufFx->Play(buffId);
}

void Soldier::Buffs::Stop(int32_t buffId) {
  Soldier* o = owner.get();
  LevelBehaviour* d = Director();
  if (!bufFx || !o) return;
  if (o->IsBoss() || (d && d->GameMode() == LevelBehaviour::Mode::PVE_SHOWSKILL)) bufFx->Stop(buffId);
}

void Soldier::Buffs::ClearDebuffs() {
  for (int32_t id = Ids::totalCnt - 1; id >= 0; --id) {
    Buff& b = *buffPool[static_cast<size_t>(id)];
    // Halos are ended here too: only the debuff flag counts, not the duration.
    if (b.IsDebuff) b.Terminate();
  }
}

void Soldier::Buffs::ClearAllBuffExceptHalo() {
  for (int32_t id = Ids::totalCnt - 1; id >= 0; --id) {
    Buff& b = *buffPool[static_cast<size_t>(id)];
    // The choice is made per buff, not per record: a single halo record also spares the timed
    // records stacked beside it.
    if (!b.lastForever()) b.Terminate();
  }
}

// ---- attribute handlers: each pair an exact inverse ----

void Soldier::Buffs::AttributePair(int32_t id, Buff::RecHook& on, Buff::RecHook& off) {
  using Mod = void (FightData::*)(float);
  // The unit and its fight data are looked up at each call, so a hook that finds either one absent
  // does nothing.
  auto fd = [this]() -> FightData* {
    Soldier* o = owner.get();
    return o && o->fightData ? o->fightData.get() : nullptr;
  };
  // The stored hooks copy fd and the member pointers. Only pair itself captures by reference,
  // because it is used up before this function returns, while the hooks live on in the buff.
  auto pair = [&](Mod enable, Mod disable) {
    on = [fd, enable](BuffRec& r) {
      if (FightData* f = fd()) (f->*enable)(r.val);
    };
    // The undo reads the value from the record again, so val must not change while an attribute
    // record is held.
    off = [fd, disable](BuffRec& r) {
      if (FightData* f = fd()) (f->*disable)(r.val);
    };
  };
  switch (id) {
    case Ids::incAtk: pair(&FightData::IncAtk, &FightData::UnIncAtk); break;
    case Ids::decAtk: pair(&FightData::DecAtk, &FightData::UnDecAtk); break;
    case Ids::incPhyDef: pair(&FightData::IncPhyDef, &FightData::UnIncPhyDef); break;
    case Ids::decPhyDef: pair(&FightData::DecPhyDef, &FightData::UnDecPhyDef); break;
    case Ids::incMagDef: pair(&FightData::IncMagDef, &FightData::UnIncMagDef); break;
    case Ids::decMagDef: pair(&FightData::DecMagDef, &FightData::UnDecMagDef); break;
    case Ids::incHit: pair(&FightData::IncHit, &FightData::UnIncHit); break;
    case Ids::decHit: pair(&FightData::DecHit, &FightData::UnDecHit); break;
    case Ids::incDodge: pair(&FightData::IncDodge, &FightData::UnIncDodge); break;
    case Ids::incCritChance: pair(&FightData::IncCrit, &FightData::UnIncCrit); break;
    case Ids::decCritChance: pair(&FightData::DecCrit, &FightData::UnDecCrit); break;
    case Ids::incMoveSpeed:
    case Ids::decMoveSpeed:
    case Ids::incAtkSpeed:
    case Ids::decAtkSpeed: {
      // The stored fields change directly, not through the clamping properties.
      const bool moveSpeed = id == Ids::incMoveSpeed || id == Ids::decMoveSpeed;
      const bool up = id == Ids::incMoveSpeed || id == Ids::incAtkSpeed;
      // Raising multiplies by 1 + p, lowering divides by it, and the undo does the opposite. With
      // a speed of 4 and p = 0.25, an increase gives 5 and a decrease 3.2, and both undo to 4.
      // Records may leave in any order, since each one contributes only its own factor.
      auto apply = [this, moveSpeed](float p, bool multiply) {
        Soldier* o = owner.get();
        if (!o) return;
        float& field = moveSpeed ? o->_speed : o->_atkSpeedFactor;
        field = multiply ? field * (1 + p) : field / (1 + p);
      };
      on = [apply, up](BuffRec& r) { apply(r.val, up); };
      off = [apply, up](BuffRec& r) { apply(r.val, !up); };
      break;
    }
    case Ids::antiCountry:
    case Ids::desCountry: {
      const bool anti = id == Ids::antiCountry;
      on = [fd, anti](BuffRec& r) {
        FightData* f = fd();
        if (!f) return;
        int32_t countries = 0;
        float percent = 0;
        DecodeCountry(r.val, countries, percent);
        anti ? f->IncAntiCountry(countries, percent) : f->IncDesCountry(countries, percent);
      };
      // Decodes the same unchanged value again, so the countries and percent taken away match
      // those that were added.
      off = [fd, anti](BuffRec& r) {
        FightData* f = fd();
        if (!f) return;
        int32_t countries = 0;
        float percent = 0;
        DecodeCountry(r.val, countries, percent);
        anti ? f->UnIncAntiCountry(countries, percent) : f->UnIncDesCountry(countries, percent);
      };
      break;
    }
    default: break;
  }
}

// ---- per-second handlers ----

void Soldier::Buffs::OnIncHpEverySec(BuffRec& rec) {
  Soldier* o = owner.get();
  // A unit with less than 1 life isn't healed, so a tick can't bring it back.
  if (!o || o->Hp() < 1) return;
  int32_t r = 0;
  // Two amounts come out of the heal: r is credited to the sender and shown, while g decides
  // whether anything happened and is broadcast negated, as a negative loss of life.
  const int32_t g = DoHeal(Ids::heal, RoundToInt32(rec.val), o, r);
  if (g < 1) return;
  if (Soldier* s = StatsOwner(rec.sender.get())) s->totaltreatment += r;
  ShowText(o, FightHUDInfoType::HealHp, r);
  BroadcastDecreaseBlood(o, HitDamType::Normal, plat::Value(static_cast<int32_t>(-g)));
}

void Soldier::Buffs::OnDecHpEverySec(BuffRec& rec) {
  Soldier* o = owner.get();
  Soldier* sender = rec.sender.get();
  if (!o) return;
  float d = o->DamageAfterDefense(sender, rec.val);
  o->DecHp(d, HitDamType::Normal, sender);
  // The damage is dealt even without a sender; only the statistics below need one.
  if (!sender) return;
  if (sender->IsWujiang() || sender->IsTherion()) {
    const auto total = static_cast<float>(o->TotalLife());
    // Capped after DecHp, so only the statistics are limited: 5000 damage on a unit with a
    // TotalLife of 3000 counts as 3000.
    if (d > total) d = total;
    sender->totalDam += TruncToInt64(d);
    if (sender->skills && rec.senderSkill) sender->skills->UpSkillDamage(rec.senderSkill->Name(), d);
  } else if (sender->IsSummon()) {
    // A summoned unit's damage is credited to its summoner, under the name of the summoning skill
    // rather than the record's skill.
    if (Soldier* owner2 = sender->summonOwner.get()) {
      owner2->totalDam += TruncToInt64(d);
      if (owner2->skills) owner2->skills->UpSkillDamage(sender->summonSkillName, d);
    }
  }
}

void Soldier::Buffs::OnIncQiEverySec(BuffRec& rec) {
  Soldier* o = owner.get();
  if (o && o->skills) o->skills->AddQi(rec.val);
}

void Soldier::Buffs::OnDecQiEverySec(BuffRec& rec) {
  Soldier* o = owner.get();
  // The decoded value is never negative, so the sign is turned here to make it a drain: a raw -20
  // takes 20 each second.
  if (o && o->skills) o->skills->AddQi(-rec.val);
}
