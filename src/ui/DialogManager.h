#pragma once
// The story dialogues of the table "guanqiadialog": one row per line, grouped by dialogue key
// ("guanqia") and ordered by "subid"; "zhenying" names the speaker kind ("1" the other side, "2"
// the player in person, "3" narration, anything else the player's side).
//
// A row whose "subid" is not a decimal integer, or that lacks the key or the order, is logged and
// left out; a missing talker or text cell reads as empty.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

enum class NimblyDialogType : int32_t { self = 0, enemy = 1, Me = 2, NoPerson = 3 };

// One line of a dialogue.
class NimblyTalkItem {
 public:
  NimblyTalkItem(int32_t id, NimblyDialogType type, std::string talker, std::string content)
      : type(type), talker(std::move(talker)), content(std::move(content)), id(id) {}

  NimblyDialogType type = NimblyDialogType::self;
  std::string talker;
  std::string content;
  int32_t id = 0;

  int32_t NimblyID() const { return id; }
  void NimblyID(int32_t v) { id = v; }
  NimblyDialogType NimblyDType() const { return type; }
  void NimblyDType(NimblyDialogType v) { type = v; }
  const std::string& NimblyTalker() const { return talker; }
  void NimblyTalker(std::string v) { talker = std::move(v); }
  const std::string& NimblyContent() const { return content; }
};

using NimblyTalkItems = std::vector<std::shared_ptr<NimblyTalkItem>>;

class DialogManager : public SingletonScriptable<DialogManager> {
 public:
  static constexpr const char* GuanQiaDialogTbl = "guanqiadialog";
  static constexpr const char* DialogID = "id";
  static constexpr const char* DialogGuanQia = "guanqia";
  static constexpr const char* DialogSubID = "subid";
  static constexpr const char* DialogZhenYing = "zhenying";
  static constexpr const char* DialogWuJiang = "talker";
  static constexpr const char* DialogContent = "content";

  // The lines of every dialogue key, sorted by id.
  std::map<std::string, NimblyTalkItems> contents;

  // Rebuilds contents from the table (after login).
  void InitDialog();
  // A new list of the key's lines in order (the lines are shared with contents); empty for a key
  // without lines.
  NimblyTalkItems CheckDebateContent(const std::string& key) const;
  std::vector<std::string> keys() const;
  // Deletes the player's seen flag of every dialogue key, then saves the preference store.
  void clearDebateStatus();

  static NimblyDialogType TypeOf(const std::string& zhenying);
};
