/*
 * Fills the session's Installation in two steps. `useInstallation` finds the program folder, reads
 * rvde.ini, settles the key phrase and pass codes, and names the folders; `readLocalConfiguration`
 * then opens the table that the first step located, so it must come second. It works out where the
 * data lies and passes each picture through a rule of its own. Corrections go into one buffered
 * row, and a single commit at the end stores them.
 */
#include "session/installation.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/settings_tables.h"
#include "session/image_fields.h"
#include "session/key_code.h"
#include "session/key_phrase.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr TextSetting kDriveRoot{"gdriveroot"};

constexpr int kShown = 1;
constexpr int kNoLogo = 4;
constexpr int kInProportion = 1;
constexpr int kStretched = 2;
constexpr int kNoBorder = 0;

fs::path shippedPicture(const Installation& installation, std::string_view name) {
  return inAnyCase(installation.gkesdir / "PicsandLogos" / name);
}

bool isUsable(const ImageChoice& image) {
  return !image.name.empty() && fileExists(image.name);
}

// Without a usable file the answer is 4, 1, 0 and an empty name, whatever was stored. Otherwise
// only a zero mode or stretch is replaced: 0, 0, 1 becomes 4, 1, 1.
ImageChoice soundHomeLogo(const Installation&, ImageChoice logo) {
  if (!isUsable(logo)) return {kNoLogo, kInProportion, kNoBorder};
  if (logo.mode == 0) logo.mode = kNoLogo;
  if (logo.stretch == 0) logo.stretch = kInProportion;
  return logo;
}

// A lost file brings in the shipped picture with its own style. A usable one keeps its border and
// any stretch but 0, while its mode becomes 1 in every case.
ImageChoice soundHomePicture(const Installation& installation, ImageChoice picture) {
  if (!isUsable(picture))
    return {kShown, kStretched, kNoBorder, shippedPicture(installation, "QmtHouse.jpg")};
  picture.mode = kShown;
  if (picture.stretch == 0) picture.stretch = kStretched;
  return picture;
}

// Only the file is the user's choice here; the stored mode, stretch and border give way to 1, 2
// and 0.
ImageChoice soundOrderLogo(const Installation& installation, ImageChoice logo) {
  if (!isUsable(logo)) logo.name = shippedPicture(installation, "QmtWindowCo_black.jpg");
  return {kShown, kStretched, kNoBorder, logo.name};
}

/// A lost file gives way to the program folder, where the chooser then starts.
ImageChoice soundSmallOrderLogo(const Installation& installation, ImageChoice logo) {
  if (!logo.name.empty() && !isUsable(logo)) logo.name = installation.gkesdir;
  // An empty name stays empty, since no shipped picture stands in for this logo.
  return {kShown, kStretched, kNoBorder, logo.name};
}

using ImageRule = ImageChoice (*)(const Installation&, ImageChoice);

// Sets only the fields that the rule changed, and only in the row: the caller must commit it. The
// corrected image is returned as it is, so a name too long for its field still counts in this run.
ImageChoice readImage(const Installation& installation, Row& configuration, const ImageFields& fields,
                      ImageRule makeSound) {
  const ImageChoice stored{configuration[fields.mode], configuration[fields.stretch],
                           configuration[fields.border],
                           installation.paths().resolve(configuration[fields.file])};
  const ImageChoice image = makeSound(installation, stored);
  if (image.mode != stored.mode) configuration.set(fields.mode, image.mode);
  if (image.stretch != stored.stretch) configuration.set(fields.stretch, image.stretch);
  if (image.border != stored.border) configuration.set(fields.border, image.border);
  // A name that does not fit is worked out again at the next start.
  if (image.name != stored.name)
    std::ignore = storePath(installation, configuration, fields.file, image.name);
  return image;
}

}  // namespace

// When neither file is there the answer is still "rvde", so the path returned need not exist.
fs::path programFileIn(const fs::path& folder) {
  return fileExists(folder / "rvde") || !fileExists(folder / "rvde.exe") ? folder / "rvde"
                                                                         : folder / "rvde.exe";
}

