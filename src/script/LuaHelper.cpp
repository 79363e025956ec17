/*
 * Owns the Lua VM and everything that feeds it: script and schema bytes, their caches, the module
 * searcher and the calls from native code into script globals. The state is built on first use,
 * and SetUp then adds the protobuf modules, the searcher and the views before it runs the main
 * script. Reads go through a cache and then a check of the bundle they come from. On shutdown the
 * script behaviours are disposed while the VM is still open, and after it closes Env gives null,
 * so callers get empty handles.
 */
#include "script/LuaHelper.h"

#include <algorithm>

#include "boot/ResourceUpdateCheck.h"
#include "core/Debuger.h"
#include "core/ResourceSettings.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/lua/Pb.h"
#include "resources/ResManager.h"
#include "script/AppData.h"
#include "script/LuaPbInfo.h"
#include "script/LuaViewBinder.h"
#include "script/ScriptBindings.h"

namespace Client::Library {
namespace {

using plat::lua::Callable;
using plat::lua::Handle;

// The searcher: the required name's script through readFile; compile errors name the chunk.
constexpr const char* kSearcher = R"lua(
return function(readFile, load)
  return function(name)
    local bytes = readFile(name)
    if bytes:sub(1, 3) == "\239\187\191" then bytes = bytes:sub(4) end
    local chunk, err = load(bytes, "=" .. name .. ".lua", "t")
    if not chunk then error("error loading module '" .. name .. "': " .. tostring(err), 0) end
    return chunk, name
  end
end
)lua";

// Lua's load does not skip a UTF-8 byte order mark and would report a syntax error at it. The
// result is a view into the argument, so the text must outlive it.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  return text;
}

// Backslashes are turned first so that a leading ".\" is stripped as well: "./Data\UI.ab" becomes
// "data/ui.ab", the lower-case form the bundle name is compared in.
std::string NormalisedListPath(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  return plat::ToLowerAscii(p);
}

// Whether the bundle holding the asset `assetName` may be used: refused when the update's file-sum
// list names its file and the file does not match the listed sum.
LuaHelper::Trust CheckBundle(const char* assetName, const char* what) {
  ResManager* res = ResManager::instance();
  if (!res) return LuaHelper::Trust::Trusted;
  const std::string bundle = ResManager::LowerName(res->BundlePathByAssetName(assetName, false));
  if (bundle.empty()) return LuaHelper::Trust::Trusted;
  auto text = plat::Files::ReadAll(plat::PathCombine(ResourceSettings::ResRoot(), ResourceSettings::Basic_CONF));
  if (!text) return LuaHelper::Trust::Trusted;
  for (const auto& f : ResourceUpdateCheck::ParseFileInfos(*text)) {
    // The first entry that names the bundle decides; later entries with the same path are not
    // looked at.
    if (!f || NormalisedListPath(f->filePath) != bundle) continue;
    std::string why;
    auto path = ResourceUpdateCheck::DataFileOf(f->filePath);
    auto content = path ? plat::Files::ReadAll(*path) : std::nullopt;
    // A listed file that cannot be read is refused just like one with a wrong sum.
    if (!content) why = "its file is missing";
    else if (plat::crypto::Md5Hex(std::string_view(*content)) != plat::ToLowerAscii(f->md5))
      why = "its file does not match the sum " + f->md5 + " of " + ResourceSettings::Basic_CONF;
    if (why.empty()) return LuaHelper::Trust::Trusted;
    plat::EngineLog::Error(std::string("the ") + what + " bundle " + bundle + " came by update but " + why +
                           "; no " + (std::string(what) == "script" ? "script runs" : "schema loads") + " from it");
    return LuaHelper::Trust::Refused;
  }
  return LuaHelper::Trust::Trusted;
}

bool Usable(LuaHelper::Trust& trust, const char* assetName, const char* what) {
  // The check reads and hashes a whole file, so its answer is kept in the state and reused until
  // ResetState discards it.
  if (trust == LuaHelper::Trust::Unchecked) trust = CheckBundle(assetName, what);
  return trust == LuaHelper::Trust::Trusted;
}

void LogScriptError(const std::string& what, const std::string& error) {
  plat::EngineLog::Error("script error in " + what + ": " + error);
}

// The global table "DataManager" and its function `name`, when both exist.
bool DataManagerFunction(const char* name, Handle& table, Handle& fn) {
  table = LuaHelper::Global().Get("DataManager");
  if (!table.IsTable()) return false;
  fn = table.Get(name);
  return fn.IsFunction();
}

}  // namespace

