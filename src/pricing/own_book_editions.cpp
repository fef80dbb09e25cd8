// The two editions of the dealer's own book. Orders entered up to version 1.5.149 keep the earlier one's
// prices whenever they are priced again.

#include "platform/base/number_text.h"
#include "pricing/own_book.h"
#include "schema/price_book.h"
#include "schema/price_tables.h"

namespace rvde::pricing {

std::string shortTwo(Decimal number) {
  return trimmedStr(number, 3, 2);
}

// "QARN6, QARN1" is the minimum's list as the dealer agreed it; the comma does no harm.
constinit const OwnBookEdition kCurrentOwnBook{
    .book = pricebook::kxmprashmedow,
    .lockScripts = rvcstscrpt::table,
    .pricedLines = "TEVR4,TEVR2,QARN1,QARN3,QARN5,QARN6,ADDM,ACCY,GRDN,IGU",
    .minimumLines = "TEVR4 TEVR2 QARN3 QARN5 QARN6, QARN1",
    .addMullShort = 19.00,
    .addMullLong = 32.00,
    .mullChargeRow = "Mull Charge ( OA Width {feet} ft x $7.00 = {width} / {f4} = {charge} )",
    .mullChargeDecimals = 4,
    .r4PerSquareFoot = std::nullopt,
    .woodGrainUnderPaint = 1.15,
    .woodGrainAlone = 1.20,
    .coating366 = 0.47,
    .neatGlass = 0.32,
    .preserve = 0.37,
    .preserveRow = "Preserve ( {sf} SF x .37 = {net} / {f4} = {list} )",
    .ventilator = 23.00,
    .ventilatorRow = "Ventilator ( {net} / {f4} )",
    .plungeLockRow = "Plunge Lock ( {price} / {f4} x {sashes} sash(s) = {amount})",
    .chargesValtisGlass = true,
    .showsBreatherRow = true,
    .glassBreatherRow = "Breather Tube ( Net {price} / {f4} )",
    .glassPreserveRow = "Preserve ( Net Price ( {sf} x .35 ){net} / {f4} = {list} )",
    .bronzeExterior = 0.34,
    .blackExterior = 0.44,
    .customExterior = 0.55,
    .interior = 0.55,
    .paintSetupFee = 158.00,
};

// No 6000 series, no Valtis adder, and breather tubes without a row of their own.
constinit const OwnBookEdition kEarlierOwnBook{
    .book = pricebook::kxmprashmedow15140,
    .lockScripts = rvcstscrpt::table15140,
    .pricedLines = "TEVR4,TEVR2,QARN1,QARN3,QARN5,ADDM,ACCY,GRDN,IGU",
    .minimumLines = "TEVR4 TEVR2 QARN3 QARN5 QARN1",
    .addMullShort = 18.00,
    .addMullLong = 30.00,
    .mullChargeRow = "Mull Charge ( {charge} )",
    .mullChargeDecimals = 2,
    .r4PerSquareFoot = 4.94,
    .woodGrainUnderPaint = 1.15,
    .woodGrainAlone = 1.15,
    .coating366 = 0.45,
    .neatGlass = 0.30,
    .preserve = 0.35,
    .preserveRow = "Preserve ( {sf} SF x .35 = {net} / {f2} = {list} )",
    .ventilator = 22.00,
    .ventilatorRow = "Ventilator ( {net} / {fshort} )",
    .plungeLockRow = "Plunge Lock ( {price} / {fshort} )",
    .chargesValtisGlass = false,
    .showsBreatherRow = false,
    .glassBreatherRow = "Breather Tube ( Net {price} / {fshort} )",
    .glassPreserveRow = "Preserve ( Net Price ( {sf} x .35 ){net} / {f2} = {list} )",
    .bronzeExterior = 0.32,
    .blackExterior = 0.42,
    .customExterior = 0.52,
    .interior = 0.52,
    .paintSetupFee = 150.00,
};

}  // namespace rvde::pricing
