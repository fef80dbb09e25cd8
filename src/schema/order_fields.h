#pragma once

// The fields of an order's header, lines, sub-units and accessory lines. order_layouts.cpp says which table
// has which. A remark holds for the like-named fields below it too.

#include "platform/tables/field.h"

namespace rvde {

// Keys, which tie an order's rows together.
inline constexpr TextField fwkorderno{"fwkorderno", 10};  // order or quote number, left-justified
inline constexpr IntegerField fitemno{"fitemno", 4};      // one sequence for windows and accessories
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fserialno2{"fserialno2", 10};  // a sub-unit's line
inline constexpr IntegerField funitno{"funitno", 1};      // from 1
inline constexpr IntegerField fid{"fid", 10};             // above 0 for a row from the web portal

// Plants: "VLM" or "CRV".
inline constexpr TextField fplantcode{"fplantcode", 3};
inline constexpr TextField fpriplant{"fpriplant", 3};  // primary
inline constexpr TextField fmfgplant{"fmfgplant", 3};  // manufacturing
inline constexpr TextField finvplant{"finvplant", 3};  // invoicing

// Header: related orders and versions.
inline constexpr TextField fdlorderno{"fdlorderno", 10};  // the dealer's or the originating number
inline constexpr TextField frefno{"frefno", 10};          // the quote or order that this one is tied to
inline constexpr LogicalField ftransqte{"ftransqte"};     // converted from or to a work order
inline constexpr TextField frepnotes{"frepnotes", 40};    // reference of a replicated quote
inline constexpr TextField fversion{"fversion", 11};      // generation of the price tables
inline constexpr TextField foever{"foever", 11};          // program version that last priced it
inline constexpr MemoField ftranlog{"ftranlog"};          // transaction log
inline constexpr MemoField fwomnotes{"fwomnotes"};
inline constexpr TextField fprodrmks{"fprodrmks", 35};  // production remarks

// Header: dealer, customer and job.
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr IntegerField fdealercod{"fdealercod", 10};
inline constexpr TextField fmcompany{"fmcompany", 35};  // the dealer's company
inline constexpr TextField fwpsubacct{"fwpsubacct",
                                      12};              // "Y" first: sub-account; "1" second: cash in advance
inline constexpr TextField fterr{"fterr", 3};           // territory
inline constexpr TextField fowner{"fowner", 20};        // account manager
inline constexpr TextField fsalesman{"fsalesman", 30};  // also carries the marks OSALES and NOFOAM
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fcustpo{"fcustpo", 50};  // the customer's purchase order, long form
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr TextField fjobaddr1{"fjobaddr1", 35};
inline constexpr TextField fjobcity{"fjobcity", 20};
inline constexpr TextField fjobstate{"fjobstate", 15};
inline constexpr TextField fjobzip{"fjobzip", 10};

// Header: dates and state.
inline constexpr DateField forddate{"forddate"};
inline constexpr DateTimeField fordtime{"fordtime"};    // plants only
inline constexpr DateField fcompldate{"fcompldate"};    // required completion
inline constexpr DateField feshpdate{"feshpdate"};      // estimated shipping
inline constexpr DateField fpaintdate{"fpaintdate"};    // square paint
inline constexpr DateField flpntdate{"flpntdate"};      // lineal paint
inline constexpr DateTimeField flastedit{"flastedit"};  // last save
inline constexpr TextField fmachuser{"fmachuser", 60};  // who made it, and where
inline constexpr IntegerField fpriority{"fpriority",
                                        3};  // 999 new, 555 cash in advance, 77 warranty, 2 scheduled
inline constexpr TextField fordercat{"fordercat", 1};    // "D" for an order of deferred screens
inline constexpr TextField fservorder{"fservorder", 1};  // "S" service, "N" ordinary
inline constexpr IntegerField fwartype{"fwartype", 1};   // warranty type
inline constexpr LogicalField fwar_claim{"fwar_claim"};
inline constexpr TextField fbolevel{"fbolevel", 2};  // back-order level; "PP" once paint is ordered
inline constexpr DateField fbocompdt{"fbocompdt"};   // back-order completion
inline constexpr LogicalField flocked{"flocked"};
inline constexpr LogicalField fallow{"fallow"};          // exempt from the plant's lock-down
inline constexpr LogicalField fsizerestr{"fsizerestr"};  // size restrictions are overridden
inline constexpr LogicalField fnopresv{"fnopresv"};      // no preserve coating on any line
inline constexpr LogicalField fusemodsub{"fusemodsub"};  // doors are built as another line's models
inline constexpr LogicalField ffieldinst{"ffieldinst"};  // large doors are installed in the field

// Header: acknowledgements and confirmations.
inline constexpr LogicalField fackreq{"fackreq"};  // prices are locked
inline constexpr DateTimeField facktime{"facktime"};
inline constexpr LogicalField fprinted{"fprinted"};  // acknowledged on paper or by e-mail
inline constexpr LogicalField ffaxdoc{"ffaxdoc"};    // by fax
inline constexpr LogicalField ffaxcom{"ffaxcom"};    // by text message
inline constexpr TextField fconsent{"fconsent", 3};  // "111" once a confirmation went out
inline constexpr DateTimeField fcontime{"fcontime"};
inline constexpr MemoField femailcon{"femailcon"};  // one address a line
inline constexpr MemoField ffaxcon{"ffaxcon"};      // one number a line

// Header: percent off list by series. The names do not follow the series' numbers.
inline constexpr NumberField fqarn1dis{"fqarn1dis", 7, 2};    // 1000
inline constexpr NumberField ftevkondis{"ftevkondis", 7, 2};  // 2000
inline constexpr NumberField ftevko4dis{"ftevko4dis", 7, 2};  // 3000
inline constexpr NumberField f2000dis{"f2000dis", 7, 2};      // 4000
inline constexpr NumberField fqarn5dis{"fqarn5dis", 7, 2};    // 5000
inline constexpr NumberField fqarn6dis{"fqarn6dis", 7, 2};    // 6000
inline constexpr NumberField fqarn68dis{"fqarn68dis", 7, 2};  // 6800
inline constexpr NumberField ftevko2dis{"ftevko2dis", 7, 2};  // insulated glass units
inline constexpr NumberField fsovradis{"fsovradis", 7, 2};    // Sovra

// Header: markups, taxes and terms.
// The formulas, like every text, are kept as the bytes that were typed: no table is read through another code
// page, so none of them is marked as untranslated.
inline constexpr MemoField flinemu{"flinemu"};  // line markup formulas
inline constexpr MemoField flinemu2{"flinemu2"};
inline constexpr MemoField fwomu{"fwomu"};  // whole-order markup formula
inline constexpr MemoField fwomu2{"fwomu2"};
inline constexpr TextField fwomudesc{"fwomudesc", 60};
inline constexpr TextField fwomudesc2{"fwomudesc2", 60};
inline constexpr NumberField fslidelock{"fslidelock", 7, 4};  // slide-and-lock charge, percent
inline constexpr LogicalField fsubtotal{"fsubtotal"};
inline constexpr TextField ftaxcode{"ftaxcode", 13};
inline constexpr NumberField ftaxrate1{"ftaxrate1", 7, 3};  // state, percent
inline constexpr NumberField ftaxrate2{"ftaxrate2", 7, 3};  // city
inline constexpr NumberField ftaxrate3{"ftaxrate3", 7, 3};  // other
inline constexpr NumberField ftaxlimit1{"ftaxlimit1", 10, 2};
inline constexpr NumberField ftaxlimit2{"ftaxlimit2", 10, 2};
inline constexpr NumberField ftaxlimit3{"ftaxlimit3", 10, 2};
inline constexpr TextField fresaleno{"fresaleno", 20};
inline constexpr TextField fterms{"fterms", 30};
inline constexpr NumberField fglacct{"fglacct", 12, 3};  // sales account

// Header: shipping and delivery.
inline constexpr LogicalField fshiptodlr{"fshiptodlr"};
inline constexpr TextField fcompany{"fcompany", 35};  // ship-to name
inline constexpr TextField fsaddr1{"fsaddr1", 35};
inline constexpr TextField fsaddr2{"fsaddr2", 35};
inline constexpr TextField fscity{"fscity", 20};
inline constexpr TextField fsstate{"fsstate", 15};
inline constexpr TextField fszip{"fszip", 10};
inline constexpr TextField fshipper{"fshipper", 35};
inline constexpr TextField fdistrib{"fdistrib", 3};    // route
inline constexpr TextField fdistseq{"fdistseq", 10};   // stop on the route
inline constexpr TextField fclaimno{"fclaimno", 10};   // the route's ship file
inline constexpr LogicalField fbox{"fbox"};            // wood corners
inline constexpr LogicalField fshiplist{"fshiplist"};  // is on a ship list
inline constexpr DateField fshipdate{"fshipdate"};
inline constexpr LogicalField fdelchg{"fdelchg"};  // carries a delivery charge
inline constexpr NumberField fdelchgamt{"fdelchgamt", 8, 2};
inline constexpr NumberField fdelchgmup{"fdelchgmup", 8, 2};  // add-on, for quotes
inline constexpr LogicalField fdelchgtax{"fdelchgtax"};
inline constexpr NumberField fdeltaxamt{"fdeltaxamt", 5, 2};  // its tax rate, percent
inline constexpr TextField fdelchginv{"fdelchginv", 10};      // the invoice that carries it
inline constexpr TextField fshptyp{"fshptyp", 1};        // "A" or "1" flat, "M" or "2" by the mile, "3" none
inline constexpr NumberField fshpqty{"fshpqty", 10, 2};  // miles
inline constexpr NumberField fshpmile{"fshpmile", 12, 2};  // rate for a mile
inline constexpr NumberField fshpamt{"fshpamt", 12, 2};

// Header: screens that ship after their windows.
inline constexpr TextField fspecscrn{"fspecscrn", 1};     // "B" box and ship, "D" deferred, "N" none
inline constexpr TextField fdelscrn{"fdelscrn", 15};      // their purchase order
inline constexpr TextField fdsorderno{"fdsorderno", 10};  // links an order and its screens' order, both ways
inline constexpr IntegerField fdspri{"fdspri", 3};        // 9 pending, 2 scheduled
inline constexpr NumberField fdefscramt{"fdefscramt", 8, 2};  // delivery amount
inline constexpr LogicalField fdsdcnotax{"fdsdcnotax"};       // which is not taxed
inline constexpr DateField fsccompl{"fsccompl"};              // required
inline constexpr DateField fscpaint{"fscpaint"};
inline constexpr DateField fsceshp{"fsceshp"};        // estimated delivery
inline constexpr DateField fsccustreq{"fsccustreq"};  // requested by the customer
inline constexpr DateField fetadate{"fetadate"};
inline constexpr TextField fscdistrib{"fscdistrib", 3};  // route
inline constexpr TextField fscaddr{"fscaddr", 35};
inline constexpr TextField fsccity{"fsccity", 20};
inline constexpr TextField fscstate{"fscstate", 2};
inline constexpr TextField fsczip{"fsczip", 10};
inline constexpr TextField fscpocnote{"fscpocnote", 70};  // whom to ask for
inline constexpr TextField fscshipnam{"fscshipnam", 13};  // ship file

// Header: transfer to the plant, and between the plants.
inline constexpr LogicalField fedt{"fedt"};  // marked for, or sent by, EDT
inline constexpr TextField fedtstamp{"fedtstamp", 40};
inline constexpr TextField fedtstatus{"fedtstatus", 40};
inline constexpr DateField fedtdate{"fedtdate"};
inline constexpr TextField fedtdisc{"fedtdisc", 20};      // EDT discount code; "----0.00" for none
inline constexpr TextField fiporderno{"fiporderno", 10};  // number at the other plant
inline constexpr DateTimeField fplantrans{"fplantrans"};  // when it went there
inline constexpr TextField fipdata{"fipdata", 7};         // "SENT" or "RECV" and a plant code

// Lines and sub-units: the model.
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fmodpartty{"fmodpartty", 1};  // "M"
inline constexpr TextField fline{"fline", 5};            // product line
inline constexpr IntegerField fwindows{"fwindows", 1};   // 0 or 1 single, 3 to 8 bay or bow, 9 mulled
inline constexpr IntegerField fsashes{"fsashes", 1};
inline constexpr IntegerField fglass{"fglass", 1};      // lites
inline constexpr IntegerField foperate{"foperate", 1};  // operating sashes
inline constexpr TextField forientn{"forientn",
                                    1};  // the model's: "O" over/under, "S" side by side, "P", "G"
inline constexpr IntegerField fdivlite{"fdivlite", 2};  // lite layout code
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr TextField flocation{"flocation", 25};  // room
inline constexpr TextField fpackname{"fpackname", 10};  // option package
inline constexpr LogicalField fppackage{"fppackage"};   // a package has been applied
inline constexpr LogicalField fstandard{"fstandard"};   // within the model's size limits
inline constexpr LogicalField fwarranty{"fwarranty"};
inline constexpr TextField fcomment{"fcomment", 72};    // for the plant
inline constexpr TextField fqcomment{"fqcomment", 72};  // for the customer
// Mends: a text field holds at most 254 characters, and a picture in a deep print folder has a longer path,
// which would be refused and the order printed without its picture. The line and unit tables of installations
// in use hold it as a memo, and no upgrade step re-types it.
inline constexpr MemoField fcaddraw2{"fcaddraw2"};  // path of the drawing's image

// Sizes, in decimal inches unless packed as inches.sixteenths.
inline constexpr TextField fmeasurety{"fmeasurety", 2};   // "1 " rough opening, "2 " tip to tip
inline constexpr NumberField fhorsize{"fhorsize", 6, 2};  // as entered, packed
inline constexpr NumberField fversize{"fversize", 6, 2};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};  // net frame
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr NumberField fui{"fui", 5, 0};              // united inches
inline constexpr NumberField fhorsash1{"fhorsash1", 9, 4};  // fixed lite
inline constexpr NumberField fversash1{"fversash1", 9, 4};
inline constexpr NumberField fhorsash2{"fhorsash2", 9, 4};  // vent; on ADDMULL the two item numbers
inline constexpr NumberField fversash2{"fversash2", 9, 4};
inline constexpr NumberField fhorgl1{"fhorgl1", 9, 4};  // glass of lites 1 and 2
inline constexpr NumberField fvergl1{"fvergl1", 9, 4};
inline constexpr NumberField fhorgl2{"fhorgl2", 9, 4};
inline constexpr NumberField fvergl2{"fvergl2", 9, 4};
inline constexpr NumberField fglsqinch1{"fglsqinch1", 12, 4};  // their areas
inline constexpr NumberField fglsqinch2{"fglsqinch2", 12, 4};
inline constexpr NumberField fhorscrn{"fhorscrn", 9, 4};  // screen
inline constexpr NumberField fverscrn{"fverscrn", 9, 4};
inline constexpr TextField fopening{"fopening", 1};  // vent: "2" half, "3" third, "S" as fspcsize says
inline constexpr NumberField fspcsize{"fspcsize", 8, 4};
inline constexpr LogicalField fvent_exct{"fvent_exct"};
inline constexpr NumberField fhorshelf{"fhorshelf", 8, 4};  // a shape's base and short leg, or a bay's shelf
inline constexpr NumberField fvershelf{"fvershelf", 8, 4};

