#pragma once

// The two plants each keep their own database. An order with work for the other plant is copied into that
// plant's database, where it becomes one of its orders under its own numbers; the sent order and its copy
// are then both marked transferred, and frozen.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date.h"

namespace rvde {

class OrderTables;
class Row;
class Session;

/// "AZ" for Corvane's folder, and nothing for Velmora's or any other.
std::string GetFolderPlantCode(std::string_view plantCode);

/// The plant that is to receive the order: the header's manufacturing plant when that is another plant;
/// else that of its first line, then of its first accessory line, that names another. An order without lines
/// stays here. Empty when nothing goes elsewhere.
std::string receivingPlantOf(const OrderTables& tables, const Row& header);

/// The next order number and serial of the receiving plant, each in up to 10 attempts; nullopt without one.
std::optional<std::string> GetWorkOrderNumber(const Session& session,
                                              const std::filesystem::path& dataDirectory);
std::optional<std::string> GetSerialNumber(const Session& session,
                                           const std::filesystem::path& dataDirectory);

/// Copies work order `number` of `sending` to the plant that is to make it, and marks both: the sender
/// "SENT" and the receiving plant's code, the copy "RECV" and this plant's. The copy is stored whole, header
/// last, before the sender is marked; when either fails, the copy is taken away, the sender stays as it was,
/// and the user is told. An order already transferred, or with nothing for the other plant, is refused with
/// a message. `postingStarted` has no effect.
void interplanttransfer(const OrderTables& sending, std::string_view number, DateTime postingStarted);

}  // namespace rvde
