/*
 * Asks the host's asset helper for packaged files through static calls and reduces its loosely
 * typed answers to a bool or bytes.
 */
#include "core/AndroidFileReader.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/HostBridge.h"

namespace {
std::shared_ptr<plat::HostClass> Helper() {
  if (!plat::Engine::Exists()) return nullptr;
  auto helper = plat::Host::Of(plat::Engine::Current()).FindClass(AndroidFileReader::assetHelper);
  // Looked up again on each call, so a missing class is warned about each time; a missing engine
  // stays silent.
  if (!helper) plat::EngineLog::Warning(std::string("AndroidFileReader: the host has no class ") + AndroidFileReader::assetHelper);
  return helper;
}
}  // namespace

bool AndroidFileReader::FileExist(const std::string& path) {
  auto helper = Helper();
  if (!helper) return false;
  plat::Value v = helper->CallStatic("FileExist", plat::ValueArray{plat::Value(path)});
  return v.IsNumber() && v.ToDouble() > 0;
}

plat::Bytes AndroidFileReader::ReadFile(const std::string& path) {
  auto helper = Helper();
  if (!helper) return {};
  plat::Value v = helper->CallStatic("ReadFile", plat::ValueArray{plat::Value(path)});
  if (v.IsBytes()) return v.AsBytes();
  if (v.IsText()) return plat::Bytes(v.AsText().begin(), v.AsText().end());
  // Callers can't tell an empty file from a failed read by this result.
  return {};
}
