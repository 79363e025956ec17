/*
 * Turns values into text by composite formats, standard numeric codes and custom patterns. Apply
 * walks the format and hands each item to FormatOne, which picks plain text, Standard or Custom.
 * Numbers that need layout first become a Decimal; rounding, percent scaling and grouping then
 * work on its digit string, so they add no binary error. Malformed input is reported by throwing
 * FormatError, which StringFormat and FormatValue catch and replace with a fallback text.
 * Non-finite numbers are turned into words before a Decimal is made, since FromDouble needs finite
 * input.
 */
#include "core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "core/Utf16.h"
#include "platform/engine/Log.h"

namespace {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number as decimal digits: value = 0.d1d2d3... x 10^exp, sign separate. digits empty for zero.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros
  // 12.5 is digits "125" with exp 2, 0.05 is "5" with exp -1, and 1200 is "12" with exp 4.
  int exp = 0;         // position of the decimal point relative to the digits
  bool isZero() const { return digits.empty(); }
};

Decimal FromInteger(int64_t v) {
  Decimal d;
  uint64_t u;
  if (v < 0) {
    d.negative = true;
    // Adding 1 before negating keeps the smallest int64_t in range, as its magnitude does not fit
    // the signed type; the 1 is given back in unsigned arithmetic.
    u = static_cast<uint64_t>(-(v + 1)) + 1;
  } else {
    u = static_cast<uint64_t>(v);
  }
  if (u == 0) return d;
  d.digits = std::to_string(u);
  d.exp = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Significant digits of a finite double, correctly rounded to `precision` digits.
Decimal FromDouble(double v, int precision) {
  Decimal d;
  if (v == 0) {
    d.negative = std::signbit(v) && false;  // the runtime shows no "-0"
    return d;
  }
  d.negative = v < 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
  // buf: d.ddddde[+-]xx
  std::string mant;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mant.push_back(*p);
  int e10 = std::atoi(p + 1);
  // The printed form has its point after the first digit and Decimal has it before, hence the + 1:
  // 0.05 prints with exponent -02 and gets exp -1.
  d.exp = e10 + 1;
  while (!mant.empty() && mant.back() == '0') mant.pop_back();
  size_t lead = 0;
  while (lead < mant.size() && mant[lead] == '0') ++lead;
  mant.erase(0, lead);
  d.digits = mant;
  return d;
}

// Rounds to `frac` digits after the point, half away from zero (on the decimal digits).
void RoundToFraction(Decimal& d, int frac) {
  if (d.isZero()) return;
  int keep = d.exp + frac;  // digits to keep
  // The first digit lies at least two places past the last kept one, so the value is below half a
  // unit and becomes zero. With keep at 0 the first digit still decides: 0.5 to no places becomes
  // 1.
  if (keep < 0) {
    d.digits.clear();
    d.exp = 0;
    return;
  }
  if (keep >= static_cast<int>(d.digits.size())) return;
  // 1.005 to two places has digits "1005" and exp 1: keep is 3, the next digit '5' rounds up, and
  // "101" reads 1.01.
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    // The kept digits were all 9, or none were kept: 9.99 to one place turns "99" into "100", and
    // exp grows to 2 to read 10.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exp += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  if (lead) {
    d.digits.erase(0, lead);
    d.exp -= static_cast<int>(lead);
  }
  if (d.digits.empty()) d.exp = 0;
}

void RoundToSignificant(Decimal& d, int sig) {
  if (d.isZero() || sig <= 0) return;
  RoundToFraction(d, sig - d.exp);
}

std::string IntegerPart(const Decimal& d) {
  if (d.isZero() || d.exp <= 0) return "0";
  std::string s;
  // Places past the stored digits are the trailing zeros that were stripped, so "12" with exp 4
  // gives "1200".
  for (int i = 0; i < d.exp; ++i) s.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  return s;
}

