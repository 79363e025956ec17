#pragma once
// The biography window "ui_win_liezhuan": the player's generals, the chosen general's name, stars,
// country and 3D model with its idle loop, and that general's biography stages. A stage tap opens
// the biography stage popup "ui_win_liezhuanxiaoguandetail" while attempts are left and otherwise
// offers to buy one; a stage's sweep opens the shared sweep window. The popup goes back here and
// broadcasts the line-up (event 125), on which this window builds the start record
// NimblyStartLieZhuanReq and opens the battle launcher over all windows.
//
// Opened with no parameter (the main formation's first general), a general's name, or a general's
// name and a stage id (that stage is acted on as if tapped once the general is shown).
//
// The window shows the biography record the session caches keep (not a copy): purchases, sweeps
// and fights merge into it in place.
//
// The window's WidgetLists: labels 0 wuJiangName; objects 0 the stage list, 1 the general list,
// 2 the swipe area, 10 to 16 the seven stars; sprites 0 country; panels 0 bgPanel; effects
// 0 backFx, 1 jiantouxia, 2 leftFX, 3 rightFX. Handlers by widget name: CloseBtn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class FingerMove;
class NimblyLieZhuanWuJiangList;
class NimblyLieZhuanXiaoGuanList;
class UI3DFX;
struct NimblyLieZhuanInitResp;
struct NimblyLieZhuanItem;
struct NimblyLieZhuanXiaoGuan;
struct WuJiangBase;

class liezhuanNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_liezhuan";
  static constexpr const char* kGroup = "WuJiangLieZhuanDetail";
  static constexpr const char* kStagePopup = "ui_win_liezhuanxiaoguandetail";
  static constexpr const char* kSweepWindow = "ui_win_saodang";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kCloseTo = "ui_win_hengsao";
  static constexpr const char* SceneName = "dl";
  static constexpr int32_t LightTime = 0;  // the day lightmap
  static constexpr const char* kAniTask = "DoAni";
  static constexpr const char* kHintTask = "doHint";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  // From this many listed generals the arrow effects play.
  static constexpr size_t kArrowGenerals = 8;

  // ---- fields, in order ----
  std::shared_ptr<NimblyLieZhuanInitResp> liezhuanResp;
  std::string wujiangName;
  int32_t currentXiaoGuan = 0;
  int32_t checkIndex = 0;
  bool hintable = false;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::SceneObject> obj;  // the model shown
  plat::LiveRef<plat::ui::Label> wuJiangName;
  std::vector<plat::LiveRef<plat::SceneObject>> stars;
  plat::LiveRef<plat::ui::Sprite> country;
  plat::LiveRef<plat::SceneObject> bgPanel;
  plat::LiveRef<NimblyLieZhuanXiaoGuanList> xiaoguanList;
  plat::LiveRef<NimblyLieZhuanWuJiangList> wujiangList;
  plat::LiveRef<FingerMove> fingerMove;
  plat::LiveRef<UI3DFX> backFx, jiantouxia, leftFX, rightFX;
  // The stage id given as the second opening parameter.
  std::optional<int32_t> openStage;

  liezhuanNimblyUIManager() = default;
  explicit liezhuanNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- handlers and steps ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void NimblyOnLieZhuanDetail(const std::shared_ptr<WuJiangBase>& general);
  void NimblyDoOnLieZhuanDetail(const std::shared_ptr<WuJiangBase>& general);
  void OnSlideLeft();
  void OnSlideRight();
  void NimblyClickXiaoGuan(int32_t xiaoguanId);
  void NimblyOnXiaoGuanDetail(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage);
  void OnSaoDangNimblyClick(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage);
  void doSaoDangBack();
  // Event 125: [general names, wise-skill ids, ...].
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyStartFight(const std::vector<std::string>& wuJiangs, const std::vector<std::string>& wiseskillIds);
  // The record without wise skills and boss.
  void NimblyStartFight(const std::vector<std::string>& wuJiangs);
  void NimblyChangeValue();
  void NimblyLoadValue(const std::shared_ptr<NimblyLieZhuanInitResp>& resp);
  void NimblyLoadWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& wuJiangs, const std::string& name);
  void NimblyLoadWuJiangDetail(const std::shared_ptr<NimblyLieZhuanItem>& biography);
  void NimblyLoad3DModel(const std::shared_ptr<NimblyLieZhuanItem>& biography);
  void NimblyRecycle3DModel();
  void NimblyPlayFX();
  // The position of the listed general with this name; 0 when none has it.
  int32_t NimblyFindIndex(const std::string& name) const;
  plat::Routine doHint();
  bool ShowHint(const plat::Value&) const { return hintable; }

  static void RegisterWindowType();

 private:
  void Select(int32_t index);
  void BuyCount(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage);
  void OfferPurchase(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage);
  void DestroyModelAndCamera();
  std::shared_ptr<NimblyLieZhuanItem> Shown() const;
};
