#pragma once
// The session holder's seams that the generals fill: the displayed fight value of a summary
// (wuJiangFight: generals::Fight, which every sort and sum of fight values uses), its hint dot
// (wuJiangHint: generals::Hint) and the destiny index's reset (destinyHelperClear:
// NimblyDestinyHelper::Clear). The start-up wiring calls it once the holder exists.
class NimblyHttpWrapper;

namespace generals {

void BindHolder(NimblyHttpWrapper& holder);

}  // namespace generals