std::string FractionPart(const Decimal& d, int frac) {
  std::string s;
  for (int k = 0; k < frac; ++k) {
    // A negative index is a zero between the point and the first digit: 0.05 has exp -1, so k = 0
    // gives '0' and k = 1 gives '5'.
    int i = d.exp + k;
    s.push_back(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  }
  return s;
}

std::string Group(const std::string& intPart) {
  std::string out;
  int n = static_cast<int>(intPart.size());
  for (int i = 0; i < n; ++i) {
    out.push_back(intPart[i]);
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out.push_back(',');
  }
  return out;
}

std::string Fixed(Decimal d, int frac, bool grouped) {
  RoundToFraction(d, frac);
  std::string s = IntegerPart(d);
  if (grouped) s = Group(s);
  if (frac > 0) {
    s.push_back('.');
    s += FractionPart(d, frac);
  }
  // Tested after rounding, so -0.004 with two places prints 0.00 without a sign.
  if (d.negative && !d.isZero()) s = "-" + s;
  return s;
}

std::string Exponential(Decimal d, int frac, char e, int minExpDigits, bool plusSign) {
  RoundToSignificant(d, frac + 1);
  std::string mant;
  // Read after rounding, since a carry can raise it: 9.996 with two places becomes 1.00 with
  // exponent 1.
  int exp10 = d.isZero() ? 0 : d.exp - 1;
  mant.push_back(d.isZero() ? '0' : d.digits[0]);
  if (frac > 0) {
    mant.push_back('.');
    for (int i = 1; i <= frac; ++i) mant.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
  }
  std::string ex = std::to_string(std::abs(exp10));
  while (static_cast<int>(ex.size()) < minExpDigits) ex = "0" + ex;
  std::string s = mant + e + (exp10 < 0 ? "-" : (plusSign ? "+" : "")) + ex;
  if (d.negative && !d.isZero()) s = "-" + s;
  return s;
}

// General form with `precision` significant digits (the "G" format and plain ToString).
std::string General(Decimal d, int precision, char e) {
  RoundToSignificant(d, precision);
  if (d.isZero()) return "0";
  int exp10 = d.exp - 1;
  std::string s;
  // Plain notation covers exponents from -4 to precision - 1. At 15 digits 0.0001 stays as it is,
  // while 0.00001 becomes 1E-05 and 1e15 becomes 1E+15.
  if (exp10 > -5 && exp10 < precision) {
    int frac = static_cast<int>(d.digits.size()) - d.exp;
    if (frac < 0) frac = 0;
    s = IntegerPart(d);
    if (frac > 0) {
      s.push_back('.');
      s += FractionPart(d, frac);
    }
  } else {
    std::string mant(1, d.digits[0]);
    if (d.digits.size() > 1) {
      mant.push_back('.');
      mant.append(d.digits, 1);
    }
    std::string ex = std::to_string(std::abs(exp10));
    if (ex.size() < 2) ex = "0" + ex;
    s = mant + e + (exp10 < 0 ? "-" : "+") + ex;
  }
  if (d.negative) s = "-" + s;
  return s;
}

enum class NumKind { Integer, Float, Double, None };

struct Num {
  NumKind kind = NumKind::None;
  int64_t i = 0;
  double d = 0;
};

Num NumberOf(const plat::Value& v) {
  Num n;
  switch (v.kind()) {
    case plat::Value::Kind::Int32:
    case plat::Value::Kind::Int64:
    case plat::Value::Kind::Enum: n.kind = NumKind::Integer; n.i = v.ToInt64(); break;
    case plat::Value::Kind::Float: n.kind = NumKind::Float; n.d = v.AsFloat(); break;
    case plat::Value::Kind::Double: n.kind = NumKind::Double; n.d = v.AsDouble(); break;
    // Other kinds stay None, and FormatOne then writes their display text and ignores the format.
    default: break;
  }
  return n;
}

std::string NonFinite(double d) {
  if (std::isnan(d)) return "NaN";
  return d > 0 ? "Infinity" : "-Infinity";
}

Decimal DecimalOf(const Num& n) {
  if (n.kind == NumKind::Integer) return FromInteger(n.i);
  // Stopping at 7 and 15 digits hides the binary tail: 0.1f widened to double would otherwise show
  // as 0.100000001 and more.
  return FromDouble(n.d, n.kind == NumKind::Float ? 7 : 15);
}

// Custom numeric patterns: '0' and '#' placeholders, '.', ',' grouping, '%', quoted literals, ';' sections.
std::string Custom(const Num& n, std::string_view pattern) {
  // choose the section
  std::vector<std::string> sections(1);
  // A ';' inside quotes or after a backslash is text and does not split. Quotes and backslashes
  // are copied along, because the two later passes need them to recognise literals.
  bool inQuote = false;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (inQuote) {
      sections.back().push_back(c);
      if (c == quote) inQuote = false;
    } else if (c == '\'' || c == '"') {
      inQuote = true;
      quote = c;
      sections.back().push_back(c);
    } else if (c == '\\' && i + 1 < pattern.size()) {
      sections.back().push_back(c);
      sections.back().push_back(pattern[++i]);
    } else if (c == ';') {
      sections.emplace_back();
    } else {
      sections.back().push_back(c);
    }
  }
  Decimal d = DecimalOf(n);
  // The sections are positive, negative and zero in that order. The choice uses the unrounded
  // value, and an empty or absent section falls back to the first.
  bool negative = d.negative && !d.isZero();
  std::string section = sections[0];
  bool explicitNegativeSection = false;
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    explicitNegativeSection = true;
  } else if (d.isZero() && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  // analyse
  int intZeros = 0, fracZeros = 0, fracPlaces = 0;
  bool seenPoint = false, grouping = false, percent = false;
  int firstZeroInt = -1, intPlaceholders = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\'' || c == '"') {
      size_t j = section.find(c, i + 1);
      i = j == std::string::npos ? section.size() : j;
      continue;
    }
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '.') {
      seenPoint = true;
    } else if (c == '0' || c == '#') {
      if (seenPoint) {
        ++fracPlaces;
        if (c == '0') fracZeros = fracPlaces;  // digits up to the last '0' always show
      } else {
        if (c == '0' && firstZeroInt < 0) firstZeroInt = intPlaceholders;
        ++intPlaceholders;
      }
    } else if (c == ',') {
      if (!seenPoint) grouping = true;
    } else if (c == '%') {
      percent = true;
    }
  }
  // From the leftmost '0' on, each integer place is forced: "#,##0" has four placeholders with the
  // first '0' at index 3, so intZeros is 1, while "0##" gives 3.
  if (firstZeroInt >= 0) intZeros = intPlaceholders - firstZeroInt;
  int maxFrac = fracPlaces;
  if (percent) {
    // Moving the point multiplies by 100 exactly, and must precede rounding: 0.125 with "0.0%"
    // gives 12.5%.
    if (!d.isZero()) d.exp += 2;
  }
  RoundToFraction(d, maxFrac);
  std::string intDigits = IntegerPart(d);
  // A lone zero counts as no digits, so "#.#" writes 0.5 as .5, while "0.0" pads it back to 0.5.
  if (intDigits == "0") intDigits.clear();
  while (static_cast<int>(intDigits.size()) < intZeros) intDigits = "0" + intDigits;
  if (grouping) intDigits = Group(intDigits);
  std::string fracDigits = FractionPart(d, maxFrac);
  // Just the places beyond the last '0' of the pattern may vanish: with "0.0#", 2 gives 2.0 and
  // 2.25 gives 2.25.
  while (static_cast<int>(fracDigits.size()) > fracZeros && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  // emit: literals before the first placeholder, the number, literals after
  std::string before, after;
  bool numberEmitted = false;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    std::string* out = numberEmitted ? &after : &before;
    if (c == '\'' || c == '"') {
      size_t j = section.find(c, i + 1);
      if (j == std::string::npos) j = section.size();
      out->append(section.substr(i + 1, j - i - 1));
      i = j;
      continue;
    }
    if (c == '\\' && i + 1 < section.size()) {
      out->push_back(section[++i]);
      continue;
    }
    if (c == '0' || c == '#' || c == '.' || c == ',') {
      if (!numberEmitted) {
        numberEmitted = true;
      }
      continue;
    }
    if (c == '%') {
      out->push_back('%');
      continue;
    }
    out->push_back(c);
  }
  std::string number = intDigits;
  if (!fracDigits.empty()) number += "." + fracDigits;
  if (number.empty() && !numberEmitted) number.clear();
  std::string s = before + number + after;
  // The negative flag dates from before rounding, so the rounded digits are checked again: -0.04
  // with "0.0" prints 0.0.
  bool allZero = d.isZero() || (intDigits.find_first_not_of("0,") == std::string::npos &&
                                fracDigits.find_first_not_of('0') == std::string::npos);
  // A negative section supplies its own marking: with "0;(0)", -5 gives (5).
  if (negative && !explicitNegativeSection && !allZero) s = "-" + s;
  return s;
}

