#pragma once
// The non-template halves of the generic record operations: the text-format dump, the JSON tree
// builder and reader, and the difference report of deep equality. The field walking in
// RecordImpl.h calls these, so that record sources need not include the JSON library.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Value.h"

namespace plat::proto {

// Protocol-buffer text format: "name: value" lines, "name {" ... "}" blocks.
class TextOut {
 public:
  explicit TextOut(bool multiline) : multiline_(multiline) {}

  void Name(std::string_view name);  // starts a scalar field: "name: "
  void Open(std::string_view name);  // starts a block: "name {"
  void Close();                      // ends a block
  void End();                        // ends a scalar field

  void Int(int64_t v);
  void Bool(bool v);
  void Float(float v);
  void Double(double v);
  void Text(std::string_view v);  // quoted, escaped; UTF-8 kept readable
  void Bytes(const plat::Bytes& v);  // quoted, every non-printable byte escaped
  void ListBegin() { out_ += '['; first_ = true; }
  void ListItem() { if (!first_) out_ += ", "; first_ = false; }
  void ListEnd() { out_ += ']'; }

  std::string Take();

 private:
  void Indent();
  bool multiline_;
  bool first_ = true;
  bool lineStart_ = true;
  int depth_ = 0;
  std::string out_;
};

// Builds a JSON tree value by value.
class JsonOut {
 public:
  explicit JsonOut(nlohmann::json& root);

  void BeginObject();
  void Key(std::string_view key);  // the next value's key in the current object
  void EndObject();
  void BeginArray();
  void EndArray();

  void Null();
  void Int(int64_t v);
  void Bool(bool v);
  void Float(float v);    // non-finite values as "NaN", "Infinity", "-Infinity"
  void Double(double v);
  void Text(std::string_view v);
  void Bytes(const plat::Bytes& v);  // Base64

 private:
  nlohmann::json& Place();
  nlohmann::json& root_;
  std::vector<nlohmann::json*> stack_;
  std::string key_;
  bool started_ = false;
};

// A position in a JSON tree being read, with its path for error messages. Readers throw
// DecodeError with the path on a value of the wrong type or out of range.
class JsonIn {
 public:
  explicit JsonIn(const nlohmann::json& node) : node_(&node) {}

  bool IsNull() const;
  void ExpectObject() const;
  void ExpectArray() const;
  // The member named key of an object; false when absent (a null member counts as present).
  bool Find(const char* key, JsonIn& out) const;
  size_t Size() const;              // of an array
  JsonIn At(size_t index) const;    // of an array
  // The members of an object, in the object's order.
  std::vector<std::pair<std::string, JsonIn>> Members() const;

  int32_t Int32() const;
  int64_t Int64() const;
  bool Bool() const;
  float Float() const;
  double Double() const;
  std::string Text() const;
  plat::Bytes Bytes() const;

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  JsonIn(const nlohmann::json* node, const JsonIn* parent, std::string seg)
      : node_(node), parent_(parent), seg_(std::move(seg)) {}
  std::string Path() const;
  double Number(double lo, double hi) const;

  const nlohmann::json* node_;
  const JsonIn* parent_ = nullptr;
  std::string seg_;
};

// Where two records first differ: the path ("infos[2].level") and the two values.
struct Difference {
  std::string path;
  std::string left;
  std::string right;
  // Builds a path from the inside out.
  void Prefix(std::string_view segment);
  std::string ToString() const;
};

// Joins texts (in place of chains of +, which GCC 12 misreports under -Wrestrict).
std::string Concat(std::initializer_list<std::string_view> parts);

// Texts of single values for difference reports.
std::string ValueText(int64_t v);
std::string ValueText(bool v);
std::string ValueText(float v);
std::string ValueText(double v);
std::string ValueText(std::string_view v);
std::string ValueText(const plat::Bytes& v);

}  // namespace plat::proto
