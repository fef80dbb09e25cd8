#include "edt/transfer_routines.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <functional>
#include <optional>

#include "edt/ftp_upload.h"
#include "platform/archives/zip_archive.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/ftp_client.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/credentials.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Mends: a name holding "/", "\" or ".." would fetch into, or send from, another folder than the one given,
/// and reach another folder on the server; such a name is refused before anything is tried.
bool isSafeName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && !contains(name, "..");
}

/// Nothing where the settings of the EDT server are refused, whose reason is then handed on.
std::optional<FtpSession> sessionFor(const Session& session, const FtpRequest& request, std::string& error) {
  try {
    return FtpSession(
        edtServerLogin(session.settings(), request.server, request.user, request.password).peer());
  } catch (const NetError& refused) {
    error = refused.what();
    return std::nullopt;
  }
}

/// One step of a component routine: true when it went through, else its error is handed on.
bool tried(const std::function<void()>& step, std::string& error) {
  try {
    step();
    return true;
  } catch (const NetError& fault) {
    error = fault.what();
    return false;
  }
}

void checkName(std::string_view name) {
  if (!isSafeName(name)) {
    throw NetError(NetError::Kind::Failed, fmt::format("\"{}\" is no file name that may be fetched.", name),
                   0);
  }
}

std::int64_t sizeOf(const fs::path& file) {
  std::error_code unreadable;
  const std::uintmax_t size = fs::file_size(file, unreadable);
  return unreadable ? -1 : static_cast<std::int64_t>(size);
}

/// Whole seconds that a file of that size takes at the installation's pace, at least 1.
Decimal transferDelay(const Session& session, std::int64_t size) {
  const std::int64_t pace = std::max(session.database().grv_space, 1);
  return std::max<std::int64_t>(1, (std::max<std::int64_t>(size, 0) + pace - 1) / pace);
}

bool matches(std::string_view pattern, const fs::path& file) {
  return fnmatch(upper(pattern).c_str(), upper(file.filename().string()).c_str(), FNM_NOESCAPE) == 0;
}

std::string archiveNameOf(std::string_view name) {
  std::string archive = upper(trim(name));
  while (!archive.empty() && (archive.front() == '\\' || archive.front() == '/')) archive.erase(0, 1);
  if (!archive.ends_with(".ZIP")) archive += ".ZIP";
  return archive;
}

/// A folder or archive as passed, without the blanks that a padded field leaves around it.
fs::path trimmedPath(const fs::path& path) {
  return fs::path(trim(path.string()));
}

bool addMatching(ZipWriter& archive, const fs::path& folder, std::string_view pattern) {
  std::string wanted = trim(pattern);
  while (!wanted.empty() && (wanted.front() == '\\' || wanted.front() == '/')) wanted.erase(0, 1);
  for (const fs::path& file : filesIn(folder, "*")) {
    if (matches(wanted, file) && !archive.add(file)) return false;
  }
  return true;
}

}  // namespace

int comftpget_component(const Session& session, const FtpRequest& request, bool talk) {
  if (!session.database().gplantdatabase) return 0;
  Prompts& prompts = session.prompts();
  const std::string name = trim(request.fileName);
  std::string error;
  std::optional<FtpSession> ftp = sessionFor(session, request, error);
  // Without talk a refused setting is one more failure passed over: no server is called, and the run ends.
  if (!ftp) {
    if (!talk) return 1;
    prompts.tell("FTP", error, Icon::None);
    return 0;
  }
  // Without talk every step is tried, whatever the one before it did.
  // The error text is shown as the server gave it, in a box titled for the peer.
  const auto step = [&](const std::function<void()>& work) {
    if (tried(work, error) || !talk) return true;
    prompts.tell("FTP", error, Icon::None);
    return false;
  };
  if (!step([&] { ftp->logIn(); })) return 0;
  if (!step([&] { ftp->changeFolder("/"); })) return 0;
  const bool fetched = tried(
      [&] {
        checkName(name);
        ftp->get(name, request.localFolder / name, TransferMode::Binary);
      },
      error);
  if (!fetched && talk) {
    prompts.tell("FTP", error, Icon::None);
    return 0;
  }
  if (fetched && talk) prompts.waitWithNotice("File Downloaded!", 0);
  return 1;
}

void comftpget_component_with_progress(const Session& session, const FtpRequest& request) {
  if (!session.database().gplantdatabase) return;
  Prompts& prompts = session.prompts();
  std::string error;
  std::optional<FtpSession> ftp = sessionFor(session, request, error);
  const std::string folder = trim(request.serverFolder);
  if (!ftp || !tried([&] { ftp->logIn(); }, error) ||
      !tried(
          [&] {
            if (!folder.empty()) ftp->changeFolder(folder);
          },
          error)) {
    prompts.notice(error);
    return;
  }
  // The percent stays shown until the next replaces it.
  const auto showPercent = [&](int percent, std::int64_t, std::int64_t) {
    prompts.notice(fmt::format("Percent Done: {} %", percent));
  };
  const bool fetched = tried(
      [&] {
        checkName(request.fileName);
        ftp->get(request.fileName, request.localFolder / request.fileName, TransferMode::Binary, showPercent);
      },
      error);
  if (!fetched) {
    prompts.clearNotice();
    prompts.tell("FTP", error, Icon::None);
    return;
  }
  prompts.waitWithNotice("File Downloaded!", 5);
}

