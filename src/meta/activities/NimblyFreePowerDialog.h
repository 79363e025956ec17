#pragma once
// The free-stamina window's speech bubble over the shown general (a head title on
// "ui_item_freepowerdialog") and the store of the lines it speaks (table "freePowerDialog").
//
// The bubble's values, each boxed in exactly this type:
//   bind [FreePowerAction the claim, NimblyFreePowerResp the cached state, string the general's
//         name, LightmapTime the scene's light time]
// The layout's WidgetLists: labels 0 the displayed name, 1 the line; effects 0 (not played);
// clicks 0 the click area.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/NimblyHudTitleBase.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class OnClickWrapper;
class UI3DFX;
enum class LightmapTime : int32_t;
struct NimblyFreePowerResp;

// The claim a bubble tap calls, boxed so that it travels among the bubble's values.
struct FreePowerAction : plat::Boxed {
  std::function<void(plat::SceneObject*)> run;
  explicit FreePowerAction(std::function<void(plat::SceneObject*)> f) : run(std::move(f)) {}
};

class NimblyFreePowerDialog : public NimblyHudTitleBase {
 public:
  static constexpr const char* kAssetName = "ui_item_freepowerdialog";

  plat::LiveRef<plat::ui::Label> lbName, text;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  std::shared_ptr<FreePowerAction> doAction;
  std::shared_ptr<NimblyFreePowerResp> resp;
  std::string wujiangName;
  int32_t lightTime = 1;

  NimblyFreePowerDialog() {
    followTarget = false;
    updateFrameCount = 2;
  }
  void SetUp() override { Bind(); }
  void Bind();

  bool NimblyisShouldHide(float) override { return false; }
  void NimblyDoBindValue(const Pars& pars) override;
  void NimblyDoUpdateValue(const Pars&) override {}
  void NimblyDoActionClick(plat::SceneObject* obj);
};

class NimblyFreePowerDialogManager : public SingletonScriptable<NimblyFreePowerDialogManager> {
 public:
  static constexpr const char* FreePowerDialogTbl = "freePowerDialog";
  static constexpr const char* DialogID = "id";
  static constexpr const char* DialogTime = "time";
  static constexpr const char* DialogWuJiang = "wujiang";
  static constexpr const char* DialogContent = "content";

  // The lines by "<wujiang>_<time>", in table order.
  std::map<std::string, std::vector<std::string>> contents;

  // One of the general's lines at that light time, else one of the lines stored under the text of
  // "default"; each with equal chance. Without any line: "" (logged).
  std::string CheckSayContent(const std::string& wuJiangName, int32_t day) const;
  void OnDestroy() override {}

 protected:
  void AfterCreate() override;
};
