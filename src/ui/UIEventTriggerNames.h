/*
 * Supplies the text names of UIEvent's triggers by specializing the toolkit's EnumNames template.
 * The table pairs each enumerator with its own spelling, so a trigger can be written by name
 * instead of by number.
 */
#pragma once
// The names of the event triggers in layout templates: the widget event's own (UIEvent) and the
// script button's (Client::Library::UIEventForLua), which take the same triggers.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/LayoutFields.h"
#include "ui/UIEvent.h"

namespace plat::ui {

// The leading :: picks the global UIEvent from inside plat::ui. A file that uses the names must
// include this header first, or it would not see the specialization.
template <>
struct EnumNames<::UIEvent::Trigger> {
  using T = ::UIEvent::Trigger;
  static const std::vector<std::pair<T, std::string_view>>& Get() {
    // Built on the first call and shared afterwards, so the returned reference stays good. Nothing
    // ties the list to the enum: a trigger added there needs its pair added here too.
    static const std::vector<std::pair<T, std::string_view>> t{{T::OnReturnHome, "OnReturnHome"},
                                                               {T::OnReturnBack, "OnReturnBack"},
                                                               {T::OnTransTo, "OnTransTo"},
                                                               {T::OnShowWindow, "OnShowWindow"},
                                                               {T::OnSubmit, "OnSubmit"},
                                                               {T::OnSelect, "OnSelect"},
                                                               {T::OnClick, "OnClick"},
                                                               {T::OnDoubleClick, "OnDoubleClick"},
                                                               {T::OnHover, "OnHover"},
                                                               {T::OnLeave, "OnLeave"},
                                                               {T::OnPress, "OnPress"},
                                                               {T::OnRelease, "OnRelease"},
                                                               {T::OnInput, "OnInput"},
                                                               {T::OnKey, "OnKey"},
                                                               {T::OnNoWaitClick, "OnNoWaitClick"}};
    return t;
  }
};

}  // namespace plat::ui
