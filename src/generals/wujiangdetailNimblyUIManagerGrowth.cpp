// The general detail window's growth actions: experience potions, the growth panels and windows
// behind their gates, kill levels with their pop-up, and the weapon swap after an equipment change.
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/FXManager.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralListTables.h"
#include "generals/NimblyDestinyList.h"
#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangHintDots.h"
#include "generals/YaoShuiPropList.h"
#include "generals/fightsoulNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "generals/wujiangkillNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::Gate;
using generals_detail::L;
using generals_detail::Now;
using generals_detail::RealNow;
using generals_detail::SetScale;
using generals_detail::StageTitle;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

// Toasts the refusal; true when the feature is open.
bool Open(const std::string& refusal) {
  if (refusal.empty()) return true;
  Toast(refusal);
  return false;
}

// A general without detail counts as level 0, which passes the upper limits checked by the
// callers.
int32_t LevelOf(const NimblyWuJiang& g) { return g.detail ? g.detail->level : 0; }

// Searches depth first and returns the first match. The root itself is not compared, and a child's
// whole subtree is searched before its next sibling.
plat::SceneObject* FindDeep(plat::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (plat::SceneObject* c : root->children()) {
    if (c->name() == name) return c;
    if (plat::SceneObject* f = FindDeep(c, name)) return f;
  }
  return nullptr;
}

}  // namespace

// ---- potions ----

void wujiangdetailNimblyUIManager::OnLevelupNimblyClick(plat::SceneObject*) {
  SetShown(wujiangAttributeDetail.get(), false);
  ClickLevelup();
}

// Toggles the potion window, so a second click closes it. The potion list is reloaded in both
// cases. A refused gate shows its toast and leaves the window as it is.
void wujiangdetailNimblyUIManager::ClickLevelup() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("levelup", g.sys->levelupLevel, g.sys->levelupLevelId))) return;
  if (plat::SceneObject* w = jingyanWindow.get()) w->SetActive(!w->activeSelf());
  NimblyLoadYaoShui(initResp);
}

void wujiangdetailNimblyUIManager::OnYaoShuiNimblyClick(const std::shared_ptr<NimblyYaoShuiItem>& kind) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // A potion the player does not own is ignored without a message. Getting more goes through
  // NimblyNimblyOnYaoShuiAdd, which opens the drop guide.
  if (kind && h && h->NimblyGetPackageItemNum(kind->name) > 0) NimblyLevelUp(kind->id);
}

void wujiangdetailNimblyUIManager::NimblyNimblyOnYaoShuiAdd(const std::shared_ptr<NimblyYaoShuiItem>& kind) {
  auto g = Current();
  if (!kind || !g) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The values are positional: item name, the number 0, refresh action, general name. The refresh
  // runs through a live reference, as the guide may outlast this window.
  NimblyShowWindow(sceneObject(), "ui_win_dropguide",
                   plat::ValueArray{plat::Value(kind->name), plat::Value(int32_t{0}), BoxedAction::Make([self] {
                                      if (auto* w = self.get()) w->NimblyPropUpdate();
                                    }),
                                    plat::Value(g->name)},
                   true, nullptr);
}

// Feeds one potion of the given kind to the current general. The local checks run in order, no
// potions, general above the player's limit, general at the cap, and each ends with its own toast
// before any request is sent.
void wujiangdetailNimblyUIManager::NimblyLevelUp(int32_t yaoShuiId) {
  const Gate x = Now();
  auto g = Current();
  if (!x || !g || !initResp) return;
  const int32_t level = LevelOf(*g);
  const int32_t player = x.level;
  // The local refusals use the same numbered text keys as the reply statuses below, so a number
  // has one text whether it is decided here or comes back with the reply.
  if (!generals::NimblyHasYaoShui(initResp->yaoshuis)) return Toast(L("wuJiangLevelupStatus_4"));
  // Below player level 10 a general may be fed up to level 10 whatever the player's level.
  if (!(level <= player || (player <= 9 && level < 10))) return Toast(L("wuJiangLevelupStatus_3"));
  if (level >= x.sys->maxWuJiangLevel) return Toast(L("wuJiangLevelupStatus_2"));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  x.h->NimblyWuJiangLevelup(
      g->name, level, yaoShuiId,
      [self](int32_t s) {
        auto* w = self.get();
        if (!w) return;
        // Status 1 starts the success pop-up. Status 0 shows its toast and still goes on to the
        // refresh below. Any other status shows its toast and stops, leaving the display
        // unchanged.
        if (s == 1) {
          w->StartRoutine("ShowLevelUpSuccess", w->ShowLevelUpSuccess());
        } else {
          Toast(L("wuJiangLevelupStatus_" + std::to_string(s)));
          if (s != 0) return;
        }
        // The host's item-use report ("JingYanYaoShui_<id>", amount 1) is empty on this host, and the
        // bridge's useItem takes nothing.
        if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
        w->NimblyPropUpdate();
        if (UI3DFX* fx = w->uiFx.get()) fx->Play(nullptr);
        if (YaoShuiPropList* l = w->yaoshuiList.get()) l->Reposition();
      },
      nullptr);
}

