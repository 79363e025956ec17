/*
 * Offers ladder opponents as cards and shows the chosen one's generals, wise skills and boss.
 * Opening asks the server for opponents, caches the assets, loads the 3D scene and then fills the
 * cards through NimblyLoadValue. Cards are left unchecked there; NimblyCheckLastCard makes the
 * first choice once the 3D part is shown. A choice reaches NimblyOnPlayerDetail through the
 * callback bound to each card, which also records the opponent in oppInfo. The change button
 * repeats the request and the filling in the open window.
 */
#include "modes/arena/pvpdetailNimblyUIManager.h"

#include <utility>
#include <vector>

#include "modes/arena/NimblyPVPOponentItem.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/pvpNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseskillDesView.h"

using namespace arena_detail;

void pvpdetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvpdetailNimblyUIManager>("pvpdetailNimblyUIManager");
}

const UIHandlers& pvpdetailNimblyUIManager::Handlers() const {
  using W = pvpdetailNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(PVPPlayerDetailBaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnChangeNimblyClick);
  return table;
}

// The cards follow the base's own entries in "objects", starting at index 5: card 0 is entry 5,
// card 1 is entry 6. A missing entry leaves its card reference empty, and the later loops skip it.
void pvpdetailNimblyUIManager::NimblyInitOther() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < opponents.size(); ++i)
    if (plat::SceneObject* card = plat::ui::ObjectAt(o, "objects", 5 + i))
      opponents[i] = card->GetOrAddComponent<NimblyPVPOponentItem>();
  tiaozhanBtn = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
}

void pvpdetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a second parameter pvpInfo is null, and NimblyLoadValue then keeps the challenge
  // button disabled.
  pvpInfo = pars && pars->size() > 1 ? (*pars)[1].As<NimblyPVPInfo>() : nullptr;
  std::vector<std::string> assets;
  NimblyCheckAssets(assets);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpdetailNimblyUIManager> self(this);
  // A refused reply ends the opening with the ladder window current.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyCheckOpponent(
      kOpponents,
      [self, done, assets = std::move(assets)](const std::shared_ptr<NimblyPVPOppResp>& resp) mutable {
        pvpdetailNimblyUIManager* w = self.get();
        if (!w) return;
        // Stored on the window because the cards are drawn later, from the cache's callback, which
        // reads pvpResp again.
        w->pvpResp = resp;
        // Runs once the assets are cached, or at once when there is no cache. The scene is loaded
        // before the cards are filled, and done is called even if the window has gone, so the
        // opening is still completed.
        auto cached = [self, done] {
          if (pvpdetailNimblyUIManager* me = self.get()) {
            if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->Load3DSence(SceneName);
            me->NimblyLoadValue(me->pvpResp);
          }
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
        else
          cached();
      },
      DropOpening(done));
}

// The choice waits for the base's 3D step, since NimblyLoadValue only fills the cards and leaves
// the detail rows alone.
void pvpdetailNimblyUIManager::NimblyDoShow3D() {
  PVPPlayerDetailBaseNimblyUIManager::NimblyDoShow3D();
  NimblyCheckLastCard();
}

void pvpdetailNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyPVPOppResp>& resp) {
  // 2.1
  widget_steps::SetText(fight, std::to_string(pvpNimblyUIManager::LadderFormationFight()));
  // 2.3: the first three opponents the reply holds; the cards left over are hidden
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> shown;
  // Entries that are null or lack base info are passed over without using up a card. If the second
  // of five entries has no base info, the three cards show the first, third and fourth.
  if (resp)
    for (const auto& r : resp->opponents)
      if (r && r->playerBaseInfo && shown.size() < opponents.size()) shown.push_back(r);
  // NimblyCheckLastCard depends on this count, so NimblyLoadValue has to run before it.
  shownCards_ = shown.size();
  plat::LiveRef<pvpdetailNimblyUIManager> self(this);
  for (size_t i = 0; i < opponents.size(); ++i) {
    NimblyPVPOponentItem* card = opponents[i].get();
    if (!card) continue;
    const bool bound = i < shown.size();
    card->sceneObject()->SetActive(bound);
    if (!bound) {
      // A hidden card drops its callback, which would otherwise remain from an earlier, longer
      // reply.
      card->OnOpponentNimblySelect(nullptr);
      continue;
    }
    card->BindValue(shown[i], std::nullopt);
    card->Checked(false);
    card->OnOpponentNimblySelect([self](const std::shared_ptr<NimblyPlayerBaseInfo>& info) {
      if (pvpdetailNimblyUIManager* w = self.get()) w->NimblyOnPlayerDetail(info);
    });
  }
  // 2.2: with no opponent to choose the challenge stays disabled
  const bool canFight = pvpInfo && pvpInfo->leaveCount > 0 && !shown.empty();
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(tiaozhanBtn.get(), canFight, false);
}

// Replaces the detail half of the window with the given opponent. The old generals are cleared
// before the new ones load, and a null info leaves the rows, wise skills and boss without an
// opponent.
void pvpdetailNimblyUIManager::NimblyOnPlayerDetail(const std::shared_ptr<NimblyPlayerBaseInfo>& info) {
  // 2.4
  NimblyClearWuJiangs();
  oppInfo = info;
  // Without an opponent every general row is hidden.
  NimblyLoadWuJiangs(info ? info->wuJiangs : std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>{});
  // The pointer passed here leads into info, which oppInfo keeps alive after this call.
  NimblyInitWiseSkillData(info ? &info->wiseskillDatas : nullptr, nullptr, NimblyWiseskillDesPanelOffset::PvpDetail);
  BindBossItemSprite(info ? std::optional<std::string>(info->bossID) : std::nullopt);
}

// Unchecks the earlier cards and then checks the last one shown: with three cards, 0 and 1 are
// unchecked and 2 is checked. The return on zero also protects the index shownCards_ - 1, which
// would wrap around as an unsigned value.
void pvpdetailNimblyUIManager::NimblyCheckLastCard() {
  if (shownCards_ == 0) {
    NimblyOnPlayerDetail(nullptr);
    return;
  }
  for (size_t i = 0; i + 1 < shownCards_; ++i)
    if (NimblyPVPOponentItem* card = opponents[i].get()) card->Checked(false);
  if (NimblyPVPOponentItem* last = opponents[shownCards_ - 1].get()) last->Checked(true);
}

// Fetches new opponents without caching assets or loading the scene again. The last card is
// checked here directly, because this path does not pass through NimblyDoShow3D. No failure
// callback is given, so after a refusal the present cards stay as they are.
void pvpdetailNimblyUIManager::OnChangeNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<pvpdetailNimblyUIManager> self(this);
  h->NimblyCheckOpponent(
      kOpponents,
      [self](const std::shared_ptr<NimblyPVPOppResp>& resp) {
        pvpdetailNimblyUIManager* w = self.get();
        if (!w) return;
        w->pvpResp = resp;
        w->NimblyLoadValue(resp);
        w->NimblyCheckLastCard();
      },
      nullptr);
}
