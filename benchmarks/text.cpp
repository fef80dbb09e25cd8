/*
 * Times how the option text of a single order line is built, with the quote, its line and thirteen
 * option values set up once, outside the timed runs.
 */
#include "harness/figure.h"
#include "option_text/option_text.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

const bench::Figure kLine("text.line_us", 200, [] {
  Workstation desk;
  const OpenOrder& quote = desk.newOrder();
  Row slider = desk.addLine(quote);
  const std::pair<FieldName, Value> options[] = {
      {faccy, "FG--DRYWALL"}, {fventopn, "L"},   {fscreen, "R"},   {fscreenclr, "FG"}, {flcktyp, "CM1"},
      {flckclr, "CO"},        {fargon, true},    {fgrid, "F"},     {fgridcode, "110"}, {fgridpattn, "SD"},
      {fsashgrid, "LR"},      {fglsqinch1, 700}, {fglsqinch2, 650}};
  for (const auto& [field, value] : options) slider.setValue(field, value);
  // The median is in milliseconds, so 1000 turns it into the microseconds of the figure's name.
  return 1000 * bench::timeRuns(2000, [&] { bench::keep(comoewinopts(quote, slider)); }).median();
});

}  // namespace
}  // namespace rvde
