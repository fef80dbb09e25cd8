#include "support/pdf_text.h"

#include <stdexcept>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/project_folders.h"

namespace rvde {

std::string pdfText(const std::filesystem::path& pdf) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder / "pages.txt";
  const StartResult read = SystemPrograms().run({"pdftotext", {"-layout", pdf.string(), file.string()}});
  if (!read) throw std::runtime_error(read.problem);

  std::string text;
  for (const std::string& line : split(readFile(file), '\n')) text += join(words(line, " "), " ") + "\n";
  return text;
}

}  // namespace rvde