// Levels up without a chosen potion, either by the automatic request or by the single one. The
// checks follow NimblyLevelUp except for the level limit, which has no allowance below level 10:
// player 5 with general 9 is refused here.
void wujiangdetailNimblyUIManager::NimblyWujiangLevelUP(bool automatic) {
  const Gate x = Now();
  auto g = Current();
  if (!x || !g || !initResp) return;
  const int32_t level = LevelOf(*g);
  if (!generals::NimblyHasYaoShui(initResp->yaoshuis)) return Toast(L("wuJiangLevelupStatus_4"));
  if (level > x.level) return Toast(L("wuJiangLevelupStatus_3"));
  if (level >= x.sys->maxWuJiangLevel) return Toast(L("wuJiangLevelupStatus_2"));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // One handler serves both requests, so their replies are treated alike. Statuses other than 0
  // and 1 leave before the refresh and the effect.
  auto onReply = [self](int32_t s) {
    auto* w = self.get();
    if (!w) return;
    if (s != 0 && s != 1) return Toast(L("wuJiangLevelupStatus_" + std::to_string(s)));
    w->NimblyPropUpdate();
    if (UI3DFX* fx = w->uiFx.get()) fx->Play(nullptr);
    if (s == 1) w->StartRoutine("ShowLevelUpSuccess", w->ShowLevelUpSuccess());
    else Toast(L("wuJiangLevelupStatus_0"));
    if (YaoShuiPropList* l = w->yaoshuiList.get()) l->Reposition();
  };
  if (automatic) x.h->NimblyWuJiangAutoLevelup(g->name, onReply, nullptr);
  else x.h->NimblyWuJiangLevelupOnce(g->name, onReply, nullptr);
}

plat::Routine wujiangdetailNimblyUIManager::ShowLevelUpSuccess() {
  // Copied as a live reference because the pop-up may be destroyed during the waits below.
  plat::LiveRef<plat::SceneObject> pop = success;
  if (SysDelegate::playUISound) SysDelegate::playUISound("music_succeed");
  SetShown(pop.get(), true);
  const float t0 = RealNow();
  while (RealNow() - t0 < 0.5f) {
    // The factor 2.0 maps the half second onto the 0 to 1 range of the easing: after 0.25 seconds
    // it is 0.5. The curve runs from scale 0.1 to 1.2 and overshoots slightly before it settles.
    SetScale(pop.get(), LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2.0f * (RealNow() - t0)));
    co_yield plat::NextFrame();
  }
  // The loop ends on whichever frame passes the half second, so its last scale is not exact. This
  // sets the final size.
  SetScale(pop.get(), 1.2f);
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr,
                       [self] {
                         auto* w = self.get();
                         FXManager* fx = FXManager::instance();
                         if (w && fx && w->obj) fx->PlayLocal("fx_person_tongyong_jinjie", w->obj.get(), nullptr, nullptr);
                       },
                       {"fx_person_tongyong_jinjie"});
  // Together with the growth phase, the pop-up is up for about one second.
  co_yield plat::WaitRealSeconds(0.5);
  SetShown(pop.get(), false);
}

// ---- the sub-panels of the folders above ----

// ---- growth panels and windows ----

