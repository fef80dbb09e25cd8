// The table layer's own writing, driven by fuzzed steps and held against a plain model after every step:
// appends, sets, deletes and recalls, buffered commits and reverts, new tags and packing. Only the table's
// public face is used. Any difference, and any exception, is a finding.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzed_bytes.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"

namespace rvde::fuzz {
namespace {

const TextField fname("fname", 10);
const NumberField famount("famount", 10, 2);
const MemoField fnote("fnote");
const LogicalField fdone("fdone");

constexpr Tag kByName{"BYNAME", "UPPER(fname)"};
// The third member of a tag is its filter, the fourth is oneRowAKey and the fifth descending.
// BYAMOUNT gives none of them, DONE filters on fdone, NEWEST descends and FIRSTS keeps one row a
// key.
constexpr Tag kByAmount{"BYAMOUNT", "famount"};
constexpr Tag kDone{"DONE", "fname", "fdone"};
constexpr Tag kNewestFirst{"NEWEST", "fname", {}, false, true};
constexpr Tag kFirsts{"FIRSTS", "UPPER(fname)", {}, true};
constexpr Tag kLaterTags[] = {kByAmount, kDone, kNewestFirst, kFirsts};

// The whole table is read again after every step, so this cap bounds the cost of a long input.
constexpr int kMostRows = 48;

// abort() works in a build without assertions too, and the fuzzer records it as a crash with the
// input that led there.
void require(bool holds) {
  if (!holds) std::abort();
}

/// A row's values as the model keeps them, and as they read back.
struct Values {
  std::string name;
  Decimal amount;
  std::string note;
  bool done = false;
  bool deleted = false;

  friend bool operator==(const Values&, const Values&) = default;
};

Values valuesOf(const Row& row) {
  return {row[fname], row[famount], row[fnote], row[fdone], row.isDeleted()};
}

/// A row of the model: its values now and as last committed, and the table's handle on it.
struct Entry {
  Row row;
  Values now;
  // Empty until the row is first stored. A buffered append stays empty here until commit(), and
  // revert() drops such rows.
  std::optional<Values> committed;
};

/// The key of the model's row under a tag, for ordering.
struct Key {
  // keyOf fills one of the two members and leaves the other at the same value for all rows of a
  // tag, so the defaulted order is decided by the member in use. Text compares byte by byte as
  // unsigned values, which puts \xE9 after the ASCII letters.
  std::string text;
  Decimal number;

  friend auto operator<=>(const Key&, const Key&) = default;
};

// Names are padded to the field's width before they become keys. "aB" gives "AB" and eight blanks
// under UPPER(fname), and "aB" and eight blanks under plain fname. FIRSTS has the same key
// expression as BYNAME, so testing the expression covers both.
Key keyOf(const Values& values, const Tag& tag) {
  if (tag.name == kByAmount.name) return {{}, values.amount};
  const std::string padded = fname.padded(values.name);
  return {tag.key == kByName.key ? upper(padded) : padded, 0};
}

Table tableFor(bool buffered) {
  OpenOptions options;
  options.exclusive = true;
  options.buffered = buffered;
  return Table::inMemory(Layout{fname, famount, fnote, fdone}, std::span(&kByName, 1), options);
}

class Steps {
 public:
  // The first byte picks the mode, an odd one being buffered. The bytes after it are the steps and
  // their arguments.
  explicit Steps(FuzzedBytes& input) : input_(input), table_(tableFor(input.byte() % 2 == 1)) {}

  void run() {
    while (!input_.empty()) {
      step(input_.choice(13));
      compare();
    }
  }

 private:
  std::string name() {
    // Eleven letters, matching choice(11) below: case pairs, a blank and two bytes beyond ASCII.
    // Lengths run from 0 to 13, so some names overrun the ten characters of fname and have to be
    // cut.
    constexpr std::string_view kLetters = "aAbBzZ \xE9\xC9-0";
    std::string text;
    for (unsigned length = input_.choice(14); length > 0; --length) text += kLetters[input_.choice(11)];
    return text;
  }

