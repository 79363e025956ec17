#pragma once
// The lines the generals of the main city say, from the table "dialog" by the general's display
// name, and the picks of speaker and line that avoid saying the same general or the same text
// twice in a row. The random source is injected (the engine's unseeded generator by default).
//
// A pick is uniform among the candidates that differ from the last pick; when every candidate
// equals it (duplicate names or texts), any candidate is taken, so a pick always ends.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

// One line: its text and the full name of its voice asset (may be empty).
struct NimblySayContent {
  std::string content;
  std::string dubbing;
};

class NimblyMainDialogManager : public SingletonScriptable<NimblyMainDialogManager> {
 public:
  static constexpr const char* kTable = "dialog";
  static constexpr const char* kId = "id";
  static constexpr const char* kWuJiang = "wujiang";
  static constexpr const char* kContent = "content";
  static constexpr const char* kDubbing = "dubbing";
  // The localisation key whose text names the speaker of the fallback lines.
  static constexpr const char* kDefaultKey = "default";
  // A whole number in [min, max).
  using RandomRange = std::function<int(int min, int max)>;

  bool hasSayHello = false;
  std::string lastWuJiang;
  std::map<std::string, std::vector<std::shared_ptr<NimblySayContent>>> contents;
  std::shared_ptr<NimblySayContent> lastContent;
  RandomRange randomRange;

  bool HasSayHello() const { return hasSayHello; }
  void SayHello() { hasSayHello = true; }
  // The next speaker; empty text (nothing changed) for no names.
  std::string CheckSayWuJiang(const std::vector<std::string>& wuJiangs);
  // A line for the display name, else for the fallback speaker; none without either.
  std::shared_ptr<NimblySayContent> CheckContent(const std::string& wuJiangName);
  std::string CheckSayContent(const std::string& wuJiangName);
  std::string CheckDubbing(const std::string& wuJiangName);
  // Reads the table again (also the creation step).
  void LoadTable();

 protected:
  void AfterCreate() override;

 private:
  // An index in [0, n), from the random source, kept inside the range.
  size_t Draw(size_t n) const;
};