LuaHelper::State& LuaHelper::state() {
  auto& s = state_;
  if (!s) {
    // The state is stored before the bindings are registered, so a call back into state() during
    // registration finds this one instead of building a second.
    s = std::make_unique<State>();
    s->luaEnv = std::make_unique<plat::lua::Vm>();
    RegisterScriptBindings(*s->luaEnv);
    // The resource manager is looked up at each call, so scripts can be read as soon as it exists,
    // even if the state was built earlier.
    s->loadLua = [](const std::string& name) {
      ResManager* res = ResManager::instance();
      return res ? res->loadLua(name) : plat::Bytes();
    };
    s->loadPb = [](const std::string& name) {
      ResManager* res = ResManager::instance();
      return res ? res->loadPb(name) : plat::Bytes();
    };
    s->hasLua = [](const std::string& name) {
      ResManager* res = ResManager::instance();
      // Without a resource manager the answer is yes; the later read then decides whether there is
      // a script.
      return !res || res->HasLua(name);
    };
  }
  return *s;
}

void LuaHelper::ResetState() {
  auto& s = state_;
  if (!s) return;
  // Behaviours first, then the VM; the handles that outlive it read nil.
  auto behaviours = std::move(s->_aliveBehaviours);
  // The list was moved out first, so a behaviour added during a Dispose does not disturb this
  // loop.
  for (auto& b : behaviours)
    if (b) b->Dispose();
  if (s->luaEnv) s->luaEnv->Close();
  s.reset();
}

plat::lua::Vm* LuaHelper::Env() {
  State& s = state();
  // A closed VM is reported as null and is not replaced; a new one is built only after ResetState
  // has dropped the state.
  return s.luaEnv && !s.luaEnv->closed() ? s.luaEnv.get() : nullptr;
}

Handle LuaHelper::Global() {
  plat::lua::Vm* vm = Env();
  return vm ? vm->Global() : Handle();
}

Handle LuaHelper::NewTable() {
  plat::lua::Vm* vm = Env();
  return vm ? vm->NewTable() : Handle();
}

plat::Bytes LuaHelper::readFile(const std::string& fileName) {
  State& s = state();
  // This cache is shared with loadPbFile, so a name first read there is answered from that entry;
  // one remembered as missing comes back as empty bytes.
  if (auto it = s.luaCache.find(fileName); it != s.luaCache.end()) return it->second.value_or(plat::Bytes());
  if (!Usable(s.scriptTrust, "script", "script")) return {};
  ++s.scriptReads;
  plat::Bytes bytes = s.loadLua ? s.loadLua(fileName) : plat::Bytes();
  // Empty results are stored too, so a missing script is looked for once.
  s.luaCache[fileName] = bytes;
  return bytes;
}

bool LuaHelper::HasScript(const std::string& fileName) {
  State& s = state();
  // A cached name is judged by its content. Otherwise only the lookup is asked and nothing is
  // read, so a true answer does not promise that the read will succeed.
  if (auto it = s.luaCache.find(fileName); it != s.luaCache.end()) return it->second && !it->second->empty();
  return !s.hasLua || s.hasLua(fileName);
}

void LuaHelper::loadFile(const std::string& fileName, const LoadedCallback& onFinished) {
  plat::Bytes bytes = readFile(fileName);
  // The callback runs before this returns, and empty bytes are reported as a failure.
  if (onFinished) onFinished(!bytes.empty(), bytes);
}

void LuaHelper::loadFile(const Handle& scriptEnv, const std::string& fileName, const RunCallback& onFinished,
                         const std::string& chunkName) {
  plat::Bytes bytes = readFile(fileName);
  doLua(scriptEnv, bytes, onFinished, chunkName);
}

