/*
 * Reads the glass dealer tags and the paint-order folder from the session's settings at each call
 * and keeps no copy.
 */
#include "purchasing/purchase_order_settings.h"

#include "platform/base/text.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

DealerTags glassDealerTags(const Session& session) {
  const Settings& settings = session.settings();
  return {settings[kGlassTaggedAccounts], settings[kGlassDealerTag], settings[kGlassDealerWord]};
}

std::filesystem::path paintOrderFolder(const Session& session) {
  const std::string stored = trim(session.settings()[kPaintOrderFolder]);
  const Installation& installation = session.installation();
  // A setting of nothing but blanks counts as empty, and the installation's own folder is used.
  if (stored.empty()) return installation.gkesdir;
  const PathResolver paths = installation.paths();
  return paths.resolve(stored, paths.beforeFirstBackslashKtr(session.gdatadir()));
}

}  // namespace rvde
