/*
 * Edits a dealer's five EDT discount terms: a start date, two periods and two values. The
 * constructor fills the boxes from the working row, and done() writes them back to the same five
 * fields, so the row stays as it was while the form is open. Cancel closes without writing. No
 * step here parses or checks the periods and values; the formats they should follow are told only
 * in the help texts behind the Help buttons.
 */
#include "dealers/ui/edt_discount_terms.h"

#include <list>

#include "platform/forms/forms.h"
#include "schema/kxdlr.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// Shared by the help for both values, so the two texts cannot drift apart. Being constexpr, it is
// ready before the strings below are built from it at program start.
constexpr std::string_view kValueFormats =
    "NPER##.####\r\rNPER indicates \"Net PERcentage\". ##.#### must be the value of the discount percentage "
    "applied to each qualifying item Net price. Indicate the discount as a full value. Examples:  NPER3.0 or "
    "NPER1.5\r\rNFIX$$$.$$\r\rNFIX indicates \"Net FIXed\" amount. $$$.$$ must be the discount fixed dollar "
    "amount to apply to each qualifying item Net price. Examples: NFIX20.00 or "
    "NFIX15.75\r\rLPER##.####\r\rLPER "
    "indicates \"List PERcentage\". ##.#### must be the value of the discount percentage applied to each "
    "qualifying item List price (before applying the on-factor). Indicate the discount as a full value. "
    "Examples:  LPER3.0 or LPER1.5\r\rLFIX$$$.$$\r\rLFIX indicates \"List FIXed\" amount. $$$.$$ must be the "
    "discount fixed dollar amount to apply to each qualifying item List price (before applying the "
    "on-factor). "
    "Examples: LFIX20.00 or LFIX15.75";

const std::string kStartHelp =
    "Enter the date that the EDT Discounts begins. This is either blank or always a date.\r\rIf a date is "
    "entered, then the EDT discount commences on or after this date.\r\rIf NO date is entered, then the EDT "
    "Discount functionallity is effectively turned off, even if all other EDT Discount parameters are "
    "correct.";

const std::string kInitialPeriodHelp =
    "Enter the period of time that the initial EDT Discount will be active. You must enter these values in "
    "one "
    "of the following formats:\r\rDAYS###\r\r### must be the number days that the initial EDT Discount "
    "period "
    "will be active. Examples: DAYS90 or DAYS120\r\rDATEYYYYMMDD\r\rYYYYMMDD must YearMonthDay format. "
    "Examples: "
    "DATE20120920 or DATE20121115\r\rLeave Blank\r\rIf blank, then the initial EDT Discount period continues "
    "without interuption, assuming all other parameters are correct.\r\rIf this entry is invalid, then it is "
    "assumed to be a blank value.";

const std::string kSecondPeriodHelp =
    "Enter the period of time that a second EDT Discount will be active. This second EDT Discount period "
    "will "
    "commence after the initial EDT Discount period ends. You must enter these values in one of the "
    "following "
    "formats:\r\rDAYS###\r\r### must be the number days that the second EDT Discount period will be active. "
    "Examples: DAYS90 or DAYS120\r\rDATEYYYYMMDD\r\rYYYYMMDD must YearMonthDay format, and indicates the "
    "date "
    "the second EDT Discount period will end. Examples: DATE20120920 or DATE20121115\r\rLeave Blank\r\rIf "
    "blank, then the second EDT Discount period never ends, assuming all other parameters are correct.\r\rIf "
    "this entry is invalid, then it is assumed to be a blank value.";

const std::string kInitialValueHelp =
    "Enter the value to use when applying the initial EDT Discount. You must enter this value in one of the "
    "following formats:\r\r" +
    std::string(kValueFormats);

const std::string kSecondValueHelp =
    "Enter the value to use when applying the second EDT Discount. You must enter this value in one of the "
    "following formats:\r\r" +
    std::string(kValueFormats);

