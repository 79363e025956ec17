// The horse panel's break-up state: the material, the break-up and its success panel.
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

// Fills the break-up pane from the general's own horse, not from an unsaved re-roll result, and
// leaves the widgets as they are when there is none. The reply of a break-up runs it again, so
// whatever one horse hides must be shown again for the next.
void H::ShowBreakUp() {
  const std::shared_ptr<NimblyHorseDetailPB> own = OwnHorse();
  if (!own) return;
  const NimblyHorseDetailPB& h = *own;
  const std::string atlas = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::atlasName);
  const std::string sprite = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::icon);
  for (const auto* s : {&beforeIcon, &afterIcon}) NimblyAtlasHelper::NimblyBindSprite(s->get(), atlas, sprite, true);
  // The material's frame takes its quality from the ridden horse's star, not from a lookup of the
  // material kind.
  for (const auto* s : {&beforeFrame, &afterFrame, &matFrame}) NimblyStarHelper::NimblyBindItemFrame(s->get(), h.star, true);
  // An empty kind means the horse names no material: icon and name are blanked, and MaterialCount
  // gives 0 for it further down.
  if (h.breakMaterialItem.empty()) {
    if (plat::ui::Sprite* m = matIcon.get()) SetShown(m->sceneObject(), false);
    SetText(matName, "");
  } else {
    // Undoes the hiding above, which an earlier horse without a material may have left behind.
    if (plat::ui::Sprite* m = matIcon.get()) SetShown(m->sceneObject(), true);
    NimblyAtlasHelper::NimblyBindSprite(matIcon.get(), NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::atlasName),
                                        NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::icon), true);
    SetText(matName, NimblyHorseTbl::Get(h.breakMaterialItem, NimblyHorseTbl::horseChName));
  }
  ShowBreakStar(beforeStars.get(), beforeBigStar.get(), beforeBigNum, h.breakLevel);
  // The after side is the same star rule one level up. With breakLevel 8 the before row shows 9
  // small stars, while the after side gets 9, so n = 10 and the big star labelled 10 replaces the
  // row.
  ShowBreakStar(afterStars.get(), afterBigStar.get(), afterBigNum, h.breakLevel + 1);
  const int32_t c = MaterialCount(h);
  // Both conditions are needed: the horse's own canBreakup and enough material. With 2 held and 3
  // needed the button takes the disabled look even if canBreakup is set.
  NimblyButtonHelper::NimblySetButtonSpeEnabled(breakUpBtn.get(), h.canBreakup && c >= h.breakMaterialCount,
                                                kBreakEnabledSprite, kBreakDisabledSprite);
  const std::string name = NimblyHorseTbl::Get(h.horseName, NimblyHorseTbl::horseChName);
  SetText(beforeName, name);
  SetText(afterName, name);
  SetText(beforeLevel, std::to_string(h.level));
  SetText(afterLevel, std::to_string(h.level));
  // The grade is copied from the panel's own label, not computed here, so the horse must have been
  // drawn before this runs. Level and grade read the same on both sides.
  const plat::ui::Label* grade = quality.get();
  SetText(beforeGrade, grade ? grade->text() : std::string());
  SetText(afterGrade, grade ? grade->text() : std::string());
  SetText(matCount, StringFormatArgs(kMatCountFormat, c, h.breakMaterialCount));
}

// Opens the drop guide for the material. The action handed over fetches the horses again, because
// MaterialCount counts in horseResp; the display is refreshed first and then EnterEatOrBreak picks
// the pane from the new data.
void H::OnaddHorseMatBtnNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return;
  plat::LiveRef<H> self(this);
  ShowDropGuide(this, h->breakMaterialItem, BoxedAction::Make([self] {
                  if (H* p = self.get())
                    SendInitHorse(p, [](H* q) {
                      q->NimblyUpdateValue();
                      q->EnterEatOrBreak();
                    });
                }));
}

// Tests the button's two conditions again before sending: a horse that cannot break up is ignored
// silently, while a shortage of material floats a message.
void H::OnHorseBreakUpNimblyClick(plat::SceneObject*) {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h || !h->canBreakup || !wuJiang) return;
  if (MaterialCount(*h) < h->breakMaterialCount) return Toast(L("horseBreakUp_notEnough"));
  auto req = std::make_shared<NimblyHorseBreakupReq>();
  req->wuJiang = wuJiang->name;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::horseBreakup, req, [self](std::shared_ptr<NimblyHorseBreakupResp> resp) {
    H* p = self.get();
    if (!p || !resp || !Succeeded(p, resp->status, "horsebreakup_")) return;
    // The order matters. The horse list is replaced first because MaterialCount reads it, and the
    // general is stored before the pop-up and the pane, which both read OwnHorse. EnterEatOrBreak
    // comes last and chooses between feeding and break-up for the horse as it now stands.
    if (p->horseResp) p->horseResp->horses = resp->horses;
    p->StoreAndRedraw(*resp);
    p->ShowBreakSuccess();
    p->ShowBreakUp();
    p->EnterEatOrBreak();
  });
}

// Shows the pop-up over the panel. It runs after the reply's general is stored, so breakLevel is
// the level already reached.
void H::ShowBreakSuccess() {
  const std::shared_ptr<NimblyHorseDetailPB> h = OwnHorse();
  if (!h) return;
  if (plat::ui::Panel* s = successPanel.get()) SetShown(s->sceneObject(), true);
  // Both figures derive from that stored level: breakLevel 1 gives 10 before and 20 after.
  SetText(successBefore, std::to_string(h->breakLevel * 10));
  SetText(successAfter, std::to_string(h->breakLevel * 10 + 10));
  const std::string atlas = NimblyHorseTbl::Get(h->horseName, NimblyHorseTbl::atlasName);
  const std::string sprite = NimblyHorseTbl::Get(h->horseName, NimblyHorseTbl::icon);
  for (const auto* s : {&successIcon1, &successIcon2}) NimblyAtlasHelper::NimblyBindSprite(s->get(), atlas, sprite, true);
  if (plat::ui::SkeletonAnimation* a = horseFx.get()) a->SetAnimation(0, kSuccessAnimation, false);
  if (UI3DFX* fx = HorsebreakupFx.get()) fx->Play(nullptr);
}

// Hiding the pop-up is enough here, since the reply handler has already redrawn the pane beneath
// it.
void H::OnshadowSuccessNimblyClick(plat::SceneObject*) {
  if (plat::ui::Panel* s = successPanel.get()) SetShown(s->sceneObject(), false);
}
