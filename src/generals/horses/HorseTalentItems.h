#pragma once
// The four components that show one horse talent each: the talent rows of the horse panel
// (HorseTalentInitProp), the current-talent rows of the batch refresh window
// (HorseTalentBatchRefreshOwnItem), the cells of a refresh result (HorseTalentRefreshItem) and the
// choice rows of the custom talent box (HorseTalentCustomItem). They share one binding rule
// (HorseTalentRow::BindTalent) whose differences are the table kMembers in the source.
//
// Widget positions in each row's WidgetLists:
//   HorseTalentInitProp             sprites icon, frame, lock; labels name, attribute, level,
//                                   empty-slot text, detail name, detail level, detail attribute;
//                                   panels the detail panel; objects open, not-got, recommend marks;
//                                   clicks the lock
//   HorseTalentBatchRefreshOwnItem  sprites icon, frame, lock; labels level, detail name, detail
//                                   level, detail attribute; panels the detail panel; objects the
//                                   three marks; clicks the lock
//   HorseTalentRefreshItem          sprites icon, frame; labels level and, in layouts with a fifth
//                                   label, that one the name; objects the three marks; effects 0
//   HorseTalentCustomItem           sprites icon, frame, lock; labels name, attribute, level,
//                                   empty-slot text, detail name, detail attribute, detail level;
//                                   objects the three marks; effects 0
// The detail panel is the object of the panel; rows with a detail on press carry a collider.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"

class UI3DFX;

using NimblyHorseTalentInfoPtr = std::shared_ptr<NimblyHorseTalentInfo>;

class HorseTalentRow : public plat::Component, public plat::ui::EventHandler {
 public:
  enum class Member { InitProp, BatchRefreshOwn, Refresh, Custom };
  // The callback of a tap on the lock: it gets the row and may change its isSelected.
  using OnLockClick = std::function<void(HorseTalentRow& row)>;

  static constexpr const char* kLocked = "ui_jc_suo1";
  static constexpr const char* kUnlocked = "ui_jc_suo2";

  // ---- fields ----
  plat::LiveRef<plat::ui::Sprite> icon, frame, lockSprite;
  plat::LiveRef<plat::ui::Label> nameLabel, attributeLabel, levelLabel, emptyLabel;
  plat::LiveRef<plat::ui::Label> detailNameLabel, detailAttributeLabel, detailLevelLabel;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<plat::SceneObject> openObj, notGetObj, recommendObj;
  plat::LiveRef<UI3DFX> fx;
  // The bound talent (never null once bound: a null talent binds as an empty slot) and its table row.
  NimblyHorseTalentInfoPtr talent;
  std::vector<std::string> infos;
  bool isNull = true;  // the slot is empty
  bool isSelected = false;  // locked
  int32_t pos = 0;  // the talent's slot
  int32_t depth = -1;  // of the detail panel or tooltip, taken at the first press
  OnLockClick onClick;

  virtual Member member() const = 0;

  // The rule of the four members. rowIndex is the custom box's row; playFx plays the row's effect.
  void BindTalent(const NimblyHorseTalentInfoPtr& talent, int32_t rowIndex, bool playFx);
  // The lock receiver's tap: with a callback bound, runs it with the row, then shows the lock of
  // isSelected as the callback left it.
  void NimblyOnLockClick(plat::SceneObject* sender);

  // The frame's quality number of a talent level: 3 to 6 as they are, any other level 3.
  static int32_t FrameLevel(int32_t talentLevel);
  // The localised colour format "horseTalent_color" + level (of FrameLevel) filled with text.
  static std::string Colour(int32_t talentLevel, const std::string& text);

  void SetUp() override;
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 protected:
  virtual void OnPress(bool /*pressed*/) {}
  // The detail panel with the depth taken at the first press, shown while pressed.
  void ShowDetailPanel(bool pressed);
  // The depth taken at the first press and kept.
  int32_t Depth();
  void ShowLock();
};

class HorseTalentInitProp : public HorseTalentRow {
 public:
  bool isGet = false;
  bool isInRefresh = false;  // the labels are hidden and a press shows the detail

  Member member() const override { return Member::InitProp; }
  void NimblyBindValue(const NimblyHorseTalentInfoPtr& talent, OnLockClick onClick, bool isSelected);
  // Shows or hides the name, attribute and empty-slot labels; hiding puts the row in refresh mode.
  void NimblyChangeStatus(bool isShow);

 protected:
  void OnPress(bool pressed) override;
};

class HorseTalentBatchRefreshOwnItem : public HorseTalentRow {
 public:
  Member member() const override { return Member::BatchRefreshOwn; }
  // Takes the callback and the lock flag first, also for an empty slot.
  void NimblyBindValue(const NimblyHorseTalentInfoPtr& talent, OnLockClick onClick, bool isSelected);

 protected:
  void OnPress(bool pressed) override;
};

class HorseTalentRefreshItem : public HorseTalentRow {
 public:
  Member member() const override { return Member::Refresh; }
  void NimblyBindValue(const NimblyHorseTalentInfoPtr& talent, bool playFx);

 protected:
  // A press on a cell with a talent shows the shared tooltip (TalentDescProp) while held.
  void OnPress(bool pressed) override;
};

class HorseTalentCustomItem : public HorseTalentRow {
 public:
  Member member() const override { return Member::Custom; }
  void NimblyBindValue(int32_t rowIndex, const NimblyHorseTalentInfoPtr& talent, bool playFx);
};
