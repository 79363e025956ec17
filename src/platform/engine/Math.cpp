/*
 * Builds rotations from angles or directions, reads them back as angles, blends them, and
 * composes, applies and inverts 4x4 matrices. Sines, cosines and their inverses go through
 * detmath; square roots and remainders use the standard library. Rotating a vector and building a
 * TRS matrix share one set of expanded quaternion products, so a matrix's axes match the
 * quaternion's own turn. Degenerate input gives a fallback, such as identity for a zero forward
 * vector or a singular matrix.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DetMath.h"

namespace plat {

namespace {

// Turning vectors by a quaternion, v' = q v q^-1 expanded, with the products of its parts worked
// out once for several vectors.
struct QuatProducts {
  // Expects a unit quaternion: nothing here divides by the length, so another length would distort
  // the vectors as well as turn them. For 90 degrees about y, y = w = 0.7071, so yy = wy = 1 and
  // (0, 0, 1) turns to (1, 0, 0).
  explicit QuatProducts(const Quat& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  }
  Vec3 operator()(Vec3 v) const {
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
  }
  float xx = 0, yy = 0, zz = 0, xy = 0, xz = 0, yz = 0, wx = 0, wy = 0, wz = 0;
};

}  // namespace

Vec3 Quat::operator*(Vec3 v) const { return QuatProducts(*this)(v); }

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  // An axis too short to normalise becomes zero; the result then has only w and turns nothing.
  Vec3 n = axis.Normalized();
  float half = degrees * kDeg2Rad * 0.5f;
  float s = detmath::Sin(half);
  return {n.x * s, n.y * s, n.z * s, detmath::Cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() == 0) return {};
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.SqrLength() == 0) {
    // forward parallel to up: pick any right axis
    r = Vec3::Cross(Vec3{1, 0, 0}, f).SqrLength() > 0 ? Vec3::Cross(Vec3{0, 1, 0}, f) : Vec3{1, 0, 0};
    // With forward and up both (0, 1, 0) the cross product above is zero too; r becomes (1, 0, 0)
    // and u (0, 0, -1).
    if (r.SqrLength() == 0) r = Vec3{1, 0, 0};
    r = r.Normalized();
  }
  // The hint only settles r; the up column is rebuilt so that it is perpendicular to forward even
  // when the hint is not.
  Vec3 u = Vec3::Cross(f, r);
  // rotation matrix with columns r, u, f
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch takes the root for a component known to be large, since s is four times that
  // component and divides the others. A half turn about y has trace -1 and m11 = 1, so the third
  // branch gets s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must read as 0. An ordinary
  // -30 has already become 330.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz
  Quat q = Normalized();
  float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Within about 0.26 degrees of straight up or down, y and z turn about the same axis, so y takes
  // the whole turn and z is 0.
  if (sinx >= 0.99999f || sinx <= -0.99999f) {
    ex = std::copysign(90.0f, sinx);
    ey = 2.0f * detmath::Atan2(q.y, q.w) * kRad2Deg;
    ez = 0;
  } else {
    ex = detmath::Asin(sinx) * kRad2Deg;
    ey = detmath::Atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
    ez = detmath::Atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Quat::Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value. Rounding can push the dot product
  // past 1, outside the arccosine's domain, and angles under about 0.16 degrees read as 0.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  if (d > 1.0f) d = 1.0f;
  return d > 0.999999f ? 0.0f : detmath::Acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  Quat from = a.Normalized();
  Quat to = b.Normalized();
  float cosom = Dot(from, to);
  if (cosom < 0) {  // the shorter way round
    cosom = -cosom;
    to = {-to.x, -to.y, -to.z, -to.w};
  }
  float k0, k1;
  if (cosom > 0.9995f) {  // nearly equal: a normalised linear blend is exact enough
    k0 = 1.0f - t;
    k1 = t;
  } else {
    float omega = detmath::Acos(cosom);
    float sinom = detmath::Sin(omega);
    // The cutoff above keeps sinom away from zero. For rotations 90 degrees apart omega is 45
    // degrees, and t = 0.5 gives both weights 0.3827 / 0.7071 = 0.541.
    k0 = detmath::Sin((1.0f - t) * omega) / sinom;
    k1 = detmath::Sin(t * omega) / sinom;
  }
  return Quat{k0 * from.x + k1 * to.x, k0 * from.y + k1 * to.y, k0 * from.z + k1 * to.z, k0 * from.w + k1 * to.w}
      .Normalized();
}

// The columns are the turned axes, each scaled by its own factor, so a point is scaled first, then
// turned, then moved.
Mat4 Mat4::TRS(Vec3 t, const Quat& r, Vec3 s) {
  Mat4 out;
  const QuatProducts turn(r);
  Vec3 cx = turn(Vec3{1, 0, 0}) * s.x;
  Vec3 cy = turn(Vec3{0, 1, 0}) * s.y;
  Vec3 cz = turn(Vec3{0, 0, 1}) * s.z;
  out.m[0] = cx.x; out.m[1] = cx.y; out.m[2] = cx.z; out.m[3] = 0;
  out.m[4] = cy.x; out.m[5] = cy.y; out.m[6] = cy.z; out.m[7] = 0;
  out.m[8] = cz.x; out.m[9] = cz.y; out.m[10] = cz.z; out.m[11] = 0;
  out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
  return out;
}

// The right operand acts first: (a * b) applied to a point equals a applied to b's result.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += at(row, k) * o.at(k, c);
      r.at(row, c) = v;
    }
  return r;
}

Vec4 Mat4::Multiply(Vec4 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  Vec4 r = Multiply({p.x, p.y, p.z, 1});
  // A w of 0 has no finite point, so the coordinates are returned undivided.
  if (r.w != 0 && r.w != 1) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  // With w = 0 the translation column drops out, while rotation and scale still apply.
  Vec4 r = Multiply({v.x, v.y, v.z, 0});
  return {r.x, r.y, r.z};
}

Mat4 Mat4::Inverse() const {
  // An affine matrix (the scene's own: bottom row 0 0 0 1) inverts its 3x3 part by cofactors and
  // takes its translation back through that, in double as below; others, and affine ones that are
  // close to singular, take the general elimination.
  if (at(3, 0) == 0 && at(3, 1) == 0 && at(3, 2) == 0 && at(3, 3) == 1) {
    const double a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const double d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const double g = at(2, 0), h = at(2, 1), k = at(2, 2);
    // These cofactors are already transposed, so dividing by det gives the inverse directly.
    const double c00 = e * k - f * h, c01 = c * h - b * k, c02 = b * f - c * e;
    const double c10 = f * g - d * k, c11 = a * k - c * g, c12 = c * d - a * f;
    const double c20 = d * h - e * g, c21 = b * g - a * h, c22 = a * e - b * d;
    const double det = a * c00 + b * c10 + c * c20;
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d), std::fabs(e),
                                   std::fabs(f), std::fabs(g), std::fabs(h), std::fabs(k)});
    // The determinant grows with the cube of the entries, so the limit does too: a uniform scale
    // of 0.001 has det 1e-9 against a limit of 1e-18 and passes.
    if (std::fabs(det) > 1e-9 * scale * scale * scale) {
      const double r[3][3] = {{c00 / det, c01 / det, c02 / det}, {c10 / det, c11 / det, c12 / det},
                              {c20 / det, c21 / det, c22 / det}};
      const double t[3] = {at(0, 3), at(1, 3), at(2, 3)};
      Mat4 out;
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out.at(row, col) = static_cast<float>(r[row][col]);
        // For scale 2 and translation 6 the inverse has scale 0.5 and translation -3.
        out.at(row, 3) = static_cast<float>(-(r[row][0] * t[0] + r[row][1] * t[1] + r[row][2] * t[2]));
      }
      return out;
    }
  }
  // Gauss-Jordan elimination in double for stability.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) a[r][c] = at(r, c);
    for (int c = 0; c < 4; ++c) a[r][4 + c] = (r == c) ? 1.0 : 0.0;
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Taking the largest entry left in the column keeps the division below from magnifying
    // rounding errors.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-20) return Identity();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    // Copied first, because the loop overwrites the pivot itself.
    double d = a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      if (f == 0) continue;
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  // The left half is now identity, and the right half holds the inverse.
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][4 + c]);
  return out;
}

}  // namespace plat
