/*
 * Raises the level of a general's weapon, cloth or accessory and shows the selected piece beside
 * its next level. Drawing, checks and single-slot requests read the same two values, wuJiang for
 * the general and equipType for the slot. A click runs its checks and sends a request; a
 * successful reply starts the ShowSuccess routine, which redraws the panel when it ends.
 * NimblyStopFX cuts that routine short and does the redraw itself. Replies hold the panel through
 * a LiveRef, so one that finds it gone can still toast but starts no display.
 */
#include "generals/equipment/EquipUpgradeNimblyUIManager.h"

#include <utility>

#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/equipment/EquipPanelSteps.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "generals/equipment/NimblyEquipWidgets.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UI3DFX.h"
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
using Panel = EquipUpgradeNimblyUIManager;

void PlaySound(const char* name) {
  // The sound hook is optional; while it is not set the panel stays silent.
  if (SysDelegate::playUISound) SysDelegate::playUISound(name);
}

void PlayFx(const plat::LiveRef<UI3DFX>& fx) {
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

void StopFx(const plat::LiveRef<UI3DFX>& fx) {
  if (UI3DFX* f = fx.get()) f->Stop();
}

void SetScale(const plat::LiveRef<plat::SceneObject>& o, float s) {
  if (plat::SceneObject* obj = o.get()) obj->SetLocalScale({s, s, s});
}

}  // namespace

// ---- opening ----

void EquipUpgradeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj,
                                       std::shared_ptr<NimblyWuJiang> wuJ, int32_t equipType,
                                       std::function<void()> update,
                                       std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), equipType, update = std::move(update),
                             cacheObj = std::move(cacheObj)](Panel* panel) {
                              // The panel is opened for the general before it is handed to
                              // cacheObj, so the receiver gets an object that is already set up.
                              panel->Show(wuJ, update, equipType);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void EquipUpgradeNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the widget lists none of the fields below is filled.
  if (!lists) return;
  auto object = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  auto click = [lists](size_t i) { return lists->ObjectAt("clicks", i); };
  auto effect = [lists](size_t i) { return lists->At<UI3DFX>("effects", i); };
  // The component is added when the object lacks it; a missing object gives null, which the
  // drawing code tests for.
  auto item = [&object](size_t i) -> NimblyEquipItem* {
    plat::SceneObject* o = object(i);
    return o ? o->GetOrAddComponent<NimblyEquipItem>() : nullptr;
  };
  equipment::ReadSlotTabs(*lists, weapon, cloth, accessory);
  // Objects 0 to 2 went to the slot tabs above, so the two item displays start at 3.
  before_item = item(3);
  after_item = item(4);
  success = object(5);
  successShadow = object(6);
  stretch = object(7);
  beforeDesp = object(8);
  beforeVal = object(9);
  afterProp = object(10);
  hint = object(11);
  silverObj = object(12);
  levelupBtn = lists->ObjectAt("buttons", 0);
  autoLevelupBtn = lists->ObjectAt("buttons", 1);
  // The order is the binding: labels 0 to 3 are the current values, 4 to 7 the next level's and 8
  // the silver price.
  equipment::ReadLabels(*lists, {&before_life, &before_hurt, &before_normalDefense, &before_magicDefense, &after_life,
                                 &after_hurt, &after_normalDefense, &after_magicDefense, &silver});
  successFx = effect(0);
  procFx = effect(1);
  procFxEnd = effect(2);
  levelUpNimblyClick = click(1);
  autoLevelUpNimblyClick = click(2);
  autoLevelUpAllEquipNimblyClick = click(3);
  weaponNimblyClick = click(4);
  clothNimblyClick = click(5);
  accessoryNimblyClick = click(6);
}

void EquipUpgradeNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                       int32_t subType) {
  // The slot is set before the base's opening at the end, so whatever is drawn from there on reads
  // the new slot.
  equipType = subType;
  // A reused panel object may still show parts of a success display that was cut short, so they
  // are hidden before opening.
  SetShown(success.get(), false);
  SetShown(successShadow.get(), false);
  SetShown(stretch.get(), false);
  Bind(levelUpNimblyClick, &Panel::OnLevelupNimblyClick);
  Bind(autoLevelUpNimblyClick, &Panel::OnAutoLevelupNimblyClick);
  Bind(autoLevelUpAllEquipNimblyClick, &Panel::OnAutoLevelupAllEquipNimblyClick);
  Bind(weaponNimblyClick, &Panel::OnweaponNimblyClick);
  Bind(clothNimblyClick, &Panel::OnclothNimblyClick);
  Bind(accessoryNimblyClick, &Panel::OnaccessoryNimblyClick);
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
}

