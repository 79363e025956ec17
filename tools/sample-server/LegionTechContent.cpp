// The sample legion's research: its technologies and the two research commands (LegionContent.h).
#include <string>
#include <utility>

#include "GameServer.h"
#include "LegionContent.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "records/SessionCore.h"

namespace sample {

namespace {

constexpr const char* kTokenItem = "item_xiaohao_lingpaiyanjiu";
// Experience for one research before the multiplier: 20 normally, 40 when doubled.
constexpr int32_t kGain = 20;
constexpr double kBonusPerLevel = 0.01;

std::shared_ptr<NimblyLegionResearch> Offer(int32_t type, int32_t left, int32_t total, int32_t price) {
  auto o = std::make_shared<NimblyLegionResearch>();
  o->researchType = type;
  o->leaveCount = left;
  o->totalCount = total;
  o->needVal = price;
  return o;
}

// The bonuses follow from the level: level 2 gives an addVal of 0.02 and a nextAddVal of 0.03. The
// legion's cap of 6 lies below maxLevel, so it is the one that stops a technology first.
std::shared_ptr<NimblyLegionTech> Tech(const std::string& type, int32_t level) {
  auto t = std::make_shared<NimblyLegionTech>();
  t->techType = type;
  t->level = level;
  t->maxLevel = 10;
  t->needLegionLevel = 1;
  t->exp = 40;
  t->needExp = 100;
  t->addVal = kBonusPerLevel * level;
  t->nextAddVal = kBonusPerLevel * (level + 1);
  t->currentLegionMaxTechLevel = 6;
  // The offers are made anew for each technology, so using one up leaves the same offer of the
  // others untouched.
  t->researchs = {Offer(NimblyLegionResearchType::Contribution, 10, 10, LegionContent::kTechContributionPrice),
                  Offer(NimblyLegionResearchType::Gold, 10, 10, LegionContent::kTechGoldPrice),
                  Offer(NimblyLegionResearchType::Token, 10, -1, 1)};
  return t;
}

std::shared_ptr<NimblyLegionTechResp> SampleTechs() {
  auto all = std::make_shared<NimblyLegionTechResp>();
  using T = NimblyLegionTechType;
  // The special cases below address entries by position (first, second, last), so reordering this
  // list moves them to other technologies.
  for (const char* type : {T::FrontLife, T::BackLife, T::FrontHurt, T::BackHurt, T::FrontHit, T::BackHit, T::FrontDodge,
                           T::BackDodge, T::FrontCrit, T::BackCrit, T::HuBao, T::XianRen})
    all->techs.push_back(Tech(type, 2));
  all->techs[0]->level = 3;  // frontlife: one research of 40 fills the bar past the top
  all->techs[0]->exp = 80;
  // Tech() worked out the bonuses for level 2, so they are set again here to match level 3.
  all->techs[0]->addVal = 0.03;
  all->techs[0]->nextAddVal = 0.04;
  all->techs[1]->level = 10;  // backlife: at its maximum
  all->techs[1]->currentLegionMaxTechLevel = 10;
  all->techs[1]->exp = 0;
  all->techs.back()->needLegionLevel = 5;  // xianren: above the legion's level
  return all;
}

}  // namespace

// Until something creates techs_, this returns a fresh sample without storing it, which lets the
// method stay const.
std::shared_ptr<NimblyLegionTechResp> LegionContent::Techs() const {
  std::lock_guard<std::mutex> lock(mu_);
  return techs_ ? plat::proto::Clone(*techs_) : SampleTechs();
}

// The callback runs with mu_ held, so it must not call Techs() or another method that locks. Its
// changes stay in techs_ for later requests.
void LegionContent::ShapeTechs(const std::function<void(NimblyLegionTechResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (!techs_) techs_ = SampleTechs();
  shape(*techs_);
}

// One research step, with mu_ held by the caller. The checks run from legion level through the two
// level caps and the remaining count to the price, and nothing is charged or counted until all
// have passed.
void LegionContent::ResearchOnce(NimblyLegionTech& tech, int32_t researchType, int32_t& status, int32_t& multiple,
                                 int32_t& addExp) {
  multiple = 0;
  addExp = 0;
  std::shared_ptr<NimblyLegionResearch> offer;
  for (const auto& r : tech.researchs)
    if (r && r->researchType == researchType) offer = r;
  // Without a legion the level counts as 0, which refuses each technology that needs level 1 or
  // more.
  const int32_t legionLevel = legion_ && legion_->legionInfo ? legion_->legionInfo->level : 0;
  // Pointing at the balance lets one check and one subtraction serve all three currencies.
  int32_t* money = nullptr;
  if (researchType == NimblyLegionResearchType::Contribution) money = &player_->jt;
  if (researchType == NimblyLegionResearchType::Gold) money = &player_->gold;
  if (researchType == NimblyLegionResearchType::Token) money = &techTokens_;
  if (legionLevel < tech.needLegionLevel) {
    status = NimblyLegionResearchStatus::LegionLevelTooLow;
  } else if (tech.level >= tech.currentLegionMaxTechLevel) {
    status = NimblyLegionResearchStatus::CurrentLegionMaxTechLevel;
  } else if (tech.level >= tech.maxLevel) {
    // Reached only when the legion's cap lies above maxLevel. The sample's backlife has both at
    // 10, so the test before this one answers for it.
    status = NimblyLegionResearchStatus::MaxTechLevel;
  } else if (!offer || offer->leaveCount < 1) {
    // Covers a used-up offer as well as a research type the technology has no offer for.
    status = NimblyLegionResearchStatus::NoCount;
  } else if (!money || *money < offer->needVal) {
    status = NimblyLegionResearchStatus::MoneyNotEnough;
  } else {
    *money -= offer->needVal;
    // offer shares its object with tech.researchs, so the lower count shows in the technology sent
    // back.
    --offer->leaveCount;
    // Counts 0, 3 and 6 double the gain, the ones between do not. The counter is shared by all
    // technologies and both commands, and refused attempts do not advance it.
    multiple = researches_++ % 3 == 0 ? 2 : 1;
    addExp = kGain * multiple;
    tech.exp += addExp;
    status = NimblyLegionResearchStatus::AddExp;
    // Experience left over carries on: frontlife at level 3 with 80 gains 40, reaches 120, and
    // ends at level 4 with 20. A needExp of 0 must stay out, since it would raise the level to
    // maxLevel without using any experience.
    while (tech.needExp > 0 && tech.exp >= tech.needExp && tech.level < tech.maxLevel) {
      tech.exp -= tech.needExp;
      ++tech.level;
      tech.addVal = kBonusPerLevel * tech.level;
      tech.nextAddVal = kBonusPerLevel * (tech.level + 1);
      status = NimblyLegionResearchStatus::LevelUp;
    }
  }
}

void LegionContent::RegisterTech(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  // No lock here, because Techs() takes mu_ itself.
  server.Handle("InitLegionTech", [this](const Command&) { return Answer::Ok(*Techs()); });

  // The technology of the request (created from the sample on first use), null for a type not
  // listed; under mu_.
  auto find = [this](const std::string& type) -> std::shared_ptr<NimblyLegionTech> {
    if (!techs_) techs_ = SampleTechs();
    for (const auto& t : techs_->techs)
      if (t && t->techType == type) return t;
    return nullptr;
  };
  // Call it after the research and under mu_, so that count is what is left of the tokens.
  auto tokenItem = [this] {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = kTokenItem;
    item->count = techTokens_;
    return item;
  };

  server.Handle("LegionResearch", [this, find, tokenItem](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionResearchReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    std::shared_ptr<NimblyLegionTech> tech = find(req->techType);
    // An unknown technology is answered before TakeRefusal is asked, so a refusal waiting for this
    // command is not used up.
    if (!tech) return Answer::Code(909);
    NimblyLegionResearchResp reply;
    if (!TakeRefusal(cmd.name, reply.status)) ResearchOnce(*tech, req->researchType, reply.status, reply.multiple, reply.addExp);
    reply.tech = plat::proto::Clone(*tech);
    reply.playerInfo = plat::proto::Clone(*player_);
    reply.packageItem = tokenItem();
    return Answer::Ok(reply);
  });

  server.Handle("LegionResearchten", [this, find, tokenItem](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionResearchtenReq>();
    if (!req || !req->req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    std::shared_ptr<NimblyLegionTech> tech = find(req->req->techType);
    if (!tech) return Answer::Code(909);
    NimblyListLegionResearchResp reply;
    // This reply carries a status in each result and not one for the whole, so the refusal goes
    // through a local and becomes a single result.
    int32_t refusal = 0;
    if (TakeRefusal(cmd.name, refusal)) {
      auto r = std::make_shared<NimblyLegionResearchResult>();
      r->status = refusal;
      reply.results.push_back(r);
    } else {
      // A techcount of 0 or less gives no results, yet the technology, player and tokens are still
      // sent.
      for (int32_t i = 0; i < req->techcount; ++i) {
        auto r = std::make_shared<NimblyLegionResearchResult>();
        ResearchOnce(*tech, req->req->researchType, r->status, r->multiple, r->addExp);
        const bool gained = r->status == NimblyLegionResearchStatus::AddExp || r->status == NimblyLegionResearchStatus::LevelUp;
        reply.results.push_back(r);
        // The failed attempt is the last result. Asking for ten with 3 left on the offer, and
        // enough money and levels to go, gives four results, the fourth being NoCount.
        if (!gained) break;
      }
    }
    reply.tech = plat::proto::Clone(*tech);
    reply.playerInfo = plat::proto::Clone(*player_);
    reply.packageItem = tokenItem();
    return Answer::Ok(reply);
  });
}

}  // namespace sample
