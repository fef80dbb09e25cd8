#pragma once

// Zip archives, as files for transfers are packed in and unpacked from.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rvde {

/// An archive that cannot be opened, written or read. It names the archive.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An archive being filled. It is made when it is missing; files already in it stay. Nothing is on the
/// disk before `close`.
class ZipWriter {
 public:
  /// Throws ArchiveError.
  explicit ZipWriter(const std::filesystem::path& archive);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  /// Adds the file under its own name, in place of an entry of that name. False when it cannot be read.
  [[nodiscard]] bool add(const std::filesystem::path& file);

  /// Writes the archive. False when it could not be; the archive on the disk then stays as it was.
  [[nodiscard]] bool close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

struct Extraction {
  /// Entries keep their folders, else each lands in `folder` itself.
  bool respectPaths = false;

  /// For encrypted entries; empty for none.
  std::string password;

  /// What one archive may unpack to at most, all its entries together, so that a small archive sent by
  /// another installation cannot fill the disk.
  std::uint64_t mostBytes = std::uint64_t{512} << 20;
  std::uint64_t mostEntries = 10'000;
};

/// Writes every entry of the archive into `folder`, making folders as needed. An entry that would land
/// outside it, by an absolute name or "..", is passed over. Each entry goes into a new file that then takes
/// its name, in place of what held the name before, and never through a link: a link at a folder's name
/// below `folder` is an entry that cannot be written. False when the archive cannot be read or an entry
/// cannot be written. Throws ArchiveError, naming the archive, for one of more entries or bytes than `how`
/// allows; what it unpacked before then stays.
[[nodiscard]] bool extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                              const Extraction& how = {});

}  // namespace rvde
