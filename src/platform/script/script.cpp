/*
 * Turns the text of a script into a tree of statements once, then walks that tree for each run.
 * linesOf strips remarks and sorts each line by its keyword, and BlockReader nests the lines into
 * blocks and branches, which a Script keeps behind a shared pointer. A run reads that tree without
 * changing it and keeps its variables, budget and return value in a Run of its own. Errors gain
 * their line number through inLine, where the line is still known.
 */
#include "platform/script/script.h"

#include <vector>

#include "platform/base/text.h"
#include "platform/script/tokens.h"
#include "platform/script/tree.h"

namespace rvde {
namespace {

using script::syntaxError;

/// One line that says something. `keyword` is in lower case, and is "=" for an assignment to `target`.
struct Line {
  int number = 0;
  std::string keyword;
  std::string target;
  std::optional<Expression> expression;
};

// Branch holds a Block while Statement is still incomplete. A vector allows that as long as none
// of its members is used before Statement is defined.
struct Statement;
using Block = std::vector<Statement>;

/// An IF, ELSE, CASE or OTHERWISE line with what it governs. One without a condition is always taken.
struct Branch {
  Line head;
  Block body;
};

/// An assignment, a return, or a choice of the first branch that holds.
struct Statement {
  Line line;
  std::vector<Branch> branches;
};

ScriptError inLine(int number, const ScriptError& error) {
  return ScriptError("Line " + std::to_string(number) + ": " + error.what());
}

std::string_view withoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Follows the open quote, so that && inside a text stays: in x = "a && b" && note only the last
// part goes. A quote of the other kind within a text counts as plain text.
std::string_view withoutRemark(std::string_view text) {
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (quote == 0 && text.substr(i).starts_with("&&")) return text.substr(0, i);
    if (text[i] == quote) {
      quote = 0;
    } else if (quote == 0 && (text[i] == '"' || text[i] == '\'')) {
      quote = text[i];
    }
  }
  return text;
}

Line readLine(int number, std::string_view text) {
  const std::string word = lower(text.substr(0, script::nameLength(text)));
  const std::string_view rest = withoutBlanks(text.substr(word.size()));
  // Tested before the keywords, so a line such as if = 3 assigns to a name that is spelled like a
  // keyword.
  if (!word.empty() && rest.starts_with('=')) return {number, "=", word, Expression(rest.substr(1))};
  if (word == "if" || word == "case" || (word == "return" && !rest.empty())) {
    return {number, word, {}, Expression(rest)};
  }
  if (word == "do" && sameTextAnyCase(rest, "case")) return {number, "do case"};
  if (rest.empty() && sameAsOneOf(word, {"else", "endif", "otherwise", "endcase", "return"})) {
    return {number, word};
  }
  throw syntaxError("this is no statement");
}

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  // CR LF must become one CR before the lone LFs are replaced. Otherwise each such line end would
  // count twice and the numbers in errors would be wrong.
  for (const std::string& whole : split(replaceAll(replaceAll(text, "\r\n", "\r"), "\n", "\r"), '\r')) {
    ++number;
    const std::string_view line = withoutBlanks(withoutRemark(whole));
    if (line.empty() || line.starts_with('*')) continue;
    try {
      lines.push_back(readLine(number, line));
    } catch (const ScriptError& error) {
      throw inLine(number, error);
    }
  }
  return lines;
}

/// Gathers lines into nested blocks.
class BlockReader {
 public:
  explicit BlockReader(std::vector<Line> lines) : lines_(std::move(lines)) {}

  Block whole() {
    Block script = block(0);
    if (position_ == lines_.size()) return script;
    const Line& stray = lines_[position_];
    throw inLine(stray.number, syntaxError(upper(stray.keyword) + " is out of place"));
  }

 private:
  bool at(std::string_view keyword) const {
    return position_ < lines_.size() && lines_[position_].keyword == keyword;
  }

  // Stops without an error at the first line that cannot begin a statement, such as ELSE or ENDIF,
  // and leaves it for the caller to judge. The depth grows by one for each enclosing IF or DO
  // CASE, and its limit bounds the recursion here and in Run.
  Block block(int depth) {
    if (depth > Expression::kDeepestNesting) throw ScriptError("The script is nested too deeply.");
    Block statements;
    while (true) {
      if (at("=") || at("return")) {
        statements.push_back({lines_[position_++]});
      } else if (at("if")) {
        statements.push_back(conditional(depth + 1));
      } else if (at("do case")) {
        statements.push_back(cases(depth + 1));
      } else {
        return statements;
      }
    }
  }

  Branch branch(int depth) {
    const Line& head = lines_[position_++];
    return {head, block(depth)};
  }

