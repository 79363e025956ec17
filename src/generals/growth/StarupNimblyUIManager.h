#pragma once
// The star-up, activation and awakening sub-panel "ui_win_starup" of the general detail window. It
// has three faces, chosen from the general's record alone: the star-up view below 7 stars; the same
// view at 7 stars or more without awakening slots, whose button starts the awakening; and the
// awakening view once the general has slots, whose button activates the next slot or, with all 8
// active, raises the awakening level. The server decides every outcome ("WuJiangBreakup",
// "WuJiangAwakeup", "wuJiangActive"); the panel checks what it can see, sends, binds the updated
// record and plays the success sequence after a star-up. Buttons that cannot act keep their click
// and only look disabled; the click then shows the refusal.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   clicks   1 add souls (addNimblyClick), 2 the star-up button (starUpNimblyClick), 3 the
//            awakening button (awakeBtn), 4 the totals toggle (awakeDetialBtn), 5 the totals' close
//            (closeAwakeUpDetail)
//   objects  0 success, 1 successShadow, 2 stretch, 3 starUpObj, 4 fromStar, 5 toStar, 6 beforeObj,
//            7 afterObj, 8 beforeDesp, 9 beforeVal, 10 afterProp, 11 hint, 12 starupBtn,
//            13 awakeupObj, 14 awakeupBtn, 15 awaketotalAttribute, 16 to 23 the slot rows 0 to 7
//   sprites  0 fromIcon, 1 toIcon, 2 fromFrame, 3 toFrame, 4 fromTalent, 5 toTalent
//   labels   0 fromLevel, 1 toLevel, 2 fromLife, 3 toLife, 4 fromHurt, 5 toHurt, 6 fromNormal,
//            7 toNormal, 8 fromMagic, 9 toMagic, 10 soulCount, 11 wujiangAwakeL, 12 awakeLevel,
//            13 awakeNeedhun, 14 to 21 the totals lifeAdd, hurtAdd, normalDefenseAdd,
//            magicDefenseAdd, hitAdd, dodgeAdd, criteAdd, criteDefenseAdd, 22 the star-up
//            button's caption
//   sliders  0 the soul bar
//   effects  0 successFx
// A slot row (NimblyWuJiangAwakeItem) has its own WidgetLists: sprites 0 icon, labels 0 add.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

struct NimblyAwakeItemMat;
struct WuJiangBase;
class UI3DFX;

// One awakening slot: the icon shows while the slot is active; the text names the attribute and
// its value in the colours of an active or inactive slot.
class NimblyWuJiangAwakeItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> add;

  void SetUp() override;
  // No slot: no icon, no text.
  void BindValue(const std::shared_ptr<NimblyAwakeItemMat>& item);

  // The localisation key of a slot's attribute ("" for an id outside 0 to 7).
  static std::string AttributeKey(int32_t id);
  // "+{0}%" with one decimal for life and hurt (ids 0 and 1), "+{0}" with the value's own text
  // for the others.
  static std::string ValueText(int32_t id, float value);
  // "[e2c9b7]" name "[86c23d]" value "[-]" for an active slot, "[b1a9a8]" name value "[-]" for an
  // inactive one.
  static std::string SlotText(const NimblyAwakeItemMat& item);
};

