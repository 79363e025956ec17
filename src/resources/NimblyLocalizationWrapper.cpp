/*
 * Looks a key up in the dictionary and falls back to a table whose cells may be Base64, decoding
 * them on the way out.
 */
#include "resources/NimblyLocalizationWrapper.h"

#include <optional>

#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "resources/Localization.h"
#include "resources/ResTableContainer.h"

std::string NimblyLocalizationWrapper::getLocalStr(const std::string& key) {
  std::string text = Localization::Localize(key);
  // An answer equal to the key counts as untranslated and sends the lookup on to the table.
  if (!text.empty() && text != key) return text;
  if (auto tbl = ResTableContainer::GetTable(NimblyLocalizationTbl::tblName)) {
    // The cells come back in the order asked for: [0] the value, [1] the Base64 flag.
    if (auto row = tbl->GetRow(key, {NimblyLocalizationTbl::valueName, NimblyLocalizationTbl::isBase64})) {
      const std::string& value = (*row)[0];
      return (*row)[1] == "1" ? FromBase64Str(value) : value;
    }
  }
  return text;
}

std::string NimblyLocalizationWrapper::FromBase64Str(const std::string& str) {
  std::optional<plat::Bytes> bytes = plat::crypto::Base64Decode(str);
  if (!bytes) {
    plat::EngineLog::Error("FromBase64Str: the text is no Base64: " + str);
    return str;
  }
  return std::string(bytes->begin(), bytes->end());
}