void EquipUpgradeNimblyUIManager::NimblyLoadValue() {
  WuJiangDetailUIBaseCore::NimblyLoadValue();
  NimblyBindValue();
  NimblyLoadTab();
}

// Goes further than NimblyLoadValue, which redraws this panel alone: the opener's callback, which
// may be empty, and the currency bar come first, then the panel itself.
void EquipUpgradeNimblyUIManager::NimblyUpdateValue() {
  if (onPropUpdate) onPropUpdate();
  RefreshCurrencyBar();
  NimblyLoadValue();
}

void EquipUpgradeNimblyUIManager::NimblyStopFX() {
  StopFx(procFx);
  StopFx(procFxEnd);
  StopFx(successFx);
  // A stopped routine never reaches its last steps, so the hiding and the refresh it would have
  // done there follow here.
  StopRoutine(kSuccessRoutine);
  SetShown(success.get(), false);
  SetShown(stretch.get(), false);
  NimblyUpdateValue();
}

// Brings the detail window's content back and refreshes its figures before the base handles the
// close.
void EquipUpgradeNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  if (wujiangdetailNimblyUIManager* detail = DetailWindow()) SetShown(detail->detailObj.get(), true);
  NimblyUpdateValue();
  WuJiangDetailUIBaseCore::OnCloseBtnNimblyClick(sender);
}

void EquipUpgradeNimblyUIManager::SelectSlot(int32_t slot) {
  // A click on the tab already selected changes nothing and lets a running success display finish.
  if (slot == equipType) return;
  // This call ends with a redraw that still uses the old slot, so the new slot is set after it and
  // needs its own load.
  NimblyStopFX();
  equipType = slot;
  NimblyLoadValue();
}

// ---- the selected slot ----

std::shared_ptr<NimblyEquipment> EquipUpgradeNimblyUIManager::CheckEquip() const {
  return wuJiang ? equipment::Piece(*wuJiang, equipType) : nullptr;
}

std::string EquipUpgradeNimblyUIManager::CurEquipName() const {
  // The slot is passed along with the piece because the piece may be null.
  return equipment::EquipKey(CheckEquip().get(), equipType);
}

// The next level's attributes lie on the general, one record per slot, not on the piece. A null
// result leaves the right-hand side blank.
std::shared_ptr<NimblyEquipAttrDetail> EquipUpgradeNimblyUIManager::NextAttr() const {
  if (!wuJiang) return nullptr;
  switch (equipType) {
    case NimblyEquipType::Equip_Weapon:
      return wuJiang->nextLevelWeapon;
    case NimblyEquipType::Equip_Cloth:
      return wuJiang->nextLevelCloth;
    case NimblyEquipType::Equip_Accessory:
      return wuJiang->nextLevelAccessory;
    default:
      return nullptr;
  }
}

// ---- predicates ----

bool EquipUpgradeNimblyUIManager::Nimblyunlock() const { return equipment::LevelUpUnlocked(); }
bool EquipUpgradeNimblyUIManager::NimblyunlockLevelId() const { return equipment::LevelUpStageReached(); }
bool EquipUpgradeNimblyUIManager::NimblynotMaxLevel() const {
  return equipment::BelowGeneralLevel(wuJiang.get(), equipType);
}
// The silent form of the check, used for the look of the buttons; a click goes through
// NimblyCheckEquipUp, which tells the player the reason.
bool EquipUpgradeNimblyUIManager::NimblycanEquipUp() const {
  return Nimblyunlock() && NimblyunlockLevelId() && NimblynotMaxLevel();
}
bool EquipUpgradeNimblyUIManager::NimblyCheckEquipUp() { return equipment::CheckSlotLevelUp(wuJiang.get(), equipType); }

// ---- actions ----

void EquipUpgradeNimblyUIManager::StartSuccess() {
  // A reply can arrive while the panel is hidden; the success display is not started then.
  if (!sceneObject()->activeInHierarchy()) return;
  StartRoutine(kSuccessRoutine, ShowSuccess());
}