  // The IF line serves twice: as the statement's own line and, because position_ stays on it, as
  // the head of the first branch. A second ELSE is reported as a missing ENDIF.
  Statement conditional(int depth) {
    Statement choice{lines_[position_]};
    choice.branches.push_back(branch(depth));
    if (at("else")) choice.branches.push_back(branch(depth));
    close(choice.line, "endif");
    return choice;
  }

  Statement cases(int depth) {
    // DO CASE carries no condition, so it is stepped over here and is not the head of a branch.
    Statement choice{lines_[position_++]};
    while (at("case")) choice.branches.push_back(branch(depth));
    if (at("otherwise")) choice.branches.push_back(branch(depth));
    close(choice.line, "endcase");
    return choice;
  }

  void close(const Line& opening, std::string_view keyword) {
    if (!at(keyword)) {
      throw inLine(opening.number, syntaxError(upper(opening.keyword) + " lacks its " + upper(keyword)));
    }
    ++position_;
  }

  std::vector<Line> lines_;
  size_t position_ = 0;
};

/// One run of a script. What it assigns hides the given values and never changes them. All its lines spend
/// from one budget.
class Run {
 public:
  Run(const NamedValues& given, const Script::MoreNames& more) : given_(given), more_(more) {}

  void perform(const Block& block) {
    for (const Statement& statement : block) {
      // A RETURN inside a nested branch ends the outer blocks too, since each of them tests this
      // before its next statement.
      if (ended_) return;
      perform(statement);
    }
  }

  std::optional<Value> find(std::string_view name) const {
    if (const Value* value = assigned_.find(name)) return *value;
    if (const Value* value = given_.find(name)) return *value;
    // An empty std::function throws when called, hence the test.
    return more_ ? more_(lower(name)) : std::nullopt;
  }

  const std::optional<Value>& returned() const { return returned_; }

 private:
  void perform(const Statement& statement) {
    const Line& line = statement.line;
    if (line.keyword == "=") {
      // The value is worked out before it is stored, so with a given x of 5, x = x + 1 reads 5 and
      // stores 6, which later lines then see.
      assigned_.set(line.target, valueOf(line));
    } else if (line.keyword == "return") {
      if (line.expression) returned_ = valueOf(line);
      ended_ = true;
    } else {
      choose(statement.branches);
    }
  }

  void choose(const std::vector<Branch>& branches) {
    for (const Branch& branch : branches) {
      // Conditions after the first that holds are not evaluated. When none holds and there is no
      // ELSE or OTHERWISE, nothing is done.
      if (!branch.head.expression || holds(branch.head)) return perform(branch.body);
    }
  }

  bool holds(const Line& line) const {
    const Value condition = valueOf(line);
    // A null condition is an error here and does not count as false.
    if (condition.type() == Value::Type::Logical) return condition.logical();
    throw inLine(line.number, ScriptError("The condition is not logical."));
  }

  Value valueOf(const Line& line) const {
    try {
      // The expression refers to its names by index, and each is looked up when the evaluation
      // asks for it. An unknown name therefore throws inside this try and gets the line number.
      const auto read = [&](int name) { return at(line.expression->names()[name]); };
      return line.expression->evaluate(read, budget_);
    } catch (const ScriptError& error) {
      throw inLine(line.number, error);
    }
  }

  Value at(std::string_view name) const {
    std::optional<Value> value = find(name);
    if (!value) throw script::unknownName(name);
    return std::move(*value);
  }

  const NamedValues& given_;
  const Script::MoreNames& more_;
  NamedValues assigned_;
  // Mutable because evaluating, which is const for the variables, still draws on it.
  mutable WorkBudget budget_;
  std::optional<Value> returned_;
  bool ended_ = false;
};

}  // namespace

struct Script::Statements {
  Block block;
};

Script::Script(std::string_view text) {
  if (text.size() > kLongestText) throw ScriptError("The script is too long.");
  statements_ = std::make_shared<Statements>(Statements{BlockReader(linesOf(text)).whole()});
}

ScriptOutcome Script::run(const NamedValues& given, std::initializer_list<std::string_view> resultNames,
                          const MoreNames& more) const {
  Run run(given, more);
  run.perform(statements_->block);

  ScriptOutcome outcome{run.returned()};
  for (const std::string_view name : resultNames) {
    // Looked up even after an early RETURN. A name that is found nowhere is left out of the
    // results, whereas in an expression it would be an error.
    if (std::optional<Value> value = run.find(name)) outcome.results.set(name, std::move(*value));
  }
  return outcome;
}

}  // namespace rvde