std::string Standard(const Num& n, char spec, int precision, bool hasPrecision) {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(spec)));
  if (n.kind != NumKind::Integer && !std::isfinite(n.d)) return NonFinite(n.d);
  switch (upper) {
    case 'F': return Fixed(DecimalOf(n), hasPrecision ? precision : 2, false);
    case 'N': return Fixed(DecimalOf(n), hasPrecision ? precision : 2, true);
    case 'P': {
      Decimal d = DecimalOf(n);
      if (!d.isZero()) d.exp += 2;
      return Fixed(d, hasPrecision ? precision : 2, true) + " %";
    }
    // Exponents get a sign and at least three digits, and spec keeps its case: 1234.5 with E2
    // gives 1.23E+003.
    case 'E': return Exponential(DecimalOf(n), hasPrecision ? precision : 6, spec, 3, true);
    case 'G': {
      // An int64_t has at most 19 digits, so by default integers do not switch to exponent form. A
      // precision of 0 counts as not given.
      int p = hasPrecision && precision > 0 ? precision : (n.kind == NumKind::Integer ? 19 : (n.kind == NumKind::Float ? 7 : 15));
      return General(DecimalOf(n), p, spec == 'g' ? 'e' : 'E');
    }
    case 'R': {
      if (n.kind == NumKind::Integer) return std::to_string(n.i);
      // Nine digits identify a float and seventeen a double uniquely, so the text reads back to
      // the same number.
      return General(FromDouble(n.d, n.kind == NumKind::Float ? 9 : 17), n.kind == NumKind::Float ? 9 : 17, 'E');
    }
    case 'D': {
      if (n.kind != NumKind::Integer) throw FormatError("format D needs an integer");
      // The sign is cut from the text instead of negating n.i, which would overflow for the
      // smallest value. Padding counts digits alone: -5 with D3 gives -005.
      std::string s = n.i < 0 ? std::to_string(n.i).substr(1) : std::to_string(n.i);
      while (hasPrecision && static_cast<int>(s.size()) < precision) s = "0" + s;
      return n.i < 0 ? "-" + s : s;
    }
    case 'X': {
      if (n.kind != NumKind::Integer) throw FormatError("format X needs an integer");
      char buf[32];
      std::snprintf(buf, sizeof buf, spec == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(n.i));
      std::string s = buf;
      while (hasPrecision && static_cast<int>(s.size()) < precision) s = "0" + s;
      return s;
    }
    case 'C': return "\xC2\xA4" + Fixed(DecimalOf(n), hasPrecision ? precision : 2, true);
    default: throw FormatError(std::string("unknown numeric format ") + spec);
  }
}

