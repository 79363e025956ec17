#pragma once
// The purchase locks shared by every recharge window: after a confirmed payment of a month card,
// a growth fund or a lifetime card the same kind cannot be ordered again for kLockSeconds of real
// time. Kept for the life of the process, never saved; tests reset it.
#include <cstdint>

struct PayLocks {
  static constexpr float kLockSeconds = 300.0f;

  bool canBuyMonthCard = true;
  bool canBuyGrowFund = true;
  bool canBuyLifeTimeCard = true;
  // Real time since start-up of the last confirmed payment of each kind, seconds.
  float lastMonthCardTime = 0;
  float lastGrowFundTime = 0;
  float lastLifeTimeCardTime = 0;

  static PayLocks& Current();
  static void Reset() { Current() = PayLocks(); }

  // Whether a recharge item of this type may be ordered now (isCanBuy is the server's word).
  bool MayOrder(int32_t giftType, bool isCanBuy) const;
  // Locks the type's kind (month card 1, growth fund 2, lifetime card 5) at real time `now`.
  void Lock(int32_t giftType, float now);
  // Lifts each lock whose time stamp lies more than kLockSeconds before `now`.
  void Lift(float now);
};
