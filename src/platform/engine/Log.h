#pragma once
// The engine's own log: three severities and a replaceable sink. Game code reaches it through its
// own log front; the sink defaults to standard error and tests capture it.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class EngineObject;

enum class LogSeverity { Info, Warning, Error };

struct LogLine {
  LogSeverity severity;
  std::string text;
  std::string context;  // name of the attached engine object, when one was given
};

class EngineLog {
 public:
  using Sink = std::function<void(const LogLine&)>;
  static void Info(std::string_view text, const EngineObject* context = nullptr);
  static void Warning(std::string_view text, const EngineObject* context = nullptr);
  static void Error(std::string_view text, const EngineObject* context = nullptr);
  static void Write(LogSeverity s, std::string_view text, const EngineObject* context = nullptr);
  // Replaces the sink; an empty function restores the default (standard error).
  static void SetSink(Sink sink);
  // Lines below this severity are not printed by the default sink (they still reach custom sinks).
  static void SetConsoleLevel(LogSeverity s);
};

// Collects log lines while alive and restores the previous sink afterwards (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<LogLine> lines() const;
  std::vector<std::string> texts() const;
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mu_;
  std::vector<LogLine> lines_;
};

}  // namespace plat
