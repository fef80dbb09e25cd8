#pragma once

// The tables that configure an installation. The system settings are in kes.h.

#include "platform/tables/layout.h"

/// The configuration of one installation, in one row, kept in its folder configktr.
namespace rvde::userkes {

inline constexpr TextField fdatadir{"fdatadir", 80};  // the primary data directory
inline constexpr TextField ffaxdir{"ffaxdir", 80};
inline constexpr TextField fshipdir{"fshipdir", 80};  // where PDF files go
inline constexpr TextField ftempdir{"ftempdir", 80};
inline constexpr TextField flptport{"flptport", 10};  // "Y" when there is a local database too
inline constexpr TextField flongname{"flongname", 40};

// Each picture has a mode, a fit (0 clipped, 1 in proportion, 2 stretched), a border and a file.
inline constexpr IntegerField flogo{"flogo", 1};  // home screen's logo: 1 wide, 2 tall, 3 square, 4 none
inline constexpr IntegerField flogostr{"flogostr", 1};
inline constexpr IntegerField flogobdr{"flogobdr", 1};
inline constexpr TextField flogofile{"flogofile", 254};
inline constexpr IntegerField fpic{"fpic", 1};  // home screen's picture
inline constexpr IntegerField fpicstr{"fpicstr", 1};
inline constexpr IntegerField fpicbdr{"fpicbdr", 1};
inline constexpr TextField fpicfile{"fpicfile", 254};
inline constexpr IntegerField ford{"ford", 1};  // logo on orders
inline constexpr IntegerField fordstr{"fordstr", 1};
inline constexpr IntegerField fordbdr{"fordbdr", 1};
inline constexpr TextField fordfile{"fordfile", 254};
inline constexpr TextField fthemes{"fthemes", 254};
inline constexpr IntegerField fsord{"fsord", 1};  // small logo on orders
inline constexpr IntegerField fsordstr{"fsordstr", 1};
inline constexpr IntegerField fsordbdr{"fsordbdr", 1};
inline constexpr TextField fsordfile{"fsordfile", 254};

// Upkeep.
inline constexpr TextField fcurver{"fcurver", 20};  // version of the last upgrade
inline constexpr LogicalField fusetree{"fusetree"};

extern const TableDefinition table;

}  // namespace rvde::userkes

/// Switches and codes that a plant changes without a new program.
namespace rvde::configpro {

inline constexpr TextField keyword{"keyword", 50};
inline constexpr TextField setting{"setting", 20};  // "1" for on, or a number
inline constexpr MemoField setting2{"setting2"};    // codes, lists and connection strings

inline constexpr Tag KEYWORD{"KEYWORD", "keyword"};

extern const TableDefinition table;

}  // namespace rvde::configpro

/// How an installation reaches the plant's FTP server. All but the method may be stored protected.
namespace rvde::rvedt {

inline constexpr TextField fnumber{"fnumber", 30};  // dial-up number
inline constexpr TextField fftpserver{"fftpserver", 100};
inline constexpr TextField fftpuser{"fftpuser", 60};
inline constexpr TextField fftppass{"fftppass", 60};
inline constexpr TextField fftplocdir{"fftplocdir", 254};
inline constexpr TextField fftpserdir{"fftpserdir", 254};
inline constexpr TextField fftpdiag{"fftpdiag", 254};  // the diagnostic log
inline constexpr TextField fdefport{"fdefport", 10};
inline constexpr TextField fedtmethod{"fedtmethod", 3};  // "FTP" or "DWN"

inline constexpr Tag FFTPUSER{"FFTPUSER", "fftpuser"};

extern const TableDefinition table;

}  // namespace rvde::rvedt