void wujiangdetailNimblyUIManager::NimblyStarup() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("starup", g.sys->starupLevel, g.sys->starupLevelId))) return;
  // The holder is shown first, and only after the gate, so a refused click leaves nothing open.
  SetShown(starUpWindows.get(), true);
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = sceneObject();
  // The panel made by an earlier call is handed back in. The cacheObj callback below stores it
  // when it is made, so later calls can reuse it. The other growth panels follow the same pattern
  // with their own member.
  args.obj = starUpObj.get();
  args.wuJ = Current();
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyAfterStarUp();
  };
  // The panel reports here when the detail area should be shown or hidden; NimblyOnPanelActive
  // does the switching.
  args.onPanelActive = [self](bool active) {
    if (auto* w = self.get()) w->NimblyOnPanelActive(active);
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    if (auto* w = self.get()) w->starUpObj = o;
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::Starup, args);
}

void wujiangdetailNimblyUIManager::NimblyAfterStarUp() {
  auto g = Current();
  plat::LiveRef<plat::SceneObject> model = obj;
  if (!g) return;
  // Loads the model's effects again for the new star count; a general without detail counts as 0
  // stars.
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance(); helper && model)
    helper->LoadWuJiangFx(model.get(), g->name, g->detail ? g->detail->star : 0, "", nullptr);
  // Static constants, so the lambda below can use them without a capture and they stay valid if it
  // runs after this method has returned.
  static constexpr const char* kFx = "fx_person_tongyong_sxjj";
  static constexpr const char* kSound = "sound_gongxi_shengxing";
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  auto play = [self] {
    auto* w = self.get();
    if (!w) return;
    if (SysDelegate::playUISound) SysDelegate::playUISound(kSound);
    FXManager* fx = FXManager::instance();
    if (fx && w->obj) fx->PlayLocal(kFx, w->obj.get(), nullptr, nullptr);
  };
  // Sound and effect are cached together, so they start at the same moment. Without a cache the
  // lambda runs at once.
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, play, {kFx, kSound});
  else play();
}

// The flag refers to the detail area, not to the panel that reports it. The data is refreshed when
// the area comes back, and not when it is hidden.
void wujiangdetailNimblyUIManager::NimblyOnPanelActive(bool active) {
  SetShown(detailObj.get(), active);
  if (active) NimblyPropUpdate();
}

void wujiangdetailNimblyUIManager::OnBreakupNimblyClick(plat::SceneObject*) {
  // Cleared before the weapon panel opens, and stays cleared even if the gate in NimblyWeaponup
  // refuses.
  canShowCloth = false;
  NimblyWeaponup();
}

// Opens the weapon panel with three separate reports back: a plain refresh, the weapon swap on the
// model, and the effect in the general list.
void wujiangdetailNimblyUIManager::NimblyWeaponup() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("wujiangEquip", g.sys->equipupLevel, g.sys->equipupLevelId))) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = windows.get();
  args.obj = weaponUpObj.get();
  args.wuJ = Current();
  args.equipType = 0;
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyPropUpdate();
  };
  // Leads to NimblyAfterWeaponUp, which starts the PlayWeaponUp routine on the model.
  args.afterWeaponUp = [self] {
    if (auto* w = self.get()) w->NimblyAfterWeaponUp();
  };
  args.playWuJiangBreakUpFx = [self] {
    if (auto* w = self.get()) w->NimblyPlayWujiangBreakUpFx();
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    if (auto* w = self.get()) w->weaponUpObj = o;
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::WeaponUpgrade, args);
}

// Opens the equipment panel. There is no gate in this method, so any unlock check is up to the
// caller.
void wujiangdetailNimblyUIManager::NimblyEquipup() {
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = sceneObject();
  args.obj = equipUpObj.get();
  args.wuJ = Current();
  args.equipType = 0;
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyPropUpdate();
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    auto* w = self.get();
    if (!w) return;
    w->equipUpObj = o;
    // The detail area is hidden when the panel object is handed over, not when the click arrives,
    // so it stays visible until there is a panel to take its place.
    SetShown(w->detailObj.get(), false);
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::EquipUpgrade, args);
}

bool wujiangdetailNimblyUIManager::ShowHintWeaponUp(plat::SceneObject*) const {
  const auto& hint = WuJiangDetailSeams::Current().weaponUpgradeShowHint;
  // With no hook installed the answer is false. The test also avoids calling an empty function,
  // which would throw.
  return hint && hint();
}

bool wujiangdetailNimblyUIManager::NimblyShowBreakHint(plat::SceneObject*) const {
  plat::SceneObject* o = weaponUpObj.get();
  const auto& isShow = WuJiangDetailSeams::Current().weaponUpgradeIsShow;
  // The panel must exist and be visible, including its parents, before the hook is asked about it.
  // The order matters, as the hook receives the panel object.
  return o && o->activeInHierarchy() && isShow && isShow(o);
}

