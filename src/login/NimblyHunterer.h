#pragma once
// Web pages of the client: the payment pages of the web payment routes open in the system browser
// with an action to run when the page is closed; a second entry covers the game with the window
// "ui_win_unhunter" while a page is shown, whose close button ends the page and runs that action.
// Only http and https addresses with a host are opened.
#include <functional>
#include <string>

class NimblyHunterer {
 public:
  static constexpr const char* kCoverWindow = "ui_win_unhunter";

  struct State {
    std::function<void(const std::string&)> _openExt;  // not set or used
    // The action of the page shown last, run when the page is closed; kept after it ran.
    std::function<void()> OnCloseWindow;
    bool isLoadUrl = false;  // a page is being shown under the cover window
  };
  // The process's page state (tests and the logout may clear it).
  static State& state();
  static void Reset() { state() = State{}; }

  static void init() {}
  // Remembers onClose and opens the address in the browser; false (nothing remembered) when the
  // address is no http or https address with a host, or there is no browser.
  static bool OpenURL(const std::string& url, std::function<void()> onClose);
  // Opens the cover window over the current window; its close button runs closeHunter.
  static void loadUrl(const std::string& url);
  static void closeHunter();
};
