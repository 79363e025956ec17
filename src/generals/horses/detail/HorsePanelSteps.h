#pragma once
// Steps the horse panel's state files share (the panel itself, the talents, feeding, break-up,
// the list pane and the aptitude re-roll): the panel's horse row, the aptitude texts and bars,
// the horses fetched again, the where-to-get window and the refusal of a feed or a break-up.
#include "generals/horses/HorseNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/HorseTalentSteps.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"


namespace horse_panel_detail {


using generals_detail::L;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using H = HorseNimblyUIManager;

inline constexpr int32_t kPanelAbove = 19;
inline constexpr int32_t kSuccessAbove = 21;

inline std::shared_ptr<NimblyHorseItemVal> RowOf(const NimblyHorseDetailPB& h) {
  auto row = std::make_shared<NimblyHorseItemVal>();
  row->horse->horseName = h.horseName;
  row->horse->lifeAptitude = h.lifeAptitude;
  row->horse->phyHurtAptitude = h.phyHurtAptitude;
  row->horse->magHurtAptitude = h.magHurtAptitude;
  row->horse->critAptitude = h.critAptitude;
  return row;
}

// The talent adds of each aptitude in force; the talent tables name no aptitude yet, so none adds.
inline int32_t TalentAdd(const NimblyHorseDetailPB&, size_t) { return 0; }

// An aptitude's label: now, the talents' add when there is one, "/" and the highest.
inline std::string AptitudeText(const NimblyHorseDetailPB& h, size_t i) {
  const int32_t now[] = {h.lifeAptitude, h.phyHurtAptitude, h.magHurtAptitude, h.critAptitude};
  const int32_t max[] = {h.lifeMaxAptitude, h.phyHurtMaxAptitude, h.magHurtMaxAptitude, h.critMaxAptitude};
  std::string text = std::to_string(now[i]);
  if (const int32_t add = TalentAdd(h, i); add >= 1) text += StringFormatArgs(L("talentAddAptitude"), add);
  return text + "/" + std::to_string(max[i]);
}

inline float Ratio(int32_t v, int32_t max) { return max > 0 ? static_cast<float>(v) / static_cast<float>(max) : 0.0f; }

inline void SetBar(const plat::LiveRef<plat::ui::Slider>& bar, float v) {
  if (plat::ui::Slider* s = bar.get()) s->SetValueSilently(v);
}

inline plat::Routine AnimateBars(plat::LiveRef<H> self, int32_t run, std::array<float, 4> from, std::array<float, 4> to) {
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  const float start = generals_detail::RealNow();
  for (;;) {
    H* p = self.get();
    if (!p || p->barRun != run || !p->sceneObject()->activeInHierarchy()) break;
    const float t = std::min(1.0f, (generals_detail::RealNow() - start) / H::kBarSeconds);
    for (size_t i = 0; i < 4; ++i) SetBar(p->aptitudeBars[i], from[i] + (to[i] - from[i]) * t);
    if (t >= 1.0f) break;
    co_yield plat::NextFrame();
  }
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

plat::Routine SlideMain(plat::LiveRef<H> self, int32_t run, float from, float to, bool out);

// "initHorse" with the player's id; a reply replaces the panel's horses, then after runs.
inline void SendInitHorse(H* panel, std::function<void(H*)> after) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  auto req = std::make_shared<ServerAccept>();
  req->accStr = w && w->playerInfo ? w->playerInfo->playerId : std::string();
  plat::LiveRef<H> self(panel);
  horses::Send(horse_commands::initHorse, req,
               [self, after = std::move(after)](std::shared_ptr<NimblyInitHorseResp> resp) {
                 H* p = self.get();
                 if (!p || !resp) return;
                 p->horseResp = std::move(resp);
                 after(p);
               });
}

// The refresh the linked windows run: the horses fetched again.
inline plat::Value RefreshAction(H* panel) {
  plat::LiveRef<H> self(panel);
  return BoxedAction::Make([self] {
    if (H* p = self.get()) p->RefreshHorseStall();
  });
}



// The where-to-get window over the panel for one missing item, with the given refresh.
inline void ShowDropGuide(H* panel, const std::string& item, plat::Value refresh) {
  wujiangdetailNimblyUIManager* window = H::DetailWindow();
  if (!window || !panel->wuJiang) return;
  window->NimblyShowWindow(panel->sceneObject(), "ui_win_dropguide",
                           plat::ValueArray{plat::Value(item), plat::Value(int32_t{1}), std::move(refresh),
                                            plat::Value(panel->wuJiang->name)},
                           true, nullptr);
}

inline bool Succeeded(H* panel, int32_t status, const char* refusalKey) {
  if (status == 0) return true;
  panel->ShowRefusal(refusalKey, status);
  return false;
}


}  // namespace horse_panel_detail

// Stores a feed's or a break-up's reply in the owned horse and the general, then redraws.
template <class Resp>
void HorseNimblyUIManager::StoreAndRedraw(const Resp& resp) {
  if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, resp);
  NimblyUpdateValue();
  ShowCurHorse(false);
}