void wujiangdetailNimblyUIManager::NimblyPlayWujiangBreakUpFx() {
  if (WuJiangDetailWuJiangList* list = wuJiangList.get()) list->playFx();
}

// Opens the skill panel behind its gate. It uses the panel class's own Show instead of the shared
// ShowArgs, with the same two duties for the callbacks: refresh this window and keep the panel
// object.
void wujiangdetailNimblyUIManager::NimblySkillup() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("skillup", g.sys->skillupLevel, g.sys->skillupLevelId))) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  SkillUpgradeNimblyUIManager::Show(
      windows.get(), skillUpObj.get(), Current(), 1,
      [self] {
        if (auto* w = self.get()) w->NimblyPropUpdate();
      },
      [self](plat::SceneObject* o) {
        if (auto* w = self.get()) w->skillUpObj = o;
      });
}

void wujiangdetailNimblyUIManager::NimblyClickFightSoul() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("fightsoul", g.sys->unlockFightSoulLevel, g.sys->unlockFightSoulLevelId))) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  fightsoulNimblyUIManager::Show(
      windows.get(), fightSoulObj.get(), Current(),
      [self] {
        if (auto* w = self.get()) w->NimblyPropUpdate();
      },
      [self](plat::SceneObject* o) {
        if (auto* w = self.get()) w->fightSoulObj = o;
      });
  // The detail is reloaded as soon as the panel has been asked to show, in addition to the refresh
  // the panel triggers through its callback.
  NimblyLoadDetail(Current());
}

void wujiangdetailNimblyUIManager::HorseClick() {
  const Gate g = Now();
  if (!g || !Open(g.Refusal("horse", g.sys->unlockHorseLevel, g.sys->unlockHorseLevelId))) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = windows.get();
  args.obj = horseObj.get();
  args.wuJ = Current();
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyPropUpdate();
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    // The stored object has a second use: OptimizeFormationFinished checks it to decide whether a
    // horse panel exists whose list must be reloaded.
    if (auto* w = self.get()) w->horseObj = o;
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::Horse, args);
}

void wujiangdetailNimblyUIManager::OnBookBtnNimblyClick(plat::SceneObject*) {
  const Gate g = Now();
  if (!g) return;
  // This gate depends on the player level alone, so it builds its own text instead of asking for a
  // stage-aware refusal.
  if (g.level < g.sys->unlockBookTechLevel) {
    Toast(StringFormatArgs(L("BookUnlock"), g.sys->unlockBookTechLevel));
    return;
  }
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = windows.get();
  args.obj = bookTechObj.get();
  args.wuJ = Current();
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyPropUpdate();
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    if (auto* w = self.get()) w->bookTechObj = o;
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::BookTech, args);
}

void wujiangdetailNimblyUIManager::OnSoulBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_huntsoul", std::nullopt, false, nullptr);
}

void wujiangdetailNimblyUIManager::OnExclusiveForgeBtnNimblyClick(plat::SceneObject*) {
  const Gate g = Now();
  auto current = Current();
  if (!g || !current) return;
  if (g.level < g.sys->unlockExclusiveForgeLevel)
    return Toast(StringFormatArgs(L("exclusiveUnlock"), g.sys->unlockExclusiveForgeLevel));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The name is copied before the request, so the forge window opens for the general that was
  // clicked even if another is selected by the time the reply arrives.
  const std::string name = current->name;
  // The reply's content is not read here. It serves as the signal to open the window, and the
  // window is not opened before it.
  g.h->NimblySendExclusiveForgeReq([self, name](std::shared_ptr<::ExclusiveForgeResp>) {
    if (auto* w = self.get())
      w->NimblyTransTo(w->sceneObject(), "ui_win_ExclusiveForge", plat::ValueArray{plat::Value(name)}, true, nullptr);
  });
}

