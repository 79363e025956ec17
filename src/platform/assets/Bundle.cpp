/*
 * Opens a ZIP archive held in memory as an asset bundle and turns its entries into asset objects
 * on demand. Opening parses the index and checks that the entries it names exist; loading picks an
 * index row, reads its entry, decodes it by kind and caches the object under the row's position.
 * The archive reads straight from the bundle's byte buffer, so the buffer has to stay unchanged
 * until the archive is discarded. Failures come back as null or nullopt, with the reason in the
 * error text when the caller passed one.
 */
#include "platform/assets/Bundle.h"

#include <zip.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/JsonDepth.h"
#include "platform/io/Files.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Layout.h"

namespace plat {

using Json = nlohmann::json;

namespace {

std::string Q(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('\'');
  out.append(s);
  out.push_back('\'');
  return out;
}

// Drops each '@', so "icon@2x" becomes "icon2x"; used for the loosest pass of the asset lookup.
std::string WithoutAt(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '@') out.push_back(c);
  return out;
}

std::string ZipErrorText(zip_error_t* e) {
  const char* s = zip_error_strerror(e);
  return s ? s : "unknown ZIP error";
}

// The members of a media entry: optional, of the right type when present.
class Fields {
 public:
  // Keeps a reference to the JSON, which has to outlive this object. A missing key counts as
  // success and leaves the output as it was, so the asset's own default stands.
  Fields(const Json& j, std::string where) : j_(j), where_(std::move(where)) {}
  bool Float(const char* key, float& out) {
    auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_number()) return Fail(key, "a number");
    double v = it->get<double>();
    // Checked before the cast, because converting a double outside float's range is undefined.
    // 1e39 is refused here. The negated form would refuse NaN too.
    if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max())) return Fail(key, "a number in float range");
    out = static_cast<float>(v);
    return true;
  }
  bool Int(const char* key, int32_t& out) {
    auto it = j_.find(key);
    if (it == j_.end()) return true;
    // Goes by how the number is written: 44100 passes, 44100.0 is stored as a floating value and
    // fails.
    if (!it->is_number_integer()) return Fail(key, "a whole number");
    // Unsigned values are compared as unsigned. Read as int64_t, 18446744073709551615 would turn
    // into -1 and pass the range test.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 : (it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                    it->get<int64_t>() > std::numeric_limits<int32_t>::max()))
      return Fail(key, "a 32-bit whole number");
    out = static_cast<int32_t>(it->get<int64_t>());
    return true;
  }
  bool Bool(const char* key, bool& out) {
    auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_boolean()) return Fail(key, "true or false");
    out = it->get<bool>();
    return true;
  }
  bool Text(const char* key, std::string& out) {
    auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_string()) return Fail(key, "a text");
    out = it->get<std::string>();
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  bool Fail(const char* key, const char* what) {
    // Callers chain the getters with &&, so the text kept is that of the first bad member.
    error_ = where_ + ": \"" + key + "\" must be " + what;
    return false;
  }
  const Json& j_;
  std::string where_;
  std::string error_;
};

// Gives a null value on failure. Success always yields an object, so callers can test is_null()
// alone.
Json ParseObject(std::string_view data, const std::string& where, std::string* error) {
  if (!JsonDepthWithinLimit(data, where, error)) return Json();
  // With exceptions switched off, bad input comes back as a discarded value instead of a throw.
  Json j = Json::parse(data.begin(), data.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = where + ": not valid JSON";
    return Json();
  }
  if (!j.is_object()) {
    if (error) *error = where + ": must be a JSON object";
    return Json();
  }
  return j;
}

}  // namespace

// ------------------------------------------------------------------ format

