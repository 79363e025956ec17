#pragma once
// The book technique sub-panel "ui_win_BookTech" of the general detail window: the general's seven
// techniques in a list, the chosen technique's detail, and either its research controls (currency,
// count, price, the research button) or, while research is blocked, its break-through materials.
// Choosing a technique that is not active offers to activate it with its book ("BookTechActive").
// A research ("BookTechResearchTen", also for one) animates the experience bar over ten frames,
// floats the gains up one label after another 0.2 s apart and, after a level-up, shows the level-up
// panel for 2 s. Buttons whose action is not possible only look disabled: a click runs the check
// that tells the player why. The panel keeps the general it was opened for until it is opened again.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   clicks   1 the second close area, 2 rule, 3 successPanel (the level-up panel), 4 add, 5 reduce,
//            6 research, 7 break-through
//   objects  0 the technique list (NimblyBookList), 1 and 2 the silver and gold choices
//            (NimblyBookReserchItem), 3 fromObj, 4 toObj, 5 maxLevelTip, 6 levelUpObj,
//            7 breakUpObj, 8 to 11 the material slots (NimblyUseBookMatItem), 12 levelUpPanel,
//            13 researchBtn, 14 breakUpBtn, 15 to 21 the float labels (NimblygetexpresultProp),
//            22 the float labels' panel
//   labels   0 name, 1 desc, 2 level, 3 expText, 4 fromLevel, 5 fromValue, 6 toLevel, 7 toValue,
//            8 silverPrice, 9 goldPrice, 10 researchTimes, 11 researchType, 12 to 15 the level-up
//            panel's old level, old value, new level, new value
//   sprites  0 icon, 1 frame
//   sliders  0 the experience bar
//   inputs   0 the count field
//   skeletons 0 the level-up panel's animation
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

struct NimblyBookTech;
struct NimblyUseMaterial;
struct NimblyBookTechResearchResult;
struct NimblyBookTechActivrResp;
struct NimblyBookTechIntensifyResp;
class NimblyUseBookMatItem;
class NimblygetexpresultProp;

using NimblyBookTechPtr = std::shared_ptr<NimblyBookTech>;

// One row of the technique list: the name, the big icon (white when active, else grey), a lock
// mark while not active and a hint mark while not active with its book in the bag.
// Widgets by position in the row asset's WidgetLists: clicks 0 the row; labels 0 name; sprites 0
// icon; objects 0 the check mark, 1 lock, 2 hint.
class NimblyBookTechItem : public NimblyCheckedItemBase<NimblyBookTechPtr> {
 public:
  static constexpr float kGrey = 0.7058824f;
  plat::LiveRef<plat::ui::Label> techName;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> lockObj, hintObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyBookTechPtr& v) override;
};

// The technique list: a click on a row always checks its value, and checking a value always calls
// the detail callback, even when it was checked already.
class NimblyBookList : public NimblyCheckedListBase<NimblyBookTechPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_booktech";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyBookTechItem>(); }
  void NimblySetChecked(const NimblyBookTechPtr& v) override;
  void DoOnDetailNimblyClick(Row* row) override;
};

// One of the two currency choices (0 silver, 1 gold): a selection mark and a click that calls back
// with the choice. Widgets: objects 0 the selection mark.
class NimblyBookReserchItem : public plat::Component {
 public:
  int32_t type = 0;
  plat::LiveRef<plat::SceneObject> selectObj;
  std::function<void(NimblyBookReserchItem*)> onBack;

  void SetUp() override;
  void NimblyBindValue(bool isSelect, std::function<void(NimblyBookReserchItem*)> OnBack);
};