std::string FormatOne(const plat::Value& v, std::string_view fmt) {
  Num n = NumberOf(v);
  if (n.kind == NumKind::None) {
    return v.ToDisplayString();
  }
  if (fmt.empty()) {
    if (n.kind == NumKind::Integer) {
      if (v.IsEnum()) return v.ToDisplayString();
      return std::to_string(n.i);
    }
    return n.kind == NumKind::Float ? FloatToString(static_cast<float>(n.d)) : DoubleToString(n.d);
  }
  // These codes give an enum's display text; others, such as D or X, format its number.
  if (v.IsEnum() && (fmt == "G" || fmt == "g" || fmt == "F" || fmt == "f")) return v.ToDisplayString();
  // standard format: one letter and an optional precision of up to two digits
  if (std::isalpha(static_cast<unsigned char>(fmt[0]))) {
    // A letter with up to two digits is a standard format: "N2" goes to Standard, while "kg" fails
    // the digit test and becomes a custom pattern of literal text.
    bool standard = fmt.size() == 1;
    int precision = 0;
    if (fmt.size() > 1 && fmt.size() <= 3) {
      standard = true;
      for (size_t i = 1; i < fmt.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(fmt[i]))) standard = false;
      if (standard) precision = std::atoi(std::string(fmt.substr(1)).c_str());
    }
    if (standard) return Standard(n, fmt[0], precision, fmt.size() > 1);
  }
  if (n.kind != NumKind::Integer && !std::isfinite(n.d)) return NonFinite(n.d);
  return Custom(n, fmt);
}