// Mulls, T-bars, bays and bows.
inline constexpr IntegerField fnumunits{"fnumunits", 1};  // 0 for a single unit
inline constexpr IntegerField fliteno{"fliteno", 1};      // lites, or the unit with the special size
inline constexpr TextField forient{"forient", 1};         // of the mull: "S" side by side, "O" over/under
inline constexpr LogicalField ftbar{"ftbar"};
inline constexpr TextField ftbarord{"ftbarord", 6};  // "V" or "H" and the number of bars
inline constexpr MemoField ftbardiv{"ftbardiv"};
inline constexpr IntegerField fmull{"fmull", 1};
inline constexpr LogicalField fmulled{"fmulled"};         // unit of a mulled or T-bar line
inline constexpr LogicalField fbaybow{"fbaybow"};         // unit of a bay or bow
inline constexpr TextField fbasecal{"fbasecal", 1};       // "C" when the user gave the unit's size
inline constexpr NumberField froutloc{"froutloc", 8, 4};  // where the next mull falls
inline constexpr NumberField fproject{"fproject", 8, 4};  // projection
inline constexpr NumberField fbayjamb{"fbayjamb", 5, 2};  // jamb depth, packed
inline constexpr IntegerField fbaydegree{"fbaydegree", 2};
inline constexpr LogicalField fshelf{"fshelf"};
inline constexpr LogicalField fcables{"fcables"};
inline constexpr LogicalField focm{"focm"};  // oak mullion

