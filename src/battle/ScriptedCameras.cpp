// The camera scripts of scripted levels 1, 4 and 5. They meet the level's own scripts only through
// the director's phase number and through story dialogues; each plays its theme's sequences in a
// fixed order, applies the state in charge every frame in between, and runs until the camera
// closes.
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/CamStates.h"
#include "platform/engine/Log.h"

namespace {

// Without a director the phase reads as 0, which neither the boss watch (1) nor a waiting row of
// the level 5 script (2 to 15) asks for, so those waits simply go on.
int32_t Phase() {
  LevelBehaviour* d = LevelBehaviour::instance();
  return d ? d->SpecPhase : 0;
}

void SetPhase(int32_t phase) {
  if (LevelBehaviour* d = LevelBehaviour::instance()) d->updateSpecPhase(phase);
}

// One step of the script of level 5.
struct XzStep {
  enum class Op { Play, Start, Dialogue, DialogueStopped, SetPhase, Wait };
  Op op;
  // Set from string literals, which outlive the steps, so a bare pointer is enough.
  const char* text = "";
  // Seconds for Wait, the phase number for SetPhase; whole numbers this small pass through float
  // unchanged.
  float num = 0;
};
XzStep Play(const char* s) { return {XzStep::Op::Play, s, 0}; }
XzStep Start(const char* s) { return {XzStep::Op::Start, s, 0}; }
XzStep Talk(const char* k) { return {XzStep::Op::Dialogue, k, 0}; }
XzStep TalkStopped(const char* k) { return {XzStep::Op::DialogueStopped, k, 0}; }
XzStep NewPhase(int32_t p) { return {XzStep::Op::SetPhase, "", static_cast<float>(p)}; }
XzStep Wait(float s) { return {XzStep::Op::Wait, "", s}; }

// A state of the script: the phase it waits for (-1: none), its steps and the state after it.
struct XzRow {
  BattleCamera::SpecXzState state;
  int32_t phase;
  std::vector<XzStep> steps;
  BattleCamera::SpecXzState next;
};

// Rows are looked up by the state's numeric value, so they must stand in the order of the enum
// with none left out. Phases 2, 6 and 9 are awaited here but set by no step, so they have to come
// from outside the script. The End row has no steps and leads to itself: the script idles there
// while the camera is still applied.
const std::vector<XzRow>& XzScript() {
  using S = BattleCamera::SpecXzState;
  static const std::vector<XzRow> rows = {
      {S::Begin, -1, {Play("begin_zhaoyun1")}, S::ZhaoYunZhiBai},
      {S::ZhaoYunZhiBai, -1, {Talk("PVE_DIALOG1")}, S::ZhaoYunRun},
      {S::ZhaoYunRun, -1, {NewPhase(1), Play("begin_zhaoyun2")}, S::SeeWeiYan},
      {S::SeeWeiYan, 2, {TalkStopped("PVE_DIALOG2"), Play("begin_weiyan0")}, S::WeiYanHuanRao},
      {S::WeiYanHuanRao, -1, {NewPhase(4), Play("begin_weiyan1"), NewPhase(18), Play("begin_weiyan1P")}, S::MeetWeiYan},
      {S::MeetWeiYan, -1, {Talk("PVE_DIALOG3"), NewPhase(5)}, S::ZhaoYunChuXian},
      {S::ZhaoYunChuXian, 5, {Play("begin_weiyan2")}, S::ZhaoYunKillXiaoBing},
      {S::ZhaoYunKillXiaoBing, 6, {Play("begin_weiyan3"), NewPhase(7)}, S::Normalbattle},
      {S::Normalbattle, 7, {Play("begin"), Wait(3.5f)}, S::KillXiaoBing},
      {S::KillXiaoBing,
       9,
       {NewPhase(19), Play("begin_weiyan4"), Talk("PVE_DIALOG4"), Play("begin_simayi0"), NewPhase(10)},
       S::SiMayiChuChang},
      {S::SiMayiChuChang,
       -1,
       {Play("begin_simayi1"), NewPhase(17), Play("begin_simayi1P1"), Play("begin_simayi1P2")},
       S::WeiYanDaoQian},
      {S::WeiYanDaoQian, 10, {Talk("PVE_DIALOG6")}, S::SiMaYiDialog},
      {S::SiMaYiDialog, 10, {NewPhase(11), Start("begin_simayi2"), Talk("PVE_DIALOG6_1")}, S::ZhuGeLiangChuChang},
      {S::ZhuGeLiangChuChang,
       11,
       {NewPhase(12), Play("begin_zhugeliang0"), NewPhase(13), Play("begin_zhugeliang1"), Talk("PVE_DIALOG7"), NewPhase(14)},
       S::SiMaYiShengQi},
      {S::SiMaYiShengQi, 14, {Start("begin_simayi4"), Talk("PVE_DIALOG8"), NewPhase(15)}, S::ChongFeng},
      {S::ChongFeng, 15, {Play("begin_zhugeliang2"), NewPhase(16)}, S::End},
      {S::End, -1, {}, S::End},
  };
  return rows;
}

}  // namespace