namespace bundle_format {

// One bad row rejects the whole index. Repeated asset names are accepted; the lookup in LoadAsset
// settles which row wins.
std::optional<BundleIndex> ParseIndex(std::string_view json, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<BundleIndex> {
    if (error) *error = std::string("bundle index: ") + why;
    return std::nullopt;
  };
  if (JsonNestingDepth(json) > kMaxJsonDepth) return fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  Json j = Json::parse(json.begin(), json.end(), nullptr, false);
  if (j.is_discarded()) return fail("not valid JSON");
  if (!j.is_object()) return fail("must be a JSON object");
  // An index without "format" is accepted; one that has it must carry exactly the supported
  // version.
  if (auto it = j.find("format"); it != j.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() != kVersion)
      return fail("unsupported \"format\" (this client reads format " + std::to_string(kVersion) + ")");
  }
  BundleIndex index;
  if (auto it = j.find("name"); it != j.end()) {
    if (!it->is_string()) return fail("\"name\" must be a text");
    index.name = it->get<std::string>();
  }
  auto assets = j.find("assets");
  if (assets == j.end() || !assets->is_array()) return fail("\"assets\" must be an array");
  index.assets.reserve(assets->size());
  for (size_t i = 0; i < assets->size(); ++i) {
    const Json& a = (*assets)[i];
    std::string at = "assets[" + std::to_string(i) + "]";
    if (!a.is_object()) return fail(at + " must be an object");
    // The type test has to come before get_ref, which throws when the value is not a string.
    auto name = a.find("name");
    if (name == a.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return fail(at + " needs a non-empty text \"name\"");
    auto kind = a.find("kind");
    if (kind == a.end() || !kind->is_string()) return fail(at + " needs a text \"kind\"");
    auto k = AssetKindFromName(kind->get_ref<const std::string&>());
    if (!k) return fail(at + ": unknown kind " + Q(kind->get_ref<const std::string&>()));
    auto entry = a.find("entry");
    if (entry == a.end() || !entry->is_string() || entry->get_ref<const std::string&>().empty())
      return fail(at + " needs a non-empty text \"entry\"");
    index.assets.push_back(BundleIndexEntry{name->get<std::string>(), *k, entry->get<std::string>()});
  }
  return index;
}

// Writes what ParseIndex reads, indented by one space. The default JSON object sorts its keys, so
// "assets" comes first in the text. dump throws if a name is not valid UTF-8.
std::string WriteIndex(const BundleIndex& index) {
  Json j;
  j["format"] = kVersion;
  j["name"] = index.name;
  Json assets = Json::array();
  for (const auto& a : index.assets) assets.push_back(Json{{"name", a.name}, {"kind", AssetKindName(a.kind)}, {"entry", a.entry}});
  j["assets"] = std::move(assets);
  return j.dump(1);
}

// Text and template assets take the entry's raw bytes; the other kinds are JSON objects. For the
// plain media kinds all members are optional, so {} decodes to an asset with default values, while
// an empty entry fails as invalid JSON.
std::shared_ptr<Asset> DecodeAsset(const BundleIndexEntry& e, std::string_view data, std::string* error) {
  const std::string where = std::string(AssetKindName(e.kind)) + " " + Q(e.name);
  // The bytes are copied without checking, so an empty entry or one that is not UTF-8 is a valid
  // text asset.
  if (e.kind == AssetKind::Text) return std::make_shared<TextAsset>(e.name, std::string(data));
  if (e.kind == AssetKind::Template) {
    std::string why;
    auto layout = ui::LayoutTemplate::Parse(data, e.name, &why);
    if (!layout) {
      if (error) *error = where + ": " + why;
      return nullptr;
    }
    return std::make_shared<TemplateAsset>(e.name, std::move(layout));
  }

  Json j = ParseObject(data, where, error);
  if (j.is_null()) return nullptr;
  Fields f(j, where);
  std::shared_ptr<Asset> made;
  bool ok = true;
  switch (e.kind) {
    case AssetKind::AudioClip: {
      auto a = std::make_shared<AudioClipAsset>(e.name);
      ok = f.Float("length", a->length) && f.Int("frequency", a->frequency) && f.Int("channels", a->channels);
      made = a;
      break;
    }
    case AssetKind::AnimationClip: {
      auto a = std::make_shared<AnimationClipAsset>(e.name);
      std::string wrap;
      ok = f.Float("length", a->length) && f.Float("frameRate", a->frameRate) && f.Text("wrapMode", wrap);
      // An absent or empty "wrapMode" leaves the clip's default mode; an unknown name fails the
      // whole asset.
      if (ok && !wrap.empty()) {
        auto m = WrapModeFromName(wrap);
        if (!m) {
          if (error) *error = where + ": unknown \"wrapMode\" " + Q(wrap);
          return nullptr;
        }
        a->wrapMode = *m;
      }
      made = a;
      break;
    }
    case AssetKind::Sprite: {
      auto a = std::make_shared<SpriteAsset>(e.name);
      ok = f.Int("width", a->width) && f.Int("height", a->height);
      made = a;
      break;
    }
    case AssetKind::Atlas: {
      auto atlas = std::make_shared<ui::Atlas>(e.name);
      // An atlas without "sprites" is valid and stays empty.
      if (auto it = j.find("sprites"); it != j.end()) {
        if (!it->is_array()) {
          if (error) *error = where + ": \"sprites\" must be an array";
          return nullptr;
        }
        for (size_t i = 0; i < it->size() && ok; ++i) {
          const Json& s = (*it)[i];
          std::string at = where + " sprites[" + std::to_string(i) + "]";
          // contains comes first because operator[] on a const object requires the key to exist.
          if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            if (error) *error = at + " needs a text \"name\"";
            return nullptr;
          }
          // Each sprite gets its own reader so errors name its position, as in: atlas 'ui'
          // sprites[2]: "width" must be a whole number. Its error lives in sf, not f, so failures
          // return at once instead of going through ok.
          Fields sf(s, at);
          int32_t w = 0, h = 0;
          if (!sf.Int("width", w) || !sf.Int("height", h)) {
            if (error) *error = sf.error();
            return nullptr;
          }
          atlas->AddSprite(s["name"].get<std::string>(), w, h);
        }
      }
      made = std::make_shared<AtlasAsset>(e.name, std::move(atlas));
      break;
    }
    case AssetKind::Texture: {
      auto info = std::make_shared<ui::TextureInfo>();
      info->name = e.name;
      // Writes into the shared record directly. On failure the asset made from it below is dropped
      // by the check after the switch.
      ok = f.Int("width", info->width) && f.Int("height", info->height);
      made = std::make_shared<TextureAsset>(e.name, std::move(info));
      break;
    }
    case AssetKind::Material: {
      auto a = std::make_shared<MaterialAsset>(e.name);
      ok = f.Text("shader", a->shader) && f.Text("texture", a->texture);
      made = a;
      break;
    }
    case AssetKind::Font: {
      auto a = std::make_shared<FontAsset>(e.name);
      ok = f.Int("size", a->size);
      made = a;
      break;
    }
    case AssetKind::Particle: {
      auto a = std::make_shared<ParticleAsset>(e.name);
      ok = f.Float("duration", a->duration) && f.Bool("loop", a->loop);
      made = a;
      break;
    }
    case AssetKind::Manifest: {
      auto m = std::make_shared<BundleManifest>(e.name);
      // Unlike the media members, "bundles" is required: a manifest without it is an error, not an
      // empty manifest.
      auto it = j.find("bundles");
      if (it == j.end() || !it->is_object()) {
        if (error) *error = where + ": \"bundles\" must be an object";
        return nullptr;
      }
      for (auto b = it->begin(); b != it->end(); ++b) {
        if (!b->is_array()) {
          if (error) *error = where + ": the dependencies of " + Q(b.key()) + " must be an array";
          return nullptr;
        }
        std::vector<std::string> deps;
        for (const Json& d : *b) {
          if (!d.is_string()) {
            if (error) *error = where + ": the dependencies of " + Q(b.key()) + " must be texts";
            return nullptr;
          }
          // Dependency names are not checked against the manifest's keys; one without a row of its
          // own is later treated as having no dependencies.
          deps.push_back(d.get<std::string>());
        }
        m->SetDependencies(b.key(), std::move(deps));
      }
      made = m;
      break;
    }
    // Both kinds returned before the switch; they are listed so that it names all kinds.
    case AssetKind::Text:
    case AssetKind::Template: break;
  }
  // Shared exit for the cases that read their members through f.
  if (!ok) {
    if (error) *error = f.error();
    return nullptr;
  }
  return made;
}

}  // namespace bundle_format

