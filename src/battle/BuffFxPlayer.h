#pragma once
// The body effects that announce a unit's buffs: each buff id of the table "skill_buff_res" that
// names a body position (0 head, 1 chest, 2 foot, 3 both hands) has an effect there. Buffs active
// at one position take turns: the one playing goes on for TOTAL_SEC while others are active at that
// position, then hands over to the next active one (wrapping round); a single active buff plays
// without end. The buff pool calls Play and Stop (for bosses and in the skill preview only).
//
// The lists by position are read from the table once (until the state is reset) and copied for
// every unit.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Soldier;

class BuffFxPlayer {
 public:
  static constexpr int32_t POS_HEAD = 0;
  static constexpr int32_t POS_CHEST = 1;
  static constexpr int32_t POS_FOOT = 2;
  static constexpr int32_t POS_DOUBLE_HAND = 3;
  static constexpr int32_t POS_CNT = 4;
  static constexpr int32_t BUFF_CNT = 52;

  struct BuffIndex {
    int32_t posId = -1;
    int32_t listId = -1;
  };

  struct PlayRec {
    int32_t posId = 0;
    std::string fxFullName;
    bool isActive = false;
    static PlayRec Clone(const PlayRec& sample) { return PlayRec{sample.posId, sample.fxFullName, false}; }
  };

  struct PlayList {
    static constexpr float TOTAL_SEC = 1.5f;
    std::vector<std::shared_ptr<PlayRec>> items;
    int32_t activeCnt = 0;
    std::shared_ptr<PlayRec> playing;
    int32_t routineId = -1;
    // Game time at which the record now playing started.
    float startTime = 0;

    static std::shared_ptr<PlayList> Clone(const PlayList& sample);
    void StopAll();
    // Seconds a record plays before the next active one takes over: without limit while fewer than
    // two records are active.
    float TimeSlice() const;
  };

  // The lists read from the table, and the routine id counter.
  class Samples : public SingletonScriptable<Samples> {
   public:
    int32_t _id = 0;
    std::array<PlayList, POS_CNT> sampleList;
    std::array<BuffIndex, BUFF_CNT> indexDict;
    plat::Quat RotationHead;

   protected:
    void AfterCreate() override;
  };

  explicit BuffFxPlayer(Soldier* owner);

  std::array<std::shared_ptr<PlayList>, POS_CNT> playList;
  plat::LiveRef<Soldier> owner;

  void Play(int32_t buffId);
  void Stop(int32_t buffId);
  void StopAll();
  // The pivot of a position (p2: the second one of both hands, else null).
  void GetPivot(int32_t posId, plat::SceneObject*& p1, plat::SceneObject*& p2) const;
  static plat::Vec3 GetLocalPos(int32_t posId);
  static plat::Quat GetLocalRotation(int32_t posId);

 private:
  void DoPlay(const std::shared_ptr<PlayList>& list, int32_t index);
  // The halt test of the effect of rec played as the list's routine routineId.
  bool HaltTest(const std::shared_ptr<PlayList>& list, const std::shared_ptr<PlayRec>& rec, int32_t routineId);
  // Held while the player exists: the halt tests of its effects end the effects once it is gone.
  std::shared_ptr<char> alive_;
};
