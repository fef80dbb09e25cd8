/*
 * Decides what the entry boxes hold while the user types, and whether an entry may be left.
 * `userTyped` receives the whole new text, not a single key; in the one-line boxes `filtered`
 * returns the text to keep, or nothing to refuse it. Rules that a half-typed entry cannot meet yet
 * wait for `complaint`, which `acceptEntry` asks once the box was edited. `load` goes past these
 * checks, so a stored text may break the rules, and the filters take care that it can still be
 * shortened.
 */
#include "platform/forms/text_boxes.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/application.h"
#include "platform/forms/conversions.h"
#include "platform/forms/form.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {
namespace {

constexpr std::string_view kMaskPlaces = "9ANX!";

// Places X and ! take any character. So does a separator of the mask, but `throughMask` stops at
// one only when that very character was typed.
bool fitsPlace(char place, char typed) {
  if (place == '9') return isDigit(typed);
  if (place == 'A') return isLetter(typed);
  return place != 'N' || isDigit(typed) || isLetter(typed);
}

/// Lays the typed characters into the mask's places. Nothing when one of them fits nowhere.
std::optional<std::string> throughMask(std::string_view mask, std::string_view typed) {
  // With the mask "999-9999", typing "5551" gives "555-1": the loop below adds the separator once
  // a character beyond it arrives. A hyphen typed early, as in "55-", is dropped, since it is a
  // separator of the mask but does not fit the digit place. A letter there refuses the whole text.
  const auto isPlace = [](char c) { return kMaskPlaces.find(c) != std::string_view::npos; };
  std::string text;
  for (const char c : typed) {
    if (text.size() == mask.size()) return std::nullopt;
    const bool isSeparator = !isPlace(c) && mask.find(c) != std::string_view::npos;
    while (text.size() < mask.size() && !isPlace(mask[text.size()]) && mask[text.size()] != c) {
      text += mask[text.size()];
    }
    if (text.size() == mask.size()) return std::nullopt;
    const char place = mask[text.size()];
    if (fitsPlace(place, c)) {
      text += place == '!' ? upper(c) : c;
    } else if (!isSeparator) {
      return std::nullopt;
    }
  }
  return text;
}

bool isBareDate(const std::string& text) {
  return (text.size() == 6 || text.size() == 8) && std::all_of(text.begin(), text.end(), isDigit);
}

/// Also reads "122626" and "12262026".
std::optional<Date> typedDate(const std::string& text) {
  // "122626" becomes "12/26/26" and "12262026" becomes "12/26/2026". Other texts go to the parser
  // as they are.
  return Date::parse(isBareDate(text) ? text.substr(0, 2) + "/" + text.substr(2, 2) + "/" + text.substr(4)
                                      : text);
}

/// Month, day and year are all there, whether or not they make a day of the calendar.
bool hasEveryPart(const std::string& text) {
  return isBareDate(text) || words(text, "/-. ").size() == 3;
}

}  // namespace

void LineBox::selectAll() {
  // Does nothing while the box has no view.
  if (View* shown = viewIfAny()) shown->selectText(true);
}

void LineBox::focusLeft() {
  view().selectText(false);
}

void LineBox::userTyped(const std::string& text) {
  const std::optional<std::string> accepted = filtered(text);
  // A refusal leaves `text_` as it was, but the view must still be told, because the widget may
  // already show the refused text.
  if (!accepted) return changed();
  text_ = *accepted;
  // Set before the handler runs, since `NumberBox::number` reads the typed text only when this is
  // true.
  edited_ = true;
  changed();
  fire(onChange_);
}

bool LineBox::handleKey(KeyStroke stroke) {
  // Enter, Tab and Escape are compared by key alone, Up and Down as whole strokes. False leaves
  // the key to others, for moving between controls.
  const bool navigates = stroke.key == Key::Enter || stroke.key == Key::Tab || stroke.key == Key::Escape ||
                         stroke == Key::Up || stroke == Key::Down;
  return !navigates && view().sendKey(stroke);
}

bool LineBox::acceptEntry() {
  // Only an edited entry is checked, so a loaded value that breaks the rules does not hold the
  // user in the box.
  if (const std::optional<std::string> fault = edited_ ? complaint() : std::nullopt) {
    Application::current().prompts().notice(*fault);
    return false;
  }
  return Input::acceptEntry();
}

TextBox& TextBox::maxLength(int length) {
  maxLength_ = length;
  return show(style_.usualLength, length);
}

TextBox& TextBox::mask(std::string mask) {
  mask_ = std::move(mask);
  // Separators count towards the length: "999-9999" allows 8 characters.
  return maxLength(static_cast<int>(mask_.size()));
}

void TextBox::load(const Value& value) {
  // Trailing blanks are cut, so that the padding of a stored text does not use up the length.
  text_ = trimRight(asText(value));
}