// Glass. A 1 or 2 at the end of a name means the lite.
inline constexpr TextField fglassty1{"fglassty1", 2};
inline constexpr TextField fglassty2{"fglassty2", 2};
inline constexpr TextField fgldesc1{"fgldesc1", 20};
inline constexpr TextField fgldesc2{"fgldesc2", 20};
inline constexpr TextField fglstr{"fglstr", 2};    // strength: "22" is 2.2 mm
inline constexpr TextField fglstr1{"fglstr1", 2};  // where it differs from fglstr
inline constexpr TextField fglstr2{"fglstr2", 2};
inline constexpr TextField flowe{"flowe", 4};    // coating; "NO" for none
inline constexpr TextField flowe1{"flowe1", 4};  // where it differs from flowe
inline constexpr TextField flowe2{"flowe2", 4};
inline constexpr NumberField fgloa1{"fgloa1", 6, 4};  // overall thickness
inline constexpr NumberField fgloa2{"fgloa2", 6, 4};
inline constexpr TextField fglovride1{"fglovride1", 2};  // glazing upgrade
inline constexpr TextField fglovride2{"fglovride2", 2};
inline constexpr IntegerField fig_lites{"fig_lites", 1};  // panes: 0 standard, 3 triple
inline constexpr LogicalField ftempered{"ftempered"};
inline constexpr LogicalField fgltmprd1{"fgltmprd1"};
inline constexpr LogicalField fgltmprd2{"fgltmprd2"};
inline constexpr TextField fsashtmprd{"fsashtmprd", 2};  // which sash is tempered
inline constexpr TextField ffixtmprd{"ffixtmprd", 2};
inline constexpr LogicalField filt{"filt"};  // in-lite tempered
inline constexpr LogicalField fargon{"fargon"};
inline constexpr LogicalField fkargon{"fkargon"};      // krypton
inline constexpr LogicalField fbreather{"fbreather"};  // null until answered
inline constexpr TextField fglspacer{"fglspacer", 2};
inline constexpr TextField ffrost{"ffrost", 1};
inline constexpr LogicalField fpreserve{"fpreserve"};     // protective film
inline constexpr TextField fglselecta{"fglselecta", 15};  // lite 1: outside pane
inline constexpr TextField fglseleca1{"fglseleca1", 15};  // middle pane
inline constexpr TextField fglseleca2{"fglseleca2", 15};  // spare
inline constexpr TextField fglselect1{"fglselect1", 15};  // inside pane
inline constexpr TextField fglselectb{"fglselectb", 15};  // lite 2: outside pane
inline constexpr TextField fglselecb1{"fglselecb1", 15};  // middle pane; on ADDMULL a serial number
inline constexpr TextField fglselecb2{"fglselecb2", 15};  // spare; on ADDMULL a serial number
inline constexpr TextField fglselect2{"fglselect2", 15};  // inside pane
inline constexpr LogicalField fstkgl1{"fstkgl1"};         // a stock size
inline constexpr LogicalField fstkgl2{"fstkgl2"};
inline constexpr TextField figusub1{"figusub1", 15};  // the stock part that stands in
inline constexpr TextField figusub2{"figusub2", 15};
inline constexpr IntegerField fbreakup{"fbreakup", 2};  // invalid glass: -1 lite 1, -2 lite 2, -3 both

