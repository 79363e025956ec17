/*
 * Runs the panel where a general's equipment pieces are levelled up and broken up, one slot at a
 * time or together. The static Show opens the asset, the member Show wires the clicks, and
 * NimblyBindValue draws the slot held in equipType. A click is judged by the Check methods and
 * sent through NimblyHttpWrapper, and its reply lands in AfterLevelUp or AfterBreakUp. Both start
 * the count-up before they redraw, because the redraw replaces beforeEquip, the old numbers the
 * count starts from. A break-up then chains routines which, if the general rose too, end in the
 * success popup.
 */
#include "generals/equipment/WeaponUpgradeNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralTables.h"
#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/WuJiangFight.h"
#include "generals/equipment/EquipPanelSteps.h"
#include "generals/equipment/EquipUpgradeNimblyUIManager.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "generals/equipment/NimblyEquipWidgets.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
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
using generals_detail::StageTitle;
using generals_detail::Toast;
using equipment::GeneralLevel;
using equipment::kSlots;
using equipment::LowestOfSlots;
using equipment::ReportSilver;
using widget_steps::SetShown;
using widget_steps::SetText;
using Panel = WeaponUpgradeNimblyUIManager;

void SetDepth(plat::ui::Panel* p, int32_t depth) {
  if (p) p->depth = depth;
}

void SetScale(const plat::LiveRef<plat::SceneObject>& o, float s) {
  if (plat::SceneObject* obj = o.get()) obj->SetLocalScale({s, s, s});
}

}  // namespace

// ---- opening ----

void WeaponUpgradeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj,
                                        std::shared_ptr<NimblyWuJiang> wuJ, int32_t equipType,
                                        std::function<void()> update, std::function<void()> afterWeaponUp,
                                        std::function<void()> playWuJiangBreakUpFx,
                                        std::function<void(plat::SceneObject*)> cacheObj) {
  // The arguments are moved into the lambda, so it owns them however late the base runs it. The
  // two callbacks are set before the panel's own Show, and cacheObj gets the object last, once the
  // panel has been filled.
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
  // Without the lists the references below stay empty, which is why later code tests what get()
  // returns before using it.
  if (!lists) return;
  auto object = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  auto sprite = [lists](size_t i) { return lists->At<plat::ui::Sprite>("sprites", i); };
  auto click = [lists](size_t i) { return lists->ObjectAt("clicks", i); };
  equipment::ReadSlotTabs(*lists, weapon, cloth, accessory);
  if (plat::SceneObject* o = object(3)) before_item = o->GetOrAddComponent<NimblyEquipItem>();
  materials.clear();
  // Objects 4 and 5 are the material slots. A missing one is skipped, so the vector can hold fewer
  // than two, and NimblyBindValue tests its size before it fills them.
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
  // These three are the objects whose look is switched between enabled and greyed; the click
  // wrappers that answer a tap are read separately further down.
  levelupBtn = lists->ObjectAt("buttons", 0);
  autoLevelupBtn = lists->ObjectAt("buttons", 1);
  breakupBtn = lists->ObjectAt("buttons", 2);
  equipment::ReadLabels(*lists, {&before_life, &before_hurt, &before_normalDefense, &before_magicDefense, &after_life,
                                 &after_hurt, &after_normalDefense, &after_magicDefense, &curLevel, &needSilver,
                                 &skillName, &skillDesp, &beforFight, &afterFight});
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
  // Built at the first call. ResetStatics assigns a fresh value into the same object, so a
  // reference handed out earlier stays valid.
  static Statics state;
  return state;
}
void WeaponUpgradeNimblyUIManager::ResetStatics() { statics() = Statics(); }

void WeaponUpgradeNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                        int32_t subType) {
  // Cleared at each opening and set again by OnSuccessCloseNimblyClick, so it tells whether the
  // popup of this opening has been closed.
  statics().showFinished = false;
  equipType = subType;
  // A panel object shown a second time could still have these on from a break-up that was cut
  // short, so they are hidden first.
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
  // The depths are counted from the detail window, or from 0 without one. With a detail depth of
  // 10 the panel gets 29, the popup 30 and the popup's animation 32, which keeps that order among
  // the three.
  const int32_t base = detail ? detail->depth : 0;
  SetDepth(panel.get(), base + 19);
  SetDepth(successPanel.get(), base + 20);
  if (plat::ui::SkeletonAnimation* fx = successFx.get())
    SetDepth(fx->sceneObject()->GetComponent<plat::ui::Panel>(), base + 22);
}

// Redraws the slot and the tabs from the record alone; it tells nobody outside the panel, so a
// mere change of slot can use it.
void WeaponUpgradeNimblyUIManager::NimblyLoadValue() {
  NimblyBindValue();
  NimblyLoadTab();
}

