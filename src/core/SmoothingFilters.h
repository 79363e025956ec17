#pragma once
// Smoothing filters for jittery per-frame values: moving averages over the last few values, and
// frame-time low-pass filters for vectors and rotations. Each filter has a header of its own; this
// one gathers them.
#include "core/FloatMeanFilter.h"
#include "core/IFilter.h"
#include "core/IQuaterionTimeFilter.h"
#include "core/IVec3TimeFilter.h"
#include "core/MeanFilter.h"
#include "core/QuaternionFilter.h"
#include "core/Vec2MeanFilter.h"
#include "core/Vec3Filter.h"
#include "core/Vec3MeanFilter.h"
