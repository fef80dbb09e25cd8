#pragma once

// Between the type that a control holds and the type that it is bound to. Null reads as empty.

#include "platform/base/value.h"
#include "platform/tables/field.h"

namespace rvde::forms {

/// A logical is "Yes" or "No", and a blank date no text at all.
std::string asText(const Value& value);
Decimal asNumber(const Value& value);

/// A text is true when it begins with Y or T.
bool asLogical(const Value& value);
Date asDate(const Value& value);

Value asValueOf(const Field& field, const Value& value);

bool holdsNumbers(const Field& field);

}  // namespace rvde::forms
