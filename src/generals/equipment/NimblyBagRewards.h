#pragma once
// The rewards the bag's windows hand to the reward views (the reward popup, the decompose preview):
// one reward made from a name and a count, fodder stacks as rewards, and rewards merged by name.
// Counts are taken in 64 bits and shown saturated at the int32 range, never wrapped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NimblyFodder;
struct NimblyRewardItem;

using NimblyBagRewardList = std::vector<std::shared_ptr<NimblyRewardItem>>;

std::shared_ptr<NimblyRewardItem> NimblyBagReward(const std::string& itemName, int64_t count);
// One reward per fodder stack (its name and count), in order; null stacks passed over.
NimblyBagRewardList NimblyFodderRewards(const std::vector<std::shared_ptr<NimblyFodder>>& fodders);
// One reward per name, in the order of first appearance, with the counts of its name summed.
NimblyBagRewardList NimblyMergeRewardsByName(const NimblyBagRewardList& rewards);
