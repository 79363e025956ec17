/*
 * Shows a general's faction skill and lets the player pay silver to raise it one step at a time.
 * Opening stores the general, the caller's update callback and the current fight value, then fills
 * the widgets once the group's assets have loaded. A successful level-up reply plays the success
 * popup, floats the fight gain, refills the widgets and finally calls the update callback. The new
 * level and fight value are read from the stored general and not from the reply, so that record
 * must already be updated when the reply handler runs.
 */
#include "generals/growth/WuJiangTalentSkillNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangTalentSkillItem.h"
#include "generals/FightGain.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

namespace {

using W = WuJiangTalentSkillNimblyUIManager;
using generals_detail::L;
using generals_detail::RealNow;
using generals_detail::SetScale;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

// A missing table cell becomes an empty text.
std::string SkillCell(const std::string& skill, const char* column) {
  return ResTableFullNameWrapper::GetItem("skill", skill, column).value_or(std::string());
}

}  // namespace

void WuJiangTalentSkillNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& WuJiangTalentSkillNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnLevelUpNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// Null both without a general and for a general without a faction skill. The pointer is borrowed
// from the general's record, so the reply handler asks for it again instead of keeping the one
// from before the request.
const FactionSkillInfo* WuJiangTalentSkillNimblyUIManager::Skill() const {
  return _wuJiang ? _wuJiang->factionSkill.get() : nullptr;
}

// ---- window steps ----

void WuJiangTalentSkillNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // The order of these arrays is tied to the window asset: entry i of the "labels" list fills the
  // i-th field here, so _btnLabel is label 8. Moving a field without changing the asset puts texts
  // in the wrong place; the same holds for the sprites and objects below.
  plat::LiveRef<plat::ui::Label>* labels[] = {&_skillName,       &_skillLevel,      &_skillEffect,
                                              &_skillDesc,       &_skillEffectDesc, &_levelUpConition,
                                              &_skillCurLevel,   &_skillSilverCost, &_btnLabel,
                                              &_levelupSuccessFromLevel, &_levelupSuccessToLevel, &_fightAdd};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&_skillIcon, &_skillFrame, &_levelupSuccessFromIcon,
                                                &_levelupSuccessFromStar, &_levelupSuccessToIcon,
                                                &_levelupSuccessToStar};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = lists->At<plat::ui::Sprite>("sprites", i);
  plat::LiveRef<plat::SceneObject>* objects[] = {&_levelUpObj, &_maxLevelObj, &_levelUpSuccessObj, &_fightAddPanel};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = lists->ObjectAt("objects", i);
  _levelupSuccessFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
}

void WuJiangTalentSkillNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The first parameter is the general, the optional second one the callback to run after a
  // level-up. Without a general the window still opens, but LoadValue leaves its widgets
  // untouched.
  _wuJiang = pars && !pars->empty() ? (*pars)[0].As<NimblyWuJiang>() : nullptr;
  _onUpdate = pars && pars->size() >= 2 ? BoxedAction::From((*pars)[1]) : std::function<void()>();
  // The baseline for the fight gain; it has to be read before a level-up can change the general.
  _oldFightVal = _wuJiang ? generals::Fight(*_wuJiang) : 0;
  if (!_wuJiang) plat::EngineLog::Warning("ui_win_wuJiangTalentSkill: opened without a general");
  SetShown(_levelUpSuccessObj.get(), false);
  SetShown(_fightAddPanel.get(), false);
  // Held by a shared pointer so that each copy of the `cached` callback finishes the same opening.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // The window may be gone when loading ends, so it is looked up again; the opening is reported as
  // done either way.
  auto cached = [self, done] {
    if (auto* w = self.get()) w->LoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, {});
  else cached();
}

void WuJiangTalentSkillNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// ---- binding ----

void WuJiangTalentSkillNimblyUIManager::LoadValue() {
  const FactionSkillInfo* s = Skill();
  if (!s) return;
  NimblyAtlasHelper::NimblyBindSkillSprite(_skillIcon.get(), s->factionSkillName, true);
  NimblyStarHelper::NimblyBindItemFrame(_skillFrame.get(), WuJiangTalentSkillItem::FrameQuality(s->currentLevel), false);
  SetText(_skillName, SkillCell(s->factionSkillName, "title"));
  const std::string level = StringFormatArgs(L("equipupgrade_level"), s->currentLevel);
  SetText(_skillLevel, level);
  SetText(_skillCurLevel, level);
  SetText(_skillEffect, SkillCell(s->factionSkillName, "effect"));
  SetText(_skillDesc, s->allLevelDes);
  SetText(_skillEffectDesc, s->effectDesc);
  SetText(_levelUpConition, s->lvuplimitDes);
  SetText(_skillSilverCost, std::to_string(s->lvUpConsumeYinBi));
  SetShown(_levelUpObj.get(), !s->isMaxLevel);
  SetShown(_maxLevelObj.get(), s->isMaxLevel);
  // Level 0 means the skill is not active yet, so the button has its own text for that first step.
  SetText(_btnLabel, L(s->currentLevel > 0 ? "wuJiangTS_btnLabel2" : "wuJiangTS_btnLabel1"));
}

