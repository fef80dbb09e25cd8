#pragma once

#include "platform/reports/report.h"

namespace rvde {

class Session;

/// Shows a report in the main window, a page at a time, until the user closes it. It can be printed from
/// there.
void previewReport(const Session& session, const reports::Report& report);

}  // namespace rvde
