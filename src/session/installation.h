#pragma once

#include <filesystem>
#include <string>

#include "platform/os/paths.h"

namespace rvde {

class Row;
class Session;
struct TextField;

/// Where the configured data directory lies.
enum class DataConnection {
  /// "LOCALROOT": it is this installation's own DATA folder.
  LocalRoot,
  /// "REMOTEAPP": beside another installation of the program.
  RemoteApp,
  /// "REMOTEDATAONLY": somewhere without program files.
  RemoteDataOnly,
};

/// A picture or logo, as the local configuration stores it.
struct ImageChoice {
  /// For the home-screen logo 1 is wide, 2 tall, 3 square and 4 none. For the others 1 is shown.
  int mode = -1;

  /// 0 clipped, 1 proportions kept, 2 stretched to the frame.
  int stretch = -1;

  /// 0 none, 1 a single line.
  int border = -1;
  std::filesystem::path name;
};

/// The folders and pictures of this installation, as start-up found them.
struct Installation {
  /// The program folder, and what a drive letter or a leading backslash in a stored path stands for.
  std::filesystem::path gkesdir;
  std::filesystem::path driveRoot;

  /// The local configuration table.
  std::filesystem::path guserkes;

  std::filesystem::path gedtdir;
  std::filesystem::path gtempdir;
  std::filesystem::path gexportsdir;
  std::filesystem::path gbackupdir;
  std::filesystem::path gdefaultpdfdirectory;

  /// The configured primary data directory, and the local one. `Session::gdatadir` is the one in use.
  std::filesystem::path gsysdatadir;
  std::filesystem::path gsyslocaldir;

  /// The same two as the database choice names them, in capitals and ending in a backslash: the first as it
  /// was configured, the second as the program folder is stored followed by DATA. Only for showing.
  std::string gsysdatadirText;
  std::string gsyslocaldirText;
  DataConnection gdataconnectiontype = DataConnection::LocalRoot;
  bool gusebothdatabases = false;
  bool gprimaryavailable = false;
  bool gprimarydbf = false;

  /// "Primary Database" or "Local Database" when both exist, else empty.
  std::string gdatadirsel;

  // These follow the database in use.

  /// The folder above its Data folder.
  std::filesystem::path dataRoot;
  std::filesystem::path greportdir;
  std::filesystem::path gshipdir;

  /// Where an outside program leaves the orders that a plant has received. It lies beside KTR, and is not
  /// the EDT/HOLD under the data directory.
  std::filesystem::path gedtholddir;

  /// For glass and screen purchase orders; empty except at a plant.
  std::filesystem::path gigudir;
  std::filesystem::path gscndir;

  ImageChoice ghomescreenlogo;
  ImageChoice ghomescreenpic;
  ImageChoice gorderlogo;
  ImageChoice gsmallorderlogo;

  /// Between the paths that tables and settings hold as text and the real ones.
  PathResolver paths() const { return PathResolver(gkesdir, driveRoot); }

  /// A picture that comes with the program, named as a screen names it: "images\ok.png" lies in the program
  /// folder's Images.
  std::filesystem::path programPicture(std::string_view stored) const { return paths().resolve(stored); }
};

/// The program file in `folder`: "rvde" on this system, or "rvde.exe" when the folder holds only that one.
std::filesystem::path programFileIn(const std::filesystem::path& folder);

/// Reads the settings of the installation in `programFolder`, with the key phrase from the user's file, and
/// names its own folders. It makes none. Throws FileError when the settings cannot be read or the user lacks
/// the key phrase that they name.
void useInstallation(Session& session, const std::filesystem::path& programFolder);

/// Reads from `userkes` where the data lies and which pictures are shown. What is missing or out of range
/// there is corrected and stored back.
void readLocalConfiguration(Session& session);

/// Stores a path in a field of `userkes`. One that is too long is refused, and the field is left blank.
[[nodiscard]] bool storePath(const Installation& installation, Row& configuration, const TextField& field,
                             const std::filesystem::path& path);

}  // namespace rvde
