// A zip archive that another installation sent. Extracting any bytes throws nothing but the refusal of an
// archive past its bounds and never writes outside the folder it extracts into, and an archive that the
// project's own writer makes extracts to the files it was made of.
//
// The first byte chooses: an even one extracts the rest as an archive, keeping its folders when the second
// byte is odd; an odd one packs up to four files from the rest and extracts them again.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzed_bytes.h"
#include "platform/archives/zip_archive.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

void require(bool holds) {
  if (!holds) std::abort();
}

/// A folder of its own, with room beside it that nothing may reach.
struct Scratch {
  Scratch() {
    const fs::path base = fs::temp_directory_path() / ("rvde-zip-" + std::to_string(::getpid()));
    fs::remove_all(base);
    folder = base / "into";
    fs::create_directories(folder);
  }
  ~Scratch() { fs::remove_all(folder.parent_path()); }

  fs::path folder;
};

void write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Only the archive and the folder lie beside each other.
bool staysInside(const Scratch& scratch) {
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch.folder.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name != "into" && name != "sent.zip") return false;
  }
  return true;
}

void extractsAnyBytes(FuzzedBytes& bytes) {
  const Scratch scratch;
  const bool respectPaths = bytes.byte() % 2 == 1;
  const fs::path archive = scratch.folder.parent_path() / "sent.zip";
  write(archive, bytes.rest());
  (void)extractZip(archive, scratch.folder, {.respectPaths = respectPaths});
  require(staysInside(scratch));
}

void extractsWhatWasPacked(FuzzedBytes& bytes) {
  const Scratch scratch;
  const fs::path source = scratch.folder.parent_path() / "into" / "source";
  fs::create_directories(source);
  std::vector<std::pair<fs::path, std::string>> files;
  const unsigned count = 1 + bytes.choice(4);
  for (unsigned i = 0; i < count; ++i) {
    files.emplace_back(source / ("file" + std::to_string(i) + ".txt"), std::string(bytes.shortText()));
    write(files.back().first, files.back().second);
  }
  const fs::path archive = scratch.folder.parent_path() / "sent.zip";
  {
    ZipWriter writer(archive);
    for (const auto& [file, text] : files) require(writer.add(file));
    require(writer.close());
  }
  const fs::path out = scratch.folder / "out";
  require(extractZip(archive, out));
  for (const auto& [file, text] : files) require(contentsOf(out / file.filename()) == text);
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rvde::fuzz::FuzzedBytes bytes(data, size);
  try {
    if (bytes.byte() % 2 == 0) {
      rvde::fuzz::extractsAnyBytes(bytes);
    } else {
      rvde::fuzz::extractsWhatWasPacked(bytes);
    }
  } catch (const std::filesystem::filesystem_error&) {
    // A name that the file system refuses is no finding.
  } catch (const rvde::ArchiveError&) {
    // Nor is an archive that would unpack to more than its bounds.
  }
  return 0;
}
