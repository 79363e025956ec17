#include "guild/legion/detail/LegionSteps.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "records/SessionCore.h"
#include "resources/NimblyWordFilter.h"
#include "ui/EscapeMarkup.h"

namespace legion_steps {

std::string OwnPlayerId() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  return player ? player->playerId : std::string();
}

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Warn(const std::string& key, std::function<void()> onSure) {
  SysDelegate::showWarning(L("tip"), L(key), L("sure"), std::move(onSure), false);
}

void Confirm(const std::string& key, const std::string& name, std::function<void()> onSure) {
  SysDelegate::showAlertView(L("tip"), StringFormatArgs(L(key), EscapeMarkup(name)), L("cancel"), nullptr, L("sure"),
                             std::move(onSure), false, false, false, nullptr);
}

int32_t DeclarationLength(const std::string& text) { return Utf16Length(text); }

std::string Filtered(const std::string& text) { return NimblyWordFilter::FilterInvalid(text); }

}  // namespace legion_steps
