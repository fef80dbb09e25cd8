#include "plant/ship_files.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kStemLength = 12;
constexpr int kMostListNumbers = 999;

std::string upperName(const std::filesystem::path& file) {
  return upper(file.filename().string());
}

/// Of a file name in capitals.
bool isListName(std::string_view name, char kind) {
  return name.size() == kStemLength + 4 && name[7] == kind && name.substr(kStemLength) == ".DBF";
}

bool isOpenListName(std::string_view name) {
  return isListName(name, 'S');
}

/// Held by the one workstation that may make a new list, from its look for the list until the list is made.
/// A lock left by a workstation that stopped half-way is taken over once the wait is up.
class ListMaking {
 public:
  explicit ListMaking(const std::filesystem::path& list) : lock_(withExtension(list, ".LCK")) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
      if (createNewFile(lock_)) return;
      std::this_thread::sleep_for(kLockPause);
    }
    eraseFile(lock_);
    static_cast<void>(createNewFile(lock_));
  }
  ~ListMaking() {
    try {
      eraseFile(lock_);
    } catch (const FileError&) {
      // The next maker takes it over after its wait.
    }
  }
  ListMaking(const ListMaking&) = delete;
  ListMaking& operator=(const ListMaking&) = delete;

 private:
  static constexpr int kLockAttempts = 250;
  static constexpr std::chrono::milliseconds kLockPause{20};

  static std::filesystem::path withExtension(std::filesystem::path file, std::string_view extension) {
    return file.replace_extension(extension);
  }

  const std::filesystem::path lock_;
};

/// Answers whether any order is left.
bool removeOrder(Table& shipFile, std::string_view orderNumber) {
  // Mends: an order that stands on its list in more than one row would keep a row there once its first was
  // taken away: a deleted order still on the route, and a list that it alone held never erased. Every row
  // of the order goes.
  for (Row row : shipFile.rowsWith(shiplist::FDUPWKO, std::string(orderNumber))) row.remove();
  return !shipFile.rows().empty();
}

}  // namespace

bool namesShipFile(std::string_view text) {
  return !isBlank(text) && !contains(text, "..") && isPlainFileName(text);
}

std::optional<std::filesystem::path> shipFileOf(const Session& session, std::string_view key) {
  if (!namesShipFile(key)) return std::nullopt;
  return session.installation().gshipdir / (firstChars(key, 7) + "S-" + charsAt(key, 8, 3) + ".dbf");
}

std::optional<std::filesystem::path> shipFileNamed(const Session& session, std::string_view name) {
  const std::string trimmed = trim(name);
  if (!namesShipFile(trimmed)) return std::nullopt;
  return session.installation().gshipdir / (trimmed + ".dbf");
}

std::string shipListName(std::string_view route, Date day, char kind, int number) {
  return fmt::format("{}{:02}{:02}{}-{:03}", route, day.month(), day.day(), kind, number);
}

std::string shipListStem(const std::filesystem::path& file) {
  return firstChars(upper(file.stem().string()), kStemLength);
}

std::string shipListKey(const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  return firstChars(name, 7) + charsAt(name, 10, 3);
}

std::vector<std::filesystem::path> openShipListsOf(const Session& session, std::string_view route, Date day) {
  const std::string start = upper(shipListName(route, day, 'S', 0).substr(0, 9));
  std::vector<std::filesystem::path> lists;
  for (const std::filesystem::path& file : filesIn(session.installation().gshipdir)) {
    const std::string name = upperName(file);
    if (isOpenListName(name) && beginsWith(name, start)) lists.push_back(file);
  }
  return lists;
}

std::vector<std::filesystem::path> shipListsOfKind(const Session& session, char kind) {
  std::vector<std::filesystem::path> lists;
  for (const std::filesystem::path& file : filesIn(session.installation().gshipdir)) {
    if (isListName(upperName(file), kind)) lists.push_back(file);
  }
  return lists;
}

std::vector<std::filesystem::path> allOpenShipLists(const Session& session) {
  return shipListsOfKind(session, 'S');
}

Table comshipfile(const Session& session, const std::filesystem::path& file) {
  // Mends: two workstations that route the first orders of a route and day at once choose the same new
  // number, and making the list anew over the one the other has just made would drop the row it stored,
  // leaving its order named on a list that does not hold it. The list there is joined instead.
  if (Table::exists(file)) return openShipList(session, file);
  // Another workstation may be making the same list this moment; its row must not be lost to a second one.
  const ListMaking making(file);
  if (Table::exists(file)) return openShipList(session, file);
  return Table::create(file, shiplist::table.layout(), shiplist::table.tags,
                       {.buffered = true, .clock = &session.clock()});
}

Table openShipList(const Session& session, const std::filesystem::path& file) {
  return Table::open(file, {.buffered = true, .clock = &session.clock()});
}

std::optional<std::filesystem::path> chooseShipList(const Session& session, std::string_view route,
                                                    Date day) {
  if (!namesShipFile(route)) return std::nullopt;
  const std::vector<std::filesystem::path> open = openShipListsOf(session, route, day);
  if (!open.empty()) return open.back();
  const std::filesystem::path& folder = session.installation().gshipdir;
  for (int number = 1; number <= kMostListNumbers; ++number) {
    if (!Table::exists(folder / (shipListName(route, day, 'M', number) + ".DBF"))) {
      return folder / (shipListName(route, day, 'S', number) + ".DBF");
    }
  }
  return std::nullopt;
}

void eraseShipFile(const std::filesystem::path& file) {
  Table::erase(file);
  for (const std::filesystem::path& other : filesIn(file.parent_path())) {
    if (sameTextAnyCase(other.stem().string(), file.stem().string())) eraseFile(other);
  }
}

void removeFromShipFile(const Session& session, std::string_view key, std::string_view orderNumber) {
  const std::optional<std::filesystem::path> file = shipFileOf(session, key);
  if (!file || !Table::exists(*file)) return;
  bool hasOtherOrders = true;
  {
    Table shipFile = Table::open(*file, {.clock = &session.clock()});
    hasOtherOrders = removeOrder(shipFile, orderNumber);
  }
  if (!hasOtherOrders) eraseShipFile(*file);
}

}  // namespace rvde
