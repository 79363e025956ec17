// The matched opponent of the melee main window, matched through the sample server: its card, its
// generals standing by the layout of their count with a general row under each and a head anchor
// on their side, its wise skills and boss; and the generals speaking the declaration (the first a
// second after the match, then more than five seconds of real time apart, never for an empty
// declaration, no more once the match is over).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "battle/AnimationBehaviour.h"
#include "battle/hud/HUDTextManager.h"
#include "hub/NimblyPVPOpponentWuJiangItem.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblySayDialoghudText.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace {

using M = MeleePvpNimblyUIManager;
using sample::MeleeContent;

// A frame length that no one-second wait or five-second spacing ends on.
constexpr double kFrame = 0.07;
// The "actor" titles of the sample opponents' generals.
const char* const kTitles[] = {"Dian Wei", "Wei Yan", "Xiahou Dun", "Jiang Wei", "Huang Yueying"};

class MeleeOpponentSceneBase : public MeleeTest {
 protected:
  M* OpenMelee() {
    if (!ShowOverPlain(M::kWindowName)) return nullptr;
    M* m = Window<M>();
    return m && StepUntil([m, this] { return m->bottomView.get() != nullptr && Settled(); }) ? m : nullptr;
  }
  // Matches `opp` and waits until its models stand; false unless they all did.
  bool Match(M* m, std::shared_ptr<NimblyMeleePVPPlayerInfo> opp, size_t models) {
    melee->SetJoinOpponent(std::move(opp));
    m->opponent = nullptr;
    m->OnmatchBtnNimblyClick(nullptr);
    return StepUntil([&] {
      return m->opponent && m->showWuJiangs.size() == models && m->loadingModelName.empty() && Settled();
    });
  }
  static double Now() { return plat::Engine::Current().clock().realtimeD(); }
  static NimblyHUDText* Emitter(plat::SceneObject* model) {
    HUDTextManager* t = HUDTextManager::instance();
    return t && model ? t->Find(model) : nullptr;
  }
  static bool Speaking(plat::SceneObject* model) {
    NimblyHUDText* hud = Emitter(model);
    return hud && (!hud->mList.empty() || !hud->waitQueue.empty());
  }
  // The text of the model's bubble on show; empty without one.
  static std::string BubbleText(plat::SceneObject* model) {
    NimblyHUDText* hud = Emitter(model);
    if (!hud) return {};
    for (const auto& e : hud->mList)
      if (auto* say = dynamic_cast<NimblySayDialoghudText*>(e.script.get()); say && say->text.get())
        return say->text->text();
    return {};
  }
  static std::string IconOf(plat::SceneObject* cell) {
    plat::SceneObject* icon = cell ? cell->Find("Sprite_icon") : nullptr;
    auto* s = icon ? icon->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }
  static bool On(plat::SceneObject* o) { return o && o->activeSelf(); }

  // The bubbles that appeared while stepping for `seconds` of real time: when and over whom.
  struct Said {
    double at;
    size_t who;
    std::string text;
  };
  std::vector<Said> Listen(M* m, double seconds) {
    std::vector<Said> said;
    std::vector<bool> was;
    const double until = Now() + seconds;
    while (Now() < until) {
      Settle();
      Step();
      was.resize(m->showWuJiangs.size(), false);
      for (size_t i = 0; i < m->showWuJiangs.size(); ++i) {
        plat::SceneObject* model = m->showWuJiangs[i].get();
        const bool live = Speaking(model);
        if (live && !was[i]) said.push_back({Now(), i, std::string()});
        was[i] = live;
        // The text shows once the queued bubble comes up.
        for (auto it = said.rbegin(); live && it != said.rend(); ++it)
          if (it->who == i) {
            if (it->text.empty()) it->text = BubbleText(model);
            break;
          }
      }
    }
    return said;
  }
};

class MeleeOpponentSceneCard : public MeleeOpponentSceneBase {};
class MeleeOpponentSceneSpeech : public MeleeOpponentSceneBase {};

