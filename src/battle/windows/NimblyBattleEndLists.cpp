#include "battle/windows/NimblyBattleEndLists.h"

#include <algorithm>
#include <cstdlib>

#include "battle/windows/detail/EndWidgets.h"
#include "core/Format.h"
#include "generals/GeneralListTables.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"

using namespace end_detail;

namespace end_detail {

std::string LocalisedNumber(const std::string& key, int64_t n) {
  return StringFormatArgs(SysDelegate::Localised(key), n);
}

int64_t ShownNumber(const plat::ui::Label* l) {
  if (!l) return 0;
  const std::string& t = l->text();
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  return end == t.c_str() ? 0 : static_cast<int64_t>(v);
}

}  // namespace end_detail

namespace {

constexpr const char* kKillNumKey = "battleend_killNum";
constexpr const char* kAddNumKey = "battleend_addNum";

// The linear count from `from` to `to` at t (0..1), never below `from`, cut to a whole number.
int64_t CountAt(int64_t from, int64_t to, double t) {
  const int64_t v = static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * t);
  return std::max(v, from);
}

// The two labels of a kill count-up: the total and the gain.
void ShowKills(plat::ui::Label* kills, plat::ui::Label* gain, int64_t total, int64_t added) {
  SetText(kills, LocalisedNumber(kKillNumKey, total));
  SetText(gain, LocalisedNumber(kAddNumKey, added));
}

void BindIconAndName(plat::ui::Sprite* logo, plat::ui::Label* name, const std::string& wuJiang, bool isAwake) {
  NimblyAtlasHelper::NimblyBindDropSprite(logo, wuJiang, true);
  SetText(name, NimblyDropHelper::NimblyGetWuJiangName(wuJiang, isAwake));
}

void PlayOnce(UI3DFX* fx) {
  if (fx) fx->Play(nullptr);
}

}  // namespace

bool NimblyCanRaiseKillLevel(int32_t finalVal, int32_t killLevel) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = holder ? holder->NimblySysInfo().get() : nullptr;
  if (!holder || !sys) return false;
  if (!holder->IsFeatureOpen(sys->unlockKillLevel, sys->unlockKillLevelId)) return false;
  if (killLevel >= sys->maxKillLevel) return false;
  return finalVal >= WuJiangKillTbl::getNeedCount(killLevel + 1);
}

// ---- the general card of the stage modes ----

void NimblyBattleEndPVEWujiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  expBar = At<plat::ui::Sprite>(o, "sprites", 3);
  maxExpBar = At<plat::ui::Sprite>(o, "sprites", 4);
  expAdd = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  wujiangName = At<plat::ui::Label>(o, "labels", 2);
  killNum = At<plat::ui::Label>(o, "labels", 3);
  addNum = At<plat::ui::Label>(o, "labels", 4);
  addNumObj = ObjectAt(o, "objects", 0);
  canKillLevelUpObj = ObjectAt(o, "objects", 1);
  levelUp = ObjectAt(o, "objects", 2);
}

void NimblyBattleEndPVEWujiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) {
  StopRoutine("expMoving");
  StopRoutine("killAdd");
  if (!w) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  // 1
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  BindIconAndName(logo.get(), wujiangName.get(), w->name, w->isAwake);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), w->breakLevel, true);
  SetText(level.get(), std::to_string(w->oldLevel));
  // 2
  SetActive(levelUp.get(), false);
  SetActive(canKillLevelUpObj.get(), false);
  SetShown(expAdd.get(), false);
  // 3
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = holder ? holder->NimblySysInfo().get() : nullptr;
  const bool atCap = sys && w->oldLevel == sys->maxWuJiangLevel;
  if (w->expAdd < 1 || atCap) {
    SetShown(expBar.get(), atCap);
    SetShown(maxExpBar.get(), atCap);
    if (atCap)
      if (plat::ui::Sprite* bar = expBar.get()) bar->SetFillAmount(1);
    SetText(expAdd.get(), std::string());
  } else {
    SetShown(expBar.get(), true);
    SetShown(maxExpBar.get(), true);
    SetText(expAdd.get(), "+" + std::to_string(w->expAdd));
    StartRoutine("expMoving", expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp>(this), w));
  }
  // 4
  if (w->addNum < 0) {
    SetActive(addNumObj.get(), false);
    SetText(killNum.get(), LocalisedNumber(kKillNumKey, w->killNum));
  } else {
    SetActive(addNumObj.get(), true);
    ShowKills(killNum.get(), addNum.get(), int64_t{w->killNum} - w->addNum, 0);
  }
}