// The key is taken by value because the routine lives on across its wait, when a reference to the
// caller's string could dangle. Without a director it ends at once and the calling script goes on
// to its next shot.
plat::Routine BattleCamera::Dialogue(std::string key, bool stopTime) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!d) co_return;
  co_yield d->DebuteInBattle(std::move(key), std::string(), stopTime);
}

plat::Routine BattleCamera::SpecBossWatch() {
  specCamState_ = SpecCamState::Begin;
  while (true) {
    if (specCamState_ == SpecCamState::Begin && Phase() == 1) {
      // The state changes before the shot plays, so the boss sequence runs once even though the
      // phase may stay at 1.
      specCamState_ = SpecCamState::MeetBoss;
      co_yield PlaySituation("boss");
      continue;
    }
    ApplyNowCam();
    co_yield plat::NextFrame();
  }
}

plat::Routine BattleCamera::DoPVESpecCam1(bool openWait) {
  specCamState_ = SpecCamState::Begin;
  camTheme = "camseq_pve_s1";
  nowCamSeqDict = LoadSeqs(camTheme);
  if (!nowCamSeqDict) co_return;
  nowCamSeqDict->WaitFlag = openWait;
  co_yield PlaySituation("begin");
  co_yield SpecBossWatch();
}

plat::Routine BattleCamera::DoPVESpecCam4() {
  specCamState_ = SpecCamState::Begin;
  camTheme = "camseq_pve_s4";
  nowCamSeqDict = LoadSeqs(camTheme);
  if (!nowCamSeqDict) {
    // The battle's start is this script's: without its shots the battle still starts.
    plat::EngineLog::Error("BattleCamera: no sequences for scripted level 4; the battle starts without its opening");
    if (LevelBehaviour* d = LevelBehaviour::instance()) d->DoStartBattle();
    co_return;
  }
  co_yield PlaySituation("begin_daqiao");
  co_yield Dialogue("PVE_01_01_DAQIAO", true);
  co_yield PlaySituation("begin_sunjian");
  co_yield Dialogue("PVE_01_01_SUNJIAN", true);
  // The two shots and dialogues above are waited on, so the battle starts after them; the "begin"
  // shot follows once the start has been given.
  if (LevelBehaviour* d = LevelBehaviour::instance()) d->DoStartBattle();
  co_yield PlaySituation("begin");
  co_yield SpecBossWatch();
}

plat::Routine BattleCamera::DoPVESpecCam5(bool openWait) {
  xzState_ = SpecXzState::Begin;
  camTheme = "camseq_xz_s1";
  nowCamSeqDict = LoadSeqs(camTheme);
  if (!nowCamSeqDict) co_return;
  nowCamSeqDict->WaitFlag = openWait;
  const std::vector<XzRow>& script = XzScript();
  while (true) {
    const XzRow& row = script[static_cast<size_t>(xzState_)];
    // The phase is compared for equality, and just before a row's steps: once begun they all run,
    // whatever the phase does meanwhile. At Normalbattle, phase 7 plays "begin", waits 3.5 seconds
    // and moves on to KillXiaoBing, which then checks every frame for phase 9.
    if (row.phase < 0 || Phase() == row.phase) {
      for (const XzStep& step : row.steps) {
        switch (step.op) {
          case XzStep::Op::Play:
            co_yield PlaySituation(step.text);
            break;
          case XzStep::Op::Start:
            // Runs beside the script instead of being waited on, so the dialogue of the next step
            // need not wait for the shot to end.
            StartRoutine(PlaySituation(step.text));
            break;
          case XzStep::Op::Dialogue:
          case XzStep::Op::DialogueStopped:
            co_yield Dialogue(step.text, step.op == XzStep::Op::DialogueStopped);
            break;
          case XzStep::Op::SetPhase:
            SetPhase(static_cast<int32_t>(step.num));
            break;
          case XzStep::Op::Wait:
            co_yield plat::WaitSeconds(step.num);
            break;
        }
      }
      xzState_ = row.next;
    }
    // Reached after every row, run or still waiting, so a chain of rows without a phase takes at
    // least a frame per state and End cannot spin.
    ApplyNowCam();
    co_yield plat::NextFrame();
  }
}
