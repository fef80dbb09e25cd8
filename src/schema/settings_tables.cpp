#include "schema/settings_tables.h"

#include "schema/field_list.h"

namespace rvde::userkes {

constexpr auto kFields =
    fieldList(fdatadir, ffaxdir, fshipdir, ftempdir, flptport, flongname, flogo, flogostr, flogobdr,
              flogofile, fpic, fpicstr, fpicbdr, fpicfile, ford, fordstr, fordbdr, fordfile, fthemes, fsord,
              fsordstr, fsordbdr, fsordfile, fcurver, fusetree);
constinit const TableDefinition table{"userkes", kFields, {}};

}  // namespace rvde::userkes

namespace rvde::configpro {

constexpr auto kFields = fieldList(keyword, setting, setting2);
constexpr Tag kTags[] = {KEYWORD};
constinit const TableDefinition table{"configpro", kFields, kTags};

}  // namespace rvde::configpro

namespace rvde::rvedt {

constexpr auto kFields = fieldList(fnumber, fftpserver, fftpuser, fftppass, fftplocdir, fftpserdir, fftpdiag,
                                   fdefport, fedtmethod);
constexpr Tag kTags[] = {FFTPUSER};
constinit const TableDefinition table{"rvedt", kFields, kTags};

}  // namespace rvde::rvedt
