/*
 * Runs the gates' home window from two shared records: `info`, the stored overall record, and
 * `currentInfo`, the progress on show. Opening fetches the record, picks a progress from the gate
 * number remembered in the HTTP wrapper, caches assets and only then fills the widgets. Switching
 * difficulty, claiming the gift and resetting change one of these records and then call
 * NimblyLoadValue, which redraws from both. Work that finishes later holds a LiveRef and looks the
 * window up again, since it may be gone by then. Fights take a separate path: a boxed callback
 * travels to the detail window and comes back through NimblyDoFormationFight.
 */
#include "modes/challenge/GuoGuanNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/RankDelegate.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/NimblyGuoGuanGuanQia.h"
#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "modes/challenge/NimblyGuoGuanRules.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/GuoGuanRequests.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

namespace {

// A null object, or one without a box collider, is left alone, so the difficulty switches need no
// checks of their own.
void SetCollider(plat::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* box = o->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
}

// Null stays null, so a sprite reference whose target is gone can be passed straight on.
plat::SceneObject* ObjOf(plat::ui::Sprite* s) { return s ? s->sceneObject() : nullptr; }

// The holder label of a gate: "<key>" with the holder's name (escaped) and fight, else "nobodyPassLevel".
std::string HolderText(const std::shared_ptr<GuoGuanPlayerInfo>& holder, const std::string& key) {
  // An empty name counts the same as no record: both show the placeholder text.
  if (!holder || holder->name.empty()) return Localised("nobodyPassLevel");
  return StringFormatArgs(Localised(key), EscapeMarkup(holder->name), holder->fight);
}

}  // namespace

void GuoGuanNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<GuoGuanNimblyUIManager>("GuoGuanNimblyUIManager");
}