  Decimal amount() {
    // Sixteen signed bits of cents give -327.68 to 327.67. That fits the field and has no third
    // decimal, so the model can keep the number as it is.
    const auto cents = static_cast<std::int16_t>(input_.byte() | input_.byte() << 8);
    return Decimal(cents) / 100;
  }

  // The pointer is good for the current step only, since an append or an erase on model_ may move
  // the entries.
  Entry* chosen() {
    if (model_.empty()) return nullptr;
    return &model_[input_.choice(static_cast<unsigned>(model_.size()))];
  }

  bool pending() const { return table_.hasPendingChanges(); }

  void step(unsigned kind) {
    // Kinds 2 to 7 need a row. It is drawn before the new value, and on an empty model the step
    // does nothing and reads no value.
    Entry* entry = kind >= 2 && kind <= 7 ? chosen() : nullptr;
    switch (kind) {
      case 0:
      case 1:
        return append(kind == 1);
      case 2:
        return entry ? setName(*entry, name()) : void();
      case 3:
        return entry ? setAmount(*entry, amount()) : void();
      case 4:
        return entry ? setNote(*entry, std::string(input_.shortText())) : void();
      case 5:
        return entry ? setDone(*entry, !entry->now.done) : void();
      case 6:
      case 7:
        return entry ? setDeleted(*entry, kind == 6) : void();
      case 8:
        return commit();
      case 9:
        return revert();
      case 10:
        // With nothing pending, now and committed agree for every entry. Switching at another
        // moment would leave entries that settle() could no longer account for.
        if (!pending()) table_.setBuffered(!table_.isBuffered());
        return;
      case 11:
        return addTag(kLaterTags[input_.choice(std::size(kLaterTags))]);
      default:
        return pack();
    }
  }

  void append(bool withValues) {
    if (model_.size() >= kMostRows) return;
    model_.push_back({table_.append(), {}, {}});
    // Taken after push_back, which may reallocate the vector.
    Entry& entry = model_.back();
    if (withValues) {
      setName(entry, name());
      setAmount(entry, amount());
    }
    // Needed for a blank append too: without buffering the row counts as stored although no setter
    // has run.
    settle(&entry);
  }

  void setName(Entry& entry, const std::string& text) {
    entry.row.set(fname, text);
    // Cutting comes before trimming, because the cut can leave a blank at the end: "aAbB zZ-0 aB"
    // is cut to "aAbB zZ-0 " and reads back as "aAbB zZ-0".
    entry.now.name = trimRight(left(text, fname.width));
    settle(&entry);
  }

  void setAmount(Entry& entry, Decimal number) {
    entry.row.set(famount, number);
    entry.now.amount = number;
    settle(&entry);
  }

  void setNote(Entry& entry, const std::string& text) {
    entry.row.set(fnote, text);
    // A memo is not padded, so it keeps its trailing blanks.
    entry.now.note = text;
    settle(&entry);
  }

  void setDone(Entry& entry, bool done) {
    entry.row.set(fdone, done);
    entry.now.done = done;
    settle(&entry);
  }

  // Deleting is a mark that recall takes away again. The entry stays in the model until pack().
  void setDeleted(Entry& entry, bool deleted) {
    if (deleted) {
      entry.row.remove();
    } else {
      entry.row.recall();
    }
    entry.now.deleted = deleted;
    settle(&entry);
  }

  /// An unbuffered change is stored at once.
  void settle(Entry* entry) {
    if (entry && !table_.isBuffered()) entry->committed = entry->now;
  }

  void commit() {
    require(static_cast<bool>(table_.commit()));
    for (Entry& entry : model_) entry.committed = entry.now;
  }

  void revert() {
    table_.revert();
    // Uncommitted rows must go first, as the next line dereferences committed for all that remain.
    std::erase_if(model_, [](const Entry& entry) { return !entry.committed; });
    for (Entry& entry : model_) entry.now = *entry.committed;
  }

  void addTag(const Tag& tag) {
    if (pending()) return;
    table_.addTag(tag);
    // The same tag can be drawn twice. Dropping the known one first keeps a single entry for its
    // name, so compare() walks it once.
    std::erase_if(tags_, [&](const Tag& known) { return known.name == tag.name; });
    tags_.push_back(tag);
    findRowsAgain();
  }

