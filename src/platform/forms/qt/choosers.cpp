/*
 * Asks the user for files, a folder or a colour with Qt's own dialogs, and lists the printers. A
 * request is first turned into settings of the dialog, which then runs through runChooser over the
 * main window. Paths go through runPathChooser, which sets where the dialog opens and reads what
 * was taken. An optional result without a value means that nothing was taken.
 */
#include <algorithm>
#include <vector>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/window_system.h"

namespace rvde::forms {
namespace {

QWidget* mainWindow() {
  // Shown first, so that the chooser has a visible window as its parent.
  Desktop::current().windows().showMainWindow();
  return &Desktop::current().windows().mainWindow();
}

/// In our own loop, so that timers go on and the program can end meanwhile.
bool runChooser(QDialog& chooser) {
  // Set before show, since a change of modality has no effect on a window that is already visible.
  chooser.setWindowModality(Qt::ApplicationModal);
  chooser.show();
  chooser.activateWindow();
  // Accepting, rejecting and closing all hide the dialog, which ends the wait; the result then
  // tells them apart.
  Desktop::current().waitUntil([&] { return !chooser.isVisible(); });
  mainWindow()->activateWindow();
  return chooser.result() == QDialog::Accepted;
}

std::optional<std::filesystem::path> runPathChooser(QFileDialog& chooser,
                                                    const std::filesystem::path& start) {
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  std::error_code unreadable;
  // The error code keeps a path that cannot be looked up from throwing. What is not a folder
  // counts as a file, even if it does not exist yet: "/data/list.txt" opens "/data" with
  // "list.txt" filled in.
  const bool isFolder = std::filesystem::is_directory(start, unreadable);
  chooser.setDirectory(QFile::decodeName((isFolder ? start : start.parent_path()).c_str()));
  if (!isFolder) chooser.selectFile(QFile::decodeName(start.filename().c_str()));
  if (!runChooser(chooser) || chooser.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(chooser.selectedFiles().front()).toStdString();
}

/// The button asks for no file at all, which the caller tells apart from a change of mind.
void offerNone(QFileDialog& chooser) {
  auto* buttons = chooser.findChild<QDialogButtonBox*>();
  if (buttons == nullptr) return;
  QPushButton* none = buttons->addButton("None", QDialogButtonBox::ResetRole);
  none->setObjectName("noneButton");
  // A button with the reset role does not close the dialog by itself, so the handler does. The
  // property is what tells runFileChooser that this was no ordinary rejection.
  QObject::connect(none, &QPushButton::clicked, &chooser, [&chooser] {
    chooser.setProperty("noneChosen", true);
    chooser.reject();
  });
}

/// A line of words across the top of the chooser, over the folders, as a sentence that says what to choose.
void putAbove(QFileDialog& chooser, const std::string& instruction) {
  auto* grid = qobject_cast<QGridLayout*>(chooser.layout());
  if (grid == nullptr) return;
  struct Placed {
    QLayoutItem* item;
    int row, column, rows, columns;
  };
  std::vector<Placed> placed;
  // The grid is emptied before anything is put back, because added items would keep the count from
  // reaching 0. The position has to be read before takeAt removes the item.
  while (grid->count() > 0) {
    Placed part{};
    grid->getItemPosition(0, &part.row, &part.column, &part.rows, &part.columns);
    part.item = grid->takeAt(0);
    placed.push_back(part);
  }
  int columns = 1;
  for (const Placed& part : placed) {
    grid->addItem(part.item, part.row + 1, part.column, part.rows, part.columns);
    // A part in column 1 that spans 2 columns makes the grid 3 wide; the words then span them all.
    columns = std::max(columns, part.column + part.columns);
  }
  auto* words = new QLabel(theme::qt(instruction), &chooser);
  words->setObjectName("instruction");
  words->setWordWrap(true);
  words->setContentsMargins(0, 2, 0, 6);
  grid->addWidget(words, 0, 0, 1, columns);
}

QString filterOf(const FileRequest& request, const QStringList& patterns) {
  const QString list = patterns.join(' ');
  return request.kindOfFiles.empty() ? list : theme::qt(request.kindOfFiles) + " (" + list + ")";
}

void prepareFileChooser(QFileDialog& chooser, const FileRequest& request) {
  chooser.setAcceptMode(request.toSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(request.toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Must come before offerNone, which needs the button box of Qt's own dialog.
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  if (!request.prompt.empty()) chooser.setLabelText(QFileDialog::FileName, theme::qt(request.prompt));
  if (!request.takeCaption.empty()) chooser.setLabelText(QFileDialog::Accept, theme::qt(request.takeCaption));
  if (request.offersNone) offerNone(chooser);
  QStringList patterns;
  for (const std::string& extension : request.extensions) {
    // "*.csv", ".csv" and "csv" all come to "csv". When saving, the first extension is added to a
    // name typed without one.
    const QString bare = theme::qt(extension).remove('*').remove('.');
    if (patterns.isEmpty() && request.toSave) chooser.setDefaultSuffix(bare);
    patterns.append("*." + bare);
  }
  if (!patterns.isEmpty()) chooser.setNameFilters({filterOf(request, patterns), "All files (*)"});
}

}  // namespace

std::optional<std::filesystem::path> runFileChooser(const FileRequest& request) {
  QFileDialog chooser(mainWindow(), theme::qt(request.title));
  prepareFileChooser(chooser, request);
  const std::optional<std::filesystem::path> chosen = runPathChooser(chooser, request.start);
  // An empty path stands for None, no value for a dialog that was given up.
  if (!chosen && chooser.property("noneChosen").toBool()) return std::filesystem::path();
  return chosen;
}

std::vector<std::filesystem::path> runFilesChooser(const FileRequest& request) {
  QFileDialog chooser(mainWindow(), theme::qt(request.title));
  prepareFileChooser(chooser, request);
  // Replaces the mode for a single file that prepareFileChooser has set, so it must follow it.
  chooser.setFileMode(QFileDialog::ExistingFiles);
  // The returned path serves just as a sign that something was taken; the whole selection is read
  // below.
  if (!runPathChooser(chooser, request.start)) return {};
  std::vector<std::filesystem::path> files;
  for (const QString& file : chooser.selectedFiles())
    files.emplace_back(QFile::encodeName(file).toStdString());
  return files;
}

std::optional<std::filesystem::path> runFolderChooser(const FolderRequest& request) {
  QFileDialog chooser(mainWindow(), theme::qt(request.title));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  if (!request.instruction.empty()) putAbove(chooser, request.instruction);
  return runPathChooser(chooser, request.start);
}

std::optional<Colour> runColourChooser(Colour preset) {
  QColorDialog chooser(theme::qt(preset), mainWindow());
  chooser.setOption(QColorDialog::DontUseNativeDialog);
  if (!runChooser(chooser)) return std::nullopt;
  const QColor chosen = chooser.selectedColor();
  return Colour{chosen.red(), chosen.green(), chosen.blue()};
}

std::vector<std::string> installedPrinters() {
  std::vector<std::string> names;
  const QString usual = QPrinterInfo::defaultPrinterName();
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    // The usual printer goes to the front and the others keep their order: A, B, C with B as the
    // usual one gives B, A, C.
    names.insert(name == usual ? names.begin() : names.end(), theme::fromQt(name));
  }
  return names;
}

}  // namespace rvde::forms
