/*
 * Connects the login classes to the rest of the client by filling slots with small functions and
 * registering window classes by name. WireStartUp runs the whole set; the other functions each
 * bind one group and can be called alone. The overlay functions hold no bridge or view pointer but
 * look up the current instance when called. Binding can therefore come before those objects exist,
 * and a replaced instance is picked up by the next call.
 */
#include "login/LoginWiring.h"

#include "boot/InitManager.h"
#include "login/BulletinBoardUIManager.h"
#include "login/ChangeLanguageNimblyUIManager.h"
#include "login/ChooseFirstWujiang.h"
#include "login/GenSDKHelper.h"
#include "login/LoginDelegate.h"
#include "login/bindNimblyUIManager.h"
#include "login/noticeNimblyUIManager.h"
#include "login/NimblyHunterer.h"
#include "login/unhunterNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "login/privacyPolicyNimblyUIManager.h"
#include "login/startNimblyUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/NimblyAlertView.h"
#include "ui/OverlayDelegate.h"

namespace login {

// Only stores the step that adds the bridge: GenSDKHelper joins the "sdk" object when that step is
// later run with it, not during this call. The slots bound below do not need the bridge yet, since
// they ask for it on use.
void WireStartUp(NimblyHttpWrapper* holder) {
  InitManager::steps().addSdkBridge = [](plat::SceneObject* sdk) { sdk->AddComponent<GenSDKHelper>(); };
  GenSDKHelper::BindHolder(holder);
  RegisterWindowTypes(plat::TypeRegistry::Instance());
  BindOverlaySeams();
  BindNoticeSeam();
}

void BindNoticeSeam() {
  // The login window shows the handshake's notice and activity texts in the notice window.
  startNimblyUIManager::seams().openNotice = [](startNimblyUIManager& start, const std::string& notice,
                                                const std::string& activity) {
    // The order of the two values matters: the notice text is the first window parameter and the
    // activity text the second. The lambda captures nothing and opens the window through the login
    // window passed in, so it cannot outlive an object it refers to.
    start.NimblyShowWindow(start.sceneObject(), noticeNimblyUIManager::kWindow,
                           plat::ValueArray{plat::Value(notice), plat::Value(activity)}, true, nullptr);
  };
}

void BindOverlaySeams() {
  // The quit confirmation is the alert view's.
  LoginDelegate::showQuit = [](std::function<void()> onSure) {
    // The view is looked up at each request, and the sure action is moved on to it rather than
    // copied.
    if (NimblyAlertView* view = NimblyAlertView::instance()) view->ShowQuit(std::move(onSure));
  };
  // The overlays read the bridge's payment and feature switches; without a bridge nothing is hidden.
  auto ask = [](bool (*read)(GenSDKHelper&)) {
    // Captures the reader, a plain function pointer, by value, so the returned function stays
    // valid after ask and this binding function have ended. The test of sdk comes first and stops
    // a missing bridge from being dereferenced; the answer is then false.
    return [read] {
      GenSDKHelper* sdk = GenSDKHelper::instance();
      return sdk && read(*sdk);
    };
  };
  OverlayDelegate::HideSubmit = ask([](GenSDKHelper& s) { return s.HideSubmit(); });
  OverlayDelegate::is3rdSubmit = ask([](GenSDKHelper& s) { return s.is3rdSubmit(); });
  OverlayDelegate::IsPlatformSubmit = ask([](GenSDKHelper& s) { return s.IsPlatformSubmit(); });
  OverlayDelegate::HideActivity = ask([](GenSDKHelper& s) { return s.HideActivity(); });
  // This switch is read from the bridge's flags, while the four above go through methods.
  OverlayDelegate::HideChannel = ask([](GenSDKHelper& s) { return s.flags.HideChannel; });
  OverlayDelegate::submit = [](const std::string& serverId, const std::string& serverName, const std::string& playerId,
                               const std::string& nickName, int32_t level, int32_t vipLevel) {
    // Without a bridge the payment request ends here, and the caller gets no answer either way.
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
      sdk->submit(serverId, serverName, playerId, nickName, level, vipLevel);
  };
}

// Each string is the key under which its class is registered, so renaming a class here does not
// rename its key. A changed key must be changed wherever that window class is asked for by name.
void RegisterWindowTypes(plat::TypeRegistry& types) {
  types.Register<unhunterNimblyUIManager>("unhunterNimblyUIManager");
  types.Register<startNimblyUIManager>("startNimblyUIManager");
  types.Register<ChangeLanguageNimblyUIManager>("ChangeLanguageNimblyUIManager");
  types.Register<prologueNimblyUIManager>("prologueNimblyUIManager");
  types.Register<privacyPolicyNimblyUIManager>("privacyPolicyNimblyUIManager");
  types.Register<ChooseFirstWujiang>("ChooseFirstWujiang");
  types.Register<noticeNimblyUIManager>("noticeNimblyUIManager");
  types.Register<bindNimblyUIManager>("bindNimblyUIManager");
  types.Register<BulletinBoardUIManager>(BulletinBoardUIManager::kTypeName);
}

}  // namespace login