// Grids.
inline constexpr TextField fgrid{"fgrid", 1};           // type; "N" for none
inline constexpr TextField fgridcode{"fgridcode", 10};  // "????" for a custom grid
inline constexpr TextField fgridclr{"fgridclr", 2};
inline constexpr TextField fgridpattn{"fgridpattn", 2};
inline constexpr TextField fsashgrid{"fsashgrid", 2};     // which panels have them
inline constexpr IntegerField fhorgrid1{"fhorgrid1", 3};  // bars
inline constexpr IntegerField fvergrid1{"fvergrid1", 3};
inline constexpr IntegerField fhorgrid2{"fhorgrid2", 3};
inline constexpr IntegerField fvergrid2{"fvergrid2", 3};
inline constexpr NumberField fgridcount{"fgridcount", 5,
                                        2};                 // the share of the glass with grids: 1, 0.5, 0.25
inline constexpr NumberField fgridhght{"fgridhght", 7, 4};  // of a valance
inline constexpr MemoField fgnotch{"fgnotch"};              // custom notches, one "V=" or "H=" line each

// Frame.
inline constexpr TextField faccy{"faccy", 14};       // outside paint (2), inside paint (2), accessory code
inline constexpr TextField fsflange{"fsflange", 1};  // flush fin
inline constexpr LogicalField fjchannel{"fjchannel"};
inline constexpr LogicalField fkframe{"fkframe"};
inline constexpr TextField frfin{"frfin", 1};  // remove fin
inline constexpr TextField ffoam{"ffoam", 1};
inline constexpr TextField fmfstiff{"fmfstiff", 1};  // stiffener
inline constexpr LogicalField fubrace{"fubrace"};
inline constexpr TextField fvcb{"fvcb", 2};            // jamb extension's colour; "--" for none
inline constexpr IntegerField fvcbqty{"fvcbqty", 3};   // its pieces
inline constexpr TextField fflattrim{"fflattrim", 1};  // "N", or "1" to "5" pieces
inline constexpr LogicalField fbrickmold{"fbrickmold"};
inline constexpr TextField fbrickclr{"fbrickclr", 2};  // kind of a door's brick mould
inline constexpr TextField fwoodbuck{"fwoodbuck", 1};
inline constexpr NumberField fwbdepth{"fwbdepth", 7, 4};

