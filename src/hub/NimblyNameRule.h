#pragma once
// The rule for player names, applied by the nickname window, the rename window and the player
// information window's nickname panel, in this order:
//  1. weight: each UTF-16 unit above 255 weighs 2, every other unit 1; above 12 is refused with
//     "warning_nickNameTooLong" (a character outside the basic plane is two units, weight 4);
//  2. a blank " " or a tab is refused with "warning_name_no_blank";
//  3. a name the word filter rejects is refused with "warning_name_invalid".
// Typed text may hold bytes that are not UTF-8: each ill-formed part reads as the replacement
// character U+FFFD (weight 2), and that repaired text is what gets sent.
//
// The name parts: the text assets "name1" and "name2", split at each "\n" (a "\r" before it
// dropped, empty lines skipped). A random name is a line of the first list followed by a line of
// the second, or a line of the first alone when the second is empty; each line is chosen
// uniformly through the injected random source.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NimblyNameRule {

inline constexpr int32_t kMaxWeight = 12;
inline constexpr const char* kTooLong = "warning_nickNameTooLong";
inline constexpr const char* kNoBlank = "warning_name_no_blank";
inline constexpr const char* kInvalid = "warning_name_invalid";

// The text with every ill-formed UTF-8 part replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The name's weight (over the repaired text).
int32_t Weight(std::string_view name);
// The refusal key of the first rule the name breaks; nothing when it passes. `isValid` is the word
// filter (NimblyWordFilter::IsValid when empty).
std::optional<std::string> Refusal(std::string_view name,
                                   const std::function<bool(const std::string&)>& isValid = nullptr);

// A whole number in [0, count): the random source of the name choice.
using RandomSource = std::function<int32_t(int32_t count)>;
// plat::Random's uniform choice.
RandomSource EngineRandom();

// The lines of a name-part text.
std::vector<std::string> SplitLines(std::string_view text);
// A random name from the two lists; "" when the first is empty.
std::string RandomName(const std::vector<std::string>& lineArray1, const std::vector<std::string>& lineArray2,
                       const RandomSource& random);

}  // namespace NimblyNameRule
