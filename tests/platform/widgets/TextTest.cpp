// The fixed text metric, colour markup, the label's overflow modes, and sizing sprites, textures
// and labels to their content.
#include "UiTest.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/detail/TextMetrics.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/UiSystem.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using Text = UiTest;

TEST(TextMetricsTest, GlyphsAdvanceByHalfTheFontSizeAndWideGlyphsByAll) {
  struct Case {
    const char* text;
    int fontSize, spacingX, spacingY;
    Vec2 size;
  };
  const Case cases[] = {
      {"", 20, 0, 0, {0, 0}},
      {"abc", 20, 0, 0, {30, 20}},
      {"abc", 21, 0, 0, {31.5f, 21}},
      {"\xE4\xB8\xAD\xE6\x96\x87", 20, 0, 0, {40, 20}},  // two ideographs
      {"A\xE4\xB8\xAD", 16, 0, 0, {24, 16}},
      {"\xE3\x81\x8B\xED\x95\x9C\xEF\xBC\xA1", 10, 0, 0, {30, 10}},  // kana, Hangul, full-width A
      {"\xF0\x9F\x98\x80!", 20, 0, 0, {30, 20}},  // an emoji counts double
      {"[ff0000]ab[-]", 20, 0, 0, {20, 20}},        // markup takes no room
      {"[ff00]ab[-x]", 20, 0, 0, {120, 20}},        // not markup: printed as it stands
      {"a b", 20, 2, 0, {34, 20}},                  // spacing between neighbours only
      {"ab\ncdef", 20, 0, 4, {40, 44}},
      {"ab\n\nc", 10, 0, 0, {10, 30}},
      {"a\tb\xE2\x80\x8B", 20, 0, 0, {20, 20}},  // control and zero-width characters take nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto L = TextMetrics::Measure(TextMetrics::StripMarkup(c.text), c.fontSize, c.spacingX, c.spacingY, 0, 0);
    EXPECT_FLOAT_EQ(L.size.x, c.size.x);
    EXPECT_FLOAT_EQ(L.size.y, c.size.y);
  }
  EXPECT_EQ(TextMetrics::StripMarkup("[E2C9B7]power [FFDF7F]1200[-][-]"), "power 1200");
  Color col;
  ASSERT_TRUE(TextMetrics::IsColorTag("[ffdf7f]", 0, &col));
  EXPECT_FLOAT_EQ(col.g, 223.0f / 255.0f);
  EXPECT_EQ(TextMetrics::Utf16Length("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), 4);
  EXPECT_EQ(TextMetrics::Encode(TextMetrics::Decode("x\xFFy")), "x\xEF\xBF\xBDy");  // a bad byte
}

TEST(TextMetricsTest, LinesWrapAtBlanksAroundWideGlyphsOrInsideLongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
      {"aaa   bbb", 30, {"aaa", "bbb"}},             // blanks at a break are dropped
      {"abcdefgh", 30, {"abc", "def", "gh"}},       // a word longer than the line
      {"ab \xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 60, {"ab \xE4\xB8\xAD", "\xE6\x96\x87\xE5\xAD\x97"}},  // ideographs break anywhere
      {"\xE4\xB8\xAD\xE6\x96\x87xyz", 50, {"\xE4\xB8\xAD\xE6\x96\x87", "xyz"}},  // a break after a wide glyph
      {"one\ntwo three", 40, {"one", "two", "thre", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto L = TextMetrics::Measure(c.text, 20, 0, 0, c.width, 0);
    std::vector<std::string> got;
    for (auto& l : L.lines) got.push_back(TextMetrics::Encode(l));
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(Text, ResizingLabelsFollowTheirTextAsTheAlertsWidthRuleNeeds) {
  auto* l = SceneObject::Create("Hint")->AddComponent<Label>();
  l->SetFontSize(20);
  l->SetOverflow(Label::Overflow::ResizeFreely);
  // the alert: "[E2C9B7]{0}[-]" around the content, snapped to its natural size, then one centred line
  // below 400 units or wrapped at 400 from there on
  struct Case {
    int glyphs;
    int naturalWidth;
    int wrappedHeight;
  };
  for (Case c : {Case{39, 390, 20}, Case{40, 400, 20}, Case{41, 410, 40}, Case{81, 810, 60}}) {
    SCOPED_TRACE(c.glyphs);
    l->SetOverflow(Label::Overflow::ResizeFreely);
    l->SetText("[E2C9B7]" + std::string(static_cast<size_t>(c.glyphs), 'x') + "[-]");
    l->MakePixelPerfect();
    EXPECT_EQ(l->width(), c.naturalWidth);
    EXPECT_EQ(l->height(), 20);
    l->SetOverflow(Label::Overflow::ResizeHeight);
    l->SetWidth(400);
    EXPECT_EQ(l->width(), 400);
    EXPECT_EQ(l->height(), c.wrappedHeight);
  }
  // a resizing label ignores a size asked of it
  l->SetOverflow(Label::Overflow::ResizeFreely);
  l->SetText("abcd");
  l->SetDimensions(300, 300);
  EXPECT_EQ(l->width(), 40);
  EXPECT_EQ(l->height(), 20);
  EXPECT_EQ(l->plainText(), "abcd");
}

TEST_F(Text, ClampedLabelsDropLinesAndShrinkingLabelsShrinkTheFont) {
  auto* l = SceneObject::Create("L")->AddComponent<Label>();
  l->SetFontSize(20);
  l->SetDimensions(60, 45);
  l->SetOverflow(Label::Overflow::ClampContent);
  l->SetText("aaa bbb ccc ddd");
  EXPECT_EQ(l->printedText(), "aaa\nbbb");  // a third line would need 60
  EXPECT_FLOAT_EQ(l->printedSize().y, 40);
  EXPECT_EQ(l->width(), 60);

  l->SetOverflow(Label::Overflow::ShrinkContent);
  EXPECT_LT(l->printedFontSize(), 20);
  EXPECT_LE(l->printedSize().y, 45);
  EXPECT_LE(l->printedSize().x, 60);
  EXPECT_EQ(l->printedText(), "aaa bbb\nccc ddd");
  EXPECT_EQ(l->printedFontSize(), 17);  // 7 glyphs of 8.5 = 59.5 wide, two lines 34 high
  l->SetText("ok");
  EXPECT_EQ(l->printedFontSize(), 20);
  // snapping a fixed-size label to its text
  l->MakePixelPerfect();
  EXPECT_EQ(l->width(), 20);
  EXPECT_EQ(l->height(), 20);
}

TEST_F(Text, SpritesAndTexturesTakeThePictureSize) {
  auto atlas = std::make_shared<Atlas>("atlas_general");
  atlas->AddSprite("ui_icon_gold", 48, 40);
  ui().ui().RegisterAtlas(atlas);
  auto* s = SceneObject::Create("Icon")->AddComponent<Sprite>();
  s->SetAtlasName("atlas_general");
  s->SetSpriteName("ui_icon_gold");
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 48);
  EXPECT_EQ(s->height(), 40);
  s->SetSpriteName("no_such_sprite");  // the size stays; nothing to size it by
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 48);
  s->type = Sprite::Type::Sliced;  // sliced sprites keep the size they were given
  s->SetSpriteName("ui_icon_gold");
  s->SetDimensions(300, 60);
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 300);
  s->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(s->fillAmount(), 1);

  // an atlas asked for before it is known is filled in place when it comes
  auto* late = SceneObject::Create("Late")->AddComponent<Sprite>();
  late->SetAtlasName("atlas_late");
  EXPECT_FALSE(late->atlas()->loaded());
  auto arrived = std::make_shared<Atlas>("atlas_late");
  arrived->AddSprite("frame", 10, 12);
  ui().ui().RegisterAtlas(arrived);
  late->SetSpriteName("frame");
  late->MakePixelPerfect();
  EXPECT_EQ(late->height(), 12);

  // textures come through the asset hook by name
  ui().ui().assets.loadTexture = [](const std::string& name) -> std::shared_ptr<TextureInfo> {
    if (name != "ui_dysj_yanxi02") return nullptr;
    return std::make_shared<TextureInfo>(TextureInfo{name, 256, 128});
  };
  auto* t = SceneObject::Create("Pic")->AddComponent<Texture>();
  t->SetTextureName("ui_dysj_yanxi02");
  t->MakePixelPerfect();
  EXPECT_EQ(t->width(), 256);
  EXPECT_EQ(t->height(), 128);
  t->SetTextureName("missing");
  EXPECT_EQ(t->textureName(), "missing");
  EXPECT_EQ(t->mainTexture(), nullptr);
  t->MakePixelPerfect();
  EXPECT_EQ(t->width(), 256);
}

TEST_F(Text, FontsAreSharedByNameAndReloadedFromAnotherAsset) {
  auto* a = SceneObject::Create("A")->AddComponent<Label>();
  auto* b = SceneObject::Create("B")->AddComponent<Label>();
  a->font = ui().ui().GetFont("meishuzi");
  b->font = ui().ui().GetFont("meishuzi");
  EXPECT_EQ(a->font, b->font);
  ui().ui().assets.loadFont = [](const std::string& name) { return name == "meishuzi-zh-hans"; };
  EXPECT_TRUE(a->font->Reload("meishuzi-zh-hans"));
  EXPECT_EQ(b->font->assetName(), "meishuzi-zh-hans");
  EXPECT_FALSE(a->font->Reload("meishuzi-xx"));
  EXPECT_EQ(b->font->assetName(), "meishuzi-zh-hans");
  EXPECT_TRUE(log().Contains("no font asset 'meishuzi-xx'"));
  EXPECT_EQ(ui().ui().fonts().size(), 1u);
}

}  // namespace
