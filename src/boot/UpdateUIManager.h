#pragma once
// The update window of the first scene: a checking state, a download bar, an extraction bar and a
// tip with two buttons. It takes its texts from the built-in text asset "UnzipHint" (the
// localisation tables are not loaded yet) and reacts to five events of the bus: 144 show
// checking, 145 start-up is over, 146 extraction progress, 147 show a tip, 148 download progress.
// In review mode it ignores the checking and progress events and words its tips differently.
//
// The component sits on the window's root object; its children are found by path ("UpCheckObj",
// "UpObj/DownObj/DownNum", "Tips/TipLabel"...). The buttons call "BtnOkOnClick" and
// "BtnCancelOnClick" on it by name.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BehaviourBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace plat::ui {
class Label;
class Slider;
}  // namespace plat::ui

class UpdateUIManager : public BehaviourBase {
 public:
  static UpdateUIManager* Inistance() { return _instance.get(); }

  // ---- children ----
  plat::LiveRef<plat::SceneObject> upCheckObj, upObj, downObj, unZipObj, tipsObj, LogoObj, loadingObj;
  plat::LiveRef<plat::ui::Label> downLabel, unZipLabel, tipsLabel, zipTips, OKBtn, CancelBtn;
  plat::LiveRef<plat::ui::Slider> slider;
  float speed = 360;
  bool bLoading = false;
  nlohmann::json configDict = nlohmann::json::object();
  std::function<void(bool)> curAction;
  int32_t curtype = 1;

  void ShowType(int32_t showtype);
  void ShowCheckUp(const plat::Value& msg);
  void UpOver(const plat::Value& msg);
  void ShowDown(const plat::Value& msg);
  void ShowUnZip(const plat::Value& msg);
  void ShowTips(const plat::Value& msg);
  void ReShowBtn();
  void BtnOkOnClick();
  void BtnCancelOnClick();
  // Copies the packaged file-sum list over the persistent one when the packaged version changed;
  // nothing in the client calls it.
  void SetBaseFileInfo();
  void MoveFileInfos();
  void DisUpShow() {}

  // A text of "UnzipHint" ("" when absent).
  std::string Text(const std::string& key) const;

 protected:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static bool InAudit();
  static inline plat::LiveRef<UpdateUIManager> _instance;
};
