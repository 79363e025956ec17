#pragma once
#include "detail/OneInner.h"