// ------------------------------------------------------------------ Bundle

std::shared_ptr<Bundle> Bundle::OpenFile(const std::string& path, std::string* error) {
  std::string why;
  auto bytes = Files::ReadAll(path, &why);
  if (!bytes) {
    if (error) *error = "bundle file " + Q(path) + " cannot be read: " + why;
    return nullptr;
  }
  // The path goes along as the label that later error texts quote.
  return OpenBytes(std::move(*bytes), path, error);
}

std::shared_ptr<Bundle> Bundle::OpenBytes(std::string bytes, std::string label, std::string* error) {
  std::shared_ptr<Bundle> b(new Bundle());
  // Set before the first failure can occur, because fail quotes the label.
  b->path_ = std::move(label);
  b->bytes_ = std::move(bytes);
  auto fail = [&](const std::string& why) -> std::shared_ptr<Bundle> {
    if (error) *error = "bundle " + Q(b->path_) + ": " + why;
    return nullptr;
  };

  if (b->bytes_.empty()) return fail("the file is empty, not a bundle");
  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 tells libzip not to free the buffer. It does not copy it either, so the bytes are moved
  // into the bundle first and must not change while the archive is open.
  zip_source_t* src = zip_source_buffer_create(b->bytes_.data(), b->bytes_.size(), 0, &ze);
  if (!src) {
    std::string why = ZipErrorText(&ze);
    zip_error_fini(&ze);
    return fail(why);
  }
  // ZIP_CHECKCONS asks libzip for stricter consistency checks on opening, so a damaged archive is
  // more likely to fail here than during a load.
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
  if (!za) {
    std::string why = ZipErrorText(&ze);
    zip_error_fini(&ze);
    // A failed open leaves the source with the caller, so it has to be freed here.
    zip_source_free(src);
    return fail("not a readable ZIP archive (" + why + ")");
  }
  zip_error_fini(&ze);
  // From this point the destructor discards the archive, so the failure returns below need no
  // cleanup of their own.
  b->archive_ = za;  // owns src from here on

  std::string why;
  // Looked up separately so that a ZIP without an index gets its own message instead of a general
  // read error.
  if (zip_name_locate(za, bundle_format::kIndexEntry, 0) < 0)
    return fail(std::string("the archive holds no index (") + bundle_format::kIndexEntry + ")");
  auto text = b->ReadEntry(bundle_format::kIndexEntry, &why);
  if (!text) return fail(why);
  auto index = bundle_format::ParseIndex(*text, &why);
  if (!index) return fail(why);
  // Finds a missing entry at opening rather than at some later load. Only presence is checked; the
  // content is first read when the asset is loaded.
  for (const auto& a : index->assets)
    if (zip_name_locate(za, a.entry.c_str(), 0) < 0)
      return fail("the index names the entry " + Q(a.entry) + " (asset " + Q(a.name) + ") that the archive does not hold");
  b->index_ = std::move(*index);
  return b;
}

