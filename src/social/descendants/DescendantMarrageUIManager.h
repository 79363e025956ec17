#pragma once
// The marriage stage window (asset "ui_win_DescendantMarrage") of a grown-up descendant, shown by
// the descendant window: page 0 searches the marriage market by partner quality and marries a
// found candidate ("SearchMarriageObject", "GetMarriage" type 0), page 1 posts or withdraws the
// descendant ("PublishMarriageInfo", "revokeChildInfo") and copies its id, page 2 finds a candidate
// by id and marries it ("SearchSpecificObject", "GetMarriage" type 2). A marriage ends in the
// success scene and hands the descendant back to the descendant window.
//
// WidgetLists: inputs 0 the id input; pageTables 0 the pages 0-2; panels 0 main, 1 success, 2 page
// 0's candidate list, 3 page 2's, 4 the fight gain; clicks 0 close, 1 search, 2 marry (page 0),
// 3 publish, 4 find, 5 marry (page 2), 6 copy id, 7 withdraw; objects 0 content view, 1-4 page 0's
// quality cells, 5-8 page 1's, 9-12 the time cells, 13-14 the id cells, 15 the posting form, 16 the
// posted group, 17 the success scene, 18 the success effect; labels 0 posting price, 1 id, 2 page
// 0's price, 3 page 2's, 4 success text, 5 fight gain.
//
// Candidate row "ui_item_itemSearch": labels 0 owner, 1 name, 2 quality, 3 total value, 4 main
// aptitude, 5 accepted-quality condition, 6 time left; objects 0 the choice mark, 1 the aptitude
// press area; sprites 0 head icon, 1 frame; clicks 0 the row.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Sprite.h"
#include "social/descendants/ChildAptitude.h"
#include "social/descendants/DescendantStageManager.h"
#include "ui/NimblyListBase.h"
#include "ui/UIPageTable.h"

// A choice cell: its value, what a click on it does, and its optional "gou" (choice) and "Lock"
// marks.
class DescendantSelectItem : public plat::Component {
 public:
  int32_t index = 0;
  std::function<void(int32_t)> onClick;
  plat::LiveRef<plat::SceneObject> gou, lock;
  void SetUp() override;
  // A locked cell takes no click.
  void BindValue(int32_t id, bool isShowSelect, std::function<void(int32_t)> clickId, bool isShowLock);
};

class MarriageSearchItem : public NimblyCheckedItemBase<std::shared_ptr<Descendant>> {
 public:
  plat::LiveRef<plat::ui::Label> ownerLabel, nameLabel, qualityLabel, totalLabel, mainLabel, conditionLabel, timeLabel;
  plat::LiveRef<plat::ui::Sprite> headIcon, headFrame;
  plat::LiveRef<ChildShowAptitude> aptitude;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<Descendant>& d) override;
};

class MarriageSearchList : public NimblyCheckedListBase<std::shared_ptr<Descendant>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_itemSearch";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<MarriageSearchItem>(); }
};

class DescendantMarrageUIManager : public DescendantStageManager {
 public:
  static constexpr int32_t kSearchMarriage = 0;
  static constexpr int32_t kPostMarriage = 1;
  static constexpr int32_t kFindMarriage = 2;

  std::vector<int32_t> searchQualityID, postQualityID;
  int32_t postTimeType = 0;
  int32_t hideID = 0;
  int32_t postNeedGold = 0;
  int32_t curIndex = 0;
  std::shared_ptr<MarriageGeneraldata> marriageGeneraldata;
  std::shared_ptr<Descendant> OnMarriageItem, OnFindMarriageItem;
  int64_t oldFightVal = 0;
  UpdateDescendant updateDescendant;
  std::vector<plat::LiveRef<DescendantSelectItem>> selectQualityItem, postQualityItem, postTimeItem, postShowIdItem;
  bool isInitUI = false;

  plat::LiveRef<plat::ui::InputField> idInput;
  plat::LiveRef<UIPageTable> pages;
  plat::LiveRef<MarriageSearchList> searchList, findList;

  void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
            UpdateDescendant update) override;
  void InitUI() override;
  void SetPanelDepth() override;
  void BindValue();
  void OnCloseViewBtn(plat::SceneObject* clicked);
  void OnMarragePageChanged(int32_t index);

  void SetSearchDefaultSelect();
  void ShowSelectView();
  void SearchSelectClick(int32_t i);
  std::vector<int32_t> SearchCantSelect() const;
  void SetPostDefaultSelect();
  void ShowPostView();
  void PostSelectClick(int32_t i);
  std::vector<int32_t> PostCantSelect() const;
  void ShowPostTimeView();
  void PostTimeClick(int32_t i);
  void ShowPostIDTimeView();
  void PostIDClick(int32_t i);
  void BindPostInfoView();
  bool IsPostCheck() const;

  void OnPostMarrigeInfoClick();
  void OnRevokePostInfoClick();
  void OnCopyIDClick();
  void OnSearchInfoClick();
  void OnClickMarriageItemClick(const std::shared_ptr<Descendant>& candidate);
  void ReMoveSearchItem();
  void OnMarrageBtnClick();
  void OnInputToFindList();
  void OnClickFindMarriageItemClick(const std::shared_ptr<Descendant>& candidate);
  void ReMoveFindItem();
  void OnClickItemToMarrage();
  void ShowMarrageSuccess();

  plat::Routine FightAdd(int64_t finalVal);
  plat::Routine ShowAni();
  plat::Routine ShowTitle(plat::LiveRef<plat::ui::Label> label, std::string text);

 private:
  int32_t Quality() const;
  bool Posted() const;
  std::vector<int32_t> OutOfReach() const;
  void Marry(int32_t marriageType, const std::shared_ptr<Descendant>& candidate);
  void UpdatePostPrice();
  void SetPrice(size_t label, int32_t marriageType, const std::shared_ptr<Descendant>& candidate);
  plat::ui::Label* LabelAt(size_t i) const;
  plat::SceneObject* ObjAt(size_t i) const;
  OnClickWrapper* ButtonAt(size_t i) const;
  plat::RoutineRef fightAdd_, showAni_;
};