void wujiangdetailNimblyUIManager::OnMagicWeaponBtnNimblyClick(plat::SceneObject*) {
  const Gate g = Now();
  auto current = Current();
  if (!g || !current) return;
  const NimblySysInfo& sys = *g.sys;
  // Level is tested before stage, so a player short of both sees the level text.
  if (g.level < sys.unLockMagicWeaponLevel)
    return Toast(StringFormatArgs(L("magicWeaponUnlock"), sys.unLockMagicWeaponLevel));
  // This refusal names the stage by its number, not by its title.
  if (g.stage < sys.unLockMagicWeaponLevelId)
    return Toast(StringFormatArgs(L("magicWeaponUnlockLevelId"), sys.unLockMagicWeaponLevelId));
  // Receives the entries of the loaded general list and stays empty when no reply has been loaded.
  // The magic weapon window gets it next to the current name.
  plat::ValueArray generals;
  if (initResp)
    for (const auto& s : initResp->wujiangs) generals.emplace_back(s);
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_MagicWeapon",
                                 plat::ValueArray{plat::Value(current->name), plat::Value(std::move(generals)),
                                                  BoxedAction::Make([self] {
                                                    if (auto* w = self.get()) w->NimblyPropUpdate();
                                                  })},
                                 true, nullptr);
}

void wujiangdetailNimblyUIManager::OnDestinyDetailClick(const std::shared_ptr<NimblyDestiny>& destiny) {
  const Gate g = Now();
  if (!g || !destiny || !destiny->currentdestinyLv) return;
  // At the top level there is nothing left to upgrade, so the click ends with a toast naming that
  // level. The check reads the current level record, which is why a destiny without one is ignored
  // above.
  if (destiny->currentdestinyLv->lv >= g.sys->destinyMaxLevel)
    return Toast(StringFormatArgs(L("dentinyUpGrade_Max"), destiny->currentdestinyLv->name));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  WuJiangDetailSeams::ShowArgs args;
  args.parent = windows.get();
  args.obj = destinyUpObj.get();
  args.wuJ = Current();
  args.destiny = destiny;
  // Takes the changed destiny back from the panel, so that its one row can be updated without
  // reloading the whole list.
  args.refresh = [self](const std::shared_ptr<NimblyDestiny>& d) {
    if (auto* w = self.get()) w->RefreshDestinyList(d);
  };
  args.update = [self] {
    if (auto* w = self.get()) w->NimblyPropUpdate();
  };
  args.cacheObj = [self](plat::SceneObject* o) {
    if (auto* w = self.get()) w->destinyUpObj = o;
  };
  WuJiangDetailSeams::Show(WuJiangDetailSeams::Panel::DestinyUpGrade, args);
}

// Updates the row of the changed destiny, then the fight value display and the detail. A null
// destiny skips the row but still refreshes the rest.
void wujiangdetailNimblyUIManager::RefreshDestinyList(const std::shared_ptr<NimblyDestiny>& destiny) {
  if (NimblyDestinyList* l = destinyList.get(); l && destiny) l->NimblyUpdateValue(destiny);
  NimblyShowFightAdd();
  NimblyLoadDetail(Current());
}

// Passes a newly selected general to the sub-panels that are open. A panel that was never made or
// is hidden is skipped; it receives the current general the next time it is shown.
void wujiangdetailNimblyUIManager::NimblyLoadOtherDetail(const std::shared_ptr<NimblyWuJiang>& general) {
  plat::SceneObject* o = skillUpObj.get();
  if (o && o->activeSelf()) SkillUpgradeNimblyUIManager::ChangeWuJiang(o, general);
  plat::SceneObject* f = fightSoulObj.get();
  if (f && f->activeSelf()) fightsoulNimblyUIManager::ChangeWuJiang(f, general);
  plat::SceneObject* e = weaponUpObj.get();
  if (e && e->activeSelf()) WuJiangDetailSeams::ChangeWuJiang(WuJiangDetailSeams::Panel::WeaponUpgrade, e, general);
  plat::SceneObject* star = starUpObj.get();
  if (star && star->activeSelf()) WuJiangDetailSeams::ChangeWuJiang(WuJiangDetailSeams::Panel::Starup, star, general);
  plat::SceneObject* u = equipUpObj.get();
  if (u && u->activeSelf()) WuJiangDetailSeams::ChangeWuJiang(WuJiangDetailSeams::Panel::EquipUpgrade, u, general);
  plat::SceneObject* horse = horseObj.get();
  if (horse && horse->activeSelf()) WuJiangDetailSeams::ChangeWuJiang(WuJiangDetailSeams::Panel::Horse, horse, general);
}

