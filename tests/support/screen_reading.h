#pragma once

#include <array>

// How the driver finds and reads what is on a form.

#include "platform/forms/forms.h"

namespace rvde {

/// Without a leading "[F4]", a closing colon and doubled or outer blanks.
std::string bareCaption(std::string_view caption);
bool sameCaption(std::string_view a, std::string_view b);

/// A control's name, or else its bare caption.
std::string nameOf(const forms::Control& control);

std::vector<forms::Control*> controlsInView(forms::Form& form);

/// A label is found only where no other control goes by that name.
forms::Control* findControl(forms::Form& form, std::string_view name);

std::string shownText(forms::Control& control);

/// The letter that a label shows underlined; empty when it shows none.
std::string underlinedLetter(forms::Control& control);

/// Empty for a control that has no rows.
forms::TextRows rowsOf(forms::Control& control);

/// The form's controls by name, for the text of a failure.
std::string describe(forms::Form& form);

/// Captions that are cut off, and controls that are partly out of view or lie over each other.
std::vector<std::string> layoutFaults(forms::Form& form);

/// How many pixels narrower than it asks to be a control is shown; 0 when it has its width or more.
int widthShortfall(forms::Control& control);

/// How far the card around the control lies beyond it: left, top, right and bottom, in pixels.
std::array<int, 4> marginsInCard(forms::Control& control);

}  // namespace rvde
