// The battle-end records: the result's bytes against libprotobuf (every field at its default, the
// drop list, the optional lists of the reply body absent when empty), the damage record's healing,
// the end records' copies of every field, the scripts' end record that never writes the in-memory
// end, and the in-memory end's JSON.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/Generals.h"

namespace {

using B = plat::Bytes;
using records_test::ExpectGolden;
using records_test::Join;
using records_test::kMinusOne;
using records_test::Oracle;

const B kZeroFloat = {0, 0, 0, 0};

TEST(BattleEndRecords, GoldenBytesAgreeWithLibprotobuf) {
  NimblyBattleEndResp fresh;
  EXPECT_TRUE(fresh.wuJiangs.empty() && fresh.items.empty());
  const B freshBytes = Join({{0x08, 0, 0x10, 0, 0x18, 0, 0x20, 0, 0x2d}, kZeroFloat, {0x35}, kZeroFloat,
                             {0x38, 0, 0x50, 0, 0x58, 0, 0x60, 0, 0x68, 0}});
  ExpectGolden(fresh, freshBytes);

  NimblyBattleEndResp result;
  result.playerNewLevel = 43;
  result.newPlayerExpRate = 0.5f;
  result.isWin = true;
  auto general = std::make_shared<NimblyBattleEndWuJiang>();
  general->name = "g";
  general->expAdd = 7;
  general->newExpRate = 1.0f;
  general->addNum = -1;  // no kill gain is shown
  general->killLevel = 2;
  result.wuJiangs.push_back(general);
  auto drop = std::make_shared<BattleDropItem>();
  drop->name = "x";
  drop->count = 2;
  result.items.push_back(drop);
  result.star = 3;
  const B generalBytes =
      Join({{0x0a, 1, 'g', 0x10, 0, 0x18, 0, 0x20, 7, 0x2d}, kZeroFloat, {0x35, 0x00, 0x00, 0x80, 0x3f},
            {0x38, 0, 0x40, 0, 0x48, 0, 0x50}, kMinusOne, {0x58, 2, 0x60, 0}});
  ASSERT_EQ(generalBytes.size(), 40u);
  const B resultBytes =
      Join({{0x08, 0, 0x10, 0, 0x18, 0, 0x20, 43, 0x2d}, kZeroFloat, {0x35, 0x00, 0x00, 0x00, 0x3f}, {0x38, 1},
            {0x42, 40}, generalBytes, {0x4a, 5, 0x0a, 1, 'x', 0x10, 2}, {0x50, 0, 0x58, 0, 0x60, 0, 0x68, 3}});
  ExpectGolden(result, resultBytes);

  // The reply body: the three optional lists write nothing while empty.
  NimblyBattleEndRespExt ext;
  EXPECT_TRUE(ext.wuJiangDetails.empty() && ext.infos.empty() && ext.packageItems.empty());
  ext.resp = std::make_shared<NimblyBattleEndResp>(fresh);
  ext.playerInfo = std::make_shared<NimblyPlayerInfo>();
  const B player = plat::proto::Encode(*ext.playerInfo);
  ExpectGolden(ext, Join({{0x0a, static_cast<uint8_t>(freshBytes.size())}, freshBytes,
                          {0x12, static_cast<uint8_t>(player.size())}, player}));

  // The damage of one general with its healing.
  NimblyHurtRecordItem hurt;
  hurt.wuJiangName = "h";
  hurt.hurt = 5;
  hurt.skillTotalDams = {1, 2};
  hurt.totalTreatmen = 9;
  ExpectGolden(hurt, {0x0a, 1, 'h', 0x10, 5, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 1, 0x30, 2, 0x38, 0, 0x40, 9});

  // The scripts' end report: the in-memory end has no wire form and is never written.
  NimblyBattleEndPBForLua report;
  report.info = std::make_shared<BattleEndInfo>();
  report.info->url = "PVEBattle";
  auto kill = std::make_shared<KillWuJiangItem>();
  kill->wuJiang = "k";
  kill->killCount = 4;
  report.killItems.push_back(kill);
  report.duration = 61;
  ExpectGolden(report, {0x12, 5, 0x0a, 1, 'k', 0x10, 4, 0x18, 61});
  auto decoded = plat::proto::Decode<NimblyBattleEndPBForLua>(plat::proto::Encode(report));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->info, nullptr);
  EXPECT_EQ(Oracle::Get().schemaText.find("BattleEndInfo"), std::string::npos) << "no schema of the in-memory end";

