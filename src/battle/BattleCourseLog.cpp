/*
 * Turns bus events into text lines from construction to destruction, and adds periodic state lines
 * of the tracked units. A handler reads the event's value, turns the unit into its battle number
 * and drops the event when that number is 0. Simple lines go through Line; blood and state lines
 * are built in place with Begin, Put and End, which must run in that order because all of them
 * append to one shared text. EndFrame moves the frame number that starts each line, so it has to
 * be called once per battle frame.
 */
#include "battle/BattleCourseLog.h"

#include <charconv>

#include "battle/RoutineIds.h"
#include "battle/Soldier.h"
#include "battle/UnitOfValue.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"

BattleCourseLog::BattleCourseLog(MsgCenter& bus) : bus_(bus), base_(Soldier::_soldierId) {
  bus_.Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "OnDead", [this](const plat::Value& v) { OnDead(v); }));
  bus_.Subscribe(MsgDef::Notify_SoldierVanish,
                 MsgAction::Named(this, "OnVanish", [this](const plat::Value& v) { OnVanish(v); }));
  bus_.Subscribe(MsgDef::Notify_DecreaseBlood,
                 MsgAction::Named(this, "OnBlood", [this](const plat::Value& v) { OnBlood(v); }));
  bus_.Subscribe(MsgDef::Notify_SoldierCreate,
                 MsgAction::Named(this, "OnCreate", [this](const plat::Value& v) { OnCreate(v); }));
  bus_.Subscribe(MsgDef::Notify_MainSkillSounding,
                 MsgAction::Named(this, "OnSounding", [this](const plat::Value& v) { OnSounding(v); }));
  bus_.Subscribe(MsgDef::Notify_WiseSkill, MsgAction::Named(this, "OnWise", [this](const plat::Value& v) { OnWise(v); }));
  bus_.Subscribe(MsgDef::Notify_GradeUp,
                 MsgAction::Named(this, "OnGradeUp", [this](const plat::Value& v) { OnGradeUp(v); }));
  bus_.Subscribe(MsgDef::Notify_GradeClear,
                 MsgAction::Named(this, "OnGradeClear", [this](const plat::Value& v) { OnGradeClear(v); }));
}

