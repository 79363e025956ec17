#include "generals/equipment/WeaponUpgradeNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "generals/equipment/NimblyEquipWidgets.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::Gate;
using generals_detail::HasSilver;
using generals_detail::L;
using generals_detail::Now;
using generals_detail::RealNow;
using generals_detail::RefreshCurrencyBar;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using Panel = WeaponUpgradeNimblyUIManager;

constexpr int32_t kSlots = 3;

void SetDepth(plat::ui::Panel* p, int32_t depth) {
  if (p) p->depth = depth;
}

int32_t GeneralLevel(const NimblyWuJiang* g) { return g && g->detail ? g->detail->level : 0; }

// The lowest value of the three slots.
template <class F>
int32_t LowestOfSlots(const NimblyWuJiang* g, F valueOf) {
  if (!g) return 0;
  int32_t lowest = valueOf(*g, 0);
  for (int32_t slot = 1; slot < kSlots; ++slot) lowest = std::min(lowest, valueOf(*g, slot));
  return lowest;
}

// The item-use report of silver spent (an operation that reports nothing on this platform).
void ReportSilver() {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

}  // namespace

// ---- opening ----

void WeaponUpgradeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj,
                                        std::shared_ptr<NimblyWuJiang> wuJ, int32_t equipType,
                                        std::function<void()> update, std::function<void()> afterWeaponUp,
                                        std::function<void()> playWuJiangBreakUpFx,
                                        std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(
      parent, obj, kAsset,
      [wuJ = std::move(wuJ), equipType, update = std::move(update), afterWeaponUp = std::move(afterWeaponUp),
       playWuJiangBreakUpFx = std::move(playWuJiangBreakUpFx), cacheObj = std::move(cacheObj)](Panel* panel) {
        panel->afterWeaponUp = afterWeaponUp;
        panel->playWuJiangBreakUpFx = playWuJiangBreakUpFx;
        panel->Show(wuJ, update, equipType);
        if (cacheObj) cacheObj(panel->sceneObject());
      });
}

void WeaponUpgradeNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  beforeEquip = std::make_shared<NimblyEquipAttrDetail>();
  hintable = false;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  auto object = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  auto label = [lists](size_t i) { return lists->At<plat::ui::Label>("labels", i); };
  auto sprite = [lists](size_t i) { return lists->At<plat::ui::Sprite>("sprites", i); };
  auto click = [lists](size_t i) { return lists->ObjectAt("clicks", i); };
  auto tab = [&object](size_t i) -> NimblyEquipItemProp* {
    plat::SceneObject* o = object(i);
    return o ? o->GetOrAddComponent<NimblyEquipItemProp>() : nullptr;
  };
  weapon = tab(0);
  cloth = tab(1);
  accessory = tab(2);
  if (plat::SceneObject* o = object(3)) before_item = o->GetOrAddComponent<NimblyEquipItem>();
  materials.clear();
  for (size_t i = 4; i < 6; ++i)
    if (plat::SceneObject* o = object(i)) materials.emplace_back(o->GetOrAddComponent<NimblyUseMatPropItem>());
  matWindow = object(6);
  afterProp = object(7);
  hint = object(8);
  beforeDesp = object(9);
  beforeVal = object(10);
  equipUpObj = object(11);
  maxlevelUp = object(12);
  allLevelupBtn = object(13);
  allBreakUpBtn = object(14);
  success = object(15);
  shadow = object(16);
  stretch = object(17);
  tip = object(18);
  skillObj = object(19);
  levelupBtn = lists->ObjectAt("buttons", 0);
  autoLevelupBtn = lists->ObjectAt("buttons", 1);
  breakupBtn = lists->ObjectAt("buttons", 2);
  before_life = label(0);
  before_hurt = label(1);
  before_normalDefense = label(2);
  before_magicDefense = label(3);
  after_life = label(4);
  after_hurt = label(5);
  after_normalDefense = label(6);
  after_magicDefense = label(7);
  curLevel = label(8);
  needSilver = label(9);
  skillName = label(10);
  skillDesp = label(11);
  beforFight = label(12);
  afterFight = label(13);
  fromIcon = sprite(0);
  fromFrame = sprite(1);
  toIcon = sprite(2);
  toFrame = sprite(3);
  successBackground = sprite(4);
  skillIcon = sprite(5);
  successFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  breakUpFx = lists->At<UI3DFX>("effects", 0);
  breakUpNimblyClick = click(1);
  weaponNimblyClick = click(2);
  clothNimblyClick = click(3);
  accessoryNimblyClick = click(4);
  successStretchNimblyClick = click(5);
  onBack = click(6);
  levelUP = click(7);
  autoLevelup = click(8);
  allLevelup = click(9);
  allBreakUp = click(10);
}

