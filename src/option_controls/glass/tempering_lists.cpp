#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "option_controls/remarks/product_labels.h"
#include "option_controls/size_checks.h"
#include "packages/package_posting.h"
#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;

// One lite.

const LogicalField& flagOf(const Prompt& list) {
  return fieldsOf(liteOf(list)).tempered;
}

/// Two vents on either side of a fixed lite share lite 2, and each can be tempered by itself.
bool choosesSash(const Prompt& list) {
  const Row& row = list.row();
  return liteOf(list) == Lite::Vent && row[fglass] == 3 && row[foperate] == 2 && row[forientn] == "S" &&
         row[fwindows] == 1;
}

ChoiceList temperingChoices(Prompt& list) {
  if (choosesSash(list)) return {{"No", "N"}, {"Both", "SE"}, {"Left", "LS"}, {"Right", "RS"}};
  return {{"No", "N"}, {"Yes", "Y"}};
}

void showTempering(Prompt& list) {
  const Row& row = list.row();
  if (!row[flagOf(list)]) return list.selectAt(0);
  list.select(choosesSash(list) ? upper(trim(row[fsashtmprd])) : "Y");
}

void initTempering(Prompt& list) {
  buildAndShow(list);
  list.locked = list.row()[filt];
  if (!list.locked) return;
  list.selectAt(0);
  list.change();
}

/// The glass of P1N and XV4 depends on whether it is tempered.
void repostPackage(const Prompt& list) {
  const Row& row = list.row();
  const std::string package = trim(row[fpackname]);
  if (!sameAsOneOf(package, {"P1N", "XV4"})) return;
  postspecialglasspackage(list.order(), list.line(), package + "_PACKAGE");
  // Which lists go by what each lite now is, whichever of the two lists was changed.
  const bool series = occursIn(charsAt(row[fmodelno], 2, 1), "0 1 2 4 5");
  if (series && row[fgltmprd1]) {
    list.page().init({kType1});
  } else if (series && row[fgltmprd2]) {
    list.page().init({kType2});
  } else {
    list.page().init({kType1, kType2});
  }
}

/// Tempered glass has size limits of its own.
void checkSize(const Prompt& list) {
  if (list.page().isLinePage() || list.line()[fnumunits] <= 0) return updatesinglewindowsize(list.form());
  if (list.line()[ftbar]) {
    updatetbarsizes(list.form());
  } else {
    updateunitsizes(list.form());
  }
}

void validateglassoa(const Prompt& list) {
  Row& line = list.line();
  if (!isSoldAlone(line) || !contains(line[fpackname], "P1N") || !(line[ftempered] || line[fgltmprd1]))
    return;
  const Decimal held = heldToValtisMinimum(list.session(), line, line[fgloa1]);
  if (held == line[fgloa1]) return;
  line.set(fgloa1, held);
  list.form().linePage().init({kThickness});
}

/// Takes the special option discount again before the price, as a change of tempering can alter it.
void rediscountAndRepriceQuietly(const Prompt& list) {
  const Row& line = list.line();
  comspecialoptiondiscount(list.order(), line);
  if (line[fpackname] == "NP") validatenpdiscount(list.order(), line);
  comcalcprice(list.order(), line, {.quiet = true, .fromSubUnit = !list.page().isLinePage()});
  list.form().refreshPricing();
}

void fitTemperedLabel(const Prompt& list) {
  Prompt* label = list.form().linePage().find("optFtmplabel");
  if (label == nullptr) return;
  label->init();
  label->locked = list.row()[filt] || !istempered(list.order(), list.line());
}

void updatetempered(Prompt& list) {
  Row& row = list.row();
  const std::string code = list.value();
  row.set(flagOf(list), code != "N");
  // Mends: lite 1's list writing the side code would clear it on any change of lite 1, and lose which sash of
  // a lite 2 that is still tempered on one sash the plant is to temper.
  if (liteOf(list) == Lite::Vent) row.set(fsashtmprd, sameAsOneOf(code, {"Y", "N"}) ? "" : code);

  repostPackage(list);
  checkSize(list);
  configurePanes(list, row);
  validateglassoa(list);
  rediscountAndRepriceQuietly(list);
  fitTemperedLabel(list);
  list.form().showoptiontext();
}

// In-lite tempering.

void untemperLites(Row& row) {
  for (const LogicalField& flag : {ftempered, fgltmprd1, fgltmprd2}) row.set(flag, false);
}

/// The list stores the word, and shows its letter beside it.
ChoiceList inLiteChoices(Prompt& list) {
  ChoiceList rows = noOrYes(list);
  rows[0].remark = "N";
  rows[1].remark = "Y";
  return rows;
}

void initInLite(Prompt& list) {
  buildAndShow(list);
  if (list.line()[filt]) untemperLites(list.line());
}

void setInLite(const Prompt& list, Row& row, bool inLite) {
  row.set(filt, inLite);
  if (inLite) {
    untemperLites(row);
    row.setBlank(ffixtmprd);
    row.setBlank(fsashtmprd);
  }
  configurePanes(list, row);
}

void updateilt(Prompt& list) {
  Row& line = list.line();
  const bool before = line[filt];
  const bool inLite = list.value() == yesOrNo(true);
  if (inLite != before) {
    setInLite(list, line, inLite);
    for (Row& unit : list.order().unitsOf(line)) {
      setInLite(list, unit, inLite);
      if (OptionPage* page = list.form().findPage(unit[funitno] + 1)) page->init({kTempered1, kTempered2});
    }
  }
  list.order().lastChosen().set("filt", inLite);
  logChange(list, "DuDazo Tempered value", yesOrNo(before), yesOrNo(inLite));
  followUp(list, Then::Reprice | Then::Reword);
  list.page().init({kTempered1, kTempered2});
}

}  // namespace

// Mends: a refused change on a batched order showing "Both" for any tempered lite 2 would show a lite that is
// tempered on one sash only as tempered on both, so the list shows the stored side code again.
const OptionControl lstftempered{
    .choices = temperingChoices,
    .show = showTempering,
    .init = initTempering,
    .update = updatetempered,
};

const OptionControl lstfilt{
    .field = filt,
    .target = Target::Line,
    .choices = inLiteChoices,
    .init = initInLite,
    .update = updateilt,
};

}  // namespace rvde
