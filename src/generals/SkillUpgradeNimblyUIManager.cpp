/*
 * Runs the panel that levels up or breaks up one of a general's three skills. The field type picks
 * the skill: 1 is the active one, 2 is autoSkill1 and any other number is autoSkill2, and the
 * getters for skill, material, cost and needed break level all go through it. A click passes its
 * checks, keeps a copy of the general in oldWuJiang and sends a request, whose callback reloads
 * the panel. Callbacks hold a LiveRef, because the panel may be closed before an answer comes.
 * NimblyLoadValue is the common redraw for opening, changing slot and finished requests.
 */
#include "generals/SkillUpgradeNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralListTables.h"
#include "generals/GeneralListViews.h"
#include "generals/GeneralTables.h"
#include "generals/WuJiangHint.h"
#include "generals/WuJiangHintDots.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "core/TimeTools.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/proto/Record.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

// The display code addresses labels 0 to 13 and sprites 0 to 10 by bare number, so these counts
// must cover the highest index in use.
constexpr size_t kLabelCount = 14;
constexpr size_t kSpriteCount = 11;

using generals_detail::HasSilver;
using generals_detail::L;
using generals_detail::RealNow;
using generals_detail::RefreshCurrencyBar;
using generals_detail::StageTitle;
using generals_detail::Toast;
void SetShown(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get()) p->SetActive(on);
}
void SetScale(const plat::LiveRef<plat::SceneObject>& o, float s) {
  if (plat::SceneObject* p = o.get()) p->SetLocalScale({s, s, s});
}
void SetDepth(plat::ui::Panel* p, int32_t depth) {
  if (p) p->depth = depth;
}

// Asks the currency bar when there is one and otherwise compares the player's gold directly.
// Missing player data counts as too little gold.
bool HasGold(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckGold(need);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo && h->playerInfo->gold >= need;
}

}  // namespace

// ---- opening ----

void SkillUpgradeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj,
                                       std::shared_ptr<NimblyWuJiang> wuJ, int32_t skillType,
                                       std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj) {
  // The panel is handed to the callback, which binds it first and passes its object to cacheObj
  // afterwards. The captures are const inside the lambda, so wuJ and update are copied into the
  // panel's Show and not moved.
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), skillType, update = std::move(update),
                             cacheObj = std::move(cacheObj)](SkillUpgradeNimblyUIManager* panel) {
                              panel->Show(wuJ, update, skillType);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void SkillUpgradeNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  oldWuJiang = std::make_shared<NimblyWuJiang>();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the vectors stay empty and the references unset; SetLabel, SpriteAt and the
  // cell loop check for this.
  if (!lists) return;
  // Emptied before filling, since a second SetUp would otherwise append and leave the old widgets
  // at the indexes the display code uses.
  labels.clear();
  for (size_t i = 0; i < kLabelCount; ++i) labels.emplace_back(lists->At<plat::ui::Label>("labels", i));
  sprites.clear();
  for (size_t i = 0; i < kSpriteCount; ++i) sprites.emplace_back(lists->At<plat::ui::Sprite>("sprites", i));
  levelUpTextPanel = lists->At<plat::ui::Panel>("panels", 2);
  breakUpTextPanel = lists->At<plat::ui::Panel>("panels", 3);
  addBtn = lists->ObjectAt("clicks", 1);
  breakupBtn = lists->ObjectAt("clicks", 2);
  levelupBtn = lists->ObjectAt("clicks", 3);
  levelupAllBtn = lists->ObjectAt("clicks", 4);
  closeBtn2 = lists->ObjectAt("clicks", 5);
  levelUpView = lists->ObjectAt("objects", 0);
  breakUpView = lists->ObjectAt("objects", 1);
  breakUpSuccess = lists->ObjectAt("objects", 2);
  levelUpSuccess = lists->ObjectAt("objects", 3);
  shadow = lists->ObjectAt("objects", 4);
  skillCells.clear();
  // NimblyLoadSkill pairs these cells with the skills by position, so objects 5, 6 and 7 must
  // stand for the active skill, autoSkill1 and autoSkill2 in that order.
  for (size_t i = 5; i < 8; ++i)
    if (plat::SceneObject* o = lists->ObjectAt("objects", i)) skillCells.emplace_back(o->GetOrAddComponent<NimblySkillItemProp>());
  talentCell = lists->ObjectAt("objects", 8);
  if (plat::SceneObject* t = talentCell.get()) talentSkillItem = t->GetOrAddComponent<WuJiangTalentSkillItem>();
  breakFx = lists->At<UI3DFX>("effects", 0);
  breakUpSkeleton = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  levelUpSkeleton = lists->At<plat::ui::SkeletonAnimation>("skeletons", 1);
}

void SkillUpgradeNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                       int32_t subType) {
  // Set before anything is loaded, because the slot getters, and with them the whole drawing,
  // depend on it.
  type = subType;
  HideSuccess();
  Bind(addBtn, &SkillUpgradeNimblyUIManager::OnAddNimblyClick);
  Bind(breakupBtn, &SkillUpgradeNimblyUIManager::OnBreakupNimblyClick);
  Bind(levelupBtn, &SkillUpgradeNimblyUIManager::OnLevelupNimblyClick);
  Bind(levelupAllBtn, &SkillUpgradeNimblyUIManager::OnlevelupAllNimblyClick);
  Bind(closeBtn2, &SkillUpgradeNimblyUIManager::OnCloseBtnNimblyClick);
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  // Stacks the layers above the detail window: with a window depth of 10 the panel gets 29, the
  // success panel 30, the level-up text 31, the break effect 32 and the break-up text 33. The
  // effect thus lies between the two text panels. Without a detail window the base is 0.
  const int32_t base = DetailWindow() ? DetailWindow()->depth : 0;
  SetDepth(panel.get(), base + 19);
  SetDepth(successPanel.get(), base + 20);
  SetDepth(levelUpTextPanel.get(), base + 21);
  if (UI3DFX* fx = breakFx.get()) SetDepth(fx->sceneObject()->GetComponent<plat::ui::Panel>(), base + 22);
  SetDepth(breakUpTextPanel.get(), base + 23);
}

void SkillUpgradeNimblyUIManager::NimblyLoadValue() {
  WuJiangDetailUIBaseCore::NimblyLoadValue();
  NimblyBindValue();
  NimblyLoadSkill();
}

// The full refresh after a change on the server: this panel first, then the opener through
// onPropUpdate, then the currency bar.
void SkillUpgradeNimblyUIManager::NimblyDoUpdateValue() {
  NimblyLoadValue();
  if (onPropUpdate) onPropUpdate();
  RefreshCurrencyBar();
}

// ---- the slot ----

std::shared_ptr<NimblySkill> SkillUpgradeNimblyUIManager::CurSkill() const {
  // Returns null without a general, so a caller that got a skill may use wuJiang without testing
  // it again.
  if (!wuJiang) return nullptr;
  return type == 1 ? wuJiang->activeSkill : type == 2 ? wuJiang->autoSkill1 : wuJiang->autoSkill2;
}
std::shared_ptr<NimblyUseMaterial> SkillUpgradeNimblyUIManager::CurMaterial() const {
  if (!wuJiang) return nullptr;
  return type == 1 ? wuJiang->activeSkillMat : type == 2 ? wuJiang->autoSkill1Mat : wuJiang->autoSkill2Mat;
}
int32_t SkillUpgradeNimblyUIManager::CurCost() const {
  if (!wuJiang) return 0;
  return type == 1 ? wuJiang->activeSkillCost : type == 2 ? wuJiang->autoSkill1Cost : wuJiang->autoSkill2Cost;
}
// The break level of the general that opens the current slot, not a break level of the skill.
// Without system info it is 0, but the checks that use it have refused by then.
int32_t SkillUpgradeNimblyUIManager::NeededBreakLevel() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  if (!sys) return 0;
  return type == 1 ? sys->unlockSkill0 : type == 2 ? sys->unlockSkill1 : sys->unlockSkill2;
}

