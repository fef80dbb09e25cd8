#pragma once

// Building EDT text files: the send to the plant's FTP server, and the file written for a caller.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "edt/edt_text.h"

namespace rvde {

class OpenOrder;
class OrderTables;
class Session;

/// How often a text file is tried before its writing counts as failed.
inline constexpr int kTextFileAttempts = 1000;

/// Writes `text` to `path`, trying again at once after a failure, up to `kTextFileAttempts` times. True at
/// the first attempt that succeeds; false, with no file, when none does.
bool writeTextFileRetried(const std::filesystem::path& path, std::string_view text);

/// ACCOUNT-USER-STAMP: the login's account and user trimmed, inner blanks made "_", in capitals. Without a
/// user it is ACCOUNT-STAMP.
std::string edtSessionName(std::string_view account, std::string_view user, std::string_view stamp);

/// "12/26/2026 01:02:59 PM" now, as the EDT status carries it.
std::string edtStatusTime(const Session& session);

/// The text of one order as a dealer's send writes it: every line's sub-units, stamped "Text File
/// Submission", its status the send's name, its records tagged for `family`.
std::string edtSubmissionText(const OrderTables& tables, const Row& header, std::string_view sendName,
                              const EdtFamily& family = EdtFamily::orders());

/// Asks to go on, writes the order with every line's sub-units into a new folder under TEMP, tagged for the
/// family of the header table open under `headerAlias` ("KXWOM" for the header form), and sends it by FTP
/// with this installation's EDT settings. Answers the file's name, or nothing when the user cancelled or
/// any step failed, after saying why. A file that comes out empty clears the order's EDT marks and stores
/// its header at once.
[[nodiscard]] std::string BuildAndSendEdtTextFile(const OpenOrder& order, std::string_view headerAlias);

/// The same, without a question, for every order of `family`, the tables open under `headerAlias` and its
/// fellows, sub-units only where counted.
[[nodiscard]] std::string BuildAndSendEdtTextFile(const Session& session, const OrderTables& family,
                                                  std::string_view headerAlias);

/// Writes the orders to `path`, their `FREFNO` fields carrying `reference`. True when the whole file was
/// written; a failure leaves no file. An empty path writes nothing and answers false.
[[nodiscard]] bool WriteTransferDataToTextFile(const std::filesystem::path& path,
                                               const std::vector<EdtOrderRows>& orders,
                                               std::string_view reference);

/// The one order, referred to by its dealer order number.
[[nodiscard]] bool WriteTransferDataToTextFile(const std::filesystem::path& path, const OpenOrder& order);

/// A PO or job name made fit for a file name: each of \ / : * ? " < > | becomes "-".
std::string fileNamePart(std::string_view text);

}  // namespace rvde
