/*
 * Parses a text into a shared tree once, then walks that tree for each evaluation. The helpers
 * call one another recursively through valueOf and hand down one Evaluation, which refers to the
 * caller's name reader and work budget. Operators and functions are paid for before they run, so a
 * costly step throws instead of starting. The public evaluate calls end in the one that takes a
 * budget, where value errors become ScriptError.
 */
#include "platform/script/expression.h"

#include <array>

#include "platform/script/tree.h"

namespace rvde {
namespace {

using script::Node;
using script::Operator;
using NameReader = Expression::NameReader;

/// What one evaluation reads its names from, and spends its work from.
struct Evaluation {
  const NameReader& read;
  WorkBudget& budget;
};

Value valueOf(const Node& node, Evaluation& evaluation);

std::int64_t textSize(const Value& value) {
  return value.type() == Value::Type::Text ? static_cast<std::int64_t>(value.text().size()) : 0;
}

/// Whether `left` alone gives the result, as false does before .AND.
bool decides(const Value& left, Operator operation) {
  if (operation != Operator::And && operation != Operator::Or) return false;
  return !left.isNull() && left.logical() == (operation == Operator::Or);
}

// A chain has one more operand than operators and runs from the left, so 2 ^ 3 ^ 2 is 8 ^ 2, or
// 64. A deciding value settles the whole chain, because .AND. and .OR. never share one. Null
// decides nothing: null .OR. .T. is null, but .T. .OR. null is true and leaves the null unread.
Value valueOfChain(const Node& chain, Evaluation& evaluation) {
  Value result = valueOf(chain.operands[0], evaluation);
  for (size_t i = 0; i < chain.operators.size() && !decides(result, chain.operators[i]); ++i) {
    const Value next = valueOf(chain.operands[i + 1], evaluation);
    evaluation.budget.spend(script::workOf(chain.operators[i], result, next));
    result = script::apply(chain.operators[i], result, next);
  }
  return result;
}

/// A function is charged for the texts it reads before it runs, and for the one it makes afterwards.
Value callWith(std::span<Value> arguments, const Node& call, Evaluation& evaluation) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    arguments[i] = valueOf(call.operands[i], evaluation);
    // The first null ends the call before later arguments are evaluated or charged.
    if (arguments[i].isNull() && !call.function->takesNull) return {};
  }
  evaluation.budget.spend(script::workOf(*call.function, arguments));
  Value result = call.function->call(arguments);
  evaluation.budget.spend(textSize(result));
  return result;
}

Value valueOfCall(const Node& call, Evaluation& evaluation) {
  // An index key is computed for every row, so the usual call keeps its arguments off the heap.
  std::array<Value, 3> few;
  const size_t count = call.operands.size();
  // The span must have the exact count, since functions look at its size to see whether an
  // optional argument was given.
  if (count <= few.size()) return callWith(std::span(few).first(count), call, evaluation);
  std::vector<Value> many(count);
  return callWith(many, call, evaluation);
}

/// A name's text is copied, so reading it counts as building it.
Value valueOfName(const Node& node, Evaluation& evaluation) {
  Value value = evaluation.read(node.name);
  evaluation.budget.spend(textSize(value));
  return value;
}

Value valueOf(const Node& node, Evaluation& evaluation) {
  if (node.kind == Node::Kind::Name) return valueOfName(node, evaluation);
  if (node.kind == Node::Kind::Constant) return node.constant;
  if (node.kind == Node::Kind::Chain) return valueOfChain(node, evaluation);
  if (node.kind == Node::Kind::Call) return valueOfCall(node, evaluation);

  // Negate, Not and Choice remain, and a null first operand makes each of them null. In a Choice
  // that operand is the condition, and the branch not picked is never evaluated.
  const Value first = valueOf(node.operands[0], evaluation);
  if (first.isNull()) return {};
  if (node.kind == Node::Kind::Negate) return -first.number();
  if (node.kind == Node::Kind::Not) return !first.logical();
  return valueOf(node.operands[first.logical() ? 1 : 2], evaluation);
}

}  // namespace

Expression::Expression(std::string_view text, Syntax syntax)
    : tree_(std::make_shared<Tree>(script::parse(text, syntax))) {}

std::span<const std::string> Expression::names() const {
  return tree_->names;
}

void WorkBudget::spend(std::int64_t characters) {
  // Spending exactly what is left is allowed. After an overrun the balance stays negative, so
  // evaluations that share the budget keep failing.
  left_ -= characters;
  if (left_ < 0) throw ScriptError("The expression takes too much work.");
}

Value Expression::evaluate(const NameReader& read) const {
  WorkBudget budget;
  return evaluate(read, budget);
}

// A ScriptError, from the budget or a missing name, passes through unchanged.
Value Expression::evaluate(const NameReader& read, WorkBudget& budget) const {
  try {
    Evaluation evaluation{read, budget};
    return valueOf(tree_->root, evaluation);
  } catch (const TypeError&) {
    throw ScriptError("An operand has the wrong type.");
  } catch (const ArithmeticError& error) {
    throw ScriptError(error.what());
  }
}

Value Expression::evaluate(const NamedValues& values) const {
  return evaluate([&](int name) { return values.at(tree_->names[name]); });
}

std::optional<Decimal> evaluateArithmetic(std::string_view text, Syntax syntax) {
  try {
    const Value value = Expression(text, syntax).evaluate();
    // A result of another type, such as a text, counts as no number.
    return value.type() == Value::Type::Number ? std::optional(value.number()) : std::nullopt;
  } catch (const ScriptError&) {
    return std::nullopt;
  }
}

}  // namespace rvde