int comftp_component(const Session& session, const FtpRequest& request) {
  if (!session.database().gplantdatabase) return 0;
  Prompts& prompts = session.prompts();
  std::string error;
  std::optional<FtpSession> ftp = sessionFor(session, request, error);
  if (!ftp || !tried([&] { ftp->logIn(); }, error)) {
    prompts.notice(error);
    return -1;
  }
  const std::string folder = trim(request.serverFolder);
  if (!tried(
          [&] {
            if (!folder.empty()) ftp->changeFolder(folder);
          },
          error)) {
    prompts.notice(error);
    return -2;
  }
  // The name is taken as given, blanks and all, for the local file and for the server's copy.
  const std::string& name = request.fileName;
  const bool sent = tried(
      [&] {
        checkName(name);
        ftp->put(request.localFolder / name, name, TransferMode::Binary);
      },
      error);
  return sent ? 1 : -3;
}

bool ftpexe(const Session& session, const fs::path& localFolder, std::string_view fileName,
            std::string_view user, std::string_view password) {
  Prompts& prompts = session.prompts();
  const std::string name = trim(fileName);
  const fs::path file = localFolder / name;
  const FtpRequest request{.fileName = name,
                           .server = session.settings()[guseftpservername],
                           .user = trim(user),
                           .password = trim(password),
                           .localFolder = localFolder};
  std::string error;
  std::optional<FtpSession> ftp = sessionFor(session, request, error);

  prompts.notice("Sending EDT file...");
  session.clock().pause(session.database().gvl_space);
  const std::int64_t size = sizeOf(file);
  const Decimal delay = transferDelay(session, size);
  const bool delivered = ftp && tried(
                                    [&] {
                                      checkName(name);
                                      ftp->logIn();
                                      ftp->put(file, name, TransferMode::Binary);
                                    },
                                    error);
  session.clock().pause(delay);
  if (!delivered) {
    prompts.log(error);
    prompts.notice("Could not successfully deliver the EDT File");
    return false;
  }
  prompts.notice("File Successfully Delivered");

  // Mends: fetched into the program's folder under its own name, the check copy of a file sent from that
  // folder would be the sent file itself, deleted once the check passed or left as whatever came back. It is
  // fetched under a name of its own among the temporary files, where a copy that fails the check stays.
  prompts.notice("Validating EDT Submission...");
  session.clock().pause(session.database().gvl_space);
  const fs::path copy = kes1h(session);
  std::int64_t fetched = -1;
  if (!tried([&] { fetched = ftp->get(name, copy, TransferMode::Binary); }, error)) prompts.log(error);
  session.clock().pause(delay);
  // A server that lets nothing be fetched back disproves nothing: it took the whole file.
  if (fetched < 0) return true;
  // An empty copy fails the check, even of an empty file.
  if (fetched > 0 && fetched >= size) {
    deletefile(copy);
    prompts.waitWithNotice("EDT File was successfully sent to the server...", 0);
    return true;
  }
  prompts.waitWithNotice("Could not find the EDT File on the server...", 0);
  return false;
}

int copyfile(const fs::path& source, const fs::path& target, bool failIfExists) {
  std::error_code failed;
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  const bool copied = fs::copy_file(source, target, options, failed);
  return copied && !failed ? 1 : 0;
}

bool zipcomquick(const Session& session, std::string_view mode, const fs::path& fileFolder,
                 std::string_view pattern, std::string_view archiveName, const fs::path& archiveFolder) {
  Prompts& prompts = session.prompts();
  prompts.notice("Compressing files before transfer...");
  // Mends: on a file system that tells letter case apart, a folder put in capitals names another folder,
  // which is missing or not the one meant, so the folders are only trimmed; the archive's name is put in
  // capitals.
  const std::string selection = upper(trim(mode));
  const fs::path archive = trimmedPath(archiveFolder) / archiveNameOf(archiveName);
  bool outcome = false;
  try {
    ZipWriter writer(archive);
    outcome = true;
    if (selection == "PROMPT") {
      const std::optional<fs::path> chosen = prompts.chooseFile(
          {.title = "Locate the file to Zip", .prompt = "Select File", .takeCaption = "Select"});
      if (chosen) outcome = writer.add(*chosen);
    } else if (selection == "SKELETON") {
      outcome = addMatching(writer, trimmedPath(fileFolder), pattern);
    }
    outcome = writer.close() && outcome;
  } catch (const ArchiveError& fault) {
    prompts.log(fault.what());
    outcome = false;
  }
  prompts.clearNotice();
  return outcome;
}

bool unzipcomquick(const Session& session, std::string_view mode, const fs::path& archive,
                   const fs::path& folder, bool respectPaths, std::string_view password) {
  Prompts& prompts = session.prompts();
  prompts.notice("Extracting files from zip file ...");
  const std::string selection = isBlank(mode) ? "PROMPT" : upper(trim(mode));
  const Extraction how{.respectPaths = respectPaths, .password = trim(password)};
  bool outcome = true;
  try {
    if (selection == "PROMPT") {
      const std::optional<fs::path> chosen = prompts.chooseFile({.title = "Locate the file to unZip",
                                                                 .extensions = {"zip"},
                                                                 .prompt = "Select File",
                                                                 .takeCaption = "Select"});
      if (chosen) outcome = extractZip(*chosen, trimmedPath(folder), how);
    } else {
      outcome = extractZip(trimmedPath(archive), trimmedPath(folder), how);
    }
  } catch (const ArchiveError& fault) {
    prompts.log(fault.what());
    outcome = false;
  }
  prompts.clearNotice();
  return outcome;
}

}  // namespace rvde
