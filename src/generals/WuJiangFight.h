#pragma once
// The fight value shown for a general, from its summary or its full record: the destiny helper's
// formula (NimblyDestinyHelper) over the name, the server's base fight and the sum of the talent
// skill's and the country's fight percents (added in float). Fight is the int form, GetFight the
// 64-bit one. The records themselves (src/records) cannot reach the helper, so these stand for the
// records' Fight and GetFight; the session holder reaches them through its seam wuJiangFight.
#include <cstdint>

struct WuJiangBase;
struct NimblyWuJiang;

namespace generals {

int32_t Fight(const WuJiangBase& wuJiang);
int64_t GetFight(const WuJiangBase& wuJiang);
int32_t Fight(const NimblyWuJiang& wuJiang);
int64_t GetFight(const NimblyWuJiang& wuJiang);

}  // namespace generals
