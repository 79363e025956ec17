#pragma once
// The yin-yang growth window "ui_win_baguayinyang" (asset group "baguayinyang"): the eight trigrams
// and the yin-yang as nine item buttons, the chosen item's level, bonus and experience, and its
// potions (the trigram potions for a trigram, the yin-yang potions for the yin-yang). A potion
// held in the bag is used with a tap on its row; one the bag lacks offers its add button, which
// opens the where-to-get window. The one-level and automatic buttons let the server pick the
// potions. A trigram stands at most BaGuaOverYinYangLevel levels above the yin-yang: at that
// level its level-up buttons give way to the change-over button, which chooses the yin-yang.
// Each level-up is tested on the client first (a potion held, below the cap, below the highest
// level); a level gained shows the level-up panel and, when the top-five fight value rose, the
// gain floating up for a second. Opened by the main window's growth button, without parameters.
//
// The window's WidgetLists: objects 0 the potion panel, 1 to 9 the item buttons
// (NimblyBaGuaYinYangProp), 10 the highest-level mark, 11 and 12 the current and next level
// blocks, 13 the potion list, 14 the level-up panel, 15 to 17 the one-level, automatic and
// change-over buttons, 18 the fight gain panel; labels 0 the item's name, 1 its description,
// 2 "Lv." level, 3 the experience, 4 to 7 the current and next level and bonus, 8 to 11 the
// level-up panel's, 12 the fight gain; sprites 0 the experience bar; effects 0 the trigram
// effect. The level-up animation is the skeleton at kSkeletonPath. Handlers by widget name:
// LevelUpBtn, LevelUpOneBtn, AutoLevelUpBtn, ChangeOverBtn, LevelupClose, SuccessStretch, Rule,
// FightBaZhenTu, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/challenge/NimblyBaGuaYaoShuiList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

class OnClickWrapper;
class UI3DFX;
struct NimblyBaGuaItem;
struct NimblyBaGuaLevelUpResp;
struct NimblyBaGuaYinYangInitResp;

namespace plat::ui {
class Label;
class SkeletonAnimation;
class Sprite;
}  // namespace plat::ui

using NimblyBaGuaItemPtr = std::shared_ptr<NimblyBaGuaItem>;

// An item button: both effects play while its item is chosen, when its collider is off; a tap
// hands the item's type and the item to the window. Its lists: effects 0 and 1, clicks 0.
class NimblyBaGuaYinYangProp : public plat::Component {
 public:
  using Callback = std::function<void(int32_t, const NimblyBaGuaItemPtr&)>;

  plat::LiveRef<UI3DFX> firstFx;
  plat::LiveRef<UI3DFX> secondFx;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  NimblyBaGuaItemPtr opp;
  int32_t index = -1;
  Callback onClickEvent;

  void NimblyBindValue(int32_t itemIndex, const NimblyBaGuaItemPtr& item, Callback callback);
  void NimblyCheckValue(int32_t chosenIndex);
  void SetUp() override;

 private:
  bool bound_ = false;
};

class BaGuaYinYangNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_baguayinyang";
  static constexpr const char* kGroup = "baguayinyang";
  static constexpr const char* kArrayWindow = "ui_win_bazhentu";
  static constexpr const char* kDropGuide = "ui_win_dropguide";
  static constexpr const char* kTable = "yybagua";
  static constexpr const char* kSkeletonPath = "window/center/window/expAdd/success/success/content/LevelUp/Uplog";
  static constexpr const char* kSkeletonAnimation = "animation";
  static constexpr const char* kFightAddTask = "FightAdd";
  static constexpr int32_t kItems = 9;
  static constexpr int32_t kRuleType = 31;  // NimblyERuleType BaGuaYinYang
  static constexpr double kFightAddSeconds = 1.0;
  static constexpr float kFightAddRise = 80.0f;

  BaGuaYinYangNimblyUIManager() = default;
  explicit BaGuaYinYangNimblyUIManager(UIManager::FromTemplate t) : UIManager(t) {}

  // ---- widgets, in order ----
  plat::LiveRef<plat::SceneObject> jingyanWindow;
  std::vector<plat::LiveRef<NimblyBaGuaYinYangProp>> hexagramList;
  plat::LiveRef<plat::SceneObject> maxObj, fromObj, toObj;
  plat::LiveRef<NimblyBaGuaYaoShuiList> yaoshuiList;
  plat::LiveRef<plat::SceneObject> levelUpSuccess;
  plat::LiveRef<plat::SceneObject> levelUpOnceBtn, autoLevelUpBtn, changeoverBtn;
  plat::LiveRef<plat::SceneObject> fightAddPanel;
  plat::LiveRef<plat::ui::Label> hexagram, desLabel, curLevel, exp;
  plat::LiveRef<plat::ui::Label> fromLevel, fromAddVal, toLevel, toAddVal;
  plat::LiveRef<plat::ui::Label> levelUpFromLevel, levelUpFromAddVal, levelUpToLevel, levelUpToAddVal;
  plat::LiveRef<plat::ui::Label> fightAdd;
  plat::LiveRef<plat::ui::Sprite> expIcon;
  plat::LiveRef<UI3DFX> baguaFx;
  plat::LiveRef<plat::ui::SkeletonAnimation> skeleton;

  // ---- state ----
  std::shared_ptr<NimblyBaGuaYinYangInitResp> myResp;
  NimblyBaGuaItemPtr curBaGuaItem;
  int64_t oldFight = 0, newFight = 0;
  plat::LiveRef<plat::SceneObject> ruleObj;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyOnSelectClick(int32_t index, const NimblyBaGuaItemPtr& item);
  void NimblyLoadItems();
  void NimblyBindTrainDetail();
  void NimblyLoadYaoShui(bool isYinYang);
  // The level of the yin-yang (the item of type 8); 0 without one.
  int32_t NimblyGetCurYinYangLevel() const;
  // The client's test before a level-up request; the first failing rule floats its key.
  bool NimblyCheckLevelUpStatus();
  void NimblyLevelUp(const std::string& yaoshuiName);
  void NimblyLevelUpOnce(bool isAuto);
  void NimblyOnLevelUpFinished(const std::shared_ptr<NimblyBaGuaLevelUpResp>& resp);
  void NimblyBindLevelUpSuccessInfo(const NimblyBaGuaItem& before, const NimblyBaGuaItem& after);
  void NimblyShowFightAdd();

  void OnYaoShuiNimblyClick(const NimblyBaGuaYaoShuiPtr& yaoshui);
  void NimblyNimblyOnYaoShuiAdd(const NimblyBaGuaYaoShuiPtr& yaoshui);
  void OnLevelUpBtnNimblyClick(plat::SceneObject* sender);
  void OnLevelUpOneBtnNimblyClick(plat::SceneObject* sender);
  void OnAutoLevelUpBtnNimblyClick(plat::SceneObject* sender);
  void OnChangeOverBtnNimblyClick(plat::SceneObject* sender);
  void OnLevelupCloseNimblyClick(plat::SceneObject* sender);
  void OnSuccessStretchNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnFightBaZhenTuNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // A bonus as the labels show it: the decimal number without trailing zeros (up to 15
  // significant digits), with "%" for a trigram.
  static std::string NimblyAddValText(double value, bool isYinYang);

  static void RegisterWindowType();

 private:
  plat::Routine FightAddRoutine(plat::LiveRef<BaGuaYinYangNimblyUIManager> self);
  bool IsYinYang() const;
};
