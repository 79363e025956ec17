#pragma once
// The login subsystem's part of start-up: start-up adds the host bridge GenSDKHelper to "sdk"
// (in place of the boot stand-in), the holder's payment seams point at the bridge, and the cover
// window's class is known by name.
namespace plat {
class TypeRegistry;
}
class NimblyHttpWrapper;

namespace login {

// Fills InitManager::Steps::addSdkBridge, binds the holder's seams when a holder is given and
// registers the window classes.
void WireStartUp(NimblyHttpWrapper* holder);
void RegisterWindowTypes(plat::TypeRegistry& types);
// Points the quit confirmation at the alert view and the overlays' payment and feature switches
// at the bridge on "sdk".
void BindOverlaySeams();
// Points the login window's notice slot at the notice window.
void BindNoticeSeam();

}  // namespace login
