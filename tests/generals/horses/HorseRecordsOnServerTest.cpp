// The horse records against the sample server: a refused talent refresh through the request
// catalogue merges the player and the bag before the caller hears of it; every command of the
// horse windows' table goes out enciphered with its request record (the break-up with its empty
// list) and hands back its reply, a network failure offers the retry dialog and calls nothing of
// the window; and the replies' parts go into the caches in place.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/ConquestTavernFixture.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Horses.h"

namespace {

using catalogue_test::CatalogueTest;

std::shared_ptr<NimblyWuJiang> General(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

class HorseRecordsOnServer : public conquest_test::ConquestTavernTest {
 protected:
  // Sends one command of the table with a request, answers it with the reply and checks the
  // request on the wire, the reply handed back and the request's flags.
  template <class TReq, class TResp>
  void RoundTrip(const HorseCommand<TReq, TResp>& command, std::shared_ptr<TReq> req, const TResp& reply) {
    const std::string url(command.url);
    SCOPED_TRACE(url);
    Reply(url, reply);
    std::shared_ptr<TResp> got;
    horses::Send(command, req, [&](std::shared_ptr<TResp> r) { got = std::move(r); });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(plat::proto::Diff(*got, reply), "");
    const auto sent = SentCommands().back();
    EXPECT_EQ(sent.command, url);
    EXPECT_TRUE(sent.deciphered);
    EXPECT_EQ(sent.includeOther, "True");
    auto onWire = sent.Decode<TReq>();
    ASSERT_TRUE(onWire);
    EXPECT_EQ(plat::proto::Diff(*onWire, *req), "");
    EXPECT_GT(colliderShown, 0) << "the loading collider";
    ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
  }
};

TEST_F(HorseRecordsOnServer, ARefusedTalentRefreshMergesThePlayerAndTheBagBeforeTheCallerHearsOfIt) {
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("horse_talent_scroll", 4)});
  const auto cachedPlayer = wrapper->playerInfo;
  struct Case {
    int32_t refreshCount;
    int32_t status;
    int32_t scrolls;
    size_t outcomes;
  } const cases[] = {{0, 3, 10, 0}, {2, 0, 8, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refreshCount);
    wrapper->playerInfo->Level = 5;
    int32_t levelSeen = -1, scrollsSeen = -1;
    std::shared_ptr<NimblyHorseTalentRefreshResp> reply;
    wrapper->NimblyRefreshHorseTalent(
        "ZhaoYun", {1}, c.refreshCount,
        [&](std::shared_ptr<NimblyHorseTalentRefreshResp> r) {
          reply = r;
          levelSeen = wrapper->playerInfo->Level;
          scrollsSeen = BagCount("horse_talent_scroll");
        },
        nullptr);
    ASSERT_TRUE(StepUntil([&] { return reply != nullptr; }));
    EXPECT_EQ(reply->status, c.status);
    EXPECT_EQ(reply->refreshResults.size(), c.outcomes);
    EXPECT_EQ(levelSeen, 30) << "the player was copied first";
    EXPECT_EQ(scrollsSeen, c.scrolls) << "the bag was merged first";
    EXPECT_EQ(wrapper->playerInfo, cachedPlayer) << "copied into the cached record";
  }
}