  void pack() {
    if (pending()) return;
    table_.pack();
    std::erase_if(model_, [](const Entry& entry) { return entry.now.deleted; });
    findRowsAgain();
  }

  /// Rows found before a restructuring can only be read afterwards.
  void findRowsAgain() {
    const std::vector<Row> rows = table_.rows().includingDeleted().toVector();
    // Rows are matched to entries by position, which works because model_ keeps stored order
    // through appends and erasures. Equal counts also keep the index below in range.
    require(rows.size() == model_.size());
    for (size_t i = 0; i < rows.size(); ++i) model_[i].row = rows[i];
  }

  // Holds each row, its stored state, the two plain listings and all the tags against the model.
  // Tags are compared with the current values, so they must follow buffered changes before a
  // commit.
  void compare() const {
    require(table_.rowCount() == static_cast<int>(model_.size()));
    std::vector<Values> all;
    std::vector<Values> shown;
    for (const Entry& entry : model_) {
      all.push_back(entry.now);
      if (!entry.now.deleted) shown.push_back(entry.now);
      require(valuesOf(entry.row) == entry.now);
      const std::optional<Row> stored = table_.stored(entry.row);
      // A row that was appended but not yet committed must have no stored state at all.
      require(stored.has_value() == entry.committed.has_value());
      if (stored) require(valuesOf(*stored) == *entry.committed);
    }
    require(valuesIn(table_.rows().includingDeleted()) == all);
    require(valuesIn(table_.rows()) == shown);
    for (const Tag& tag : tags_) compareTag(tag, shown);
  }

  static std::vector<Values> valuesIn(const Rows& rows) {
    std::vector<Values> values;
    for (const Row& row : rows) values.push_back(valuesOf(row));
    return values;
  }

  /// A tag lists the rows that its filter lets through in the order of their keys, equal keys in stored
  /// order. Descending, or with one row a key, only the keys are held to the model.
  void compareTag(const Tag& tag, const std::vector<Values>& shown) const {
    std::vector<std::pair<Key, const Values*>> expected;
    for (const Values& values : shown) {
      // DONE is the one tag here with a filter, so a filter that is not empty can be read as
      // fdone.
      if (tag.filter.empty() || values.done) expected.emplace_back(keyOf(values, tag), &values);
    }
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Stability keeps equal keys in stored order, which the exact comparison below relies on.
    std::stable_sort(expected.begin(), expected.end(), byKey);
    if (tag.oneRowAKey) {
      const auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
      expected.erase(std::unique(expected.begin(), expected.end(), sameKey), expected.end());
    }
    std::vector<Values> walked = valuesIn(table_.rows(tagOf(tag)));
    std::vector<Values> back = valuesIn(table_.rows(tagOf(tag)).backwards());
    std::reverse(back.begin(), back.end());
    // Walking backwards must mirror the forward walk row by row, equal keys included, whatever the
    // kind of tag.
    require(walked == back);
    if (tag.descending) std::reverse(walked.begin(), walked.end());
    require(walked.size() == expected.size());
    const bool exact = !tag.descending && !tag.oneRowAKey;
    for (size_t i = 0; i < walked.size(); ++i) {
      require(exact ? walked[i] == *expected[i].second : keyOf(walked[i], tag) == expected[i].first);
    }
  }

  const Tag& tagOf(const Tag& tag) const {
    for (const Tag& known : table_.tags()) {
      if (known.name == tag.name) return known;
    }
    std::abort();
  }

  FuzzedBytes& input_;
  Table table_;
  // Starts with the tag that tableFor() gave the table; the two lists have to name the same tags.
  std::vector<Tag> tags_{kByName};
  std::vector<Entry> model_;
};

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rvde::fuzz::FuzzedBytes input(data, size);
  // Table and model are built anew for each input, so a finding can be repeated from its bytes
  // alone.
  rvde::fuzz::Steps(input).run();
  return 0;
}