// For a change in the data itself: after the redraw it also informs the owner through onPropUpdate
// and refreshes the currency bar.
void WeaponUpgradeNimblyUIManager::NimblyUpdateValue() {
  NimblyLoadValue();
  if (onPropUpdate) onPropUpdate();
  RefreshCurrencyBar();
}

void WeaponUpgradeNimblyUIManager::SelectSlot(int32_t slot) {
  // A tap on the slot already selected changes nothing, which spares a redraw that would clear the
  // gain labels.
  if (slot == equipType) return;
  equipType = slot;
  NimblyLoadValue();
}

// ---- the selected slot ----

std::shared_ptr<NimblyEquipment> WeaponUpgradeNimblyUIManager::NimblyCurEquip() const {
  // Null without a general. Callers test the piece and its detail too, since a record may lack the
  // slot's piece.
  return wuJiang ? equipment::Piece(*wuJiang, equipType) : nullptr;
}

std::string WeaponUpgradeNimblyUIManager::NimblyCurEquipName() const {
  // EquipKey gets the slot number beside the piece because the piece may be null.
  return equipment::EquipKey(NimblyCurEquip().get(), equipType);
}

std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>> WeaponUpgradeNimblyUIManager::NimblyCurMat()
    const {
  // Without a general both halves of the pair are null.
  return wuJiang ? equipment::Needs(*wuJiang, equipType)
                 : std::pair<std::shared_ptr<NimblyUseMaterial>, std::shared_ptr<NimblyUseMaterial>>();
}

// ---- predicates ----

bool WeaponUpgradeNimblyUIManager::unlockEquipup() const { return equipment::LevelUpUnlocked(); }
bool WeaponUpgradeNimblyUIManager::unlockLevelIdEquipup() const { return equipment::LevelUpStageReached(); }
bool WeaponUpgradeNimblyUIManager::notEquipupMaxLevel() const {
  // The limit here is the general's own level, not the cap from the settings; NimblyBindValue
  // compares with that cap separately.
  return equipment::BelowGeneralLevel(wuJiang.get(), equipType);
}
int32_t WeaponUpgradeNimblyUIManager::NimblyCheckAllEquipLevel() const {
  // The lowest level stands for the set: as long as it is under a limit, at least one piece can
  // still rise.
  return LowestOfSlots(wuJiang.get(),
                       [](const NimblyWuJiang& g, int32_t slot) { return equipment::LevelOf(equipment::Piece(g, slot).get()); });
}
int32_t WeaponUpgradeNimblyUIManager::NimblyCheckAllNextMoney() const {
  // The cheapest next level is what matters, since silver for one piece is enough to make the
  // request worthwhile.
  return equipment::LowestNextLevelMoney(wuJiang.get());
}
bool WeaponUpgradeNimblyUIManager::NimblyNotAllEquipMaxLevel() const {
  // One piece that lags behind is enough. With pieces at 12, 15 and 15 and a general at 15, the
  // lowest is 12 and the answer is true; with all at 15 it is false.
  return wuJiang && NimblyCheckAllEquipLevel() < GeneralLevel(wuJiang.get());
}
bool WeaponUpgradeNimblyUIManager::canEquipUpEquipup() const {
  return unlockEquipup() && unlockLevelIdEquipup() && notEquipupMaxLevel();
}
bool WeaponUpgradeNimblyUIManager::canAllEquipUp() const {
  return unlockEquipup() && unlockLevelIdEquipup() && NimblyNotAllEquipMaxLevel();
}

