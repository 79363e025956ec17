#pragma once
// The completion a window's NimblyDoInitShow receives: move-only, it completes its open once.
// A second call does nothing and is logged. Dropped without being called (the window destroyed, its
// loading routine stopped, an error path that forgot it), it reports the open as failed, so that a
// window that never finishes loading cannot hold the window stack for the rest of the session.
#include <functional>
#include <memory>
#include <string>

class InitShowDone {
 public:
  InitShowDone() = default;
  // `owner` names the window in log lines.
  InitShowDone(std::function<void()> onDone, std::function<void()> onDropped, std::string owner);
  InitShowDone(InitShowDone&& o) noexcept = default;
  InitShowDone& operator=(InitShowDone&& o) noexcept;
  InitShowDone(const InitShowDone&) = delete;
  InitShowDone& operator=(const InitShowDone&) = delete;
  ~InitShowDone();

  // Completes the open the first time; later calls (and calls of an empty completion) do nothing.
  void operator()();
  // Whether it has been called.
  bool called() const { return s_ && s_->called; }
  explicit operator bool() const { return static_cast<bool>(s_); }

 private:
  struct State {
    std::function<void()> onDone;
    std::function<void()> onDropped;
    std::string owner;
    bool called = false;
    bool reportedTwice = false;
  };
  void DropIfUncalled();
  std::unique_ptr<State> s_;
};
