#pragma once
// The wise-skill window "ui_win_WiseSkill" (a window with the bottom feature bar): it lists the
// player's cached wise-skill states (WiseSkillList.h), shows the chosen one in the selected-skill
// panel (NimblySelectedWiseSkillPanel.h) and activates it, with the activation success
// view and the fight-gain view, intensifies it with one item, up to the next level or with
// everything, with the intensify window's cells and the level-up view, and advances it with the
// advance success view.
//
// Its static operations are what formation windows, battle windows and reward displays call
// without the window: a state's effect text, the passive attributes' texts, the fight multiplier
// of a formation's wise skills and the piece marks of reward icons. The multiplier and the states
// are read from the session holder's cached wise-skill reply; the press tooltip is the one of
// WiseskillDesView.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "records/Generals.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/WiseSkillIntensifySuccessPanel.h"

namespace plat {
class SceneObject;
namespace ui {
class Sprite;
class Label;
class SkeletonAnimation;
}  // namespace ui
}  // namespace plat

struct NimblyWiseSkillData;
struct WiseSkillPassiveItem;
struct WiseSkillPassiveInfo;
class NimblySelectedWiseSkillPanel;
class WiseSkillList;

class NimblyWiseSkillIntesifyItem;
struct NimblyIntensifyItem;

class WiseSkillNimblyUIManager : public BaseNimblyUIManager {
 public:
  using BaseNimblyUIManager::BaseNimblyUIManager;
  using Datas = std::vector<std::shared_ptr<NimblyWiseSkillData>>;
  using PassiveItems = std::vector<std::shared_ptr<WiseSkillPassiveItem>>;

  static constexpr const char* kFightAddRoutine = "FightAdd";
  // The animation the success views play once.
  static constexpr const char* kSuccessAnimation = "animation";
  static constexpr float kFightAddHeight = 80.0f;
  static constexpr float kFightAddSeconds = 1.0f;
  // The rule view's type of the wise skills.
  static constexpr int32_t kRuleType = 20;

