#pragma once

// The plant's settings for its purchase orders, in the [Purchase orders] part of rvde.ini.

#include <filesystem>

#include "purchasing/glass_order_fields.h"
#include "session/settings.h"

namespace rvde {

class Session;

/// The plant's customer number at the glass vendor, the first field of every glass row.
inline constexpr TextSetting kGlassCustomerNumber{"giguvendorcustno"};

/// The two accounts of one dealer whose glass carries that dealer's tag, the tag, and the word that tags any
/// account holding it.
inline constexpr AccountList kGlassTaggedAccounts{"gigutaggedaccounts"};
inline constexpr TextSetting kGlassDealerTag{"gigudealertag"};
inline constexpr TextSetting kGlassDealerWord{"gigudealerword"};

/// Where paint orders wait for the paint line: a stored path, read from the folder that holds the data tree's
/// KTR unless it starts at a drive.
inline constexpr TextSetting kPaintOrderFolder{"gpaintpofolder", "Paint\\QMT_Paint_POs\\Waiting\\"};

DealerTags glassDealerTags(const Session& session);

/// The folder of `kPaintOrderFolder`, resolved beside the data tree's KTR; empty gives the installation.
std::filesystem::path paintOrderFolder(const Session& session);

}  // namespace rvde
