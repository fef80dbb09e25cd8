#include "sent_orders.h"

#include "edt/edt_file.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "sample/installation.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/file_utilities.h"
#include "session/login.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// The dealer sent these before the sample dealer's own first work order, which takes the number its
/// installation starts from: the orders a newcomer sends from that dealer are new to the plant, not
/// duplicates of these.
constexpr int kFirstSentOrder = 190000;

void numberSentOrdersBeforeTheDealersOwn(const Session& session) {
  Table kes = openKes(session, KesUse::Exclusive);
  Row counters = kesRow(kes);
  kes.update(counters, [](Row& stored) { stored.set(kes::fwkorderno, kFirstSentOrder); });
}

/// The file of one order, written as the send to the plant's FTP server writes it before the upload.
fs::path writeSentFile(const Session& session, const OrderTables& tables, const std::string& number,
                       const fs::path& folder) {
  const std::string sessionName =
      edtSessionName(session.login().gaccountname, session.login().gusername, uniqueName(session) + number);
  const fs::path file = folder / (upper(sessionName) + ".txt");
  writeFile(file, edtSubmissionText(tables, tables.header(number).value(), sessionName));
  return file;
}

}  // namespace

std::vector<fs::path> sendFromDealer(const fs::path& scratch, const std::vector<sample::Job>& orders) {
  const fs::path dealer = scratch / "dealer";
  sample::makeInstallation(sample::Kind::Dealer, dealer, runningProgram().parent_path() / "rvde-repair");
  std::vector<fs::path> files;
  sample::runUnattended(
      dealer / "KTR", [](const Session&) { return LoginAttempt{.account = "DEMO", .user = "ADMIN"}; },
      [&](Session& session) {
        numberSentOrdersBeforeTheDealersOwn(session);
        const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
        for (const sample::Job& order : orders) {
          const std::string number = sample::enterOrder(tables, order).number;
          files.push_back(writeSentFile(session, tables, number, scratch));
        }
      });
  return files;
}

}  // namespace rvde
