/*
 * Checks account and password input by rules applied one after another, where the first failure
 * decides the answer. Both panel checks share the account character rule, and registration adds
 * lengths, the repeated password and the word filter. Nothing is stored between calls.
 */
#include "login/NimblyAccountValidator.h"

#include "net/PasswordSettings.h"

namespace {
constexpr std::string_view kForbidden = "%#$&+:?<>^";
constexpr size_t kMinLength = 2;
constexpr size_t kMaxLength = 32;

NimblyAccountValidator::Refusal Error(std::string key) { return {"error", std::move(key)}; }
}  // namespace

bool NimblyAccountValidator::NimblyIsValidAccount(std::string_view account) {
  if (account.find_first_of(kForbidden) != std::string_view::npos) return false;
  // Text that comes back unchanged from the conversion to valid UTF-8 was valid already.
  return net::ToValidUtf8(account) == account;
}

size_t NimblyAccountValidator::CharacterCount(std::string_view text) {
  size_t n = 0;
  // Counts the bytes that start a character and skips continuation bytes, whose top two bits are
  // 10. The bytes C3 A9 give one: C3 masked is C0 and counts, A9 masked is 80 and does not.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Applies no length bounds, so a one-character account passes here but is refused at registration.
std::optional<NimblyAccountValidator::Refusal> NimblyAccountValidator::CheckLogin(std::string_view account,
                                                                                  std::string_view password) {
  if (account.empty()) return Error("NullAccount");
  if (password.empty()) return Error("NullSecret");
  if (!NimblyIsValidAccount(account)) return Error("InvalidAccount");
  return std::nullopt;
}

std::optional<NimblyAccountValidator::Refusal> NimblyAccountValidator::CheckRegister(
    std::string_view account, std::string_view password, std::string_view repeated,
    const std::function<bool(std::string_view)>& nameAllowed) {
  auto outside = [](std::string_view t) {
    const size_t n = CharacterCount(t);
    return n < kMinLength || n > kMaxLength;
  };
  if (account.empty()) return Error("NullAccount");
  if (password.empty()) return Error("NullSecret");
  // The password's length is tested before the account's, so when both are too short the answer is
  // "ShortSecret". The bounds are inclusive: 2 and 32 characters pass.
  if (outside(password)) return Error("ShortSecret");
  if (outside(account)) return Error("ShortAccount");
  if (!NimblyIsValidAccount(account)) return Error("InvalidAccount");
  if (password != repeated) return Error("NotMacthPassword");
  // An empty nameAllowed skips the word filter. It runs last, so the filter sees only names that
  // passed the other rules.
  if (nameAllowed && !nameAllowed(account)) return Refusal{"tip", "warning_name_invalid"};
  return std::nullopt;
}