WeaponUpgradeNimblyUIManager::Statics& WeaponUpgradeNimblyUIManager::statics() {
  static Statics state;
  return state;
}
void WeaponUpgradeNimblyUIManager::ResetStatics() { statics() = Statics(); }

void WeaponUpgradeNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                        int32_t subType) {
  statics().showFinished = false;
  equipType = subType;
  SetShown(success.get(), false);
  SetShown(shadow.get(), false);
  SetShown(stretch.get(), false);
  Bind(breakUpNimblyClick, &Panel::OnBreakupNimblyClick);
  Bind(weaponNimblyClick, &Panel::OnweaponNimblyClick);
  Bind(clothNimblyClick, &Panel::OnclothNimblyClick);
  Bind(accessoryNimblyClick, &Panel::OnaccessoryNimblyClick);
  Bind(successStretchNimblyClick, &Panel::OnSuccessCloseNimblyClick);
  Bind(onBack, &Panel::OnCloseBtnNimblyClick);
  Bind(levelUP, &Panel::OnLevelupNimblyClick);
  Bind(autoLevelup, &Panel::OnAutoLevelupNimblyClick);
  Bind(allLevelup, &Panel::OnAllLevelUpNimblyClick);
  Bind(allBreakUp, &Panel::OnAllBreakUpNimblyClick);
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  wujiangdetailNimblyUIManager* detail = DetailWindow();
  const int32_t base = detail ? detail->depth : 0;
  SetDepth(panel.get(), base + 19);
  SetDepth(successPanel.get(), base + 20);
  if (plat::ui::SkeletonAnimation* fx = successFx.get())
    SetDepth(fx->sceneObject()->GetComponent<plat::ui::Panel>(), base + 22);
}

void WeaponUpgradeNimblyUIManager::NimblyLoadValue() {
  NimblyBindValue();
  NimblyLoadTab();
}

void WeaponUpgradeNimblyUIManager::NimblyUpdateValue() {
  NimblyLoadValue();
  if (onPropUpdate) onPropUpdate();
  RefreshCurrencyBar();
}

void WeaponUpgradeNimblyUIManager::SelectSlot(int32_t slot) {
  if (slot == equipType) return;
  equipType = slot;
  NimblyLoadValue();
}

// ---- the selected slot ----

std::shared_ptr<NimblyEquipment> WeaponUpgradeNimblyUIManager::NimblyCurEquip() const {
  return wuJiang ? equipment::Piece(*wuJiang, equipType) : nullptr;
}

std::string WeaponUpgradeNimblyUIManager::NimblyCurEquipName() const {
  return equipment::EquipKey(NimblyCurEquip().get(), equipType);
}

std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>> WeaponUpgradeNimblyUIManager::NimblyCurMat()
    const {
  return wuJiang ? equipment::Needs(*wuJiang, equipType)
                 : std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>>();
}

// ---- predicates ----

bool WeaponUpgradeNimblyUIManager::unlockEquipup() const {
  const Gate g = Now();
  return g && g.level >= g.sys->equipupLevel;
}
bool WeaponUpgradeNimblyUIManager::unlockLevelIdEquipup() const {
  const Gate g = Now();
  return g && g.stage >= g.sys->equipupLevelId;
}
bool WeaponUpgradeNimblyUIManager::notEquipupMaxLevel() const {
  auto piece = NimblyCurEquip();
  return piece && piece->detail && piece->detail->level < GeneralLevel(wuJiang.get());
}
int32_t WeaponUpgradeNimblyUIManager::NimblyCheckAllEquipLevel() const {
  return LowestOfSlots(wuJiang.get(),
                       [](const NimblyWuJiang& g, int32_t slot) { return equipment::LevelOf(equipment::Piece(g, slot).get()); });
}
int32_t WeaponUpgradeNimblyUIManager::NimblyCheckAllNextMoney() const {
  return LowestOfSlots(wuJiang.get(), [](const NimblyWuJiang& g, int32_t slot) {
    auto piece = equipment::Piece(g, slot);
    return piece ? piece->nextLevelMoney : 0;
  });
}
bool WeaponUpgradeNimblyUIManager::NimblyNotAllEquipMaxLevel() const {
  return wuJiang && NimblyCheckAllEquipLevel() < GeneralLevel(wuJiang.get());
}
bool WeaponUpgradeNimblyUIManager::canEquipUpEquipup() const {
  return unlockEquipup() && unlockLevelIdEquipup() && notEquipupMaxLevel();
}
bool WeaponUpgradeNimblyUIManager::canAllEquipUp() const {
  return unlockEquipup() && unlockLevelIdEquipup() && NimblyNotAllEquipMaxLevel();
}

