/*
 * Displays one player's formations from a record handed over as the first window parameter, with
 * closing as its only action of its own. Everything shown is ready when the window opens, so
 * NimblyDoInitShow draws and finishes in one pass without a request.
 */
#include "modes/arena/wangzheoppformationNimblyUIManager.h"

#include <utility>

#include "modes/arena/detail/WangZheChooser.h"
#include "platform/engine/TypeRegistry.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyShadow.h"

void wangzheoppformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzheoppformationNimblyUIManager>("wangzheoppformationNimblyUIManager");
}

const UIHandlers& wangzheoppformationNimblyUIManager::Handlers() const {
  using W = wangzheoppformationNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void wangzheoppformationNimblyUIManager::NimblyInitOther() {
  // Fills title and baseWindow, which DrawPlayerFormations needs later.
  arena_detail::InitFormationPopup(*this, title, baseWindow);
}

void wangzheoppformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  playerInfo = pars && !pars->empty() ? (*pars)[0].As<NimblyWangZheRankPlayerInfo>() : nullptr;
  // A window opened without a record shows an empty panel rather than failing its opening.
  if (!playerInfo) playerInfo = std::make_shared<NimblyWangZheRankPlayerInfo>();
  // Takes the record by reference, so playerInfo must be non-null by this point.
  arena_detail::DrawPlayerFormations(title, baseWindow, *playerInfo);
  onFinished();
}

void wangzheoppformationNimblyUIManager::NimblyDoAfterEnable() {
  // Binds the shadow to the close button's handler, so both ways out take the same path.
  BindShadow(this, &wangzheoppformationNimblyUIManager::OnCloseBtnNimblyClick);
}

void wangzheoppformationNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // The window's own object replaces a null sender as the starting point of the return.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
