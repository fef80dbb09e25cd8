#include "option_text/brickmold_and_box.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "session/database.h"
#include "text_desk.h"

namespace rvde {
namespace {

TEST_F(OptionText, AMullBetweenTwoItems) {
  const Row mull = line("ADDMULL", {{fhorsash2, 1},
                                    {fversash2, 2},
                                    {fgldesc1, "3010"},
                                    {fgldesc2, "3121"},
                                    {forient, "O"},
                                    {fqcomment, "Rush"}});
  const std::string items = "Add for Mull - Item #1 3010 Top to Item #2 3121 Bottom";
  EXPECT_TRUE(document(mull).starts_with(items + "  (Over/Under), Rush\r\rThe mull gap for 3000 series"));
  EXPECT_TRUE(document(mull).ends_with("entire window opening.\r\r"));
  EXPECT_EQ(plant(mull), items + R"(  (Over/Under) \  \ )");
  EXPECT_EQ(summary(mull), " \rFrom Outside Looking In:\r\r" + items + "\r\r  (Over/Under)\r\rRush\r");
  EXPECT_EQ(sentence(mull), items + "  (Over/Under)");

  const Row gap = line("ADDMULL", {{fspcsize, 0.5}, {fcomment, "Hall"}});
  EXPECT_EQ(plant(gap), R"(Add for Mull 0.5000" - Hall \ )");
  EXPECT_EQ(sentence(gap), "Add for Mull - 0.5000\", Hall");
  // The sentence takes a number that begins with ADDMULL for one; the other texts want the whole number.
  with(gap, {{fmodelno, "addmull 2"}});
  EXPECT_EQ(sentence(gap), "Add for Mull - 0.5000\", Hall");
}

TEST_F(OptionText, TrimBoxesAndLooseLites) {
  const Row jamb = line("JAMBEXT", {{fhormfsize, 8}});
  EXPECT_EQ(document(jamb), "Jamb Extender - 8.0000'");
  EXPECT_EQ(plant(jamb), R"(Jamb Extender - 8.0000' -  \ )");
  EXPECT_EQ(summary(jamb), "Jamb Extender - 8.0000'\r\r");
  EXPECT_EQ(plant(line("FLATTRIM", {{fhormfsize, 3}})),
            R"(White 1.75" Wide x 12' Long Flat Trim - Qty = 3 \ )");
  EXPECT_EQ(sentence(line("BX/SHIP")), "BOX and SHIP Screens");
  EXPECT_EQ(document(line("BX/SHIP", {{fmodelno, "TRIM"}, {fcomment, "Hall"}, {fqcomment, "Rush"}})), "Rush");
  // The summary finds a special model in its list blind to case, but names only the one spelt as stored.
  const Row small =
      line("JAMBEXT", {{fmodelno, "jambext"}, {fhormfsize, 8}, {fcomment, "Hall"}, {fqcomment, "Rush"}});
  EXPECT_EQ(summary(small), "Rush\r");
  EXPECT_TRUE(document(small).starts_with("Jamb Extender - 8.0000', Hall"));
  EXPECT_EQ(summary(with(small, {{fmodelno, "bx/hold"}})), "Rush\r");

  const Row lite =
      line("IGU", {{fmodelno, "LITE"}, {fglassty1, "RN"}, {ftempered, true}, {fcomment, "Hall"}});
  EXPECT_EQ(document(lite), "Rain Glass, Tempered, 2.2mm, LoE2 270 No-Neat, Hall");
  EXPECT_EQ(plant(lite), R"(RAIN GLA \ TEMPRD \ 2.2mm \ LE 270N \ )");
  EXPECT_EQ(summary(lite), "Rain Obscure Glass\rTempered\r2.2mm\rLoE2 270 No-Neat\r");
  EXPECT_EQ(sentence(lite), "Rain Obscure Glass, Tempered, 2.2mm, LoE2 270 Neat");
}

TEST_F(OptionText, ThePlantNamesFlatTrimAndBoxedScreensOnlyAsSpeltInCapitals) {
  // The plant finds a special model in its list blind to case and names a jamb extender in any letter case,
  // but flat trim and boxed screens only as spelt in capitals: any other spelling says nothing.
  EXPECT_EQ(plant(line("JAMBEXT", {{fmodelno, "jambext"}, {fhormfsize, 8}, {fcomment, "Hall"}})),
            R"(Jamb Extender - 8.0000' - Hall \ )");
  for (const char* model : {"flattrim", "FlatTrim", "bx/hold", "bx/ship", "Bx/Ship"}) {
    EXPECT_EQ(plant(line("FLATTRIM", {{fmodelno, model}, {fhormfsize, 3}, {fcomment, "Hall"}})), "") << model;
  }
}

TEST_F(OptionText, AHingedDoor) {
  const Row door = line("7910", {{faccy, "LOLO"},
                                 {fglselect1, "fan"},
                                 {forientn, "1"},
                                 {foperate, 2},
                                 {fbayjamb, 4.09},
                                 {fbrickclr, "MD"},
                                 {fqcomment, "Rush"}});
  const std::string items =
      "Light Oak Interior|Sunburst Fan Lite|Hinge Left|Out Swing|4-9/16\" inch Jamb|MDF Brick Mold|Rush";
  EXPECT_EQ(document(door), replaceAll(items, "|", ", "));
  EXPECT_EQ(summary(door), replaceAll(items, "|", "\r") + "\r");
  EXPECT_TRUE(plant(door).starts_with(" \\ NO SCREEN"));
  EXPECT_TRUE(sentence(door).ends_with("NO WARRANTY."));
  wrapWords();
  EXPECT_EQ(summary(door), replaceAll(items, "|", "\r, "));
  EXPECT_FALSE(contains(comwinoptl(desk.newOrder(OrderKind::WorkOrder), door), "Rush"));
}

TEST_F(OptionText, ADoorNamesNoFrameColourAndOnlyTheJambsItIsMadeWith) {
  // White is a frame colour, which a door's decor never names; Forest Green is a paint.
  Row door = line("7910", {{faccy, "FGWH"},
                           {forientn, "2"},
                           {foperate, 1},
                           {fbayjamb, 5},
                           {fbrickclr, "XX"},
                           {fcomment, "Hall"}});
  EXPECT_EQ(summary(door), "Forest Green Exterior\rHinge Right\rIn Swing\rStandard Brick Mold\rHall\r");
  with(door, {{faccy, "WHFG"}, {fbayjamb, 6.09}, {fbrickclr, ""}, {fcomment, ""}});
  EXPECT_EQ(summary(door), "Forest Green Interior\rHinge Right\rIn Swing\r6-9/16\" inch Jamb\r");
  // The first lite in code order whose code begins with the line's names it: "fa" is the fan lite, and "C"
  // the clear full lite (CLR), which comes before the craftsman lite (CRF).
  with(door, {{fglselect1, "fa"}});
  EXPECT_EQ(summary(door),
            "Forest Green Interior\rSunburst Fan Lite\rHinge Right\rIn Swing\r6-9/16\" inch Jamb\r");
  with(door, {{fglselect1, " c"}});
  EXPECT_EQ(summary(door),
            "Forest Green Interior\rClear Full Lite\rHinge Right\rIn Swing\r6-9/16\" inch Jamb\r");
}

TEST_F(OptionText, ThePrintedDoorNamesTheFirstLiteWhoseCodeBeginsWithItsOwn) {
  // On paper as on screen the lite is looked up in code order by the start of its code: "FA" is the fan lite
  // and "C" the clear full lite (CLR comes before CRF); a code that begins no lite's code names none.
  Row door = line("7910", {{faccy, ""}, {forientn, "1"}, {foperate, 1}});
  for (const auto& [code, lite] : {std::pair{"fan", "Sunburst Fan Lite, "},
                                   {"FA", "Sunburst Fan Lite, "},
                                   {" c", "Clear Full Lite, "},
                                   {"FANS", ""},
                                   {"Z", ""}}) {
    with(door, {{fglselect1, code}});
    EXPECT_EQ(document(door), std::string(lite) + "Hinge Left, In Swing") << code;
  }
}

TEST_F(OptionText, ADoorTellsTheKindOfItsDecorColoursByTheLetterAsStored) {
  Table& colours = desk.changeReference(rvcolors::table);
  for (const auto& [code, kind] : {std::pair{"Q1", "v"}, {"Q2", "w"}, {"Q3", "V"}}) {
    Row colour = colours.append();
    colour.set(rvcolors::fcolor, code);
    colour.set(rvcolors::fdesc, std::string("SAGE mist ") + kind);
    colour.set(rvcolors::fcolortype, kind);
  }
  Row door = line("7910", {{faccy, "Q1Q2"}, {forientn, "1"}, {foperate, 1}});
  EXPECT_EQ(summary(door), "Sage Mist V Exterior\rSage Mist W Interior\rHinge Left\rIn Swing\r");
  with(door, {{faccy, "Q2Q3"}});
  EXPECT_EQ(summary(door), "Sage Mist W Exterior\rHinge Left\rIn Swing\r")
      << "a frame colour V is named on neither side";
}

TEST_F(OptionText, ScreensAndCharges) {
  const Row screen = with(desk.addAccessory(quote, "SCRN", 20), {{fscreentyp, "WINDOW"},
                                                                 {fscreenclr, "WH"},
                                                                 {fscreenbar, "Rolled"},
                                                                 {fscreenhnd, "X"},
                                                                 {fmeshtype, "Pet"}});
  EXPECT_EQ(document(screen), "Screen Type WINDOW, Color WH, Fit Half, Bar Rolled, Handing , Mesh Pet");
  EXPECT_EQ(summary(screen) + sentence(screen) + plant(screen), "");

  Row charge = with(desk.addAccessory(quote, "install", 90), {{fdescript, "Upstairs"}, {ftaxable, -1}});
  EXPECT_EQ(summary(charge), "Install Charge\rUpstairs\rTaxable\r");
  EXPECT_EQ(sentence(charge), "Install Charge - Upstairs - Taxable");
  with(charge, {{fpartno, "DEFSCN"}, {fdescript, ""}, {ftaxable, 1}});
  EXPECT_EQ(summary(charge), "Defscn Charge\rNon-Taxable\r");
  EXPECT_EQ(sentence(charge), "");
}

TEST_F(OptionText, TheSentenceKnowsAChargeByTheStartOfItsPartNumber) {
  // A part number is a charge's code when it equals the code as far as the code reaches; "ALL", a piece of
  // INSTALL, begins with no code.
  for (const auto& [part, text] : {std::pair{"materials", "Material Charge - Non-Taxable"},
                                   {"INSTALLX", "Install Charge - Non-Taxable"},
                                   {"ALL", ""},
                                   {"LAB", ""}}) {
    const Row charge = with(desk.addAccessory(quote, part, 40), {{fdescript, ""}, {ftaxable, 0}});
    EXPECT_EQ(sentence(charge), text) << part;
  }
}

TEST_F(OptionText, APromotionShowsOnlyAtAPlantThatKnowsIt) {
  const Options promoted = {{ftbarord, "SPRING"}, {ftbarlen, 5}};
  const Row window = line("3010", promoted);
  EXPECT_FALSE(contains(document(window), "Disc"));

  desk.session.database().gplantdatabase = true;
  EXPECT_TRUE(document(window).starts_with("5.00% Disc Applied - Spring Remodel Promotion, 3-3/8"));
  EXPECT_TRUE(summary(window).starts_with("5.00% Disc Applied\rSpring Remodel Promotion\r"));
  EXPECT_TRUE(sentence(window).starts_with("5.00% Disc Applied, Spring Remodel Promotion, "));
  EXPECT_EQ(summary(line("BX/HOLD", promoted)), "Box and Hold Screens\r\r");
  // A promotion without a name still takes its place.
  desk.session.open(promotrack::table).find(promotrack::FPROMOID, "SPRING")->set(promotrack::fpromoname, "");
  EXPECT_TRUE(summary(window).starts_with("5.00% Disc Applied\r\rNO WARRANTY\r"));
  EXPECT_TRUE(sentence(window).starts_with("5.00% Disc Applied, ,  1/2 Vent"));

  Table::erase(desk.session.gdatadir() / "promotrack");
  EXPECT_FALSE(contains(document(window) + summary(window) + sentence(window), "Disc"));
}

TEST_F(OptionText, BrickmoldIsSummedByColour) {
  line("3010", {{fvcb, "--"}, {fvcbqty, 9}});
  EXPECT_EQ(combuildvcbstring(quote), "");
  line("3010", {{fvcb, "AD"}, {fvcbqty, 3}});
  line("3010", {{fvcb, "AD"}, {fvcbqty, 4}});
  EXPECT_EQ(combuildvcbstring(quote), "7 Adobe Vinyl Clad Brickmold");

  Row unlisted = line("3010", {{fvcb, "QQ"}, {fvcbqty, 2}});
  EXPECT_EQ(combuildvcbstring(quote), "9 Vinyl Clad Brickmold:\r7-Adobe  2-Qq  ");
  EXPECT_EQ(combuildvcbprice(quote), Decimal(189 + 48));
  unlisted.set(fvcbqty, 993);
  EXPECT_EQ(combuildvcbstring(quote), "*** Vinyl Clad Brickmold:\r7-Adobe  993-Qq  ");
}

TEST_F(OptionText, OnlyWindowsThatKeepTheirNailingFinAreChargedForTheBox) {
  line("3121", {{fsflange, "F"}, {fqty, 4}});
  line("3121");
  line("3121", {{fsflange, "F"}, {frfin, "T"}});
  for (const char* model : {"3821", "IGU", "3BAY"}) line(model, {{fsflange, "F"}});
  EXPECT_EQ(combuildboxprice(quote), Decimal(5));
}

TEST_F(OptionText, TheBoxChargeReadsTheFinRemovalAndTheLayoutInEitherCase) {
  struct Case {
    Options options;
    Decimal charge;
  };
  // Each line is of quantity 2, with its nailing fin on: 2 x 1.25 when it is charged.
  const Case cases[] = {
      {{{forientn, "S"}}, 2.5}, {{{forientn, "s"}}, 2.5}, {{{forientn, "g"}}, 0},
      {{{forientn, "G"}}, 0},   {{{forientn, ""}}, 0},    {{{frfin, "t"}}, 0},
      {{{frfin, "s"}}, 0},      {{{fsflange, "f"}}, 0},   {{{fwindows, 0}}, 0},
  };
  Decimal total;
  for (const Case& one : cases) {
    Options options = {{fsflange, "F"}, {fqty, 2}, {frfin, ""}};
    options.insert(options.end(), one.options.begin(), one.options.end());
    const Row window = line("3121", options);
    total += one.charge;
    EXPECT_EQ(combuildboxprice(quote), total) << window[forientn] << window[frfin] << window[fsflange];
  }
}

}  // namespace
}  // namespace rvde