// The highest skill level allowed at this break level. If the table yields no number the cap is 0,
// and then no level lies below it and the panel offers a break-up unless the skill is at the
// maximum level.
int32_t SkillUpgradeNimblyUIManager::LevelCap(int32_t breakLevel) {
  return generals::ParseInt(generals::TableCell(NimblySkillBreakUpLevelTbl::name, std::to_string(breakLevel),
                                                NimblySkillBreakUpLevelTbl::level))
      .value_or(0);
}

// ---- checks ----

namespace {
// What the checks compare, read in one go. A null sys means that the limits are unknown, and the
// checks then refuse without a toast; the numbers stay 0 when their source is missing.
struct Gates {
  const NimblySysInfo* sys = nullptr;
  int32_t playerLevel = 0;
  int32_t stage = 0;
  int32_t breakLevel = 0;
};
Gates GatesOf(const NimblyWuJiang* g) {
  Gates x;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return x;
  x.sys = h->sysInfo.get();
  x.playerLevel = h->playerInfo ? h->playerInfo->Level : 0;
  x.stage = h->CurrentLevelId();
  x.breakLevel = g ? g->CurBreakLevel() : 0;
  return x;
}
}  // namespace

// Tests the conditions in order and toasts the first that fails, so the player sees one reason at
// a time. Example: a skill at level 20 with a cap of 20, a general at level 35 and a maximum of 80
// passes the level tests until the cap and gets "skillneedbreakup". With the general at level 20
// the earlier test answers with "SkillLevelupStatus_7".
bool SkillUpgradeNimblyUIManager::NimblyCheckSkillLevelup() {
  const Gates x = GatesOf(wuJiang.get());
  auto skill = CurSkill();
  if (!x.sys || !skill || !skill->detail) return false;
  const NimblySysInfo& sys = *x.sys;
  const NimblySkillAttr& d = *skill->detail;
  // CurSkill gave a skill, so wuJiang is set here. Without detail the general counts as level 0,
  // which refuses any skill level from 0 up.
  const int32_t generalLevel = wuJiang->detail ? wuJiang->detail->level : 0;
  std::string refusal;
  if (x.playerLevel < sys.skillupLevel) {
    refusal = StringFormatArgs(L("skillupUnlock"), sys.skillupLevel);
  } else if (x.stage < sys.skillupLevelId) {
    refusal = StringFormatArgs(L("skillupUnlockLevelId"), StageTitle(sys.skillupLevelId));
  } else if (x.breakLevel < NeededBreakLevel()) {
    refusal = StringFormatArgs(L("skilllocked"), NeededBreakLevel());
  } else if (d.level >= sys.maxSkillLevel) {
    refusal = L("skillupmaxlevel");
  } else if (d.level >= generalLevel) {
    refusal = L("SkillLevelupStatus_7");
  } else if (!(d.level < LevelCap(d.breakLevel) || d.level == sys.maxSkillLevel)) {
    refusal = L("skillneedbreakup");
  }
  if (refusal.empty()) return true;
  Toast(refusal);
  return false;
}

namespace {
bool MaterialEnough(const NimblyUseMaterial* m) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!m || !h) return false;
  auto item = h->NimblyGetPackageItem(m->name);
  // Holding exactly the needed count is enough. An item absent from the bag fails, even for a need
  // of 0.
  return item && item->count >= m->needCount;
}
}  // namespace

bool SkillUpgradeNimblyUIManager::NimblyCheckSkillBreakup() {
  const Gates x = GatesOf(wuJiang.get());
  auto skill = CurSkill();
  if (!x.sys || !skill || !skill->detail) return false;
  const NimblySysInfo& sys = *x.sys;
  std::string refusal;
  if (x.playerLevel < sys.skillupLevel) {
    refusal = StringFormatArgs(L("skillupUnlock"), sys.skillupLevel);
  } else if (x.stage < sys.skillupLevelId) {
    refusal = StringFormatArgs(L("skillupUnlockLevelId"), StageTitle(sys.skillupLevelId));
  } else if (x.breakLevel < NeededBreakLevel()) {
    refusal = StringFormatArgs(L("skilllocked"), NeededBreakLevel());
  } else if (skill->detail->breakLevel >= sys.maxSkillBreakLevel) {
    // The material is tested last, so its toast appears only when nothing but the material stands
    // in the way.
    refusal = L("skillupmaxbreaklevel");
  } else if (!MaterialEnough(CurMaterial().get())) {
    refusal = L("skillupmatnotenough");
  }
  if (refusal.empty()) return true;
  Toast(refusal);
  return false;
}

