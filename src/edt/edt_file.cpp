/*
 * Turns orders into EDT text, writes it to disk with retries and, for the two sends, uploads the
 * file by FTP. A send rests on one `Send` object, which fixes the session name, file name and
 * folder that its steps share: the folder is made, the text built, then written, then uploaded. A
 * step that fails after the text is built tells the user and ends the send with an empty name. The
 * `WriteTransferDataToTextFile` pair stops at the file and answers only true or false.
 */
#include "edt/edt_file.h"

#include <optional>

#include "edt/ftp_upload.h"
#include "orders/edt_selection.h"
#include "orders/please_wait.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/commit.h"
#include "session/credentials.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kEdtTitle = " Electronic Data Transfer";
constexpr std::string_view kPersists =
    "Please try again. If the problem persists then submit this order by fax or email and report this issue "
    "to the Quellmont Window Company for resolution.\r";

std::string loginPart(std::string_view name) {
  return upper(replaceAll(trim(name), " ", "_"));
}

// Two answers end the loop: yes to the transfer, or yes to cancelling it. A no to both questions
// asks the first one again.
bool confirmsSession(Prompts& prompts, const std::string& sessionName) {
  const std::string question = "Your Dealer EDT Time Stamp for this EDT session is: \r\r" + sessionName +
                               "\r\rContinue and transfer this order via EDT?\r";
  while (!prompts.confirm(std::string(kEdtTitle), question)) {
    if (prompts.confirm("Cancel EDT Submission", "Are you sure you want to cancel this EDT submission?",
                        Answer::Yes, Icon::Stop)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool writeTextFileRetried(const std::filesystem::path& path, std::string_view text) {
  for (int attempt = 1; attempt <= kTextFileAttempts; ++attempt) {
    try {
      // Inside the `try`, so a folder that cannot be made counts as a failed attempt and is tried
      // again with the file.
      if (path.has_parent_path()) makeFolder(path.parent_path());
      writeFile(path, text);
      return true;
    } catch (const FileError&) {
      // Tried again at once: a file held for a moment by another program is often free at the next try.
    }
  }
  // A failed write may leave part of the text behind, which must not pass for a whole file. If
  // erasing fails too, the answer is still false.
  try {
    eraseFile(path);
  } catch (const FileError&) {
  }
  return false;
}

namespace {

/// The server in force replaces a stored one that differs, and is stored back.
FtpLogin edtAccount(const Session& session) {
  Table settings = session.open(rvedt::table);
  const std::optional<Row> first = settings.rows().first();
  // Without a settings row the login is empty, and `upload` still goes on with it.
  if (!first) return {};
  CredentialRow row = CredentialRow::ofEdt(session.settings(), *first);
  // The user name loses all its blanks, the password just the outer ones.
  FtpLogin account = edtServerLogin(session.settings(), trim(row[rvedt::fftpserver]),
                                    withoutChars(row[rvedt::fftpuser], " "), trim(row[rvedt::fftppass]));
  const std::string inForce = trim(session.settings()[guseftpservername]);
  // A blank server stays blank, and a difference in letter case alone does not count as a change,
  // so neither writes to the row.
  if (!isBlank(account.server) && !sameTextAnyCase(account.server, inForce)) {
    account.server = inForce;
    row.set(rvedt::fftpserver, inForce);
  }
  return account;
}

void tellNotPackaged(Prompts& prompts) {
  prompts.tell(
      "EDT File Packaging",
      "The Work Order Information could not be packaged into an EDT Text File.\r\r" + std::string(kPersists),
      Icon::None);
}

// The state of one send. `fileName` is made from `sessionName`, so it must stay declared after it.
// The folder takes a unique name of its own, apart from the stamp in the session name.
struct Send {
  const Session& session;
  std::string sessionName =
      edtSessionName(session.login().gaccountname, session.login().gusername, uniqueName(session));
  std::string fileName = upper(sessionName) + ".txt";
  std::filesystem::path folder = session.installation().gtempdir / uniqueName(session);

  /// Made before the user is asked, and left in place: the TEMP folder is emptied at the next start.
  void makeWorkFolder() const {
    try {
      makeFolder(folder);
    } catch (const FileError&) {
      // The file cannot be made in it either, and that is told.
    }
  }

  bool write(const std::string& text) {
    PleaseWait wait(session.prompts(), "Building the EDT transfer file...");
    if (writeTextFileRetried(folder / fileName, text)) return true;
    // Closed first, so that the wait notice does not stand beside the message.
    wait.close();
    session.prompts().tell("EDT File Initialization",
                           "Could not initialize and open the EDT Text file.\r\r" + std::string(kPersists),
                           Icon::None);
    return false;
  }

  /// Nothing, after telling the user why, where the settings of the EDT server are refused.
  std::optional<FtpLogin> account() const {
    try {
      return edtAccount(session);
    } catch (const NetError& refused) {
      session.prompts().tell("Edt Submission", refused.what(), Icon::Stop);
      return std::nullopt;
    }
  }

  std::string upload(bool multiple) {
    // Comes before the settings are read below, because it may store another server in the same
    // row.
    std::optional<FtpLogin> login = account();
    if (!login) return {};
    FtpUpload request;
    request.silent = true;
    request.multiple = multiple;
    request.fileName = fileName;
    request.account = std::move(*login);
    request.localFolder = folder;
    Table settings = session.open(rvedt::table);
    // Without a row the server folder and port keep the defaults of `FtpUpload`.
    if (const std::optional<Row> row = settings.rows().first()) {
      const CredentialRow stored = CredentialRow::ofEdt(session.settings(), *row);
      request.serverFolder = trim(stored[rvedt::fftpserdir]);
      request.port = trim(stored[rvedt::fdefport]);
    }
    PleaseWait wait(session.prompts(), "Sending the EDT Transfer file...");
    const bool sent = comftp(session, request);
    wait.close();
    if (!sent) {
      session.prompts().tell("Edt Submission",
                             "There was a problem with the EDT submission. Please try again, or contact the "
                             "Quellmont Window Company.",
                             Icon::Stop);
      return {};
    }
    session.prompts().tell(std::string(kEdtTitle),
                           "Electronic Data Transfer was successful!\r\rAfter 48 hours, orders cannot be "
                           "revised.\r\rSession:  " +
                               sessionName + "\r\r",
                           Icon::None);
    return fileName;
  }
};

}  // namespace

std::string edtSessionName(std::string_view account, std::string_view user, std::string_view stamp) {
  // Account "north 7", user "jo" and stamp "a1" give "NORTH_7-JO-a1". The stamp keeps its case
  // here; `Send` puts the whole name in capitals for the file.
  const std::string userPart = loginPart(user);
  return loginPart(account) + "-" + (userPart.empty() ? "" : userPart + "-") + std::string(stamp);
}

std::string edtStatusTime(const Session& session) {
  return session.clock().now().text();
}

std::string edtSubmissionText(const OrderTables& tables, const Row& header, std::string_view sendName,
                              const EdtFamily& family) {
  // `reference` stays unset, so the `FREFNO` fields carry their stored values. Stamp and status
  // replace values in the header's record alone, and `header` itself is not changed.
  EdtWriting writing;
  writing.family = family;
  writing.subUnits = SubUnits::OfEveryLine;
  writing.stamp = "Text File Submission";
  writing.status = std::string(sendName);
  return edtOrderText(edtOrderRows(tables, header), writing);
}

std::string BuildAndSendEdtTextFile(const OpenOrder& order, std::string_view headerAlias) {
  const Session& session = order.session();
  // A blank alias gives the KXTWOM family of tags.
  const EdtFamily tags = EdtFamily::ofHeader(headerAlias);
  Send send{session};
  send.makeWorkFolder();
  if (!confirmsSession(session.prompts(), send.sessionName)) return {};
  const std::string text = edtSubmissionText(order.tables(), order.header(), send.sessionName, tags);
  if (!send.write(text)) return {};
  if (text.empty()) {
    Row& header = order.header();
    clearEdtStatus(header);
    // A header that cannot be stored here is tried again by the caller, which stores it after every send.
    static_cast<void>(postbuffereddata(session, order.tables().headers(), header));
    tellNotPackaged(session.prompts());
    return {};
  }
  return send.upload(false);
}

std::string BuildAndSendEdtTextFile(const Session& session, const OrderTables& family,
                                    std::string_view headerAlias) {
  // Ends without a message, before a folder is made.
  if (family.headers().rows().empty()) return {};
  Send send{session};
  send.makeWorkFolder();
  // One `EdtWriting` serves all the orders, so each header carries the same session name as its
  // status.
  EdtWriting writing;
  writing.family = EdtFamily::ofHeader(headerAlias);
  writing.stamp = "Text File Submission";
  writing.status = send.sessionName;
  std::string text;
  // The orders follow one another in a single text, in the order of `FWKORDERNO`.
  for (const Row& header : family.headers().rows(kxwom::FWKORDERNO)) {
    text += edtOrderText(edtOrderRows(family, header), writing);
  }
  if (!send.write(text)) return {};
  if (text.empty()) {
    tellNotPackaged(session.prompts());
    return {};
  }
  // Marked as multiple even when the table holds a single order.
  return send.upload(true);
}

bool WriteTransferDataToTextFile(const std::filesystem::path& path, const std::vector<EdtOrderRows>& orders,
                                 std::string_view reference) {
  if (path.empty()) return false;
  // Stamp and status stay unset, so the headers keep their stored ones. An empty `orders` still
  // writes a file, an empty one, and answers true.
  EdtWriting writing;
  writing.reference = std::string(reference);
  std::string text;
  for (const EdtOrderRows& order : orders) text += edtOrderText(order, writing);
  return writeTextFileRetried(path, text);
}

bool WriteTransferDataToTextFile(const std::filesystem::path& path, const OpenOrder& order) {
  const Row& header = order.header();
  // A blank dealer order number still counts as a reference: the `FREFNO` fields then carry a
  // single blank instead of their stored values.
  return WriteTransferDataToTextFile(path, {edtOrderRows(order.tables(), header)}, trim(header[fdlorderno]));
}

std::string fileNamePart(std::string_view text) {
  std::string part(text);
  // Replaced one for one, so the length stays the same and blanks are kept: "PO 12/7: A" becomes
  // "PO 12-7- A".
  for (char& c : part) {
    if (contains("\\/:*?\"<>|", std::string_view(&c, 1))) c = '-';
  }
  return part;
}

}  // namespace rvde
