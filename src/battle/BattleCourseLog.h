#pragma once
// The course of a battle as canonical text, one writer for the tests and the headless runner.
//
// The log subscribes to the battle's events on the event bus and writes one line per event:
//   "<frame> dead <soldierId>"                       event 112
//   "<frame> vanish <soldierId>"                     event 113
//   "<frame> blood <soldierId> <hitType> <amount>"   event 115 (a negative amount heals)
//   "<frame> create <soldierId>"                     event 114 (a unit took the field or a summon spawned)
//   "<frame> sounding <soldierId> <0|1>"             event 135 (a preparation sound started / played out)
//   "<frame> wise <skillName> <0|1>"                 event 141 (a strategist's skill; 1 for the Red camp)
//   "<frame> gradeup <grade>"                        event 138
//   "<frame> gradeclear"                             event 139
// and, every 30 frames, one state line per living tracked unit in the order the units were tracked:
//   "<frame> unit <soldierId> <x> <y> <life> <rage> <state>"
// where state is the lowest running state id of the unit's ordinary states (-1 when none runs).
// A unit is named by its soldierId counted from the battle's start: the ids the process gave out
// before the log was made are subtracted, and events of those older units are left out, so that two
// battles of one process give the same text. Floats are written as their shortest round-trip text, 64-bit amounts as integers. Nothing in a
// line depends on addresses, wall time or the order of an unordered container, so the same battle
// gives the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

class MsgCenter;
class Soldier;

class BattleCourseLog {
 public:
  static constexpr int64_t STATE_EVERY = 30;

  explicit BattleCourseLog(MsgCenter& bus);
  ~BattleCourseLog();
  BattleCourseLog(const BattleCourseLog&) = delete;
  BattleCourseLog& operator=(const BattleCourseLog&) = delete;

  // A unit whose state lines the log writes (creation order is the caller's order).
  void Track(Soldier* unit);
  // Ends the current frame: the frame number goes up by one and, every STATE_EVERY frames, the
  // state lines are written.
  void EndFrame();
  int64_t frame() const { return frame_; }
  // A line of the caller's own ("<frame> " and the text): the headless runner's director events
  // and inputs.
  void Note(const std::string& text) { Line(text); }
  // The battle's number of a unit (0 for none or a unit older than the log).
  int32_t UnitId(const Soldier* s) const { return Id(s); }
  const std::string& text() const { return text_; }
  size_t lines() const { return lines_; }

  // The shortest text that reads back as the same float.
  static std::string FloatText(float v);
  static void AppendFloat(std::string& to, float v);

 private:
  void OnDead(const plat::Value& v);
  void OnVanish(const plat::Value& v);
  void OnBlood(const plat::Value& v);
  void OnCreate(const plat::Value& v);
  void OnSounding(const plat::Value& v);
  void OnWise(const plat::Value& v);
  void OnGradeUp(const plat::Value& v);
  void OnGradeClear(const plat::Value& v);
  void Line(std::string_view s);
  // A line in parts: Begin writes the frame and the first words, Put a number, End the line's end.
  void Begin(std::string_view what);
  void Put(int64_t v);
  void Put(float v);
  void End();
  static Soldier* UnitOf(const plat::Value& v);

  // The battle's number of a unit; 0 for a unit older than the log.
  int32_t Id(const Soldier* s) const;

  MsgCenter& bus_;
  int32_t base_ = 0;
  std::vector<plat::LiveRef<Soldier>> units_;
  int64_t frame_ = 0;
  std::string text_;
  size_t lines_ = 0;
};
