#include "platform/widgets/LayoutFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/widgets/Layout.h"

namespace plat::ui {

using nlohmann::json;

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColor(const std::string& s, Color& out) {
  if (s.size() != 6 && s.size() != 8) return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < s.size(); i += 2) {
    int a = Hex(s[i]), b = Hex(s[i + 1]);
    if (a < 0 || b < 0) return false;
    ch[i / 2] = static_cast<float>(a * 16 + b) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// ------------------------------------------------------------------ reader

FieldReader::FieldReader(const json& entry, LayoutBuild& build, SceneObject* node, std::string where)
    : entry_(entry), build_(build), node_(node), where_(std::move(where)) {}

void FieldReader::Fail(const std::string& what) const { throw LayoutError(where_ + ": " + what); }

const json* FieldReader::Take(const char* key) {
  auto it = entry_.find(key);
  if (it == entry_.end()) return nullptr;
  read_.emplace_back(key);
  return &*it;
}

std::vector<std::string> FieldReader::Keys() const {
  std::vector<std::string> out;
  for (auto it = entry_.begin(); it != entry_.end(); ++it)
    if (it.key() != "type" && it.key() != "enabled") out.push_back(it.key());
  return out;
}

std::vector<std::string> FieldReader::Unread() const {
  std::vector<std::string> out;
  for (auto& k : Keys())
    if (std::find(read_.begin(), read_.end(), k) == read_.end()) out.push_back(k);
  return out;
}

bool FieldReader::Read(const char* key, bool& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_boolean()) Fail("field " + Quote(key) + " must be true or false");
  out = v->get<bool>();
  return true;
}

bool FieldReader::Read(const char* key, int& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (v->is_number_integer()) {
    auto n = v->get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) Fail("field " + Quote(key) + " is out of range");
    out = static_cast<int>(n);
    return true;
  }
  if (v->is_number_float()) {
    double d = v->get<double>();
    if (std::floor(d) == d && d >= INT32_MIN && d <= INT32_MAX) {
      out = static_cast<int>(d);
      return true;
    }
  }
  Fail("field " + Quote(key) + " must be a whole number");
}

bool FieldReader::Read(const char* key, float& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_number()) Fail("field " + Quote(key) + " must be a number");
  double d = v->get<double>();
  if (!std::isfinite(d)) Fail("field " + Quote(key) + " must be a finite number");
  out = static_cast<float>(d);
  return true;
}

bool FieldReader::Read(const char* key, std::string& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_string()) Fail("field " + Quote(key) + " must be a text");
  out = v->get<std::string>();
  return true;
}

namespace {
template <size_t N>
void ReadFloats(const FieldReader& r, const json& v, const char* key, float (&out)[N]) {
  if (!v.is_array() || v.size() != N) r.Fail("field '" + std::string(key) + "' must be an array of " + std::to_string(N) + " numbers");
  for (size_t i = 0; i < N; ++i) {
    if (!v[i].is_number()) r.Fail("field '" + std::string(key) + "' must be an array of " + std::to_string(N) + " numbers");
    out[i] = static_cast<float>(v[i].get<double>());
  }
}
}  // namespace

bool FieldReader::Read(const char* key, Vec2& out) {
  const json* v = Take(key);
  if (!v) return false;
  float f[2];
  ReadFloats(*this, *v, key, f);
  out = {f[0], f[1]};
  return true;
}

