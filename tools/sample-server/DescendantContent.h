#pragma once
// The sample descendant state behind "initChildInfo", "BuyChildPosCount", "setChildName" and
// "ApprenticWujiang" (registered by CountryContent), one per account and per registration. The main
// sync's sample player (kFamilyPlayer) starts with the family below; any other account starts with
// the two plain children "d1" and "d2", 4 slots and no purchase.
//
// The family, in this order (sex 1 unless said, picture variant 1 unless said):
//  - kGrowing "Xiao Yu": named newborn (stage 0) with kGrowingLeft ms of growth left;
//  - kNewborn: unnamed newborn (sex 2) whose timer runs;
//  - kWaiting: stage 1 without a master (variant 2; its image row has empty position cells);
//  - kTraining: stage 1 with master kMaster, progress 3/10;
//  - kStage2: stage 2 with kMaster, 10/10;
//  - kPosted: stage 3, 5/5, posted on the marriage market;
//  - kUnposted: stage 3 (sex 2), 5/5, not posted; its image key has no image row;
//  - kMarried1: stage 4 with partner kPartner1 (quality values 30 and 25);
//  - kMarried2: stage 4 with partner kPartner2, its own quality value 0 (partner 40).
// Every family member has mother "liubei", the owner "Sample" and aptitudes; kMarried2's partner has
// no owner name and no mother. The family has kFamilySlots slots and kFamilyBought purchases.
//
// "setChildName" names the held descendant (status 0) unless the name is kReservedName (status
// kRefusedStatus, the name unchanged); "ApprenticWujiang" gives it the chosen general as master
// (status 0) and answers that general with a mentor record holding it among 3 slots. Both answer
// an unknown descendant with a plain record of the id and the name or master asked for.
//
// Training (the family only; other accounts get `plain`'s answers): the family's counters hold kTrainCount of 5 counts and four books: kGoldBook (50
// gold), kSilverBook (1000 silver), kMaterialBook (2 of kBookMaterial) and kVipBook (VIP 9, 10 gold).
// "TrainChild" on a held descendant with a count left: progress +5 (stage 3 once it reaches the
// maximum), each aptitude +3, one count fewer; without a count status kRefusedStatus. "BuyTrainTimes"
// adds the counts bought unless more than 5 would have been bought since the refill (then status
// kRefusedStatus).
//
// "BuyChildPosCount" (type 0) for an account whose descendants were loaded in the same session: one
// more slot and purchase while fewer than kServerPurchaseCap purchases were made; beyond that the
// purchase is refused with status kRefusedStatus and the unchanged counts. Other sessions get the
// plain reply of 5 slots and 1 purchase.
//
// Masters (the family only; other accounts get `plain`'s answers): kMaster and kMaster2 carry the
// mentor records of SampleMentor, which the main sync does not send (a test attaches them to its
// generals with AddMentors). kMaster: title 2, mentor value 150, 1 slot bought, 2 of 3 slots used
// (kTraining and the married kMarried1), the graduated kGraduated, bonuses "attack" 12.7 (partner
// 5), "life" 300 (partner 0) and "defence" 8 (no partner entry). kMaster2: 1 of 2 slots (kStage2),
// bonus "attack" 3. "BuyMentorPos" adds a slot and a purchase to the master's record while fewer
// than kMentorPurchaseCap were bought (else status kRefusedStatus, the counts unchanged);
// "MentoringDisciple" moves a married current apprentice to the former ones (isLeaveMaster set) and
// answers the master's summary and full record of the sample main sync with the new mentor record;
// an unmarried or unknown apprentice is refused with kRefusedStatus.
//
// The marriage market (the family only; other accounts get `plain`'s answers). The family's price
// configuration: searchFloat 1; base prices type 0 at 100 + 10 x quality, type 1 at 50, type 2 at
// 200 + 10 x quality for the qualities 0-3; posting prices for every quality and the time types 0-2
// (type 3 left out) at 20 x (type + 1) with hideCost 30. The market holds postings of other players:
// kCandidate1 (quality 1, sex 2, accepting 1 and 2, 59 s left), kCandidate2 (quality 2, sex 2,
// accepting 2, 25 h left), kCandidate3 (quality 3, sex 1, accepting nothing), kCandidate0 (quality
// 0, sex 2, its owner "Player [D]" written like markup), kSameOwner (quality 2, sex 2, owned by
// "Sample" like the family). "SearchMarriageObject" answers the postings of the asked qualities
// (status 0 without a list when none match); "SearchSpecificObject" the posting of the typed id (or
// none). "PublishMarriageInfo" posts the held descendant (24 h, the accepted qualities, time type
// and id option asked for); "revokeChildInfo" takes a posting down (status kRefusedStatus when it
// was not posted). "GetMarriage" marries the held descendant to the posting (stage 4, the posting as
// partner, taken off the market) and raises the fight of kMarriageGeneral (the strongest sample
// general) by kMarriageFight in the full record it answers; an unknown posting is refused with
// kRefusedStatus.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "GameServer.h"