BattleCourseLog::~BattleCourseLog() {
  // No callable is passed here, so the owner and the name identify a subscription. Both must stay
  // the same as in the constructor, or a handler that captured this would remain on the bus after
  // the log is gone.
  bus_.Unsubscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "OnDead", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_SoldierVanish, MsgAction::Named(this, "OnVanish", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "OnBlood", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_SoldierCreate, MsgAction::Named(this, "OnCreate", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_MainSkillSounding, MsgAction::Named(this, "OnSounding", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_WiseSkill, MsgAction::Named(this, "OnWise", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_GradeUp, MsgAction::Named(this, "OnGradeUp", nullptr));
  bus_.Unsubscribe(MsgDef::Notify_GradeClear, MsgAction::Named(this, "OnGradeClear", nullptr));
}

// With base_ 40, soldier 43 becomes 3, while 40 and older ones become 0, which callers take as
// "leave it out".
int32_t BattleCourseLog::Id(const Soldier* s) const { return s && s->soldierId > base_ ? s->soldierId - base_ : 0; }

void BattleCourseLog::Track(Soldier* unit) {
  // Nothing filters duplicates: a unit tracked twice gets two state lines.
  if (unit) units_.emplace_back(unit);
}

std::string BattleCourseLog::FloatText(float v) {
  std::string text;
  AppendFloat(text, v);
  return text;
}

void BattleCourseLog::AppendFloat(std::string& to, float v) {
  char buf[32];
  // Without a precision to_chars gives the shortest round-trip form, 0.1f as "0.1". It writes no
  // terminating zero, so the length comes from r.ptr.
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  to.append(buf, r.ptr);
}

// The lines are written straight onto the text: a state line for every living unit every 30
// frames and a blood line for every hit would otherwise each build and copy a few strings.
void BattleCourseLog::Put(int64_t v) {
  // The longest 64-bit value, the lowest negative one, takes 20 characters.
  char buf[24];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
}

void BattleCourseLog::Put(float v) { AppendFloat(text_, v); }

void BattleCourseLog::Begin(std::string_view what) {
  // The number counts the frames already ended, so events of the first frame carry 0.
  Put(frame_);
  text_ += ' ';
  text_ += what;
}

void BattleCourseLog::End() {
  text_ += '\n';
  ++lines_;
}

Soldier* BattleCourseLog::UnitOf(const plat::Value& v) { return battle_values::UnitOf(v); }

void BattleCourseLog::Line(std::string_view s) {
  Begin(s);
  End();
}

void BattleCourseLog::OnDead(const plat::Value& v) {
  if (const int32_t id = Id(UnitOf(v))) Line("dead " + std::to_string(id));
}

void BattleCourseLog::OnVanish(const plat::Value& v) {
  if (const int32_t id = Id(UnitOf(v))) Line("vanish " + std::to_string(id));
}

void BattleCourseLog::OnBlood(const plat::Value& v) {
  if (!v.IsArray()) return;
  const plat::ValueArray& a = v.AsArray();
  Soldier* s = a.empty() ? nullptr : UnitOf(a[0]);
  const int32_t id = Id(s);
  if (!id) return;
  // Begin adds no space after the words, so the caller's text carries its own.
  Begin("blood ");
  Put(int64_t{id});
  text_ += ' ';
  // A missing hit type or amount becomes "-", which keeps the number of columns fixed.
  if (a.size() < 2)
    text_ += '-';
  else if (a[1].IsEnumOf<Soldier::HitDamType>())
    Put(int64_t{static_cast<int32_t>(a[1].AsEnum<Soldier::HitDamType>())});
  else
    Put(a[1].ToInt64());
  text_ += ' ';
  // A double is narrowed to float first, so the same amount reads the same whichever of the two
  // types the sender used.
  if (a.size() < 3)
    text_ += '-';
  else if (a[2].IsFloat())
    Put(a[2].AsFloat());
  else if (a[2].IsDouble())
    Put(static_cast<float>(a[2].AsDouble()));
  else
    Put(a[2].ToInt64());
  End();
}

void BattleCourseLog::OnCreate(const plat::Value& v) {
  if (const int32_t id = Id(UnitOf(v))) Line("create " + std::to_string(id));
}

void BattleCourseLog::OnSounding(const plat::Value& v) {
  // Both the unit and the flag are needed; a shorter array is dropped.
  if (!v.IsArray() || v.AsArray().size() < 2) return;
  const plat::ValueArray& a = v.AsArray();
  if (const int32_t id = Id(UnitOf(a[0]))) Line("sounding " + std::to_string(id) + (a[1].AsBool() ? " 1" : " 0"));
}

void BattleCourseLog::OnWise(const plat::Value& v) {
  if (!v.IsArray() || v.AsArray().size() < 2) return;
  const plat::ValueArray& a = v.AsArray();
  // This line names a skill and no unit, so it is written even when the name is not text.
  Line("wise " + (a[0].IsText() ? a[0].AsText() : std::string("-")) + (a[1].AsBool() ? " 1" : " 0"));
}

void BattleCourseLog::OnGradeUp(const plat::Value& v) { Line("gradeup " + std::to_string(v.ToInt64())); }

void BattleCourseLog::OnGradeClear(const plat::Value&) { Line("gradeclear"); }

void BattleCourseLog::EndFrame() {
  ++frame_;
  // The number has already gone up, so the first state lines carry 30, not 0.
  if (frame_ % STATE_EVERY != 0) return;
  for (const plat::LiveRef<Soldier>& ref : units_) {
    Soldier* s = ref.get();
    // Units that are gone or dead stay in the list and are skipped, so the order of the others
    // never changes.
    if (!Soldier::Alive(s) || !Id(s)) continue;
    int32_t state = -1;
    // Only the bound states are asked: asking of an unbound one warns.
    for (int32_t id = RoutineId_Soldier::StartNormal; id <= RoutineId_Soldier::EndNormal && state < 0; ++id)
      if (s->routineDict.count(id) != 0 && s->GetState(id) == CoroutineBehaviour::State::Running) state = id;
    Begin("unit ");
    Put(int64_t{Id(s)});
    text_ += ' ';
    Put(s->pos.x);
    text_ += ' ';
    Put(s->pos.y);
    text_ += ' ';
    Put(s->Hp());
    text_ += ' ';
    Put(s->RageVal());
    text_ += ' ';
    Put(int64_t{state});
    End();
  }
}
