/*
 * Keeps one flag and one time stamp per lockable kind: Lock closes the flag and Lift reopens it.
 * MayOrder reads the flags and no clock, so Lift has to run first for an expired lock to stop
 * counting.
 */
#include "meta/shop/PayLocks.h"

PayLocks& PayLocks::Current() {
  static PayLocks locks;
  return locks;
}

bool PayLocks::MayOrder(int32_t giftType, bool isCanBuy) const {
  switch (giftType) {
    // These two types have no lock and ignore isCanBuy.
    case 0:
    case 3: return true;
    case 1: return canBuyMonthCard && isCanBuy;
    case 2: return canBuyGrowFund && isCanBuy;
    case 5: return canBuyLifeTimeCard && isCanBuy;
    default: return false;
  }
}

void PayLocks::Lock(int32_t giftType, float now) {
  switch (giftType) {
    case 1:
      canBuyMonthCard = false;
      lastMonthCardTime = now;
      break;
    case 2:
      canBuyGrowFund = false;
      lastGrowFundTime = now;
      break;
    case 5:
      canBuyLifeTimeCard = false;
      lastLifeTimeCardTime = now;
      break;
    default: break;
  }
}

void PayLocks::Lift(float now) {
  // Locked at 1000, a kind is still locked at 1300, because the comparison is strict.
  if (now - lastMonthCardTime > kLockSeconds) canBuyMonthCard = true;
  if (now - lastGrowFundTime > kLockSeconds) canBuyGrowFund = true;
  if (now - lastLifeTimeCardTime > kLockSeconds) canBuyLifeTimeCard = true;
}
