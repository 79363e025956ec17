#pragma once
// The checks of the login and registration panels, in the order the panels apply them. Each check
// answers the localised key of the first rule that fails, or nothing when the input passes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class NimblyAccountValidator {
 public:
  // An account name holds none of % # $ & + : ? < > ^ and is valid UTF-8.
  static bool NimblyIsValidAccount(std::string_view account);
  // Length in characters (code points) of UTF-8 text.
  static size_t CharacterCount(std::string_view text);

  // A refused input: the alert's title and the localised key.
  struct Refusal {
    std::string title;
    std::string key;
    bool operator==(const Refusal&) const = default;
  };
  // Login: "NullAccount", "NullSecret", "InvalidAccount".
  static std::optional<Refusal> CheckLogin(std::string_view account, std::string_view password);
  // Registration: "NullAccount", "NullSecret", "ShortSecret" (password below 2 or above 32
  // characters), "ShortAccount" (the same bounds), "InvalidAccount", "NotMacthPassword"; then the
  // word filter on the account ("tip" / "warning_name_invalid").
  static std::optional<Refusal> CheckRegister(std::string_view account, std::string_view password,
                                              std::string_view repeated,
                                              const std::function<bool(std::string_view)>& nameAllowed);
};
