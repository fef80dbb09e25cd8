#pragma once

#include "documents/document_texts.h"
#include "documents/order_export.h"

namespace rvde {

enum class PrintDestination {
  Cancelled = 0,
  Printer = 1,
  Screen = 2,
  PdfFile = 3,
  Export = 4,
  WebMail = 5,
  EmailClient = 6,

  /// Of the acknowledgement run, which shows no dialog.
  AcknowledgementFile = 7,
  SendAcknowledgement = 8,
};

struct PrintChoice {
  PrintDestination lprintdest = PrintDestination::Cancelled;
  ExportKind lexportdest = ExportKind::None;

  /// A paper copy as well.
  bool locprintbeforeemail = false;

  /// As the boxes stood, after Cancel too.
  PrintAnswers answers;
};

/// Asks where an order's document is to go, and what it leaves out. The file name, the address and the body
/// are edited in the order's OrderOutput. A document of deferred screens has no boxes and cannot be exported
/// or sent.
PrintChoice comprtrptsetup02(const OpenOrder& order, OrderDocument document = OrderDocument::Order);

}  // namespace rvde