void EquipUpgradeNimblyUIManager::OnLevelupNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckEquipUp()) return;
  // The check above has proved the general, the piece and its detail present, so they are used
  // below without further tests.
  auto piece = CheckEquip();
  if (!HasSilver(piece->nextLevelMoney)) return;
  // Ends the display of an earlier success, so a new one does not start on top of it. The refresh
  // inside may run the opener's callback; piece is a shared pointer and stays valid through it.
  NimblyStopFX();
  equipment::ReportSilver();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  // The request carries the piece's present level along with the slot.
  h->NimblyLevelupEquip(wuJiang->name, piece->detail->level, equipType,
                        [self](int32_t status) {
                          if (!NimblyEquipLevelupStatus::Succeeded(status))
                            Toast(L("equipLevelupStatus_" + std::to_string(status)));
                          else if (Panel* s = self.get())
                            s->StartSuccess();
                          PlaySound(kForgeSound);
                        },
                        nullptr);
}

void EquipUpgradeNimblyUIManager::OnAutoLevelupNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckEquipUp()) return;
  auto piece = CheckEquip();
  if (!HasSilver(piece->nextLevelMoney)) return;
  NimblyStopFX();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyAutoLevelupEquip(wuJiang->name, piece->detail->level, equipType,
                            [self](std::shared_ptr<NimblyEquipAutoLevelupResp> resp) {
                              equipment::ReportSilver();
                              // A missing response counts as status 0 and goes through the same
                              // test as a real one.
                              const int32_t status = resp ? resp->status : 0;
                              if (!NimblyEquipLevelupStatus::Succeeded(status))
                                Toast(L("equipLevelupStatus_" + std::to_string(status)));
                              else if (Panel* s = self.get())
                                s->StartSuccess();
                            },
                            nullptr);
}

// One request covers the three slots, so the silver test uses the cheapest next level: with costs
// of 300, 120 and 500, a player holding 200 gets through because one piece is affordable.
void EquipUpgradeNimblyUIManager::OnAutoLevelupAllEquipNimblyClick(plat::SceneObject*) {
  // No precheck: the server refuses a locked feature or pieces at their cap.
  if (!wuJiang || !HasSilver(equipment::LowestNextLevelMoney(wuJiang.get()))) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyAutoLevelupAllEquip(wuJiang->name,
                               [self](std::shared_ptr<NimblyEquipAutoLevelupResp> resp) {
                                 equipment::ReportSilver();
                                 // A missing response ends here without a toast, unlike the
                                 // single-slot form, which reads it as status 0.
                                 if (!resp) return;
                                 if (!NimblyAutoLevelupAllEquipStatus::Succeeded(resp->status))
                                   Toast(L("autoLevelupAllEquipStatus_" + std::to_string(resp->status)));
                                 else if (Panel* s = self.get())
                                   s->StartSuccess();
                               },
                               nullptr);
}

// ---- display ----

