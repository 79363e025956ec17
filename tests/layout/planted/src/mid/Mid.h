#pragma once
#include "base/two/Two.h"
