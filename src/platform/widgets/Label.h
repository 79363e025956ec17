#pragma once
// A text widget. Its text may carry colour markup; its printed size follows the toolkit's fixed
// metric (TextMetrics), so layouts that depend on text size come out the same everywhere.
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Assets.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Label : public Widget {
 public:
  // What happens when the text does not fit the widget's rectangle.
  enum class Overflow {
    ShrinkContent,  // the font shrinks until the wrapped text fits
    ClampContent,   // wrapped at the width; lines below the height are left out
    ResizeFreely,   // no wrapping; the widget takes the text's size
    ResizeHeight,   // wrapped at the width; the height follows the text
  };
  enum class Effect { None, Shadow, Outline, Outline8 };
  enum class Alignment { Automatic, Left, Center, Right, Justified };

  Label();

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o);
  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void SetSpacing(int x, int y);
  bool supportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);

  std::shared_ptr<Font> font;
  Alignment alignment = Alignment::Automatic;
  Effect effectStyle = Effect::None;
  // The outline or shadow colour.
  Color effectColor = Color::Black();
  Vec2 effectDistance{1, 1};
  // Vertical colour gradient from the top to the bottom of each line.
  bool applyGradient = false;
  Color gradientTop = Color::White();
  Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

  // The text without markup, and as printed (wrapped, clamped) with lines joined by "\n".
  std::string plainText() const;
  std::string printedText() const;
  const std::vector<std::u32string>& printedLines() const { return layout_.lines; }
  // The size the printed text takes, and the font size it is printed at.
  Vec2 printedSize() const { return layout_.size; }
  int printedFontSize() const { return layout_.fontSize; }

  // Snaps the widget to the text: a resizing label already is; otherwise the widget takes the
  // text's unwrapped size at the full font size.
  void MakePixelPerfect() override;
  // Lays the text out again (after its font changed, for instance).
  void ProcessText();

 protected:
  void OnDimensionsChanged() override { ProcessText(); }

 private:
  std::string text_;
  int fontSize_ = 16;
  Overflow overflow_ = Overflow::ShrinkContent;
  int spacingX_ = 0;
  int spacingY_ = 0;
  bool supportEncoding_ = true;
  struct LayoutCache {
    std::vector<std::u32string> lines;
    Vec2 size{};
    int fontSize = 0;
  } layout_;
  bool processing_ = false;
};

}  // namespace plat::ui
