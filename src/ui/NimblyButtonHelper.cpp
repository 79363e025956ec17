/*
 * Greys out or restores a button by searching its object for parts by component type, so no part
 * has to be named or present. The forms that take sprite names differ only in the Look they hand
 * to SetLook, which decides the enabled label colour, the outline and how far the collider search
 * goes. The coloured variants are stamped out by a macro and end in the plain form, while the two
 * short forms bypass SetLook. Nothing is remembered between calls, so both sprite names are needed
 * each time.
 */
#include "ui/NimblyButtonHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

enum class Look { Plain, Special, Art };

// The parts are handled independently: a missing collider or sprite does not stop the later steps.
void SetLook(plat::SceneObject* button, bool enable, const std::string& enableSprite, const std::string& disableSprite,
             bool forceEnabled, Look look) {
  if (!button) return;
  plat::BoxCollider* box = button->GetComponentInChildren<plat::BoxCollider>(false);
  // Art buttons get no second search, so when the first finds nothing their collider keeps its
  // former state.
  if (!box && look != Look::Art) box = button->GetComponent<plat::BoxCollider>();
  // forceEnabled reaches the collider alone: with enable false and forceEnabled true the button
  // takes clicks yet still gets the disabled sprite and colours.
  if (box) box->SetEnabled(enable || forceEnabled);
  if (auto* sprite = button->GetComponentInChildren<plat::ui::Sprite>(true))
    sprite->SetSpriteName(enable ? enableSprite : disableSprite);
  auto* label = button->GetComponentInChildren<plat::ui::Label>(true);
  if (!label) return;
  using H = NimblyButtonHelper;
  if (!enable) {
    label->color = H::ColorOf(H::kLabelDisabled);
  } else {
    label->color = H::ColorOf(look == Look::Plain     ? H::kLabelEnabled
                              : look == Look::Special ? H::kLabelSpeEnabled
                                                      : H::kLabelArtEnabled);
  }
  // Plain and Special never write the outline, so a label once styled as Art keeps that outline
  // colour under them.
  if (look == Look::Art) label->effectColor = H::ColorOf(enable ? H::kOutlineArtEnabled : H::kOutlineArtDisabled);
}

plat::SceneObject* ObjectOf(plat::ui::Button* b) { return b ? b->sceneObject() : nullptr; }

}  // namespace

plat::Color NimblyButtonHelper::ColorOf(uint32_t rgb) {
  // Each byte is shifted down, masked and scaled to 0..1: 0x552B0B gives 85, 43 and 11, so about
  // 0.333, 0.169 and 0.043.
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

void NimblyButtonHelper::NimblySetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                                const std::string& disableSprite, bool forceEnabled) {
  SetLook(button, enable, enableSprite, disableSprite, forceEnabled, Look::Plain);
}

void NimblyButtonHelper::NimblySetButtonSpeEnabled(plat::SceneObject* button, bool enable,
                                                   const std::string& enableSprite, const std::string& disableSprite,
                                                   bool forceEnabled) {
  SetLook(button, enable, enableSprite, disableSprite, forceEnabled, Look::Special);
}

void NimblyButtonHelper::NimblySetArtButtonEnabled(plat::SceneObject* button, bool enable,
                                                   const std::string& enableSprite, const std::string& disableSprite,
                                                   bool forceEnabled) {
  SetLook(button, enable, enableSprite, disableSprite, forceEnabled, Look::Art);
}

void NimblyButtonHelper::NimblySetButtonEnabled(plat::ui::Button* btn, bool isEnabled) {
  if (btn) btn->SetButtonEnabled(isEnabled);
}

// Unlike SetLook, this leaves sprite and label as they are and has no second search on the object
// itself.
void NimblyButtonHelper::NimblySetButtonEnabled(plat::SceneObject* btn, bool isEnabled) {
  if (!btn) return;
  if (auto* box = btn->GetComponentInChildren<plat::BoxCollider>(false)) box->SetEnabled(isEnabled);
}

// Each use defines the object and the component overload together. A null component becomes a null
// object through ObjectOf, which SetLook ignores.
#define NIMBLY_COLOURED_BUTTON(Name)                                                                     \
  void NimblyButtonHelper::Name(plat::SceneObject* button, bool enable, bool forceEnabled) {             \
    NimblySetButtonEnabled(button, enable, kEnableSprite, kDisableSprite, forceEnabled);                 \
  }                                                                                                      \
  void NimblyButtonHelper::Name(plat::ui::Button* button, bool enable, bool forceEnabled) {              \
    NimblySetButtonEnabled(ObjectOf(button), enable, kEnableSprite, kDisableSprite, forceEnabled);       \
  }
NIMBLY_COLOURED_BUTTON(NimblySetButtonEnabledOrange)
NIMBLY_COLOURED_BUTTON(NimblySetButtonEnabledYellow)
NIMBLY_COLOURED_BUTTON(NimblySetButtonEnabledPink)
NIMBLY_COLOURED_BUTTON(NimblySetButtonEnabledYellowExt)
NIMBLY_COLOURED_BUTTON(NimblySetButtonEnabledOrangeExt)
#undef NIMBLY_COLOURED_BUTTON