void wujiangdetailNimblyUIManager::NimblyLoadKillPanel() {
  wujiangkillNimblyUIManager* k = wujiangkillUIManager.get();
  if (!k) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The panel gets three ways to reach back: a refresh after a change, the drop guide for a
  // missing item, and UpdateValue, which the guide's own callback in OnAddNimblyClick calls when
  // it is set.
  k->NimblyLoadValue(
      Current(),
      [self] {
        if (auto* w = self.get()) w->NimblyPropUpdate();
      },
      [self](const std::shared_ptr<NimblyYaoShuiItem>& kind) {
        if (auto* w = self.get()) w->OnAddNimblyClick(kind);
      },
      UpdateValue);
}

// ---- kill levels ----

bool wujiangdetailNimblyUIManager::NimblyHasKillItem() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return false;
  for (const auto& k : h->NimblygetWuJiangKillYaoShuiItems())
    if (k && h->NimblyGetPackageItemNum(k->name) > 0) return true;
  return false;
}

// Checks the level cap and the cost, remembers the values from before the upgrade and sends the
// request. NimblyAfterKillUp shows the difference.
void wujiangdetailNimblyUIManager::NimblyKillUp() {
  const Gate x = Now();
  auto g = Current();
  if (!x || !g) return;
  // Level and fight value are recorded before the request, because the refresh after the reply
  // would leave no old numbers to compare with.
  const int32_t levelBefore = g->killLevel;
  if (g->killLevel >= x.sys->maxKillLevel) return Toast(L("wujiangKillLevelMax"));
  auto next = g->NextKillDetail(x.sys->maxKillLevel);
  // Refused only when both sources fall short. With 100 kills needed and 60 present, the request
  // is sent if an item is owned and refused if not. A missing next level counts as needing 0.
  if (!NimblyHasKillItem() && g->killNum < (next ? next->killNum : 0)) return Toast(L("wujiangKillNotEnough"));
  const int32_t fightBefore = generals::Fight(*g);
  oldFightVal = fightBefore;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  x.h->NimblyUpgradeWuJiangKillLevel(
      g->name,
      [self, levelBefore, fightBefore](std::shared_ptr<NimblyUpgradeWuJiangKillResp> r) {
        if (auto* w = self.get(); w && r) w->NimblyAfterKillUp(*r, levelBefore, fightBefore);
      },
      nullptr);
}

void wujiangdetailNimblyUIManager::NimblyAfterKillUp(const NimblyUpgradeWuJiangKillResp& r, int32_t levelBefore,
                                                    int32_t fightBefore) {
  // The refresh comes before Current() is read, so a general that went missing in between ends the
  // method without touching the pop-up labels.
  NimblyPropUpdate();
  auto g = Current();
  if (!g) return;
  SetText(killDesp, StringFormatArgs(L("wujiangdetailkilldesp"), NimblyDropHelper::NimblyDropTitle(g->name),
                                     WuJiangKillTbl::getTitle(g->killLevel, true)));
  std::string column1, column2;
  // Counts the gains that have been written, not those that were looked at; NimblySetVal picks the
  // column from it.
  int32_t counter = 0;
  // The order here is the order of the lines in the pop-up.
  const std::pair<int32_t, const char*> gains[] = {{r.life, "life"},       {r.hurt, "hurt"},
                                                   {r.normalDefense, "normalDefense"},
                                                   {r.magicDefense, "magicDefense"},
                                                   {r.hitRate, "hitRate"}, {r.dodge, "dodge"},
                                                   {r.crit, "crit"}};
  for (const auto& [value, key] : gains) NimblySetVal(value, key, counter, column1, column2);
  SetText(killAddVal1, column1);
  SetText(killAddVal2, column2);
  SetText(killBeforFight, std::to_string(fightBefore));
  SetText(killAfterFight, std::to_string(generals::Fight(*g)));
  // The pop-up needs both a reported success and a level above the recorded one. Its labels have
  // been filled by then, so it opens with finished texts.
  if (levelBefore < g->killLevel && r.success) StartRoutine("ShowKillLevelUp", ShowKillLevelUp());
  // Reloaded whether or not the level rose, since the attempt may have changed the numbers on the
  // panel.
  NimblyLoadKillPanel();
}