void EquipUpgradeNimblyUIManager::NimblyBindValue() {
  const Gate g = Now();
  auto piece = CheckEquip();
  auto next = NextAttr();
  // Without a record the four labels become empty text, not "0", so a missing piece does not look
  // like one with no attributes.
  auto show = [](const plat::LiveRef<plat::ui::Label>* const (&labels)[4], const NimblyEquipAttrDetail* d) {
    const int32_t values[] = {d ? d->life : 0, d ? d->hurt : 0, d ? d->normalDefense : 0, d ? d->magicDefense : 0};
    for (int i = 0; i < 4; ++i) SetText(*labels[i], d ? std::to_string(values[i]) : std::string());
  };
  const NimblyEquipAttrDetail* now = piece ? piece->detail.get() : nullptr;
  const std::string key = CurEquipName();
  if (NimblyEquipItem* item = before_item.get()) {
    if (now) item->NimblyBindLevelUp(key, now->breakLevel, now->level);
    else item->NimblyBindNull();
  }
  show({&before_life, &before_hurt, &before_normalDefense, &before_magicDefense}, now);
  // The next level's side: the piece after it (absolute values); blank without it.
  if (NimblyEquipItem* item = after_item.get()) {
    // The next level is shown only beside a current one; either record missing blanks this item,
    // and the labels below follow the same rule.
    if (now && next) item->NimblyBindLevelUp(key, next->breakLevel, next->level);
    else item->NimblyBindNull();
  }
  show({&after_life, &after_hurt, &after_normalDefense, &after_magicDefense}, now ? next.get() : nullptr);
  SetText(silver, piece ? std::to_string(piece->nextLevelMoney) : std::string());
  // Silver is not part of this test, so the look of the buttons says nothing about the price; the
  // click handlers check that.
  const bool canLevelUp = NimblycanEquipUp();
  NimblyButtonHelper::NimblySetButtonEnabledOrange(levelupBtn.get(), canLevelUp, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(autoLevelupBtn.get(), canLevelUp, true);
  // This is the overall cap, not the general's level. With a cap of 100, a piece at 60 under a
  // general at 60 cannot be raised yet keeps the two-sided layout; only at 100 does the layout
  // change. Without gate data the normal layout is used.
  NimblyCalcPosition(g && now && now->level >= g.sys->maxEquipLevel);
}

void EquipUpgradeNimblyUIManager::NimblyLoadTab() {
  // The tabs must stand in slot order, since BindSlotTabs takes the position in this list as the
  // slot number.
  equipment::BindSlotTabs({&weapon, &cloth, &accessory}, wuJiang, NimblyEquipUpgradeType::LevelUp, equipType);
}

// At the cap the current side moves to its own positions, the next level, price and buttons
// disappear and the hint appears. Both cases set every widget, so selecting a lower piece
// afterwards restores the normal layout.
void EquipUpgradeNimblyUIManager::NimblyCalcPosition(bool isMaxLevel) {
  if (NimblyEquipItem* item = before_item.get())
    SetPositionX(item->sceneObject(), isMaxLevel ? kBeforeItemMaxX : kBeforeItemX);
  SetPositionX(beforeDesp.get(), isMaxLevel ? kBeforeDespMaxX : kBeforeDespX);
  SetPositionX(beforeVal.get(), isMaxLevel ? kBeforeValMaxX : kBeforeValX);
  if (NimblyEquipItem* item = after_item.get()) SetShown(item->sceneObject(), !isMaxLevel);
  for (const auto* o : {&afterProp, &silverObj, &levelupBtn, &autoLevelupBtn}) SetShown(o->get(), !isMaxLevel);
  SetShown(hint.get(), isMaxLevel);
}

// Runs in three stages: the forging effect for kForgeSeconds, the success sign growing for
// kGrowSeconds, then a hold of kHoldSeconds. It may be stopped at any yield, so whatever it leaves
// shown or playing must also be covered by NimblyStopFX.
plat::Routine EquipUpgradeNimblyUIManager::ShowSuccess() {
  SetShown(stretch.get(), true);
  PlaySound(kForgeSound);
  PlayFx(procFx);
  co_yield plat::WaitSeconds(kForgeSeconds);
  PlaySound(kSucceedSound);
  PlayFx(procFxEnd);
  SetShown(success.get(), true);
  PlayFx(successFx);
  float start = RealNow();
  while (RealNow() - start < kGrowSeconds) {
    // The factor 2 makes the easing complete after half a second: at 0.25 s its progress is 0.5,
    // at 0.5 s it is 1.
    SetScale(success, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, kSuccessScale, 2.0f * (RealNow() - start)));
    co_yield plat::NextFrame();
  }
  // Frames do not land exactly on the end of the growth, so the final scale is set outright.
  SetScale(success, kSuccessScale);
  start = RealNow();
  while (RealNow() - start < kHoldSeconds) co_yield plat::NextFrame();
  SetShown(success.get(), false);
  StopFx(successFx);
  // The new figures are drawn only after the sign is gone; until then an undisturbed display
  // leaves the earlier ones in place.
  NimblyUpdateValue();
  SetShown(stretch.get(), false);
}

// ---- registration ----

void RegisterEquipUpgradePanel() {
  // Must run before the detail window uses its EquipUpgrade entry, because the functions below are
  // what that entry calls.
  plat::TypeRegistry::Instance().Register<EquipUpgradeNimblyUIManager>("EquipUpgradeNimblyUIManager");
  // The entry is taken by reference, so the assignments fill the shared table and not a copy.
  WuJiangDetailSeams::Entry& entry = WuJiangDetailSeams::Current().panels[WuJiangDetailSeams::Panel::EquipUpgrade];
  entry.show = [](const WuJiangDetailSeams::ShowArgs& a) {
    EquipUpgradeNimblyUIManager::Show(a.parent, a.obj, a.wuJ, a.equipType, a.update, a.cacheObj);
  };
  // Switches an existing panel object to another general without going through the opening above.
  entry.changeWuJiang = [](plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
    EquipUpgradeNimblyUIManager::ChangeWuJiang(obj, std::move(wuJ));
  };
}
