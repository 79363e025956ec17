/*
 * Draws one recharge row from two sources: the payItem table gives the texts and logo, and the
 * gift item gives the price, counts and bonus state. A bind maps the item's id to a table key, and
 * the other table reads use that key. Missing cells turn into empty texts, so a row with
 * incomplete data is still drawn.
 */
#include "meta/shop/NimblyPayItemList.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// An empty key, a missing row and an empty cell all give the same empty string, so callers need
// only one test.
std::string Cell(const std::string& key, const char* column) {
  if (key.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(NimblyPayItemProp::kTable, key, column).value_or(std::string());
}

// A data cell filled with one number; a cell that is no valid format reads empty.
std::string Fill(const std::string& key, const char* column, int32_t n) {
  // The formatter's failure is recognised by its output: text that comes back unchanged and still
  // holds a brace. "Get {0}" with 60 gives "Get 60", and a plain "Bonus" passes through unchanged
  // because it has no brace.
  const std::string format = Cell(key, column);
  if (format.empty()) return format;
  std::string out = StringFormatArgs(format, n);
  if (out == format && format.find('{') != std::string::npos) {
    plat::EngineLog::Warning(std::string("payItem ") + key + " " + column + ": not a valid format; shown empty");
    return std::string();
  }
  return out;
}

}  // namespace

void NimblyPayItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) onDetailNimblyClick = c;
  name = At<plat::ui::Label>(o, "labels", 0);
  price = At<plat::ui::Label>(o, "labels", 1);
  desc = At<plat::ui::Label>(o, "labels", 2);
  recommendText = At<plat::ui::Label>(o, "labels", 3);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  recommend = At<plat::ui::Sprite>(o, "sprites", 1);
}

std::string NimblyPayItemProp::Description(const std::string& key, const NimblyGiftItem& item, int32_t playerLevel,
                                           int32_t unlockJTLevel) {
  std::string text = Fill(key, "desc1", item.count);
  // Only types 0 and 3 get a bonus text. The first-pay bonus wins: with firstAddCount 60 and
  // addCount 10, a first payment adds desc2 with 60 and leaves desc4 out.
  if (item.giftType == 0 || item.giftType == 3) {
    if (item.isFirstPay) text += Fill(key, "desc2", item.firstAddCount);
    else if (item.addCount > 0) text += Fill(key, "desc4", item.addCount);
  }
  // Type 3 gets desc3 at any level; the others need playerLevel to reach unlockJTLevel, and an
  // equal level is enough.
  if (item.giftType == 3 || playerLevel >= unlockJTLevel) {
    const std::string extra = Cell(key, "desc3");
    if (!extra.empty()) text += "\n" + extra;
  }
  return text;
}

void NimblyPayItemProp::NimblyDoBindValue(const NimblyGiftItemPtr& item) {
  if (!item) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::string key = h ? h->NimblyGetPayItemMapID(item->itemId) : item->itemId;
  if (!ResTableFullNameWrapper::GetItem(kTable, key, "name"))
    plat::EngineLog::Warning("payItem has no row " + key + "; the recharge row shows empty texts");
  NimblyAtlasHelper::NimblyBindSprite(logo.get(), Cell(key, "atlasName"), Cell(key, "logo"), true);
  SetText(name, Cell(key, "name"));
  SetText(price, StringFormatArgs(SysDelegate::Localised("payCurrency"), item->price));
  const int32_t level = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  const int32_t unlock = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockJTLevel : 0;
  SetText(desc, Description(key, *item, level, unlock));
  plat::SceneObject* badge = recommend ? recommend->sceneObject() : nullptr;
  // Sprite and text are set as a pair or both stay null, and a null sprite hides the badge, so a
  // row bound again does not keep an earlier one.
  const char* sprite = nullptr;
  const char* text = nullptr;
  // The card types are tested first, so a type 1 item shows payRecommend1 even when isFirstPay is
  // set.
  if (item->giftType == 1 || item->giftType == 2 || item->giftType == 5) {
    sprite = kCardBadge;
    text = "payRecommend1";
  } else if (item->isFirstPay) {
    sprite = kBonusBadge;
    text = "payRecommend2";
  } else if (item->addCount >= 1) {
    sprite = kBonusBadge;
    text = "payRecommend3";
  }
  SetShown(badge, sprite != nullptr);
  if (sprite) {
    if (plat::ui::Sprite* s = recommend.get()) s->SetSpriteName(sprite);
    SetText(recommendText, SysDelegate::Localised(text));
  }
}
