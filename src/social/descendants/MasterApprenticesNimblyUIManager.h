#pragma once
// The masters-and-apprentices window "ui_win_MasterApprentices" (group "MasterApprentices"), opened
// on top of the descendant window with an optional general's name: the owned generals that have
// or had apprentices (strongest first, by country tabs), the selected master's current or former
// apprentices with graduation ("MentoringDisciple"), its bonus text, its model under the window's
// own camera "cfwMasterCam", and the apprentice slot purchase ("BuyMentorPos").
//
// WidgetLists: pageTables 0 the country tabs (4: all countries), 1 the apprentice tabs (1 current,
// 2 former); objects 0 the master list, 1 the apprentice list, 2 the backdrop; labels 0 the
// apprentice count, 1 the bonus text. Named buttons reach their handlers by name.
//
// Master row "ui_item_itemMaster": labels 0 name, 1 fight, 2 apprentice count, 3 title, 4 mentor
// value; sprites 0 icon, 1 frame; objects 0 the choice mark; clicks 0 the row.
// Apprentice row "ui_item_itemApprentice": objects 0 the partner head group (also the partner's
// aptitude press area), 1 the choice mark, 2 the apprentice's aptitude press area; sprites 0 and 1
// the apprentice's icon and frame, 2 and 3 the partner's; labels 0 apprentice name, 1 partner name,
// 2 both qualities, 3 progress, 4 button text, 5 quality; clicks 0 the row, 1 the row button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bonds.h"
#include "records/Generals.h"
#include "social/descendants/ChildAptitude.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

class NimblyMasterItem : public NimblyCheckedItemBase<std::shared_ptr<WuJiangBase>> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, fightLabel, countLabel, titleLabel, valueLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<WuJiangBase>& g) override;
};

class NimblyMasterList : public NimblyCheckedListBase<std::shared_ptr<WuJiangBase>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_itemMaster";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyMasterItem>(); }
};

class NimblyApprenticesItem : public NimblyCheckedItemBase<std::shared_ptr<Descendant>> {
 public:
  plat::LiveRef<plat::SceneObject> partnerGroup;
  plat::LiveRef<plat::ui::Sprite> childIcon, childFrame, partnerIcon, partnerFrame;
  plat::LiveRef<plat::ui::Label> nameLabel, partnerName, qualitiesLabel, progressLabel, buttonLabel, qualityLabel;
  plat::LiveRef<ChildShowAptitude> childAptitude, partnerAptitude;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<Descendant>& d) override;
  // The row button's text for the apprentice's state.
  static std::string SetStatusValue(const Descendant& d);
};

class NimblyApprenticesList : public NimblyCheckedListBase<std::shared_ptr<Descendant>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_itemApprentice";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyApprenticesItem>();
  }
};

class MasterApprenticesNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_MasterApprentices";
  static constexpr const char* kGroup = "MasterApprentices";
  static constexpr const char* kCameraName = "cfwMasterCam";
  static constexpr int32_t kAllCountries = 4;
  static constexpr int32_t kRuleType = 67;  // NimblyERuleType Master
  static constexpr int32_t kBuyType = 1;

  // ---- widgets ----
  plat::LiveRef<UIPageTable> countryTabs, apprenticeTabs;
  plat::LiveRef<NimblyMasterList> masterList;
  plat::LiveRef<NimblyApprenticesList> apprenticesList;
  plat::LiveRef<plat::SceneObject> backdrop;
  plat::LiveRef<plat::ui::Label> countLabel, bonusLabel;
  plat::LiveRef<plat::SceneObject> ruleObj, obj, cfwCam;

  // ---- state ----
  std::string wujiangName;
  std::vector<std::shared_ptr<WuJiangBase>> allWujiang;
  std::shared_ptr<WuJiangBase> currentWuJ;  // the cached summary object itself
  int32_t index = 1;

  // ---- window steps ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDeActive() override;

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyPosCountBtnNimblyClick(plat::SceneObject* sender);

  // ---- lists and tabs ----
  void OnWujiangPageChanged(int32_t tab);
  void OnApprenticePageChanged(int32_t tab);
  void OnMasterClick(const std::shared_ptr<WuJiangBase>& general);
  void OnApprenticeActive(const std::shared_ptr<Descendant>& d);

  // ---- inner steps ----
  static std::vector<std::string> NimblyCheckAssets();
  void OnSoreWuJiangBuyFight();
  void LoadApprenticesList(int32_t tab);
  void LoadWujiangAddValue();
  void LoadRightView();
  void NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& record);
  static void NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions);
  // The bonus text of a mentor record: one line per attribute, the partner's part when above 0.
  static std::string BonusText(const Mentor& m);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void MakeCamera();
  void LoadModelOf(const std::shared_ptr<WuJiangBase>& general);
};
