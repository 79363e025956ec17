#include "modes/arena/wangzheoppformationNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "modes/arena/detail/ArenaSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/WelfareRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using arena_detail::Localised;

void wangzheoppformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<wangzheoppformationNimblyUIManager>("wangzheoppformationNimblyUIManager");
}

const UIHandlers& wangzheoppformationNimblyUIManager::Handlers() const {
  using W = wangzheoppformationNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void wangzheoppformationNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  if (plat::SceneObject* panel = plat::ui::ObjectAt(o, "objects", 0))
    baseWindow = panel->GetOrAddComponent<NimblyWangZheBaseWindow>();
}

void wangzheoppformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  playerInfo = pars && !pars->empty() ? (*pars)[0].As<NimblyWangZheRankPlayerInfo>() : nullptr;
  // A window opened without a record shows an empty panel rather than failing its opening.
  if (!playerInfo) playerInfo = std::make_shared<NimblyWangZheRankPlayerInfo>();
  widget_steps::SetText(title, StringFormatArgs(Localised("TongTianOppFormationTitle"), EscapeMarkup(playerInfo->nickName)));
  if (NimblyWangZheBaseWindow* panel = baseWindow.get())
    panel->NimblyBindValue(playerInfo->formations, playerInfo->wuJiangs, nullptr, playerInfo->rank, true);
  onFinished();
}

void wangzheoppformationNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &wangzheoppformationNimblyUIManager::OnCloseBtnNimblyClick);
}

void wangzheoppformationNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
