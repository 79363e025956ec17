#pragma once
// The marriage market's prices and the small rules the marriage stage window draws with: the two
// price look-ups of the market configuration, the qualities within reach of a descendant, the
// minutes a posting still shows, and the fight gain that rises over a stage window after a
// training or a marriage.
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Bonds.h"

namespace descendant {

// The count of the first base price of that marriage type and quality; 0 with the log line
// "上架子嗣消耗元宝表格配置不正确" when there is none.
int32_t GetMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t childQuality);
// A posting's price: the base price plus the posting price of the quality and time type (and its
// hideCost when the id is hidden); 0 with the log line "联姻消耗元宝表配置不正确" when no posting price
// matches (the base price is dropped too).
int32_t GetPostMarragGold(const MarriageGeneraldata& data, int32_t marriageType, int32_t myChildQuality,
                          int32_t timeType, bool isShowID);
// Whether the quality (of the four market cells, 0 to 3) lies within searchFloat of the own quality.
bool InReach(int32_t own, int32_t searchFloat, int32_t quality);
// The minutes a posting still shows, from its milliseconds left read as a time span: 1 when the
// hours part is 0 or less and the minutes part negative, else hours part x 60 + minutes part (the
// hours part runs 0 to 23: whole days are not counted).
int64_t SearchMinutes(int64_t leaveShowTime);
// The fight gain over a stage window: the panel shown with the difference ("+" unless it fell),
// rising from 0 to 80 on an ease-out-back over one second of real time, then hidden.
plat::Routine FightGain(plat::LiveRef<plat::SceneObject> panel, plat::LiveRef<plat::ui::Label> label, int64_t oldVal,
                        int64_t finalVal);

}  // namespace descendant