bool WeaponUpgradeNimblyUIManager::NimblyunlockWeapon() const {
  // Now() gives the player's level and stage together with the settings. When it tests false the
  // answer is no, and g.sys is not touched.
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
  // The cap on break levels is the setting maxEquipStar, and the comparison is strict: with a cap
  // of 15, a piece at 14 may still rise and one at 15 may not.
  return g && piece && piece->detail && piece->detail->breakLevel < g.sys->maxEquipStar;
}
bool WeaponUpgradeNimblyUIManager::NimblymatEnough() const {
  const auto needs = NimblyCurMat();
  return equipment::IsMet(needs.first.get()) && equipment::IsMet(needs.second.get());
}
bool WeaponUpgradeNimblyUIManager::NimblybreakLevelNotTooHigh() const {
  auto piece = NimblyCurEquip();
  // A piece may get one break level ahead of the general but no further. With the general at 3, a
  // piece at 3 passes and goes to 4, where this test holds it until the general reaches 4.
  return wuJiang && piece && piece->detail && wuJiang->CurBreakLevel() >= piece->detail->breakLevel;
}
int32_t WeaponUpgradeNimblyUIManager::NimblynextBreakupLevel() const {
  // The general's level that the slot's next break-up asks for, or 0 without a general.
  // NimblyunlockCurrentLevel compares with it, and the refusal texts print it.
  return wuJiang ? equipment::NextBreakUpLevel(*wuJiang, equipType) : 0;
}
bool WeaponUpgradeNimblyUIManager::NimblyunlockCurrentLevel() const {
  return wuJiang && GeneralLevel(wuJiang.get()) >= NimblynextBreakupLevel();
}
bool WeaponUpgradeNimblyUIManager::NimblycanUpgrade() const {
  // NimblyBindValue colours the break-up button by this answer. A click is judged by
  // NimblyCheckUpgrade instead, which also has to find the words for a refusal.
  return NimblyunlockWeapon() && NimblyunlockLevelId() && NimblynotMaxLevel() && NimblymatEnough() &&
         NimblybreakLevelNotTooHigh() && NimblyunlockCurrentLevel();
}
int32_t WeaponUpgradeNimblyUIManager::NimblyAllEquipBreakLevel() const {
  // As with the levels, the lowest break level speaks for the set: while it is under the cap, some
  // piece has room left.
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
    // Both materials have to be met within one slot; half of the needs from one slot and half from
    // another do not count. The first slot that passes settles it.
    if (equipment::IsMet(needs.first.get()) && equipment::IsMet(needs.second.get())) return true;
  }
  return false;
}
int32_t WeaponUpgradeNimblyUIManager::NimblyAllNextBreakUpLevel() const {
  // The lowest of the levels asked for, so the button opens as soon as the general is high enough
  // for one of the pieces.
  return LowestOfSlots(wuJiang.get(), &equipment::NextBreakUpLevel);
}
bool WeaponUpgradeNimblyUIManager::NimblyUnlockAllLevel() const {
  return wuJiang && GeneralLevel(wuJiang.get()) >= NimblyAllNextBreakUpLevel();
}
bool WeaponUpgradeNimblyUIManager::NimblyCanAllUpgrade() const {
  return NimblyunlockWeapon() && NimblyunlockLevelId() && NimblyNotAllMaxBreakLevel() && NimblyAllMatEnough() &&
         NimblyUnlockAllLevel();
}

// Judges a click on level-up. A single slot is left to CheckSlotLevelUp; for all pieces the gate
// comes first and the room left for levels second.
bool WeaponUpgradeNimblyUIManager::CheckEquipUp(bool isAll) {
  if (!isAll) return equipment::CheckSlotLevelUp(wuJiang.get(), equipType);
  const Gate g = Now();
  if (!g || !wuJiang || !equipment::PassLevelUpGate()) return false;
  if (NimblyNotAllEquipMaxLevel()) return true;
  // No piece has room, and the text says why. With a cap of 100, a general at 40 and the lowest
  // piece at 40, the general's level is the limit and 40 < 100 picks the first text; with the
  // lowest piece at 100 the second one is shown.
  Toast(L(NimblyCheckAllEquipLevel() < g.sys->maxEquipLevel ? "equipupmaxlevel" : "equipupallmaxlevel"));
  return false;
}

// Judges a click on break-up and shows the reason when it refuses. The first test that fails
// supplies the text, so the order of the tests decides what the player reads.
bool WeaponUpgradeNimblyUIManager::NimblyCheckUpgrade(bool isAll) {
  const Gate g = Now();
  if (!g || !wuJiang) return false;
  const NimblySysInfo& sys = *g.sys;
  // An empty string from Refusal means the feature is open at this player's level and stage.
  if (const std::string refusal = g.Refusal("weaponup", sys.weaponupLevel, sys.weaponupLevelId); !refusal.empty()) {
    Toast(refusal);
    return false;
  }
  std::string refusal;
  if (!isAll) {
    // A record without the slot's piece has nothing to break up.
    auto piece = NimblyCurEquip();
    // Refuses without a text. SendBreakUp relies on this: after a pass for a single slot it reads
    // the piece's detail with no test of its own.
    if (!piece || !piece->detail) return false;
    // The cap is tested first, because a piece that has reached it has no next break-up whose
    // level the second text could name.
    if (!NimblynotMaxLevel())
      refusal = L("breakupmaxlevel");
    else if (!NimblyunlockCurrentLevel())
      refusal = StringFormatArgs(L("unlockBreakupLevel"), NimblynextBreakupLevel());
    else if (!NimblybreakLevelNotTooHigh())
      refusal = L("breakupbreakleveltoohigh");
  } else if (!NimblyNotAllMaxBreakLevel()) {
    refusal = L("breakupmaxlevel");
  } else if (!NimblyUnlockAllLevel()) {
    refusal = StringFormatArgs(L("unlockBreakupLevel"), NimblyAllNextBreakUpLevel());
  }
  // Still empty when none of the tests objected.
  if (refusal.empty()) return true;
  Toast(refusal);
  return false;
}

