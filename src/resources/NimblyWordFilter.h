#pragma once
#include <string>
#include <vector>

// The test and the masking of forbidden words in texts that players enter. The words are the row
// keys (column "index") of the table "dirtyWords", read once, on first use. Words are found as
// exact, case-sensitive substrings.
class NimblyWordFilter {
 public:
  static constexpr const char* kTableName = "dirtyWords";
  static constexpr const char* kColumnName = "index";

  // False when the text holds a forbidden word or a comma.
  static bool IsValid(const std::string& word);
  // Every occurrence of every forbidden word replaced by as many "*" as it has characters (UTF-16
  // code units), the words taken from the last to the first.
  static std::string FilterInvalid(const std::string& word);
  // The forbidden words (read on first use).
  static const std::vector<std::string>& dirtyWords();
  // Forgets the words, so the next use reads them again (tests; a rebuilt table store).
  static void Reset();
};
