#pragma once

// One making of an order's document. It needs no screen, and changes none of the user's settings:
//
//     const WindowImages images(order);
//     DocumentRun run(order, PrintAction::Interactive);
//     run.takeAnswers(answers);
//     run.writeRows();
//     if (!run.isEmpty()) reports::savePdf(rvlongorder(run), file);

#include <optional>
#include <string>
#include <vector>

#include "documents/print_rows.h"
#include "platform/base/date.h"

namespace rvde {

class OpenOrder;

enum class PrintAction {
  /// The user says what is printed, and where.
  Interactive = 1,

  /// An acknowledgement that is made without anyone being asked.
  Acknowledgement = 5,
};

/// The eight boxes of the print dialog.
struct PrintAnswers {
  bool ldonotprintworkordernotes = false;

  /// Turns the user's setting round: it prints the images for a user who has them off.
  bool ldonotprintimages = false;
  bool ldonotprintamounts = false;
  bool lprinttotalonly = false;
  bool ldonotprintnfrc = false;
  bool lprintavenfrconly = false;
  bool ldonotprintsubunits = false;
  bool lprintpackingslip = false;
};

/// What stands between the parts of `ldealerinfo`.
inline constexpr std::string_view kInfoSeparator = "    |    ";

struct DocumentRun {
  /// Also fills the order's OrderOutput with the values of its e-mail. The order must outlive it.
  DocumentRun(const OpenOrder& order, PrintAction action);

  void takeAnswers(const PrintAnswers& given);

  /// Walks the order, once, and works out all that follows from its rows.
  void writeRows();

  bool isEmpty() const { return rows.all().empty(); }

  /// The narrower box wins: "totals only" brings the total back, and "averages only" the averages.
  bool showsPrices() const;
  bool showsTotal() const;
  bool showsRatings() const { return !answers.ldonotprintnfrc && !gprintavenfrc; }
  bool showsAverages() const { return !answers.ldonotprintnfrc || gprintavenfrc; }

  /// Whether the row is a delivery charge without a tax rate, which is listed with the non-taxable charges.
  static bool isUntaxedDelivery(const PrintRow& row);

  TotalsBasis totalsBasis() const;

  const OpenOrder& order;

  /// The order's dealer, or a blank row.
  Row tdlr;
  PrintRows rows;

  PrintAnswers answers;
  bool gprintpictures = false;
  bool gprinttotalonly = false;
  bool gprintavenfrc = false;
  bool gprintsubunits = false;

  /// A plant's work order.
  bool gacknowledgement = false;

  /// Who sends the document, and how to reach them.
  std::string ldealerinfo;

  /// What to do within 24 hours, the word on rush orders, and California's warning.
  std::string ladvisorytext1;
  std::string ladvisorytext2;
  std::string ladvisorytext3;

  /// The brickmold, and the wood corners.
  std::string gpartspiecesstring;
  Decimal gpartspiecesprice;
  Decimal gboxprice;

  /// For delivering deferred screens, and whether that is free of tax.
  Decimal defscramt;
  bool defscrnot = false;

  NonTaxableLabour labour;
  std::optional<NonTaxableCharge> gdeliverychargenontaxable;

  /// The EDT discount is earned only by an order that has an EDT date.
  EdtDiscount edtDiscount;
  Date gedtdiscountdate;

  /// What it gave, the amount or the quantity that qualified, what was missed, and the sentence that says so.
  Decimal gedtdiscountbase;
  Decimal gedtdiscountqual;
  Decimal gedtdiscountskip;
  std::string gedtdiscountstring;

  /// What the slide-and-lock charge is figured on, and the whole-order markup.
  Decimal gtotalorderamount;
  Decimal lquotewindowtotal;

  Decimal gpreservecost;
  Decimal ltotalsf;

  /// Grows by 5 with each line and sub-unit written.
  int progressCount = 0;

  /// The item number of the last line or accessory written, and the serial number of the last line.
  int litemnocounter = 0;
  std::string lserialno2;
};

/// Whether any unit that opens has a screen.
bool checkForScreen(const OpenOrder& order);

}  // namespace rvde