// ---- actions ----

void WeaponUpgradeNimblyUIManager::AfterLevelUp(int32_t status, bool countUpFirst) {
  // The status becomes part of the text's key, so a status of 3 would look up
  // equipLevelupStatus_3. A refused level-up leaves the panel as it was, with no count-up and no
  // redraw.
  if (!NimblyEquipLevelupStatus::Succeeded(status)) {
    Toast(L("equipLevelupStatus_" + std::to_string(status)));
    return;
  }
  // The reply may come when the panel has been hidden; there is nothing to animate or redraw then.
  if (!sceneObject()->activeInHierarchy()) return;
  if (countUpFirst) StartCountUp();
  // Every successful status shares this one text. countUpFirst only settles whether the count-up
  // starts before or after it; in both cases it starts ahead of the redraw.
  Toast(L("equipLevelupStatus_9"));
  if (!countUpFirst) StartCountUp();
  NimblyUpdateValue();
}

void WeaponUpgradeNimblyUIManager::OnLevelupNimblyClick(plat::SceneObject*) {
  if (!CheckEquipUp(false)) return;
  // The piece, its detail and the general are read without a test from here on, so a pass of
  // CheckEquipUp has to mean that all three exist.
  auto piece = NimblyCurEquip();
  if (!HasSilver(piece->nextLevelMoney)) return;
  ReportSilver();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The reply can outlive the panel. The live reference gives null once the panel is gone, where a
  // captured this would dangle.
  plat::LiveRef<Panel> self(this);
  // The request carries the level the client knows beside the general's name and the slot.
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
  // Asks for the price of one level, the least this request needs to achieve something.
  if (!HasSilver(piece->nextLevelMoney)) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<Panel> self(this);
  h->NimblyAutoLevelupEquip(wuJiang->name, piece->detail->level, equipType,
                            [self](std::shared_ptr<NimblyEquipAutoLevelupResp> resp) {
                              ReportSilver();
                              // A missing response is passed on as status 0, so it takes the same
                              // way through AfterLevelUp as a real status.
                              if (Panel* s = self.get()) s->AfterLevelUp(resp ? resp->status : 0, false);
                            },
                            nullptr);
}

