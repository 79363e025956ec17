/*
 * Defines the resource slots and the registry they enter by name, built at the first call so that
 * it exists before any slot registers.
 */
#include "core/ResDelegate.h"

DelegateRegistry& ResDelegate::Registry() {
  static DelegateRegistry registry("ResDelegate");
  return registry;
}

#define NIMBLY_SLOT(name) decltype(ResDelegate::name) ResDelegate::name{ResDelegate::Registry(), "ResDelegate." #name}
NIMBLY_SLOT(loadConfig);
NIMBLY_SLOT(getRowAll);
NIMBLY_SLOT(getCol);
NIMBLY_SLOT(cacheAssets);
NIMBLY_SLOT(clearGroup);
NIMBLY_SLOT(sharedAudioClip);
NIMBLY_SLOT(sharedTexture2D);
NIMBLY_SLOT(createObject);
NIMBLY_SLOT(addScene);
NIMBLY_SLOT(loadLightmapInfos);
#undef NIMBLY_SLOT

// Gives null while no loader is set, so a caller has to allow for a missing configuration.
std::shared_ptr<const ConfigDict> ResDelegate::Config() { return loadConfig ? loadConfig() : nullptr; }
