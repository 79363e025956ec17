#pragma once
// A text entry field. Clicking it selects it; while selected it takes typed text (up to its
// character limit, counted in UTF-16 code units), Backspace removes the last character, and Return
// submits: the submit notifications run and the handlers on its object get OnUiSubmit.
#include <functional>
#include <string>

#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Notification.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class InputField : public WidgetContainer, public EventHandler {
 public:
  enum class InputType { Standard, Password };

  // The label that shows the text (the default text while empty and not selected).
  LiveRef<Label> label;
  std::string defaultText;
  int characterLimit = 0;  // 0: no limit
  InputType inputType = InputType::Standard;
  NotificationList onSubmit;
  NotificationList onChange;

  const std::string& value() const { return value_; }
  // Sets the text (cut to the limit); the change notifications run when it changed.
  void SetValue(std::string v);
  bool isSelected() const { return selected_; }
  // Confirms the text.
  void Submit();
  // Shows the text (or the default text) on the label again.
  void RefreshLabel();

  void SetUp() override;
  void OnUiSelect(bool selected) override;
  void OnUiInput(const std::string& text) override;
  void OnUiKey(int keyCode) override;

 private:
  std::string Limit(std::string v) const;
  std::string value_;
  bool selected_ = false;
};

}  // namespace plat::ui
