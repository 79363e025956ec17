/*
 * Defines the core's two upward slots on a registry that is created by the first slot's
 * initialiser, before that slot itself is constructed.
 */
#include "core/CoreDelegate.h"

DelegateRegistry& CoreDelegate::Registry() {
  static DelegateRegistry registry("CoreDelegate");
  return registry;
}

decltype(CoreDelegate::playSceneSoldierAni) CoreDelegate::playSceneSoldierAni{CoreDelegate::Registry(),
                                                                              "CoreDelegate.playSceneSoldierAni"};
decltype(CoreDelegate::luaMemoryKiB) CoreDelegate::luaMemoryKiB{CoreDelegate::Registry(), "CoreDelegate.luaMemoryKiB"};
