#pragma once

// The acknowledgement run over the pending list: a PDF for every chosen order in a folder of its dealer,
// one message group for each dealer, recipients and channel, the groups sent in batches, and the outcome
// written to the orders, the pending rows and the log.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;
class OrderTables;
class Session;

/// The orders that go out together on one channel. Line i of `orders` belongs to the PDF of line i of
/// `attachments`; an order's line gets ",T" once a message carrying it reached the dealer.
struct MessageGroup {
  std::string dealer;
  std::string to;
  std::string cc;
  std::string bc;
  std::string subject;
  std::string body;
  std::string faxNumbers;
  std::string textNumbers;
  std::vector<std::string> orders;
  std::vector<std::filesystem::path> attachments;

  /// 1, 10 or 100.
  int channel = 0;
  bool sent = false;
};

/// One opening of the run: its folder, and the groups of each run begun in it.
/// Mends: a group table shared by the database is emptied by every opening of the run on any desk, and one
/// opened during another desk's sending would drop that run's groups and leave their orders unsent; the
/// groups live here, with their run.
class AcknowledgementRun {
 public:
  /// Makes the order's acknowledgement as a PDF and answers where it is; nothing when it could not.
  using MakeDocument = std::function<std::optional<std::filesystem::path>(const OpenOrder&)>;

  AcknowledgementRun(const OrderTables& tables, MakeDocument makeDocument);

  /// Documents, groups and sends the chosen rows among `shown` (in dealer and order order), writes the
  /// outcome and removes the rows that are still chosen. Answers the count of failed documents and
  /// deliveries.
  int process(const std::vector<Row>& shown);

  /// The order's PDF in its dealer's folder of this run, or nothing.
  std::optional<std::filesystem::path> processconfirmation(const Row& pending);

  /// Posts an order whose PDF is in `fattach` to the groups of its channels; answers the channels posted.
  int posttoemailtemp(const Row& pending);

  /// Sends one group in batches, and marks the orders of every batch that got through.
  void processsendemails(MessageGroup& group);

  const std::vector<MessageGroup>& groups() const { return groups_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  int updateandadvise(const std::vector<Row>& shown);

  const OrderTables& tables_;
  const Session& session_;
  MakeDocument makeDocument_;
  std::filesystem::path folder_;
  std::vector<MessageGroup> groups_;
  int failedDocuments_ = 0;
};

/// The file name of an order's acknowledgement, without extension: dealer, "_WO_" (or "_QT_", "_SO_"),
/// order, "_", PO and "_", job.
std::string acknowledgementFileStem(const OpenOrder& order);

/// Whether a pending row failed: its document, or a channel that it chose. `noChannelCode` is 0 for the
/// failed-only list, and 4 where the date filter uses the test.
bool isFailedAcknowledgement(const Row& pending, int noChannelCode = 0);

}  // namespace rvde
