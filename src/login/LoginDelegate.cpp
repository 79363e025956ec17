/*
 * Defines the two slots over one shared registry, which the function-local static builds before
 * either slot's constructor receives it.
 */
#include "login/LoginDelegate.h"

DelegateRegistry& LoginDelegate::Registry() {
  static DelegateRegistry registry("LoginDelegate");
  return registry;
}

decltype(LoginDelegate::showQuit) LoginDelegate::showQuit{LoginDelegate::Registry(), "LoginDelegate.showQuit"};
decltype(LoginDelegate::payResult) LoginDelegate::payResult{LoginDelegate::Registry(), "LoginDelegate.payResult"};
