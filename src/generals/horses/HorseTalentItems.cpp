#include "generals/horses/HorseTalentItems.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTypes.h"
#include "generals/horses/TalentDescProp.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

using Member = HorseTalentRow::Member;

// What an empty slot's text reads.
enum class EmptyText {
  None,
  // "horseTalent_notGet" for an open slot (isInit), else "horseTalent_openStar" + the slot.
  NotGetOrOpenStar,
  // "horseTalent_openStar" + the row index for the id -1, else "horseTalent_randomLevel" + the level.
  OpenStarOrRandomLevel,
};

// The binding rule's differences between the four members.
struct MemberRule {
  Member member;
  bool emptyHeadFrame;  // an empty slot shows the head frame of break level 0
  EmptyText emptyText;
  bool emptyItemFrame;  // an empty slot shows the item frame of its level
  bool colouredName;  // the name label, where there is one, takes the colour format
  bool colouredAttribute;  // the attribute label takes the colour format
  bool colouredLevelWithName;  // with a name label, the level label takes the colour format too
  bool keepsLock;  // keeps pos and shows the lock of isSelected
  bool effect;  // plays its effect when asked, else stops it
};

constexpr MemberRule kMembers[] = {
    // member                  head   empty text                         item   name   attr   level  lock   effect
    {Member::InitProp,         true,  EmptyText::NotGetOrOpenStar,       false, true,  true,  false, true,  false},
    {Member::BatchRefreshOwn,  true,  EmptyText::None,                   false, false, false, false, true,  false},
    {Member::Refresh,          false, EmptyText::None,                   false, true,  false, true,  false, true},
    {Member::Custom,           false, EmptyText::OpenStarOrRandomLevel,  true,  true,  true,  false, false, true},
};

const MemberRule& RuleOf(Member m) {
  for (const MemberRule& r : kMembers)
    if (r.member == m) return r;
  return kMembers[0];
}

// Where each member finds its labels in its WidgetLists (-1: it has none); every member has the
// icon and the frame as sprites 0 and 1 and the open, not-got and recommend marks as objects 0 to 2.
struct WidgetPositions {
  Member member;
  int name, attribute, level, empty, detailName, detailAttribute, detailLevel;
  bool lock;  // sprite 2 and click receiver 0
  bool detailPanel;  // panel 0
  bool effect;  // effect 0
};

constexpr WidgetPositions kPositions[] = {
    // member                  name attr level empty dName dAttr dLevel lock   panel  effect
    {Member::InitProp,         0,   1,   2,    3,    4,    6,    5,     true,  true,  false},
    {Member::BatchRefreshOwn,  -1,  -1,  0,    -1,   1,    3,    2,     true,  true,  false},
    {Member::Refresh,          4,   -1,  0,    -1,   -1,   -1,   -1,    false, false, true},  // name: a fifth label
    {Member::Custom,           0,   1,   2,    3,    4,    5,    6,     true,  false, true},
};

const WidgetPositions& PositionsOf(Member m) {
  for (const WidgetPositions& p : kPositions)
    if (p.member == m) return p;
  return kPositions[0];
}

void SetText(const plat::LiveRef<plat::ui::Label>& label, const std::string& text) {
  if (plat::ui::Label* l = label.get()) l->SetText(text);
}

void SetShown(const plat::LiveRef<plat::SceneObject>& obj, bool on) {
  if (plat::SceneObject* o = obj.get()) o->SetActive(on);
}

plat::LiveRef<plat::ui::Label> LabelAt(plat::SceneObject* o, int i) {
  return plat::LiveRef<plat::ui::Label>(i < 0 ? nullptr : plat::ui::At<plat::ui::Label>(o, "labels", static_cast<size_t>(i)));
}
plat::LiveRef<plat::ui::Sprite> SpriteAt(plat::SceneObject* o, size_t i) {
  return plat::ui::At<plat::ui::Sprite>(o, "sprites", i);
}

}  // namespace

// ---- the rule ----

