/*
 * Turns the tokens of a text into a tree by recursive descent, with one Level for each degree of
 * binding. Parser first checks and adjusts the tokens, then whole() reads from the loosest level,
 * and each level reads its operands from the next tighter one until operand() takes a single
 * value, name, call or parenthesis. The position only moves forward, and names are gathered on the
 * way, so a Parser serves for one text. Errors leave as ScriptError.
 */
#include <algorithm>
#include <optional>

#include "platform/script/tokens.h"
#include "platform/script/tree.h"

namespace rvde::script {
namespace {

/// How tightly an operator binds, loosest first.
enum class Level { Or, And, Not, Comparison, Sum, Product, Sign, Power, Operand };

// Relies on the order of the enumerators. Operand is the last, and read() handles it without
// coming here.
constexpr Level tighter(Level level) {
  return static_cast<Level>(static_cast<int>(level) + 1);
}

struct Infix {
  std::string_view symbol;
  Operator operation;
  Level level;
};

constexpr Infix kInfixes[] = {
    {".or.", Operator::Or, Level::Or},
    {".and.", Operator::And, Level::And},
    {"=", Operator::Equal, Level::Comparison},
    {"==", Operator::Equal, Level::Comparison},
    {"<>", Operator::Unequal, Level::Comparison},
    {"#", Operator::Unequal, Level::Comparison},
    {"!=", Operator::Unequal, Level::Comparison},
    {"<", Operator::Less, Level::Comparison},
    {">", Operator::Greater, Level::Comparison},
    {"<=", Operator::AtMost, Level::Comparison},
    {">=", Operator::AtLeast, Level::Comparison},
    {"$", Operator::OccursIn, Level::Comparison},
    {"+", Operator::Plus, Level::Sum},
    {"-", Operator::Minus, Level::Sum},
    {"*", Operator::Times, Level::Product},
    {"/", Operator::Divide, Level::Product},
    {"%", Operator::Remainder, Level::Product},
    {"^", Operator::Power, Level::Power},
};

// The narrower syntaxes are enforced token by token, before parsing, so the parser itself needs no
// second grammar.
bool belongsTo(Syntax syntax, const Token& token) {
  if (syntax == Syntax::Full || token.kind == Token::Kind::Number || token.kind == Token::Kind::End)
    return true;
  if (token.is("^")) return syntax == Syntax::ArithmeticWithPowers;
  return token.is("+") || token.is("-") || token.is("*") || token.is("/") || token.is("(") || token.is(")");
}

ScriptError outOfPlace(const Token& token) {
  if (token.kind == Token::Kind::End) return syntaxError("the expression ends too early");
  return syntaxError("\"" + token.spelling + "\" is out of place");
}

Node constant(Value value) {
  return {.kind = Node::Kind::Constant, .constant = std::move(value)};
}

Node over(Node::Kind kind, Node operand) {
  // The operand is moved in with push_back because a braced list would copy it with its whole
  // subtree.
  Node node{.kind = kind};
  node.operands.push_back(std::move(operand));
  return node;
}

class Parser {
 public:
  Parser(std::string_view text, Syntax syntax) : tokens_(tokensOf(text)) {
    for (Token& token : tokens_) {
      if (!belongsTo(syntax, token)) throw outOfPlace(token);
      // Bare AND, OR and NOT become the dotted symbols, so the rest of the parser knows one form.
      // None of them can therefore be a name.
      const bool isWord = token.spelling == "and" || token.spelling == "or" || token.spelling == "not";
      if (token.kind == Token::Kind::Name && isWord)
        token = {Token::Kind::Symbol, "." + token.spelling + "."};
    }
  }

  Expression::Tree whole() {
    Node root = read(Level::Or);
    // Without this, "1 2" would be read as 1 and the rest ignored.
    if (next().kind != Token::Kind::End) throw outOfPlace(next());
    return {std::move(root), std::move(names_)};
  }

 private:
  // Needs no bounds check as long as End closes the list, because operand() refuses End before it
  // would step past it.
  const Token& next() const { return tokens_[position_]; }

  bool skip(std::string_view symbol) {
    if (!next().is(symbol)) return false;
    ++position_;
    return true;
  }

  void expect(std::string_view symbol) {
    if (!skip(symbol)) throw outOfPlace(next());
  }

  std::optional<Operator> takeOperator(Level level) {
    for (const Infix& infix : kInfixes) {
      // Operators of another level stay where they are, for the caller that reads that level.
      if (infix.level == level && skip(infix.symbol)) return infix.operation;
    }
    return std::nullopt;
  }

  Node read(Level level) {
    switch (level) {
      case Level::Not:
        // NOT is looser than a comparison, so .NOT. a = b negates the whole of a = b. A repeated
        // .NOT. recurses through nested(), which keeps a long row of them within the depth limit.
        if (skip(".not.") || skip("!")) return over(Node::Kind::Not, nested(Level::Not));
        return read(tighter(level));
      case Level::Sign:
        return withSign(Level::Power);
      case Level::Operand:
        return operand();
      default:
        return chain(level);
    }
  }

