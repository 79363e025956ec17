/*
 * Converts UnzipHint to and from JSON; reading clears the version first, so a missing or null
 * member leaves it empty.
 */
#include "resources/UpdateRecords.h"

void to_json(nlohmann::json& j, const UnzipHint& h) { j = nlohmann::json{{"version", h.version}}; }

void from_json(const nlohmann::json& j, UnzipHint& h) {
  h.version.clear();
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "UnzipHint is not a JSON object", &j);
  auto it = j.find("version");
  if (it != j.end() && !it->is_null()) it->get_to(h.version);
}