// Appends one gain to the column whose turn it is. The caller owns the counter and both texts and
// passes them on from call to call.
void wujiangdetailNimblyUIManager::NimblySetVal(int32_t value, const std::string& key, int32_t& counter,
                                                std::string& column1, std::string& column2) {
  // Skipped gains leave the counter alone, so the columns stay balanced. With life 50, hurt 0,
  // normalDefense 10 and magicDefense 5, life goes to the first column, normalDefense to the
  // second and magicDefense to the first.
  if (value < 1) return;
  ++counter;
  (counter % 2 == 1 ? column1 : column2) += StringFormatArgs("{0} +{1}", L(key), value) + "\n";
}

// Shows the kill level pop-up: the panel grows in, then the success animation plays. The routine
// does not hide the panel again; OnKillCloseNimblyClick does that.
plat::Routine wujiangdetailNimblyUIManager::ShowKillLevelUp() {
  // Depths are set relative to this window each time, so the pop-up lies above it wherever it is
  // stacked. The skeleton panel gets one more, which keeps the animation in front of the pop-up.
  if (plat::ui::Panel* p = killPanelDepth.get()) p->depth = depth + 20;
  if (plat::ui::Panel* p = killSkeletonPanel.get()) p->depth = depth + 21;
  SetShown(killPanel.get(), true);
  plat::LiveRef<plat::ui::SkeletonAnimation> fx = killSuccessFx;
  // Hidden while the pop-up grows, so the animation is not seen before its start.
  SetShown(fx ? fx->sceneObject() : nullptr, false);
  const float t0 = RealNow();
  while (RealNow() - t0 < 0.5f) {
    // The same half-second growth as in ShowLevelUpSuccess, but ending at scale 1.0.
    SetScale(killSuccess.get(), LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.0f, 2.0f * (RealNow() - t0)));
    co_yield plat::NextFrame();
  }
  SetScale(killSuccess.get(), 1.0f);
  if (plat::ui::SkeletonAnimation* a = fx.get()) {
    a->sceneObject()->SetActive(true);
    // Plays once on track 0, without looping. The object is activated just before, as it was
    // hidden above.
    a->SetAnimation(0, SkillUpgradeNimblyUIManager::kSuccessAnimation, false);
  }
}

void wujiangdetailNimblyUIManager::NimblyShowWuJiangKill() {
  const Gate g = Now();
  // Unlike the other gates in this window, a closed feature is ignored here without a toast.
  if (!g || !g.h->IsFeatureOpen(g.sys->unlockKillLevel, g.sys->unlockKillLevelId)) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), "ui_win_wujiangkill",
                   plat::ValueArray{plat::Value(Current()), BoxedAction::Make([self] {
                                      if (auto* w = self.get()) w->NimblyPropUpdate();
                                    })},
                   true, nullptr);
}

// Opens the drop guide for a kill item. When the guide reports back, UpdateValue is called if it
// has been set, where the potion version calls NimblyPropUpdate.
void wujiangdetailNimblyUIManager::OnAddNimblyClick(const std::shared_ptr<NimblyYaoShuiItem>& kind) {
  auto g = Current();
  if (!kind || kind->name.empty() || !g) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), "ui_win_dropguide",
                   plat::ValueArray{plat::Value(kind->name), plat::Value(int32_t{0}), BoxedAction::Make([self] {
                                      auto* w = self.get();
                                      if (w && w->UpdateValue) w->UpdateValue();
                                    }),
                                    plat::Value(g->name)},
                   true, nullptr);
}

void wujiangdetailNimblyUIManager::OnKillUpDetailBtnNimblyClick(plat::SceneObject*) {
  plat::SceneObject* t = killTblObj.get();
  if (!t) return;
  t->SetActive(!t->activeSelf());
  // The state is read again after the toggle, so the panel is loaded when it has just been opened
  // and not when it has been closed.
  if (t->activeSelf()) NimblyLoadKillPanel();
}

void wujiangdetailNimblyUIManager::OnCloseWujiangkillDetailNimblyClick(plat::SceneObject*) {
  SetShown(killTblObj.get(), false);
}

void wujiangdetailNimblyUIManager::OnKillCloseNimblyClick(plat::SceneObject*) {
  SetShown(killPanel.get(), false);
  showKillUpFinished = true;
}

// ---- the weapon swap ----

void wujiangdetailNimblyUIManager::NimblyAfterWeaponUp() { StartRoutine("PlayWeaponUp", PlayWeaponUp()); }

