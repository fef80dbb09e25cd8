#pragma once

#include <list>

#include "platform/forms/forms.h"
#include "session/credentials.h"

namespace rvde {

class Session;

/// Shows the rows of a table of credentials one at a time, in clear text, and writes each back protected.
/// A dialog derives from it and lays out the parts that it offers.
class RecordEditor : public forms::Form {
 protected:
  /// A secret is never shown: its box starts empty, and stores only what is typed into it.
  enum class Stored { Protected, Plain, Secret };

  /// What a box holds after "Create New Record".
  enum class InNewRow { Empty, AsBefore };

  enum class Commits { AtEveryMove, AtExit };

  struct Kind {
    std::string caption;
    const TableDefinition& table;

    /// Stored order unless given.
    std::optional<Tag> order;
    CredentialRow (*read)(const Settings&, Row);
    Commits commits;

    /// The opening of the settings dialog, when that is open: the editor then works on it, and leaves what
    /// its close box did not store pending there for the settings dialog's Done or Cancel.
    Table* held = nullptr;
  };

  RecordEditor(Session& session, const Kind& kind);

  /// A box for a field, to be laid out.
  forms::TextBox& boxFor(const TextField& field, InNewRow inNewRow, Stored stored = Stored::Protected);
  forms::CheckBox& boxFor(const LogicalField& field, std::string caption);

  /// The data directory, and the labels that tell the row's state.
  forms::Element status();

  /// Shows the first row. Call it once the boxes are made.
  void start();

  /// Whether a failed commit is told (Save and Exit in an opening of the editor's own) or goes unexamined
  /// (a move in the logins, and Save and Exit in the settings dialog's openings).
  enum class Failures { Told, Unexamined };

  /// Stores the edits. False when that failed, after a message when it is told.
  virtual bool commit(Failures failures);

  /// Commits one of the dialog's tables. What cannot be stored stays pending.
  bool commitTable(Table& table, Failures failures) const;

  /// Drops what is pending, as Ignore and Exit does.
  virtual void discard();

  Session& session_;
  forms::CheckBox hideDeleted_{"Do not show deleted records"};
  forms::Button create_{"Create New Record"};
  forms::Button delete_{"Delete This Record"};
  forms::Button first_{"Go to First"};
  forms::Button previous_{"Previous Record"};
  forms::Button next_{"Next Record"};
  forms::Button last_{"Go to Last"};
  forms::Button save_{"Save and Exit"};
  forms::Button ignore_{"Ignore and Exit"};

 private:
  struct TextEntry {
    TextField field;
    InNewRow inNewRow;
    Stored stored;
    forms::TextBox box;
  };
  struct LogicalEntry {
    LogicalField field;
    forms::CheckBox box{""};
  };

  static std::string shownText(const CredentialRow& row, const TextEntry& entry);
  std::optional<int> rowBeside(int from, int step) const;
  void move(int from, int step);
  void load(int index);
  void takeEntries();
  void create();
  void toggleDeletion();
  void showState();

  Commits commits_;
  std::optional<Table> own_;
  Table& table_;

  // Mends: protecting a user name moves its row in the order of account and user name, so that Next, walking
  // that order, could step past rows that were never shown; the rows keep their order at opening.
  std::vector<CredentialRow> rows_;
  CredentialRow (*read_)(const Settings&, Row);
  int index_ = forms::kNoRow;
  std::list<TextEntry> texts_;
  std::list<LogicalEntry> logicals_;
  forms::TextBox folder_;
  forms::Label deleted_{"DELETED"};
};

}  // namespace rvde