const UIHandlers& GuoGuanNimblyUIManager::Handlers() const {
  using W = GuoGuanNimblyUIManager;
  // Built once on the first call, starting from the base window's handlers, and shared by all
  // instances. Entries therefore must not depend on the state of one window.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnhardModelNimblyClick)
                                      .NIMBLY_ON(W, OnnormalModelNimblyClick)
                                      .NIMBLY_ON(W, OnGiftNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnGiftRewardNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnPassRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnResetNimblyClick)
                                      .NIMBLY_ON(W, OnshoppingBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnDituNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void GuoGuanNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  // The numbers below are positions in the layout's widget lists. Reordering a list in the layout
  // without changing them here binds the wrong widget.
  plat::SceneObject* o = sceneObject();
  rewardSprite = At<plat::ui::Sprite>(o, "sprites", 0);
  giftSprite = At<plat::ui::Sprite>(o, "sprites", 1);
  normalSprite = At<plat::ui::Sprite>(o, "sprites", 2);
  hardSprite = At<plat::ui::Sprite>(o, "sprites", 3);
  passRewardSprite = At<plat::ui::Sprite>(o, "sprites", 4);
  fastestLabel = At<plat::ui::Label>(o, "labels", 0);
  lowestLabel = At<plat::ui::Label>(o, "labels", 1);
  hardLimitLabel = At<plat::ui::Label>(o, "labels", 2);
  conditionLabel = At<plat::ui::Label>(o, "labels", 3);
  passText1 = At<plat::ui::Label>(o, "labels", 4);
  passText2 = At<plat::ui::Label>(o, "labels", 5);
  // Emptied first so that a repeated initialisation does not append a second set of slots.
  guanQias.clear();
  for (size_t i = 0; i < kGates; ++i) {
    plat::SceneObject* g = ObjectAt(o, "objects", i);
    // A missing object still adds an empty entry. Skipping it would shift the later slots, and
    // BindGates pairs slot i with gate i.
    guanQias.emplace_back(g ? g->GetOrAddComponent<NimblyGuoGuanGuanQia>() : nullptr);
  }
  rewardPanel = ObjectAt(o, "objects", 5);
  rewards.clear();
  for (size_t i = 0; i < kRewards; ++i) {
    // With four rewards this reads objects 6 to 9. Object 10 is already the normal button, so
    // kRewards cannot grow without moving the indexes that follow.
    plat::SceneObject* r = ObjectAt(o, "objects", 6 + i);
    rewards.emplace_back(r ? r->GetOrAddComponent<NimblyGuoGuanRewardItem>() : nullptr);
  }
  normalBtn = ObjectAt(o, "objects", 10);
  hardBtn = ObjectAt(o, "objects", 11);
  limitObj = ObjectAt(o, "objects", 12);
  giftObj1 = ObjectAt(o, "objects", 13);
  giftObj2 = ObjectAt(o, "objects", 14);
  passRewardBtn = ObjectAt(o, "objects", 15);
  if (plat::SceneObject* f = ObjectAt(o, "objects", 16)) passRewardFx = f->GetComponent<UI3DFX>();
}

void GuoGuanNimblyUIManager::TakeInfo() {
  // The catalogue answers at once once the record is stored, else after "GuoGuanInfo".
  NimblyHttpWrapper* h = Holder();
  if (h && h->info) info = h->info;
}

void GuoGuanNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Several callbacks need the completion and one of them has to empty it, so they share a single
  // copy through the pointer.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyHttpWrapper* h = Holder();
  // Without the wrapper there is no record to wait for. The completion runs at once and the
  // widgets stay unfilled.
  if (!h) return (*done)();
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  h->NimblyCheckGuoGuanInfo([self, done](std::shared_ptr<NimblyGuoGuanInitInfo> record) {
    GuoGuanNimblyUIManager* w = self.get();
    // The window can be destroyed while the request runs. The completion is still called, so
    // whoever opened it is not left waiting.
    if (!w) return (*done)();
    w->info = std::move(record);
    NimblyHttpWrapper* holder = Holder();
    // The number is the one the difficulty switches store in the wrapper, which lets a reopened
    // window choose its progress by the gate last shown. It is 0 without a wrapper.
    w->currentInfo = w->info ? w->info->checkGuoGuanInfo(holder ? holder->guoGuanCurrent : 0) : nullptr;
    // Filling waits until the assets are cached. That is a second wait in which the window may
    // die, so the reference is resolved again instead of reusing `w`.
    auto cached = [self, done] {
      GuoGuanNimblyUIManager* me = self.get();
      if (!me) return (*done)();
      me->NimblyLoadValue();
      me->HideRewardPanel();
      NimblyRuleDialogView::ShowRuleDialogView(me->sceneObject(), kRuleType, nullptr, nullptr);
      // The completion is handed to the tab bar as the last step, after the values are filled and
      // the reward panel is hidden, so the opening does not end on a half-filled window.
      NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(me->sceneObject()),
                                          NimblyEHuoDongType::GuoGuan, [done] { (*done)(); });
    };
    // The assets named here belong to the received-items and rule views that later clicks open.
    // Without a cache the fill step simply runs at once.
    if (ObjectCache* cache = ObjectCache::instance())
      cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                         {NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset, NimblyRuleView::kAssetName});
    else
      cached();
  },
  // A refused first load would leave the opening waiting for good: once its error is confirmed the
  // completion is dropped uncalled, so the window stack ends the opening on the window before.
  [done] { InitShowDone dropped = std::move(*done); });
}

void GuoGuanNimblyUIManager::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  h->NimblyCheckGuoGuanInfo([self](std::shared_ptr<NimblyGuoGuanInitInfo> record) {
    GuoGuanNimblyUIManager* w = self.get();
    if (!w) return;
    w->info = std::move(record);
    w->NimblyLoadValue();
  });
}

void GuoGuanNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void GuoGuanNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // Coming back from hiding binds the gate slots again. This step does not refresh the holder
  // labels, gift and difficulty widgets.
  BindGates();
}

void GuoGuanNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  // A tap on the shade goes through the close handler, so both ways of leaving behave alike. The
  // LiveRef covers a tap that arrives after the window is gone.
  formation_base::BindShadeClick([self] {
    if (GuoGuanNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void GuoGuanNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

bool GuoGuanNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// No progress counts as normal, so an unloaded window uses the normal layout and its ranking
// button asks for kRankNormal.
bool GuoGuanNimblyUIManager::IsNormalPage() const { return !currentInfo || currentInfo->IsNormal(); }

// ---- filling ----

void GuoGuanNimblyUIManager::NimblyLoadValue() {
  // Either record may be null here: without `info` the gift counts as unclaimed, and without
  // `currentInfo` the page is the normal one with empty holder labels.
  const bool claimed = info && info->todayRewarded;
  const bool normal = IsNormalPage();
  NimblyButtonHelper::NimblySetButtonEnabled(ObjOf(giftSprite.get()), !claimed, "ui_com_baoxiang1_2", "ui_com_baoxiang1_3",
                                             true);
  NimblyButtonHelper::NimblySetButtonEnabled(ObjOf(rewardSprite.get()), !claimed, "ui_yj_lingjiangli", "ui_jl_yilingqu");
  // Both indicators are set from the same flag on every redraw, so they stay opposite whichever
  // difficulty was on show before.
  NimblyButtonHelper::NimblySetButtonEnabled(ObjOf(normalSprite.get()), normal, "ui_com_btn9", "ui_com_btn10", true);
  NimblyButtonHelper::NimblySetButtonEnabled(ObjOf(hardSprite.get()), !normal, "ui_com_btn9", "ui_com_btn10", true);
  // The current gate's holders (a gate the list lacks shows none of its own)
  const auto gate = currentInfo ? currentInfo->CurretGuanQianInfo() : nullptr;
  // Without a gate an empty text is written instead of skipping the label, otherwise the holder of
  // the gate shown earlier would remain.
  SetText(fastestLabel.get(), gate ? HolderText(gate->fastestPlayer, "fastestTimePass") : std::string());
  SetText(lowestLabel.get(), gate ? HolderText(gate->lowestPlayer, "lowestFightPass") : std::string());
  SetActive(limitObj.get(), !normal);
  SetActive(giftObj1.get(), normal);
  SetActive(giftObj2.get(), normal);
  // These two labels are written on the hard page only; a normal page leaves their text as it was.
  if (!normal) {
    SetText(conditionLabel.get(), gate ? EscapeMarkup(gate->conditionDesc) : std::string());
    // The debuff's name is looked up by a key built from its type: type 3 reads "debufftype3".
    SetText(hardLimitLabel.get(),
            gate ? StringFormatArgs(Localised("guoguanhardlimit"), Localised("debufftype" + std::to_string(gate->debuffType)),
                                    guoguan::HandicapText(gate->debuffPersent))
                 : std::string());
  }
  // Slots beyond the list are bound to null instead of being skipped. With two rewards, slots 0
  // and 1 get data while 2 and 3 get null.
  for (size_t i = 0; i < rewards.size(); ++i)
    if (NimblyGuoGuanRewardItem* r = rewards[i].get())
      r->NimblyBindValue(info && i < info->rewards.size() ? info->rewards[i] : nullptr);
  BindGates();
  BindPassReward();
}

void GuoGuanNimblyUIManager::BindGates() {
  // Without a progress the slots are left as they are, not cleared.
  if (!currentInfo) return;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  // One handler is passed to each slot and receives the gate concerned. It captures a LiveRef
  // because it runs long after this method has returned.
  auto onClick = [self](const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>& gate) {
    if (GuoGuanNimblyUIManager* w = self.get()) w->OnGuoQuanNimblyClick(gate);
  };
  // Slots past the list keep what they showed; gates past the slots are not shown.
  for (size_t i = 0; i < currentInfo->guanQias.size() && i < guanQias.size(); ++i)
    if (NimblyGuoGuanGuanQia* slot = guanQias[i].get())
      if (currentInfo->guanQias[i]) slot->NimblyBindValue(currentInfo->guanQias[i], currentInfo->current, onClick);
}

void GuoGuanNimblyUIManager::BindPassReward() {
  const int32_t current = currentInfo ? currentInfo->current : 0;
  // The code below relies on the group being either empty or at least three non-null entries long:
  // the texts come from entry 0, the icon and effect from entry 2.
  const guoguan::PassRewards group = info ? guoguan::PassRewardGroup(info->guoGuanReward, current) : guoguan::PassRewards{};
  if (group.empty()) {
    SetActive(ObjOf(passRewardSprite.get()), false);
    return;
  }
  SetText(passText1.get(), group[0]->btndesc1);
  // The second text is a format that takes the shown form of the gate number. When it is empty the
  // label is not written.
  if (!group[0]->btndesc2.empty())
    SetText(passText2.get(), StringFormatArgs(group[0]->btndesc2, guoguan::ShownNumber(current)));
  SetActive(ObjOf(passRewardSprite.get()), true);
  if (plat::ui::Sprite* s = passRewardSprite.get()) s->SetSpriteName(group[2]->smallIcon);
  UI3DFX* fx = passRewardFx.get();
  if (!fx) return;
  // The effect plays as long as one entry has a status other than 2: statuses 2, 2, 1 keep it on,
  // while 2, 2, 2 stop it.
  const bool open = std::any_of(group.begin(), group.end(), [](const auto& e) { return e->status != 2; });
  if (!open) return fx->Stop();
  const std::string& name = group[2]->specialEffect;
  if (FxOn(fx)) {
    // Redraws happen often, so an effect already playing under the same name is left running;
    // playing it again would restart it.
    if (fx->fxName == name) return;
    fx->Stop();
    // Objects left under the widget by the previous effect are removed before the new one plays.
    for (plat::SceneObject* c : fx->sceneObject()->children()) plat::Destroy(c);
  }
  fx->Play(name, nullptr);
}

void GuoGuanNimblyUIManager::HideRewardPanel() { SetActive(rewardPanel.get(), false); }

// ---- clicks ----

plat::Value GuoGuanNimblyUIManager::FightCallback() {
  // Boxed as a value because it travels in the detail window's parameter list. When invoked it
  // reaches this window only if the window still exists.
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  return BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (GuoGuanNimblyUIManager* w = self.get()) w->NimblyDoFormationFight(pars);
  });
}

void GuoGuanNimblyUIManager::OpenDetail(const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>& gate) {
  // The gate may be null here: the challenge button passes on whatever the progress returns,
  // whereas OnGuoQuanNimblyClick stops a slot tap without a gate.
  HideRewardPanel();
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{FightCallback(), plat::Value(currentInfo), plat::Value(gate)}, false, nullptr);
}

