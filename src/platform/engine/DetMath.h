#pragma once
// Transcendental functions that give the same bits on every machine and every build.
//
// The battle must repeat exactly from its seeds, and the C library's sin, atan2 or pow may differ
// in the last bit between library versions and CPU-dispatched variants. These are computed with
// plain IEEE double arithmetic only (+ - * / and sqrt, all correctly rounded by the standard), no
// library call, and rounded once to float; with fused multiply-add disabled in every build they
// round alike everywhere. Each result is within one float ulp of the exact value.
//
// Range: every finite float. NaN in gives NaN out; the special values (infinities, signed zeros,
// the edges of asin/acos/log/pow) follow the C library's conventions.

namespace plat::detmath {

float Sin(float x);
float Cos(float x);
float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan2(float y, float x);
float Exp(float x);
float Log(float x);
float Pow(float x, float y);

}  // namespace plat::detmath
