/*
 * Fills three callbacks of the session holder with the generals' own functions; the lambdas
 * capture nothing, so no other object has to outlive them.
 */
#include "generals/GeneralsWiring.h"

#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangHint.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Generals.h"

namespace generals {

void BindHolder(NimblyHttpWrapper& holder) {
  holder.wuJiangFight = [](const WuJiangBase& g) { return Fight(g); };
  holder.wuJiangHint = [](const WuJiangBase& g) { return Hint(g); };
  holder.destinyHelperClear = [] { NimblyDestinyHelper::Clear(); };
}

}  // namespace generals
