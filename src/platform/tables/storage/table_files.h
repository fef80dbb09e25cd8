#pragma once

// A table's three files: finding, opening and replacing them.
//
// New files are written beside the old, with ".new" after their names. Renaming the new .dbf is the one step
// that makes the new table the table; it bears a mark until the other two have followed, and whoever opens it
// with that mark moves them.

#include "platform/tables/storage/memo_file.h"
#include "platform/tables/storage/row_file.h"

namespace rvde::storage {

constexpr std::string_view kMemoExtension = ".fpt";
constexpr std::string_view kIndexExtension = ".cdx";

struct TableFiles {
  RowFile rows;
  std::shared_ptr<MemoFile> memos;
  std::unique_ptr<ByteFile> index;
};

/// The .dbf file that a name means, spelled as on the disk if it is there.
std::filesystem::path tablePathOf(const std::filesystem::path& name);

std::filesystem::path companionOf(const std::filesystem::path& table, std::string_view extension);
std::filesystem::path asideOf(const std::filesystem::path& file);

/// Opens `file`, never through a link at its name, and takes its use lock. Nothing when it is missing.
/// Faults name `table`.
std::unique_ptr<ByteFile> claimFile(const std::filesystem::path& file, const std::filesystem::path& table,
                                    LockMode use, IfMissing ifMissing = IfMissing::AnswerNothing);

/// Opens the .dbf, and finishes a swap that was interrupted.
RowFile openRowFile(const std::filesystem::path& table, LockMode use);
TableFiles openTableFiles(const std::filesystem::path& table, LockMode use);

/// The new .dbf beside the table, empty and in exclusive use. Throws InUse while another builder of the same
/// table holds its own.
std::unique_ptr<ByteFile> claimAside(const std::filesystem::path& table);

/// An empty file beside the table's companion; in memory when `table` is empty.
std::unique_ptr<ByteFile> createAside(const std::filesystem::path& table, std::string_view extension);

// The new files are made afresh, so that none is written through a link that another user of a shared folder
// put at its name, and a link there is never moved in.

/// Puts a file's ".new" in its place, if there is one, with the permissions of the file that it replaces.
/// `written` is the new file as it was written, and only that is moved in; without it, a link in its place
/// is refused.
void moveIn(const std::filesystem::path& file, const std::filesystem::path& table,
            ByteFile* written = nullptr);
void removeFile(const std::filesystem::path& file, const std::filesystem::path& table);

/// The steps that follow the rename of a new .dbf, given the new memo and index files as written where they
/// are at hand.
void finishSwap(RowFile& rows, ByteFile* memos = nullptr, ByteFile* index = nullptr);

}  // namespace rvde::storage