struct InitDescendant;
struct Mentor;
struct NimblyMainPBRespExt;

namespace sample {

struct DescendantContent {
  static constexpr const char* kFamilyPlayer = "1000234";
  // The family's mother: one of the sample player's bonded wives (SampleBonds), so that the sworn
  // window the descendant window opens for her finds her bond.
  static constexpr const char* kMother = "wujiang_sample_1";
  static constexpr const char* kGrowing = "c-growing";
  static constexpr const char* kNewborn = "c-newborn";
  static constexpr const char* kWaiting = "c-waiting";
  static constexpr const char* kTraining = "c-training";
  static constexpr const char* kStage2 = "c-stage2";
  static constexpr const char* kPosted = "c-posted";
  static constexpr const char* kUnposted = "c-unposted";
  static constexpr const char* kMarried1 = "c-married1";
  static constexpr const char* kMarried2 = "c-married2";
  static constexpr const char* kPartner1 = "p-partner1";
  static constexpr const char* kPartner2 = "p-partner2";
  static constexpr const char* kMaster = "wujiang_sample_0";
  static constexpr int64_t kGrowingLeft = ((1 * 60 + 2) * 60 + 3) * 1000;
  static constexpr int32_t kFamilySlots = 8;
  static constexpr int32_t kFamilyBought = 1;
  static constexpr int32_t kServerPurchaseCap = 2;
  static constexpr int32_t kRefusedStatus = 3;
  static constexpr const char* kReservedName = "Reserved";
  static constexpr int32_t kTrainCount = 3;
  static constexpr const char* kGoldBook = "book_gold";
  static constexpr const char* kSilverBook = "book_silver";
  static constexpr const char* kMaterialBook = "book_material";
  static constexpr const char* kVipBook = "book_vip";
  static constexpr const char* kBookMaterial = "item_trainbook";
  static constexpr const char* kMaster2 = "wujiang_sample_1";
  static constexpr const char* kGraduated = "c-graduated";
  static constexpr int32_t kMentorPurchaseCap = 2;
  static constexpr const char* kCandidate0 = "m-q0";
  static constexpr const char* kCandidate1 = "m-q1";
  static constexpr const char* kCandidate2 = "m-q2";
  static constexpr const char* kCandidate3 = "m-q3";
  static constexpr const char* kSameOwner = "m-same-owner";
  static constexpr int32_t kMarriageFight = 1000;
  static constexpr const char* kMarriageGeneral = "wujiang_sample_7";

  // A fresh copy of the family.
  static std::shared_ptr<InitDescendant> Family();
  // A fresh mentor record of kMaster or kMaster2; null for any other general.
  static std::shared_ptr<Mentor> SampleMentor(const std::string& general);
  // Gives the main sync's summaries and full records of kMaster and kMaster2 their mentor records.
  static void AddMentors(NimblyMainPBRespExt& sync);
  // The handlers over one per-account state; `plain` answers "TrainChild" and "BuyTrainTimes" for
  // the accounts whose descendants this state does not hold (and "BuyMentorPos" and
  // "MentoringDisciple" for the other accounts).
  static void Register(GameServer& server, std::map<std::string, GameServer::Handler> plain = {});
};

}  // namespace sample
