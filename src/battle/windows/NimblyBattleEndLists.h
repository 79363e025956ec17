#pragma once
// The four lists in which the end windows show a battle's result, each with its row: the generals
// of the stage modes (experience bar that fills, kills that count up), the generals of the endless
// attack (wounds and kills), the drops, and a plain row of generals with their new level. The end
// window base caches the row templates in its group before the window shows.
#include "battle/windows/NimblyBattleEndAlwaysAttackWuJiangProp.h"
#include "battle/windows/NimblyBattleEndAlwaysattackWuJiangList.h"
#include "battle/windows/NimblyBattleEndItemList.h"
#include "battle/windows/NimblyBattleEndItemProp.h"
#include "battle/windows/NimblyBattleEndPVEWuJiangList.h"
#include "battle/windows/NimblyBattleEndPVEWujiangProp.h"
#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "battle/windows/NimblyBattleEndWujiangProp.h"

struct NimblyBattleEndResp;

// The drops and the generals of a result in the stage modes' two end lists, the generals' row
// centred on the window; a missing list is passed over.
void FillStageEndLists(NimblyBattleEndItemList* items, NimblyBattleEndPVEWuJiangList* generals,
                       const NimblyBattleEndResp& resp);
