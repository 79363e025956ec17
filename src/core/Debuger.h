#pragma once
// The client's log front: filters by level, writes "{level}:{message}" to the engine's log at the
// matching severity. The filter is fixed at Verbose once first read; Assert lines are written nowhere.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Value.h"

namespace plat {
class EngineObject;
}

enum class LogLevel : int {
  None = 0,
  Verbose = 1,
  Debug = 2,
  Info = 3,
  Warning = 4,
  Error = 5,
  Assert = 6,
  Forever = 1000,
};

const char* LogLevelName(LogLevel level);

class Debuger {
 public:
  static LogLevel FilterLevel();
  static void Log(std::string_view message, LogLevel filter = LogLevel::Verbose);
  static void Log(std::string_view message, const plat::EngineObject* context, LogLevel filter);
  // The level travels as the last element of args; that element is replaced by null.
  static void LogFormat(std::string_view message, std::vector<plat::Value> args);
  template <class... A>
  static void LogFormatArgs(std::string_view message, A&&... args) {
    LogFormat(message, std::vector<plat::Value>{plat::Value(std::forward<A>(args))...});
  }
  static void AssertFormat(bool condition, std::string_view message, std::vector<plat::Value> args);
  // Forgets the first read of the filter (tests).
  static void ResetForTests();

 private:
  static bool _initialized;
  static LogLevel _filterLevel;
};
