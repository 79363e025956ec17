// Decoding the main sync reply of a grown player: 150 generals (summaries and full records),
// 300 bag items, 40 chapters of 10 stages, 50 fight souls, 20 mails and the server limits.
//   Ours: microseconds per Decode<NimblyMainPBRespExt> into fresh records.
//   libprotobuf: the generated code of the same schema parsing the same bytes into a fresh message.
// The interleaved run alternates the two and gives the ratio ours / libprotobuf (target: at most
// 1.0), repeated on the last line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/proto/Record.h"
#include "records.pb.h"
#include "records/AllRecords.h"

namespace {

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// There are 97 distinct names and counts from 1 to 13: Reward(100) is "item_3" with a count of 10.
std::shared_ptr<NimblyRewardItem> Reward(int i) {
  auto r = Make<NimblyRewardItem>();
  r->itemName = "item_" + std::to_string(i % 97);
  r->count = i % 13 + 1;
  return r;
}

// Writes into a detail record the caller already has and leaves its other fields alone. For i = 75
// it sets star 3, level 55, "weapon_model_35" and life 1275.
void FillAttr(NimblyEquipAttrDetail& d, int i) {
  d.star = i % 6;
  d.level = 40 + i % 30;
  d.modelName = "weapon_model_" + std::to_string(i % 40);
  d.life = 1200 + i;
  d.hurt = 300 + i;
  d.normalDefense = 120 + i;
  d.magicDefense = 110 + i;
  d.hitRate = 95;
  d.dodge = 12;
  d.crit = 30;
  d.breakLevel = i % 5;
}

// Fills one full general from its index. Nested records such as detail, weapon, horse and
// favorInfo->swornInfo are written through without being created here, so a default-constructed
// NimblyWuJiang must already own them.
std::shared_ptr<NimblyWuJiang> General(int i) {
  auto g = Make<NimblyWuJiang>();
  g->name = "wujiang_general_" + std::to_string(i);
  g->county = i % 4;
  g->height = 1.5f + static_cast<float>(i % 5) * 0.1f;
  g->currentExp = 1000 * i;
  g->nextLevelExp = 50000;
  *g->detail = NimblyWuJiangAttrDetail();
  g->detail->level = 60;
  g->detail->life = 25000 + i;
  g->detail->fight = 120000 + i * 17;
  g->nextStarAttr->life = 27000;
  // The braced list compiles only while the three members have the same pointer type. The same
  // goes for the lists of details, materials and skills below.
  for (auto* e : {&g->weapon, &g->cloth, &g->accessory}) {
    (*e)->name = "equip_" + std::to_string(i);
    (*e)->owner = g->name;
    (*e)->nextLevelMoney = 3000;
    FillAttr(*(*e)->detail, i);
  }
  for (auto* d : {&g->nextBreakLevelWeapon, &g->nextLevelWeapon, &g->nextBreakupCloth, &g->nextLevelCloth,
                  &g->nextBreakupAcc, &g->nextLevelAccessory})
    FillAttr(**d, i + 1);
  for (auto* m : {&g->weaponMat1, &g->weaponMat2, &g->clothMat1, &g->clothMat2, &g->accMat1, &g->accMat2,
                  &g->activeSkillMat, &g->autoSkill1Mat, &g->autoSkill2Mat}) {
    (*m)->name = "material_" + std::to_string(i % 20);
    (*m)->needCount = 5;
  }
  // Counts the skills 1, 2, 3. The name is built before type++ runs, so the name's suffix and the
  // type agree: general 7's second skill is "skill_7_2" with type 2.
  int type = 1;
  for (auto* s : {&g->activeSkill, &g->autoSkill1, &g->autoSkill2}) {
    (*s)->name = "skill_" + std::to_string(i) + "_" + std::to_string(type);
    (*s)->type = type++;
    (*s)->owner = g->name;
    (*s)->detail->resName = (*s)->name;
    (*s)->detail->level = 30;
  }
  for (int k = 0; k < 3; ++k) {
    auto soul = Make<FightSoul>();
    soul->pos = k;
    // Unique across all generals because k stays below 10: general 149's last soul has id 1492.
    soul->soulItem->id = i * 10 + k;
    soul->soulItem->type = k + 1;
    soul->soulItem->level = 10;
    soul->soulItem->addVal = 3.5f;
    soul->needExp = 800;
    g->fightSouls.push_back(soul);
  }
  // Levels start at 1, and each asks for 100 more kills than the one before, up to 500 at level 5.
  for (int k = 1; k <= 5; ++k) {
    auto kill = Make<NimblyKillDetail>();
    kill->level = k;
    kill->killNum = k * 100;
    kill->life = k * 50;
    g->killDetails.push_back(kill);
  }
  g->killLevel = 2;
  // Lies between the 200 kills of level 2 and the 300 of level 3, which agrees with the killLevel
  // of 2 above.
  g->killNum = 250;
  g->horse->id = i;
  g->horse->horseName = "horse_" + std::to_string(i % 12);
  g->horse->level = 20;
  g->horse->lifeRate = 0.05f;
  for (int k = 0; k < 4; ++k) {
    auto t = Make<NimblyHorseTalentInfo>();
    t->talentId = 100 + k;
    t->talentName = "talent";
    t->pos = k;
    g->horse->horseTalent.push_back(t);
  }
  for (int k = 0; k < 7; ++k) {
    auto b = Make<NimblyBookTech>();
    b->techType = "book_" + std::to_string(k);
    b->level = 5;
    b->addVal = 0.125 * k;
    b->researchMat = "book_mat";
    // The material is added with its defaults, so the list holds one element in which nothing was
    // set.
    b->breakUpMats.push_back(Make<NimblyUseMaterial>());
    g->bookTechs.push_back(b);
  }
  g->favorInfo->curDegree = 300;
  g->favorInfo->swornInfo->curSwornLevel = 2;
  for (int k = 0; k < 2; ++k) {
    auto grade = Make<GradeInfo>();
    grade->type = k;
    grade->percent = 55.5f;
    g->fightGrades.push_back(grade);
  }
  g->factionSkill->factionSkillName = "talent_" + std::to_string(i % 8);
  g->factionSkill->factionSkillTotalAdd->fightRate = 1.5f;
  g->countryFightRate = 2.0f;
  auto weapon = Make<AttributeTeamAdd>();
  weapon->name = "lifePercent";
  weapon->addVal = 0.1f;
  g->magicWeapon.push_back(weapon);
  return g;
}

// Builds the whole reply as a tree of records. The contents are fixed, so the encoded size is the
// same in each run and the timings can be compared between runs.
std::shared_ptr<NimblyMainPBRespExt> GrownPlayer() {
  auto r = Make<NimblyMainPBRespExt>();
  r->resp = Make<NimblyMainPBResponse>();
  r->resp->playerInfo = Make<NimblyPlayerInfo>();
  r->resp->playerInfo->playerId = "1000234";
  r->resp->playerInfo->nickName = "player";
  r->resp->playerInfo->Level = 88;
  // Too large for 32 bits, so it exercises a 64-bit field with a real 64-bit value. The mail ids
  // below do the same.
  r->resp->playerInfo->silver = 123456789012LL;
  r->resp->formation = Make<NimblyFormation>();
  r->resp->formation->wuJiangs = {"wujiang_general_1", "wujiang_general_2", "wujiang_general_3"};
  for (int i = 0; i < 150; ++i) {
    auto full = General(i);
    auto base = Make<WuJiangBase>();
    base->CopyFrom(*full);
    // Set after CopyFrom, so that the copy can't overwrite it.
    base->soulCount = i;
    r->wuJiangs.push_back(base);
    r->wuJiangDetails.push_back(full);
  }
  for (int i = 0; i < 300; ++i) {
    auto item = Make<NimblyPackageItemInfo>();
    item->itemId = "item_" + std::to_string(i);
    item->itemType = i % 11;
    item->count = i % 50 + 1;
    item->price = 100;
    // Every tenth item carries three rewards, so 30 of the 300 items hold 90 rewards between them.
    if (i % 10 == 0)
      for (int k = 0; k < 3; ++k) item->rewardItems.push_back(Reward(i + k));
    r->packageItems.push_back(item);
  }
  for (int c = 0; c < 40; ++c) {
    auto index = Make<NimblyDaGuanIndex>();
    index->id = c + 1;
    // The first 30 chapters are passed and the last ten are not; their stages follow the same
    // rule.
    index->pass = c < 30;
    // The third status cycles through 0, 1 and 2 with the chapter: c = 4 gives {2, 2, 1}.
    index->boxStatusList = {2, 2, c % 3};
    r->pveDaGuanIndex.push_back(index);
    auto detail = Make<NimblyDaGuanDetail>();
    detail->info = Make<NimblyDaGuanInfo>();
    detail->info->id = c + 1;
    detail->info->star = 24;
    detail->info->boxStatusList = {2, 2, 1};
    for (int s = 1; s <= 10; ++s) {
      auto stage = Make<NimblyXiaoGuan>();
      stage->daguanID = c + 1;
      stage->id = s;
      stage->pass = c < 30;
      stage->leaveCount = 3;
      stage->totalCount = 3;
      stage->power = 6;
      stage->silver = 1200;
      stage->exp = 300;
      stage->dropItems = {"item_a", "soul_b", "item_c"};
      stage->star = 3;
      stage->fight = 50000 + c * 1000;
      detail->xiaoGuans.push_back(stage);
    }
    r->pveDaGuanDetails.push_back(detail);
  }
  for (int i = 0; i < 50; ++i) {
    auto soul = Make<FightSoulItem>();
    soul->id = i + 1;
    soul->type = i % 12;
    soul->star = i % 6 + 1;
    soul->addVal = 1.25f;
    r->fightSouls.push_back(soul);
  }
  r->mails = Make<NimblyPlayerMailInfo>();
  for (int i = 0; i < 20; ++i) {
    auto mail = Make<NimblyPlayerMailDetail>();
    mail->id = 9000000000LL + i;
    mail->title = "mail title";
    mail->content = "the content of a mail that rewards the player for something";
    mail->sender = "system";
    auto a = Make<NimblyAttachement>();
    a->ItemId = "item_x";
    a->ItemNum = 5;
    mail->attachements.push_back(a);
    r->mails->mails.push_back(mail);
  }
  r->sysInfo = Make<NimblySysInfo>();
  // The upper bound is included, so both lists get 16 entries, for VIP levels 0 to 15.
  for (int v = 0; v <= 15; ++v) {
    auto b = Make<NimblyBuyCount>();
    b->vip = v;
    r->sysInfo->buyCountList.push_back(b);
    auto info = Make<NimblyVIPLevelInfo>();
    info->vip = v;
    r->sysInfo->vipLevelInfos.push_back(info);
  }
  for (int i = 0; i < 40; ++i) {
    auto reward = Make<NimblyDaGuanReward>();
    reward->id = i + 1;
    // Neighbouring entries overlap in content: Reward(i + 1) comes second here and first in the
    // next entry, but as a separate object each time.
    reward->rewardItems = {Reward(i), Reward(i + 1)};
    r->sysInfo->daGuanRewards.push_back(reward);
  }
  r->sysInfo->showWuJiangs = {"wujiang_a", "wujiang_b", "wujiang_c"};
  // This record is present but keeps its defaults, unlike signInitResp, which gets its 30 days
  // below.
  r->lookForInit = Make<NimblyLookForInitResp>();
  r->signInitResp = Make<SignInitResp>();
  for (int d = 1; d <= 30; ++d) {
    auto s = Make<SignReward>();
    s->day = d;
    s->rewardItem->itemName = "item_sign";
    r->signInitResp->signRewards.push_back(s);
  }
  r->weekActivities = std::vector<bool>(16, true);
  r->nextPassRewardLevelId = {21, 105, 212};
  r->serverTime = 1766000000000LL;
  // One long string among many small fields, which a decoder can copy in one piece.
  r->luaPbInfo = std::string(2000, 'Q');
  return r;
}

// Encodes the reply on the first call and keeps only the bytes; the record tree is freed once it
// is encoded. main makes that first call before any benchmark runs, so none of them times the
// building. The reference stays valid until the program exits.
const std::string& ReplyBytes() {
  static const std::string bytes = [] {
    plat::Bytes b = plat::proto::Encode(*GrownPlayer());
    return std::string(b.begin(), b.end());
  }();
  return bytes;
}

void BM_MainSyncDecode_Ours(benchmark::State& state) {
  const std::string& bytes = ReplyBytes();
  for (auto _ : state) {
    // The string_view hands over the shared bytes without copying them, so no copy is added to the
    // measured time.
    auto reply = plat::proto::Decode<NimblyMainPBRespExt>(std::string_view(bytes));
    // SkipWithError stops further iterations but doesn't leave the current one. The line after it
    // still runs, and get() then merely yields a null pointer.
    if (!reply) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(reply.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MainSyncDecode_Ours)->Unit(benchmark::kMicrosecond);

void BM_MainSyncDecode_Libprotobuf(benchmark::State& state) {
  const std::string& bytes = ReplyBytes();
  for (auto _ : state) {
    // Created anew in each iteration, so its allocation and destruction are counted, as they are
    // for our record.
    auto reply = std::make_unique<nimbly_pb::NimblyMainPBRespExt>();
    if (!reply->ParseFromString(bytes)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(reply.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MainSyncDecode_Libprotobuf)->Unit(benchmark::kMicrosecond);

// The two decodes alternated within one loop, so that the load of a shared machine weighs on both
// alike; each side's time includes freeing what it decoded.
void BM_MainSyncDecode_Interleaved(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& bytes = ReplyBytes();
  // Totals over all iterations, kept apart from the time the library itself reports, which covers
  // both decodes together.
  Clock::duration ours{}, theirs{};
  auto decodeOurs = [&] {
    auto t0 = Clock::now();
    auto reply = plat::proto::Decode<NimblyMainPBRespExt>(std::string_view(bytes));
    benchmark::DoNotOptimize(reply.get());
    // Freed explicitly before the clock is read. Left to the end of the lambda, the destruction
    // would fall outside the measured interval.
    reply.reset();
    ours += Clock::now() - t0;
  };
  auto decodeTheirs = [&] {
    auto t0 = Clock::now();
    auto reply = std::make_unique<nimbly_pb::NimblyMainPBRespExt>();
    reply->ParseFromString(bytes);
    benchmark::DoNotOptimize(reply.get());
    reply.reset();
    theirs += Clock::now() - t0;
  };
  // The order swaps in each iteration, so that neither side always runs second, on caches the
  // other has just warmed. Over an odd number of iterations ours goes first once more than
  // libprotobuf.
  bool oursFirst = true;
  for (auto _ : state) {
    if (oursFirst) {
      decodeOurs();
      decodeTheirs();
    } else {
      decodeTheirs();
      decodeOurs();
    }
    oursFirst = !oursFirst;
  }
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / n;
  const double theirsUs = std::chrono::duration<double, std::micro>(theirs).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["libprotobuf_us"] = theirsUs;
  // Both averages share the divisor n, so this is also the ratio of the totals: 900 us against
  // 1000 us gives 0.9.
  state.counters["ratio"] = oursUs / theirsUs;
}
BENCHMARK(BM_MainSyncDecode_Interleaved)->Unit(benchmark::kMicrosecond);

// Prints the usual table and then the ratio of the interleaved decodes.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Under repetitions the runs end with aggregates (mean, median, spread, coefficient of
    // variation): the ratio is the median's, else the plain run's.
    for (const auto& run : runs) {
      auto ratio = run.counters.find("ratio");
      // Benchmarks other than the interleaved one don't set this counter, so their runs are passed
      // over, as are failed ones.
      if (run.error_occurred || ratio == run.counters.end()) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // A plain run must not replace a median already found. Until there is one, the latest plain
      // run wins.
      if (run.run_type == Run::RT_Iteration && sawMedian_) continue;
      if (run.run_type == Run::RT_Aggregate) sawMedian_ = true;
      ratio_ = ratio->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // Zero means that no run supplied a ratio, for example when a filter left the interleaved
    // benchmark out; nothing is added then.
    if (ratio_ > 0) GetOutputStream() << "main sync decode, ours / libprotobuf: " << ratio_ << "\n";
  }

 private:
  double ratio_ = 0;
  // A member and not a local, because ReportRuns is called again for each further group of
  // results.
  bool sawMedian_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The two sides read the same bytes: check once that libprotobuf accepts them.
  nimbly_pb::NimblyMainPBRespExt check;
  // This call also builds the reply, before any timing starts.
  if (!check.ParseFromString(ReplyBytes())) return 1;
  RatioReporter reporter;
  // Takes the place of the default console reporter. Finalize is called from within this run, so
  // the ratio line is out before it returns.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
