#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The labels that the plant puts on a unit. Whoever places a check box gives it its caption.
extern const OptionControl chkfcdnlabel;
extern const OptionControl chkfpoolabel;

/// It unticks itself on a line without tempered glass.
extern const OptionControl chkftmplabel;

/// Whether the line or one of its units has tempered glass, other than in-lite tempered.
bool istempered(const OpenOrder& order, const Row& line);

}  // namespace rvde
