/*
 * Looks up horse kinds and horse talents in the resource tables, and parses whole numbers from
 * text. An absent row comes back as an empty string, an empty list or false. HorseDescription
 * builds its text by passing the row of a talent in force from NimblyGetTalentInfos through Cell
 * and Attribute.
 */
#include "generals/horses/HorseTables.h"

#include <charconv>
#include <system_error>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "records/Generals.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

std::string NimblyHorseTbl::Get(const std::string& horseName, const char* column) {
  if (horseName.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(tblName, horseName, column).value_or(std::string());
}

bool NimblyHorseTbl::Has(const std::string& horseName) {
  if (horseName.empty()) return false;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  return table && table->HasKey(horseName);
}

std::vector<std::string> NimblyHorseTalentTab::NimblyGetTalentInfos(int32_t talentId) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return {};
  const std::string key = std::to_string(talentId);
  return table->GetRowAll(key).value_or(std::vector<std::string>());
}

// The test for n >= 1 must come first: n is unsigned, so n - 1 would wrap for 0.
std::string NimblyHorseTalentTab::Cell(const std::vector<std::string>& infos, size_t n) {
  return n >= 1 && n <= infos.size() ? infos[n - 1] : std::string();
}

std::string NimblyHorseTalentTab::Attribute(const std::vector<std::string>& infos, const std::string& attributeNum) {
  return StringFormatArgs(Cell(infos, kDescFormat), attributeNum);
}

std::string NimblyHorseTalentTab::HorseDescription(const std::vector<std::shared_ptr<NimblyHorseTalentInfo>>& talents) {
  const std::string format = SysDelegate::Localised("horseTalentDescFormat");
  std::string out;
  for (const auto& t : talents) {
    if (!t || !t->isGet) continue;
    const std::vector<std::string> infos = NimblyGetTalentInfos(t->talentId);
    // A talent whose row is absent still adds its line, with cells 7 and 1 empty.
    out += StringFormatArgs(format, Cell(infos, kLineTail), Cell(infos, kLineHead), Attribute(infos, t->attributeNum));
  }
  return out;
}

bool horses::ParseInt(std::string_view text, int32_t& out) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is cut off here; the digit test after it
  // keeps "+-5" from passing as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Stopping short of the end fails too: "12a" gives false, though out already holds 12.
  return ec == std::errc() && end == text.data() + text.size();
}
