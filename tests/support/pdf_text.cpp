/*
 * Gets a PDF's text by having outside programs write it to a scratch folder, then reads that file
 * back and rejoins each line's words with single blanks, throwing the runner's message when a run
 * fails.
 */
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

std::string pdfPictureText(const std::filesystem::path& pdf) {
  const ScratchFolder folder;
  // The shell gets the PDF as $0 and the folder as $1, so paths with blanks need no escaping here.
  // pdftoppm pads its page numbers with zeros, which keeps the glob in page order.
  const std::string command =
      "pdftoppm -r 300 -gray \"$0\" \"$1/page\" && for page in \"$1\"/page*.pgm; do "
      "OMP_THREAD_LIMIT=1 tesseract \"$page\" - --psm 6 2>/dev/null; printf '\\f'; done > \"$1/pages.txt\"";
  const StartResult read =
      SystemPrograms().run({"/bin/sh", {"-c", command, pdf.string(), folder.path().string()}});
  if (!read) throw std::runtime_error(read.problem);

  std::string text;
  for (const std::string& line : split(readFile(folder / "pages.txt"), '\n'))
    text += join(words(line, " "), " ") + "\n";
  return text;
}

}  // namespace rvde
