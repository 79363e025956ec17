#pragma once
// The Lua host: the one script VM of the process, on the scene object "LuaHelper".
//
// When the component comes to life it registers the modules "pb", "pb.io", "pb.conv", "pb.buffer"
// and "pb.slice", appends one loader to package.searchers (a required module name is the script
// name as it stands, so "a.b" is the asset "a.b.lua"; a name the script bundle does not map loads
// as an empty script) and runs "Core.Main" in the global table under the chunk name
// "Core.Main.lua". Each frame it ticks the VM when more than one second of scaled game time has
// passed since the last tick, and every 120th tick collects fully.
//
// The VM and the caches are class-level: they live in LuaHelper::State, made on first use and
// dropped by ResetState (tests). Script bytes, script text and schema bytes are read from their
// bundle at most once per name and then answered from memory, misses included.
//
// Every call into a script is protected: a script error is logged (with its chunk name) and fails
// that one operation. A script or schema bundle that the update's file-sum list names is used only
// when its file matches the listed sum; one that does not is refused for the process (logged once)
// and every script or schema read then answers as for an unmapped name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Value.h"
#include "platform/lua/Vm.h"

class NimblyHttpWrapper;

namespace Client::Library {

// A script-driven behaviour that must be disposed before the VM.
class ILuaDisposable {
 public:
  virtual ~ILuaDisposable() = default;
  virtual void Dispose() = 0;
};

class LuaHelper : public SingletonBehaviour<LuaHelper> {
 public:
  static constexpr const char* kObjectName = "LuaHelper";
  static constexpr const char* kMainScript = "Core.Main";
  static constexpr const char* kMainChunk = "Core.Main.lua";
  // Seconds of scaled game time between ticks, and ticks between full collections.
  static constexpr float GCInterval = 1.0f;
  static constexpr float kFullGCTicks = 120;
  static constexpr bool InDevelop = false;

  using LoadedCallback = std::function<void(bool found, const plat::Bytes& bytes)>;
  using RunCallback = std::function<void(bool ok, const std::vector<plat::lua::Handle>& results)>;
  using BundleReader = std::function<plat::Bytes(const std::string& name)>;

  // Where a bundle check stands: not made yet, the bundle may be used, or it is refused.
  enum class Trust : uint8_t { Unchecked, Trusted, Refused };

  // The host's process-wide state.
  struct State {
    std::unique_ptr<plat::lua::Vm> luaEnv;
    float lastGCTime = 0;
    float FullGCInterval = kFullGCTicks;
    std::map<std::string, std::string> _luaScripts;
    // Script bytes and schema bytes by the name they were asked for; a schema miss is kept as
    // nothing, a script miss as empty bytes.
    std::map<std::string, std::optional<plat::Bytes>> luaCache;
    std::vector<std::shared_ptr<ILuaDisposable>> _aliveBehaviours;
    // The script and the schema bundle (ResManager's loadLua and loadPb by default; tests replace
    // them) and how often each was asked.
    BundleReader loadLua;
    BundleReader loadPb;
    // Whether the script bundle has a script, asked without reading it (ResManager's map by default;
    // without a ResManager, or unset, every name may have one and the reader decides).
    std::function<bool(const std::string& name)> hasLua;
    int64_t scriptReads = 0;
    int64_t schemaReads = 0;
    Trust scriptTrust = Trust::Unchecked;
    Trust schemaTrust = Trust::Unchecked;
    // Counters of the tick (tests and the benchmark read them).
    int64_t ticks = 0;
    int64_t fullCollections = 0;
    // Whether "Core.Main" ran without an error.
    bool mainRan = false;
  };
  static State& state();
  // Closes the VM and drops every cache; the next use starts afresh (tests).
  static void ResetState();

  // The VM, or null once the host has been destroyed.
  static plat::lua::Vm* Env();
  static plat::lua::Handle Global();
  static plat::lua::Handle NewTable();

  static plat::Bytes readFile(const std::string& fileName);
  // onFinished(found, bytes): found exactly when the bytes are not empty.
  static void loadFile(const std::string& fileName, const LoadedCallback& onFinished);
  // Runs the script in scriptEnv (the global table when nil) under chunkName: onFinished(true,
  // results), or (false, nothing) when there are no bytes or the script fails.
  static void loadFile(const plat::lua::Handle& scriptEnv, const std::string& fileName, const RunCallback& onFinished,
                       const std::string& chunkName);
  static void doLua(const plat::lua::Handle& scriptEnv, const std::optional<plat::Bytes>& bytes,
                    const RunCallback& onFinished, const std::string& chunkName);
  // The bytes of a schema file, or nothing (kept for the process).
  static std::optional<plat::Bytes> loadPbFile(const std::string& fileName);
  static std::string GetLuaScript(const std::string& luaScriptName);
  // Whether the script may exist: read before (and found), or named by the script bundle. A view
  // without a script is told apart from a missing asset this way, with nothing logged.
  static bool HasScript(const std::string& fileName);
  void StartMainLua();
  static void AddBehaviour(std::shared_ptr<ILuaDisposable> luaBehaviour);

  static void CallLuaGlobalFunctionStr(const std::string& funcName, const std::vector<std::string>& args);
  static void CallLuaGlobalFunctionObj(const std::string& funcName, const plat::ValueArray& args);
  // The main sync's script payload (Base64 text) to "DataManager"."GetMainMsgData".
  static void GetLuaMainMsgData(const std::string& pb);
  // "DataManager"."RemoveAllListener".
  static void RemoveAllLuaAction();
  // The per-account reset of the logout: "DataManager"."ResetPlayer" (which drops every value the
  // scripts keep for the player) and AppData::clear(). Never part of the login-state clear.
  static void ResetPlayerState();
  // Points the session holder's script seams at the host.
  static void BindHolder(NimblyHttpWrapper* holder);

  // Development members: the local script folder under the data folder (nothing reads from it)
  // and the lines of a text given as bytes.
  static std::string LocalLuaScriptPath();
  static std::vector<std::string> GetLuaFileList(const plat::Bytes& allbytes);
  static void Init() {}

  // Script memory in use while the VM exists.
  static std::optional<int64_t> MemoryKiB();
  // The tick at scaled game time `now` (EveryFrame's body): one comparison unless a step is due.
  static void Tick(float now) {
    if (state_ && !(now - state_->lastGCTime > GCInterval)) return;
    TickDue(now);
  }

  void SetUp() override;
  void EveryFrame() override { Tick(clock_->time()); }

 protected:
  void OnDestroy() override;

 private:
  static void TickDue(float now);
  plat::Clock* clock_ = nullptr;
  static inline std::unique_ptr<State> state_;
};

}  // namespace Client::Library