namespace {

// All three files must be there; a folder with the program but no updater or no userkes.dbf does
// not count.
bool holdsProgramFiles(const fs::path& folder) {
  const auto holdsProgram = [&](const std::string& name) {
    return fileExists(folder / name) || fileExists(folder / (name + ".exe"));
  };
  return holdsProgram("rvde") && holdsProgram("rvde_updt") && fileExists(folder / "userkes.dbf");
}

// Needs `gsysdatadir` and `gsyslocaldir` to be set. The local test comes first, so this
// installation's own program files are not taken for those of another.
DataConnection connectionOf(const Installation& installation) {
  // The local DATA\ begins with the configured folder: a folder above it counts too.
  if (liesIn(installation.gsyslocaldir, installation.gsysdatadir)) return DataConnection::LocalRoot;
  const fs::path server = inAnyCase(installation.paths().withoutDataFolders(installation.gsysdatadir));
  return holdsProgramFiles(server) ? DataConnection::RemoteApp : DataConnection::RemoteDataOnly;
}

// Empty text becomes a lone backslash; text that already ends in one is unchanged.
std::string withClosingBackslash(std::string text) {
  if (!text.ends_with('\\')) text += '\\';
  return text;
}

// Anything that begins with neither Y nor N, a blank included, counts as yes and is stored as "Y".
// "no" is read as "NO" and means no, and the field keeps its spelling.
bool wantsBothDatabases(Row& configuration) {
  const std::string wanted = upper(trim(configuration[userkes::flptport]));
  if (!beginsWithOneOf(wanted, {"Y", "N"})) configuration.set(userkes::flptport, "Y");
  return !beginsWith(wanted, "N");
}

}  // namespace

void useInstallation(Session& session, const fs::path& programFolder) {
  Installation& installation = session.installation();
  // Mends: a first folder shortened to its first six letters and "~1" names no folder on this system's disks,
  // so the program would find none of its own files.
  installation.gkesdir = PathResolver(programFolder).installation();
  // The settings come before the drive root and the folders, which depend on them. A FileError
  // thrown here or by `useKeyPhrase` leaves before any of those are named.
  session.settings() = Settings::read(installation.gkesdir / "configktr" / "rvde.ini");
  useKeyPhrase(session.settings(), session.prompts());
  hashClearPassCodes(session);

  // Built by hand because `Installation::paths` uses `driveRoot`, which is set only on the next
  // line.
  const PathResolver paths(installation.gkesdir, pathOfText(session.settings()[kDriveRoot]));
  installation.driveRoot = paths.driveRoot();
  installation.guserkes = paths.resolve("configktr/userkes.dbf");
  installation.gsyslocaldir = paths.resolve("DATA");
  const std::optional<std::string> stored = paths.storedText(installation.gkesdir, std::string::npos);
  // A program folder stored as "C:\Ktr" gives "C:\KTR\DATA\". Where it has no stored form, its
  // real path is shown instead.
  installation.gsyslocaldirText =
      withClosingBackslash(upper(stored.value_or(textOfPath(installation.gkesdir)))) + "DATA\\";
  installation.gedtdir = paths.resolve("EDT");
  installation.gexportsdir = paths.resolve("EXPORTS");
  installation.gtempdir = paths.resolve("TEMP");
  // The leading backslash puts this folder under the drive root, not in the program folder like
  // those above.
  installation.gbackupdir = paths.resolve("\\KtrBak");
}

void readLocalConfiguration(Session& session) {
  Installation& installation = session.installation();
  Table table = Table::open(installation.guserkes, {.buffered = true, .clock = &session.clock()});
  const std::optional<Row> first = table.rows().first();
  // Only the first row is ever used. An empty table gets a new one, which the corrections below
  // then fill.
  Row configuration = first ? *first : table.append();

  // A blank folder is a backslash alone, the root of the drive, which holds no database: the start then
  // says that the remote database cannot be located and goes on with the local one.
  const std::string configured = trim(configuration[userkes::fdatadir]);
  installation.gsysdatadir = installation.paths().resolve(configured.empty() ? "\\" : configured);
  installation.gsysdatadirText = withClosingBackslash(upper(configured));
  // Must follow the line that sets `gsysdatadir`, which it compares with the local folder.
  installation.gdataconnectiontype = connectionOf(installation);
  installation.gdefaultpdfdirectory = installation.paths().resolve(configuration[userkes::fshipdir]);
  installation.gusebothdatabases = wantsBothDatabases(configuration);
  installation.ghomescreenlogo = readImage(installation, configuration, kHomeLogo, soundHomeLogo);
  installation.ghomescreenpic = readImage(installation, configuration, kHomePicture, soundHomePicture);
  installation.gorderlogo = readImage(installation, configuration, kOrderLogo, soundOrderLogo);
  installation.gsmallorderlogo = readImage(installation, configuration, kSmallOrderLogo, soundSmallOrderLogo);

  // The corrections hold for this run even when they cannot be stored.
  if (const CommitResult stored = table.commit(); !stored)
    session.prompts().log(stored.failures[0].error.what());
}

bool storePath(const Installation& installation, Row& configuration, const TextField& field,
               const fs::path& path) {
  // A path wider than the field is never cut short, as the shortened text could name some other
  // file.
  const auto text = installation.paths().storedText(path, configuration.layout().field(field).width);
  configuration.set(field, text.value_or(""));
  return text.has_value();
}

}  // namespace rvde