  NimblyBattleEndRespForLua forLua;
  forLua.resp = "r";
  ExpectGolden(forLua, {0x0a, 1, 'r'});
}

// The end records' CopyFrom is the plain copy of every field.
TEST(BattleEndRecords, EndRecordsCopyEveryField) {
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  auto check = [&oracle](auto typed) {
    using T = typename decltype(typed)::element_type;
    SCOPED_TRACE(T::Schema().name);
    const B bytes = Oracle::Serialize(*oracle.Filled(T::Schema()));
    auto src = plat::proto::Decode<T>(bytes);
    ASSERT_TRUE(src);
    T dst;
    dst.CopyFrom(*src);
    EXPECT_EQ(plat::proto::Diff(dst, *src), "");
    EXPECT_EQ(plat::proto::Encode(dst), bytes);
  };
  check(std::shared_ptr<KillWuJiangItem>());
  check(std::shared_ptr<BattleDropItem>());
  check(std::shared_ptr<NimblyBattleEndWuJiang>());
}

// The in-memory end as JSON: every field by name, the start request by its type, the entries'
// widths kept (a 64-bit loss past the 32-bit range), a script start's request bytes as Base64.
TEST(BattleEndRecords, TheEndOfABattleIsWrittenAsJsonByFieldName) {
  auto end = std::make_shared<BattleEndInfo>();
  end->url = "PVEBattle";
  end->isWin = true;
  auto start = std::make_shared<NimblyStartPVEPB>();
  start->daguanID = 1;
  end->info = plat::Value(start);
  auto player = std::make_shared<PlayerInfoOnBattleEnd>();
  player->name = "guanyu";
  player->bloodLoss = 12000;
  player->alive = false;
  player->skillTotalDams = {10, 20};
  end->playerInfo.push_back(player);
  auto enemy = std::make_shared<EnemyInfoOnBattleEnd>();
  enemy->name = "caocao";
  enemy->bloodLoss = 5'000'000'000;
  enemy->flockId = 1;
  enemy->isWujiang = true;
  end->enemyInfo.push_back(enemy);
  end->nowEnemyFlockId = 1;

  const nlohmann::json j = ToJson(*end);
  EXPECT_EQ(j.at("url"), "PVEBattle");
  EXPECT_EQ(j.at("isWin"), true);
  EXPECT_EQ(j.at("info").at("type"), "NimblyStartPVEPB");
  EXPECT_EQ(j.at("info").at("record").at("daguanID"), 1);
  EXPECT_EQ(j.at("playerInfo").at(0).at("bloodLoss"), 12000);
  EXPECT_EQ(j.at("playerInfo").at(0).at("skillTotalDams"), nlohmann::json({10, 20}));
  EXPECT_EQ(j.at("playerInfo").at(0).size(), 11u);
  EXPECT_EQ(j.at("enemyInfo").at(0).at("bloodLoss").get<int64_t>(), 5'000'000'000);
  EXPECT_EQ(j.at("enemyInfo").at(0).size(), 15u);
  EXPECT_EQ(j.at("nowEnemyFlockId"), 1);
  EXPECT_EQ(j.at("alivePlayerCnt"), 0);
  EXPECT_EQ(j.at("bSkip"), false);
  EXPECT_EQ(j.size(), 8u);
  // The same request object travels: the end holds the start request itself.
  EXPECT_EQ(end->info.As<NimblyStartPVEPB>(), start);

  end->info = plat::Value(plat::Bytes{8, 1});
  EXPECT_EQ(ToJson(*end).at("info"), "CAE=");
  end->info = plat::Value();
  EXPECT_TRUE(ToJson(*end).at("info").is_null());
  EXPECT_NE(ToJsonText(*end).find("\"url\": \"PVEBattle\""), std::string::npos);
}

}  // namespace
