/*
 * Runs a form that takes several work order numbers as one text and turns them into a checked
 * list. The form works on the caller's list by reference: it fills the box from it on opening and
 * replaces it only on saving.
 */
#include "plant/ui/work_order_listing.h"

#include "platform/forms/forms.h"
#include "session/database.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class WorkOrderListing : public Form {
 public:
  WorkOrderListing(const OrderTables& tables, WorkOrderList& list)
      : Form(tables.session().database().gplantcity + "Create a Work Order Listing"),
        tables_(tables),
        list_(list) {
    locWorkOrderList_.named("Work Order Numbers").setText(list.gWorkOrderList + " ");
    locWorkOrderList_.width(60);
    save_.accessKey('S').primary().onRun([this] { save(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    layOut(Column{
        Heading{"Enter Work Order Numbers to Create a Work Order Listing"},
        Hint{"( Enter Work Order numbers separated by a space )"},
        locWorkOrderList_,
        Buttons{save_, cancel_},
    });
  }

 private:
  void save() {
    // The whole list is replaced, not added to, and this happens before the form ends, so the
    // caller finds the new list when run returns. Cancelling just closes the form.
    list_ = workOrderListOf(tables_, locWorkOrderList_.text());
    accept();
  }

  const OrderTables& tables_;
  WorkOrderList& list_;
  TextBox locWorkOrderList_;
  Button save_{"Save & Exit"};
  Button cancel_{"Cancel & Exit"};
};

}  // namespace

void workorderlisting(const OrderTables& tables, WorkOrderList& list) {
  WorkOrderListing(tables, list).run();
}

}  // namespace rvde
