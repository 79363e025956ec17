#pragma once
#include "core/Singleton.h"

// A singleton component with no fields and no operations of its own; nothing creates it.
class DownloadManager : public SingletonBehaviour<DownloadManager> {};
