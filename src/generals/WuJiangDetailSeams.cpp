#include "generals/WuJiangDetailSeams.h"

WuJiangDetailSeams& WuJiangDetailSeams::Current() {
  static WuJiangDetailSeams seams;
  return seams;
}

void WuJiangDetailSeams::Reset() { Current() = WuJiangDetailSeams(); }
