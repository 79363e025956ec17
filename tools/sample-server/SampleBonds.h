#pragma once
// The sample player's bonds: the bonded generals with their levels, experience and daily counts,
// the day's talks, the price of a drink or night, and the night on which a descendant is born. The
// sworn module's handlers (SwornContent) answer the bonded generals from it ("enterHongYanJieYi",
// "jieYiTalk", "jieYiDrinkOrSleep") and leave other names to their plain sample answers; a test
// holds the state, shapes it between calls (under `mu`) and passes it to SwornContent.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct NimblyWuJiang;
struct InitSwornResp;
struct SwornTalkResp;
struct SwornDrinkOrSleepResp;
struct InitGiftResp;
struct UseGiftResp;
struct BiographyResp;

namespace sample {

struct SampleBonds {
  struct Bond {
    std::string name;
    int32_t sex = 0;  // 0 a sworn brother, otherwise a wife
    int32_t star = 1;
    int32_t level = 1;
    int32_t maxLevel = 50;
    int32_t exp = 0;
    int32_t nextExp = 100;
    int32_t usedToday = 0;  // drinks or nights
    int32_t maxDaily = 10;
    // Before the bond (sworn false): the favour and the day's gifts.
    bool sworn = true;
    int32_t degree = 100;
    int32_t maxDegree = 100;
    int32_t giftsUsed = 0;
    int32_t maxGifts = 5;
  };

  // A bond gift the player owns: the preference the client sees ("-1" until the gift is first
  // given, which reveals `preference`) and the gain of one piece before its rate.
  struct Gift {
    std::string id;
    int32_t count = 0;
    std::string status = "-1";
    std::string preference = "-1";
    int32_t addNum = 0;
  };

  std::mutex mu;
  // In display order: a sworn brother and two wives, all owned by the sample player.
  std::vector<Bond> bonds{{"wujiang_sample_0", 0, 1, 9, 50, 40, 100, 3, 10},
                          {"wujiang_sample_1", 1, 2, 12, 50, 10, 100, 0, 5},
                          {"wujiang_sample_2", 1, 3, 25, 50, 0, 100, 0, 5}};
  // Names listed as bonded beyond the bonds (a name the player does not own, say).
  std::vector<std::string> extraNames;
  std::vector<float> buffs{0.01f, 0.02f, 0.03f};
  int32_t talksUsed = 0;
  int32_t maxTalks = 5;
  int32_t price = 20;
  bool canLevelUpPrestige = false;
  int32_t prestigeStatus = 0;  // the status "SureWeiWang" answers (0 raised; its prestige is always level 4)
  // Experience one talk, and one drink or night, adds (a level takes nextExp).
  int32_t talkGain = 30;
  int32_t drinkGain = 20;
  // The night (counted from 1 over all wives) that brings a descendant, 0 for none, and its sex.
  int32_t birthNight = 0;
  int32_t birthSex = 1;
  int32_t nights = 0;
  // The owned gifts (one of each preference, one unrevealed), shared by every bonded general, and
  // the rates by preference number ("initPackageInfo" sends them as they stand).
  std::vector<Gift> gifts{{"gift_book", 2, "4", "4", 150}, {"gift_sword", 3, "3", "3", 80},
                          {"gift_jade", 7, "2", "2", 40},  {"gift_tea", 4, "1", "1", 20},
                          {"gift_wine", 5, "0", "0", 10},  {"gift_fan", 1, "-1", "3", 40}};
  std::vector<float> rates{0.5f, 1.0f, 1.5f, 2.0f, 3.0f};
  // The biography chapters of every bonded general: claimed, claimable and locked ones, with rewards
  // of every kind (item names and counts).
  struct Chapter {
    int32_t id = 0;
    int32_t status = 0;  // 0 locked, 1 claimable, 2 claimed
    std::vector<std::pair<std::string, int32_t>> rewards;
  };
  std::vector<Chapter> chapters{{1, 2, {{"gold", 100}}},
                                {2, 1, {{"soul_wujiang_sample_1", 5}, {"fightsoul_1_3_2", 1}}},
                                {3, 0, {{"wujiang_sample_1", 1}, {"jiangling_wujiang_sample_2", 2}}},
                                {4, 1, {{"skill_book_sample", 3}, {"fightsoul_x", 1}, {"gold", 5}}}};
  // What "useJieYiGift" answers for `canLevelUpPrestige`.
  bool canLevelUpPrestigeAfterGift = false;

  // The bond of a name, or none.
  Bond* Find(const std::string& name);
  // The general's record with its bond (fight rising with the level).
  std::shared_ptr<NimblyWuJiang> Record(const Bond& b) const;
  // Experience added, levels taken while it completes them; the top level keeps no experience.
  static void Raise(Bond& b, int32_t exp);

  // Replies for a bonded general; "enterHongYanJieYi" refuses (success false) any other name.
  std::shared_ptr<InitSwornResp> Enter(const std::string& name);
  std::shared_ptr<SwornTalkResp> Talk(const std::string& name);  // none for an unbonded name
  std::shared_ptr<SwornDrinkOrSleepResp> DrinkOrSleep(const std::string& name, int32_t count);  // likewise
  // The owned gifts (count above 0) and the rates; none for an unbonded name.
  std::shared_ptr<InitGiftResp> InitGift(const std::string& name);
  // Gives at most the owned count, and before the bond at most the gifts left today: the gain is
  // pieces x addNum x the rate of the revealed preference, truncated; favour stops at its top. A
  // count of 0 or below, an unknown gift or nothing left to give answers without `success`; none
  // for an unbonded name.
  // Claims a claimable chapter (it becomes claimed) with its rewards; a chapter that is not
  // claimable answers the general alone; none for an unbonded name.
  std::shared_ptr<BiographyResp> Claim(const std::string& name, int32_t id);
  std::shared_ptr<UseGiftResp> UseGift(const std::string& name, const std::string& gift, int32_t count);
};

}  // namespace sample
