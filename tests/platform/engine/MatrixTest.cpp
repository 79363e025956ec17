/*
 * Checks matrix inversion by multiplying each matrix by its inverse in both orders and measuring
 * the distance from the identity, and expects the exact identity as the answer for matrices that
 * have no inverse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Math.h"

using namespace plat;

namespace {

// The largest gap between a * b and the identity, over all sixteen cells.
float OffIdentity(const Mat4& a, const Mat4& b) {
  const Mat4 p = a * b;
  float worst = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::fabs(p.at(r, c) - (r == c ? 1.0f : 0.0f)));
  return worst;
}

// Compares without a tolerance, and a NaN cell fails too, because NaN differs from everything.
bool IsIdentity(const Mat4& m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (m.at(r, c) != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

TEST(MatrixTest, InverseUndoesSceneAndProjectiveMatrices) {
  struct Case {
    std::string what;
    Mat4 m;
  };
  // With -1 and 0 in its last row the matrix resembles a perspective projection. An inverse that
  // took the fixed last row of a move, turn and scale for granted would fail this case.
  Mat4 projective = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {1, 1, 1});
  projective.at(3, 2) = -1;
  projective.at(3, 3) = 0;
  // The small scale has a determinant of 0.01^3 = 1e-6, which must still count as invertible; the
  // mirrored case has a negative one.
  const Case cases[] = {
      {"identity", Mat4::Identity()},
      {"moved and turned", Mat4::TRS({10, 0, 1}, Quat::Euler(0, 90, 0), {1, 1, 1})},
      {"scaled unevenly", Mat4::TRS({-4, 2.5f, 7}, Quat::Euler(30, -45, 12), {2, 0.5f, 3})},
      {"mirrored", Mat4::TRS({0, 1, 0}, Quat::Euler(0, 180, 0), {-1, 1, 1})},
      {"small scale", Mat4::TRS({12, -3, 8.45f}, Quat::Euler(5, 170, 0), {0.01f, 0.01f, 0.01f})},
      {"chain of two", Mat4::TRS({3, 0, 0}, Quat::Euler(0, 45, 0), {2, 2, 2}) *
                           Mat4::TRS({1, 2, 3}, Quat::Euler(0, 0, 15), {1, 1, 1})},
      {"projective", projective},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Mat4 inv = c.m.Inverse();
    EXPECT_LT(OffIdentity(c.m, inv), 1e-4f);
    EXPECT_LT(OffIdentity(inv, c.m), 1e-4f);
  }
}

TEST(MatrixTest, ASingularMatrixInvertsToTheIdentity) {
  // A scale of zero on one axis flattens the space: nothing undoes it.
  EXPECT_TRUE(IsIdentity(Mat4::TRS({1, 2, 3}, Quat::Euler(0, 30, 0), {1, 0, 1}).Inverse()));
  Mat4 zero;
  for (float& v : zero.m) v = 0;
  EXPECT_TRUE(IsIdentity(zero.Inverse()));
}

}  // namespace
