/*
 * Looks up the device description as a service of the current engine.
 */
#include "platform/media/DeviceInfo.h"

#include "platform/engine/Engine.h"

namespace plat {

DeviceInfo& DeviceInfo::Current() { return Engine::Current().Service<DeviceInfo>(); }

}  // namespace plat
