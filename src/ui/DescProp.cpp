/*
 * Fills, places and hides the tooltip for a pressed item or piece of equipment. On a press, the
 * two Show methods redraw name, icon, frame and description only if CompareName accepts the name,
 * while depth and position are set every time; on release they just hide the panel. SetDesc has to
 * run before SetOtherInfo, which reads the label's resulting height into newLbHeight. LateFrame
 * later compares that with oldLbHeight and stretches the background to match.
 */
#include "ui/DescProp.h"

#include "core/Format.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/ScaleManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {
std::string Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}
}  // namespace

void DescProp::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  bgSprite = At<plat::ui::Sprite>(o, "sprites", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 1);
  frame = At<plat::ui::Sprite>(o, "sprites", 2);
  lbName = At<plat::ui::Label>(o, "labels", 0);
  lbDesc = At<plat::ui::Label>(o, "labels", 1);
  haveCount = At<plat::ui::Label>(o, "labels", 2);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
  soul = ObjectAt(o, "objects", 0);
  jiangling = ObjectAt(o, "objects", 1);
}

// Not a pure test: a true result also stores the name, so a second call with the same name returns
// false. An empty name is refused and leaves the stored one in place.
bool DescProp::CompareName(const std::string& itemName) {
  if (itemName.empty() || itemName == _itemName) return false;
  _itemName = itemName;
  return true;
}

// These are matched by prefix, except "vip", which is matched at the end of the name. "horse_1"
// therefore shows no count, while "soul_1" does.
bool DescProp::HidesHaveCount(const std::string& n) {
  return n.starts_with("horse_") || n.starts_with("chip_") || n.starts_with("forage") || n.starts_with("gift_") ||
         n.starts_with("fabao_") || n.ends_with("vip");
}

void DescProp::SetDesc(const std::string& text) {
  plat::ui::Label* l = lbDesc.get();
  if (!l) return;
  // The growing mode is set again for each text, because an earlier long one may have left the
  // label clamped. The height can then be measured: 700 is cut to 560, while exactly 560 stays as
  // it is.
  l->SetOverflow(plat::ui::Label::Overflow::ResizeHeight);
  l->SetText(text);
  if (l->height() > kMaxLbHeight) {
    l->SetOverflow(plat::ui::Label::Overflow::ClampContent);
    l->SetHeight(kMaxLbHeight);
  }
}

void DescProp::ShowDetail(plat::SceneObject* trans, const std::string& itemName, bool isDown, int32_t depth,
                          bool isBiographies) {
  if (isDown) {
    if (CompareName(itemName)) {
      // Both corner marks go off first, since the branches below mostly just switch one on and
      // would otherwise leave the previous item's mark showing.
      SetActive(soul.get(), false);
      SetActive(jiangling.get(), false);
      if (plat::ui::Label* l = lbName.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(itemName));
      NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), itemName, false);
      SetDesc(isBiographies ? Cell("actor", itemName, "biographies") : NimblyDropHelper::NimblyDropDescription(itemName));
      if (itemName.starts_with("soul_")) {
        NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 8, true);
        SetActive(soul.get(), true);
      } else if (itemName.starts_with("wujiang_")) {
        NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
      } else if (itemName.starts_with("jiangling_")) {
        NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 14, true);
        SetActive(jiangling.get(), true);
      } else {
        // Names starting with "chip_" share the soul mark but, unlike "soul_" names, take their
        // frame from the item's colour.
        SetActive(soul.get(), itemName.starts_with("chip_"));
        NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(itemName), true);
      }
    }
    // This sits outside the name check so that pressing the same item again still shows a fresh
    // count. It works from _itemName, the name BindHaveCount reads too.
    if (plat::ui::Label* count = haveCount.get()) {
      const bool hide = HidesHaveCount(_itemName) || isBiographies;
      count->sceneObject()->SetActive(!hide);
      if (!hide) count->SetText(StringFormatArgs(Localised("package_haveCount"), BindHaveCount()));
    }
    SetOtherInfo(trans ? trans->position() : plat::Vec3{}, depth);
  }
  ShowPanel(isDown);
}