class StarupNimblyUIManager : public WuJiangDetailUIBase<StarupNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_starup";
  static constexpr const char* kSuccessRoutine = "ShowSuccess";
  static constexpr const char* kDropGuide = "ui_win_dropguide";
  // The star at which star-up ends and awakening begins (NimblySysInfo::maxWuJiangStar is another
  // setting: the single-column layout and the "starupmaxlevel" refusal).
  static constexpr int32_t wuJiangMaxStar = 7;
  static constexpr size_t kSlots = 8;
  // The layout's local x of beforeObj, beforeDesp and beforeVal: two columns, one column.
  static constexpr float kTwoColumns[3] = {-93, -5, 0};
  static constexpr float kOneColumn[3] = {0, 50, 80};
  // The success sequence, in seconds of real time: before the model refresh, before the pop-in,
  // the pop-in, and before the end.
  static constexpr float kStretchWait = 0.5f;
  static constexpr float kUpdateWait = 0.5f;
  static constexpr float kPopSeconds = 1.0f;
  static constexpr float kEndWait = 0.2f;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> success, successShadow, stretch;
  plat::LiveRef<UI3DFX> successFx;
  plat::LiveRef<plat::SceneObject> starUpObj;
  plat::LiveRef<plat::ui::Sprite> fromIcon, toIcon, fromFrame, toFrame, fromTalent, toTalent;
  plat::LiveRef<plat::SceneObject> fromStar, toStar;
  plat::LiveRef<plat::ui::Label> fromLevel, toLevel, fromLife, toLife, fromHurt, toHurt, fromNormal, toNormal,
      fromMagic, toMagic;
  plat::LiveRef<plat::SceneObject> beforeObj, afterObj, beforeDesp, beforeVal, afterProp, hint;
  plat::LiveRef<plat::ui::Slider> slider;
  plat::LiveRef<plat::ui::Label> soulCount;
  plat::LiveRef<plat::SceneObject> starupBtn;
  plat::LiveRef<plat::ui::Label> starupBtnLabel;
  plat::LiveRef<plat::SceneObject> awakeupObj;
  plat::LiveRef<plat::ui::Label> wujiangAwakeL, awakeLevel, awakeNeedhun;
  std::array<plat::LiveRef<NimblyWuJiangAwakeItem>, kSlots> wujiangAwakeItem;
  plat::LiveRef<plat::SceneObject> awakeupBtn;
  plat::LiveRef<plat::SceneObject> awaketotalAttribute;
  plat::LiveRef<plat::ui::Label> lifeAdd, hurtAdd, normalDefenseAdd, magicDefenseAdd, hitAdd, dodgeAdd, criteAdd,
      criteDefenseAdd;
  plat::LiveRef<plat::SceneObject> addNimblyClick, starUpNimblyClick, awakeBtn, awakeDetialBtn, closeAwakeUpDetail;
  std::function<void(bool)> onPanelActive;

  // Opens the panel inside the detail window (created under parent on first use, else obj
  // reactivated), shows the general, and hands the panel object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   std::function<void()> update, std::function<void(bool)> onPanelActive,
                   std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;

  void SetUp() override;
  void NimblyLoadValue() override;
  // The base's opening, the panels 19 and 20 above the detail window, then the success objects
  // hidden and the clicks bound.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  // NimblyLoadValue, the detail window's values, the currency bar (the drop guide's refresh).
  void NimblyDoUpdateValue();

  // ---- what the record says, read again at every use ----
  std::shared_ptr<WuJiangBase> Summary() const;
  int32_t Star() const;
  bool NimblystarupUnlock() const;
  bool NimblyunlockLevelId() const;
  bool NimblysoulEnough() const;
  bool NimblyIsAwakeupMaxStar() const;
  bool NimblynotStarupMaxLevel() const;
  bool NimblyneedawakeWuJiang() const;
  bool NimblyCanAwake() const;
  bool NimblyIsAwakeupmax() const;
  bool NimblysoulawakeEnough() const;
  bool NimblycanstarupWuJiang() const;
  bool NimblycanAwakeupWuJiang() const;

  // ---- views ----
  void NimblyBindStarup();
  void NimblyCalcPosition(bool isMaxLevel);
  void NimblyBindWujiangAwake();

  // ---- checks and actions ----
  bool NimblyCheckStarUp();
  bool NimblyCheckAwakeUp();
  void OnAddNimblyClick(plat::SceneObject* sender);
  void OnStarupNimblyClick(plat::SceneObject* sender);
  void OnWujiangAwakeNimblyClick(plat::SceneObject* sender);
  void OnWujiangAwakeDetial(plat::SceneObject* sender);
  void CloseAwakeUpDetail(plat::SceneObject* sender);
  plat::Routine ShowSuccess();

 private:
  void Bind(const plat::LiveRef<plat::SceneObject>& button, void (StarupNimblyUIManager::*m)(plat::SceneObject*));
  void SendAwakeup();
  void OnAwakeupReply(int32_t status);
  void OnActiveReply(int32_t status);
  void PanelActive(bool active);
};