bool WeaponUpgradeNimblyUIManager::NimblyunlockWeapon() const {
  const Gate g = Now();
  return g && g.level >= g.sys->weaponupLevel;
}
bool WeaponUpgradeNimblyUIManager::NimblyunlockLevelId() const {
  const Gate g = Now();
  return g && g.stage >= g.sys->weaponupLevelId;
}
bool WeaponUpgradeNimblyUIManager::NimblynotMaxLevel() const {
  const Gate g = Now();
  auto piece = NimblyCurEquip();
  return g && piece && piece->detail && piece->detail->breakLevel < g.sys->maxEquipStar;
}
bool WeaponUpgradeNimblyUIManager::NimblymatEnough() const {
  const auto needs = NimblyCurMat();
  return equipment::IsMet(needs.first.get()) && equipment::IsMet(needs.second.get());
}
bool WeaponUpgradeNimblyUIManager::NimblybreakLevelNotTooHigh() const {
  auto piece = NimblyCurEquip();
  return wuJiang && piece && piece->detail && wuJiang->CurBreakLevel() >= piece->detail->breakLevel;
}
int32_t WeaponUpgradeNimblyUIManager::NimblynextBreakupLevel() const {
  return wuJiang ? equipment::NextBreakUpLevel(*wuJiang, equipType) : 0;
}
bool WeaponUpgradeNimblyUIManager::NimblyunlockCurrentLevel() const {
  return wuJiang && GeneralLevel(wuJiang.get()) >= NimblynextBreakupLevel();
}
bool WeaponUpgradeNimblyUIManager::NimblycanUpgrade() const {
  return NimblyunlockWeapon() && NimblyunlockLevelId() && NimblynotMaxLevel() && NimblymatEnough() &&
         NimblybreakLevelNotTooHigh() && NimblyunlockCurrentLevel();
}
int32_t WeaponUpgradeNimblyUIManager::NimblyAllEquipBreakLevel() const {
  return LowestOfSlots(wuJiang.get(), [](const NimblyWuJiang& g, int32_t slot) {
    return equipment::BreakLevelOf(equipment::Piece(g, slot).get());
  });
}
bool WeaponUpgradeNimblyUIManager::NimblyNotAllMaxBreakLevel() const {
  const Gate g = Now();
  return g && wuJiang && NimblyAllEquipBreakLevel() < g.sys->maxEquipStar;
}
bool WeaponUpgradeNimblyUIManager::NimblyAllMatEnough() const {
  if (!wuJiang) return false;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const auto needs = equipment::Needs(*wuJiang, slot);
    if (equipment::IsMet(needs.first.get()) && equipment::IsMet(needs.second.get())) return true;
  }
  return false;
}
int32_t WeaponUpgradeNimblyUIManager::NimblyAllNextBreakUpLevel() const {
  return LowestOfSlots(wuJiang.get(), &equipment::NextBreakUpLevel);
}
bool WeaponUpgradeNimblyUIManager::NimblyUnlockAllLevel() const {
  return wuJiang && GeneralLevel(wuJiang.get()) >= NimblyAllNextBreakUpLevel();
}
bool WeaponUpgradeNimblyUIManager::NimblyCanAllUpgrade() const {
  return NimblyunlockWeapon() && NimblyunlockLevelId() && NimblyNotAllMaxBreakLevel() && NimblyAllMatEnough() &&
         NimblyUnlockAllLevel();
}

