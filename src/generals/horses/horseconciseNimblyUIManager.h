#pragma once
// The quick re-roll settings window "ui_win_horseconcise", opened by the horse panel with four
// parameters: the reply callback of the single-request form, the general, the horse state
// (NimblyInitHorseResp) and the hand-back. It collects an expected value for each of the four
// aptitudes (sliders with one stop per whole value, add and reduce buttons), the number of
// re-rolls (held to 0..1000) and whether the run only awakens a horse that is not awakened; the
// expected values live in the preferences "lifequality", "phyquality", "magquality" and
// "critquality" (not scoped to the player). On confirmation the window goes back and hands the
// panel six values: the count, the four expected values and the auto-awake flag.
//
// The asset's WidgetLists: objects 0 to 3 the aptitude rows (life, physical hurt, magic hurt,
// crit), 4 attributeStretch; toggles 0 to 3 the rows' toggles, 4 the auto-awake toggle; sliders 0
// to 3; labels 0 to 3 the value labels, 4 awakeLabel; inputs 0 the count. Handlers by widget
// name: sureBtn, closeBtn, lifeselectBtn, lifeadd, lifereduce (and phy, mag, crit),
// autoawakeselectBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/UIManager.h"

struct NimblyHorseConciseResp;
struct NimblyHorseDetailPB;
struct NimblyInitHorseResp;
struct NimblyWuJiang;

class horseconciseNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "horseconciseNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_horseconcise";
  static constexpr const char* kValueFormat = "[ffdf7f]{0}[e2c9b7]/{1}[-]";
  static constexpr int32_t kMaxCount = 1000;
  // The preferences of the four expected values, in row order.
  static constexpr std::array<std::string_view, 4> kPrefs = {"lifequality", "phyquality", "magquality", "critquality"};

  // ---- fields, in order ----
  std::array<plat::LiveRef<plat::ui::Toggle>, 4> toggles;  // lifeToggle, phyToggle, magToggle, critToggle
  plat::LiveRef<plat::ui::Toggle> autoawakeToggle;
  std::array<plat::LiveRef<plat::SceneObject>, 4> rows;  // lifeObj, phyObj, magObj, critObj
  plat::LiveRef<plat::SceneObject> attributeStretch;
  std::array<plat::LiveRef<plat::ui::Slider>, 4> sliders;
  std::array<plat::LiveRef<plat::ui::Label>, 4> counts;
  plat::LiveRef<plat::ui::Label> awakeLabel;
  plat::LiveRef<plat::ui::InputField> countInput;
  std::function<void(const std::shared_ptr<NimblyHorseConciseResp>&)> OnFinish;
  std::shared_ptr<NimblyInitHorseResp> horseResp;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::shared_ptr<NimblyHorseDetailPB> horse;
  std::function<void(const plat::ValueArray&)> QuickConsise;
  std::array<bool, 4> isHope{};  // isHopeLife, isHopePhy, isHopeMag, isHopeCrit
  bool isAutoAwake = false;
  std::array<int32_t, 4> quality{};  // lifequality, phyquality, magquality, critquality

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyInitValue();
  void NimblyBindIsAwakeSetting();
  // The horse's maximum of aptitude i (0 without a horse).
  int32_t MaxOf(size_t i) const;
  // The count input as a whole number: 0 for an empty or unreadable text, held to 0..kMaxCount.
  int32_t Count() const;
  // The single-request form: "quickHorseConcise" with the settings, its reply to OnFinish.
  void NimblyDoConcise();

  void OnsureBtnNimblyClick(plat::SceneObject* sender);
  void OncloseBtnNimblyClick(plat::SceneObject* sender);
  void OnautoawakeselectBtnNimblyClick(plat::SceneObject* sender);
  void OnlifeselectBtnNimblyClick(plat::SceneObject*) { Select(0); }
  void OnphyselectBtnNimblyClick(plat::SceneObject*) { Select(1); }
  void OnmagselectBtnNimblyClick(plat::SceneObject*) { Select(2); }
  void OncritselectBtnNimblyClick(plat::SceneObject*) { Select(3); }
  void OnlifeaddNimblyClick(plat::SceneObject*) { Add(0, 1); }
  void OnphyaddNimblyClick(plat::SceneObject*) { Add(1, 1); }
  void OnmagaddNimblyClick(plat::SceneObject*) { Add(2, 1); }
  void OncritaddNimblyClick(plat::SceneObject*) { Add(3, 1); }
  void OnlifereduceNimblyClick(plat::SceneObject*) { Add(0, -1); }
  void OnphyreduceNimblyClick(plat::SceneObject*) { Add(1, -1); }
  void OnmagreduceNimblyClick(plat::SceneObject*) { Add(2, -1); }
  void OncritreduceNimblyClick(plat::SceneObject*) { Add(3, -1); }

  static void RegisterWindowType();

 private:
  void Select(size_t i);
  // One step up or down inside 0..maximum; nothing at either end.
  void Add(size_t i, int32_t by);
  void ShowValue(size_t i);
  // The row's box colliders from the second one found on.
  void EnableRowColliders(size_t i);
  void StorePrefs() const;
  // The count input's rule on a change: above kMaxCount it reads kMaxCount, below 1 it reads 0.
  void HoldCount();
};