TEST_F(HorseRecordsOnServer, TheHorseCommandsGoOutWithTheirRecordsAndAFailureOffersTheRetryDialog) {
  namespace hc = horse_commands;
  auto accept = std::make_shared<ServerAccept>();
  accept->accStr = "p-42";
  NimblyInitHorseResp state;
  state.maxLevel = 60;
  auto hay = std::make_shared<NimblyFodder>();
  hay->fodderName = "fodder_hay";
  hay->count = 7;
  state.fodders = {hay};
  auto horse = std::make_shared<NimblyHorseBase>();
  horse->horseId = 9;
  horse->horseName = "horse_chitu";
  horse->owner = "ZhaoYun";
  state.horses = {horse};
  RoundTrip(hc::initHorse, accept, state);

  auto breakup = std::make_shared<NimblyHorseBreakupReq>();
  breakup->wuJiang = "ZhaoYun";
  NimblyHorseBreakupResp broken;
  broken.status = 2;
  RoundTrip(hc::horseBreakup, breakup, broken);
  // The material list is never filled: the break-up writes the rider alone.
  EXPECT_EQ(game.CommandsNamed("horseBreakup").back().plaintext,
            (plat::Bytes{0x0a, 7, 'Z', 'h', 'a', 'o', 'Y', 'u', 'n'}));

  auto detailReq = std::make_shared<NimblyHorseDetailReq>();
  detailReq->horseId = 9;
  NimblyHorseDetailPB detail;
  detail.id = 9;
  detail.horseName = "horse_chitu";
  RoundTrip(hc::horseDetail, detailReq, detail);

  auto quick = std::make_shared<NimblyQuickHorseConciseReq>();
  quick->wuJiangName = "ZhaoYun";
  quick->expectLife = 800;
  quick->isAutoAwake = true;
  quick->count = 20;
  NimblyHorseConciseResp concise;
  concise.status = 4;
  RoundTrip(hc::quickHorseConcise, quick, concise);

  auto batch = std::make_shared<NimblyBatchHorseDecomposeReq>();
  batch->horseType = {2, 3};
  NimblyBatchHorseDecomposeResp batchReply;
  batchReply.horseId = {4, 5, 6};
  RoundTrip(hc::horseDecomposeBatch, batch, batchReply);

  // Without a session holder or a request, nothing goes out.
  const size_t before = game.Commands().size();
  horses::Send(hc::horseDetail, std::shared_ptr<NimblyHorseDetailReq>(), [](auto) {});
  EXPECT_TRUE(log().Contains("horseDetail: no request record; nothing sent"));
  ExpectNothingSent();
  EXPECT_EQ(game.Commands().size(), before);

  // A failure: the retry dialog; the window has no error callback to hear of it.
  auto unload = std::make_shared<NimblyUnloadHorseReq>();
  unload->wuJiang = "ZhaoYun";
  auto eat = std::make_shared<NimblyEatFodderReq>();
  eat->wuJiang = "ZhaoYun";
  eat->fodderName = "fodder_hay";
  auto compound = std::make_shared<NimblyHorseCompoundReq>();
  compound->horseName = "horse_dilu";
  auto souls = std::make_shared<NimblyHorseSoulCountReq>();
  souls->horseName = "horse_dilu";
  auto ignore = [](auto) {};
  ExpectFailuresEndByFlags({
      {"initHorse", FailureEnd::RetryDialog, [&](auto&, auto) { horses::Send(hc::initHorse, accept, ignore); }, false},
      {"unloadHorse", FailureEnd::RetryDialog, [&](auto&, auto) { horses::Send(hc::unloadHorse, unload, ignore); }, false},
      {"eatFodder", FailureEnd::RetryDialog, [&](auto&, auto) { horses::Send(hc::eatFodder, eat, ignore); }, false},
      {"horseCompound", FailureEnd::RetryDialog, [&](auto&, auto) { horses::Send(hc::horseCompound, compound, ignore); },
       false},
      {"checkHorseSoulCount", FailureEnd::RetryDialog,
       [&](auto&, auto) { horses::Send(hc::checkHorseSoulCount, souls, ignore); }, false},
  });
}

TEST_F(HorseRecordsOnServer, AReplysGeneralsPlayerAndItemsGoIntoTheCachesInPlace) {
  auto held = wrapper->wuJCache.NimblyUpdateWuJiangDetail(General("ZhaoYun", 1));
  auto other = wrapper->wuJCache.NimblyUpdateWuJiangDetail(General("MaChao", 1));
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("horse_concise", 3), Item("fodder_hay", 1)});
  const auto player = wrapper->playerInfo;

  NimblyEquipHorseResp equipped;
  equipped.wuJiang = General("ZhaoYun", 11);
  equipped.anotherWuJiang = General("MaChao", 12);
  horses::StoreReply(*wrapper, equipped);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhaoYun"), held);
  EXPECT_EQ(held->currentExp, 11);
  EXPECT_EQ(other->currentExp, 12);

  // The single re-roll stores the player and the item, not the general.
  NimblyHorseConciseResp concise;
  concise.item = Item("horse_concise", 0);
  concise.playerInfo = std::make_shared<NimblyPlayerInfo>();
  concise.playerInfo->Level = 44;
  concise.wuJiang = General("ZhaoYun", 99);
  horses::StorePlayerAndBag(*wrapper, concise);
  EXPECT_EQ(BagCount("horse_concise"), -1) << "a count of 0 leaves the bag";
  EXPECT_EQ(wrapper->playerInfo, player);
  EXPECT_EQ(player->Level, 44);
  EXPECT_EQ(held->currentExp, 11);
  horses::StoreGenerals(*wrapper, concise);
  EXPECT_EQ(held->currentExp, 99);

  // A reply without its parts changes nothing.
  horses::StoreReply(*wrapper, NimblyChangeHorseResp());
  horses::StoreReply(*wrapper, NimblyHorseTalentCustomGetResp());
  EXPECT_EQ(held->currentExp, 99);
  EXPECT_EQ(BagCount("fodder_hay"), 1);
  EXPECT_EQ(player->Level, 44);
}

}  // namespace
