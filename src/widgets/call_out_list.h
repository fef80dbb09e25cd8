#pragma once

#include <functional>
#include <string>

#include "platform/forms/lists.h"

namespace rvde {

class Session;

/// Every call-out code beside the size that it stands for.
class CallOutList : public forms::ListBox {
 public:
  /// `onClosing` gets the code on Enter or a double click, and an empty text on Esc or a right click.
  CallOutList(Session& session, std::string_view startCode,
              const std::function<void(std::string)>& onClosing);
};

}  // namespace rvde