bool FieldReader::Read(const char* key, Vec3& out) {
  const json* v = Take(key);
  if (!v) return false;
  float f[3];
  ReadFloats(*this, *v, key, f);
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldReader::Read(const char* key, Vec4& out) {
  const json* v = Take(key);
  if (!v) return false;
  float f[4];
  ReadFloats(*this, *v, key, f);
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool FieldReader::Read(const char* key, Color& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_string() || !ParseHexColor(v->get<std::string>(), out))
    Fail("field " + Quote(key) + " must be a colour \"rrggbb\" or \"rrggbbaa\"");
  return true;
}

bool FieldReader::Read(const char* key, AnimationCurve& out) {
  const json* v = Take(key);
  if (!v) return false;
  if (!v->is_array()) Fail("field " + Quote(key) + " must be an array of keys [time, value, inTangent, outTangent]");
  std::vector<Keyframe> keys;
  for (auto& k : *v) {
    float f[4];
    ReadFloats(*this, k, key, f);
    keys.push_back({f[0], f[1], f[2], f[3]});
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

bool FieldReader::ReadName(const char* key, const std::vector<std::string_view>& names, int& index) {
  const json* v = Take(key);
  if (!v) return false;
  std::string list;
  for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  if (v->is_string()) {
    auto s = v->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        index = static_cast<int>(i);
        return true;
      }
    Fail("field " + Quote(key) + ": unknown value " + Quote(s) + " (one of " + list + ")");
  }
  Fail("field " + Quote(key) + " must be one of " + list);
}

void FieldReader::ReadRef(const char* key, std::function<void(SceneObject*)> apply) {
  const json* v = Take(key);
  if (!v) return;
  if (v->is_null()) return;
  if (!v->is_string()) Fail("field " + Quote(key) + " must be a node path");
  std::string path = v->get<std::string>();
  std::string where = where_ + ": field " + Quote(key);
  LayoutBuild* b = &build_;
  build_.Defer([b, path, where, apply = std::move(apply)] {
    SceneObject* o = b->Resolve(path);
    if (!o) throw LayoutError(where + ": no node " + Quote(path));
    apply(o);
  });
}

void FieldReader::ReadRefList(const char* key, std::function<void(std::vector<SceneObject*>)> apply,
                              std::function<const char*(SceneObject*)> check) {
  const json* v = Take(key);
  if (!v) return;
  if (!v->is_array()) Fail("field " + Quote(key) + " must be an array of node paths");
  std::vector<std::string> paths;
  for (auto& p : *v) {
    if (!p.is_string()) Fail("field " + Quote(key) + " must be an array of node paths");
    paths.push_back(p.get<std::string>());
  }
  std::string where = where_ + ": field " + Quote(key);
  LayoutBuild* b = &build_;
  build_.Defer([b, paths, where, apply = std::move(apply), check = std::move(check)] {
    std::vector<SceneObject*> nodes;
    for (size_t i = 0; i < paths.size(); ++i) {
      SceneObject* o = b->Resolve(paths[i]);
      if (!o) throw LayoutError(where + " [" + std::to_string(i) + "]: no node " + Quote(paths[i]));
      if (check)
        if (const char* missing = check(o))
          throw LayoutError(where + " [" + std::to_string(i) + "]: node " + Quote(paths[i]) + " has no " + missing);
      nodes.push_back(o);
    }
    apply(std::move(nodes));
  });
}

void FieldReader::ReadNotifications(const char* key, NotificationList& list) {
  const json* v = Take(key);
  if (!v) return;
  const char* shape = " must be an array of {\"target\": node path, \"method\": name}";
  if (!v->is_array()) Fail("field " + Quote(key) + shape);
  NotificationList* out = &list;
  for (size_t i = 0; i < v->size(); ++i) {
    const json& n = (*v)[i];
    if (!n.is_object() || !n.contains("method") || !n["method"].is_string() || n["method"].get<std::string>().empty())
      Fail("field " + Quote(key) + shape);
    for (auto it = n.begin(); it != n.end(); ++it)
      if (it.key() != "target" && it.key() != "method") Fail("field " + Quote(key) + ": unknown key " + Quote(it.key()));
    std::string path = n.contains("target") ? (n["target"].is_string() ? n["target"].get<std::string>() : "\x01") : ".";
    if (path == "\x01") Fail("field " + Quote(key) + shape);
    std::string method = n["method"].get<std::string>();
    std::string where = where_ + ": field " + Quote(key) + " [" + std::to_string(i) + "]";
    LayoutBuild* b = &build_;
    build_.Defer([b, path, method, where, out] {
      SceneObject* o = b->Resolve(path);
      if (!o) throw LayoutError(where + ": no node " + Quote(path));
      out->Add(Notification::Message(o, method));
    });
  }
}

// ------------------------------------------------------------------ writer

FieldWriter::FieldWriter(json& entry, const LayoutExport& ex) : entry_(entry), ex_(ex) {}

double FieldWriter::Number(float v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

std::string FieldWriter::HexColor(Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  char buf[16];
  if (b(c.a) == 255)
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  else
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

void FieldWriter::Write(const char* key, bool v, bool def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, int v, int def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, float v, float def) {
  if (v != def) entry_[key] = Number(v);
}
void FieldWriter::Write(const char* key, const std::string& v, const std::string& def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, Vec2 v, Vec2 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y)});
}
void FieldWriter::Write(const char* key, Vec3 v, Vec3 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y), Number(v.z)});
}
void FieldWriter::Write(const char* key, Vec4 v, Vec4 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y), Number(v.z), Number(v.w)});
}
void FieldWriter::Write(const char* key, Color v, Color def) {
  if (HexColor(v) != HexColor(def)) entry_[key] = HexColor(v);
}
void FieldWriter::Write(const char* key, const AnimationCurve& v, const AnimationCurve& def) {
  if (v == def) return;
  json keys = json::array();
  for (auto& k : v.keys())
    keys.push_back(json::array({Number(k.time), Number(k.value), Number(k.inTangent), Number(k.outTangent)}));
  entry_[key] = keys;
}

void FieldWriter::WriteName(const char* key, std::string_view name) { entry_[key] = std::string(name); }

void FieldWriter::WriteRef(const char* key, const SceneObject* target) {
  if (!target) return;
  std::string p = ex_.PathOf(target);
  if (!p.empty()) entry_[key] = p;
}

void FieldWriter::WriteRefList(const char* key, const std::vector<SceneObject*>& targets) {
  json arr = json::array();
  for (auto* t : targets) {
    std::string p = t ? ex_.PathOf(t) : std::string();
    if (!p.empty()) arr.push_back(p);
  }
  entry_[key] = arr;
}

void FieldWriter::WriteNotifications(const char* key, const NotificationList& list) {
  json arr = json::array();
  for (auto& n : list.items()) {
    if (!n.isMessage()) continue;
    const SceneObject* target = n.object ? n.object.get() : (n.component ? n.component->sceneObject() : nullptr);
    std::string p = target ? ex_.PathOf(target) : std::string();
    if (p.empty()) continue;
    json e = {{"method", n.method}};
    if (p != ".") e["target"] = p;
    arr.push_back(e);
  }
  if (!arr.empty()) entry_[key] = arr;
}

}  // namespace plat::ui
