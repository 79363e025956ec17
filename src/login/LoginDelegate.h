#pragma once
// The login subsystem's way to the parts that are built beside it: the quit confirmation of the
// alert view and the request catalogue's payment-result handler. Start-up points them at their
// owners; every slot starts empty, and callers test them and fall back as noted.
#include <functional>
#include <string>

#include "core/DelegateSlot.h"

class LoginDelegate {
 public:
  // Opens the alert view's quit confirmation (NimblyAlertView::ShowQuit) with `onSure` as the
  // action of its sure button. Empty: the host's quit request is logged and nothing opens.
  static DelegateSlot<void(std::function<void()> onSure)> showQuit;
  // The request catalogue's payment-result handler (NimblyHttpWrapper::NimblyonPayBack): takes the
  // result text of the host's own payment page (GenSDKHelper::submit with six arguments). Empty:
  // the result is dropped.
  static DelegateSlot<void(const std::string& result)> payResult;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
