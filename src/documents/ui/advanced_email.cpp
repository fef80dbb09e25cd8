#include "documents/ui/advanced_email.h"

#include "platform/forms/forms.h"
#include "session/open_order.h"
#include "session/order_output.h"

namespace rvde {
namespace {

using namespace forms;

/// Works on copies, which only Accept writes back.
class AdvancedEmail : public Form {
 public:
  explicit AdvancedEmail(OrderOutput& mail) : Form("Advanced Email"), mail_(mail), copy_(mail) {
    layOut(Column{Fields{{"To:", to_}, {"Cc:", cc_}, {"Bc:", bc_}},
                  Hint{"( Separate Mulitple Email Addresses with a semicolon \";\" )"},
                  Fields{{"Subject:", subject_}, {"Attachment:", attachment_}}, Grow{body_},
                  Buttons{accept_, cancel_}});
    to_.bind(copy_.gsessionemailaddress);
    cc_.bind(copy_.gsessioncc);
    bc_.bind(copy_.gsessionbc);
    subject_.bind(copy_.gsublinetxt);
    attachment_.bind(copy_.gfilelongname).readOnly();
    body_.lines(8).bind(copy_.gemailbody);
    accept_.accessKey('A').primary().onRun([this] { acceptCopies(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    closeOnEscape();
    staysOnTop();
  }

 private:
  void acceptCopies() {
    mail_.gsessionemailaddress = copy_.gsessionemailaddress;
    mail_.gsessioncc = copy_.gsessioncc;
    mail_.gsessionbc = copy_.gsessionbc;
    mail_.gsublinetxt = copy_.gsublinetxt;
    mail_.gfilelongname = copy_.gfilelongname;
    mail_.gemailbody = copy_.gemailbody;
    accept();
  }

  OrderOutput& mail_;
  OrderOutput copy_;
  TextBox to_;
  TextBox cc_;
  TextBox bc_;
  TextBox subject_;
  TextBox attachment_;
  MemoBox body_;
  Button accept_{"Accept"};
  Button cancel_{"Cancel"};
};

}  // namespace

void advancedemail(const OpenOrder& order) {
  AdvancedEmail(order.output()).run();
}

}  // namespace rvde