plat::Routine NimblyBattleEndPVEWujiangProp::expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self,
                                                       std::shared_ptr<NimblyBattleEndWuJiang> w) {
  const bool rose = w->newLevel > w->oldLevel;
  const float span = rose ? static_cast<float>(w->newLevel - w->oldLevel) - w->oldExpRate + w->newExpRate
                          : w->newExpRate - w->oldExpRate;
  const float step = span / kExpSteps;
  float fill = w->oldExpRate;
  for (int i = 0; i < kExpSteps; ++i) {
    co_yield plat::NextFrame();
    NimblyBattleEndPVEWujiangProp* me = self.get();
    if (!me) co_return;
    fill += step;
    if (fill > 1) fill -= 1;
    if (plat::ui::Sprite* bar = me->expBar.get()) bar->SetFillAmount(fill);
  }
  co_yield plat::NextFrame();
  NimblyBattleEndPVEWujiangProp* me = self.get();
  if (!me) co_return;
  SetText(me->level.get(), NimblyStarHelper::NimblyLevelFormat(w->newLevel));
  plat::SceneObject* mark = me->levelUp.get();
  if (rose && mark && !mark->activeSelf()) {
    mark->SetActive(true);
    for (size_t i = 0; i < mark->childCount(); ++i) mark->GetChild(i)->SetActive(true);
  }
}

void NimblyBattleEndPVEWujiangProp::NimblyPlayFx() {
  const auto& w = NimblyValue();
  if (!w || w->addNum < 0) return;
  StartRoutine("killAdd",
               killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp>(this), w->addNum, w->killNum, w->killLevel));
}

void NimblyBattleEndPVEWujiangProp::NimblyStopFx() {
  const auto& w = NimblyValue();
  if (!w) return;
  StopRoutine("killAdd");
  ShowKills(killNum.get(), addNum.get(), w->killNum, w->addNum);
}

plat::Routine NimblyBattleEndPVEWujiangProp::killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self, int32_t addVal,
                                                     int32_t finalVal, int32_t killLevel) {
  const int64_t from = int64_t{finalVal} - addVal;
  co_yield plat::WaitSeconds(kKillPauseSeconds);
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    const double t = std::clamp((clock.realtimeD() - start) / kKillCountSeconds, 0.0, 1.0);
    NimblyBattleEndPVEWujiangProp* me = self.get();
    if (!me) co_return;
    if (t >= 1) break;
    ShowKills(me->killNum.get(), me->addNum.get(), CountAt(from, finalVal, t), CountAt(0, addVal, t));
    co_yield plat::NextFrame();
  }
  NimblyBattleEndPVEWujiangProp* me = self.get();
  if (!me) co_return;
  ShowKills(me->killNum.get(), me->addNum.get(), finalVal, addVal);
  if (NimblyCanRaiseKillLevel(finalVal, killLevel)) SetActive(me->canKillLevelUpObj.get(), true);
}

// ---- the general card of the endless attack ----

void NimblyBattleEndAlwaysAttackWuJiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  dead = At<plat::ui::Sprite>(o, "sprites", 2);
  blood = At<plat::ui::Sprite>(o, "sprites", 3);
  level = At<plat::ui::Label>(o, "labels", 0);
  wujiangName = At<plat::ui::Label>(o, "labels", 1);
  killNum = At<plat::ui::Label>(o, "labels", 2);
  addNum = At<plat::ui::Label>(o, "labels", 3);
  canKillLevelUpObj = ObjectAt(o, "objects", 0);
  killFx = At<UI3DFX>(o, "effects", 0);
  killUpFx = At<UI3DFX>(o, "effects", 1);
}

void NimblyBattleEndAlwaysAttackWuJiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyAlwaysAttackWuJiang>& w) {
  StopRoutine("killAdd");
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  std::shared_ptr<WuJiangBase> cached = w && holder ? holder->NimblyGetWuJiang(w->name) : nullptr;
  if (!w || !cached) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  SetActive(canKillLevelUpObj.get(), false);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), cached->breakLevel, true);
  SetText(level.get(), NimblyStarHelper::NimblyLevelFormat(cached->level));
  BindIconAndName(logo.get(), wujiangName.get(), w->name, w->isAwake);
  ShowKills(killNum.get(), addNum.get(), int64_t{w->killNum} - w->addNum, 0);
  SetShown(dead.get(), w->isDead);
  SetShown(blood.get(), !w->isDead);
  if (!w->isDead)
    if (plat::ui::Sprite* b = blood.get())
      b->SetFillAmount(
          cached->life > 0 ? static_cast<float>(cached->life - w->bloodLoss) / static_cast<float>(cached->life) : 0.0f);
}

void NimblyBattleEndAlwaysAttackWuJiangProp::NimblyPlayFx() {
  const auto& w = NimblyValue();
  if (!w || w->addNum < 0 || !logo || !logo->sceneObject()->activeSelf()) return;
  StartRoutine("killAdd", killAdd(plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp>(this), w->addNum, w->killNum,
                                  w->killLevel));
}

