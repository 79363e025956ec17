#include "login/LoginWiring.h"

#include "boot/InitManager.h"
#include "login/GenSDKHelper.h"
#include "login/NimblyHunterer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"

namespace login {

void WireStartUp(NimblyHttpWrapper* holder) {
  InitManager::steps().addSdkBridge = [](plat::SceneObject* sdk) { sdk->AddComponent<GenSDKHelper>(); };
  GenSDKHelper::BindHolder(holder);
  RegisterWindowTypes(plat::TypeRegistry::Instance());
}

void RegisterWindowTypes(plat::TypeRegistry& types) { types.Register<unhunterNimblyUIManager>("unhunterNimblyUIManager"); }

}  // namespace login
