/*
 * Sends each log line either to an installed sink or, when there is none, to stderr. The sink, the
 * console level and the stack of replaced sinks are shared by all threads under one mutex.
 * LogCapture installs itself as the sink for its lifetime and then puts the previous one back.
 */
#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/engine/Object.h"

namespace plat {

namespace {
struct LogState {
  std::mutex mu;
  EngineLog::Sink sink;
  std::vector<EngineLog::Sink> stack;
  LogSeverity consoleLevel = LogSeverity::Info;
};
// Built on first use, so logging also works during static initialization.
LogState& State() {
  static LogState s;
  return s;
}
const char* Tag(LogSeverity s) {
  switch (s) {
    case LogSeverity::Info: return "I";
    case LogSeverity::Warning: return "W";
    case LogSeverity::Error: return "E";
  }
  return "?";
}
}  // namespace

void EngineLog::Write(LogSeverity s, std::string_view text, const EngineObject* context) {
  LogLine line{s, std::string(text), context ? context->name() : std::string()};
  Sink sink;
  LogSeverity consoleLevel;
  {
    // The sink is copied under the lock and called after its release. The mutex is not recursive,
    // so a sink that itself logs would otherwise deadlock.
    std::lock_guard<std::mutex> lock(State().mu);
    sink = State().sink;
    consoleLevel = State().consoleLevel;
  }
  if (sink) {
    sink(line);
    return;
  }
  // The level filters the console alone; a sink has already received lines of every severity.
  if (static_cast<int>(s) < static_cast<int>(consoleLevel)) return;
  if (line.context.empty())
    std::fprintf(stderr, "[%s] %s\n", Tag(s), line.text.c_str());
  else
    std::fprintf(stderr, "[%s] %s (%s)\n", Tag(s), line.text.c_str(), line.context.c_str());
}

void EngineLog::Info(std::string_view text, const EngineObject* context) { Write(LogSeverity::Info, text, context); }
void EngineLog::Warning(std::string_view text, const EngineObject* context) {
  Write(LogSeverity::Warning, text, context);
}
void EngineLog::Error(std::string_view text, const EngineObject* context) { Write(LogSeverity::Error, text, context); }

void EngineLog::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(State().mu);
  State().sink = std::move(sink);
}

void EngineLog::SetConsoleLevel(LogSeverity s) {
  std::lock_guard<std::mutex> lock(State().mu);
  State().consoleLevel = s;
}

// Captures may nest, the innermost taking the lines, and must end in reverse order of creation.
// The sink holds this, so the object must stay in place.
LogCapture::LogCapture() {
  std::lock_guard<std::mutex> lock(State().mu);
  State().stack.push_back(State().sink);
  State().sink = [this](const LogLine& l) {
    // Write calls the sink outside the shared lock, so several threads can arrive here at once.
    std::lock_guard<std::mutex> g(mu_);
    lines_.push_back(l);
  };
}

LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> lock(State().mu);
  // Also discards a sink set with SetSink while the capture was running.
  State().sink = State().stack.back();
  State().stack.pop_back();
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard<std::mutex> g(mu_);
  return lines_;
}

std::vector<std::string> LogCapture::texts() const {
  std::lock_guard<std::mutex> g(mu_);
  std::vector<std::string> out;
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

// Takes no lock itself, because Count locks mu_.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard<std::mutex> g(mu_);
  size_t n = 0;
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> g(mu_);
  lines_.clear();
}

}  // namespace plat