void TextBox::fitTo(const Field& field) {
  // A field only ever tightens the limit, and 0 means none: with a width of 30, a limit of 40
  // becomes 30 and one of 20 stays.
  if (field.type == FieldType::Text && (maxLength_ == 0 || maxLength_ > field.width)) maxLength(field.width);
}

std::optional<std::string> TextBox::filtered(const std::string& typed) const {
  const std::string text = upperCase_ ? upper(typed) : typed;
  // A stored text that breaks the rules can still be shortened.
  const bool shortened = text.size() < text_.size();
  if (!allowed_.empty() && text.find_first_not_of(allowed_) != std::string::npos) {
    // With only digits allowed, a stored "12A4" may be shortened to "12A", but a new letter cannot
    // come into a text that had none.
    if (!shortened || text_.find_first_not_of(allowed_) == std::string::npos) return std::nullopt;
  }
  if (!mask_.empty()) {
    const std::optional<std::string> masked = throughMask(mask_, text);
    // With the mask "A99", deleting the letter of "B12" leaves "12", which does not fit but is
    // kept so that editing can go on. A single character is held to the mask even when shorter,
    // since it may be typed over a selected text.
    return masked || !shortened || text.size() == 1 ? masked : text;
  }
  if (maxLength_ == 0 || std::ssize(text) <= maxLength_ || shortened) return text;
  // With a limit of 5, pasting "defg" after "abc" gives "abcde". A box that is already full
  // refuses more, so that typing in the middle does not push out its last character.
  return std::ssize(text_) < maxLength_ ? std::optional(left(text, maxLength_)) : std::nullopt;
}

NumberBox::NumberBox(int decimals) : decimals_(decimals) {
  look_.align = Align::Right;
  style_.usualLength = 10;
  load(0);
}

Decimal NumberBox::number() const {
  // Until the user edits, the loaded value is returned unrounded: 1.23456 shown with 2 decimals is
  // still 1.23456 here.
  return edited_ ? round(asNumber(text_), decimals_) : loaded_;
}

NumberBox& NumberBox::decimals(int count) {
  decimals_ = count;
  return reformatted();
}

NumberBox& NumberBox::digits(int count) {
  digits_ = count;
  return reformatted();
}

NumberBox& NumberBox::mask(std::string_view mask) {
  // "99,999.99" gives grouping, 2 decimals and 5 digits. `digits` comes last because it writes the
  // text anew with all three.
  grouped_ = contains(mask, ",");
  decimals_ = static_cast<int>(textAfter(mask, ".").size());
  return digits(static_cast<int>(withoutChars(textBefore(mask, "."), ",").size()));
}

NumberBox& NumberBox::grouped() {
  grouped_ = true;
  return reformatted();
}

NumberBox& NumberBox::blankWhenZero() {
  blankWhenZero_ = true;
  return reformatted();
}

NumberBox& NumberBox::spinner(Decimal step) {
  step_ = step;
  return show(style_.attachment, Attachment::Spinner);
}

NumberBox& NumberBox::reformatted() {
  // The point takes a place of its own: 5 digits and 2 decimals ask for 8 characters.
  style_.usualLength = std::min(11, digits_ + (decimals_ > 0 ? decimals_ + 1 : 0));
  return show(text_, written(number()));
}

std::string NumberBox::written(Decimal number) const {
  if (blankWhenZero_ && number == 0) return {};
  return grouped_ ? groupedNumber(number, decimals_) : number.text(decimals_);
}

void NumberBox::userStepped(int steps) {
  if (isReadOnly()) return;
  Decimal next = number() + step_ * steps;
  // With a range of 1 to 10, a step of 5 from 9 stops at 10. A further step changes nothing, so no
  // change is reported.
  if (range_) next = max(range_->first, min(next, range_->second));
  if (next != number()) userTyped(written(next));
}

void NumberBox::load(const Value& value) {
  loaded_ = asNumber(value);
  text_ = written(loaded_);
}

void NumberBox::fitTo(const Field& field) {
  if (field.type != FieldType::Number) return;
  decimals_ = field.decimals;
  // The field's width includes the point and the decimals: width 8 with 2 decimals leaves 5
  // digits. The digits can only shrink, to no less than 1, while the decimals are taken from the
  // field outright.
  digits(std::min(digits_, std::max(1, field.width - (field.decimals > 0 ? field.decimals + 1 : 0))));
}

