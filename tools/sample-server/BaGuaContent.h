#pragma once
// Sample replies of the yin-yang growth commands ("initYybgFoster", "yybgLevelup",
// "yybgAutoLevelOnce", "yybgAutoLevelup") over a sample state that each registration starts
// afresh.
#include <cstdint>
#include <memory>
#include <vector>

struct NimblyBaGuaItem;
struct NimblyBaGuaYinYangInitResp;
struct NimblyPackageItemInfo;

namespace sample {

class GameServer;

struct BaGuaContent {
  // The sample yin-yang growth: the eight trigrams (types 0 to 7) and the yin-yang (8, at
  // kBaGuaYinYangLevel), trigram 0 at the yin-yang's cap (its level + kBaGuaOver), trigram 1 one
  // below it, the others at 2, every item without experience; level L needs 100 × (L + 1)
  // experience for the next and gives a bonus of 0.5 × L (percent) for a trigram, 10 × L for the
  // yin-yang (SetBaGuaLevel). Potions: kBaGuaSmallPotion (50 experience) and kBaGuaLargePotion
  // (150) for the trigrams, kBaGuaYinYangPotion (100) for the yin-yang; the bag holds
  // kBaGuaSmallHeld, none and kBaGuaYinYangHeld of them (SampleBaGuaBag, the counts the client's
  // bag needs to match). "yybgLevelup" puts the named potion into the item: status 4 without it
  // or for another kind, 2 at kBaGuaMaxLevel, 3 for a trigram at the cap, else 1 when the item
  // gained a level (the rest of the experience carried) or 0; "yybgAutoLevelOnce" uses the held
  // potions that suit in order until a level is gained, "yybgAutoLevelup" up to the cap or the
  // highest level (4 when no potion was used). Every reply carries the whole state and the bag
  // items it changed.
  static constexpr int32_t kBaGuaYinYang = 8;
  static constexpr int32_t kBaGuaMaxLevel = 10;
  static constexpr int32_t kBaGuaOver = 2;
  static constexpr int32_t kBaGuaYinYangLevel = 3;
  static constexpr const char* kBaGuaSmallPotion = "yybg_yaoshui_1";
  static constexpr const char* kBaGuaLargePotion = "yybg_yaoshui_2";
  static constexpr const char* kBaGuaYinYangPotion = "yybg_yaoshui_yy";
  static constexpr int32_t kBaGuaSmallHeld = 40;
  static constexpr int32_t kBaGuaYinYangHeld = 4;
  static std::shared_ptr<NimblyBaGuaYinYangInitResp> SampleBaGuaYinYang();
  static std::vector<std::shared_ptr<NimblyPackageItemInfo>> SampleBaGuaBag();
  static void SetBaGuaLevel(NimblyBaGuaItem& item, int32_t level, int32_t maxLevel);

  static void Register(GameServer& server);
};

}  // namespace sample