bool WeaponUpgradeNimblyUIManager::CheckEquipUp(bool isAll) {
  const Gate g = Now();
  if (!g || !wuJiang) return false;
  const NimblySysInfo& sys = *g.sys;
  if (const std::string refusal = g.Refusal("equipup", sys.equipupLevel, sys.equipupLevelId); !refusal.empty()) {
    Toast(refusal);
    return false;
  }
  if (!isAll) {
    // A record without the slot's piece has nothing to raise.
    auto piece = NimblyCurEquip();
    if (!piece || !piece->detail) return false;
    if (notEquipupMaxLevel()) return true;
    Toast(L("equipupmaxlevel"));
    return false;
  }
  if (NimblyNotAllEquipMaxLevel()) return true;
  Toast(L(NimblyCheckAllEquipLevel() < sys.maxEquipLevel ? "equipupmaxlevel" : "equipupallmaxlevel"));
  return false;
}

// ---- actions ----

void WeaponUpgradeNimblyUIManager::AfterLevelUp(int32_t status, bool countUpFirst) {
  if (!NimblyEquipLevelupStatus::Succeeded(status)) {
    Toast(L("equipLevelupStatus_" + std::to_string(status)));
    return;
  }
  if (!sceneObject()->activeInHierarchy()) return;
  if (countUpFirst) StartCountUp();
  Toast(L("equipLevelupStatus_9"));
  if (!countUpFirst) StartCountUp();
  NimblyUpdateValue();
}

void WeaponUpgradeNimblyUIManager::OnLevelupNimblyClick(plat::SceneObject*) {
  if (!CheckEquipUp(false)) return;
  auto piece = NimblyCurEquip();
  if (!HasSilver(piece->nextLevelMoney)) return;
  ReportSilver();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyLevelupEquip(wuJiang->name, piece->detail->level, equipType,
                        [self](int32_t status) {
                          if (Panel* s = self.get()) s->AfterLevelUp(status, true);
                          if (SysDelegate::playUISound) SysDelegate::playUISound(kForgeSound);
                        },
                        nullptr);
}

void WeaponUpgradeNimblyUIManager::OnAutoLevelupNimblyClick(plat::SceneObject*) {
  if (!CheckEquipUp(false)) return;
  auto piece = NimblyCurEquip();
  if (!HasSilver(piece->nextLevelMoney)) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyAutoLevelupEquip(wuJiang->name, piece->detail->level, equipType,
                            [self](std::shared_ptr<NimblyEquipAutoLevelupResp> resp) {
                              ReportSilver();
                              if (Panel* s = self.get()) s->AfterLevelUp(resp ? resp->status : 0, false);
                            },
                            nullptr);
}

void WeaponUpgradeNimblyUIManager::OnAllLevelUpNimblyClick(plat::SceneObject*) {
  if (!CheckEquipUp(true)) return;
  if (!HasSilver(NimblyCheckAllNextMoney())) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyAllLevelupEquip(wuJiang->name,
                           [self](std::shared_ptr<NimblyEquipAutoLevelupResp> resp) {
                             if (Panel* s = self.get()) s->AfterLevelUp(resp ? resp->status : 0, false);
                           },
                           nullptr);
}

void WeaponUpgradeNimblyUIManager::OnBreakupNimblyClick(plat::SceneObject*) {
  plat::EngineLog::Info("weapon upgrade panel: the break-up does nothing yet");
}
void WeaponUpgradeNimblyUIManager::OnAllBreakUpNimblyClick(plat::SceneObject*) {
  plat::EngineLog::Info("weapon upgrade panel: the break-up of all slots does nothing yet");
}
void WeaponUpgradeNimblyUIManager::OnSuccessCloseNimblyClick(plat::SceneObject*) {
  plat::EngineLog::Info("weapon upgrade panel: the break-up popup does nothing yet");
}

void WeaponUpgradeNimblyUIManager::NimblyDoAddMaterial(const std::shared_ptr<NimblyUseMaterial>& mat) {
  UIController* c = UIController::instance();
  if (!c || !mat || !wuJiang) return;
  plat::LiveRef<Panel> self(this);
  std::function<void()> refresh = [self] {
    if (Panel* s = self.get()) s->NimblyUpdateValue();
  };
  c->ShowWindow(c->CurrentWindowObject(), kItemSourceWindow,
                plat::ValueArray{plat::Value(mat->name), plat::Value(mat->needCount),
                                 BoxedAction::Make(std::move(refresh)), plat::Value(wuJiang->name)},
                true, nullptr);
}