Bundle::~Bundle() {
  // Discarding closes the archive without writing. The byte buffer is still there, since members
  // are destroyed after this body has run.
  if (archive_) zip_discard(archive_);
}

// Returns the whole uncompressed entry or nothing; content read before a failure is thrown away.
std::optional<std::string> Bundle::ReadEntry(const std::string& entry, std::string* error) {
  if (!archive_) {
    if (error) *error = "the bundle is unloaded";
    return std::nullopt;
  }
  // Without flags the entry name must match exactly, case included. The tolerant matching of asset
  // names happens in LoadAsset, not here.
  zip_int64_t at = zip_name_locate(archive_, entry.c_str(), 0);
  if (at < 0) {
    if (error) *error = "no entry " + Q(entry);
    return std::nullopt;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  // libzip marks which fields it filled in, so the size may be used only when its bit is set.
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(at), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    if (error) *error = "entry " + Q(entry) + ": " + zip_strerror(archive_);
    return std::nullopt;
  }
  // Tested on the recorded uncompressed size before memory is reserved for it.
  if (st.size > bundle_format::kMaxEntryBytes) {
    if (error) *error = "entry " + Q(entry) + " is too large (" + std::to_string(st.size) + " bytes)";
    return std::nullopt;
  }
  zip_file_t* f = zip_fopen_index(archive_, static_cast<zip_uint64_t>(at), 0);
  if (!f) {
    if (error) *error = "entry " + Q(entry) + ": " + zip_strerror(archive_);
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.size));
  char buf[16384];
  bool failed = false;
  std::string why;
  for (;;) {
    // Returns at most one buffer's worth, 0 at the end and a negative number on error. An entry of
    // 40000 bytes takes at least three reads, for example 16384, 16384 and 7232.
    zip_int64_t n = zip_fread(f, buf, sizeof buf);
    if (n < 0) {
      failed = true;
      why = zip_file_strerror(f);
      break;
    }
    if (n == 0) break;
    // Guards against an entry that unpacks to more than it recorded. The test precedes the append,
    // so the text never grows past the limit. The message holds because the recorded size was
    // already within that limit.
    if (out.size() + static_cast<size_t>(n) > bundle_format::kMaxEntryBytes) {
      failed = true;
      why = "larger than its recorded size";
      break;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  // Runs after failed reads too, so the handle is not leaked. Its own error counts only if reading
  // went well, which keeps the first reason.
  int closed = zip_fclose(f);
  if (!failed && closed != 0) {
    failed = true;
    zip_error_t ze;
    zip_error_init_with_code(&ze, closed);
    why = ZipErrorText(&ze);
    zip_error_fini(&ze);
  }
  if (!failed && out.size() != st.size) {
    failed = true;
    why = "shorter than its recorded size";
  }
  if (failed) {
    if (error) *error = "entry " + Q(entry) + " cannot be read: " + why;
    return std::nullopt;
  }
  return out;
}

// Ignores ASCII case but, unlike LoadAsset, not '@': with "icon@2x" in the index, "icon2x" can be
// loaded although this returns false. The index outlives Unload, so the answer stays the same
// afterwards.
bool Bundle::Contains(std::string_view assetName) const {
  for (const auto& a : index_.assets)
    if (plat::EqualsIgnoreCaseAscii(a.name, assetName)) return true;
  return false;
}

std::vector<std::string> Bundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  out.reserve(index_.assets.size());
  // These are the entry paths inside the archive, not the names that LoadAsset matches.
  for (const auto& a : index_.assets) out.push_back(a.entry);
  return out;
}

