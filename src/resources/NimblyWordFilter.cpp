/*
 * Checks and masks player text against a word list that is read from a table once and kept in a
 * function-local static, which IsValid and FilterInvalid share through dirtyWords.
 */
#include "resources/NimblyWordFilter.h"

#include "core/Utf16.h"
#include "resources/ResTableContainer.h"

namespace {
struct WordList {
  bool loaded = false;
  std::vector<std::string> words;
};
WordList& Words() {
  static WordList w;
  return w;
}
}  // namespace

const std::vector<std::string>& NimblyWordFilter::dirtyWords() {
  WordList& w = Words();
  if (!w.loaded) {
    // Set before the read, so a missing table or column leaves an empty list that is not tried
    // again until Reset.
    w.loaded = true;
    if (auto tbl = ResTableContainer::GetTable(kTableName))
      if (auto col = tbl->GetCol(kColumnName)) w.words = std::move(*col);
  }
  return w.words;
}

void NimblyWordFilter::Reset() { Words() = WordList(); }

bool NimblyWordFilter::IsValid(const std::string& word) {
  const auto& words = dirtyWords();
  for (auto it = words.rbegin(); it != words.rend(); ++it)
    if (!it->empty() && word.find(*it) != std::string::npos) return false;
  return word.find(',') == std::string::npos;
}

std::string NimblyWordFilter::FilterInvalid(const std::string& word) {
  std::string text = word;
  const auto& words = dirtyWords();
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string& bad = *it;
    // An empty word must be skipped: find would match it at the same position forever and the loop
    // below would not end.
    if (bad.empty() || text.find(bad) == std::string::npos) continue;
    // A Chinese character of three UTF-8 bytes gives one star, not three.
    const std::string stars(static_cast<size_t>(Utf16Length(bad)), '*');
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(bad, pos)) != std::string::npos; pos = hit + bad.size()) {
      out.append(text, pos, hit - pos);
      out += stars;
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
  }
  return text;
}
