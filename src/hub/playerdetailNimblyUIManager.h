#pragma once
// The player detail window "ui_win_playerdetail": another player's public summary (name, level,
// VIP level, legion, total fight value) and up to five generals standing side by side in the 3D
// arena scene "pvpnew", each with an information cell under it. Windows that list players open it
// with the player's NimblyPlayerBaseInfo as the one parameter. A record with more than five
// generals shows the first five.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hub/NimblyPVPOpponentWuJiangItem.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace plat {
class Camera;
}
namespace plat::ui {
class Label;
}
struct NimblyPlayerBaseInfo;
struct NimblyPlayerWuJiangInfo;

class playerdetailNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_playerdetail";
  static constexpr const char* kGroup = "playerDetail";
  static constexpr const char* SceneName = "pvpnew";
  static constexpr int32_t LightMapTime = 0;
  static constexpr const char* kCameraName = "PlayerDetail";
  static constexpr size_t kCells = 5;
  // The fight line's x without and with a legion.
  static constexpr float kNoArmyFightX = -285;
  static constexpr float kArmyFightX = -393;

  // One general's place: scene position, rotation (Euler degrees), and its cell's x.
  struct Place {
    plat::Vec3 pos;
    plat::Vec3 rotate;
    float cellX = 0;
  };
  // The layout for 1 to 5 generals.
  static const std::vector<Place>& Layout(size_t count);

  playerdetailNimblyUIManager() = default;
  explicit playerdetailNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields ----
  plat::LiveRef<plat::ui::Label> fight, playerName, vipLabel;
  std::array<plat::LiveRef<NimblyPVPOpponentWuJiangItem>, kCells> wujiangs;
  plat::LiveRef<plat::ui::Label> armyName, level;
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::Camera> PlayerCamera;
  plat::LiveRef<plat::SceneObject> armyObj, fightObj;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDeActive() override;
  virtual void NimblyCheckAssets(std::vector<std::string>& assets);
  virtual void NimblyLoadOtherParam(const Pars& pars);
  virtual void NimblyLoadValue();

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  void NimblyLoadWuJiangs(const std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>& wuJiangs);
  void NimblyLoad3D(const NimblyPlayerWuJiangInfo& wuJiang, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 size);
  void NimblyClearWuJiangs();
  static void NimblyDoAni(plat::SceneObject* obj, const std::vector<std::string>& actions);

 private:
  bool hasVipLabel_ = false;
};

namespace hub {
void RegisterPlayerDetailTypes();
}  // namespace hub
