/*
 * The stored text changes only in SetValue, which cuts it to the limit, redraws the label and
 * fires onChange if the text differs. Typed text and Backspace each build a whole new value and
 * pass it there, while selection only affects what the label shows for an empty value.
 */
#include "platform/widgets/InputField.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/detail/TextMetrics.h"
#include "platform/widgets/UiSystem.h"

namespace plat::ui {

void InputField::SetUp() { RefreshLabel(); }

std::string InputField::Limit(std::string v) const {
  if (characterLimit <= 0) return v;
  std::u32string cps = TextMetrics::Decode(v);
  std::u32string kept;
  int units = 0;
  for (char32_t c : cps) {
    // Code points from U+10000 up take two UTF-16 units: with a limit of 3, two of them are cut to
    // one, not to one and a half.
    int u = c >= 0x10000 ? 2 : 1;
    if (units + u > characterLimit) break;
    units += u;
    kept.push_back(c);
  }
  return TextMetrics::Encode(kept);
}

void InputField::SetValue(std::string v) {
  v = Limit(std::move(v));
  if (v == value_) {
    RefreshLabel();
    return;
  }
  value_ = std::move(v);
  RefreshLabel();
  onChange.Fire();
}

void InputField::Submit() {
  onSubmit.Fire();
  UiSystem::Deliver(sceneObject(), [](EventHandler& h) { h.OnUiSubmit(); });
}

void InputField::OnUiSelect(bool selected) {
  selected_ = selected;
  RefreshLabel();
}

void InputField::OnUiInput(const std::string& text) {
  std::string clean;
  // The cast keeps UTF-8 bytes of 0x80 and above, which are negative where char is signed.
  for (char c : text)  // control characters are not text (Return and Backspace come as keys)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean.push_back(c);
  if (!clean.empty()) SetValue(value_ + clean);
}

void InputField::OnUiKey(int keyCode) {
  if (keyCode == static_cast<int>(KeyCode::Backspace)) {
    // Decoded so that a whole code point is removed, not just its last byte.
    std::u32string cps = TextMetrics::Decode(value_);
    if (!cps.empty()) {
      cps.pop_back();
      SetValue(TextMetrics::Encode(cps));
    }
  } else if (keyCode == static_cast<int>(KeyCode::Return)) {
    Submit();
  }
}

void InputField::RefreshLabel() {
  Label* l = label.get();
  if (!l) return;
  if (value_.empty() && !selected_) {
    l->SetText(defaultText);
    return;
  }
  if (inputType == InputType::Password)
    l->SetText(std::string(static_cast<size_t>(TextMetrics::Utf16Length(value_)), '*'));
  else
    l->SetText(value_);
}

}  // namespace plat::ui