void GuoGuanNimblyUIManager::OnGuoQuanNimblyClick(const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>& gate) {
  if (gate) OpenDetail(gate);
}

void GuoGuanNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  OpenDetail(currentInfo ? currentInfo->CurretGuanQianInfo() : nullptr);
}

void GuoGuanNimblyUIManager::OnhardModelNimblyClick(plat::SceneObject*) {
  if (!info || !info->hardIsOpen) return Toast(Localised("hardModeNotOpen"));
  // The limit itself is refused: with the progress at gate 99 the toast appears, at gate 100 the
  // switch goes on. A missing progress is refused in the same way.
  if (!currentInfo || currentInfo->current <= kHardFromAbove) return Toast(Localised("cantplayhardmode"));
  if (!info->hard) return;
  currentInfo = info->hard;
  // Remembered outside the window, because NimblyDoInitShow reads this number to choose the
  // progress on the next opening.
  if (NimblyHttpWrapper* h = Holder()) h->guoGuanCurrent = currentInfo->current;
  NimblyLoadValue();
  // The button just used stops taking taps and the opposite one starts, so the same switch cannot
  // be repeated.
  SetCollider(hardBtn.get(), false);
  SetCollider(normalBtn.get(), true);
}

void GuoGuanNimblyUIManager::OnnormalModelNimblyClick(plat::SceneObject*) {
  // Going back to normal has no progress condition; it needs only the stored normal record.
  if (!info || !info->normal) return;
  currentInfo = info->normal;
  if (NimblyHttpWrapper* h = Holder()) h->guoGuanCurrent = currentInfo->current;
  NimblyLoadValue();
  SetCollider(normalBtn.get(), false);
  SetCollider(hardBtn.get(), true);
}