void DescProp::ShowEuqipDetail(plat::SceneObject* trans, const std::string& equipName, bool isDown, int32_t depth,
                               int32_t breakLevel) {
  if (isDown) {
    if (CompareName(equipName)) {
      if (plat::ui::Label* l = lbName.get()) l->SetText(Cell("equip", equipName, "title"));
      SetDesc(Cell("equip", equipName, "desp"));
      NimblyAtlasHelper::NimblyBindEquipSprite(icon.get(), equipName, true);
      NimblyStarHelper::NimblyBindHeadFrame(frame.get(), breakLevel, true);
      if (plat::ui::Label* count = haveCount.get()) count->sceneObject()->SetActive(false);
      SetActive(soul.get(), false);
      SetActive(jiangling.get(), false);
    }
    SetOtherInfo(trans ? trans->position() : plat::Vec3{}, depth);
  }
  ShowPanel(isDown);
}

void DescProp::ShowPanel(bool on) {
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(on);
}

// Fixed currency names are looked up in the player's record first, then the two prefixes, and
// whatever is left, including a "money_" name not listed here, is counted as a package item under
// its full name. Without the wrapper the answer is "0".
std::string DescProp::BindHaveCount() const {
  const std::string& n = _itemName;
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return "0";
  const std::shared_ptr<::NimblyPlayerInfo>& p = w->NimblyPlayerInfo();
  // Takes a pointer to a member, so one lambda serves every currency field; while there is no
  // player record each of them reads "0".
  auto player = [&p](auto field) -> std::string { return p ? std::to_string((*p).*field) : std::string("0"); };
  using P = ::NimblyPlayerInfo;
  if (n == "money_gold") return player(&P::gold);
  if (n == "money_silver") return player(&P::silver);
  if (n == "money_jjc") return player(&P::honor);
  if (n == "money_gcbz") return player(&P::popularity);
  if (n == "money_wz") return player(&P::moneyWZ);
  if (n == "money_jt") return player(&P::jt);
  if (n == "money_hb") return player(&P::hb);
  if (n == "money_jf") return player(&P::jf);
  if (n == "money_zj") return player(&P::zj);
  if (n == "money_zlzy") return player(&P::zl);
  if (n == "money_hc") return player(&P::hc);
  if (n == "money_jg") return player(&P::jg);
  if (n == "money_sjbs") return player(&P::sjbs);
  // 10 and 5 are the lengths of "jiangling_" and "soul_": the lookups get the bare name, so
  // "soul_abc" asks for "abc".
  if (n.starts_with("jiangling_")) return std::to_string(w->NimblyGetJiangLingCount(n.substr(10)));
  if (n.starts_with("soul_")) return std::to_string(w->NimblyGetJiangHunCount(n.substr(5)));
  return std::to_string(w->NimblyGetPackageItemNum(n));
}

void DescProp::SetOtherInfo(plat::Vec3 pos, int32_t depth) {
  plat::ui::Label* l = lbDesc.get();
  // An empty text counts as height 0 whatever the label reports, which lets the background shrink
  // to bgStartHeight.
  newLbHeight = l && !l->text().empty() ? l->height() : 0;
  if (plat::ui::Panel* p = detailPanel.get()) p->depth = depth;
  sceneObject()->SetLocalPosition(SetPosition(pos));
}

// The branches are exclusive and x is tested first. With both factors at 1, x 500 becomes 445, x
// -480 becomes -380, and y 200 becomes 100 only when x needed no change. Without a ScaleManager
// both factors are 1.
plat::Vec3 DescProp::SetPosition(plat::Vec3 pos) {
  ScaleManager* sm = ScaleManager::instance();
  const float scale = sm ? sm->Scale() : 1.0f;
  const float xOffset = sm ? sm->XOffset() : 1.0f;
  if (pos.x > xOffset * 445)
    pos.x = xOffset * 445;
  else if (pos.x < scale * -470)
    pos.x = pos.x + scale * 100;
  else if (pos.y > scale * 170)
    pos.y = pos.y - scale * 100;
  return pos;
}

void DescProp::LateFrame() {
  // The background is touched only when the height changed. With bgStartHeight at 120, a
  // description 200 high gives a background of 320.
  if (newLbHeight == oldLbHeight) return;
  oldLbHeight = newLbHeight;
  if (plat::ui::Sprite* bg = bgSprite.get()) bg->SetHeight(newLbHeight + bgStartHeight);
}
