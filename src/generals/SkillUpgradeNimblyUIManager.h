#pragma once
// The skill sub-panel "ui_win_skillupgrade" of the general detail window: the level-up of a
// general's three skills with silver and skill points, their break-up with skill books (which
// lifts the level cap), the skill cells, the skill-point counter and the success pop-ups.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   panels   2 the level-up success text panel, 3 the break-up success text panel
//   clicks   1 add material, 2 break up, 3 level up, 4 level up all, 5 the second close control
//   labels   0 level-up description, 1 silver cost, 2 level-up level text, 3 break-up description,
//            4 material title, 5 material count, 6 the effect lines of the current level,
//            7 mode caption, 8 skill title, 9 level, 10 effect text, 11 skill-point counter,
//            12 break-up pop-up level cap before, 13 break-up pop-up level cap after
//   sprites  0 level-up icon, 1 level-up frame, 2 break-up icon, 3 break-up frame, 4 material icon,
//            5 material frame, 6 skill-book badge, 7 pop-up icon before, 8 pop-up frame before,
//            9 pop-up icon after, 10 pop-up frame after
//   objects  0 level-up view, 1 break-up view, 2 break-up success pop-up, 3 level-up success
//            pop-up, 4 shadow, 5 to 7 the cells of the active and the two automatic skills, 8 the
//            talent cell
//   effects  0 the break-up effect (UI3DFX; its own panel, if any, is raised with the others)
//   skeletons 0 the break-up pop-up's animation, 1 the level-up pop-up's animation
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"

struct NimblySkill;
struct NimblyUseMaterial;
class NimblySkillItemProp;
class WuJiangTalentSkillItem;
class UI3DFX;

class SkillUpgradeNimblyUIManager : public WuJiangDetailUIBase<SkillUpgradeNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_skillupgrade";
  static constexpr const char* kSkillNumRoutine = "ShowSkillNum";
  static constexpr const char* kSuccessRoutine = "ShowSuccess";
  static constexpr const char* kSuccessAnimation = "animation";
  // How long the pop-up grows (real time), the wait before the new skill shows (game time) and
  // the time it stays (real time).
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kNewSkillWait = 1.4f;
  static constexpr float kStaySeconds = 1.0f;

  // ---- fields, in order ----
  int32_t type = 1;
  std::shared_ptr<NimblyWuJiang> oldWuJiang;
  std::vector<plat::LiveRef<plat::ui::Label>> labels;
  std::vector<plat::LiveRef<plat::ui::Sprite>> sprites;
  plat::LiveRef<plat::SceneObject> levelUpView, breakUpView, breakUpSuccess, levelUpSuccess, shadow;
  std::vector<plat::LiveRef<NimblySkillItemProp>> skillCells;
  plat::LiveRef<plat::SceneObject> talentCell;
  plat::LiveRef<WuJiangTalentSkillItem> talentSkillItem;
  plat::LiveRef<plat::SceneObject> addBtn, breakupBtn, levelupBtn, levelupAllBtn, closeBtn2;
  plat::LiveRef<plat::ui::Panel> levelUpTextPanel, breakUpTextPanel;
  plat::LiveRef<UI3DFX> breakFx;
  plat::LiveRef<plat::ui::SkeletonAnimation> breakUpSkeleton, levelUpSkeleton;

  // Opens the panel (created under parent on first use) for the general and the skill type, then
  // hands the panel object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   int32_t skillType, std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;

  void SetUp() override;
  // The slot, the buttons, the base's opening, then the depths above the detail window's.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  void NimblyLoadValue() override;
  // NimblyLoadValue, the detail window's refresh and the currency bar.
  void NimblyDoUpdateValue();

  // ---- the slot shown ----
  std::shared_ptr<NimblySkill> CurSkill() const;
  std::shared_ptr<NimblyUseMaterial> CurMaterial() const;
  int32_t CurCost() const;
  // The general break level that opens the slot.
  int32_t NeededBreakLevel() const;

  // ---- checks (each refusal a toast) ----
  bool NimblyCheckSkillLevelup();
  bool NimblyCheckSkillBreakup();
  // The break-up gates without toasts: the button's look.
  bool CanBreakup() const;
  // Opens the slot of that skill type unless the general's break level is below its need.
  bool NimblyCheckSkillUnlock(int32_t skillType);

  // ---- actions ----
  void NimblySkllLevelUp(bool isLevelUpAll);
  void OnAddNimblyClick(plat::SceneObject*);
  void OnBreakupNimblyClick(plat::SceneObject*);
  void OnLevelupNimblyClick(plat::SceneObject*) { NimblySkllLevelUp(false); }
  void OnlevelupAllNimblyClick(plat::SceneObject*) { NimblySkllLevelUp(true); }
  void OnactiveSkillNimblyClick(plat::SceneObject*) { SelectSlot(1); }
  void OnautoSkill1NimblyClick(plat::SceneObject*) { SelectSlot(2); }
  void OnautoSkill2NimblyClick(plat::SceneObject*) { SelectSlot(3); }
  void OnTalentSkillNimblyClick(plat::SceneObject*);

  // ---- display ----
  void NimblyBindValue();
  void NimblyLoadSkill();
  plat::Routine ShowSkillNum();
  void ShowBreakSuccess();
  plat::Routine ShowSuccess(plat::LiveRef<plat::SceneObject> popup, plat::LiveRef<plat::ui::SkeletonAnimation> skeleton,
                            bool breakEffect);
  void HideSuccess();
  // The break-up effect of a new break level: 5 and above "fx_ui_zb_jj4" down to 2 "fx_ui_zb_jj1";
  // none below 2.
  static std::string BreakFxName(int32_t breakLevel);
  // The "skillbreakuplevel" cap of a break level; 0 when absent.
  static int32_t LevelCap(int32_t breakLevel);
  // The material's count line: red without any, red count when short, green when enough.
  static std::string MaterialCountText(int32_t held, int32_t need);
  // "{0}/{1} ({2}:{3})" while below the maximum (minutes and seconds of the wait, two digits
  // each, hours left out), else "{0}/{1}".
  static std::string SkillNumText(int32_t num, int32_t max, int64_t secondsToNext);

 private:
  void SelectSlot(int32_t skillType);
  void SetLabel(size_t i, const std::string& text);
  plat::ui::Sprite* SpriteAt(size_t i) const;
  void ShowSide(const NimblySkill* skill, size_t icon, size_t frame, size_t cap);
};