void GuoGuanNimblyUIManager::OnGiftNimblyClick(plat::SceneObject*) {
  // This button toggles the panel, whereas the other handlers that touch it only hide it.
  if (plat::SceneObject* p = rewardPanel.get()) p->SetActive(!p->activeSelf());
}

void GuoGuanNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  if (!info) return;
  // The claimed state is tested before the progress, so a player who has already claimed gets that
  // message even at gate 0.
  if (info->todayRewarded)
    return NimblyShowWarning(Localised("warning"), Localised("GuoGuan_rewarded"), Localised("sure"), nullptr, false);
  if (!currentInfo || currentInfo->current == 0)
    return NimblyShowWarning(Localised("warning"), Localised("GuoGuan_cantreward"), Localised("sure"), nullptr, false);
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("Hint"), Localised("GuoGuan_giftHint"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        NimblyHttpWrapper* h = Holder();
                        // Checked again because the player may confirm long after the dialog was
                        // opened.
                        if (!h || !self.get()) return;
                        // The owned generals are listed while the callback is being built, before
                        // the request is sent, so the reply is shown against what the player had
                        // before the gift.
                        h->NimblyGuoGuanReward([self, owned = OwnedGeneralNames()](std::shared_ptr<NimblyRewardGuoGuanResp> r) {
                          if (GuoGuanNimblyUIManager* w = self.get()) w->OnGiftReply(r, owned);
                        });
                      },
                      false);
}

void GuoGuanNimblyUIManager::OnGiftReply(const std::shared_ptr<NimblyRewardGuoGuanResp>& reply,
                                         const std::vector<std::string>& owned) {
  // A null reply changes nothing, not even the widgets. Any other reply ends in a redraw,
  // including a status that neither branch handles.
  if (!reply) return;
  if (reply->status == 1) {
    NimblyShowWarning(Localised("warning"), Localised("GuoGuan_rewarded"), Localised("sure"), nullptr, false);
    // The server holds the gift as claimed: so does the stored record, and the claim goes.
    if (info) info->todayRewarded = true;
  } else if (reply->status == 0) {
    plat::LiveRef<GuoGuanNimblyUIManager> self(this);
    // The view kept from an earlier claim is offered for reuse, and the one handed back is stored.
    // A null view does not replace the stored one.
    NimblyReceivedItemView::ShowReceivedItemView(sceneObject(), rewardObj.get(), reply->drops, owned,
                                                 [self](plat::SceneObject* view) {
                                                   if (GuoGuanNimblyUIManager* w = self.get(); w && view) w->rewardObj = view;
                                                 });
    if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
  }
  NimblyLoadValue();
}

void GuoGuanNimblyUIManager::OnGiftRewardNimblyClick(plat::SceneObject*) {
  HideRewardPanel();
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  h->NimblyCheckGuoGuanRewards([self](std::shared_ptr<NimblyCheckRewardResp> bands) {
    GuoGuanNimblyUIManager* w = self.get();
    if (!w) return;
    // The title is static state of RankDelegate, not a window parameter, so it is set before the
    // window is opened.
    RankDelegate::setRankRewardTitle(Localised("GuoGuanRankTitle"));
    w->NimblyShowWindow(w->sceneObject(), kRankRewardWindow,
                        plat::ValueArray{plat::Value(std::move(bands)), plat::Value(std::string("GuoGuanRank")),
                                         plat::Value(std::string("GuoGuanRankLabel"))},
                        false, nullptr);
  });
}

void GuoGuanNimblyUIManager::OnRankBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Fixed at the click and captured, so switching difficulty while the ladder loads cannot label
  // the reply with the wrong type.
  const int32_t type = IsNormalPage() ? kRankNormal : kRankHard;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  h->NimblyLoadLadder(
      type, kRankCount,
      [self, type](std::shared_ptr<NimblyRankResp> resp) {
        GuoGuanNimblyUIManager* w = self.get();
        if (!w) return;
        // Null entries are dropped, and a null response still opens the ranking with an empty
        // list.
        plat::ValueArray rows;
        if (resp)
          for (const auto& p : resp->infos)
            if (p) rows.emplace_back(p);
        w->NimblyShowWindow(w->sceneObject(), kRankWindow,
                            plat::ValueArray{plat::Value(type), plat::Value(std::move(rows)),
                                             plat::Value(Localised("bigMillionaireRankFormat"))},
                            false, nullptr);
      },
      nullptr);
}

