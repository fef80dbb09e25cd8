/*
 * Runs a small dialog that turns a product line, a markup base and a percentage into formula text
 * through simpleFormula. The constructor wires Done to finish and Cancel to a plain close, and
 * result_ carries the outcome to the caller once the dialog has ended. Only a completed finish
 * fills result_, so an empty text means that no formula was built.
 */
#include "dealers/ui/simple_markup.h"

#include "dealers/simple_formula.h"
#include "platform/forms/forms.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class SimpleMarkupForm : public Form {
 public:
  explicit SimpleMarkupForm(Session& session)
      : Form(session.caption("Simple Formula Builder")), session_(session) {
    staysOnTop();
    layOut(Column{
        Fields{{"Product Line", line_},
               {"Markup Base", base_},
               {"Markup", Across{percent_, Element("%"), Space{}}}},
        Buttons{done_, cancel_},
    });
    // The entry for all product lines has an empty code, so an empty product line is a valid
    // choice and finish does not ask for one.
    line_.setRows({{"6000 Series", "QZ6"},
                   {"5000 Serieis", "QZ5"},
                   {"4000 Series", "QMT"},
                   {"3000 Series", "QAR"},
                   {"2000 Series", "MRD"},
                   {"1000 Series", "QZ1"},
                   {"Insulated Glass Units", "IGU"},
                   {"All Product Lines", ""}});
    line_.boundColumn(1).shownColumns(2).named("Product Line");
    base_.setRows({{"Net Price", "NET"}, {"ListPrice", "LIST"}});
    base_.boundColumn(1).shownColumns(2).named("Markup Base").setText("NET");
    percent_.mask("99.99").blankWhenZero().named("Markup");
    done_.accessKey('D').primary().onRun([this] { finish(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    withoutCloseBox();
  }

  const std::string& result() const { return result_; }

 private:
  void finish() {
    // A zero markup is shown as blank, so one left out and one typed as 0 are refused alike; the
    // dialog then stays open with its entries.
    if (base_.text().empty() || percent_.number() == 0) {
      session_.prompts().tell("Simple Formula",
                              "You must complete both the \"Formula Base\" and the \"Markup\" percentage to "
                              "create a valid markup formula.",
                              Icon::None);
      return;
    }
    result_ = simpleFormula(line_.text(), base_.text(), percent_.number());
    close();
  }

  Session& session_;
  std::string result_;
  DropDown line_;
  DropDown base_;
  NumberBox percent_{2};
  Button done_{"Done"};
  Button cancel_{"Cancel"};
};

}  // namespace

std::string simplemarkup(Session& session) {
  SimpleMarkupForm form(session);
  form.run();
  return form.result();
}

}  // namespace rvde