// The conditions of NimblyCheckSkillBreakup without the toasts, because this runs while drawing to
// set the button's state. A new condition belongs in both, or the button's look and the click's
// answer drift apart.
bool SkillUpgradeNimblyUIManager::CanBreakup() const {
  const Gates x = GatesOf(wuJiang.get());
  auto skill = CurSkill();
  if (!x.sys || !skill || !skill->detail) return false;
  return x.playerLevel >= x.sys->skillupLevel && x.stage >= x.sys->skillupLevelId &&
         x.breakLevel >= NeededBreakLevel() && skill->detail->breakLevel < x.sys->maxSkillBreakLevel &&
         MaterialEnough(CurMaterial().get());
}

bool SkillUpgradeNimblyUIManager::NimblyCheckSkillUnlock(int32_t skillType) {
  // The needed level is asked for with a bare skill that has only its type filled in, so a slot
  // can be tested before it becomes the current one.
  NimblySkill probe;
  probe.type = skillType;
  const int32_t need = generals::CheckNeedBreakLevel(probe);
  if (wuJiang && wuJiang->CurBreakLevel() >= need) return true;
  // The toast names the needed break level through a text key: a need of 3 looks up
  // "equipbreakcolor_3".
  Toast(StringFormatArgs(L("skilllocked"), L("equipbreakcolor_" + std::to_string(need))));
  return false;
}

// ---- actions ----

void SkillUpgradeNimblyUIManager::NimblySkllLevelUp(bool isLevelUpAll) {
  // Rules come first, then silver, then skill points, so the refill for gold is offered only when
  // points are the one thing lacking. Passing this check also means that wuJiang, the skill and
  // its detail are set, which the request below relies on.
  if (!NimblyCheckSkillLevelup()) return;
  if (!HasSilver(CurCost())) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->playerInfo) return;
  plat::LiveRef<SkillUpgradeNimblyUIManager> self(this);
  if (h->playerInfo->skillNum > 0) {
    auto skill = CurSkill();
    // A copy, because keeping the shared pointer would let later changes to the general show
    // through in the old state.
    oldWuJiang = plat::proto::Clone(*wuJiang);
    HideSuccess();
    h->NimblySkillLevelup(isLevelUpAll, wuJiang->name, skill->detail->level, type,
                          [self](int32_t) {
                            // The status number is ignored here; the callback reloads the panel
                            // whatever its value.
                            if (auto* s = self.get()) s->NimblyDoUpdateValue();
                          },
                          nullptr);
    return;
  }
  // No point left: offer the refill for gold, reported to the host before it is asked for.
  const NimblyPlayerInfo& p = *h->playerInfo;
  auto onSure = [self] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h || !h->playerInfo) return;
    // Player data is read again on confirmation, as gold and price may have changed while the
    // window was open. The handler does not need the panel to go on: if it has closed, the refill
    // is still requested and the currency bar refreshed, and only the panel's redraw is left out.
    const NimblyPlayerInfo& p = *h->playerInfo;
    if (!HasGold(p.resetSkillNumMoney)) return;
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.resetSkillNumMoney,
                   "ResetSkillNum", p.gold, 1);
    h->NimblyResetSkillNum(
        [self](bool success) {
          if (!success) return;
          RefreshCurrencyBar();
          if (auto* s = self.get()) s->NimblyLoadValue();
        },
        nullptr);
  };
  const std::string content = StringFormatArgs(L("skillresetskillnum"), p.maxSkillNum);
  if (UIController* c = UIController::instance(); c && c->uiManager)
    c->uiManager->NimblyShowBuyCountAlertView(L("BuyTitle"), content, p.resetSkillNumMoney, L("cancel"), nullptr,
                                              L("sure"), onSure, false, "ui_com_yuanbao");
}