// Hardware.
inline constexpr TextField fventopn{"fventopn", 1};  // vent or hinge side
inline constexpr TextField fvstop{"fvstop", 1};      // "T" vent stops, "H" plunge locks, "S" WOCD locks
inline constexpr LogicalField flock{"flock"};        // a second sash lock
inline constexpr TextField flcktyp{"flcktyp", 3};    // lock type and count
inline constexpr TextField flcktyp1{"flcktyp1", 3};
inline constexpr TextField flckclr{"flckclr", 2};
inline constexpr LogicalField fkeylock{"fkeylock"};
inline constexpr LogicalField fplunglock{"fplunglock"};
inline constexpr LogicalField fadalck{"fadalck"};
inline constexpr TextField fcatyp{"fcatyp", 3};  // casement and awning hardware
inline constexpr TextField fcaclr{"fcaclr", 2};
inline constexpr LogicalField fhardware{"fhardware"};  // egress hinge
inline constexpr LogicalField fcoastal{"fcoastal"};
inline constexpr LogicalField fhandles{"fhandles"};
inline constexpr LogicalField fvntl{"fvntl"};   // ventilator
inline constexpr TextField fbal1{"fbal1", 10};  // balancers of the bottom and top sash
inline constexpr TextField fbal2{"fbal2", 10};