// Keeps references to the session and the working row, so both must outlive the form.
class EdtDiscountForm : public Form {
 public:
  EdtDiscountForm(Session& session, Row& working)
      : Form(session.caption("Dealer EDT Discount Parameters")), session_(session), working_(working) {
    // The start is a date with a DateBox of its own, so it is loaded apart from the four text
    // terms.
    start_.setDate(working[kxdlr::fedbeg]);
    start_.named("start date");
    // This pairing must agree with the one in done(): initial period with fedterm, second period
    // with fedend, initial value with feddvbt, second value with feddvat. Changing a pair in one
    // place alone would store a term in another term's field.
    const std::array<std::pair<TextBox*, const TextField*>, 4> texts{{{&initialPeriod_, &kxdlr::fedterm},
                                                                      {&secondPeriod_, &kxdlr::fedend},
                                                                      {&initialValue_, &kxdlr::feddvbt},
                                                                      {&secondValue_, &kxdlr::feddvat}}};
    // The limit comes from the width of the field itself, so what is typed is no longer than the
    // field that done() stores it in.
    for (const auto& [box, field] : texts) box->maxLength(field->width).setText(working[*field]);
    initialPeriod_.named("initial period");
    secondPeriod_.named("second period");
    initialValue_.named("initial value");
    secondValue_.named("second value");
    // The five help() calls are arguments, so they have run, and their buttons exist in helps_,
    // before layOut() starts.
    layOut(Column{
        Fields{{"Enter the date that the EDT Discount period will start.",
                Across{start_, help("EDT Discount Start Date", kStartHelp), Space{}}},
               {"Enter the period of time that the initial EDT Discount will be active.",
                Across{initialPeriod_, help("Initial EDT Discount Period", kInitialPeriodHelp)}},
               {"Enter the period of time that the Second EDT Discount will be active.",
                Across{secondPeriod_, help("Second EDT Discount Period", kSecondPeriodHelp)}},
               {"Enter the value of the Initial EDT Discount.",
                Across{initialValue_, help("Initial EDT Discount Value", kInitialValueHelp)}},
               {"Enter the value of the Second EDT Discount.",
                Across{secondValue_, help("Second EDT Discount Value", kSecondValueHelp)}}},
        Buttons{done_, cancel_},
    });
    done_.primary().onRun([this] { done(); });
    // Cancel needs no undoing, because the row is written nowhere but in done().
    cancel_.cancels().onRun([this] { close(); });
    withoutCloseBox();
  }

 private:
  Button& help(std::string title, std::string text) {
    Button& button = helps_.emplace_back("Help?");
    // Title and text are moved into the handler because it runs after this call has returned and
    // its parameters are gone.
    button.onRun(
        [this, title = std::move(title), text = std::move(text)] { session_.prompts().tell(title, text); });
    return button;
  }

  // Copies all five boxes unconditionally: "NPER1.5" is stored as those characters, and a
  // malformed or empty entry goes in just the same.
  void done() {
    working_.set(kxdlr::fedbeg, start_.date());
    working_.set(kxdlr::fedterm, initialPeriod_.text());
    working_.set(kxdlr::fedend, secondPeriod_.text());
    working_.set(kxdlr::feddvbt, initialValue_.text());
    working_.set(kxdlr::feddvat, secondValue_.text());
    close();
  }

  Session& session_;
  Row& working_;
  DateBox start_;
  TextBox initialPeriod_;
  TextBox secondPeriod_;
  TextBox initialValue_;
  TextBox secondValue_;
  // A list rather than a vector, because help() hands out references to its elements while later
  // calls still append. A vector could move its buttons as it grows and leave the earlier
  // references dangling.
  std::list<Button> helps_;
  Button done_{"Done"};
  Button cancel_{"Cancel"};
};

}  // namespace

void setdealeredtdiscount(Session& session, Row& working) {
  EdtDiscountForm(session, working).run();
}

}  // namespace rvde