void SkillUpgradeNimblyUIManager::OnBreakupNimblyClick(plat::SceneObject*) {
  // A pass guarantees the general, the skill and its detail, all of which are dereferenced below.
  if (!NimblyCheckSkillBreakup()) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto skill = CurSkill();
  if (!h || !skill) return;
  oldWuJiang = plat::proto::Clone(*wuJiang);
  HideSuccess();
  plat::LiveRef<SkillUpgradeNimblyUIManager> self(this);
  h->NimblySkillBreakup(wuJiang->name, skill->detail->breakLevel, type,
                        [self](int32_t status) {
                          auto* s = self.get();
                          if (!s) return;
                          // Status 0 is success. Any other number selects its own text, so 4 looks
                          // up "SkillBreakupStatus_4", and the panel is left as drawn.
                          if (status != 0) {
                            Toast(L("SkillBreakupStatus_" + std::to_string(status)));
                            return;
                          }
                          // Reloaded before the popup starts, so the panel behind it is redrawn
                          // first; the popup takes the old side from oldWuJiang.
                          s->NimblyLoadValue();
                          if (s->onPropUpdate) s->onPropUpdate();
                          s->ShowBreakSuccess();
                        },
                        nullptr);
}

void SkillUpgradeNimblyUIManager::OnAddNimblyClick(plat::SceneObject*) {
  auto mat = CurMaterial();
  if (!mat || mat->name.empty() || !wuJiang) return;
  UIController* c = UIController::instance();
  if (!c || !c->uiManager) return;
  plat::LiveRef<SkillUpgradeNimblyUIManager> self(this);
  std::function<void()> refresh = [self] {
    if (auto* s = self.get()) s->NimblyDoUpdateValue();
  };
  c->uiManager->NimblyShowWindow(sceneObject(), "ui_win_dropguide",
                                 plat::ValueArray{plat::Value(mat->name), plat::Value(mat->needCount),
                                                  BoxedAction::Make(std::move(refresh)), plat::Value(wuJiang->name)},
                                 true, nullptr);
}

void SkillUpgradeNimblyUIManager::OnTalentSkillNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  if (!sys || !wuJiang) return;
  // The talent has its own unlock level and is not one of the slots that type selects, so this
  // tests unLockFactionSkill and leaves the current slot alone.
  if (wuJiang->CurBreakLevel() < sys->unLockFactionSkill) {
    Toast(StringFormatArgs(L("skilllocked"), L("equipbreakcolor_" + std::to_string(sys->unLockFactionSkill))));
    return;
  }
  UIController* c = UIController::instance();
  if (!c || !c->uiManager) return;
  plat::LiveRef<SkillUpgradeNimblyUIManager> self(this);
  std::function<void()> refresh = [self] {
    if (auto* s = self.get()) s->NimblyDoUpdateValue();
  };
  c->uiManager->NimblyShowWindow(sceneObject(), "ui_win_wuJiangTalentSkill",
                                 plat::ValueArray{plat::Value(wuJiang), BoxedAction::Make(std::move(refresh))}, true,
                                 nullptr);
}

void SkillUpgradeNimblyUIManager::SelectSlot(int32_t skillType) {
  // Numbers other than 1 and 2 all mean the third slot, as in CurSkill. With type 3 a request for
  // 0 is therefore the same slot and nothing is reloaded.
  auto same = [this](int32_t t) { return t == type || (t != 1 && t != 2 && type != 1 && type != 2); };
  if (same(skillType)) return;
  // Checked before type changes, so a refused slot leaves the panel on the skill it shows.
  if (!NimblyCheckSkillUnlock(skillType)) return;
  HideSuccess();
  type = skillType;
  NimblyLoadValue();
}

// ---- display ----

void SkillUpgradeNimblyUIManager::SetLabel(size_t i, const std::string& text) {
  if (i < labels.size())
    if (plat::ui::Label* l = labels[i].get()) l->SetText(text);
}
plat::ui::Sprite* SkillUpgradeNimblyUIManager::SpriteAt(size_t i) const { return i < sprites.size() ? sprites[i].get() : nullptr; }