// ---- display ----

void WeaponUpgradeNimblyUIManager::ShowAttributes(int32_t life, int32_t hurt, int32_t normalDefense,
                                                  int32_t magicDefense) {
  SetText(before_life, std::to_string(life));
  SetText(before_hurt, std::to_string(hurt));
  SetText(before_normalDefense, std::to_string(normalDefense));
  SetText(before_magicDefense, std::to_string(magicDefense));
}

void WeaponUpgradeNimblyUIManager::NimblyShowAddValue(bool show, const NimblyEquipAttrDetail* before,
                                                      const NimblyEquipAttrDetail* after) {
  if (!show || !before || !after) {
    for (const auto* l : {&after_life, &after_hurt, &after_normalDefense, &after_magicDefense}) SetText(*l, "");
    return;
  }
  auto gain = [](int32_t from, int32_t to) { return "+" + std::to_string(int64_t{to} - from); };
  SetText(after_life, gain(before->life, after->life));
  SetText(after_hurt, gain(before->hurt, after->hurt));
  SetText(after_normalDefense, gain(before->normalDefense, after->normalDefense));
  SetText(after_magicDefense, gain(before->magicDefense, after->magicDefense));
}

void WeaponUpgradeNimblyUIManager::NimblyCalcPosition(bool isMaxLevel) {
  if (NimblyEquipItem* item = before_item.get()) SetPositionX(item->sceneObject(), kBeforeItemX);
  SetPositionX(beforeDesp.get(), kBeforeDespX);
  SetPositionX(beforeVal.get(), kBeforeValX);
  SetShown(afterProp.get(), !isMaxLevel);
  SetShown(matWindow.get(), !isMaxLevel);
  SetShown(hint.get(), isMaxLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyCalcEquipPosition(bool isMaxLevel) {
  SetShown(maxlevelUp.get(), isMaxLevel);
  SetShown(equipUpObj.get(), !isMaxLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyBindValue() {
  const Gate g = Now();
  auto piece = NimblyCurEquip();
  NimblyShowAddValue(false);
  if (!g || !piece || !piece->detail) {
    // No piece in the slot: the blank look, greyed buttons that still answer.
    beforeEquip = std::make_shared<NimblyEquipAttrDetail>();
    if (NimblyEquipItem* item = before_item.get()) item->NimblyBindNull();
    for (const auto* l : {&before_life, &before_hurt, &before_normalDefense, &before_magicDefense, &curLevel, &needSilver})
      SetText(*l, "");
    for (auto& m : materials)
      if (NimblyUseMatPropItem* slot = m.get()) slot->NimblyBindValue(nullptr, nullptr);
    NimblyCalcPosition(false);
    NimblyButtonHelper::NimblySetButtonEnabled(breakupBtn.get(), false, kEnabledSprite, kDisabledSprite, true);
    NimblyButtonHelper::NimblySetButtonEnabled(levelupBtn.get(), false, kEnabledSprite, kDisabledSprite, true);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(autoLevelupBtn.get(), false, true);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(allLevelupBtn.get(), canAllEquipUp(), true);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(allBreakUpBtn.get(), NimblyCanAllUpgrade(), true);
    NimblyCalcEquipPosition(false);
    return;
  }
  const NimblyEquipAttrDetail& detail = *piece->detail;
  beforeEquip = plat::proto::Clone(detail);
  if (NimblyEquipItem* item = before_item.get())
    item->NimblyBindBreakUp(NimblyCurEquipName(), detail.breakLevel, detail.star, detail.level);
  ShowAttributes(detail.life, detail.hurt, detail.normalDefense, detail.magicDefense);
  SetText(curLevel, StringFormatArgs(L("equipupgrade_level"), detail.level));
  SetText(needSilver, std::to_string(piece->nextLevelMoney));
  if (detail.breakLevel < g.sys->maxEquipStar) {
    NimblyCalcPosition(false);
    const auto needs = NimblyCurMat();
    plat::LiveRef<Panel> self(this);
    NimblyAddMaterialAction add = [self](std::shared_ptr<NimblyUseMaterial> mat) {
      if (Panel* s = self.get()) s->NimblyDoAddMaterial(mat);
    };
    if (!materials.empty() && materials[0]) materials[0]->NimblyBindValue(needs.first, add);
    if (materials.size() > 1 && materials[1]) materials[1]->NimblyBindValue(needs.second, add);
    NimblyButtonHelper::NimblySetButtonEnabled(breakupBtn.get(), NimblycanUpgrade(), kEnabledSprite, kDisabledSprite,
                                               true);
  } else {
    NimblyCalcPosition(true);
  }
  const bool canLevelUp = canEquipUpEquipup();
  NimblyButtonHelper::NimblySetButtonEnabled(levelupBtn.get(), canLevelUp, kEnabledSprite, kDisabledSprite, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(autoLevelupBtn.get(), canLevelUp, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(allLevelupBtn.get(), canAllEquipUp(), true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(allBreakUpBtn.get(), NimblyCanAllUpgrade(), true);
  NimblyCalcEquipPosition(detail.level >= g.sys->maxEquipLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyLoadTab() {
  const plat::LiveRef<NimblyEquipItemProp>* tabs[] = {&weapon, &cloth, &accessory};
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (NimblyEquipItemProp* t = tabs[slot]->get())
      t->NimblyBindValue(wuJiang, NimblyEquipUpgradeType::BreakUp, slot, equipType);
}

void WeaponUpgradeNimblyUIManager::StartCountUp() {
  StopRoutine(kCountUpRoutine);
  StartRoutine(kCountUpRoutine, ShowCurValue());
}

plat::Routine WeaponUpgradeNimblyUIManager::ShowCurValue() {
  const std::shared_ptr<NimblyEquipAttrDetail> before =
      beforeEquip ? plat::proto::Clone(*beforeEquip) : std::make_shared<NimblyEquipAttrDetail>();
  auto piece = NimblyCurEquip();
  const std::shared_ptr<NimblyEquipAttrDetail> after =
      piece && piece->detail ? plat::proto::Clone(*piece->detail) : plat::proto::Clone(*before);
  const float start = RealNow();
  auto at = [](int32_t from, int32_t to, float p) {
    return static_cast<int32_t>(static_cast<double>(from) + (static_cast<double>(to) - from) * p);
  };
  while (isActiveAndEnabled()) {
    const float elapsed = RealNow() - start;
    if (elapsed >= kCountUpSeconds) break;
    const float p = std::clamp(elapsed / kCountUpSeconds, 0.0f, 1.0f);
    ShowAttributes(at(before->life, after->life, p), at(before->hurt, after->hurt, p),
                   at(before->normalDefense, after->normalDefense, p),
                   at(before->magicDefense, after->magicDefense, p));
    co_yield plat::NextFrame();
  }
  ShowAttributes(after->life, after->hurt, after->normalDefense, after->magicDefense);
  NimblyShowAddValue(true, before.get(), after.get());
  co_yield plat::WaitRealSeconds(kGainSeconds);
  NimblyShowAddValue(false);
}

// ---- registration ----

void RegisterEquipmentPanels() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<WeaponUpgradeNimblyUIManager>("WeaponUpgradeNimblyUIManager");
  types.Register<NimblyEquipItem>("NimblyEquipItem");
  types.Register<NimblyEquipItemProp>("NimblyEquipItemProp");
  types.Register<NimblyUseMatPropItem>("NimblyUseMatPropItem");
  types.Register<NimblyUseBookMatItem>("NimblyUseBookMatItem");
  WuJiangDetailSeams::Entry& entry = WuJiangDetailSeams::Current().panels[WuJiangDetailSeams::Panel::WeaponUpgrade];
  entry.show = [](const WuJiangDetailSeams::ShowArgs& a) {
    WeaponUpgradeNimblyUIManager::Show(a.parent, a.obj, a.wuJ, a.equipType, a.update, a.afterWeaponUp,
                                       a.playWuJiangBreakUpFx, a.cacheObj);
  };
  entry.changeWuJiang = [](plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
    WeaponUpgradeNimblyUIManager::ChangeWuJiang(obj, std::move(wuJ));
  };
}
