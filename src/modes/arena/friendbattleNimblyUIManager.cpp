/*
 * Shows two players' line-ups from the window's open parameters and, when the fight button is
 * pressed, runs the operation that came with them. The show step keeps both summaries and the
 * operation in fields, draws both sides from them and then calls onFinished. The fight button
 * reads the same fields later, so it depends on that step having run. Widgets are looked up once
 * during initialisation, and a missing cell is skipped while binding.
 */
#include "modes/arena/friendbattleNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/arena/ArenaSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WiseskillDesView.h"
#include "ui/WidgetSteps.h"

using arena_detail::Localised;
using arena_detail::MainBossID;
using widget_steps::SetShown;
using widget_steps::SetText;

void friendbattleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<friendbattleNimblyUIManager>("friendbattleNimblyUIManager");
}

const UIHandlers& friendbattleNimblyUIManager::Handlers() const {
  using W = friendbattleNimblyUIManager;
  // Built at the first call and kept as a function static. It starts from the base's table, so the
  // handlers of the wise-skill cells stay reachable by name.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnBattleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void friendbattleNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  title = At<plat::ui::Label>(o, "labels", 0);
  oppFight = At<plat::ui::Label>(o, "labels", 1);
  myFight = At<plat::ui::Label>(o, "labels", 2);
  countLabel = At<plat::ui::Label>(o, "labels", 3);
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* opp = plat::ui::ObjectAt(o, "objects", i);
    // The player's cells follow the opponent's in the same list: for i = 2 the opponent's cell is
    // object 2 and the player's is object 7. A missing object leaves a null cell, which
    // BindWuJiangs passes over.
    plat::SceneObject* mine = plat::ui::ObjectAt(o, "objects", kCells + i);
    oppWuJiangs[i] = opp ? opp->GetOrAddComponent<WuJiangItem>() : nullptr;
    myWuJiangs[i] = mine ? mine->GetOrAddComponent<WuJiangItem>() : nullptr;
  }
  hint = plat::ui::ObjectAt(o, "objects", 2 * kCells);
}

void friendbattleNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &friendbattleNimblyUIManager::OnCloseBtnNimblyClick);
}

void friendbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Reading past the end gives an empty Value, so a list of three parameters can go through the
  // same code as one of five.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  myInfo = at(0).As<NimblyPlayerBaseInfo>();
  oppInfo = at(1).As<NimblyPlayerBaseInfo>();
  NimblyInitWiseSkillData(myInfo ? &myInfo->wiseskillDatas : nullptr, oppInfo ? &oppInfo->wiseskillDatas : nullptr,
                          NimblyWiseskillDesPanelOffset::Friend);
  // The player's own boss is his main formation's, whatever his summary says.
  InitBossItemInfo(MainBossID(), oppInfo ? std::optional<std::string>(oppInfo->bossID) : std::nullopt);
  doBattle = BoxedBattle::From(at(2));
  // The count is tied to the exact length: four or six parameters hide the line just as three do.
  const bool counted = p.size() == 5;
  SetShown(hint.get(), counted);
  SetShown(countLabel ? countLabel->sceneObject() : nullptr, counted);
  if (counted)
    SetText(countLabel, StringFormatArgs(Localised("LegionBattleCount"), std::to_string(at(3).ToInt64()),
                                         std::to_string(at(4).ToInt64())));
  SetText(title, StringFormatArgs(Localised("TongTianOppFormationTitle"),
                                  EscapeMarkup(oppInfo ? oppInfo->playerName : std::string())));
  SetText(oppFight, std::to_string(oppInfo ? oppInfo->GetFight() : 0));
  SetText(myFight, std::to_string(myInfo ? myInfo->GetFight() : 0));
  BindWuJiangs(oppWuJiangs, oppInfo);
  BindWuJiangs(myWuJiangs, myInfo);
  onFinished();
}

void friendbattleNimblyUIManager::BindWuJiangs(const std::array<plat::LiveRef<WuJiangItem>, kCells>& cells,
                                               const PlayerPtr& player) {
  static const std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>> kNone;
  const auto& generals = player ? player->wuJiangs : kNone;
  for (size_t i = 0; i < kCells; ++i) {
    WuJiangItem* cell = cells[i].get();
    if (!cell) continue;
    // A null entry counts as a missing general. With three generals, cells 3 and 4 are bound to an
    // empty name and zeros, which overwrites whatever an earlier binding left there.
    const NimblyPlayerWuJiangInfo* g = i < generals.size() ? generals[i].get() : nullptr;
    if (g)
      cell->BindValue(g->wuJiangName, g->star, g->level, g->breakLevel, g->isAwake, true, kStarDelta, kStarSize);
    else
      cell->BindValue(std::string(), 0, 0, 0, false, true, kStarDelta, kStarSize);
  }
}

// ---- handlers ----

void friendbattleNimblyUIManager::OnBattleNimblyClick(plat::SceneObject*) {
  // The loading screen may run the step after this window is destroyed, so the step holds a live
  // reference and checks it rather than capturing this.
  plat::LiveRef<friendbattleNimblyUIManager> self(this);
  auto go = [self] {
    friendbattleNimblyUIManager* w = self.get();
    if (!w) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
    // The operation and both summaries are copied into the callback, which therefore reads no
    // field of the window once going back has begun.
    w->NimblyReturnBack(w->sceneObject(), [battle = w->doBattle, own = w->myInfo, opponent = w->oppInfo] {
      if (battle) battle(own, opponent);
    });
  };
  // Without a loading screen the step runs at once; it is moved from only in the other branch.
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

void friendbattleNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
