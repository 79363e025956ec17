#pragma once
// The horse commands both horse grids send (the bag's horse page and the horse bag window), each on
// the queued request path (horses::Send). A reply with a status other than 0 runs nothing; a done
// reply toasts where the grids do and hands the reply to the caller, which edits its kept lists.
#include <cstdint>
#include <functional>
#include <string>

#include "generals/equipment/NimblyBagRewards.h"

struct NimblyHorseCompoundResp;
struct NimblyHorseDecomposeResp;

namespace horse_bag {

// "horseCompound" for the kind: done, a toast "horsepackage_compoundsuccess" and onDone.
void SendCompound(const std::string& kind, std::function<void(const NimblyHorseCompoundResp&)> onDone);

// Where the first horse a decompose gives back stands in its preview: ahead of the fodder (the bag's
// horse page) or after it (the horse bag window).
enum class GivenHorse { First, Last };
// "horseDecomposeReward" for the horse (nothing is decomposed): done, onShow with the fodder gained,
// one reward per entry in reply order, and the first horse given back with count 1.
void SendDecomposePreview(int32_t horseId, GivenHorse given, std::function<void(const NimblyBagRewardList&)> onShow);

// "horseDecompose" for the horse: done, with logGiven every horse given back handed by name to the
// achievement log first, then a toast "horsepackage_decomposesuccess" and onDone.
void SendDecompose(int32_t horseId, bool logGiven, std::function<void(const NimblyHorseDecomposeResp&)> onDone);

}  // namespace horse_bag
