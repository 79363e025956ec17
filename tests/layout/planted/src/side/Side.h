#pragma once
#include "base/one/One.h"
