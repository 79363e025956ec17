#include "generals/GeneralListViews.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/GeneralListTables.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

OnClickWrapper* ClickAt(plat::SceneObject* o, size_t i) {
  plat::SceneObject* c = ObjectAt(o, "clicks", i);
  return c ? c->GetOrAddComponent<OnClickWrapper>() : nullptr;
}

void SetText(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (plat::ui::Label* p = l.get()) p->SetText(text);
}

void SetShown(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetColor(const plat::LiveRef<plat::ui::Sprite>& s, plat::Color c) {
  if (plat::ui::Sprite* p = s.get()) p->color = c;
}

bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

}  // namespace

int32_t generals_views::HeldCount(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyGetPackageItemNum(itemId) : 0;
}

// ---- the kill-level row and list ----

void WuJiangKillItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  checkObj = ObjectAt(o, "objects", 0);
  lockedObj = ObjectAt(o, "objects", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  fx = At<UI3DFX>(o, "effects", 0);
}

void WuJiangKillItem::NimblyDoBindValue(const NimblyKillDetailPtr& v) {
  if (!v) return;
  SetText(title, WuJiangKillTbl::getTitle(v->level, true));
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(WuJiangKillTbl::getIcon(v->level));
  SetShown(lockedObj.get(), wuJiang && wuJiang->killLevel < v->level);
}

void WuJiangKillItem::PlayFx() {
  UI3DFX* effect = fx.get();
  if (!effect || !val) return;
  plat::LiveRef<WuJiangKillItem> self(this);
  effect->Play(WuJiangKillTbl::FxName(val->level), [self] {
    if (WuJiangKillItem* row = self.get()) SetShown(row->lockedObj.get(), false);
  });
}

void WuJiangKillList::NimblyBindValue(const NimblyKillDetailPtr& v, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<WuJiangKillItem>() : nullptr) row->wuJiang = wuJiang;
  NimblyCheckedListBase<NimblyKillDetailPtr>::NimblyBindValue(v, obj);
}

void WuJiangKillList::playFx(int32_t level) {
  for (plat::SceneObject* o : items) {
    auto* row = o ? o->GetComponent<WuJiangKillItem>() : nullptr;
    if (row && row->NimblyValue() && row->NimblyValue()->level == level) {
      row->PlayFx();
      return;
    }
  }
}

// ---- the kill-item cell ----

void NimblyWuJiangKillItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  itemClick = ObjectAt(o, "clicks", 0);
  addBtn = ObjectAt(o, "clicks", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  addVal = At<plat::ui::Label>(o, "labels", 1);
  num = At<plat::ui::Label>(o, "labels", 2);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  plat::LiveRef<NimblyWuJiangKillItemProp> self(this);
  if (plat::SceneObject* c = itemClick.get())
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* s) {
      if (auto* p = self.get()) p->OnItemClick(s);
    };
  if (plat::SceneObject* c = addBtn.get())
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* s) {
      if (auto* p = self.get()) p->OnAddClick(s);
    };
}

bool NimblyWuJiangKillItemProp::NimblyHasWuJiangKillItem() const {
  return item && generals_views::HeldCount(item->name) > 0;
}

void NimblyWuJiangKillItemProp::NimblyBindValue(const std::shared_ptr<NimblyYaoShuiItem>& value, Click itemClicked,
                                                Click addClicked) {
  item = value;
  onItemClick = std::move(itemClicked);
  onAddClick = std::move(addClicked);
  if (!item) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), kIconPrefix + std::to_string(item->id), false);
  SetText(title, NimblyDropHelper::NimblyDropTitle(item->name));
  SetText(addVal, StringFormatArgs(SysDelegate::Localised("KillneedMat"), item->exp));
  const int32_t count = generals_views::HeldCount(item->name);
  if (count > 0) {
    SetColor(icon, generals_views::kHeldIcon);
    SetShown(addBtn.get(), false);
    SetText(num, "x" + std::to_string(count));
  } else {
    SetColor(icon, generals_views::kMissingIcon);
    SetShown(addBtn.get(), true);
    SetText(num, std::string());
  }
}

