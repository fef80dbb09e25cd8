#include "platform/script/expression.h"

#include <array>

#include "platform/script/tree.h"

namespace rvde {
namespace {

using script::Node;
using script::Operator;
using NameReader = Expression::NameReader;

Value valueOf(const Node& node, const NameReader& read);

/// Whether `left` alone gives the result, as false does before .AND.
bool decides(const Value& left, Operator operation) {
  if (operation != Operator::And && operation != Operator::Or) return false;
  return !left.isNull() && left.logical() == (operation == Operator::Or);
}

Value valueOfChain(const Node& chain, const NameReader& read) {
  Value result = valueOf(chain.operands[0], read);
  for (size_t i = 0; i < chain.operators.size() && !decides(result, chain.operators[i]); ++i) {
    result = script::apply(chain.operators[i], result, valueOf(chain.operands[i + 1], read));
  }
  return result;
}

Value callWith(std::span<Value> arguments, const Node& call, const NameReader& read) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    arguments[i] = valueOf(call.operands[i], read);
    if (arguments[i].isNull() && !call.function->takesNull) return {};
  }
  return call.function->call(arguments);
}

Value valueOfCall(const Node& call, const NameReader& read) {
  // An index key is computed for every row, so the usual call keeps its arguments off the heap.
  std::array<Value, 3> few;
  const size_t count = call.operands.size();
  if (count <= few.size()) return callWith(std::span(few).first(count), call, read);
  std::vector<Value> many(count);
  return callWith(many, call, read);
}

Value valueOf(const Node& node, const NameReader& read) {
  if (node.kind == Node::Kind::Name) return read(node.name);
  if (node.kind == Node::Kind::Constant) return node.constant;
  if (node.kind == Node::Kind::Chain) return valueOfChain(node, read);
  if (node.kind == Node::Kind::Call) return valueOfCall(node, read);

  const Value first = valueOf(node.operands[0], read);
  if (first.isNull()) return {};
  if (node.kind == Node::Kind::Negate) return -first.number();
  if (node.kind == Node::Kind::Not) return !first.logical();
  return valueOf(node.operands[first.logical() ? 1 : 2], read);
}

}  // namespace

Expression::Expression(std::string_view text, Syntax syntax)
    : tree_(std::make_shared<Tree>(script::parse(text, syntax))) {}

std::span<const std::string> Expression::names() const {
  return tree_->names;
}

Value Expression::evaluate(const NameReader& read) const {
  try {
    return valueOf(tree_->root, read);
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
    return value.type() == Value::Type::Number ? std::optional(value.number()) : std::nullopt;
  } catch (const ScriptError&) {
    return std::nullopt;
  }
}

}  // namespace rvde