// Colours the held number by whether it suffices: 3 of 5 gives a red 3 before "/5", and 7 of 5 a
// green 7. Zero or a negative count is printed as a red 0.
std::string SkillUpgradeNimblyUIManager::MaterialCountText(int32_t held, int32_t need) {
  if (held <= 0) return StringFormatArgs("[e52c2c]{0}[e2c9b7]/{1}[-]", 0, need);
  if (held < need) return StringFormatArgs("[e52c2c]{0}[-][e2c9b7]/{1}[-]", held, need);
  return StringFormatArgs("[86c23d]{0}[e2c9b7]/{1}[-]", held, need);
}

// At the maximum or above there is no countdown. Below it, 125 seconds give 2 minutes and 5
// seconds, each passed through NimblyCompleteZero; a time already past counts as 0 seconds.
std::string SkillUpgradeNimblyUIManager::SkillNumText(int32_t num, int32_t max, int64_t secondsToNext) {
  if (num >= max) return StringFormatArgs("{0}/{1}", num, max);
  const int64_t s = secondsToNext < 0 ? 0 : secondsToNext;
  return StringFormatArgs("{0}/{1} ({2}:{3})", num, max, LocalUtils::Utils::NimblyCompleteZero((s % 3600) / 60),
                          LocalUtils::Utils::NimblyCompleteZero(s % 60));
}

// The effect number is one less than the break level: 2 gives jj1, and 5 or more gives jj4. Below
// 2 the name is empty, which ShowSuccess takes as no effect to play.
std::string SkillUpgradeNimblyUIManager::BreakFxName(int32_t breakLevel) {
  if (breakLevel >= 5) return "fx_ui_zb_jj4";
  if (breakLevel == 4) return "fx_ui_zb_jj3";
  if (breakLevel == 3) return "fx_ui_zb_jj2";
  if (breakLevel == 2) return "fx_ui_zb_jj1";
  return std::string();
}

void SkillUpgradeNimblyUIManager::NimblyBindValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  auto skill = CurSkill();
  // Returns before touching a widget, so incomplete data leaves the last drawing in place.
  if (!sys || !skill || !skill->detail) return;
  const NimblySkillAttr& d = *skill->detail;
  auto cell = [&](const char* column) {
    return generals::TableCell("skill", d.resName, column).value_or(std::string());
  };
  // Chooses between the two views. With a cap of 20, level 19 shows the level-up view and level 20
  // the break-up view. A skill at the maximum level stays in the level-up view even when it has
  // reached its cap.
  const bool levelUp = d.level < LevelCap(d.breakLevel) || d.level == sys->maxSkillLevel;
  SetShown(levelUpView, levelUp);
  SetShown(breakUpView, !levelUp);
  if (levelUp) {
    NimblyAtlasHelper::NimblyBindSkillSprite(SpriteAt(0), d.resName, true);
    NimblyStarHelper::NimblyBindItemFrame(SpriteAt(1), d.breakLevel, true);
    SetLabel(0, L(cell("desp1")));
    SetLabel(1, std::to_string(CurCost()));
    SetLabel(2, StringFormatArgs(L("equipupgrade_level"), d.level));
  } else {
    NimblyAtlasHelper::NimblyBindSkillSprite(SpriteAt(2), d.resName, true);
    NimblyStarHelper::NimblyBindItemFrame(SpriteAt(3), d.breakLevel, true);
    SetLabel(3, L(cell("desp1")));
    auto mat = CurMaterial();
    if (!mat || mat->name.empty()) {
      // The widgets may still show the material of another slot, so its icons and texts are
      // cleared and the frame gets a fixed sprite.
      if (auto* s = SpriteAt(4)) s->SetSpriteName("");
      if (auto* s = SpriteAt(6)) s->SetSpriteName("");
      if (auto* s = SpriteAt(5)) s->SetSpriteName("ui_com_wupinbai2");
      SetLabel(4, "");
      SetLabel(5, "");
    } else {
      const int32_t quality = NimblyDropHelper::NimblyDropColor(mat->name);
      NimblyStarHelper::NimblyBindItemFrame(SpriteAt(5), quality, true);
      SetLabel(4, StringFormatArgs("[{0}]{1}[-]", NimblyStarHelper::NimblyLabelColor(quality),
                                   NimblyDropHelper::NimblyDropTitle(mat->name)));
      NimblyAtlasHelper::NimblyBindDropSprite(SpriteAt(4), mat->name, true);
      if (auto* s = SpriteAt(6)) s->SetSpriteName(NimblyDropHelper::NimblyjinengshuIcon(mat->name));
      SetLabel(5, MaterialCountText(generals_views::HeldCount(mat->name), mat->needCount));
    }
    NimblyButtonHelper::NimblySetButtonSpeEnabled(breakupBtn.get(), CanBreakup(), "ui_com_anniu12", "ui_com_anniu8",
                                                  true);
  }
  SetLabel(6, NimblySkillUpgradeDesp::checkSkillDesp(d.resName, d.level));
  SetLabel(7, L(levelUp ? "Skill_levelUp" : "Skill_breakUp"));
  SetLabel(8, L(cell("title")));
  SetLabel(9, StringFormatArgs(L("equipupgrade_level"), d.level));
  SetLabel(10, L(cell("effect")));
  // Each redraw starts the counter afresh. Stopping the old one first keeps two from writing the
  // same label, and the restart is needed because the routine ends by itself once the points are
  // full.
  StopRoutine(kSkillNumRoutine);
  StartRoutine(kSkillNumRoutine, ShowSkillNum());
}

