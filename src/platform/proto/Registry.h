#pragma once
// The record types of the process, by name: the .proto writer, the oracle tests and the script
// bridge list the record types from here, never from a list kept by hand.
//
// Each library that defines records has one registration call (records::RegisterRecordTypes() and
// the like) that adds the records of its files, named by the NIMBLY_RECORD_UNIT line at the end of
// each file (RecordDefinitions.h). The call is explicit because a static library leaves out the
// objects nothing refers to: records that registered themselves from static initialisers would be
// lost with them. The registry holds only type descriptions, which never change once added.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/proto/Schema.h"

namespace plat::proto {

// One record type of a file, as its NIMBLY_RECORD_IMPL line lists it.
struct RecordUnitEntry {
  const RecordInfo& (*schema)();
  const RecordUnitEntry* next;
};
// A file's record types (the function NIMBLY_RECORD_UNIT defines).
using RecordUnit = const RecordUnitEntry* (*)();

class RecordRegistry {
 public:
  // The registry of this process.
  static RecordRegistry& Process();

  // Adds a record type under its name. Adding a type again changes nothing; another type under a
  // name already taken is refused: false, with error naming the type.
  bool Add(const RecordInfo& info, std::string_view library, std::string* error = nullptr);
  // Adds every record type of the units; stops at the first refusal.
  bool AddUnits(std::string_view library, std::initializer_list<RecordUnit> units, std::string* error = nullptr);

  const RecordInfo* Find(std::string_view name) const;
  // Every registered type, by name; or those of one library.
  std::vector<const RecordInfo*> All() const;
  std::vector<const RecordInfo*> OfLibrary(std::string_view library) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const RecordInfo* info;
    std::string library;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

// A library's registration call: adds the units' record types to the process registry. A name
// taken by another type stops the process at start-up with a message naming the type.
void RegisterRecordTypes(std::string_view library, std::initializer_list<RecordUnit> units);

}  // namespace plat::proto
