#include "platform/archives/zip_archive.h"

#include <zip.h>

#include <fstream>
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

bool writeEntry(zip_t* archive, zip_int64_t index, const fs::path& target) {
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (entry == nullptr) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  std::vector<char> buffer(1 << 16);
  zip_int64_t read = 0;
  while (out && (read = zip_fread(entry, buffer.data(), buffer.size())) > 0) {
    out.write(buffer.data(), read);
  }
  zip_fclose(entry);
  out.close();
  return read == 0 && static_cast<bool>(out);
}

/// The library leaves no file for an archive without entries; others expect one that lists none.
void writeEmptyArchive(const fs::path& archive) {
  std::ofstream out(archive, std::ios::binary);
  const char endOfDirectory[22] = {'P', 'K', 5, 6};
  out.write(endOfDirectory, sizeof endOfDirectory);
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
