#pragma once

namespace rvde {

class OpenOrder;

/// Lets the user edit the addresses, the subject and the body in the order's OrderOutput.
void advancedemail(const OpenOrder& order);

}  // namespace rvde
