#pragma once

#include <functional>

namespace rvde {

class OpenOrder;
class Session;

/// The list that an order was picked from. Only one from the cash-in-advance list offers its release; a
/// deferred-screen order opened from the Code 9 list at a plant comes from that list.
enum class OpenedFrom { Lookup, CashInAdvanceList, DeferredScreenList };

/// Runs the header form on an order, and returns when that has closed. `ginputaction` and `geditmode` in the
/// order's state say whether it is new. To go on to a converted quote's work order, the form leaves "PUT" and
/// the number in `gconvertedworkordernumber`.
using RunHeaderForm = std::function<void(OpenOrder& order, OpenedFrom origin)>;

enum class LookupStart { NumberBox, SearchWindow };

/// Runs the order selection form for `gdoctype`, on the held orders when `gviewedt` is set, and returns when
/// it has closed. Without a valid login, a kind or an active account it returns at once.
///
/// When it returns with "GET" and a number in `gconvertedworkordernumber`, the caller runs it again for work
/// orders, and it opens that one.
void rvnewedit(Session& session, const RunHeaderForm& runHeaderForm,
               LookupStart start = LookupStart::NumberBox);

}  // namespace rvde
