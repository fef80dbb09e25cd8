#include "edt/transfer_files.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

std::optional<std::filesystem::path> comfindtrdb(const Session& session, const std::filesystem::path&) {
  notBuilt(session.prompts(), "finding a transfer database");
  return std::nullopt;
}

bool update_tr_tables(const Session& session, const std::filesystem::path&) {
  return notBuilt(session.prompts(), "bringing a transfer database up to date");
}

std::string comtranrec(const OpenOrder& order, const std::filesystem::path&, std::string_view,
                       std::string_view, std::string_view, std::string_view, std::string_view) {
  notBuilt(order.session().prompts(), "copying an order into a transfer database");
  return "";
}

bool writetransferdatatotextfile(const OpenOrder& order, const std::filesystem::path&, std::string_view) {
  return notBuilt(order.session().prompts(), "writing an order text file");
}

}  // namespace rvde
