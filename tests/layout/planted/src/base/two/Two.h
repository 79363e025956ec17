#pragma once
#include <vector>
#include "base/one/One.h"