// Screens, blinds and labels.
inline constexpr TextField fscreen{"fscreen", 1};
inline constexpr TextField fscreensiz{"fscreensiz", 1};  // "H" half, "F" full
inline constexpr TextField fscreenclr{"fscreenclr", 2};
inline constexpr LogicalField fuscrnroll{"fuscrnroll"};  // upgraded rollers
inline constexpr TextField fblind{"fblind", 1};
inline constexpr TextField fblindhnd{"fblindhnd", 1};
inline constexpr TextField fautocad{"fautocad", 2};    // "IG" when a CAD drawing goes with the line
inline constexpr LogicalField fcdnlabel{"fcdnlabel"};  // installed in Canada
inline constexpr LogicalField ftmplabel{"ftmplabel"};  // tempered
inline constexpr LogicalField fpoolabel{"fpoolabel"};  // point of origin

// Price of one unit: list plus upcharge, less the discount, plus the net add-on.
// Mends: at 7 places a list price above 9999.99, as a large bay's, would not fit, and the line could not be
// priced; readers of the table take its widths from the file.
inline constexpr NumberField fretail{"fretail", 9, 2};
inline constexpr NumberField fupchgamt{"fupchgamt", 7, 2};
inline constexpr NumberField fdiscount{"fdiscount", 6, 2};  // percent
inline constexpr NumberField fdiscadj{"fdiscadj", 6, 2};    // manual; replaces fdiscount unless 0
inline constexpr NumberField fnetaddon{"fnetaddon", 7, 2};
inline constexpr TextField fnocostrsn{"fnocostrsn", 30};  // why it is free of charge
inline constexpr MemoField fpricebd{"fpricebd"};          // breakdown
inline constexpr NumberField fpresvcost{"fpresvcost", 7, 2};
inline constexpr LogicalField fpow1flg{"fpow1flg"};
inline constexpr NumberField ftbarlen{"ftbarlen", 6, 2};  // promotion discount, percent
inline constexpr NumberField fsupp_cost{"fsupp_cost", 9, 2};
inline constexpr NumberField fmat_cost{"fmat_cost", 9, 4};

