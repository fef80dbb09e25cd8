/*
 * Searches what a RecordedPrompts kept, and then each regular file at any depth below a folder,
 * for a secret, and lists the findings in that order. The match is exact, byte for byte, so a
 * secret in other letter case or another encoding is not found.
 */
#include "support/secret_search.h"

#include <fstream>
#include <iterator>

namespace rvde {
namespace {

// An empty secret is found in every text, so a search needs a real one.
bool holds(std::string_view text, std::string_view secret) {
  return text.find(secret) != std::string_view::npos;
}

// Binary mode keeps the bytes as they are stored. A file that cannot be opened reads as empty.
std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void searchShown(std::string_view secret, const RecordedPrompts& prompts, std::vector<std::string>& found) {
  for (const Message& message : prompts.messages) {
    // The finding names the title even when the secret stood in the text.
    if (holds(message.title, secret) || holds(message.text, secret))
      found.push_back("message " + message.title);
  }
  for (const std::string& notice : prompts.notices) {
    if (holds(notice, secret)) found.push_back("notice " + notice);
  }
  for (const std::string& step : prompts.progressSteps) {
    if (holds(step, secret)) found.push_back("progress " + step);
  }
  for (const std::string& line : prompts.logLines) {
    if (holds(line, secret)) found.push_back("log line " + line);
  }
}

}  // namespace

std::vector<std::string> placesHolding(std::string_view secret, const RecordedPrompts& prompts,
                                       const std::filesystem::path& folder) {
  std::vector<std::string> found;
  searchShown(secret, prompts, found);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && holds(contentsOf(entry.path()), secret))
      found.push_back(entry.path().string());
  }
  return found;
}

}  // namespace rvde
