/*
 * Asks the server for a series, then turns the reply into the launcher window's parameters. The
 * steps hold no state of their own: what is needed later travels in the callbacks, with the
 * choosing window kept as a live reference because it may close before the reply comes.
 * NimblyStartBattle leads into NimblyLaunch, which can also be called directly with set-ups
 * already at hand.
 */
#include "modes/arena/NimblyWangZheSeries.h"

#include <utility>

#include "modes/arena/ArenaSteps.h"
#include "platform/engine/Log.h"
#include "records/LevelInfo.h"
#include "records/WangZheRequests.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

using namespace arena_detail;

void NimblyWangZheSeries::NimblyStartBattle(UIManager* chooser, const std::shared_ptr<NimblyWangZheOpp>& opp,
                                            const std::vector<std::shared_ptr<NimblyFormation>>& formations,
                                            bool changed, int32_t backLevel, KeepLevels keepLevels) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !opp) return;
  plat::LiveRef<UIManager> self(chooser);
  h->NimblyStartWangZheBattle(
      opp->playerId, formations, changed,
      [self, opp, backLevel, keep = std::move(keepLevels)](std::shared_ptr<NimblyWangZheBattleResp> resp) {
        // A null reply becomes an empty list, so keepLevels may be handed no set-ups, and
        // NimblyLaunch then logs the error and stops.
        const LevelInfos levels = resp ? resp->levelInfos : LevelInfos{};
        if (keep && Alive(self)) keep(levels);
        NimblyLaunch(self.get(), opp, levels, backLevel);
      },
      nullptr);
}

void NimblyWangZheSeries::NimblyLaunch(UIManager* chooser, const std::shared_ptr<NimblyWangZheOpp>& opp,
                                       const LevelInfos& levels, int32_t backLevel) {
  if (!opp) return;
  if (levels.empty() || !levels.front()) {
    plat::EngineLog::Error("best of three: the series has no first round to play", chooser);
    return;
  }
  plat::ValueArray pars = NimblyLauncherParameters(*opp, levels);
  BackBehindLoading(chooser, backLevel, [pars = std::move(pars)] {
    UIController* ctrl = UIController::instance();
    if (!ctrl) return;
    // The current window is looked up after the way back, so the move starts from the window
    // reached and not from the chooser.
    ctrl->TransTo(ctrl->CurrentWindowObject(), kLauncherWindow, pars, true, nullptr);
  });
}

plat::ValueArray NimblyWangZheSeries::NimblyLauncherParameters(const NimblyWangZheOpp& opp, const LevelInfos& levels) {
  plat::ValueArray all;
  // Null entries are kept, so positions still follow the rounds. Rounds A, B, C give A as the
  // first parameter and [A, B, C] as the last.
  for (const auto& l : levels) all.emplace_back(l);
  return plat::ValueArray{plat::Value(levels.empty() ? nullptr : levels.front()), plat::Value(opp.playerId),
                          plat::Value(opp.nickName), plat::Value(opp.headTexture), plat::Value(true),
                          plat::Value(std::move(all))};
}
