/*
 * Each setter that finds a new value runs ProcessText, which measures or shrinks the text by
 * overflow mode, resizes the widget in the two resizing modes and stores the lines, size and font
 * size that the printed getters return. A change of the widget's dimensions leads back to
 * ProcessText through OnDimensionsChanged.
 */
#include "platform/widgets/Label.h"

#include <cmath>

#include "platform/widgets/detail/TextMetrics.h"

namespace plat::ui {

namespace {
// The small allowance absorbs float error: 120.0005 gives 120 rather than 121, while 120.01 still
// gives 121.
int CeilPixels(float v) { return static_cast<int>(std::ceil(v - 1e-3f)); }
}  // namespace

Label::Label() { ProcessText(); }

void Label::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  ProcessText();
}

void Label::SetFontSize(int s) {
  // Clamped before the comparison, so a negative size on a label already at 0 causes no new
  // layout.
  s = s < 0 ? 0 : s;
  if (s == fontSize_) return;
  fontSize_ = s;
  ProcessText();
}

void Label::SetOverflow(Overflow o) {
  if (o == overflow_) return;
  overflow_ = o;
  ProcessText();
}

void Label::SetSpacing(int x, int y) {
  if (x == spacingX_ && y == spacingY_) return;
  spacingX_ = x;
  spacingY_ = y;
  ProcessText();
}

void Label::SetSupportEncoding(bool on) {
  if (on == supportEncoding_) return;
  supportEncoding_ = on;
  ProcessText();
}

std::string Label::plainText() const { return supportEncoding_ ? TextMetrics::StripMarkup(text_) : text_; }

std::string Label::printedText() const {
  std::string out;
  for (size_t i = 0; i < layout_.lines.size(); ++i) {
    if (i) out.push_back('\n');
    out += TextMetrics::Encode(layout_.lines[i]);
  }
  return out;
}

void Label::ProcessText() {
  // A resize below that led back here through OnDimensionsChanged would start a nested layout; the
  // flag ends that call at once.
  if (processing_) return;
  processing_ = true;
  std::string plain = plainText();
  float w = static_cast<float>(width());
  float h = static_cast<float>(height());
  TextMetrics::Layout L;
  switch (overflow_) {
    case Overflow::ResizeFreely:
      L = TextMetrics::Measure(plain, fontSize_, spacingX_, spacingY_, 0, 0);
      SetDimensionsRaw(CeilPixels(L.size.x), CeilPixels(L.size.y));
      break;
    case Overflow::ResizeHeight:
      L = TextMetrics::Measure(plain, fontSize_, spacingX_, spacingY_, w, 0);
      SetDimensionsRaw(width(), CeilPixels(L.size.y));
      break;
    case Overflow::ClampContent:
      L = TextMetrics::Measure(plain, fontSize_, spacingX_, spacingY_, w, h);
      break;
    case Overflow::ShrinkContent:
      L = TextMetrics::Shrink(plain, fontSize_, spacingX_, spacingY_, w, h);
      break;
  }
  layout_.lines = std::move(L.lines);
  layout_.size = L.size;
  layout_.fontSize = L.fontSize;
  processing_ = false;
}

void Label::MakePixelPerfect() {
  if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight) {
    ProcessText();
    return;
  }
  // Measured at fontSize_, not at the printed size, so a label whose text had shrunk gets room for
  // the full size again.
  auto L = TextMetrics::Measure(plainText(), fontSize_, spacingX_, spacingY_, 0, 0);
  SetDimensions(CeilPixels(L.size.x), CeilPixels(L.size.y));
}

}  // namespace plat::ui
