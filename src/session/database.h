#pragma once

#include <filesystem>
#include <string>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

class Session;

/// What kind of database is in use, and its system settings.
struct Database {
  bool gplantdatabase = false;

  /// The second firm's.
  bool gveskindatabase = false;
  bool gsalesdatabase = false;

  /// "VLM" or "CRV" at a plant.
  std::string gplantcode;

  /// In capitals and with a blank after it, to stand in front of captions. Empty except at a plant.
  std::string gplantcity;

  /// For how many seconds an opening of `kes` is tried again.
  int gwaitforlock = 10;

  /// 1 when EDT orders from sub-accounts are allowed, 2 when not.
  int gallowedt = 2;

  /// The FTP wait in seconds, parts of one included, and its pacing in bytes a second.
  Decimal gvl_space = 1;
  int grv_space = 50000;

  /// How EDT orders are sent: "text", "email" or "manual".
  std::string gcompmeth;

  /// The plant's completion date.
  Date gcompldate;

  /// Whether quotes take every pricing change, and not only once they are converted.
  bool gupdatediscountchanges = false;

  bool isPlantOrSecondFirm() const { return gplantdatabase || gveskindatabase; }
  bool isDealer() const { return !isPlantOrSecondFirm() && !gsalesdatabase; }
};

/// Closes the session's tables and makes `folder` its data directory. Every table, the counters and the
/// report, ship and hold folders follow.
void useDatabase(Session& session, const std::filesystem::path& folder);

/// Reads the kind and the settings from `kes`, storing back what is out of range. At a plant it also applies
/// the plant's switches and makes its folders. `programDate` is recorded when no later program has run here.
void readSystemSettings(Session& session, DateTime programDate = {});

}  // namespace rvde
