#pragma once
// The begin stage window (asset "ui_win_DescendantBegin"), shown by the descendant window for a
// newborn and for a grown child without a master: naming ("setChildName"), the growth countdown
// with the aptitudes filling up, and apprenticing to one of the player's generals
// ("ApprenticWujiang"), after which the descendant window moves on to the training stage.
//
// WidgetLists: inputs 0 the name input; objects 0 naming view, 1 named view, 2 the button object to
// apprenticing, 3 apprentice panel, 4 naming success panel, 5 the success animation; sprites 0 the
// child's head, 1 its frame, 2 the master's head, 3 its frame; clicks 0 confirm name, 1 to
// apprenticing, 2 random name, 3 close the apprentice panel, 4 apprentice, 5 close the success
// panel; labels 0-7 the named view's quality, name, mother, leader, force, IQ, political, timer,
// 8-14 the apprentice panel's quality, name, master, leader, force, IQ, political, 15 the success
// text; panels 0 main, 1 success, 2 the general list's, 3 the naming success panel; pageTables 0 the
// country tabs (4: all countries).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "social/descendants/DescendantStageManager.h"
#include "ui/NimblyListBase.h"
#include "ui/UIPageTable.h"

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// A general the child may be apprenticed to. Sprites 0 icon, 1 head frame, 2 talent badge; labels
// 0 name, 1 availability; objects 0 the choice mark, 1 the star group, 2 the dark cover; click 0.
class NimblyApprenticeWujiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame, talent;
  plat::LiveRef<plat::ui::Label> nameLabel, canLabel;
  plat::LiveRef<plat::SceneObject> stars, cover;
  void SetUp() override;
  void NimblyDoBindValue(const WuJiangBasePtr& g) override;
};

class NimblyApprenticeWujiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Apprenticewujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyApprenticeWujiangItem>();
  }
};

class DescendantBeginUIManager : public DescendantStageManager {
 public:
  static constexpr const char* name1 = "name1";
  static constexpr const char* name2 = "name2";
  static constexpr int32_t kAllCountries = 4;

  plat::LiveRef<plat::ui::InputField> nameInput;
  plat::LiveRef<plat::SceneObject> namingView, namedView, toTeacherBtn, apprenticePanel, nameSuccessPanel, successAni;
  plat::LiveRef<plat::ui::Sprite> childHead, childFrame, masterHead, masterFrame;
  plat::LiveRef<UIPageTable> countryTabs;
  plat::LiveRef<NimblyApprenticeWujiangList> wujiangList;
  WuJiangBasePtr clickWujiang;
  bool isInitUI = false;
  std::vector<std::string> lineArray1, lineArray2;

  void InitUI() override;
  void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
            UpdateDescendant updateDescendant) override;
  void OnEnable() override;

  void BindValue();
  void ForChildName();
  void ShowNameSuccess();
  void OnRandomNickNameClick();
  void OntoTeacherBtn();
  void LoadApprenticeValue();
  void OnCountryClick(int32_t index);
  void OnApprenticeBtn();
  void CloseApprenticeView(plat::SceneObject* clicked);
  // The name's refusal key (the checks in order), or empty when it may be sent.
  static std::string NameRefusal(const std::string& name);

 private:
  plat::Routine ShowChildTime();
  void StartCountdown();
  plat::ui::Label* LabelAt(size_t i) const;
  void Aptitudes(size_t first, const Aptitude* a, float part);
  plat::RoutineRef countdown_;
};
