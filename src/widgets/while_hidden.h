#pragma once

#include <exception>

#include "platform/forms/form.h"

namespace rvde {

/// Hides a form while `work` runs, and shows it again afterwards, also after a fault.
inline void whileHidden(forms::Form& form, const forms::Action& work) {
  form.hide();
  try {
    work();
  } catch (const std::exception&) {
    form.show();
    throw;
  }
  if (form.isOpen()) form.show();
}

}  // namespace rvde
