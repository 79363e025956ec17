#pragma once
// The sworn window "ui_win_Sworn" (group "Sworn"): the player's bond with one general. A male
// general (sex 0) is a sworn brother shown in a tavern, where the player drinks with him; any other
// value is a wife shown in a bedroom, where the player spends nights with her, which may bring a
// descendant. The window draws the bond level and its bar, the relation title, the bond's attribute
// bonuses and the daily counts, the general's model with speech bubbles, the bonded generals (a
// second page that switches the window to another of them) and the bonus all bonds give by star.
//
// Opened by name with [the general's name, the player's prestige record or none, a callback or
// none]. The window's WidgetLists: "panels" 0 bond page, 1 biography page, 2 bonus details, 3 drink
// panel, 4 sleep result, 5 fight-value float, 6 prestige level-up success, 7 birth panel; "objects"
// 0 bonded-general list, 1 biography list, 2 property list, 3 the card, 4 relation-title container,
// 5 prestige panel, 6 prestige hint; "labels" in the order of the Label enum below; "sliders" 0 the
// bar; "sprites" 0 action icon, 1 the shadow behind the relation-up animation; "textures" 0 the
// background, 1 the result texture; "effects" 0 relation-up, 1 result, 2 prestige hint;
// "tabs" 0 the page table; "additions" the bonus rows, one per star count. Buttons reach their
// handlers by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Bonds.h"
#include "records/ConquestTavern.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "social/bonds/BiographyList.h"
#include "social/bonds/SwornConst.h"
#include "social/bonds/PrestigeInfoProp.h"
#include "social/bonds/SwornHeadItem.h"
#include "social/bonds/SwornLists.h"
#include "ui/UIManager.h"

class UI3DFX;
class UIPageTable;
struct PrestigeInfo;
struct UseGiftResp;

class SwornNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_Sworn";
  static constexpr const char* kGroup = "Sworn";
  static constexpr const char* kCameraName = "cfwSwornCam";
  static constexpr const char* kSwornSkeleton = "spine/Swornlog/Swornlog";
  static constexpr const char* kMarrySkeleton = "spine/Marrylog/Marrylog";
  static constexpr const char* kUplogSkeleton = "LevelUpSuccess/success/content/LevelUp/Uplog";
  static constexpr int32_t kRuleSworn = 27;  // NimblyERuleType::Sworn
  static constexpr int32_t kRuleMarry = 28;  // NimblyERuleType::Marry
  static constexpr int kBarFrames = 30;

  enum class ETalkOrDrink : int32_t { talk = 0, drink = 1 };

  // The labels, in layout order.
  enum Label : size_t {
    kTotalLabel, kRelationLabel, kLevelLabel, kTalkCountLabel, kActionTitleLabel, kNameLabel, kDespLabel,
    kSceneTitleLabel, kExpLabel, kDrinkSleepCountLabel, kDrinkTitleLabel, kTenthCountLabel, kDrinkPriceLabel,
    kListTabLabel, kRelationUpTitleLabel, kSleepResultLabel, kRelationUpLineLabel, kFightAddLabel,
    kPrestigeLabel0, kPrestigeLabel1, kPrestigeLabel2, kPrestigeLabel3, kPrestigeLabel4, kPrestigeLabel5,
    kBirthLabel, kLabelCount
  };

  // ---- state ----
  std::shared_ptr<InitSwornResp> initSwornResp;
  std::shared_ptr<PrestigeInfo> prestigeInfo;
  std::function<void()> onUpdate;
  NimblySex sex = NimblySex::Man;
  std::string colorFont = "e2c9b7";
  std::string wujiangname;
  int32_t curLevel = 0;
  float curExpValue = 0;
  std::vector<std::shared_ptr<WuJiangBase>> allWwujiangs;
  std::vector<std::shared_ptr<WuJiangBase>> allSwornOrMarriedWujiangs;
  std::map<std::string, std::vector<std::string>> dic;
  int32_t currentSleepCount = 0;
  int64_t oldFightVal = 0, newFightVal = 0;
  bool isChangeDetail = false;
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::SceneObject> ruleObj;
  int32_t count = 0;
  std::string sleepStr;
  int32_t sleepVal = 0;
  bool inTextFormat = false;
  std::shared_ptr<DescendantDetail> descendant;
  int32_t resultRun = 0;  // counts SetResultHide, so a late effect of a stopped title task is ignored
  plat::LiveRef<plat::SceneObject> viewObj;  // the received-items view, kept for the next claim

  // ---- widgets ----
  std::vector<plat::LiveRef<plat::SceneObject>> panels;
  plat::LiveRef<SwornWuJiangList> swornList;
  plat::LiveRef<PropertyList> propertyList;
  plat::LiveRef<BiographyList> biographyList;
  plat::LiveRef<SwornHeadItem> headItem;
  plat::LiveRef<PrestigeInfoProp> prestigeProp;
  plat::LiveRef<plat::SceneObject> biographyListObj, headObj, relationTitleObj, prestigeObj, prestigeHintObj;
  std::vector<plat::LiveRef<plat::ui::Label>> labels;
  plat::LiveRef<plat::ui::Slider> expBar;
  plat::LiveRef<plat::ui::Sprite> actionIcon, shadow;
  plat::LiveRef<plat::ui::Texture> background, resultTexture;
  plat::LiveRef<UI3DFX> relationFx, resultFx, prestigeHintFx;
  plat::LiveRef<UIPageTable> pageTable;
  std::vector<plat::LiveRef<AdditionItem>> additions;
  plat::LiveRef<plat::ui::SkeletonAnimation> swornSpine, marrySpine, uplogSpine;

  // ---- life cycle ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblydoUnhide() override;

  // ---- steps ----
  // The bond record of the shown general; none when the reply carries no bond.
  AfterSwornInfo* Bond() const;
  void InitValue();
  void CheckSexForScene(const std::shared_ptr<NimblyWuJiang>& general, double total);
  void LoadValue(const std::shared_ptr<NimblyWuJiang>& general);
  void SetResultHide();
  void ShowSpine(NimblySex forSex);
  void InitTalkDic();
  void ShowContent(const std::string& name, int32_t value, ETalkOrDrink kind);
  // The redraw after a talk or a drink: the reply's general and prestige flag, the favour toast and
  // a bubble, the fight float.
  void ShowActionReply(const std::shared_ptr<NimblyWuJiang>& detail, bool canLevelUpPrestige, const std::string& name,
                       int32_t value, ETalkOrDrink kind);
  void NimblyShowFightAdd();
  void NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& general);
  void NimblyOnDetail(const std::shared_ptr<WuJiangBase>& summary);
  void DoUpdate(const std::shared_ptr<UseGiftResp>& reply);
  void DoDrink(int32_t n);
  void comfirmDrink(int32_t n);
  void OnSleepReply(const std::shared_ptr<SwornDrinkOrSleepResp>& reply);
  void ShowDescendantPanel();
  int64_t Fight() const;

  // ---- handlers ----
  void OnPageTable(int32_t page);
  void OnDailyTalkNimblyClick(plat::SceneObject* sender);
  void OnDrinkOrSleepNimblyClick(plat::SceneObject* sender);
  void OnDrinkOnceNimblyClick(plat::SceneObject* sender);
  void OnDrinkTenthNimblyClick(plat::SceneObject* sender);
  void OnGiftNimblyClick(plat::SceneObject* sender);
  void OnDetailNimblyClick(plat::SceneObject* sender);
  void OnShadowNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnResultNimblyClick(plat::SceneObject* sender);
  void OnCheckDescendantNimblyClick(plat::SceneObject* sender);
  void OnCloseDescendantNimblyClick(plat::SceneObject* sender);
  // Raises the prestige ("SureWeiWang") while the server allows it; a refused reply changes nothing.
  void OnPrestigeLevelUpBtnNimblyClick(plat::SceneObject* sender);
  void OnLevelSuccessStretchNimblyClick(plat::SceneObject* sender);
  // A chapter's row: a locked chapter toasts "Biography_NO", a claimable one is claimed
  // ("biographyRewards") and its rewards shown; a claimed one does nothing.
  void OnReceive(const BiographyInfoPtr& chapter);
  // The success panel's old and new values, the prestige panel, then the opener's callback.
  void BindPrestigeInfo(const std::shared_ptr<PrestigeInfo>& old);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void BindWidgets();
  plat::ui::Label* LabelAt(Label i) const { return i < labels.size() ? labels[i].get() : nullptr; }
  plat::SceneObject* PanelAt(size_t i) const { return i < panels.size() ? panels[i].get() : nullptr; }
  plat::Routine BarAnimation(float from, float change, int32_t steps, bool atMax);
  plat::Routine ShowFx(float wait);
  plat::Routine ShowTitle();
  plat::Routine FightAdd(int64_t diff);
  plat::Routine ShowAni();
  plat::Routine ShowResult();
};
