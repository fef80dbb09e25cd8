/*
 * Builds a window of read-only boxes from one order's header row and the row of its dealer. The
 * entry function makes an `OrderSummary` and runs it. Its constructor does the work: it looks the
 * dealer up through `OrderAccess`, turns both rows into display text with the free helpers, and
 * lays the boxes out. The helpers pass text through `joinTrimmed`, so blank fields leave no stray
 * separators or empty lines.
 */
#include "orders/ui/order_summary.h"

#include "orders/order_access.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

using namespace forms;

constexpr AccountList kInternalAccounts{"ginternalaccounts", "PLANT"};

/// Drops the pieces that trimming their spaces leaves empty. Unlike the printed page's `joinFilled`, a piece
/// of a lone tab or line break stays.
std::string joinTrimmed(std::vector<std::string> pieces, std::string_view separator) {
  // Trimming comes first so that a field of spaces becomes empty and the erase below takes it out
  // along with its separator.
  for (std::string& piece : pieces) piece = trim(piece);
  std::erase(pieces, "");
  return join(pieces, separator);
}

struct AddressFields {
  std::vector<TextField> lines;
  TextField city;
  TextField state;
  TextField zip;
};

// The city line is joined in two steps: "Tampa", "FL" and "33601" give "Tampa, FL 33601", and
// without a city "FL 33601". With all three blank it is an empty piece, which the last join drops
// like any blank line.
std::string addressOf(const Row& row, const AddressFields& fields) {
  std::vector<std::string> lines;
  for (const TextField& line : fields.lines) lines.push_back(row[line]);
  lines.push_back(
      joinTrimmed({joinTrimmed({row[fields.city], row[fields.state]}, ", "), row[fields.zip]}, " "));
  return joinTrimmed(lines, "\r");
}

std::string orNone(std::string text) {
  return text.empty() ? "None" : text;
}

/// What comes from the dealer's row. All is empty for a dealer that the user cannot see.
struct DealerTexts {
  std::string billingAddress;
  std::string notes;
  std::string email;
};

// A dealer who is found but has no notes or e-mail address shows "None", while one who is not
// found leaves those boxes empty, so the two cases can be told apart.
DealerTexts textsOf(const std::optional<Row>& found) {
  if (!found) return {};
  const Row& dealer = *found;
  using namespace kxdlr;
  // `fcompany` needs its qualifier because the order fields have one of the same name, and the
  // using directive would leave the plain name ambiguous.
  return {addressOf(dealer, {{kxdlr::fcompany, faddr1, faddr2}, fcity, fstate, fzip}),
          orNone(joinTrimmed({dealer[fmsg1], dealer[fmsg2], dealer[fmsg3]}, "\r")),
          orNone(lower(trim(dealer[femail])))};
}

// Any code other than "D" or "B", a blank one included, reads as "None".
std::string screenHandlingOf(const Row& header) {
  if (header[fspecscrn] == "D") return "Defer Delivery";
  return header[fspecscrn] == "B" ? "Box & Ship" : "None";
}

class OrderSummary : public Form {
 public:
  OrderSummary(const OrderTables& tables, const Row& header)
      : Form(tables.session().caption("Quick Work Order Header Display")),
        session_(tables.session()),
        header_(header) {
    const DealerTexts dealer = textsOf(OrderAccess(session_, tables.kind()).dealer(header[fdealerno]));
    setSize(960);
    staysOnTop();
    withHalfHeightTitleBar();
    closeOnEscape();
    // The boxes stand in the order of their labels, row by row.
    layOut(Column{
        Matrix{3,
               {block("Dealer Billing Address", dealer.billingAddress),
                block("Dealer Shipping Address",
                      addressOf(header, {{fcompany, fsaddr1, fsaddr2}, fscity, fsstate, fszip})),
                Column{Fields{{"PO #", box(header[fpono], 24)}},
                       block("Job Name & Address",
                             addressOf(header, {{fjobname, fjobaddr1}, fjobcity, fjobstate, fjobzip}), 2)}}},
        block("Dealer Account Notes & Remarks", dealer.notes, 3),
        Across{Grow{Group{"", Fields{{"Screen Handling", box(screenHandlingOf(header))},
                                     screenCharge(),
                                     {"Email Address", box(dealer.email)}}}},
               Column{discounts(), Fields{{"Wood Corners:", box(header[fbox] ? "Yes" : "No", 7)}},
                      Group{"Order/EDT Status", Fields{{"Time/Transmit Stamp:", box(header[fedtstamp])},
                                                       {"Status:", box(header[fedtstatus])}}}}},
    });
  }

 private:
  // The form's body makes the box, so callers get a reference to place in the layout and to adjust
  // further, as `screenCharge` does with its alignment and visibility.
  TextBox& box(std::string_view text, int width = 34) {
    TextBox& made = body().make<TextBox>();
    made.setText(trim(text));
    return made.readOnly().width(width);
  }

  Element block(std::string caption, std::string_view text, int lines = 4) {
    MemoBox& made = body().make<MemoBox>();
    made.setText(text);
    return Captioned{std::move(caption), made.readOnly().lines(lines)};
  }

  // An internal login sees the caption and the charge box even at zero, when the box is empty.
  // Other logins never see the caption, and see the amount only when it isn't zero. The tax
  // wording depends on the amount alone, so it is hidden at zero for both.
  Fields::Entry screenCharge() {
    const Decimal amount = header_[fdefscramt];
    // Settles: a login "one of" a list's accounts is one of them as a whole account, not one that begins with
    // an account. The quick dealer display tests the same list by an account within its text.
    const bool isInternal = session_.settings().lists(kInternalAccounts, session_.login().gaccountname);
    const std::string_view tax = header_[fdsdcnotax] ? "Non-Taxable" : "Taxable";
    TextBox& charge = box(amount == 0 ? "" : amount.text(2), 10).align(Align::Right);
    return {isInternal ? "Screen Delivery Charge" : "",
            Across{charge.visible(isInternal || amount != 0), box(tax, 14).visible(amount != 0)}};
  }

  Element discounts() {
    // The matrix fills row by row, five cells wide: the first five are the heading row and
    // "Quotes:" opens the second. The four boxes then fall under the headings in the order of the
    // loop's list, so a change to either must keep them in step.
    std::vector<Element> cells{"Discounts", "QMT", "MRD", "270", {"IGU", TextStyle::Caption}, "Quotes:"};
    for (const NumberField& discount : {fqarn5dis, ftevkondis, ftevko2dis, ftevkondis}) {
      cells.push_back(box(header_[discount].text(2), 7).align(Align::Right));
    }
    return Group{"", Matrix{5, std::move(cells)}};
  }

  const Session& session_;
  // Set before the constructor's body runs, which matters because the body calls `screenCharge`
  // and `discounts`, and they read it.
  const Row header_;
};

}  // namespace

void quickworkorderheaderdisplay(const OrderTables& tables, const Row& header) {
  OrderSummary(tables, header).run();
}

}  // namespace rvde
