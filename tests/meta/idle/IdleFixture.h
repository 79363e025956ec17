#pragma once
// The idle windows over the client's real start-up against the sample server (the fixture of the
// idle suites): the challenge modes' fixture with the sample server's idle commands (IdleContent),
// the boss battle answered with the one-boss set-up of the sample content; the server answers the
// developer command as a server started for developers does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleStartContent.h"
#include "ChallengeFixture.h"
#include "IdleContent.h"
#include "core/LocalPlayerData.h"
#include "meta/idle/GuajiLists.h"
#include "meta/idle/guajiNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "records/Idle.h"
#include "resources/ResourceManager.h"

class IdleTest : public ChallengeTest {
 protected:
  using W = guajiNimblyUIManager;

  void SetUp() override {
    ChallengeTest::SetUp();
    std::string why;
    ASSERT_TRUE(boss.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::IdleContent::kBossLevelFile, &why)) << why;
    idle.Register(game, true, boss.pveLevel());
    LocalPlayerData::DeleteKey("autoRelease");
  }
  void TearDown() override {
    LocalPlayerData::DeleteKey("autoRelease");
    if (ResourceManager* rm = ResourceManager::instance()) rm->ClearLocalconfig();
    ChallengeTest::TearDown();
  }

  // One configuration value set (or left out for nullptr) in the running configuration.
  static void Configure(const char* key, const char* value) {
    ResourceManager* rm = ResourceManager::instance();
    ASSERT_NE(rm, nullptr);
    ResourceManager::ConfigDict dict = rm->LoadConfig();
    dict.erase(key);
    if (value) dict[key] = plat::Value(std::string(value));
    rm->configDict = std::move(dict);
  }
  // The idle window in place of the current one; true once its squad shows.
  bool OpenIdle(size_t squad = 3) {
    return ChangeTo(W::kWindowName) && StepUntil([this, squad] {
             W* w = Win();
             return w && w->AddwujiangList.get() && w->AddwujiangList->items.size() == squad;
           });
  }
  W* Win() const { return Window<W>(); }
  std::string Text(const std::string& rel) const { return ui->LabelText(Path(W::kWindowName, rel)); }
  AddWujiangItem* SquadRow(size_t i) const {
    W* w = Win();
    auto* list = w ? w->AddwujiangList.get() : nullptr;
    if (!list || i >= list->items.size() || !list->items[i]) return nullptr;
    return list->items[i]->GetComponent<AddWujiangItem>();
  }
  GuajiRankItem* RankRow(size_t i) const {
    W* w = Win();
    auto* list = w ? w->RankList.get() : nullptr;
    if (!list || i >= list->items.size() || !list->items[i]) return nullptr;
    return list->items[i]->GetComponent<GuajiRankItem>();
  }
  // The last request of the command the client sent, decoded; null before one.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto sent = game.CommandsNamed(command);
    return sent.empty() ? nullptr : plat::proto::Decode<T>(sent.back().plaintext);
  }

  sample::BattleStartContent boss;
  sample::IdleContent idle;
};
