#include "AllContent.h"

#include <filesystem>
#include <vector>

#include "CountryContent.h"
#include "DescendantContent.h"
#include "GameServer.h"
#include "TestBattleContent.h"
#include "platform/proto/Record.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace sample {

namespace {

// The tower set-up's spear general, fallen at the sample gates of the whole server.
constexpr const char* kFallenDefender = "wujiang_jiangwei";

}  // namespace

AllContent::AllContent()
    : ladder(std::make_shared<ArenaGiftContent::Ladder>()),
      campaign(std::make_shared<ConquestContent::Campaign>()),
      bonds(std::make_shared<SampleBonds>()),
      crossArena(std::make_shared<CrossPvpContent::Arena>()),
      meleeArena(std::make_shared<MeleeContent::Arena>()),
      wangZheArena(std::make_shared<WangZheContent::Arena>()) {}

bool AllContent::LoadBattles(const Options& options, std::string* why) {
  std::string bad;
  auto fail = [&] {
    if (why) *why = bad;
    return false;
  };
  if (!options.battleFile.empty() && !battles.Load(options.battleFile, &bad)) return fail();
  std::filesystem::path dir = options.battleDir;
  if (dir.empty() && !options.battleFile.empty()) dir = std::filesystem::path(options.battleFile).parent_path();
  if (dir.empty()) return true;
  // A set-up of the folder, by the file name each module names it with.
  auto setUp = [&](const char* named) { return (dir / std::filesystem::path(named).filename()).string(); };
  return (challenge.Load(setUp(ChallengeContent::kTowerLevelFile), &bad) &&
          ladderBattle.Load(setUp(LadderBattleContent::kPvpSetupFile), &bad) &&
          legion.War().Load(setUp(LadderBattleContent::kPvpSetupFile), &bad) &&
          timed.LoadRobbery(setUp(LadderBattleContent::kPvpSetupFile), &bad) &&
          campaign->LoadBattle(setUp(ConquestContent::kBarrierBattleFile), &bad)) ||
         fail();
}

void AllContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  // The main sync's own pay route stays: the shop's (the host's own payment) has the client check
  // its orders through the host at the start, which the headless host does not offer.
  const auto payType = r.payType;
  shop.ShapeMainSync(r);
  r.payType = payType;
  store.ShapeMainSync(r);
  conditionGifts.ShapeMainSync(r);
  onlineGifts.ShapeMainSync(r, kOnlineGiftWait);
  rewardHub.ShapeMainSync(r);
  buyCounts.ShapeMainSync(r);
  DescendantContent::AddMentors(r);
  // The generals can rise in stars: below the top star the star-up panel sends its star-up.
  if (r.sysInfo) r.sysInfo->maxWuJiangStar = kMaxWuJiangStar;
  // The timed bosses as the challenge modes hold them: both open (see Register).
  challenge.CopyLimitBossInto(r);
  r.mowang = challenge.MoWang().resp;
}

void AllContent::RideFeedableHorse() {
  std::vector<NimblyHorseBase> horses = items.Horses();
  for (NimblyHorseBase& h : horses) {
    const std::shared_ptr<NimblyWuJiang> rider = h.owner.empty() ? nullptr : items.General(h.owner);
    if (!rider || !rider->horse || rider->horse->id != h.horseId || rider->horse->level < 2) continue;
    h.level = --rider->horse->level;
    rider->horse->canBreakup = false;
    items.SetGeneral(*rider);
  }
  items.SetHorses(horses);
}