std::optional<std::string> NumberBox::filtered(const std::string& typed) const {
  const std::string text = withoutChars(typed, grouped_ ? ", " : " ");
  const std::string whole = textBefore(text, ".");
  const std::string part = textAfter(text, ".");
  const auto allDigits = [](std::string_view piece) {
    return std::all_of(piece.begin(), piece.end(), isDigit);
  };
  // An empty piece counts as all digits, so a cleared box, a lone minus or "5." can stand while
  // typing goes on.
  const bool isNumber = allDigits(whole.starts_with('-') ? whole.substr(1) : whole) && allDigits(part);
  // Deleting the point may leave too many digits for a while; `complaint` has the last word.
  const bool shortened = typed.size() < text_.size() && typed.size() > 1;
  // With 3 digits and 2 decimals, deleting the point of "123.45" leaves "12345", which passes only
  // because it is shorter. The minus sign takes up one of the digits.
  const bool fits = (std::ssize(whole) <= digits_ || shortened) && std::ssize(part) <= decimals_;
  return isNumber && fits ? std::optional(typed) : std::nullopt;
}

std::optional<std::string> NumberBox::complaint() const {
  if (std::ssize(withoutChars(textBefore(text_, "."), ", ")) > digits_) return "The number is too large.";
  if (!range_ || between(number(), range_->first, range_->second)) return std::nullopt;
  return "Range: " + range_->first.text() + " to " + range_->second.text();
}

bool NumberBox::handleKey(KeyStroke stroke) {
  // Without a step, Up and Down are left to `LineBox`, which does not use them. With one they are
  // used up here, even when the value cannot change.
  if (step_ == 0 || (stroke != Key::Up && stroke != Key::Down)) return LineBox::handleKey(stroke);
  userStepped(stroke == Key::Up ? 1 : -1);
  return true;
}

DateBox::DateBox() {
  style_.usualLength = 10;
  style_.attachment = Attachment::Calendar;
}

Date DateBox::date() const {
  // A text that cannot be read as a date gives a default `Date`, not an error.
  return typedDate(text_).value_or(Date());
}

DateBox& DateBox::calendar(bool on) {
  return show(style_.attachment, on ? Attachment::Calendar : Attachment::None);
}

void DateBox::userPicked(Date day) {
  // The text is set first, so the change handler runs before the picked handler, and both find the
  // new date.
  userTyped(day.text());
  fire(onPicked_);
}

void DateBox::load(const Value& value) {
  text_ = asText(asDate(value));
}

std::optional<std::string> DateBox::filtered(const std::string& typed) const {
  // Only length and characters are checked here, because a date is unreadable for most of the time
  // that it is being typed.
  const bool fits = typed.size() <= 10 && typed.find_first_not_of("0123456789/-. ") == std::string::npos;
  return fits ? std::optional(typed) : std::nullopt;
}

// The box keeps the focus on a date it cannot read, so it says what it wants: a half-typed date is the
// usual slip, and a day that the month does not have the other.
std::optional<std::string> DateBox::complaint() const {
  if (typedDate(text_)) return std::nullopt;
  // "12/" lacks parts and gets this message; "02/30/2026" has all three and gets the next one.
  if (!hasEveryPart(text_)) return "Enter the whole date, as MM/DD/YYYY.";
  return "There is no such day as " + trim(text_) + ". Enter the date as MM/DD/YYYY.";
}

YesNoBox::YesNoBox() {
  style_.usualLength = 2;
  look_.align = Align::Centre;
  text_ = "N";
}

void YesNoBox::load(const Value& value) {
  text_ = asLogical(value) ? "Y" : "N";
}

std::optional<std::string> YesNoBox::filtered(const std::string& typed) const {
  // The new letter takes the old one's place, on whichever side of it the cursor stood.
  const std::string letter =
      upper(typed.size() == 2 && typed[0] == text_[0] ? typed.substr(1) : left(typed, 1));
  if (occursIn(letter, "YT")) return "Y";
  return letter.empty() || occursIn(letter, "NF") ? std::optional<std::string>("N") : std::nullopt;
}

void MemoBox::scrollToEnd() {
  view().scrollToCurrent();
}

void MemoBox::userTyped(const std::string& text) {
  // Text that grows beyond the limit is refused whole, not cut as in `TextBox`. One that is
  // already too long may still shrink, or keep its length.
  if (maxLength_ > 0 && std::ssize(text) > maxLength_ && text.size() > text_.size()) return changed();
  text_ = upperCase_ ? upper(text) : text;
  edited_ = true;
  changed();
  fire(onChange_);
}

void MemoBox::load(const Value& value) {
  text_ = asText(value);
}

void MemoBox::fitTo(const Field& field) {
  if (field.type == FieldType::Text && (maxLength_ == 0 || maxLength_ > field.width))
    maxLength_ = field.width;
}

bool MemoBox::handleKey(KeyStroke stroke) {
  // Enter starts a new line, except in a read-only box, where it is passed on, as a message's
  // default button may want it. Up and Down stay with the editor, unlike in a `LineBox`.
  if (stroke.key == Key::Tab || stroke.key == Key::Escape || (stroke == Key::Enter && isReadOnly()))
    return false;
  return view().sendKey(stroke);
}

}  // namespace rvde::forms