int32_t HorseTalentRow::FrameLevel(int32_t talentLevel) {
  const auto primary = static_cast<int32_t>(HorseTalentLevel::Primary);
  return talentLevel >= primary && talentLevel <= static_cast<int32_t>(HorseTalentLevel::Ultima) ? talentLevel : primary;
}

std::string HorseTalentRow::Colour(int32_t talentLevel, const std::string& text) {
  return StringFormatArgs(SysDelegate::Localised("horseTalent_color" + std::to_string(FrameLevel(talentLevel))), text);
}

void HorseTalentRow::SetUp() {
  plat::SceneObject* o = sceneObject();
  const WidgetPositions& at = PositionsOf(member());
  icon = SpriteAt(o, 0);
  frame = SpriteAt(o, 1);
  if (at.lock) lockSprite = SpriteAt(o, 2);
  nameLabel = LabelAt(o, at.name);
  attributeLabel = LabelAt(o, at.attribute);
  levelLabel = LabelAt(o, at.level);
  emptyLabel = LabelAt(o, at.empty);
  detailNameLabel = LabelAt(o, at.detailName);
  detailAttributeLabel = LabelAt(o, at.detailAttribute);
  detailLevelLabel = LabelAt(o, at.detailLevel);
  if (at.detailPanel) detailPanel = plat::ui::At<plat::ui::Panel>(o, "panels", 0);
  openObj = plat::ui::ObjectAt(o, "objects", 0);
  notGetObj = plat::ui::ObjectAt(o, "objects", 1);
  recommendObj = plat::ui::ObjectAt(o, "objects", 2);
  if (at.effect) fx = plat::ui::At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = at.lock ? plat::ui::ObjectAt(o, "clicks", 0) : nullptr) {
    plat::LiveRef<HorseTalentRow> self(this);
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (HorseTalentRow* r = self.get()) r->NimblyOnLockClick(sender);
    };
  }
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
}

void HorseTalentRow::BindTalent(const NimblyHorseTalentInfoPtr& given, int32_t rowIndex, bool playFx) {
  const MemberRule& rule = RuleOf(member());
  // A null talent binds as an empty slot of its own.
  talent = given ? given : std::make_shared<NimblyHorseTalentInfo>();
  const NimblyHorseTalentInfo& t = *talent;
  if (t.talentName.empty()) {
    isNull = true;
    infos.clear();
    SetShown(openObj, false);
    SetShown(recommendObj, false);
    SetShown(notGetObj, true);
    // A row bound again keeps nothing of the talent it showed before.
    for (const auto* l : {&nameLabel, &attributeLabel, &levelLabel, &detailNameLabel, &detailAttributeLabel,
                          &detailLevelLabel})
      SetText(*l, std::string());
    if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(std::string());
    if (rule.emptyHeadFrame) NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, false);
    if (rule.emptyItemFrame) NimblyStarHelper::NimblyBindItemFrame(frame.get(), FrameLevel(t.talentLevel), false);
    switch (rule.emptyText) {
      case EmptyText::None: break;
      case EmptyText::NotGetOrOpenStar:
        SetText(emptyLabel, t.isInit ? SysDelegate::Localised("horseTalent_notGet")
                                     : SysDelegate::Localised("horseTalent_openStar" + std::to_string(t.pos)));
        break;
      case EmptyText::OpenStarOrRandomLevel:
        SetText(emptyLabel, t.talentId == -1 ? SysDelegate::Localised("horseTalent_openStar" + std::to_string(rowIndex))
                                             : SysDelegate::Localised("horseTalent_randomLevel" +
                                                                      std::to_string(t.talentLevel)));
        break;
    }
    return;
  }
  isNull = false;
  infos = NimblyHorseTalentTab::NimblyGetTalentInfos(t.talentId);
  const std::string attribute = NimblyHorseTalentTab::Attribute(infos, t.attributeNum);
  const std::string levelText = NimblyHorseTalentTab::Cell(infos, NimblyHorseTalentTab::kLevelText);
  SetText(emptyLabel, std::string());
  SetText(nameLabel, rule.colouredName ? Colour(t.talentLevel, t.talentName) : t.talentName);
  SetText(attributeLabel, rule.colouredAttribute ? Colour(t.talentLevel, attribute) : attribute);
  SetText(levelLabel, rule.colouredLevelWithName && nameLabel ? Colour(t.talentLevel, levelText) : levelText);
  SetText(detailNameLabel, t.talentName);
  SetText(detailAttributeLabel, attribute);
  SetText(detailLevelLabel, levelText);
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTalentTab::Cell(infos, NimblyHorseTalentTab::kIconAtlas),
                                      NimblyHorseTalentTab::Cell(infos, NimblyHorseTalentTab::kIconSprite), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), FrameLevel(t.talentLevel), false);
  SetShown(notGetObj, !t.isGet);
  SetShown(openObj, t.isGet);
  SetShown(recommendObj, t.talentLevel > static_cast<int32_t>(HorseTalentLevel::Middle) && t.isRecommend);
  if (rule.keepsLock) {
    pos = t.pos;
    ShowLock();
  }
  if (rule.effect) {
    if (UI3DFX* f = fx.get()) {
      f->Stop();
      if (playFx) f->Play(nullptr);
    }
  }
}

