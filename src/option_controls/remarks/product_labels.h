#pragma once

#include "option_controls/option_control.h"

namespace rvde {

/// The labels that the plant puts on a unit. Whoever places a check box gives it its caption.
extern const OptionControl chkfcdnlabel;
extern const OptionControl chkfpoolabel;

/// It unticks itself on a line without tempered glass.
extern const OptionControl chkftmplabel;

/// Whether a record has tempered glass, other than in-lite tempered; and whether the line or a unit of it
/// has.
bool takesTemperedLabel(const Row& row);
bool istempered(const OpenOrder& order, const Row& line);

}  // namespace rvde
