#include "session/commit.h"

#include <algorithm>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/on_leaving.h"
#include "session/error_log.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kSecondsBetweenAttempts = 2;

bool userWantsAnotherSeries(Prompts& prompts, int attempts) {
  return prompts.confirm(
      "Post Live Data",
      fmt::format(
          "{} attempts where made to store your changes to the Data Server, but all were unsucessful.\r\r"
          "Please select \"Yes\" to try and save your data again. You should try at least one or two more "
          "times. If the problem persists then please contact IT for resolution.\r\r"
          "If you choose to notify IT, please let them know what program area you were working in and "
          "what activity to attempting to save.\r\r\r"
          "Do you want try and save your data again?",
          attempts),
      Answer::Yes, Icon::Information);
}

/// Answers the first success, or the last failure once the user has given up.
CommitResult commitPatiently(const Session& session, int attempts,
                             const std::function<CommitResult()>& commit) {
  if (attempts < 1 || attempts > kMostCommitAttempts) attempts = 1;
  for (int attempt = 1;; ++attempt) {
    CommitResult result = commit();
    if (result) return result;
    session.clock().pause(kSecondsBetweenAttempts);
    if (attempt % attempts != 0) continue;
    session.prompts().log(result.failures.front().error.what());
    if (!userWantsAnotherSeries(session.prompts(), attempts)) return result;
  }
}

void logFailedRows(const Session& session, const CommitResult& result) {
  std::string narrative;
  for (const CommitResult::Failure& failure : result.failures) {
    narrative += fmt::format("{}\r", failure.row.number());
  }
  logError(session, "POSTBUFFEREDDATA", narrative);
}

/// The rows that the transaction being staged takes one by one, as a header is. A header is committed on
/// its own without going on past a failure, so its failure is not logged; only the rows of the tables
/// staged whole are.
struct RowsStagedAlone {
  bool isCommitting = false;
  std::vector<Row> rows;
};

CommitResult withoutRowsStagedAlone(const Session& session, CommitResult result) {
  const std::vector<Row>& alone = session.group<RowsStagedAlone>().rows;
  std::erase_if(result.failures, [&](const CommitResult::Failure& failure) {
    return std::ranges::count(alone, failure.row) > 0;
  });
  return result;
}

}  // namespace

bool stagebuffereddata(const Session& session, Transaction& transaction, Table& table, int attempts) {
  if (!table.isBuffered()) return true;
  const CommitResult result = commitPatiently(session, attempts, [&] { return transaction.add(table); });
  if (!result) logFailedRows(session, result);
  return static_cast<bool>(result);
}

bool stagebuffereddata(const Session& session, Transaction& transaction, Table& table, Row& row,
                       int attempts) {
  if (!table.isBuffered()) return true;
  RowsStagedAlone& alone = session.group<RowsStagedAlone>();
  if (alone.isCommitting) alone.rows.push_back(row);
  return static_cast<bool>(commitPatiently(session, attempts, [&] { return transaction.add(table, row); }));
}

bool committransaction(const Session& session, const std::function<bool(Transaction&)>& stage,
                       Patience patience) {
  RowsStagedAlone& alone = session.group<RowsStagedAlone>();
  alone.isCommitting = true;
  const OnLeaving forgetRowsStagedAlone([&] { alone = {}; });
  for (int attempt = 1;; ++attempt) {
    Transaction transaction;
    alone.rows.clear();
    if (!stage(transaction)) return false;
    const CommitResult result = transaction.commit();
    if (result) return true;
    if (patience == Patience::OneAttempt) return false;
    session.clock().pause(kSecondsBetweenAttempts);
    if (attempt % kMostCommitAttempts != 0) continue;
    session.prompts().log(result.failures.front().error.what());
    if (!userWantsAnotherSeries(session.prompts(), kMostCommitAttempts)) {
      const CommitResult logged = withoutRowsStagedAlone(session, result);
      if (!logged) logFailedRows(session, logged);
      return false;
    }
  }
}

bool postbuffereddata(const Session& session, Table& table, OnFailure onFailure, int attempts) {
  if (!table.isBuffered()) return true;
  const CommitResult result = commitPatiently(session, attempts, [&] { return table.commit(onFailure); });
  if (!result && onFailure == OnFailure::GoOn) logFailedRows(session, result);
  return static_cast<bool>(result);
}

bool postbuffereddata(const Session& session, Table& table, Row& row, int attempts) {
  if (!table.isBuffered()) return true;
  return static_cast<bool>(commitPatiently(session, attempts, [&] { return table.commit(row); }));
}

}  // namespace rvde
