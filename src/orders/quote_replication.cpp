/*
 * Copies a quote under a new number and lists the quotes that share a base number. Nothing but the
 * number ties a family together, so both tasks start by cutting a number back to its base. For a
 * replica the number is settled first, then checked for width, then shown to the user; the copy is
 * made and stored only after a yes.
 */
#include "orders/quote_replication.h"

#include "orders/order_copy.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/order_layouts.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr char kTitle[] = "Replicate Quote";

std::string baseOf(std::string_view number) {
  return trim(textBefore(number, "-"));
}

// The hyphen belongs to the search key: without it, 12345 would count as a replica of 1234.
Rows replicasOf(const OrderTables& quotes, const std::string& base) {
  return quotes.headers().rowsBeginning(kxwom::FWKORDERNO, base + "-");
}

/// A, B, ... Z, ZA, ZB, ... ZZ, ZZA: in this order they also sort.
std::string suffixAfter(std::string suffix) {
  // Only the last character is stepped. Anything from 'Z' upward, lower case included, gets an "A"
  // appended instead, and the cast keeps characters above 127 from comparing as negative.
  if (suffix.empty() || static_cast<unsigned char>(suffix.back()) >= 'Z') return suffix + "A";
  ++suffix.back();
  return suffix;
}

// Continues from the last replica and fills no gaps: with 1234-A and 1234-C stored, the answer is
// 1234-D, also when asked for 1234-A. A base without replicas gets 1234-A.
std::string nextInFamily(const OrderTables& quotes, std::string_view number) {
  const std::string base = baseOf(number);
  const std::optional<Row> last = replicasOf(quotes, base).last();
  return base + "-" + suffixAfter(last ? textAfter((*last)[fwkorderno], "-") : "");
}

bool userAgrees(Prompts& prompts, const std::string& number, ReplicaNumber numbering) {
  const std::string_view consequence =
      numbering == ReplicaNumber::LetterSuffix
          ? "The new replicated quote will be associated with the original Quote Number by using the same "
            "base "
            "Quote Number followed by a unique Alpha identifier.\r\r"
            "Do you want to continue with Quote Replication?"
          : "The new replicated quote will lose its association with the original Quote number. It is being "
            "assigned the next available, new, Quote Number assigned by the system.\r\r"
            "Do you want to Replicate this Quote?";
  return prompts.confirm(
      kTitle, fmt::format("The replicated Quote will be assigned Quote # {}\r\r{}\r", number, consequence),
      Answer::No);
}

// The copy starts with the source's marks. Left in place, `ftransqte` would make comconvertquote
// ask about a prior conversion that the replica never had.
void clearConversionMarks(Row& header) {
  header.set(fedt, false);
  header.set(ftransqte, false);
  for (const TextField& mark : {fedtstamp, fedtstatus, frefno}) header.set(mark, "");
}

std::nullopt_t refuse(Prompts& prompts, std::string_view reason) {
  prompts.tell(kTitle, fmt::format("The Quote was not replicated.\r\r{}", reason), Icon::Stop);
  return std::nullopt;
}

std::optional<Row> storeReplica(const OrderTables& quotes, const Row& header, const std::string& number) {
  Prompts& prompts = quotes.session().prompts();
  OrderCopy copy(quotes, header, quotes, number);
  clearConversionMarks(copy.header());

  // Nothing reserves a suffix, so another workstation may have taken it while the question was up.
  if (quotes.headers().rowsWith(kxwom::FWKORDERNO, number).count() > 1) {
    // One row under the number is accepted as the copy's own; a second one belongs to another
    // quote.
    return refuse(prompts, fmt::format("Quote # {} is already in use. Please try again.", number));
  }
  // Mends: stored table by table and unchecked, a failure would leave a replica header without its lines
  // and still name it as made; it is stored in one transaction, whole or refused.
  std::string fault;
  // True means failure. The first failure's text is kept for the message to the user.
  const auto failedWith = [&](const CommitResult& result) {
    if (!result) fault = result.failures.front().error.what();
    return !result;
  };
  Transaction transaction;
  const bool staged = copy.store([&](Table& table) { return !failedWith(transaction.add(table)); });
  // A table that could not be staged stops here, before any commit is tried.
  if (!staged || failedWith(transaction.commit())) return refuse(prompts, fault);
  // Reached only once the commit has succeeded; the refusals above leave without keeping the copy.
  copy.keep();
  return copy.header();
}

}  // namespace

// Any member's number gives the same list, since 1234-B is first cut back to 1234.
std::vector<Row> quoteFamily(const OrderTables& quotes, std::string_view number) {
  const std::string base = baseOf(number);
  if (!quotes.header(base)) return {};
  std::vector<Row> family = quotes.headers().rowsWith(kxwom::FWKORDERNO, base).toVector();
  for (const Row& replica : replicasOf(quotes, base)) family.push_back(replica);
  return family;
}

std::optional<Row> comreplica(const OrderTables& quotes, const Row& header, ReplicaNumber numbering) {
  if (!quotes.isQuotes()) return std::nullopt;
  Prompts& prompts = quotes.session().prompts();
  const std::string number = numbering == ReplicaNumber::LetterSuffix
                                 ? nextInFamily(quotes, header[fwkorderno])
                                 : trim(quotes.comwono());
  // Suffixes grow by a letter after each Z, so a long family can outgrow the field. This is
  // checked before the user is asked to agree to the number.
  if (std::ssize(number) > fwkorderno.width) {
    return refuse(prompts,
                  fmt::format("Quote # {} would be longer than {} characters. Use the next available "
                              "system assigned Quote Number instead.",
                              number, fwkorderno.width));
  }
  if (!userAgrees(prompts, number, numbering)) return std::nullopt;
  return storeReplica(quotes, header, number);
}

}  // namespace rvde
