/*
 * Shows a report on screen one page at a time, with keys to turn pages, scroll and print. turnTo
 * does the work: it saves the wanted page as an image file, shows it, deletes the one before and
 * updates the buttons. A preview thus keeps one page image on disk at a time, and closing removes
 * the last.
 */
#include "documents/ui/report_preview.h"

#include <fmt/core.h>

#include <algorithm>

#include "documents/document_delivery.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "session/file_utilities.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

/// A sheet in pixels. Its image has twice as many each way, which keeps small type sharp.
constexpr int kSheetWidth = 918;
constexpr int kSheetHeight = 1188;
constexpr int kScrollStep = 90;

class ReportPreview : public Form {
 public:
  ReportPreview(const Session& session, const reports::Report& report);
  ~ReportPreview() override { deletefile(sheet_.style().file); }

 private:
  void turnTo(int page);
  int pageCount() const { return static_cast<int>(report_.pages.size()); }

  const Session& session_;
  // Held by reference, so the report must outlive the form; previewReport ensures this by running
  // the form within its own call.
  const reports::Report& report_;
  // No page yet. Starting at 0 would make the first turnTo(0) return at once as already shown.
  int page_ = -1;

  Panel desk_;
  Picture sheet_;
  Label position_;
  Button previous_{"[PgUp]  Previous"};
  Button next_{"[PgDn]  Next"};
  Button print_{"[F8]  Print"};
  Button close_{"[F12]  Close"};
};

ReportPreview::ReportPreview(const Session& session, const reports::Report& report)
    : Form(session.caption("Preview - " + report.title), Placement::Screen),
      session_(session),
      report_(report) {
  sheet_.size(kSheetWidth, kSheetHeight).border();
  desk_.layOut(Centred{sheet_});
  layOut(Column{
      Scroll{desk_},
      Buttons{previous_, next_, position_, Space{}, print_, close_},
  });
  previous_.key(Key::PageUp).onRun([this] { turnTo(page_ - 1); });
  next_.key(Key::PageDown).onRun([this] { turnTo(page_ + 1); });
  // Prints the whole report, not just the page in view.
  print_.key(Key::F8).onRun([this] { printOnPaper(session_.prompts(), report_); });
  close_.key(Key::F12).cancels().onRun([this] { close(); });
  key(Key::Home, [this] { turnTo(0); });
  key(Key::End, [this] { turnTo(pageCount() - 1); });
  key(Key::Up, [this] { desk_.scrollBy(-kScrollStep); });
  key(Key::Down, [this] { desk_.scrollBy(kScrollStep); });
  turnTo(0);
}

void ReportPreview::turnTo(int page) {
  // Pages count from 0. Calls beyond either end do nothing, so the key handlers need no checks,
  // and an empty report shows no sheet.
  if (page == page_ || page < 0 || page >= pageCount()) return;
  // Read before the sheet gets its new file; the old image is deleted only once it is no longer
  // shown.
  const std::filesystem::path shown = sheet_.style().file;
  const std::filesystem::path image = kes1h(session_).replace_extension(".png");
  makeFolder(image.parent_path());
  reports::savePageImage(report_.pages[page], 2 * kSheetWidth, image);
  sheet_.file(image);
  deletefile(shown);

  page_ = page;
  position_.setText(fmt::format("Page {} of {}", page + 1, pageCount()));
  // Noted before the buttons change, since disabling a button can take the focus from it.
  const bool wasOnNext = next_.hasFocus();
  const bool wasOnPrevious = previous_.hasFocus();
  previous_.setEnabled(page > 0);
  next_.setEnabled(page + 1 < pageCount());
  // At the first or last page the focus goes to the other page button, not on to Print, where a
  // habitual Enter would send the pages to the printer.
  if (wasOnNext && !next_.isEnabled()) previous_.focus();
  if (wasOnPrevious && !previous_.isEnabled()) next_.focus();
  // Moves up by a full sheet, so the new page starts at its top however far the last was scrolled.
  desk_.scrollBy(-kSheetHeight);
}

}  // namespace

void previewReport(const Session& session, const reports::Report& report) {
  ReportPreview(session, report).run();
}

}  // namespace rvde
