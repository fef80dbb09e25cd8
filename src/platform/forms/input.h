#pragma once

#include "platform/base/value.h"
#include "platform/forms/control.h"
#include "platform/tables/row.h"

namespace rvde::forms {

/// Where a control's value comes from and goes to. Without `write` it is only shown.
struct Binding {
  std::function<Value()> read;
  std::function<void(const Value&)> write;
};

/// Answers whichever row is current when it is asked, or none.
using CurrentRow = std::function<std::optional<Row>()>;

/// A control that holds one value.
///
/// A bound control reads when it is bound and at each `refresh`. It writes what was typed once that has
/// passed validation, a tick or a pick before its change event, and a value set in code at once.
class Input : public Control {
 public:
  virtual Value value() const = 0;
  void setValue(const Value& value);

  void setBinding(Binding binding);

  /// Leaves alone what the user is in the middle of typing.
  void refresh() override;

 protected:
  /// Takes a value of any type, null included, without storing it.
  virtual void load(const Value& value) = 0;

  /// Takes its length or decimals from a field.
  virtual void fitTo(const Field&) {}

  bool hasEntry() const override { return edited_; }
  bool acceptEntry() override;
  void dropEntry() override;
  void store();

  /// Stores a tick or a pick, and fires its events. Answers as `fire` does.
  bool chosen();

  void bindField(CurrentRow row, const Field& field);

  bool edited_ = false;
  Action onEntered_;

 private:
  friend class DataGrid;

  Binding binding_;
};

Binding bindingOf(std::string& text);
Binding bindingOf(Decimal& number);
Binding bindingOf(int& number);
Binding bindingOf(bool& logical);
Binding bindingOf(Date& date);

/// The setters of every input.
template <class Self, class Base = Input>
class ChainedInput : public Chained<Self, Base> {
 public:
  /// To a field of one row, or of whichever row is current.
  Self& bind(const Row& row, const Field& field) {
    return bind([row] { return std::optional(row); }, field);
  }
  Self& bind(CurrentRow row, const Field& field) {
    return this->bindField(std::move(row), field), this->self();
  }

  /// To a text, number, logical or date that outlives the control.
  template <class Variable>
  requires requires(Variable& variable) { bindingOf(variable); }
  Self& bind(Variable& variable) { return bind(bindingOf(variable)); }

  Self& bind(Binding binding) { return this->setBinding(std::move(binding)), this->self(); }

  /// The user changed the value, and it has been accepted and stored.
  Self& onEntered(Action handler) { return this->assign(this->onEntered_, std::move(handler)); }
};

}  // namespace rvde::forms
