// The battle set-up from outside input through the battle director's two ways in: the first byte
// chooses the form of the rest
//   0 mod 3  the game server's reply body (status byte, then the record), read by the transport
//   1 mod 3  the record's bytes as a script hands them over, Base64-encoded
//   2 mod 3  the rest as the script's Base64 text itself (mostly not Base64)
// Every input ends in exactly one of: the set-up handed to the field set-up (which must encode and
// decode back alike), or the start error dialog (with the loading screen hidden for a set-up that
// cannot be used). Nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "records/LevelInfo.h"

namespace {

struct World {
  plat::Engine engine;
  LevelBehaviour* director = nullptr;
  int dialogs = 0;
  int hidden = 0;
  std::vector<std::shared_ptr<LevelInfo>> accepted;  // the set-ups handed to the field set-up
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    director = plat::SceneObject::Create("director")->AddComponent<LevelBehaviour>();
    LevelBehaviour::observers().levelAccepted = [this](const std::shared_ptr<LevelInfo>& l) { accepted.push_back(l); };
    SysDelegate::showWarning = [this](const std::string&, const std::string&, const std::string&, SysDelegate::Action,
                                      bool) { ++dialogs; };
    SysDelegate::hideBattleLoading = [this] { ++hidden; };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  LevelBehaviour& director = *world.director;
  world.accepted.clear();
  world.dialogs = 0;
  world.hidden = 0;
  const plat::Bytes rest(data + 1, data + size);
  bool unusable = false;  // a set-up that cannot be used (rather than a server error)
  switch (data[0] % 3) {
    case 0: {
      const HttpBehaviour::Outcome o = HttpBehaviour::ReadReply(std::nullopt, rest, false, {}, LevelInfo::Schema());
      unusable = !o.error;
      director.LevelResponse(o.error, std::dynamic_pointer_cast<LevelInfo>(o.reply));
      break;
    }
    case 1:
      unusable = true;
      director.GetLevelInfo(plat::crypto::Base64Encode(rest));
      break;
    default:
      unusable = true;
      director.GetLevelInfo(std::string(rest.begin(), rest.end()));
      break;
  }
  const size_t accepted = world.accepted.size();
  if (accepted + static_cast<size_t>(world.dialogs) != 1) __builtin_trap();
  if (accepted == 1) {
    const LevelInfo& level = *world.accepted[0];
    if (level.specId > 1) __builtin_trap();  // no local level reader here: such a start cannot be used
    auto back = plat::proto::Decode<LevelInfo>(plat::proto::Encode(level));
    if (!back || !plat::proto::Equal(*back, level)) __builtin_trap();
  } else if (unusable && world.hidden != 1) {
    __builtin_trap();
  }
  return 0;
}
