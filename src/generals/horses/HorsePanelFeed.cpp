// The horse panel's feeding state: the fodder row and a horse's level-up by feeding.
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

#include "generals/horses/detail/HorsePanelSteps.h"

namespace {
using namespace horse_panel_detail;
}  // namespace

// The status is appended to the key, so "eatfodder_" with status 3 looks up the text eatfodder_3.
// With no controller or no current window the refusal goes unshown.
void H::ShowRefusal(const std::string& key, int32_t status) {
  // Through the current window: a reply may come while a window opened from the panel is on top.
  UIController* c = UIController::instance();
  if (UIManager* window = c ? c->uiManager.get() : nullptr)
    window->NimblyShowWarning(L("warning"), L(key + std::to_string(status)), L("sure"), nullptr, false);
}

// Counts the listed horses that match the break material: the right name, level 1, not awakened
// and without an owner, so a horse that is ridden or already levelled is left out. Gives 0 when no
// material is named or no horse reply is held.
int32_t H::MaterialCount(const NimblyHorseDetailPB& h) const {
  if (h.breakMaterialItem.empty() || !horseResp) return 0;
  int32_t c = 0;
  for (const auto& m : horseResp->horses)
    if (m && m->horseName == h.breakMaterialItem && m->level == 1 && !m->isAwake && m->owner.empty()) ++c;
  return c;
}

// Break-up is entered only when canBreakup is set and a material is named; any other horse below
// the maximum level gets the fodder row. The feeding replies call this again, so a horse that
// reaches a break point moves from fodder to break-up without a tap.
void H::EnterEatOrBreak() {
  if (!NimblyCheckHorseSaveStatus()) return;
  LeaveStall();
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  // Without a horse reply the maximum counts as 0, so a horse of level 0 or more falls back to
  // CurStatus instead of being fed against an unknown limit.
  const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
  if (!h || h->level >= maxLevel) return SetStatus(NimblyHorseCurStatus::CurStatus);
  if (!h->canBreakup || h->breakMaterialItem.empty()) {
    SetStatus(NimblyHorseCurStatus::EatForder);
    return FillFodders(true);
  }
  SetStatus(NimblyHorseCurStatus::BreakUp);
  ShowBreakUp();
}

void H::FillFodders(bool reposition) {
  // The draw may run later, as the callback of the asset caching, so it looks the panel up again
  // through a LiveRef instead of holding this.
  plat::LiveRef<H> self(this);
  auto draw = [self, reposition] {
    H* p = self.get();
    NimblyHorseFodderList* list = p ? p->fodderList.get() : nullptr;
    if (!list) return;
    // Set only once there is a list to draw into; an attempt without one goes through the cache
    // again next time.
    p->fodderRowsCached = true;
    std::vector<std::shared_ptr<NimblyFodder>> stacks;
    if (p->horseResp)
      for (const auto& f : p->horseResp->fodders)
        if (f) stacks.push_back(f);
    list->UpdateList(stacks, 0, false);
    if (reposition) list->Reposition();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (fodderRowsCached || !cache) return draw();
  cache->CacheAssets(nullptr, draw, {NimblyHorseFodderList::kRowAsset});
}

void H::OnFodderNimblyClick(const std::shared_ptr<NimblyFodder>& fodder) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!fodder || !h || !wuJiang) return;
  // The empty stack is tested before the level limit, so the drop guide opens even for a horse at
  // its maximum level.
  if (fodder->count <= 0) return ShowDropGuide(this, fodder->fodderName, RefreshAction(this));
  if (!horseResp || h->level >= horseResp->maxLevel) return;
  auto req = std::make_shared<NimblyEatFodderReq>();
  req->wuJiang = wuJiang->name;
  req->fodderName = fodder->fodderName;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::eatFodder, req, [self, fodder](std::shared_ptr<NimblyEatFodderResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "eatfodder_")) return;
    // The record is overwritten in place because FillFodders gave the list shared pointers to
    // these records. Swapping the pointer here would leave the other holders with the old count
    // when the rows refresh below.
    if (resp->fodder) fodder->CopyFrom(*resp->fodder);
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (resp->isLevelup) {
      Toast(L("horselevelupSuccess"));
      p->EnterEatOrBreak();
    }
    if (NimblyHorseFodderList* list = p->fodderList.get())
      for (plat::SceneObject* row : list->NimblyItems())
        if (auto* item = row ? row->GetComponent<NimblyHorseFodderItem>() : nullptr) item->NimblyRefresh();
    p->NimblyUpdateValue();
    p->ShowCurHorse(false);
  });
}

// Refuses with a toast in a fixed order: level limit, no fodder, break due. The amount to feed is
// not worked out here; islevelMax is only passed on in the request.
void H::HorseLevelUp(bool islevelMax) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h || !horseResp || !wuJiang) return;
  if (h->level >= horseResp->maxLevel) return Toast(L("horseLevel_max"));
  // One stack above zero is enough: counts of 0, 0 and 3 pass, while an empty list is refused.
  const bool held = std::any_of(horseResp->fodders.begin(), horseResp->fodders.end(),
                                [](const auto& f) { return f && f->count > 0; });
  if (!held) return Toast(L("horseLevel_Needfodder"));
  if (h->canBreakup) return Toast(L("horseLevel_needBreak"));
  auto req = std::make_shared<NimblyAutoEatFodderReq>();
  req->wuJiang = wuJiang->name;
  req->isLevelUpMax = islevelMax;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::autoEatFodder, req, [self](std::shared_ptr<NimblyAutoEatFodderResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "eatfodder_")) return;
    // The whole fodder list is replaced here, where a single feeding updates one stack, so the
    // rows are filled again by FillFodders; a mere refresh would leave them on the old records.
    if (p->horseResp) p->horseResp->fodders = resp->fodders;
    p->FillFodders(true);
    p->StoreAndRedraw(*resp);
    p->EnterEatOrBreak();
    if (resp->isLevelup) Toast(L("horselevelupSuccess"));
  });
}
