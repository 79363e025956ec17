/*
 * Defines the four static slots and the registry they share. Each slot registers itself under its
 * text name while static initialisation runs, and Reset later reaches the slots through that
 * registry.
 */
#include "core/SocialMetaDelegate.h"

DelegateRegistry& SocialMetaDelegate::Registry() {
  // Built on the first call, so it exists before the first slot passes itself in.
  static DelegateRegistry registry("SocialMetaDelegate");
  return registry;
}

decltype(SocialMetaDelegate::beforeSwornStage) SocialMetaDelegate::beforeSwornStage{
    SocialMetaDelegate::Registry(), "SocialMetaDelegate.beforeSwornStage"};
decltype(SocialMetaDelegate::relationTxt) SocialMetaDelegate::relationTxt{SocialMetaDelegate::Registry(),
                                                                          "SocialMetaDelegate.relationTxt"};
decltype(SocialMetaDelegate::bindBoxReward) SocialMetaDelegate::bindBoxReward{SocialMetaDelegate::Registry(),
                                                                              "SocialMetaDelegate.bindBoxReward"};
decltype(SocialMetaDelegate::selectJiangLiEntry) SocialMetaDelegate::selectJiangLiEntry{
    SocialMetaDelegate::Registry(), "SocialMetaDelegate.selectJiangLiEntry"};