// Swaps the weapon on the model: each affected hand plays its effect and drops the old weapon, and
// when all hands are done the new weapon is attached.
plat::Routine wujiangdetailNimblyUIManager::PlayWeaponUp() {
  auto g = Current();
  plat::LiveRef<plat::SceneObject> model = obj;
  if (!g || !g->weapon || !model) co_return;
  // Selects the hands by 0 for right, 1 for left and 2 for both, as the two tests below show. The
  // same value is passed on to EquipWeapon.
  const int32_t t = g->weapon->extra;
  plat::LiveRef<plat::SceneObject> left(FindDeep(model.get(), "PropL"));
  plat::LiveRef<plat::SceneObject> right(FindDeep(model.get(), "PropR"));
  // Reset before the hand routines start, so counts and the loaded flag from an earlier swap
  // cannot end the waits too soon.
  weaponUp = WeaponUpState();
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  auto handDone = [self] {
    if (auto* w = self.get()) ++w->weaponUp.finishedHands;
  };
  // A hand without children has no old weapon to remove and is not waited for. With the value 2
  // and only the right hand filled, waitHands is 1. With no hand counted the wait ends at once and
  // the new weapon is still attached.
  if ((t == 1 || t == 2) && left && !left->children().empty()) {
    ++weaponUp.waitHands;
    StartRoutine(PlayWeaponUpFx(left, handDone));
  }
  if ((t == 0 || t == 2) && right && !right->children().empty()) {
    ++weaponUp.waitHands;
    StartRoutine(PlayWeaponUpFx(right, handDone));
  }
  while (weaponUp.finishedHands < weaponUp.waitHands) co_yield plat::NextFrame();
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  // The model is tested again because it may have been destroyed while the hands were playing.
  if (!helper || !model || !g->weapon->detail) co_return;
  helper->EquipWeapon(model.get(), helper->UI3DGroup(), t, g->weapon->detail->modelName,
                      g->weapon->detail->assistModelName, false, false, [self](plat::SceneObject*) {
                        if (auto* w = self.get()) w->weaponUp.loaded = true;
                      });
  while (!weaponUp.loaded) co_yield plat::NextFrame();
}

// Plays the effect on one hand and removes its old weapon. The caller counts finished hands, so
// onFinish has to be called on each path through this routine.
plat::Routine wujiangdetailNimblyUIManager::PlayWeaponUpFx(plat::LiveRef<plat::SceneObject> pivot,
                                                          std::function<void()> onFinish) {
  static constexpr const char* kFx = "fx_weapon_tongyong_jinjie";
  // The flag is shared with the cache callback, which may still run after this routine has been
  // dropped. A plain local would then be gone.
  auto cached = std::make_shared<bool>(false);
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, [cached] { *cached = true; }, {kFx});
  else *cached = true;
  while (!*cached) co_yield plat::NextFrame();
  // The hand may have vanished while the asset was loading. It is still reported as finished,
  // otherwise PlayWeaponUp would wait for it without end.
  if (!pivot) {
    onFinish();
    co_return;
  }
  // An effect that is not there still lets the swap go on.
  plat::LiveRef<plat::SceneObject> effect;
  if (ObjectCache* cache = ObjectCache::instance()) effect = cache->CreateObject(kFx, false);
  plat::LiveRef<plat::SceneObject> oldWeapon;
  // The search runs before the effect is attached to the same parent, so the effect cannot be
  // taken for the old weapon. The first child with the marker in its name is used.
  for (plat::SceneObject* c : pivot->children())
    if (c->name().find("mod_") != std::string::npos) {
      oldWeapon = c;
      break;
    }
  if (plat::SceneObject* e = effect.get()) {
    e->SetPosition({0, 0, 0});
    LocalUtils::Utils::MakeRelation(*e, *pivot, true);
    e->SetActive(true);
  }
  co_yield plat::WaitSeconds(0.2);
  // The old weapon goes 0.2 seconds into the effect, so the effect covers its disappearance.
  if (plat::SceneObject* o = oldWeapon.get()) plat::Destroy(o);
  co_yield plat::WaitSeconds(0.2);
  // Reported 0.4 seconds in, while the effect is still running, so the new weapon can be attached
  // under it. The effect is removed half a second later, about 0.9 seconds after it appeared.
  onFinish();
  co_yield plat::WaitSeconds(0.5);
  if (plat::SceneObject* e = effect.get()) plat::Destroy(e);
}