bool AllContent::Register(GameServer& game, const Options& options, std::string* why) {
  if (!LoadBattles(options, why)) return false;
  const std::shared_ptr<const LevelInfo> pve = battles.pveLevel();

  // The start-up: the main sync (with the chat window's and the friends' commands), the logins,
  // a new character, the payment orders and their checks.
  mainSync.SetAdjust([this](NimblyMainPBRespExt& r) { ShapeMainSync(r); });
  mainSync.SetActivityHub(true);
  mainSync.Register(game);
  logins.Register(game);
  creation.Register(game);
  orders.Register(game);
  orderChecks.Register(game);
  tutorial.Register(game);
  accounts.Register(game);
  daily.UseSampleMailbox();
  daily.Register(game);

  // The battles and the modes.
  if (pve) battles.Register(game);
  TestBattleContent::Register(game, options.developer, pve);
  idle.Register(game, options.developer, pve);
  ladderBattle.Register(game);
  stageSweeps.Register(game, pve);
  // The timed bosses are open for the whole of a run: the world boss within its fight time, the
  // limited boss within its first battle window; each offers the player's main formation.
  const std::shared_ptr<NimblyFormation> formation = BuildMainSync()->resp->formation;
  challenge.ShapeMoWang([&](MoWangState& s) {
    s.resp->timesup = true;
    if (formation) s.resp->formation = plat::proto::Clone(*formation);
  });
  challenge.ShapeLimitBoss([&](LimitBossState& s) {
    if (formation) s.resp->formation = plat::proto::Clone(*formation);
    s.resp->startTime = 0;
    if (!s.resp->times.empty() && s.resp->times.front()) s.resp->times.front()->startTime = 0;
  });
  // At the pass-by-pass gates the tower set-up's spear general has fallen: his job's state table
  // names 16 clips, which a battle does not animate (an error line), and a gate's battle fields
  // only its living defenders.
  challenge.ShapeGuoGuan([](GuoGuanState& s) {
    if (!s.info) return;
    for (const auto& run : {s.info->normal, s.info->hard})
      for (const auto& gate : run ? run->guanQias : decltype(run->guanQias){})
        for (const auto& e : gate ? gate->enemies : decltype(gate->enemies){})
          if (e && e->name == kFallenDefender) e->isDead = true;
  });
  challenge.Register(game);
  timed.Register(game);
  explore.Register(game);
  cityDefence.Register(game, pve);
  WangZheContent::Register(game, pve, wangZheArena);
  // The cross-server rounds are fought on the ladder's set-up.
  if (!crossArena->level()) crossArena->SetLevel(ladderBattle.level());
  CrossPvpContent::Register(game, crossArena);
  MeleeContent::Register(game, meleeArena);

  // The legion (with its war), the country war and the descendants (CountryContent).
  legion.Register(game);
  // The legion boss is fought on the campaign's set-up.
  if (pve) legion.SetBossLevel(pve);
  // The country war in its day's fight phase, so that the lobby lets the player onto the map.
  CountryContent::Register(game, CountryContent::WarPhase::Fight);

  // The arena, gift and card claims, the conquest campaign, the bonds, the tavern, the yin-yang
  // growth, the array (whose fights use the campaign's set-up), the plain claims, the horse talents
  // and the general tools; the bag is the items module's.
  ArenaGiftContent::Register(game, ladder, /*plainBag=*/false);
  ConquestContent::Register(game, campaign);
  SwornContent::Register(game, bonds);
  TavernContent::Register(game);
  BaGuaContent::Register(game);
  BaZhenTuContent::Register(game, campaign);
  GiftClaimContent::Register(game);
  HorseTalentContent::Register(game, /*plainHorseGift=*/false);
  GeneralToolsContent::Register(game);

  // Generals, equipment, horses and the bag. The ridden horse stands a level below its first cap,
  // so that a unit of fodder feeds it.
  RideFeedableHorse();
  growth.Register(game);
  items.Register(game);
  items.RegisterBag(game);
  items.RegisterForge(game);
  items.RegisterBookTech(game);
  items.ServeHorseTalents(game);

  // The shop and the activities.
  shop.Register(game, orderChecks);
  store.Register(game);
  buyGift.Register(game);
  buyGift.Orderable(shop);
  conditionGifts.Register(game, shop);
  onlineGifts.Register(game);
  rewardHub.Register(game);
  buyCounts.Register(game);
  activityClaims.Register(game);
  roulette.Register(game);
  donation.Register(game);
  goalTasks.Register(game);
  dropGuide.Register(game);
  return true;
}

}  // namespace sample