void NimblyWuJiangKillItemProp::OnItemClick(plat::SceneObject*) {
  if (onItemClick && NimblyHasWuJiangKillItem()) onItemClick(item);
}

void NimblyWuJiangKillItemProp::OnAddClick(plat::SceneObject*) {
  if (onAddClick && !NimblyHasWuJiangKillItem()) onAddClick(item);
}

// ---- the potion row ----

void NimblyYaoShuiPropItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  onBtnNimblyClick = ClickAt(o, 1);
  btn = ObjectAt(o, "clicks", 1);
  num = At<plat::ui::Label>(o, "labels", 0);
  exp = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
}

bool NimblyYaoShuiPropItem::Held() const { return val && generals_views::HeldCount(val->name) > 0; }

void NimblyYaoShuiPropItem::NimblyDoBindValue(const NimblyYaoShuiItemPtr& v) {
  if (!v) return;
  const std::string iconName = kIconPrefix + std::to_string(v->id);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), iconName, false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(iconName), false);
  const int32_t count = generals_views::HeldCount(v->name);
  if (count > 0) {
    SetColor(icon, generals_views::kHeldIcon);
    SetShown(btn.get(), false);
    if (plat::ui::Label* l = num.get()) {
      l->sceneObject()->SetActive(true);
      l->SetText("x" + std::to_string(count));
    }
  } else {
    SetColor(icon, generals_views::kMissingIcon);
    SetShown(btn.get(), true);
    if (plat::ui::Label* l = num.get()) l->sceneObject()->SetActive(false);
  }
  SetText(exp, "+" + std::to_string(v->exp));
}

bool NimblyYaoShuiPropItem::NimblyCanClickDetail() { return Held(); }
bool NimblyYaoShuiPropItem::NimblyCanClickBtn() { return !Held(); }
void NimblyYaoShuiPropItem::HideBtn() { SetShown(btn.get(), false); }

// ---- the name row ----

void NimblyWuJiangNameItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  title = At<plat::ui::Label>(o, "labels", 0);
}

void NimblyWuJiangNameItem::NimblyDoBindValue(const WuJiangName& v) { SetText(title, v.title); }

// ---- the skill cell ----

void NimblySkillItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  skillName = At<plat::ui::Label>(o, "labels", 0);
  effect = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  selected = ObjectAt(o, "objects", 0);
  locked = ObjectAt(o, "objects", 1);
  hint = ObjectAt(o, "objects", 2);
  onSkillNimblyClick = ObjectAt(o, "clicks", 0);
  fx = At<UI3DFX>(o, "effects", 0);
}

void NimblySkillItemProp::NimblyBindValue(const std::shared_ptr<NimblySkill>& value, bool isLocked,
                                          int32_t currentSkillType, Click onClick) {
  skill = value;
  if (plat::SceneObject* c = onSkillNimblyClick.get()) c->GetOrAddComponent<OnClickWrapper>()->onClick = std::move(onClick);
  if (!skill) return;
  const NimblySkillAttr* detail = skill->detail.get();
  const std::string resName = detail ? detail->resName : std::string();
  NimblyAtlasHelper::NimblyBindSkillSprite(icon.get(), resName, false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), detail ? detail->breakLevel : 0, false);
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem("skill", resName, column).value_or(std::string());
  };
  SetText(skillName, StringFormatArgs("[{0}]{1}[-]", kNameColor, cell("title")));
  SetText(effect, cell("effect"));
  SetText(level, isLocked ? std::string() : NimblyStarHelper::NimblyLevelFormat(detail ? detail->level : 0));
  SetShown(locked.get(), isLocked);
  UI3DFX* effectFx = fx.get();
  if (currentSkillType == skill->type) {
    SetShown(selected.get(), true);
    if (effectFx && !FxOn(effectFx)) effectFx->Play(nullptr);
  } else {
    SetShown(selected.get(), false);
    if (FxOn(effectFx)) effectFx->Stop();
  }
}