TEST_F(MeleeOpponentSceneCard, TheCardRowsAnchorsSkillsAndBossShowTheOpponentOfAnyCount) {
  M* m = OpenMelee();
  ASSERT_NE(m, nullptr);
  struct Case {
    size_t generals;  // in the reply
    size_t placed;
  } const cases[] = {{3, 3}, {1, 1}, {5, 5}, {7, 5}, {2, 2}, {0, 0}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.generals) + " generals");
    auto opp = MeleeContent::Opponent(c.generals, "Onward");
    // More than five: the sixth and seventh are never placed.
    for (size_t i = 5; i < c.generals; ++i) {
      auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
      g->wuJiangName = i == 5 ? "wujiang_zhugeliang" : "guanyu";
      opp->playerBaseInfo->wuJiangs.push_back(g);
    }
    ASSERT_TRUE(Match(m, opp, c.placed));
    // The card: the zone before the escaped name, and the rank.
    NimblyPVPOponentItem* card = m->oppCard.get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerName->text(), "[S5] " + EscapeMarkup("Cao [ff0000]Ren"));
    EXPECT_NE(card->playerName->text(), "[S5] Cao [ff0000]Ren");
    EXPECT_EQ(card->rank->text(), "7");
    // The models by the layout, each with its stand action, its anchor on its side above its head.
    for (size_t i = 0; i < c.placed; ++i) {
      SCOPED_TRACE(i);
      const M::MeleeSlot* slot = M::Slot(c.placed, i);
      ASSERT_NE(slot, nullptr);
      plat::SceneObject* model = m->showWuJiangs[i].get();
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(m->showWuJiangNames[i], MeleeContent::kOpponentGenerals[i]);
      EXPECT_NEAR(model->localPosition().x, slot->pos.x, 1e-4);
      EXPECT_NEAR(model->localPosition().z, slot->pos.z, 1e-4);
      EXPECT_NEAR(model->localEulerAngles().y, slot->facing, 1e-2);
      auto* ani = model->GetComponent<AnimationBehaviour>();
      ASSERT_NE(ani, nullptr);
      EXPECT_TRUE(ani->IsPlaying(1));
      NimblyHUDText* hud = Emitter(model);
      ASSERT_NE(hud, nullptr);
      EXPECT_EQ(hud->textItemName, slot->left ? M::kBubbleLeft : M::kBubbleRight);
      EXPECT_NEAR(hud->height, opp->playerBaseInfo->wuJiangs[i]->height + 2.75f, 1e-4);
    }
    // Row i stands at its slot's offset, bound with its general; the rows past the generals hidden.
    for (size_t i = 0; i < M::kRows; ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      NimblyPVPOpponentWuJiangItem* row = m->oppWuJiangs[i].get();
      ASSERT_NE(row, nullptr);
      ASSERT_EQ(On(row->sceneObject()), i < c.placed);
      if (i >= c.placed) continue;
      EXPECT_EQ(row->sceneObject()->localPosition(), (plat::Vec3{M::Slot(c.placed, i)->rowX, 0, 0}));
      ASSERT_NE(row->wuJiangName.get(), nullptr);
      EXPECT_NE(row->wuJiangName->text().find(kTitles[i]), std::string::npos) << row->wuJiangName->text();
    }
    // One wise skill of three, and the boss.
    ASSERT_EQ(m->_wiseSkillItems.size(), 3u);
    EXPECT_TRUE(On(m->_wiseSkillItems[0].get()));
    EXPECT_EQ(IconOf(m->_wiseSkillItems[0].get()), "icon_wiseskill_fire");
    EXPECT_FALSE(On(m->_wiseSkillItems[1].get()));
    EXPECT_FALSE(On(m->_wiseSkillItems[2].get()));
    EXPECT_TRUE(On(m->bossItem.get()));
    EXPECT_EQ(IconOf(m->bossItem.get()), wise_skill_display::BossHead("caocao"));
  }
}

TEST_F(MeleeOpponentSceneSpeech, TheGeneralsSpeakTheEscapedDeclarationASecondInThenFiveSecondsApartUntilTheMatchEnds) {
  M* m = OpenMelee();
  ASSERT_NE(m, nullptr);
  plat::Random::Seed(20261231);
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
  const std::string declaration = "Hold the [00ff00]pass";
  // A first match loads the generals' assets, so the second one's models stand within a frame or
  // two, however slow the machine.
  ASSERT_TRUE(Match(m, MeleeContent::Opponent(3, declaration), 3));
  m->opponent = nullptr;
  m->OnmatchBtnNimblyClick(nullptr);
  // The moment the opponent is shown (its reply taken), frame by frame.
  ASSERT_TRUE(StepUntil([&] {
    Settle();
    return m->opponent != nullptr;
  }));
  const double shown = Now();
  std::vector<Said> said = Listen(m, 40);
  ASSERT_GE(said.size(), 4u);
  EXPECT_GT(said[0].at - shown, 1.0);
  EXPECT_LT(said[0].at - shown, 2.5);
  EXPECT_GT(said[1].at - shown, M::SayDeltaTime);
  for (size_t i = 2; i < said.size(); ++i) EXPECT_GT(said[i].at - said[i - 1].at, M::SayDeltaTime) << i;
  for (size_t i = 1; i < said.size(); ++i) EXPECT_LT(said[i].at - said[i - 1].at, 9.0) << "still speaking " << i;
  for (const Said& s : said) EXPECT_EQ(s.text, EscapeMarkup(declaration)) << s.who;
  // The title travels as the bubble's first value.
  m->NimblySay(MeleeContent::kOpponentGenerals[1]);
  NimblyHUDText* hud = Emitter(m->showWuJiangs[1].get());
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->waitQueue.size(), 1u) << "the earlier texts cleared first";
  ASSERT_GE(hud->waitQueue.front().pars.size(), 2u);
  EXPECT_EQ(hud->waitQueue.front().pars[0].AsText(), kTitles[1]);
  // No one speaks once the match is over.
  m->currentMeleePvpInfo->status = 1;
  m->NimblyCheckMatchStatus();
  Listen(m, NimblySayDialoghudText::kLifeTime + 2);  // the bubble on show ends its life
  EXPECT_TRUE(Listen(m, 15).empty());
}

TEST_F(MeleeOpponentSceneSpeech, AnEmptyDeclarationOrAGeneralNotOnShowGetsNoBubble) {
  M* m = OpenMelee();
  ASSERT_NE(m, nullptr);
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
  ASSERT_TRUE(Match(m, MeleeContent::Opponent(2, ""), 2));
  EXPECT_TRUE(Listen(m, 20).empty());
  // With a declaration, a general not on show still says nothing.
  m->opponent->declaration = "Now";
  m->NimblySay("guanyu");
  m->NimblySay("guanyu", "Guan Yu", "Now");
  for (const auto& model : m->showWuJiangs) EXPECT_FALSE(Speaking(model.get()));
}

}  // namespace