class BookTechNimblyUIManager : public WuJiangDetailUIBase<BookTechNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_BookTech";
  static constexpr int32_t kRuleType = 17;
  static constexpr size_t kMaterialSlots = 4;
  static constexpr size_t kFloatLabels = 7;
  static constexpr int kBarSteps = 10;
  static constexpr float kFloatInterval = 0.2f;
  static constexpr float kLevelUpSeconds = 2.0f;
  static constexpr const char* kBarRoutine = "ExpBar";
  static constexpr const char* kLevelUpRoutine = "LevelUpPanel";
  static constexpr const char* kFloatRoutine = "FloatTexts";
  static constexpr const char* kLevelUpAnimation = "animation";
  static constexpr const char* kItemSourceWindow = "ui_win_dropguide";
  static constexpr const char* kEnabledSprite = "ui_com_anniu4";
  static constexpr const char* kDisabledSprite = "ui_com_anniu2";

  // ---- widgets, in order ----
  plat::LiveRef<NimblyBookList> bookList;
  plat::LiveRef<NimblyBookReserchItem> silverChoice, goldChoice;
  plat::LiveRef<plat::SceneObject> fromObj, toObj, maxLevelTip, levelUpObj, breakUpObj, levelUpPanel, researchBtn,
      breakUpBtn, floatPanelObj;
  std::vector<plat::LiveRef<NimblyUseBookMatItem>> materials;
  std::vector<plat::LiveRef<NimblygetexpresultProp>> floatLabels;
  plat::LiveRef<plat::ui::Label> techName, desc, level, expText, fromLevel, fromValue, toLevel, toValue, silverPrice,
      goldPrice, researchTimes, researchTypeLabel, oldLevelLabel, oldValueLabel, newLevelLabel, newValueLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Slider> expBar;
  plat::LiveRef<plat::ui::InputField> countInput;
  plat::LiveRef<plat::ui::SkeletonAnimation> levelUpFx;
  plat::LiveRef<plat::SceneObject> closeAreaNimblyClick, ruleNimblyClick, successNimblyClick, addNimblyClick,
      reduceNimblyClick, researchNimblyClick, breakUpNimblyClick;
  plat::LiveRef<plat::SceneObject> ruleViewObj;

  // ---- state ----
  NimblyBookTechPtr currentBookTech;
  std::string currentBookType;
  int32_t curBookReseachType = 0;
  int32_t CurBookReseachCount = 1;
  bool isFirstTimeOfBooktech = false;

  // Opens the panel (created under parent on first use, else obj reused) for the general and hands
  // the panel object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj);

  void SetUp() override;
  // The receivers, the base's opening, then the depths above the detail window's: the panel + 19,
  // the list + 20, the level-up panel + 21, the float labels + 23.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  // Selects the technique, resets the currency to silver and binds the research status.
  void NimblyLoadValue() override;
  // The research status, the detail window's refresh and the currency bar.
  void NimblyUpdateValue();
  // The detail, then every row; the row of currentBookType checked again (which shows it again).
  void NimblyUpdateBooktechDetail();
  // Stops the float texts and hides every shown float label.
  void OnDisable() override;

  // ---- selection and activation ----
  void LoadBook();
  void OnBookNimblyClick(const NimblyBookTechPtr& book);
  void SendActivation(const std::string& techType);
  void OnActivated(const NimblyBookTechActivrResp& resp);

  // ---- drawing ----
  void NimblyBindValueOfBookTechDetail();
  void BindBookStatus();
  // The bonus as shown: with the "%" format the value times 100 to one decimal, else rounded to
  // an integer with halves to even; followed by the format.
  static std::string ValueText(double addVal, const std::string& format);
  // The value times 100 for "%", to one decimal (halves to even), followed by the format.
  static std::string OneDecimalText(double addVal, const std::string& format);
  // exp / needExp, 0 when needExp is not above 0.
  static float Fill(const NimblyBookTech& t);

  // ---- controls ----
  void OnbookResearchTypeNimblySelect(NimblyBookReserchItem* item);
  void OnAddNimblyClick(plat::SceneObject*);
  void OnReduceNimblyClick(plat::SceneObject*);
  void OnCountChanged();
  void OnRuleNimblyClick(plat::SceneObject*);
  void OnSuccessNimblyClick(plat::SceneObject*);
  void OnCloseAreaNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

  // ---- research ----
  void OnResearchBtnNimblyClick(plat::SceneObject*);
  void OnsilverResearchBooktechNimblyClick(plat::SceneObject*) { DoResearchBook(0, 1); }
  void OngoldResearchBooktechNimblyClick(plat::SceneObject*) { DoResearchBook(1, 1); }
  // The checks in order (3 active, 4 below maxLevel, 5 material held, 6 money), each refusal a
  // float text; a gold research reports its spend first; then ResearchBook.
  void DoResearchBook(int32_t researchType, int32_t count);
  void ResearchBook(int32_t researchType, int32_t count);
  struct Before {
    int32_t level = 0;
    float fill = 0;
    std::string valueText;
  };
  void OnResearchResults(const std::vector<std::shared_ptr<NimblyBookTechResearchResult>>& results,
                         const Before& before, int32_t researchType);
  // The refusal text of a research status ("booktech_researchFailTip_" and the number; 6 with the
  // currency's name).
  static std::string ResearchFailText(int32_t status, int32_t researchType);
  plat::Routine ExpBar(int32_t oldLevel, float oldFill);
  plat::Routine LevelUpPanel(Before before);
  plat::Routine FloatTexts(std::vector<std::pair<int32_t, int32_t>> gains);

  // ---- break-through ----
  bool NimblyBookCanBreakUP() const;
  void OnbookBreakupBtnNimblyClick(plat::SceneObject*);
  void OnBrokeThrough(const NimblyBookTechIntensifyResp& resp);
  void NimblyaddBookTechMat(const std::shared_ptr<NimblyUseMaterial>& bookMat);

 private:
  // The general's technique of the type; null when it has none.
  NimblyBookTechPtr Tech(const std::string& type) const;
  void WriteCount();
  void SetBar(float fill);
  void Broadcast134();
};

// Makes the panel and its parts usable in layout templates, fills the detail window's seam for it
// (WuJiangDetailSeams) and the item display's book icon (PresentationDelegate::bookTechDropIcon).
void RegisterBookTechPanel();