void GuoGuanNimblyUIManager::OnPassRewardBtnNimblyClick(plat::SceneObject*) {
  const int32_t current = currentInfo ? currentInfo->current : 0;
  // Uses the same group rule and gate number as BindPassReward, so the window lists the entries
  // the button stands for. An empty group opens nothing.
  const guoguan::PassRewards group = info ? guoguan::PassRewardGroup(info->guoGuanReward, current) : guoguan::PassRewards{};
  if (group.empty()) return;
  plat::ValueArray entries;
  for (const auto& e : group) entries.emplace_back(e);
  NimblyShowWindow(sceneObject(), kPassRewardWindow,
                   plat::ValueArray{plat::Value(std::move(entries)), plat::Value(kChapterRewardMode),
                                    plat::Value(guoguan::PassRewardProgress(group, current))},
                   false, nullptr);
}

void GuoGuanNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  HideRewardPanel();
  if (!currentInfo) return;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("Hint"), Localised("GuoGuan_resetHint"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        GuoGuanNimblyUIManager* w = self.get();
                        NimblyHttpWrapper* h = Holder();
                        // The progress is checked a second time because it can change while the
                        // dialog is open. The request takes the gate number at confirmation, not
                        // the one from the click.
                        if (!w || !h || !w->currentInfo) return;
                        auto req = std::make_shared<ResetGuoGuanGuanQiaReq>();
                        req->current = w->currentInfo->current;
                        h->NimblyResetGuoGuan(req, [self](std::shared_ptr<NimblyGuoGuanInfo> run) {
                          GuoGuanNimblyUIManager* me = self.get();
                          if (!me || !run) return;
                          // The returned run replaces the progress on show, and the redraw follows
                          // it so that the slots and labels read the new one. A null run leaves
                          // both untouched.
                          me->currentInfo = std::move(run);
                          me->NimblyLoadValue();
                        });
                      },
                      false);
}

void GuoGuanNimblyUIManager::OnshoppingBtnNimblyClick(plat::SceneObject*) {
  NimblyTransTo(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreTab))}, false, nullptr);
}

void GuoGuanNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  HideRewardPanel();
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  // The rule view handed back is remembered and offered again on the next click.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (GuoGuanNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void GuoGuanNimblyUIManager::OnDituNimblyClick(plat::SceneObject*) { HideRewardPanel(); }

void GuoGuanNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void GuoGuanNimblyUIManager::NimblyDoFormationFight(const plat::ValueArray& pars) {
  std::vector<std::string> names = TextsAt(pars, 0);
  // A missing or non-int32 back level becomes 1.
  const int32_t backLevel = pars.size() > 1 && pars[1].IsInt32() ? pars[1].AsInt32() : 1;
  std::vector<std::string> ids = TextsAt(pars, 2);
  // Kept for the next opening, whether a fight follows or not
  if (NimblyHttpWrapper* h = Holder()) h->NimblyresetGuoGuanWuJiang(names, ids);
  // A refused formation ends here, before the loading screen appears.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  plat::LiveRef<GuoGuanNimblyUIManager> self(this);
  // Names and ids are captured by copy, because `pars` is a reference that need not outlive this
  // call while the step runs after loading.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), backLevel, [self, names, ids] {
    GuoGuanNimblyUIManager* w = self.get();
    if (!w) return;
    auto req = std::make_shared<NimblyGuoGuanBattleReq>();
    req->wuJiangs = names;
    req->wiseSkillIds = ids;
    // Read when the step runs, not when the formation was confirmed; without a progress the gate
    // is 0.
    req->current = w->currentInfo ? w->currentInfo->current : 0;
    NimblyHttpWrapper* h = Holder();
    // The boss id comes from the formation the wrapper holds, so the field is left alone when
    // there is none.
    if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
    w->NimblyTransTo(w->sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
  });
}