// ---- the detail window's general rows ----

void WuJiangDetailWuJiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  levelLabel = At<plat::ui::Label>(o, "labels", 1);
  checkObj = ObjectAt(o, "objects", 0);
  starParent = ObjectAt(o, "objects", 1);
  hint = ObjectAt(o, "objects", 2);
  yishangzhen = ObjectAt(o, "objects", 3);
  lockObj = ObjectAt(o, "objects", 4);
  fx = At<UI3DFX>(o, "effects", 0);
}

std::string WuJiangDetailWuJiangItem::BreakFxName(int32_t breakLevel) {
  if (breakLevel >= 13) return "fx_ui_touxiang_jj_4";
  if (breakLevel >= 8) return "fx_ui_touxiang_jj_3";
  if (breakLevel >= 4) return "fx_ui_touxiang_jj_2";
  if (breakLevel >= 1) return "fx_ui_touxiang_jj_1";
  return std::string();
}

void WuJiangDetailWuJiangItem::PlayFx() {
  const WuJiangBasePtr& v = NimblyValue();
  UI3DFX* f = fx.get();
  if (!v || !f) return;
  const std::string name = BreakFxName(v->breakLevel);
  if (name.empty()) return;
  plat::LiveRef<WuJiangDetailWuJiangItem> self(this);
  f->Play(name, [self] {
    auto* row = self.get();
    if (row && row->NimblyValue()) NimblyStarHelper::NimblyBindHeadFrame(row->frame.get(), row->NimblyValue()->breakLevel, true);
  });
}

void WuJiangDetailWuJiangList::playFx() {
  for (plat::SceneObject* o : items) {
    auto* row = o ? o->GetComponent<WuJiangDetailWuJiangItem>() : nullptr;
    if (row && row->NimblyChecked()) {
      row->PlayFx();
      return;
    }
  }
}

void WuJiangDetailWuJiangItem::NimblyDoBindValue(const WuJiangBasePtr& v) {
  if (!v) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), v->name, true);
  SetText(nameLabel, NimblyDropHelper::NimblyGetWuJiangName(v->name, v->isAwake));
  SetText(levelLabel, v->isWuJiang ? std::to_string(v->level) : std::string());
  if (plat::SceneObject* stars = starParent.get()) {
    NimblyStarHelper::NimblyClearStar(stars);
    NimblyStarHelper::NimblyShowStar(stars, v->star, nameLabel ? nameLabel->depth : 0, {0, 0, 0}, {10, 0, 0}, 13,
                                     true, true);
  }
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(v->name));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  SetShown(hint.get(), h && h->wuJiangHint && h->wuJiangHint(*v));
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), v->breakLevel, true);
  bool inFormation = false;
  if (h && h->BattleFormation())
    for (const auto& n : h->BattleFormation()->wuJiangs) inFormation = inFormation || n == v->name;
  SetShown(yishangzhen.get(), inFormation);
  SetShown(lockObj.get(), v->isLocked);
}

void RegisterGeneralListViews() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<WuJiangKillItem>("WuJiangKillItem");
  types.Register<WuJiangKillList>("WuJiangKillList");
  types.Register<NimblyWuJiangKillItemProp>("NimblyWuJiangKillItemProp");
  types.Register<NimblyYaoShuiPropItem>("NimblyYaoShuiPropItem");
  types.Register<YaoShuiPropList>("YaoShuiPropList");
  types.Register<NimblyWuJiangNameItem>("NimblyWuJiangNameItem");
  types.Register<WuJiangNameList>("WuJiangNameList");
  types.Register<NimblySkillItemProp>("NimblySkillItemProp");
  types.Register<WuJiangDetailWuJiangItem>("WuJiangDetailWuJiangItem");
  types.Register<WuJiangDetailWuJiangList>("WuJiangDetailWuJiangList");
}