// Expects i to be within the index and the archive to be open unless the object is cached.
// Repeated loads of a row share one object. A failure is not remembered, so the next call reads
// the entry again.
std::shared_ptr<Asset> Bundle::LoadAt(size_t i, std::string* error) {
  if (auto it = loadedObjects_.find(i); it != loadedObjects_.end()) return it->second;
  const BundleIndexEntry& e = index_.assets[i];
  std::string why;
  auto data = ReadEntry(e.entry, &why);
  if (!data) {
    if (error) *error = "bundle " + Q(path_) + ": asset " + Q(e.name) + ": " + why;
    return nullptr;
  }
  auto obj = bundle_format::DecodeAsset(e, *data, &why);
  if (!obj) {
    if (error) *error = "bundle " + Q(path_) + ": " + why;
    return nullptr;
  }
  // Takes the name written in the index, which may be empty, and not the path or label the bundle
  // was opened with.
  obj->SetBundleName(index_.name);
  loadedObjects_[i] = obj;
  return obj;
}

// Searches in three passes, each looser than the last: exact name, then ignoring case, then also
// ignoring '@'. With rows "Icon" and "icon", asking for "icon" gives the second row although the
// first would match without case. Within a pass the first fitting row in index order wins.
std::shared_ptr<Asset> Bundle::LoadAsset(std::string_view assetName, const std::type_info* type, std::string* error) {
  if (!archive_) {
    if (error) *error = "bundle " + Q(path_) + " is unloaded";
    return nullptr;
  }
  // The class must match exactly, so asking for the base class Asset fits no row; a null type
  // accepts all kinds. The test is part of each pass, so an exact name of the wrong kind does not
  // hide a looser match of the right one.
  auto fits = [&](const BundleIndexEntry& e) { return !type || AssetTypeOf(e.kind) == *type; };
  std::optional<size_t> pick;
  for (size_t i = 0; i < index_.assets.size() && !pick; ++i)
    if (index_.assets[i].name == assetName && fits(index_.assets[i])) pick = i;
  for (size_t i = 0; i < index_.assets.size() && !pick; ++i)
    if (plat::EqualsIgnoreCaseAscii(index_.assets[i].name, assetName) && fits(index_.assets[i])) pick = i;
  for (size_t i = 0; i < index_.assets.size() && !pick; ++i)
    if (plat::EqualsIgnoreCaseAscii(WithoutAt(index_.assets[i].name), WithoutAt(assetName)) && fits(index_.assets[i])) pick = i;
  if (!pick) {
    if (error)
      *error = "bundle " + Q(path_) + " holds no asset " + Q(assetName) +
               (type ? std::string(" of type ") + DemangledName(type->name()) : std::string());
    return nullptr;
  }
  return LoadAt(*pick, error);
}

// One failing asset does not stop the rest: the result holds those that loaded, in index order. An
// empty result can therefore mean an empty bundle, an unloaded one or failures throughout, and the
// error text tells them apart.
std::vector<std::shared_ptr<Asset>> Bundle::LoadAllAssets(std::string* error) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!archive_) {
    if (error) *error = "bundle " + Q(path_) + " is unloaded";
    return out;
  }
  std::string errors;
  for (size_t i = 0; i < index_.assets.size(); ++i) {
    std::string why;
    if (auto a = LoadAt(i, &why))
      out.push_back(std::move(a));
    else
      errors += (errors.empty() ? "" : "; ") + why;
  }
  // Written on success too, so an empty text means that all assets loaded. The reasons are joined
  // with "; ".
  if (error) *error = errors;
  return out;
}

// With true, loaded objects read as gone even for those who still hold them. With false, the
// bundle merely drops its own references and the objects live on with their holders. Calling it
// again does nothing more.
void Bundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects)
    for (auto& [i, obj] : loadedObjects_) obj->Release();
  loadedObjects_.clear();
  // Has to precede clearing the bytes, which the open archive still reads from. The null pointer
  // afterwards is what the load methods test for, and it keeps the destructor from discarding
  // twice.
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  bytes_.clear();
  // clear alone keeps the capacity; this asks for the archive's memory to be given back while the
  // bundle object remains.
  bytes_.shrink_to_fit();
}

}  // namespace plat