  Node nested(Level level) {
    // Parentheses, arguments and .NOT. recurse through here, so the limit guards the stack against
    // a text such as thousands of opening parentheses. The count is not restored on a throw, as
    // the parser is then given up.
    if (++depth_ > Expression::kDeepestNesting) throw ScriptError("The expression is nested too deeply.");
    Node node = read(level);
    --depth_;
    return node;
  }

  Node withSign(Level level) {
    // Reading at Power makes -2 ^ 2 the negative of 2 ^ 2, or -4. A second sign in a row finds no
    // operand and is refused.
    if (skip("-")) return over(Node::Kind::Negate, read(level));
    skip("+");
    return read(level);
  }

  // Operators of one level go into one flat node, so a long sum does not deepen the tree. In 1 + 2
  // * 3 the Sum chain takes 1, then reads 2 * 3 whole at Product.
  Node chain(Level level) {
    Node first = read(tighter(level));
    std::optional<Operator> operation = takeOperator(level);
    // A lone operand is returned without a wrapper, so a Chain node always has at least one
    // operator.
    if (!operation) return first;

    Node chain = over(Node::Kind::Chain, std::move(first));
    for (; operation; operation = takeOperator(level)) {
      chain.operators.push_back(*operation);
      // An exponent may have a sign of its own, as in 2 ^ -3. It is read at Operand, so that a
      // following "^" stays in this chain.
      chain.operands.push_back(level == Level::Power ? withSign(Level::Operand) : read(tighter(level)));
    }
    return chain;
  }

  Node operand() {
    if (skip("(")) {
      Node inner = nested(Level::Or);
      expect(")");
      return inner;
    }
    if (skip(".t.")) return constant(true);
    if (skip(".f.")) return constant(false);

    const Token& token = next();
    if (token.kind == Token::Kind::Symbol || token.kind == Token::Kind::End) throw outOfPlace(token);
    ++position_;
    if (token.kind == Token::Kind::Text) return constant(token.spelling);
    if (token.kind == Token::Kind::Number) return number(token.spelling);
    // A word is a function exactly when a parenthesis follows it.
    return skip("(") ? call(token.spelling) : name(token.spelling);
  }

  static Node number(const std::string& digits) {
    const std::optional<Decimal> number = Decimal::parse(digits);
    if (!number) throw ScriptError("The number " + digits + " is too large.");
    return constant(*number);
  }

  // Nodes keep an index into `names_`, which stays good when the vector grows. In a + b + a the
  // names are a and b, with the indexes 0, 1 and 0.
  Node name(const std::string& spelling) {
    auto known = std::find(names_.begin(), names_.end(), spelling);
    if (known == names_.end()) known = names_.insert(known, spelling);
    return {.kind = Node::Kind::Name, .name = static_cast<int>(known - names_.begin())};
  }

  Node call(const std::string& spelling) {
    std::vector<Node> operands = arguments();
    const auto requireCount = [&](size_t fewest, size_t most) {
      if (operands.size() >= fewest && operands.size() <= most) return;
      throw syntaxError("\"" + spelling + "\" has the wrong number of arguments");
    };
    if (spelling == "deleted" || spelling == "recno") {
      requireCount(0, 0);
      // The parentheses in the name keep RECNO() apart from a plain name spelled recno.
      return name(spelling + "()");
    }
    if (spelling == "iif") {
      requireCount(3, 3);
      // IIF has its own kind of node because an ordinary call would evaluate both branches.
      return {.kind = Node::Kind::Choice, .operands = std::move(operands)};
    }
    const Function* function = findFunction(spelling);
    if (function == nullptr) throw unknownName(spelling);
    requireCount(function->fewestArguments, function->mostArguments);
    return {.kind = Node::Kind::Call, .function = function, .operands = std::move(operands)};
  }

  std::vector<Node> arguments() {
    std::vector<Node> operands;
    // The opening parenthesis is already taken. An empty list is allowed, but after a comma
    // another argument must follow, so F(1,) is refused.
    if (skip(")")) return operands;
    do {
      operands.push_back(nested(Level::Or));
    } while (skip(","));
    expect(")");
    return operands;
  }

  std::vector<Token> tokens_;
  size_t position_ = 0;
  int depth_ = 0;
  std::vector<std::string> names_;
};

}  // namespace

Expression::Tree parse(std::string_view text, Syntax syntax) {
  // Checked before the text is split into tokens; a text of exactly the longest length is
  // accepted.
  if (text.size() > Expression::kLongestText) throw ScriptError("The expression is too long.");
  return Parser(text, syntax).whole();
}

}  // namespace rvde::script