void WeaponUpgradeNimblyUIManager::OnAllLevelUpNimblyClick(plat::SceneObject*) {
  if (!CheckEquipUp(true)) return;
  // Compares with the cheapest next level among the pieces, not with the sum for all of them.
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

void WeaponUpgradeNimblyUIManager::OnBreakupNimblyClick(plat::SceneObject*) { SendBreakUp(false); }
void WeaponUpgradeNimblyUIManager::OnAllBreakUpNimblyClick(plat::SceneObject*) { SendBreakUp(true); }

void WeaponUpgradeNimblyUIManager::SendBreakUp(bool isAll) {
  if (!NimblyCheckUpgrade(isAll)) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Taken before the request goes out, because the general's record has changed by the time the
  // popup shows the old value beside the new one.
  oldFightVal = generals::Fight(*wuJiang);
  plat::LiveRef<Panel> self(this);
  auto done = [self](int32_t status) {
    if (Panel* s = self.get()) s->AfterBreakUp(status);
  };
  // The single request names the slot and its present break level; the one for all pieces needs
  // just the general.
  if (isAll)
    h->NimblyAllEquipBreakup(wuJiang->name, std::move(done), nullptr);
  else
    h->NimblyEquipBreakup(wuJiang->name, equipType, NimblyCurEquip()->detail->breakLevel, std::move(done), nullptr);
}

void WeaponUpgradeNimblyUIManager::AfterBreakUp(int32_t status) {
  if (!NimblyEquipBreakupStatus::Succeeded(status)) {
    // This status gets the text that names the general's level asked for. Other failures look up a
    // text by their number, so 4 would give WeaponBreak_4.
    if (status == NimblyEquipBreakupStatus::WuJiangLevel)
      Toast(StringFormatArgs(L("unlockBreakupLevel"), NimblynextBreakupLevel()));
    else
      Toast(L("WeaponBreak_" + std::to_string(status)));
    return;
  }
  // A reply after the panel was closed only changes the caches; the next opening binds them.
  if (!sceneObject()->activeInHierarchy() || !wuJiang) return;
  StartCountUp();
  NimblyUpdateValue();
  // The status itself tells whether the general's break level rose along with the equipment. The
  // routines get it as a flag and go on to the popup if it is set.
  const bool wuJiangUp = status == NimblyEquipBreakupStatus::WuJiangBreakUp;
  // The selected slot picks the routine, also after a break-up of all pieces. The weapon has its
  // own because it calls afterWeaponUp.
  if (equipType == NimblyEquipType::Equip_Weapon)
    StartRoutine(kWeaponSuccessRoutine, ShowWeaponSuccess(wuJiangUp));
  else
    StartRoutine(kEquipSuccessRoutine, ShowEquipSuccess(wuJiangUp));
  // The three pieces at one break level: the congratulation sound once it is loaded.
  auto w = equipment::Piece(*wuJiang, 0), c = equipment::Piece(*wuJiang, 1), a = equipment::Piece(*wuJiang, 2);
  if (!w || !c || !a) return;
  const int32_t level = equipment::BreakLevelOf(w.get());
  // Levels 5, 5 and 5 go on to the sound; 5, 5 and 4 stop here.
  if (equipment::BreakLevelOf(c.get()) != level || equipment::BreakLevelOf(a.get()) != level) return;
  auto play = [] {
    if (SysDelegate::playUISound) SysDelegate::playUISound(kBreakUpSound);
  };
  // Without a cache there is nothing to wait for, so the sound is started directly.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, play, {kBreakUpSound});
  else
    play();
}

void WeaponUpgradeNimblyUIManager::OnSuccessCloseNimblyClick(plat::SceneObject*) {
  // Ends what ShowWuJiangUp began: that routine leaves the popup, the shadow and the stretch
  // object on, and this click takes all three off.
  statics().showFinished = true;
  SetShown(success.get(), false);
  SetShown(stretch.get(), false);
  SetShown(shadow.get(), false);
}

bool WeaponUpgradeNimblyUIManager::NimblyisShow() const {
  plat::ui::Panel* p = panel.get();
  plat::SceneObject* popup = success.get();
  // The panel has to be active in the scene, hintable has to be set, and the popup must not be
  // switched on. A popup reference that is empty counts as switched off.
  return p && p->sceneObject()->activeInHierarchy() && hintable && !(popup && popup->activeSelf());
}

void WeaponUpgradeNimblyUIManager::NimblyDoAddMaterial(const std::shared_ptr<NimblyUseMaterial>& mat) {
  UIController* c = UIController::instance();
  if (!c || !mat || !wuJiang) return;
  plat::LiveRef<Panel> self(this);
  // Run by the other window when it sees fit, possibly after this panel is gone, hence the live
  // reference.
  std::function<void()> refresh = [self] {
    if (Panel* s = self.get()) s->NimblyUpdateValue();
  };
  // The values go over as an array, so their order matters: material, count needed, refresh
  // action, general. The count is the full need, not what is still lacking.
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
  // Doubles as the way to clear the gains: show = false, or a missing record on either side,
  // blanks the four labels.
  if (!show || !before || !after) {
    for (const auto* l : {&after_life, &after_hurt, &after_normalDefense, &after_magicDefense}) SetText(*l, "");
    return;
  }
  // The difference is taken in 64 bits, since two int32 values can lie further apart than an int32
  // holds. From 120 to 135 gives +15, and no change gives +0.
  auto gain = [](int32_t from, int32_t to) { return "+" + std::to_string(int64_t{to} - from); };
  SetText(after_life, gain(before->life, after->life));
  SetText(after_hurt, gain(before->hurt, after->hurt));
  SetText(after_normalDefense, gain(before->normalDefense, after->normalDefense));
  SetText(after_magicDefense, gain(before->magicDefense, after->magicDefense));
}

void WeaponUpgradeNimblyUIManager::NimblyCalcPosition(bool isMaxLevel) {
  // The three positions are the same in both cases. The flag just swaps the gains and the material
  // window for the hint that the piece is at its highest break level.
  if (NimblyEquipItem* item = before_item.get()) SetPositionX(item->sceneObject(), kBeforeItemX);
  SetPositionX(beforeDesp.get(), kBeforeDespX);
  SetPositionX(beforeVal.get(), kBeforeValX);
  SetShown(afterProp.get(), !isMaxLevel);
  SetShown(matWindow.get(), !isMaxLevel);
  SetShown(hint.get(), isMaxLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyCalcEquipPosition(bool isMaxLevel) {
  // The level-up buttons' object and the mark for the highest level exclude each other.
  SetShown(maxlevelUp.get(), isMaxLevel);
  SetShown(equipUpObj.get(), !isMaxLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyBindValue() {
  const Gate g = Now();
  auto piece = NimblyCurEquip();
  // Clears gains that may remain from the slot shown before or from a count-up that has not
  // finished.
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
    // The two buttons for all pieces do not depend on the selected slot, so they are judged as
    // usual even when this slot is empty.
    NimblyButtonHelper::NimblySetButtonEnabledOrange(allLevelupBtn.get(), canAllEquipUp(), true);
    NimblyButtonHelper::NimblySetButtonEnabledOrange(allBreakUpBtn.get(), NimblyCanAllUpgrade(), true);
    NimblyCalcEquipPosition(false);
    return;
  }
  const NimblyEquipAttrDetail& detail = *piece->detail;
  // A copy, not the shared record: if a reply changed the piece in place, a shared pointer would
  // show the new numbers and the count-up would have no start.
  beforeEquip = plat::proto::Clone(detail);
  if (NimblyEquipItem* item = before_item.get())
    item->NimblyBindBreakUp(NimblyCurEquipName(), detail.breakLevel, detail.star, detail.level);
  ShowAttributes(detail.life, detail.hurt, detail.normalDefense, detail.magicDefense);
  SetText(curLevel, StringFormatArgs(L("equipupgrade_level"), detail.level));
  SetText(needSilver, std::to_string(piece->nextLevelMoney));
  // Below the cap the needs are bound and the break-up button is coloured; at the cap the material
  // window is hidden, so neither is done.
  if (detail.breakLevel < g.sys->maxEquipStar) {
    NimblyCalcPosition(false);
    const auto needs = NimblyCurMat();
    plat::LiveRef<Panel> self(this);
    // Handed to both material slots, which call it with the material the player wants more of.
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
  // Worked out once because the single and the automatic level-up depend on the same conditions.
  const bool canLevelUp = canEquipUpEquipup();
  NimblyButtonHelper::NimblySetButtonEnabled(levelupBtn.get(), canLevelUp, kEnabledSprite, kDisabledSprite, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(autoLevelupBtn.get(), canLevelUp, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(allLevelupBtn.get(), canAllEquipUp(), true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(allBreakUpBtn.get(), NimblyCanAllUpgrade(), true);
  // With a cap of 100, a piece at 99 still shows the buttons and one at 100 shows the mark
  // instead.
  NimblyCalcEquipPosition(detail.level >= g.sys->maxEquipLevel);
}

void WeaponUpgradeNimblyUIManager::NimblyLoadTab() {
  // The tabs get the current slot as well, so they have to be bound again whenever equipType
  // changes.
  equipment::BindSlotTabs({&weapon, &cloth, &accessory}, wuJiang, NimblyEquipUpgradeType::BreakUp, equipType);
}

void WeaponUpgradeNimblyUIManager::StartCountUp() {
  // Stops a count-up still under way; otherwise two routines would write different numbers into
  // the same labels in turn.
  StopRoutine(kCountUpRoutine);
  StartRoutine(kCountUpRoutine, ShowCurValue());
}

plat::Routine WeaponUpgradeNimblyUIManager::ShowCurValue() {
  // Both ends are copied up front, as beforeEquip is replaced by the redraw and the piece may
  // change again while the numbers run.
  const std::shared_ptr<NimblyEquipAttrDetail> before =
      beforeEquip ? plat::proto::Clone(*beforeEquip) : std::make_shared<NimblyEquipAttrDetail>();
  auto piece = NimblyCurEquip();
  // Without a piece the end equals the start, so the numbers stand still and the gains read +0.
  const std::shared_ptr<NimblyEquipAttrDetail> after =
      piece && piece->detail ? plat::proto::Clone(*piece->detail) : plat::proto::Clone(*before);
  const float start = RealNow();
  auto at = [](int32_t from, int32_t to, float p) {
    // Goes in a straight line from the old value to the new one. Doubles keep the subtraction from
    // overflowing, and the cast drops the fraction: from 100 to 151 at p = 0.5 gives 125.5, shown
    // as 125.
    return static_cast<int32_t>(static_cast<double>(from) + (static_cast<double>(to) - from) * p);
  };
  // Also ends when the panel is switched off, and then goes straight to the final numbers.
  while (isActiveAndEnabled()) {
    const float elapsed = RealNow() - start;
    if (elapsed >= kCountUpSeconds) break;
    const float p = std::clamp(elapsed / kCountUpSeconds, 0.0f, 1.0f);
    ShowAttributes(at(before->life, after->life, p), at(before->hurt, after->hurt, p),
                   at(before->normalDefense, after->normalDefense, p),
                   at(before->magicDefense, after->magicDefense, p));
    co_yield plat::NextFrame();
  }
  // The loop stops before p reaches 1, so the exact new values have to be written here.
  ShowAttributes(after->life, after->hurt, after->normalDefense, after->magicDefense);
  NimblyShowAddValue(true, before.get(), after.get());
  // The gains stay up for this long, measured in real time, and are then blanked.
  co_yield plat::WaitRealSeconds(kGainSeconds);
  NimblyShowAddValue(false);
}

// ---- after a break-up ----

void WeaponUpgradeNimblyUIManager::SetShadowCollider(bool on) {
  plat::SceneObject* o = shadow.get();
  // Does nothing if the shadow or its collider is missing.
  if (auto* c = o ? o->GetComponent<plat::BoxCollider>() : nullptr) c->SetEnabled(on);
}

plat::Routine WeaponUpgradeNimblyUIManager::ShowWeaponSuccess(bool wuJiangUp) {
  hintable = false;
  // Stays on during the wait. Without a rise of the general it goes off at the end; with one it is
  // left on for ShowWuJiangUp.
  SetShown(stretch.get(), true);
  if (afterWeaponUp) afterWeaponUp();
  if (onPropUpdate) onPropUpdate();
  co_yield plat::WaitSeconds(kWeaponSuccessSeconds);
  if (wuJiangUp)
    StartRoutine(kWuJiangUpRoutine, ShowWuJiangUp());
  else
    SetShown(stretch.get(), false);
}

// The counterpart for the two other slots: it plays a sound where the weapon's routine calls the
// owner's callbacks, and it waits by the real clock, frame by frame.
plat::Routine WeaponUpgradeNimblyUIManager::ShowEquipSuccess(bool wuJiangUp) {
  SetShown(stretch.get(), true);
  if (SysDelegate::playUISound) SysDelegate::playUISound(kSucceedSound);
  const float start = RealNow();
  while (RealNow() - start < kEquipSuccessSeconds) co_yield plat::NextFrame();
  if (wuJiangUp)
    StartRoutine(kWuJiangUpRoutine, ShowWuJiangUp());
  else
    SetShown(stretch.get(), false);
}

plat::Routine WeaponUpgradeNimblyUIManager::ShowWuJiangUp() {
  SetShown(stretch.get(), true);
  SetShown(shadow.get(), true);
  plat::ui::SkeletonAnimation* fx = successFx.get();
  // Kept off during the entrance so the animation does not show before the popup has its full
  // size.
  if (fx) fx->sceneObject()->SetActive(false);
  // Stays off until WujiangBreak has finished its effect and turns it on again.
  SetShadowCollider(false);
  SetShown(success.get(), true);
  NimblyBindSuccessValue();
  const float start = RealNow();
  while (RealNow() - start < kEntranceSeconds) {
    // Grows the popup from a tenth of its size to full size, running a little past it and back as
    // this kind of easing does. The factor 2 brings the time argument to 1 after half a second.
    SetScale(success, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.0f, 2.0f * (RealNow() - start)));
    co_yield plat::NextFrame();
  }
  // Fetched again because frames have passed since the first get(), and the object may have been
  // destroyed in between.
  fx = successFx.get();
  if (fx) fx->sceneObject()->SetActive(true);
  // The last frame of the loop may miss full size by a little, so it is set exactly.
  SetScale(success, 1.0f);
  // Runs beside this routine, so the break effect, the owner's effect and the popup's animation
  // start together.
  StartRoutine(kBreakRoutine, WujiangBreak());
  if (playWuJiangBreakUpFx) playWuJiangBreakUpFx();
  // Comes after the object is switched on, and plays once without looping.
  if (fx) fx->SetAnimation(0, SkillUpgradeNimblyUIManager::kSuccessAnimation, false);
  hintable = true;
}

std::string WeaponUpgradeNimblyUIManager::BreakFxName(int32_t breakLevel) {
  // Tested from the highest step down, so the first match is the right one: 1 to 3 give jj1, 4 to
  // 7 jj2, 8 to 12 jj3, and 13 or more jj4. Level 0 has no effect and gives an empty name.
  if (breakLevel >= 13) return "fx_ui_zb_jj4";
  if (breakLevel >= 8) return "fx_ui_zb_jj3";
  if (breakLevel >= 4) return "fx_ui_zb_jj2";
  if (breakLevel >= 1) return "fx_ui_zb_jj1";
  return std::string();
}

plat::Routine WeaponUpgradeNimblyUIManager::WujiangBreak() {
  // Read before the wait, so that the effect and the frame drawn after it belong to the same break
  // level.
  const int32_t breakLevel = wuJiang ? wuJiang->CurBreakLevel() : 0;
  if (const std::string name = BreakFxName(breakLevel); !name.empty())
    if (UI3DFX* fx = breakUpFx.get()) fx->Play(name, nullptr);
  co_yield plat::WaitSeconds(kBreakEffectSeconds);
  // NimblyBindSuccessValue drew this frame at the old level; switching it once the effect has run
  // lets the player see the change.
  NimblyStarHelper::NimblyBindHeadFrame(toFrame.get(), breakLevel, true);
  SetShadowCollider(true);
}

std::shared_ptr<NimblySkill> WeaponUpgradeNimblyUIManager::UnlockedSkill(const NimblyWuJiang& wuJiang,
                                                                         const NimblySysInfo& sys, int32_t breakLevel) {
  // Tests for equality, so a skill is reported just at the level that unlocks it. With unlock
  // levels 2, 5 and 8, level 5 gives autoSkill1 and level 6 gives null.
  if (breakLevel == sys.unlockSkill0) return wuJiang.activeSkill;
  if (breakLevel == sys.unlockSkill1) return wuJiang.autoSkill1;
  if (breakLevel == sys.unlockSkill2) return wuJiang.autoSkill2;
  return nullptr;
}

void WeaponUpgradeNimblyUIManager::NimblyBindSuccessValue() {
  const Gate g = Now();
  if (!wuJiang) return;
  const int32_t breakLevel = wuJiang->CurBreakLevel();
  NimblyAtlasHelper::NimblyBindDropSprite(fromIcon.get(), wuJiang->name, true);
  NimblyAtlasHelper::NimblyBindDropSprite(toIcon.get(), wuJiang->name, true);
  // The level before the rise; a record at break level 0 shows the frame of level 0 on both sides.
  const int32_t before = std::max(breakLevel - 1, 0);
  NimblyStarHelper::NimblyBindHeadFrame(fromFrame.get(), before, true);
  NimblyStarHelper::NimblyBindHeadFrame(toFrame.get(), before, true);
  // The old value was stored by SendBreakUp; the new one is computed from the record as it is now.
  SetText(beforFight, std::to_string(oldFightVal));
  SetText(afterFight, std::to_string(generals::Fight(*wuJiang)));
  std::shared_ptr<NimblySkill> skill = g ? UnlockedSkill(*wuJiang, *g.sys, breakLevel) : nullptr;
  // A skill without detail or with an empty resource name is treated like no skill, as there would
  // be no table row or icon to look up.
  const std::string resName = skill && skill->detail ? skill->detail->resName : std::string();
  const bool withSkill = !resName.empty();
  SetShown(skillObj.get(), withSkill);
  // The background's height and the tip's position follow the same flag, so the popup closes up
  // when there is no skill part.
  if (plat::ui::Sprite* background = successBackground.get())
    background->SetHeight(withSkill ? kSkillHeight : kShortHeight);
  if (plat::SceneObject* t = tip.get()) t->SetLocalPosition({0, withSkill ? kSkillTipY : kShortTipY, 0});
  if (!withSkill) return;
  // Reads one column of the skill's table row; a missing row or column becomes an empty string.
  auto cell = [&resName](const char* column) { return generals::TableCell("skill", resName, column).value_or(std::string()); };
  SetText(skillName, L(cell("title")));
  SetText(skillDesp, L(cell("desp1")));
  NimblyAtlasHelper::NimblyBindSkillSprite(skillIcon.get(), resName, true);
}

// ---- registration ----

void RegisterEquipmentPanels() {
  // Registers the component types under their names, so that they can be found by string.
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<WeaponUpgradeNimblyUIManager>("WeaponUpgradeNimblyUIManager");
  types.Register<NimblyEquipItem>("NimblyEquipItem");
  types.Register<NimblyEquipItemProp>("NimblyEquipItemProp");
  types.Register<NimblyUseMatPropItem>("NimblyUseMatPropItem");
  types.Register<NimblyUseBookMatItem>("NimblyUseBookMatItem");
  // A reference into the shared table, so the two assignments below take effect there directly.
  WuJiangDetailSeams::Entry& entry = WuJiangDetailSeams::Current().panels[WuJiangDetailSeams::Panel::WeaponUpgrade];
  entry.show = [](const WuJiangDetailSeams::ShowArgs& a) {
    WeaponUpgradeNimblyUIManager::Show(a.parent, a.obj, a.wuJ, a.equipType, a.update, a.afterWeaponUp,
                                       a.playWuJiangBreakUpFx, a.cacheObj);
  };
  entry.changeWuJiang = [](plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
    WeaponUpgradeNimblyUIManager::ChangeWuJiang(obj, std::move(wuJ));
  };
  // Through these hooks other code can open the panel, change its general or ask about its state
  // without including this class.
  WuJiangDetailSeams& seams = WuJiangDetailSeams::Current();
  seams.weaponUpgradeShowHint = [] { return WeaponUpgradeNimblyUIManager::ShowHint(); };
  seams.weaponUpgradeIsShow = [](plat::SceneObject* obj) {
    const WeaponUpgradeNimblyUIManager* p = obj ? obj->GetComponent<WeaponUpgradeNimblyUIManager>() : nullptr;
    // A null object or one without this component counts as not shown.
    return p && p->NimblyisShow();
  };
  RegisterEquipUpgradePanel();
}
