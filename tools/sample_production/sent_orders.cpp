#include "sent_orders.h"

#include <stdexcept>

#include "app/login/sign_in.h"
#include "app/start_up/start_up.h"
#include "edt/edt_file.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "platform/os/programs.h"
#include "sample/installation.h"
#include "sample/unattended.h"
#include "session/file_utilities.h"
#include "session/login.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// The file of one order, written as the send to the plant's FTP server writes it before the upload.
fs::path writeSentFile(const Session& session, const OrderTables& tables, const std::string& number,
                       const fs::path& folder) {
  const std::string sessionName =
      edtSessionName(session.login().gaccountname, session.login().gusername, uniqueName(session) + number);
  EdtWriting writing;
  writing.subUnits = SubUnits::OfEveryLine;
  writing.stamp = "Text File Submission";
  writing.status = sessionName;
  const fs::path file = folder / (upper(sessionName) + ".txt");
  writeFile(file, edtOrderText(edtOrderRows(tables, tables.header(number).value()), writing));
  return file;
}

/// Stands in for the dealer's screens during one run of the program.
class DealerClerk final : public StartUpScreens {
 public:
  DealerClerk(Session& session, const std::vector<SampleWorkOrder>& orders, const fs::path& outbox)
      : session_(session), orders_(orders), outbox_(outbox) {}

  std::optional<WhichDatabase> databaseselection() override { return {}; }

  void logIn() override {
    if (!signIn(session_, {.account = "DEMO", .user = "ADMIN", .password = ""}))
      throw std::runtime_error("ADMIN cannot log in to the dealer.");
  }

  void runHomeScreen() override {
    const OrderTables tables = OrderTables::open(session_, OrderKind::WorkOrder);
    for (const SampleWorkOrder& order : orders_) {
      const EnteredOrder entered = enterWorkOrder(tables, order);
      files.push_back(writeSentFile(session_, tables, entered.number, outbox_));
    }
  }

  std::vector<fs::path> files;

 private:
  Session& session_;
  const std::vector<SampleWorkOrder>& orders_;
  fs::path outbox_;
};

}  // namespace

std::vector<fs::path> sendFromDealer(const fs::path& scratch, const std::vector<SampleWorkOrder>& orders) {
  const fs::path dealer = scratch / "dealer";
  sample::makeInstallation(sample::Kind::Dealer, dealer, runningProgram().parent_path() / "rvde-repair");
  sample::Unattended prompts;
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  DealerClerk clerk(session, orders, scratch);
  runProgram(session, dealer / "KTR", clerk);
  return clerk.files;
}

}  // namespace rvde