void LuaHelper::doLua(const Handle& scriptEnv, const std::optional<plat::Bytes>& bytes, const RunCallback& onFinished,
                      const std::string& chunkName) {
  plat::lua::Vm* vm = Env();
  // Whichever way this ends, onFinished is called once if given; an empty script counts as a
  // failure, not as a run without results.
  if (!vm || !bytes || bytes->empty()) {
    if (onFinished) onFinished(false, {});
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  plat::lua::Result r = vm->Run(WithoutByteOrderMark(text), chunkName, scriptEnv);
  if (!r.ok()) {
    LogScriptError(chunkName, r.error());
    if (onFinished) onFinished(false, {});
    return;
  }
  if (onFinished) onFinished(true, r.values);
}

std::optional<plat::Bytes> LuaHelper::loadPbFile(const std::string& fileName) {
  State& s = state();
  if (auto it = s.luaCache.find(fileName); it != s.luaCache.end()) return it->second;
  // A refusal returns before anything is cached; the state's stored answer is what refuses the
  // next call.
  if (!Usable(s.schemaTrust, "pb", "schema")) return std::nullopt;
  ++s.schemaReads;
  plat::Bytes bytes = s.loadPb ? s.loadPb(fileName) : plat::Bytes();
  std::optional<plat::Bytes> kept;
  // Empty bytes become nullopt, which tells the protobuf loader that there is no such schema,
  // whereas readFile answers with empty bytes.
  if (!bytes.empty()) kept = std::move(bytes);
  s.luaCache[fileName] = kept;
  return kept;
}

std::string LuaHelper::GetLuaScript(const std::string& luaScriptName) {
  State& s = state();
  if (auto it = s._luaScripts.find(luaScriptName); it != s._luaScripts.end()) return it->second;
  std::string text;
  if (Usable(s.scriptTrust, "script", "script")) {
    ++s.scriptReads;
    plat::Bytes bytes = s.loadLua ? s.loadLua(luaScriptName) : plat::Bytes();
    text.assign(bytes.begin(), bytes.end());
  }
  // This cache holds text and is separate from the one behind readFile. A refused or missing
  // script is stored as an empty string, and a byte order mark is left for the caller to strip.
  s._luaScripts[luaScriptName] = text;
  return text;
}

void LuaHelper::StartMainLua() {
  State& s = state();
  plat::lua::Vm* vm = Env();
  if (!vm) return;
  const std::string text = GetLuaScript(kMainScript);
  if (text.empty()) {
    plat::EngineLog::Error(std::string("the entry script ") + kMainScript + " is missing; no script was set up");
    return;
  }
  plat::lua::Result r = vm->Run(WithoutByteOrderMark(text), kMainChunk);
  if (!r.ok()) {
    LogScriptError(kMainChunk, r.error());
    return;
  }
  // Reached only when the script ran without an error, so a missing or failed main script leaves
  // the flag unset.
  s.mainRan = true;
}

void LuaHelper::AddBehaviour(std::shared_ptr<ILuaDisposable> luaBehaviour) {
  if (!luaBehaviour) return;
  auto& set = state()._aliveBehaviours;
  // A behaviour already in the list is not added again, so it is disposed once; the list shares
  // ownership until then.
  if (std::find(set.begin(), set.end(), luaBehaviour) == set.end()) set.push_back(std::move(luaBehaviour));
}

void LuaHelper::CallLuaGlobalFunctionStr(const std::string& funcName, const std::vector<std::string>& args) {
  Handle fn = Global().Get(funcName);
  // A global that is absent or not a function is skipped silently, so scripts may leave it out;
  // only an error raised by the call is logged.
  if (!fn.IsFunction()) return;
  plat::lua::Result r = Callable<void(std::vector<std::string>)>(fn)(args);
  if (!r.ok()) LogScriptError(funcName, r.error());
}

void LuaHelper::CallLuaGlobalFunctionObj(const std::string& funcName, const plat::ValueArray& args) {
  Handle fn = Global().Get(funcName);
  if (!fn.IsFunction()) return;
  plat::lua::Result r = Callable<void(plat::ValueArray)>(fn)(args);
  if (!r.ok()) LogScriptError(funcName, r.error());
}

void LuaHelper::GetLuaMainMsgData(const std::string& pb) {
  Handle table, fn;
  // The function is looked for before decoding, so a payload no script wants costs no Base64 work.
  if (!DataManagerFunction("GetMainMsgData", table, fn)) return;
  auto decoded = plat::crypto::Base64Decode(pb);
  if (!decoded) {
    plat::EngineLog::Error("the main sync's script payload is not Base64; the scripts do not receive it");
    return;
  }
  auto info = std::make_shared<LuaPbInfo>();
  info->Bytes = std::move(*decoded);
  plat::lua::Result r = Callable<void(Handle, std::shared_ptr<LuaPbInfo>)>(fn)(table, info);
  if (!r.ok()) LogScriptError("DataManager.GetMainMsgData", r.error());
}

void LuaHelper::RemoveAllLuaAction() {
  Handle table, fn;
  if (!DataManagerFunction("RemoveAllListener", table, fn)) return;
  plat::lua::Result r = Callable<void(Handle)>(fn)(table);
  if (!r.ok()) LogScriptError("DataManager.RemoveAllListener", r.error());
}

void LuaHelper::ResetPlayerState() {
  Handle table, fn;
  if (DataManagerFunction("ResetPlayer", table, fn)) {
    plat::lua::Result r = Callable<void(Handle)>(fn)(table);
    if (!r.ok()) LogScriptError("DataManager.ResetPlayer", r.error());
  }
  // The script's reset runs first, while the stored data can still be read; the store is cleared
  // even if that function is missing or fails.
  if (AppData* store = AppData::instance()) store->clear();
}

void LuaHelper::BindHolder(NimblyHttpWrapper* holder) {
  if (!holder) return;
  // The lambdas capture nothing, so the holder can keep them without depending on the life of this
  // component.
  holder->getLuaMainMsgData = [](const std::string& pb) { GetLuaMainMsgData(pb); };
  holder->removeAllLuaAction = [] { RemoveAllLuaAction(); };
}

std::string LuaHelper::LocalLuaScriptPath() { return plat::Paths::PersistentDataPath() + "/Scripts/LuaScripts"; }

std::vector<std::string> LuaHelper::GetLuaFileList(const plat::Bytes& allbytes) {
  std::vector<std::string> lines;
  std::string text(allbytes.begin(), allbytes.end());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are kept and a final newline adds no entry: "a\r\n\nb\n" gives "a", "" and "b".
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::optional<int64_t> LuaHelper::MemoryKiB() {
  // Tested directly because Env would build the state; asking for the memory use must not start a
  // VM.
  if (!state_) return std::nullopt;
  plat::lua::Vm* vm = Env();
  if (!vm) return std::nullopt;
  return vm->MemoryKiB();
}

void LuaHelper::TickDue(float now) {
  State& s = state();
  // Written as a negated comparison so that a NaN time also returns here; the interval must be
  // strictly exceeded.
  if (!(now - s.lastGCTime > GCInterval)) return;
  plat::lua::Vm* vm = Env();
  if (!vm) return;
  vm->Tick();
  ++s.ticks;
  s.lastGCTime = now;
  // Counts ticks down to the next full collection: if kFullGCTicks were 3, the count would go 2,
  // 1, 0 and every third tick would collect fully.
  s.FullGCInterval -= 1;
  if (s.FullGCInterval <= 0) {
    vm->FullCollect();
    ++s.fullCollections;
    s.FullGCInterval = kFullGCTicks;
  }
}

void LuaHelper::SetUp() {
  SingletonBehaviour<LuaHelper>::SetUp();
  // A second host neither sets up nor ticks.
  if (instance() != this) {
    SetEnabled(false);
    return;
  }
  clock_ = &plat::Engine::Current().clock();
  plat::lua::Vm* vm = Env();
  if (!vm) return;
  plat::lua::AddPbModules(*vm);
  plat::lua::AddPbIo(*vm, [](const std::string& name) { return loadPbFile(name); });
  // The loader: readFile for the required name, compiled as text.
  Handle readFileFn = vm->Function("readFile", [](std::string name) { return readFile(name); });
  // The chunk returns a factory function; calling it with readFile and Lua's own load yields the
  // searcher that require will use.
  plat::lua::Result made = vm->Run(kSearcher, "LuaHelper.searcher");
  if (made.ok() && !made.values.empty()) {
    Handle fn = made.values.front();
    auto built = Callable<Handle(Handle, Handle)>(fn)(readFileFn, vm->Global().Get("load"));
    if (built.ok() && built.value.IsFunction()) vm->AddSearcher(built.value);
    else LogScriptError("LuaHelper.searcher", built.error());
  } else {
    LogScriptError("LuaHelper.searcher", made.error());
  }
  // From here on the views of windows, items, script buttons, lists and panels run in Lua.
  InstallLuaViews();
  // Runs last because the main script may require modules, load schemas or open views as soon as
  // it starts.
  StartMainLua();
}


void LuaHelper::OnDestroy() {
  // A second host never took over the VM, so its removal must not close the one in use.
  if (instance() != this) return;
  if (auto* views = plat::Engine::Current().FindService<UiScriptViews>();
      views && std::dynamic_pointer_cast<LuaScriptViewHost>(views->host)) {
    // Only a host of the Lua kind is detached; one installed by something else stays in place.
    views->host = nullptr;
    views->attachBehaviour = nullptr;
  }
  State& s = state();
  auto behaviours = std::move(s._aliveBehaviours);
  s._aliveBehaviours.clear();
  for (auto& b : behaviours)
    if (b) b->Dispose();
  // Closed after the behaviours, whose Dispose may still need the VM. The state itself stays, so
  // from here Env returns null.
  if (s.luaEnv) s.luaEnv->Close();
}

}  // namespace Client::Library
