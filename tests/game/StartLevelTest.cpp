// Starting a battle through the battle director against the sample server, on the real transport
// and the holder's real wiring, in simulated time: the server start reached from the holder (the
// fake loading before the request, the request's flags, the set-up handed on), the error dialog,
// the scripted levels read locally, the script and local starts with what they keep, the sequence
// start that keeps the scene, set-ups that cannot be used, the script start's failure, and the
// prologue level's stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "api/CatalogueHarness.h"
#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "core/GlobalDelegate.h"
#include "core/MsgDef.h"
#include "core/NimblyPlatformWrapper.h"
#include "game/GameWiring.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Scene.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "support/DirectorTrace.h"

namespace {

class StartLevel : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    std::string why;
    ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
    battles.Register(game);
    director = plat::SceneObject::Create("director")->AddComponent<LevelBehaviour>();
    ASSERT_EQ(LevelBehaviour::instance(), director);
    game::BindBattleStarts(*wrapper);
    SysDelegate::onBattleLoading = [this](float p) {
      progress.push_back(p);
      requestIdAtProgress.push_back(http->GenRequestID());
    };
    SysDelegate::hideBattleLoading = [this] { ++loadingScreenHidden; };
    GlobalDelegate::returnHome = [this] { ++wentHome; };
  }
  void TearDown() override {
    LevelBehaviour::ResetSeams();
    GlobalDelegate::Reset();
    LevelBehaviour::ResetInstance();
    CatalogueTest::TearDown();
  }

  // A battle scene object of the director, as a set-up would have loaded it.
  plat::LiveRef<plat::SceneObject> GiveScene() {
    plat::SceneObject* s = plat::SceneObject::Create("scene_pve_1");
    director->scene = plat::LiveRef<plat::SceneObject>(s);
    return plat::LiveRef<plat::SceneObject>(s);
  }
  static std::shared_ptr<NimblyStartPVEPB> Request() {
    auto r = std::make_shared<NimblyStartPVEPB>();
    r->daguanID = 1;
    r->xiaoguanID = 1;
    r->wuJiangs = {"guanyu", "liubei"};
    return r;
  }
  // The server answers the sample set-up with another scripted-level id.
  void AnswerSpecId(int32_t specId) {
    auto level = plat::proto::Clone(*battles.pveLevel());
    level->specId = specId;
    Reply("PVEBattle", *level);
  }
  bool Accepted(size_t n = 1) {
    return StepUntil([&] { return trace.levels.size() >= n || !dialogs.empty(); }) &&
           trace.levels.size() >= n;
  }
  // The dialogs of the start error: title, text and button exactly.
  std::vector<std::string> StartErrors() const {
    std::vector<std::string> out;
    for (const auto& d : dialogs)
      if (d.title == LevelBehaviour::kErrorTitle && d.button == LevelBehaviour::kErrorButton) out.push_back(d.content);
    return out;
  }

  sample::BattleStartContent battles;
  LevelBehaviour* director = nullptr;
  testing_support::DirectorTrace trace;
  std::vector<float> progress;
  std::vector<int32_t> requestIdAtProgress;
  int loadingScreenHidden = 0;
  int wentHome = 0;
};

TEST_F(StartLevel, TheHoldersStartReachesTheDirectorWhichSendsAfterTheFakeLoadingAndHandsOnTheSetUp) {
  auto scene = GiveScene();
  auto request = Request();
  wrapper->isInited = true;
  const int32_t idBefore = http->GenRequestID();
  wrapper->NimblyStartLevel("PVEBattle", request);
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(director->info.As<NimblyStartPVEPB>(), request) << "the request object itself";
  EXPECT_EQ(director->url, "PVEBattle");
  EXPECT_FALSE(director->keepScene);
  Step();
  EXPECT_FALSE(scene) << "the server start destroys the scene";
  EXPECT_EQ(director->scene.get(), nullptr);

  ASSERT_TRUE(Accepted());
  EXPECT_TRUE(StartErrors().empty());
  // The fake loading: from 0, rising, never above 0.2, ending with exactly 0.2, all before the
  // request went out.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(*std::max_element(progress.begin(), progress.end()), 0.2f);
  EXPECT_EQ(progress.back(), 0.2f);
  EXPECT_TRUE(std::all_of(requestIdAtProgress.begin(), requestIdAtProgress.end(),
                          [idBefore](int32_t id) { return id == idBefore; }))
      << "no exchange during the fake loading";
  EXPECT_EQ(http->GenRequestID(), idBefore + 1);

  // The request: enciphered, no side data, not a retry, the record as sent.
  const auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, "PVEBattle");
  EXPECT_TRUE(sent[0].deciphered);
  EXPECT_EQ(sent[0].includeOther, "False");
  EXPECT_NE(sent[0].retry, "True");
  auto got = sent[0].Decode<NimblyStartPVEPB>();
  ASSERT_TRUE(got);
  EXPECT_EQ(plat::proto::Diff(*got, *request), "");
  EXPECT_EQ(loadingShown, 0) << "no busy indicator";
  // The reply, deciphered and read as the sample set-up, which the field set-up then adjusts in
  // place: wave codes normalised, the mode's road width, every definition patched.
  auto expected = plat::proto::Clone(*battles.pveLevel());
  for (auto* flocks : {&expected->playerFlockData, &expected->enemyFlockData})
    for (const auto& fd : *flocks) FlockDataOps::PreExcute(*fd);
  expected->map->roadWidth = static_cast<int32_t>(LevelBehaviour::RoadWidthOf(LevelBehaviour::Mode::PVE));
  for (auto* defs : {&expected->playerWarrior, &expected->enemyWarrior})
    for (const auto& wd : *defs) LevelBehaviour::PatchData(*wd);
  EXPECT_EQ(plat::proto::Diff(*trace.levels[0], *expected), "");
  EXPECT_EQ(trace.levels[0]->playerWarrior.size(), 3u);
}