plat::Routine NimblyBattleEndAlwaysAttackWuJiangProp::killAdd(
    plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal, int32_t finalVal, int32_t killLevel) {
  if (NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get()) PlayOnce(me->killFx.get());
  const int64_t from = int64_t{finalVal} - addVal;
  co_yield plat::WaitSeconds(NimblyBattleEndPVEWujiangProp::kKillPauseSeconds);
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    const double t =
        std::clamp((clock.realtimeD() - start) / NimblyBattleEndPVEWujiangProp::kKillCountSeconds, 0.0, 1.0);
    NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get();
    if (!me) co_return;
    if (t >= 1) break;
    ShowKills(me->killNum.get(), me->addNum.get(), CountAt(from, finalVal, t), CountAt(0, addVal, t));
    co_yield plat::NextFrame();
  }
  NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get();
  if (!me) co_return;
  ShowKills(me->killNum.get(), me->addNum.get(), finalVal, addVal);
  if (NimblyCanRaiseKillLevel(finalVal, killLevel)) {
    SetActive(me->canKillLevelUpObj.get(), true);
    PlayOnce(me->killUpFx.get());
  }
}

// ---- a drop ----

void NimblyBattleEndItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  jinengshu = At<plat::ui::Sprite>(o, "sprites", 2);
  count = At<plat::ui::Label>(o, "labels", 0);
  chipSprite = At<plat::ui::Sprite>(o, "objects", 0);
  starRoot = ObjectAt(o, "objects", 1);
}

void NimblyBattleEndItemProp::NimblyDoBindValue(const std::shared_ptr<BattleDropItem>& item) {
  // 1
  if (!item) {
    isNull = true;
    ShowRowContent(sceneObject(), false);
    return;
  }
  isNull = false;
  itemName = item->name;
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  const std::string& name = item->name;
  // 2
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, true);
  if (plat::ui::Sprite* s = icon.get()) s->SetDimensions(76, 76);
  if (plat::ui::Sprite* c = chipSprite.get())
    c->SetSpriteName(name.starts_with("jiangling_") ? "ui_com_jiangling01" : "ui_com_jianghun1");
  SetText(count.get(), "x" + std::to_string(item->count));
  NimblyStarHelper::NimblyClearStar(starRoot.get());
  // 3
  plat::SceneObject* chip = chipSprite ? chipSprite->sceneObject() : nullptr;
  if (name.starts_with("soul_")) {
    SetActive(chip, true);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 8, true);
  } else if (name.starts_with("wujiang_")) {
    SetActive(chip, false);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 0, true);
    const int32_t stars = ResTableFullNameWrapper::GetIntItem("actor", name, "initialstar");
    NimblyStarHelper::NimblyShowStar(starRoot.get(), stars, icon ? icon->depth : 0, {0, 0, 0}, {12, 0, 0}, 13, true,
                                     true);
    SetText(count.get(), std::string());
  } else if (name.starts_with("jiangling_")) {
    SetActive(chip, true);
    NimblyStarHelper::NimblyBindHeadFrame(spItemFrame.get(), 14, true);
  } else {
    SetActive(chip, name.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(spItemFrame.get(), NimblyDropHelper::NimblyDropColor(name), true);
  }
  // 4
  WiseSkillNimblyUIManager::LoadWiseskillChip(chip, name, spItemFrame.get(), true);
  if (plat::ui::Sprite* f = spItemFrame.get()) f->SetDimensions(88, 88);
  if (name.starts_with("skill_")) {
    SetShown(jinengshu.get(), true);
    if (plat::ui::Sprite* j = jinengshu.get()) j->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(name));
  } else {
    SetShown(jinengshu.get(), false);
  }
}

void NimblyBattleEndItemProp::OnPress(bool isDown) {
  if (isNull) return;
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth);
}

// ---- the plain general row ----

void NimblyBattleEndWujiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  lbName = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
}

void NimblyBattleEndWujiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) {
  if (!w) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), w->name, true);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), w->breakLevel, true);
  SetText(lbName.get(), NimblyDropHelper::NimblyGetWuJiangName(w->name, w->isAwake));
  SetText(level.get(), std::to_string(w->newLevel));
}

// ---- the lists ----

void NimblyBattleEndPVEWuJiangList::NimblyplayFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndPVEWujiangProp>() : nullptr) row->NimblyPlayFx();
}

void NimblyBattleEndPVEWuJiangList::NimblystopFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndPVEWujiangProp>() : nullptr) row->NimblyStopFx();
}

void NimblyBattleEndAlwaysattackWuJiangList::NimblyplayFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndAlwaysAttackWuJiangProp>() : nullptr) row->NimblyPlayFx();
}
