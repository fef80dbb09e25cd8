#include "platform/archives/zip_archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// A name inside the archive that stays inside the folder it is extracted to.
bool isSafeEntry(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  return name.find("..") == std::string_view::npos;
}

/// A file to write at `target`, never through a link: in a transfer folder that others share, a link at the
/// name is someone else's doing and may lead to a file of this user's, so it is taken away and a new file
/// made in its place. A file that holds the name is written over, as it always was. -1 when it cannot be.
int openThroughNoLink(const fs::path& target, int flags) {
  constexpr mode_t kAnyoneMayWrite = 0666;
  flags |= O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  const int descriptor = ::open(target.c_str(), flags, kAnyoneMayWrite);
  if (descriptor >= 0 || (errno != ELOOP && errno != EEXIST)) return descriptor;
  std::error_code unreadable;
  if (!fs::is_symlink(target, unreadable) || ::unlink(target.c_str()) != 0) return -1;
  return ::open(target.c_str(), flags | O_EXCL, kAnyoneMayWrite);
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

bool writeEntry(zip_t* archive, zip_int64_t index, const fs::path& target) {
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (entry == nullptr) return false;
  const int out = openThroughNoLink(target, O_TRUNC);
  std::vector<char> buffer(1 << 16);
  zip_int64_t read = 0;
  bool written = out >= 0;
  while (written && (read = zip_fread(entry, buffer.data(), buffer.size())) > 0) {
    written = writeAll(out, std::string_view(buffer.data(), static_cast<size_t>(read)));
  }
  zip_fclose(entry);
  if (out >= 0 && ::close(out) != 0) written = false;
  return read == 0 && written;
}

/// The library leaves no file for an archive without entries; others expect one that lists none.
void writeEmptyArchive(const fs::path& archive) {
  const int out = openThroughNoLink(archive, O_EXCL);
  if (out < 0) return;
  const char endOfDirectory[22] = {'P', 'K', 5, 6};
  static_cast<void>(writeAll(out, std::string_view(endOfDirectory, sizeof endOfDirectory)));
  ::close(out);
}

}  // namespace

struct ZipWriter::State {
  fs::path file;
  zip_t* archive = nullptr;
};

ZipWriter::ZipWriter(const fs::path& archive) : state_(std::make_unique<State>()) {
  state_->file = archive;
  int error = 0;
  state_->archive = zip_open(archive.c_str(), ZIP_CREATE, &error);
  if (state_->archive == nullptr) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    const std::string text = zip_error_strerror(&reason);
    zip_error_fini(&reason);
    throw ArchiveError("The archive " + archive.string() + " cannot be opened: " + text);
  }
}

ZipWriter::~ZipWriter() {
  if (state_->archive != nullptr) zip_discard(state_->archive);
}

bool ZipWriter::add(const fs::path& file) {
  std::error_code unreadable;
  if (!fs::is_regular_file(file, unreadable)) return false;
  zip_source_t* source = zip_source_file(state_->archive, file.c_str(), 0, -1);
  if (source == nullptr) return false;
  const std::string name = file.filename().string();
  if (zip_file_add(state_->archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool ZipWriter::close() {
  const bool empty = zip_get_num_entries(state_->archive, 0) == 0;
  const bool written = zip_close(state_->archive) == 0;
  if (!written) zip_discard(state_->archive);
  state_->archive = nullptr;
  std::error_code unreadable;
  if (written && empty && !fs::exists(state_->file, unreadable)) writeEmptyArchive(state_->file);
  return written;
}

bool extractZip(const fs::path& archive, const fs::path& folder, const Extraction& how) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (zip == nullptr) return false;
  if (!how.password.empty()) zip_set_default_password(zip, how.password.c_str());
  bool whole = true;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t index = 0; index < count && whole; ++index) {
    const char* stored = zip_get_name(zip, index, 0);
    const std::string name = stored == nullptr ? "" : stored;
    if (!isSafeEntry(name)) continue;
    const bool isFolder = name.back() == '/';
    const fs::path inside = how.respectPaths ? fs::path(name) : fs::path(name).filename();
    std::error_code unmade;
    if (isFolder) {
      if (how.respectPaths) fs::create_directories(folder / inside, unmade);
      continue;
    }
    fs::create_directories((folder / inside).parent_path(), unmade);
    whole = writeEntry(zip, index, folder / inside);
  }
  zip_discard(zip);
  return whole;
}

}  // namespace rvde