plat::Routine SkillUpgradeNimblyUIManager::ShowSkillNum() {
  while (true) {
    // Fetched again on each pass, since the session data can change or go away during the
    // one-second wait.
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h || !h->playerInfo) co_return;
    const NimblyPlayerInfo& p = *h->playerInfo;
    SetLabel(11, SkillNumText(p.skillNum, p.maxSkillNum, h->NextSkillNumTime()));
    if (p.skillNum >= p.maxSkillNum) co_return;
    co_yield plat::WaitRealSeconds(1);
  }
}

void SkillUpgradeNimblyUIManager::NimblyLoadSkill() {
  if (!wuJiang) return;
  const int32_t breakLevel = wuJiang->CurBreakLevel();
  const std::shared_ptr<NimblySkill> skills[] = {wuJiang->activeSkill, wuJiang->autoSkill1, wuJiang->autoSkill2};
  const std::shared_ptr<NimblyUseMaterial> mats[] = {wuJiang->activeSkillMat, wuJiang->autoSkill1Mat,
                                                     wuJiang->autoSkill2Mat};
  using Click = void (SkillUpgradeNimblyUIManager::*)(plat::SceneObject*);
  const Click clicks[] = {&SkillUpgradeNimblyUIManager::OnactiveSkillNimblyClick,
                          &SkillUpgradeNimblyUIManager::OnautoSkill1NimblyClick,
                          &SkillUpgradeNimblyUIManager::OnautoSkill2NimblyClick};
  plat::LiveRef<SkillUpgradeNimblyUIManager> self(this);
  for (size_t i = 0; i < skillCells.size() && i < 3; ++i) {
    NimblySkillItemProp* cell = skillCells[i].get();
    if (!cell) continue;
    // A slot without a skill does not count as locked.
    const bool locked = skills[i] && breakLevel < generals::CheckNeedBreakLevel(*skills[i]);
    const Click m = clicks[i];
    // The cell gets a new click handler with each redraw. It carries the member function for its
    // own position and goes through the LiveRef, so it can outlast the panel.
    cell->NimblyBindValue(skills[i], locked, type, [self, m](plat::SceneObject* sender) {
      if (auto* s = self.get()) (s->*m)(sender);
    });
    // The cell's own binding takes no hint value, so the dot must be set here after each bind.
    if (plat::SceneObject* dot = cell->hint.get()) dot->SetActive(generals::CanSkillup(*wuJiang, skills[i].get(), mats[i].get()));
  }
  if (WuJiangTalentSkillItem* talent = talentSkillItem.get())
    talent->NimblyBindValue(wuJiang->factionSkill, breakLevel, [self](plat::SceneObject* sender) {
      if (auto* s = self.get()) s->OnTalentSkillNimblyClick(sender);
    });
}