// Production. The plant's programs count the available quantities down.
inline constexpr LogicalField fincbatch{"fincbatch"};  // is batched
inline constexpr LogicalField fincpo{"fincpo"};        // is bought in
inline constexpr LogicalField ftranspo{"ftranspo"};    // has been ordered
inline constexpr LogicalField figu_po{"figu_po"};      // glass purchase order placed
inline constexpr LogicalField fscrn_po{"fscrn_po"};    // screen purchase order placed
inline constexpr DateField fbdate{"fbdate"};           // batched on
inline constexpr DateField fsdate{"fsdate"};
inline constexpr IntegerField favailbat{"favailbat", 4};    // to batch
inline constexpr IntegerField favailbat2{"favailbat2", 5};  // units to batch
inline constexpr IntegerField favailschd{"favailschd", 5};  // to schedule
inline constexpr IntegerField favailcomp{"favailcomp", 5};  // to complete
inline constexpr IntegerField favailship{"favailship", 5};  // to ship
inline constexpr IntegerField favailinv{"favailinv", 4};    // to invoice

// Accessory lines: parts and charges.
inline constexpr TextField fpartno{"fpartno", 20};
inline constexpr TextField fdescript{"fdescript", 254};
inline constexpr LogicalField ffromkxitm{"ffromkxitm"};  // from the item master, so its text is fixed
inline constexpr NumberField fprice{"fprice", 9, 2};     // list
inline constexpr NumberField fcost{"fcost", 11, 4};
inline constexpr NumberField famount{"famount", 12, 2};   // extended
inline constexpr NumberField ftaxable{"ftaxable", 8, 4};  // -1 taxable, 0 not
inline constexpr LogicalField fincorder{"fincorder"};  // a quote's charge goes on to the order; may be null

// Accessory lines: screens.
inline constexpr TextField fwinmod{"fwinmod", 15};  // model of the screen's window
inline constexpr TextField fscreentyp{"fscreentyp", 10};
inline constexpr TextField fscreenbar{"fscreenbar", 25};  // kind of frame
inline constexpr TextField fmeshtype{"fmeshtype", 25};
inline constexpr TextField fscreenhnd{"fscreenhnd", 1};
inline constexpr DateField fbatchdate{"fbatchdate"};  // the window's batch
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr TextField fbinnostr{"fbinnostr", 10};
inline constexpr TextField fnotes{"fnotes", 254};

// Accessory lines: shipping and invoicing.
inline constexpr LogicalField fshipincl{"fshipincl"};     // goes on the shipping list
inline constexpr TextField fshipfname{"fshipfname", 13};  // the route's ship file
inline constexpr TextField fshipbin{"fshipbin", 10};
inline constexpr TextField fcartloc{"fcartloc", 10};
inline constexpr DateTimeField fbccomp{"fbccomp"};  // scanned complete
inline constexpr DateTimeField fbctoship{"fbctoship"};
inline constexpr DateTimeField fbcatship{"fbcatship"};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr DateTimeField fdelvsent{"fdelvsent"};  // delivery notice sent
inline constexpr DateTimeField fbcdeliver{"fbcdeliver"};
inline constexpr LogicalField finvoiced{"finvoiced"};
inline constexpr TextField finvno{"finvno", 10};

}  // namespace rvde