void WuJiangTalentSkillNimblyUIManager::BindSkillInfo(int32_t fromLevel, int32_t toLevel) {
  const FactionSkillInfo* s = Skill();
  const std::string name = s ? s->factionSkillName : std::string();
  // Both sides show the same skill icon; only the level and its frame differ.
  for (auto* icon : {_levelupSuccessFromIcon.get(), _levelupSuccessToIcon.get()})
    NimblyAtlasHelper::NimblyBindSkillSprite(icon, name, true);
  SetText(_levelupSuccessFromLevel, std::to_string(fromLevel));
  SetText(_levelupSuccessToLevel, std::to_string(toLevel));
  NimblyStarHelper::NimblyBindItemFrame(_levelupSuccessFromStar.get(), WuJiangTalentSkillItem::FrameQuality(fromLevel), false);
  NimblyStarHelper::NimblyBindItemFrame(_levelupSuccessToStar.get(), WuJiangTalentSkillItem::FrameQuality(toLevel), false);
}

plat::Routine WuJiangTalentSkillNimblyUIManager::ShowSuccess() {
  plat::LiveRef<plat::SceneObject> pop = _levelUpSuccessObj;
  if (SysDelegate::playUISound) SysDelegate::playUISound("music_succeed");
  SetShown(pop.get(), true);
  if (plat::ui::SkeletonAnimation* a = _levelupSuccessFx.get()) a->SetAnimation(0, kSuccessAnimation, false);
  // The popup grows from scale 0.1 to 1.2. The factor 2 makes the easing reach its end after half
  // a second: at 0.25 s the progress is 0.5.
  const float t0 = RealNow();
  while (RealNow() - t0 < kPopSeconds) {
    SetScale(pop.get(), LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2.0f * (RealNow() - t0)));
    co_yield plat::NextFrame();
  }
  // The last frame of the loop rarely falls exactly on the end of the easing, so the final scale
  // is set outright.
  SetScale(pop.get(), 1.2f);
  co_yield plat::WaitRealSeconds(kStaySeconds);
  SetShown(pop.get(), false);
}

std::string WuJiangTalentSkillNimblyUIManager::FightAddText(int32_t oldFight, int32_t newFight) {
  return generals_detail::FightGainText(oldFight, newFight);
}

void WuJiangTalentSkillNimblyUIManager::ShowAddFight() {
  if (!_wuJiang) return;
  const int32_t now = generals::Fight(*_wuJiang);
  // An unchanged value shows nothing. A gain still running is stopped first, so two never drive
  // the same panel.
  if (now == _oldFightVal) return;
  StopRoutine(kFightRoutine);
  StartRoutine(kFightRoutine, FightAdd(now));
}

plat::Routine WuJiangTalentSkillNimblyUIManager::FightAdd(int32_t newFight) {
  plat::LiveRef<W> self(this);
  // The baseline moves up only in this callback. If a gain from 1000 to 1050 is stopped before it
  // runs, the next one, to 1120, starts from 1000 again and covers both.
  return generals_detail::FloatFightGain(_fightAddPanel, _fightAdd, _oldFightVal, newFight, [self, newFight] {
    if (W* w = self.get()) w->_oldFightVal = newFight;
  });
}

// ---- handlers ----

void WuJiangTalentSkillNimblyUIManager::OnLevelUpNimblyClick(plat::SceneObject*) {
  const FactionSkillInfo* s = Skill();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!s || !h) return;
  // Copied before sending, because the popup needs the old level after the record has changed.
  const int32_t oldLevel = s->currentLevel;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  // No request is sent unless the silver check passes.
  if (!bar || !bar->CheckSilver(s->lvUpConsumeYinBi)) return;
  plat::LiveRef<W> self(this);
  h->NimblyWuJiangTalentSkillLevelUp(
      _wuJiang->name,
      [self, oldLevel](std::shared_ptr<WuJiangTalentLevelUpResp> resp) {
        auto* w = self.get();
        if (!w || !resp) return;
        // Any status but 0 ends here with its own message, status 3 using the key
        // "wuJiangTS_LvUpStatus3", and the window stays as it is.
        if (resp->status != 0) return Toast(L("wuJiangTS_LvUpStatus" + std::to_string(resp->status)));
        const FactionSkillInfo* now = w->Skill();
        const int32_t newLevel = now ? now->currentLevel : oldLevel;
        if (oldLevel == 0 && newLevel == 1) Toast(L("wuJiangTS_activeSuccess"));
        w->BindSkillInfo(oldLevel, newLevel);
        // A quick second level-up restarts the popup instead of running two on one panel.
        w->StopRoutine(kSuccessRoutine);
        w->StartRoutine(kSuccessRoutine, w->ShowSuccess());
        w->ShowAddFight();
        w->LoadValue();
        // Called last, when this window already shows the new level.
        if (w->_onUpdate) w->_onUpdate();
      },
      nullptr);
}

void WuJiangTalentSkillNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