void HorseTalentRow::ShowLock() {
  if (plat::ui::Sprite* s = lockSprite.get()) s->SetSpriteName(isSelected ? kLocked : kUnlocked);
}

void HorseTalentRow::NimblyOnLockClick(plat::SceneObject*) {
  if (!onClick) return;
  onClick(*this);
  ShowLock();
}

int32_t HorseTalentRow::Depth() {
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = c ? c->CalcDepthOffset() : 0;
  }
  return depth;
}

void HorseTalentRow::ShowDetailPanel(bool pressed) {
  plat::ui::Panel* p = detailPanel.get();
  if (!p) return;
  p->depth = Depth();
  p->sceneObject()->SetActive(pressed);
}

// ---- the members ----

void HorseTalentInitProp::NimblyBindValue(const NimblyHorseTalentInfoPtr& t, OnLockClick click, bool selected) {
  const bool empty = !t || t->talentName.empty();
  // An empty slot leaves the callback and the lock as they were.
  if (!empty) {
    onClick = std::move(click);
    isSelected = selected;
    isGet = t->isGet;
  }
  BindTalent(t, 0, false);
  if (!empty) isInRefresh = false;
}

void HorseTalentInitProp::NimblyChangeStatus(bool isShow) {
  for (const auto* l : {&nameLabel, &attributeLabel, &emptyLabel})
    if (plat::ui::Label* label = l->get()) label->sceneObject()->SetActive(isShow);
  isInRefresh = !isShow;
}

void HorseTalentInitProp::OnPress(bool pressed) {
  if (isNull || !isInRefresh) return;
  ShowDetailPanel(pressed);
}

void HorseTalentBatchRefreshOwnItem::NimblyBindValue(const NimblyHorseTalentInfoPtr& t, OnLockClick click,
                                                     bool selected) {
  onClick = std::move(click);
  isSelected = selected;
  BindTalent(t, 0, false);
}

void HorseTalentBatchRefreshOwnItem::OnPress(bool pressed) {
  if (isNull) return;
  ShowDetailPanel(pressed);
}

void HorseTalentRefreshItem::NimblyBindValue(const NimblyHorseTalentInfoPtr& t, bool playFx) { BindTalent(t, 0, playFx); }

void HorseTalentRefreshItem::OnPress(bool pressed) {
  if (isNull) return;
  const int32_t d = Depth();
  if (TalentDescProp* tip = TalentDescProp::instance()) tip->Show(sceneObject(), talent, d, pressed, infos);
}

void HorseTalentCustomItem::NimblyBindValue(int32_t rowIndex, const NimblyHorseTalentInfoPtr& t, bool playFx) {
  BindTalent(t, rowIndex, playFx);
}
