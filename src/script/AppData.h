#pragma once
// The script data store: a native map of game data that the companion script "AppData" decodes
// and files. A key without a dot names a class (a single value); "class.item" names an item of a
// class (an item map). Changes are announced on the event bus: SysMsgDef::Notify_ItemDataChanged
// (5) with the text array [class, item], SysMsgDef::Notify_SingleDataChanged (6) with the class.
//
// The script runs in the store's private environment (the store under "self"); it must define
// "doInit", "addSingleData"(class, bytes) and "addItem"(class, item, bytes). A failure of the
// script or of the entry is logged with its key and otherwise dropped: the store keeps what it had
// and sends no event. The data are emptied only by clear() (the logout's per-account reset).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Value.h"
#include "platform/lua/Vm.h"

namespace Client::Library {

struct OpType {
  static constexpr int32_t opType_Update = 0;
  static constexpr int32_t opType_Add = 1;
  static constexpr int32_t opType_Remove = 2;
};

// One change: a key, the encoded record and the kind of change.
struct DataItem {
  std::string key;
  plat::Bytes data;
  int32_t opType = OpType::opType_Update;
};

class AppData : public SingletonBehaviour<AppData> {
 public:
  static constexpr const char* kObjectName = "AppData";
  static constexpr const char* kScript = "AppData";

  // An entry: a single value, or an item map in the order its items came.
  struct Entry {
    bool isItemMap = false;
    plat::Value value;
    std::vector<std::pair<std::string, plat::Value>> items;
  };

  plat::lua::Handle scriptEnv;
  bool hasLuaScript = false;

  void updateValue(const std::string& key, const std::optional<plat::Bytes>& val, int32_t opType);
  void addData(const std::string& clsName, const plat::Value& val);
  void addDataItem(const std::string& clsName, const std::string& itemName, const plat::Value& val);
  bool isValueLoaded(const std::string& clsName) const;
  std::optional<plat::Value> checkData(const std::string& clsName) const;
  std::optional<plat::ValueArray> checkAllItems(const std::string& clsName) const;
  std::optional<plat::Value> checkItem(const std::string& clsName, const std::string& itemId) const;
  void clear() { dataMap.clear(); }

  // The data in the order the classes came (tests, dumps).
  const std::vector<std::pair<std::string, Entry>>& data() const { return dataMap; }

  void SetUp() override;

 private:
  Entry* Find(const std::string& clsName);
  const Entry* Find(const std::string& clsName) const;
  // Calls the script's function `name`; false (logged with the key) when it is missing or fails.
  template <class... A>
  bool CallScript(const char* name, const std::string& key, A... args);

  std::vector<std::pair<std::string, Entry>> dataMap;
};

}  // namespace Client::Library