// Called on opening, before a request and when the slot changes, so a result popup does not stay
// over content it no longer belongs to.
void SkillUpgradeNimblyUIManager::HideSuccess() {
  SetShown(breakUpSuccess, false);
  SetShown(levelUpSuccess, false);
  SetShown(shadow, false);
}

// The numbers are positions in the sprite and label lists, which lets one method fill either side
// of the popup. Without a skill or its detail that side keeps its earlier content.
void SkillUpgradeNimblyUIManager::ShowSide(const NimblySkill* skill, size_t icon, size_t frame, size_t cap) {
  if (!skill || !skill->detail) return;
  NimblyAtlasHelper::NimblyBindSkillSprite(SpriteAt(icon), skill->detail->resName, true);
  SetLabel(cap, std::to_string(LevelCap(skill->detail->breakLevel)));
  NimblyStarHelper::NimblyBindItemFrame(SpriteAt(frame), skill->detail->breakLevel, true);
}

void SkillUpgradeNimblyUIManager::ShowBreakSuccess() {
  // Both sides show the skill as it was before the request.
  std::shared_ptr<NimblySkill> before;
  if (oldWuJiang)
    before = type == 1 ? oldWuJiang->activeSkill : type == 2 ? oldWuJiang->autoSkill1 : oldWuJiang->autoSkill2;
  // Sprites 7 and 8 with label 12 keep the old state; sprites 9 and 10 with label 13 are the side
  // that ShowSuccess later replaces with the new one.
  ShowSide(before.get(), 7, 8, 12);
  ShowSide(before.get(), 9, 10, 13);
  // A popup still running would otherwise go on scaling and later hide the objects under the new
  // one.
  StopRoutine(kSuccessRoutine);
  StartRoutine(kSuccessRoutine, ShowSuccess(breakUpSuccess, breakUpSkeleton, true));
}

// The references are taken by value because the routine goes on running after its caller has
// returned, and each is tested again when used.
plat::Routine SkillUpgradeNimblyUIManager::ShowSuccess(plat::LiveRef<plat::SceneObject> popup,
                                                       plat::LiveRef<plat::ui::SkeletonAnimation> skeleton,
                                                       bool breakEffect) {
  if (SysDelegate::playUISound) SysDelegate::playUISound("music_succeed");
  SetShown(popup, true);
  SetShown(shadow, true);
  if (plat::ui::SkeletonAnimation* a = skeleton.get()) a->SetAnimation(0, kSuccessAnimation, false);
  const float t0 = RealNow();
  while (RealNow() - t0 < kGrowSeconds) {
    // The last argument is twice the elapsed time, so it reaches 1 after half a second: 0.1 s
    // gives 0.2 and 0.5 s gives 1.
    SetScale(popup, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2.0f * (RealNow() - t0)));
    co_yield plat::NextFrame();
  }
  // The last pass of the loop can fall short of the end, so the final size is set outright.
  SetScale(popup, 1.2f);
  auto now = CurSkill();
  if (breakEffect && now && now->detail) {
    // Uses the break level the skill has now, not the one in oldWuJiang, so the effect matches the
    // level just gained.
    const std::string fx = BreakFxName(now->detail->breakLevel);
    if (!fx.empty())
      if (UI3DFX* f = breakFx.get()) f->Play(fx, nullptr);
  }
  co_yield plat::WaitSeconds(kNewSkillWait);
  // After the pause the second side changes to the current skill, with its new frame and level cap
  // beside the old ones, and stays so until the popup closes.
  ShowSide(CurSkill().get(), 9, 10, 13);
  co_yield plat::WaitRealSeconds(kStaySeconds);
  SetShown(popup, false);
  SetShown(shadow, false);
}