  // ---- fields, in order ----
  Datas* _wiseSkillDatas = nullptr;  // the cached list itself
  std::vector<plat::LiveRef<NimblyWiseSkillIntesifyItem>> _wiseSkillIntesifyItems;
  std::shared_ptr<NimblyWiseSkillData> _currentSkill;
  NimblyWiseSkillInfo _curWiseSkillInfo;
  std::vector<std::shared_ptr<WiseSkillPassiveInfo>>* _wiseSkillPassiveInfo = nullptr;
  plat::LiveRef<WiseSkillList> _wiseSkillList;
  plat::LiveRef<NimblySelectedWiseSkillPanel> _selectedWiseSkillPanel;
  plat::LiveRef<plat::ui::Label> fightAdd;
  plat::LiveRef<plat::SceneObject> _ruleObj;  // the rule view, once shown
  plat::LiveRef<plat::SceneObject> _intensifyWindow;
  plat::LiveRef<plat::SceneObject> _intemsifyItemsParent;
  plat::LiveRef<plat::SceneObject> _activeSuccessPanel;
  plat::LiveRef<plat::SceneObject> _advanceSuccessPanel;
  plat::LiveRef<plat::SceneObject> fightAddPanel;
  plat::LiveRef<WiseSkillIntensifySuccessPanel> _intensifySuccessPanel;
  plat::LiveRef<plat::ui::SkeletonAnimation> activeSkeleton;
  plat::LiveRef<plat::ui::SkeletonAnimation> upgradeSkeleton;
  plat::LiveRef<plat::ui::SkeletonAnimation> intensifySkeleton;
  int32_t oldLevel = 0;
  int64_t oldFight = 0;
  int64_t newFight = 0;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return "WiseSkillItem"; }
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  const std::shared_ptr<NimblyWiseSkillData>& CurrentWiseSkill() const { return _currentSkill; }
  // Sets the current skill with the first cached passive information of its id (or none) and
  // shows it in the selected-skill panel.
  void CurrentWiseSkill(const std::shared_ptr<NimblyWiseSkillData>& data);
  void OnWiseSkillItemNimblyClick(const std::shared_ptr<NimblyWiseSkillData>& data);
  // After a change reply: the list sorted again, oldLevel and the current skill from the state.
  void NimblyUpdateWiseSkillInfo(const std::shared_ptr<NimblyWiseSkillData>& state);
  // State inactive and the bag holds at least activateItemNum of the activation item.
  static bool CheckWiseSkillIsCanActive(const NimblyWiseSkillData& data);
  // The tutorial's locator: the first list cell whose skill can be activated now, else the first
  // cell (null for an empty list).
  plat::SceneObject* CheckWiseSkillObj();

  virtual void OnActiveBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnConfirmBtnNimblyClick(plat::SceneObject* sender);
  // Shows the intensify window with its cells bound.
  virtual void OnIntensifyBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnCloseIntesifyWindowBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnIntesifyWindowShadeBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnIntesifySuccessShadeBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnLevelupCloseNimblyClick(plat::SceneObject* sender);
  // Up to the next level / with everything: none of the candidates in the bag toasts
  // "wiseSkill_materialLack"; a piece in the bag intensifies at once; otherwise the player confirms
  // first (cancel closes the intensify window).
  virtual void OnLevelUpOnceBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnOneKeyIntensifyBtnNimblyClick(plat::SceneObject* sender);
  // Advances with the current state's cost: none logs "Max advance level"; too few of either
  // material toasts "e_tips_materialLack"; on success the advance view shows before and after.
  virtual void OnAdvanceBtnNimblyClick(plat::SceneObject* sender);
  // Where to get the current skill's activation item: "ui_win_dropguide" on top of this window with
  // [activateItemId, 0].
  virtual void OnAddBtnNimblyClick(plat::SceneObject* sender);
  // The wise skills' rule text under this window; the view is kept for the next time.
  virtual void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnIntensifyItemNimblyClick(const std::shared_ptr<NimblyIntensifyItem>& item, NimblyWiseSkillIntesifyItem* cell);
  // Sends "IntensifyWiseSkill" for the current skill (no item: ""), then the toast, the level-up
  // view when the level rose, the refresh, the cells bound again and, once the skill is no longer
  // in state intensify, the intensify window closed.
  void NimblyIntensifyWiseSkill(EIntensifyReqType levelUpType, const std::shared_ptr<NimblyIntensifyItem>& item,
                                NimblyWiseSkillIntesifyItem* cell);
  // The intensify entries: the skill's piece, then the cached intensify items, smallest exp first.
  std::vector<std::shared_ptr<NimblyIntensifyItem>> IntensifyEntries() const;
  static constexpr int kIntensifyCells = 8;

  // ---- static operations ----

  // The fight a wise skill's intensify level adds to a formation, per level (none: the multiplier
  // is always 1).
  static constexpr float WISESKILL_FIGHT_ADD_COEFFICIENT = 0.0f;

  // Whether the item is a wise skill's piece: its id starts with "wiseskillChip_".
  static bool CheckIsWiseSkillFragment(const std::string& itemId);
  // The effect text of a state: the upgrade lines at its intensify level once activated (state not
  // inactive), the table's "inactiveDes" before.
  static std::string GetWiseSkillDes(const NimblyWiseSkillData& data);
  // Each bonus's attribute format filled with {0} its addVal and {1} a line break, all appended and
  // trimmed.
  static std::string GetWiseSkillCurAttributeDes(const PassiveItems& passsiveItems);
  // The localised "wiseSkill_AdvanceNum" filled with each bonus's addVal, all appended and trimmed.
  static std::string GetWiseSkillNextAttributeDes(const PassiveItems& nextPasssiveItems);
  // 1 plus, over the ids with a cached state, intensifyLevel x WISESKILL_FIGHT_ADD_COEFFICIENT,
  // in 32-bit float arithmetic.
  static float GetWiseskillFightAddCoefficient(const std::vector<std::string>& wiseSkillIds);
  // The same over the given states; 1 for no list (null).
  static float GetWiseskillDataFightAddCoefficient(const Datas* wiseskillDatas);
  static float GetWiseskillDataFightAddCoefficient(const Datas& wiseskillDatas) {
    return GetWiseskillDataFightAddCoefficient(&wiseskillDatas);
  }
  // Marks a reward icon: a "wiseskillChip_" id shows obj with "ui_com_jsj04" at its own pixel
  // size and gives frame the item frame of the id's quality (sized to the frame sprite when
  // isFrameNormalize); "soul_" and "chip_" ids show obj with "ui_com_jianghun1", "soul_" ids also
  // the head frame of break level 8; other ids change nothing. obj's sprite is the Sprite on obj.
  static void LoadWiseskillChip(plat::SceneObject* obj, const std::string& itemId, plat::ui::Sprite* frame,
                                bool isFrameNormalize);
  // Gives obj a press-and-hold tooltip of the wise skill: its WiseskillItemPressHelper (added when
  // it has none) takes the id (or the state) and the offset (x, y, z).
  static void AddPressHelper(const std::string& wiseSkillId, plat::SceneObject* obj, float x, float y, float z);
  static void AddPressHelper(const std::shared_ptr<NimblyWiseSkillData>& wiseSkillData, plat::SceneObject* obj,
                             float x, float y, float z);

 private:
  void SortList();
  // Sorts the cached states and shows them from the first, without slide-in.
  void ShowList();
  void MakeIntensifyCells();
  void ShowCached();
  void BindIntensifyCells();
  void CloseIntensifyWindow();
  void IntensifyAll(EIntensifyReqType type, const char* tipsKey);
  // After an activation or level-up: the gain animation when the top fight rose.
  void ShowFightAdd();
  plat::Routine FightAdd(int64_t gain);
  static void Toast(const std::string& key);
};
