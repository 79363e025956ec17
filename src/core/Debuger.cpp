/*
 * Filters log lines by level and passes the survivors to the engine's log as "Level:message". Log
 * and LogFormat both compare the level's number with FilterLevel and end in WriteAt, which picks
 * the severity. The filter is shared static state, set on first read. A static object registers
 * the level names when the program starts, so enum values of LogLevel have a namer.
 */
#include "core/Debuger.h"

#include "core/Format.h"
#include "platform/engine/Log.h"

bool Debuger::_initialized = false;
LogLevel Debuger::_filterLevel = LogLevel::None;

namespace {
std::string LevelNameOf(int64_t v) { return LogLevelName(static_cast<LogLevel>(v)); }
struct RegisterNames {
  RegisterNames() { plat::RegisterEnumNamer(typeid(LogLevel), &LevelNameOf); }
} g_registerNames;

// Levels without a case of their own, such as Debug, Info and Forever, go out at info severity.
void WriteAt(LogLevel level, std::string_view line, const plat::EngineObject* context) {
  switch (level) {
    case LogLevel::Warning: plat::EngineLog::Warning(line, context); break;
    case LogLevel::Error: plat::EngineLog::Error(line, context); break;
    case LogLevel::Assert: break;  // written nowhere
    default: plat::EngineLog::Info(line, context); break;
  }
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::None: return "None";
    case LogLevel::Verbose: return "Verbose";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Forever: return "Forever";
  }
  // Reached only by a number outside the enumeration, for instance one cast from an integer.
  return "None";
}

// The first read replaces the initial None with Verbose, so a line logged at None (0 < 1) is
// dropped while Verbose (1) passes.
LogLevel Debuger::FilterLevel() {
  if (!_initialized) {
    _initialized = true;
    _filterLevel = LogLevel::Verbose;
  }
  return _filterLevel;
}

void Debuger::Log(std::string_view message, LogLevel filter) { Log(message, nullptr, filter); }

void Debuger::Log(std::string_view message, const plat::EngineObject* context, LogLevel filter) {
  if (static_cast<int>(filter) < static_cast<int>(FilterLevel())) return;
  std::string line = std::string(LogLevelName(filter)) + ":" + std::string(message);
  WriteAt(filter, line, context);
}

void Debuger::LogFormat(std::string_view message, std::vector<plat::Value> args) {
  LogLevel level = LogLevel::Verbose;
  if (!args.empty() && args.back().IsEnumOf<LogLevel>()) {
    level = args.back().AsEnum<LogLevel>();
    // The slot is blanked rather than removed, so the indexes of the arguments before it stay
    // valid.
    args.back() = plat::Value();
  }
  if (static_cast<int>(level) < static_cast<int>(FilterLevel())) return;
  if (level == LogLevel::Assert) return;
  // The level name becomes part of the format text, so formatting runs over prefix and message
  // together, after the filter has let the line through.
  std::string format = std::string(LogLevelName(level)) + ":" + std::string(message);
  WriteAt(level, StringFormat(format, args), nullptr);
}

void Debuger::AssertFormat(bool condition, std::string_view message, std::vector<plat::Value>) {
  if (condition) return;
  LogFormat(message, std::vector<plat::Value>{plat::Value(LogLevel::Assert)});
}

void Debuger::ResetForTests() {
  _initialized = false;
  _filterLevel = LogLevel::None;
}