std::string Apply(std::string_view format, const std::vector<plat::Value>& args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      throw FormatError("unmatched '}'");
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // The item ends at the first '}', so a format spec cannot contain one.
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw FormatError("unclosed '{'");
    std::string_view item = format.substr(i + 1, close - i - 1);
    size_t p = 0;
    while (p < item.size() && item[p] == ' ') ++p;
    size_t start = p;
    while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]))) ++p;
    if (p == start) throw FormatError("format item without an index");
    // strtol caps a huge index at the largest long, which the range test below rejects.
    long index = std::strtol(std::string(item.substr(start, p - start)).c_str(), nullptr, 10);
    while (p < item.size() && item[p] == ' ') ++p;
    int align = 0;
    if (p < item.size() && item[p] == ',') {
      ++p;
      while (p < item.size() && item[p] == ' ') ++p;
      bool neg = p < item.size() && item[p] == '-';
      if (neg) ++p;
      size_t as = p;
      while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]))) ++p;
      if (p == as) throw FormatError("bad alignment");
      align = std::atoi(std::string(item.substr(as, p - as)).c_str());
      if (neg) align = -align;
      while (p < item.size() && item[p] == ' ') ++p;
    }
    std::string_view spec;
    if (p < item.size()) {
      if (item[p] != ':') throw FormatError("bad format item");
      spec = item.substr(p + 1);
    }
    if (index < 0 || index >= static_cast<long>(args.size())) throw FormatError("index out of range");
    std::string text = FormatOne(args[index], spec);
    // alignment counts characters as the runtime does, in UTF-16 code units
    int width = std::abs(align);
    int len = Utf16Length(text);
    if (len < width) {
      // A positive alignment pads on the left and a negative one on the right, and text that is
      // already wide enough is not cut: 7 under "{0,3}" gets two spaces before it.
      std::string pad(width - len, ' ');
      text = align > 0 ? pad + text : text + pad;
    }
    out += text;
    i = close + 1;
  }
  return out;
}

}  // namespace

std::string StringFormat(std::string_view format, const std::vector<plat::Value>& args) {
  try {
    return Apply(format, args);
  } catch (const FormatError& e) {
    plat::EngineLog::Warning(std::string("Bad format string \"") + std::string(format) + "\": " + e.what());
    // A FormatError drops whatever Apply had already built, so the caller gets the raw format and
    // not a half-filled text.
    return std::string(format);
  }
}

std::string FormatValue(const plat::Value& v, std::string_view format) {
  try {
    return FormatOne(v, format);
  } catch (const FormatError& e) {
    plat::EngineLog::Warning(std::string("Bad number format \"") + std::string(format) + "\": " + e.what());
    return v.ToDisplayString();
  }
}

std::string FloatToString(float f) {
  if (!std::isfinite(f)) return NonFinite(f);
  return General(FromDouble(f, 7), 7, 'E');
}

std::string DoubleToString(double d) {
  if (!std::isfinite(d)) return NonFinite(d);
  return General(FromDouble(d, 15), 15, 'E');
}

double RoundHalfEven(double value, int digits) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, digits);
  // 0.125 to two digits gives 12.5 here, which goes to 12 and returns 0.12.
  double x = value * scale;
  // the default floating-point rounding mode rounds to nearest with ties to even
  return std::nearbyint(x) / scale;
}

double RoundHalfAway(double value, int digits) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, digits);
  // Scaling happens in binary, so 1.005 to two digits becomes 100.4999... and returns 1, where
  // RoundToFraction gives 1.01.
  return std::round(value * scale) / scale;
}