TEST_F(StartLevel, AnErrorShowsOneDialogThatLeadsHomeAndKeepsTheFailedRequest) {
  struct Case {
    const char* name;
    sample::PostFault fault;
    std::string text;
  };
  const Case cases[] = {
      {"refusal", sample::PostFault::Code(930), "服务器错误 930"},
      {"reply that is no set-up", sample::PostFault::Truncate(3), "服务器错误 1155"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    wentHome = 0;
    Fault("PVEBattle", c.fault);
    auto request = Request();
    director->StartLevel("PVEBattle", request);
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    Step(5);
    ASSERT_EQ(StartErrors(), std::vector<std::string>{c.text});
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(trace.levels.empty());
    EXPECT_EQ(director->info.As<NimblyStartPVEPB>(), request);
    EXPECT_EQ(director->url, "PVEBattle");
    EXPECT_EQ(wentHome, 0);
    dialogs[0].onSure();
    EXPECT_EQ(wentHome, 1);
    game.ClearFaults();
  }
  // Retries are allowed: a network failure opens the transport's retry dialog instead.
  dialogs.clear();
  Fault("PVEBattle", sample::PostFault::Http(500));
  director->StartLevel("PVEBattle", Request());
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(RetryDialogs().size(), 1u);
  EXPECT_TRUE(StartErrors().empty());
}

TEST_F(StartLevel, AScriptedLevelIdAboveOneStartsTheLocalLevelOfThatId) {
  auto local = std::make_shared<LevelInfo>();
  local->specId = 5;
  local->map->name = "scene_spec5";
  std::vector<std::string> asked;
  struct Case {
    const char* name;
    int32_t specId;
    bool seam;
    const char* asked;
    bool local;  // the local level is started, else the server's; nullptr: nothing starts
    bool starts;
  };
  const Case cases[] = {
      {"scripted level 5", 5, true, "spec5", true, true},
      {"the prologue's id keeps the server's set-up", 1, true, "", false, true},
      {"an ordinary battle", 0, true, "", false, true},
      {"no level file reader: a start that cannot be used", 5, false, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    dialogs.clear();
    loadingScreenHidden = 0;
    trace.levels.clear();
    LevelBehaviour::ResetSeams();
    if (c.seam)
      LevelBehaviour::seams().loadLevelFromPB = [&asked, local](const std::string& file) {
        asked.push_back(file);
        return file == "spec5" ? local : nullptr;
      };
    AnswerSpecId(c.specId);
    director->StartLevel("PVEBattle", Request());
    if (c.starts) {
      ASSERT_TRUE(Accepted());
      EXPECT_EQ(trace.levels[0] == local, c.local);
      if (!c.local) {
        EXPECT_EQ(trace.levels[0]->specId, c.specId);
      }
      EXPECT_EQ(loadingScreenHidden, 0);
    } else {
      ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
      EXPECT_TRUE(trace.levels.empty());
      EXPECT_EQ(loadingScreenHidden, 1);
      EXPECT_EQ(StartErrors(), std::vector<std::string>{"服务器错误 1155"});
    }
    EXPECT_EQ(asked, c.asked[0] ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
  }
}

// What each start keeps and whether it fakes a loading and destroys the scene.
TEST_F(StartLevel, EachStartKeepsOrDestroysTheSceneAndKeepsWhatItShould) {
  auto previous = Request();
  director->info = plat::Value(previous);
  director->url = "PVEBattle";
  const std::string setUp = plat::crypto::Base64Encode(plat::proto::Encode(*battles.pveLevel()));
  const std::vector<uint8_t> datas{8, 1, 16, 2};
  struct Case {
    const char* name;
    std::function<void()> start;
    bool sceneKept;
    bool keepScene;
    bool fakeLoading;
    bool infoIsBytes;  // else the previous request is kept
  };
  auto level = plat::proto::Clone(*battles.pveLevel());
  const Case cases[] = {
      {"sequence, keeping the scene", [&] { director->StartSeqLevel(level, true); }, true, true, false, false},
      {"sequence, not keeping it", [&] { director->StartSeqLevel(level, false); }, true, false, false, false},
      {"local", [&] { director->StartLocalLevel(level); }, false, false, true, false},
      {"script", [&] { director->LuaStartLevel(datas, setUp); }, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.levels.clear();
    director->keepScene = !c.keepScene;
    progress.clear();
    auto scene = GiveScene();
    c.start();
    ASSERT_TRUE(Accepted());
    Step();
    EXPECT_EQ(static_cast<bool>(scene), c.sceneKept);
    EXPECT_EQ(director->keepScene, c.keepScene);
    EXPECT_EQ(!progress.empty(), c.fakeLoading);
    if (c.fakeLoading) {
      EXPECT_EQ(progress.back(), 0.2f);
    }
    EXPECT_EQ(director->url, "PVEBattle") << "only the server start writes the command";
    if (c.infoIsBytes) {
      ASSERT_TRUE(director->info.IsBytes());
      EXPECT_EQ(director->info.AsBytes(), datas);
      EXPECT_EQ(plat::proto::Diff(*trace.levels[0], *battles.pveLevel()), "");
    } else {
      EXPECT_EQ(director->info.As<NimblyStartPVEPB>(), previous);
      EXPECT_EQ(trace.levels[0], level) << "the set-up the client holds is handed on itself";
    }
    director->info = plat::Value(previous);
  }
  EXPECT_TRUE(SentCommands().empty()) << "none of these asks the server";
  EXPECT_TRUE(dialogs.empty());
  director->ToClearScene();
  EXPECT_FALSE(director->keepScene);
  director->NullInfo();
  EXPECT_TRUE(director->info.IsNull());
}

// A script's set-up that is not Base64, or bytes that are no LevelInfo, and a local start without
// a set-up: nothing starts, the loading screen is hidden and the error dialog leads home.
TEST_F(StartLevel, ASetUpThatCannotBeUsedHidesTheLoadingScreenAndShowsTheErrorDialog) {
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"not Base64", [&] { director->LuaStartLevel({1}, "@@not base64@@"); }},
      {"not a set-up", [&] { director->LuaStartLevel({1}, plat::crypto::Base64Encode(plat::Bytes{0x0a, 0x05, 0x01})); }},
      {"no set-up", [&] { director->StartLocalLevel(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    loadingScreenHidden = 0;
    wentHome = 0;
    c.start();
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    Step(3);
    EXPECT_EQ(StartErrors(), std::vector<std::string>{"服务器错误 1155"});
    EXPECT_EQ(loadingScreenHidden, 1);
    EXPECT_TRUE(trace.levels.empty());
    dialogs[0].onSure();
    EXPECT_EQ(wentHome, 1);
  }
  // The holder's script start that failed before the director: the loading screen is hidden, and
  // the director adds no dialog to the holder's alert.
  dialogs.clear();
  loadingScreenHidden = 0;
  wrapper->luaLevelStarter.failed("enterFight", "930");
  EXPECT_EQ(loadingScreenHidden, 1);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(trace.levels.empty());
}

// The prologue is the local level of its level file, after the fake loading; without the file the
// start fails as an unusable set-up does.
TEST_F(StartLevel, ThePrologueIsTheLevelOfItsFileAndWithoutItTheStartFails) {
  auto local = std::make_shared<LevelInfo>();
  local->specId = 5;
  local->randomSeed = 55;
  std::vector<std::string> asked;
  bool present = true;
  LevelBehaviour::seams().loadLevelFromPB = [&](const std::string& file) -> std::shared_ptr<LevelInfo> {
    asked.push_back(file);
    return present ? local : nullptr;
  };
  director->StartPrologueLevel();
  ASSERT_TRUE(Accepted());
  EXPECT_EQ(trace.levels[0], local);
  EXPECT_EQ(asked, (std::vector<std::string>{"spec5", "spec5"})) << "the start, then the scripted id's hand-over";
  EXPECT_TRUE(SentCommands().empty()) << "the prologue is no server command";
  EXPECT_EQ(loadingScreenHidden, 0);

  trace.levels.clear();
  present = false;
  director->StartPrologueLevel();
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(StartErrors(), std::vector<std::string>{"服务器错误 1155"});
  EXPECT_EQ(loadingScreenHidden, 1);
  Step(10);
  EXPECT_TRUE(trace.levels.empty());

  // The filled seam plays the prologue instead.
  int played = 0;
  LevelBehaviour::seams().startPrologueLevel = [&played](LevelBehaviour&) { ++played; };
  asked.clear();
  director->StartPrologueLevel();
  Step(3);
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(asked.empty());
}

// The director component found by its object's name; start-up puts it on the boot object, which
// bears another name, so the battle starts find it through the singleton instead.
TEST_F(StartLevel, TheDirectorIsFoundOnAnObjectNamedLevelBehaviourOnly) {
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviour(), nullptr);
  director->sceneObject()->SetName("LevelBehaviour");
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviour(), director);
}

}  // namespace
