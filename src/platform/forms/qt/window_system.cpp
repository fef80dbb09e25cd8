#include "platform/forms/qt/window_system.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QSplitterHandle>
#include <QTimer>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/key_events.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {
namespace {

constexpr QSize kMainWindowSize{1400, 850};
constexpr int kMostLayoutRounds = 32;
constexpr char kNoDisplay[] = "rvde needs a display, and none could be opened.";

/// Qt answers a display that cannot be opened with a page of text and an abort.
void endOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", kNoDisplay);
  std::_Exit(EXIT_FAILURE);
}

std::optional<Click> clickOf(const QMouseEvent& event) {
  if (event.button() == Qt::RightButton) return Click::Right;
  if (event.button() == Qt::MiddleButton) return Click::Middle;
  if (event.button() != Qt::LeftButton) return std::nullopt;
  return event.type() == QEvent::MouseButtonDblClick ? Click::Double : Click::Left;
}

bool isChooserOpen() {
  return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

}  // namespace

void startQt() {
  if (qApp) return;
  const auto isSet = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM"))
    throw NoDisplay(kNoDisplay);
  static char name[] = "rvde";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  const QtMessageHandler usual = qInstallMessageHandler(endOnFatalMessage);
  // It lives as long as the process, since Qt does not start well twice.
  new QApplication(count, arguments);
  qInstallMessageHandler(usual);
  QApplication::setQuitOnLastWindowClosed(false);
  theme::apply();
}

class WindowSystem::MainWindow : public QWidget {
 public:
  explicit MainWindow(Desktop& desktop) : desktop_(desktop), notice_(new QLabel(this)) {
    resize(kMainWindowSize);
    setMinimumSize(640, 480);
    // The program is left through its home screen, so the title bar has no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setContentsMargins(18, 11, 18, 11);
    notice_->setAutoFillBackground(true);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette(theme::kText, theme::kText);
    palette.setColor(QPalette::WindowText, theme::kCard);
    notice_->setPalette(palette);
    notice_->hide();
  }

  ~MainWindow() override {
    // Forms may outlive the window, and they own their widgets.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != notice_) child->setParent(nullptr);
    }
  }

  void showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
    notice_->adjustSize();
    notice_->move((width() - notice_->width()) / 2, height() - notice_->height() - 72);
    notice_->raise();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The desktop's end of the session is not refused: the form in front answers it as its own way out, and
    // the home screen's is to quit.
    event->ignore();
    desktop_.queueMouse([&desktop = desktop_] { desktop.requestClose(); });
  }

 private:
  Desktop& desktop_;
  QLabel* notice_;
};

/// Takes keys and clicks away from Qt and queues them. Qt keeps only what fires no event of ours: scrolling,
/// placing the text cursor, and its own choosers.
class WindowSystem::InputFilter : public QObject {
 public:
  explicit InputFilter(Desktop& desktop) : desktop_(desktop) { qApp->installEventFilter(this); }

  bool sawLayoutRequest = false;

  /// While input is only collected, requests to lay out or paint wait here for the next pump.
  bool holdsScreenWork = false;
  std::vector<std::pair<QPointer<QObject>, QEvent::Type>> heldScreenWork;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const bool isScreenWork =
        event->type() == QEvent::LayoutRequest || event->type() == QEvent::UpdateRequest;
    if (holdsScreenWork && isScreenWork) {
      heldScreenWork.emplace_back(receiver, event->type());
      return true;
    }
    switch (event->type()) {
      case QEvent::LayoutRequest:
        sawLayoutRequest = true;
        return false;
      case QEvent::Quit:
        // The desktop's session ends and waits for no answer, so no window is asked to close. The end comes
        // between two events, never in the middle of one.
        if (receiver != qApp) return false;
        desktop_.post([&desktop = desktop_] { desktop.endSession(); });
        return true;
      case QEvent::KeyPress:
        return takeKey(static_cast<QKeyEvent&>(*event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        return receiver->isWidgetType() && !isChooserOpen() &&
               takeMouse(static_cast<QWidget&>(*receiver), static_cast<QMouseEvent&>(*event));
      default:
        return false;
    }
  }

 private:
  bool takeKey(const QKeyEvent& event) {
    if (!isChooserOpen()) {
      if (const std::optional<KeyStroke> stroke = strokeOf(event)) desktop_.queueKey(*stroke);
      return true;
    }
    QWidget* popup = QApplication::activePopupWidget();
    return popup && event.key() == Qt::Key_Escape && popup->close();
  }

  bool takeMouse(QWidget& widget, const QMouseEvent& event) {
    Form* form = FormFrame::formOf(&widget);
    const bool blocked = form && desktop_.isBlocked(*form);
    const bool slides = qobject_cast<QScrollBar*>(&widget) || qobject_cast<QSplitterHandle*>(&widget);
    View* view = View::of(&widget);
    if (blocked || slides) return blocked;
    if (!view) {
      if (event.type() == QEvent::MouseButtonPress) queueOutsideClick(form);
      return !form;
    }
    const bool hovers = event.type() == QEvent::MouseMove && !(event.buttons() & Qt::LeftButton);
    if (hovers) return false;
    queueMouse(*view, event);
    const bool editsText =
        qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(widget.parent());
    const bool byLeftButton = event.button() == Qt::LeftButton || event.type() == QEvent::MouseMove;
    return !(editsText && byLeftButton && widget.isEnabled());
  }

  void queueOutsideClick(Form* form) {
    desktop_.queueMouse([this, body = ControlRef(form ? &form->body() : nullptr)] {
      desktop_.pressOutside(body ? body->form() : nullptr);
    });
  }

  void queueMouse(View& view, const QMouseEvent& event) {
    const QPoint at = view.widget().mapFromGlobal(event.globalPosition().toPoint());
    desktop_.queueMouse(
        [this, control = ControlRef(&view.control()), type = event.type(), click = clickOf(event), at] {
          if (!control) return;
          View& view = control->view();
          if (type == QEvent::MouseMove) return view.dragged(at);
          if (type != QEvent::MouseButtonRelease) {
            if (click) desktop_.press(*control.get(), *click, [&] { return view.pressed(at, *click); });
            return;
          }
          // A button that was let go behind a message counts as let go outside.
          const bool blocked = control->form() && desktop_.isBlocked(*control->form());
          view.released(blocked ? QPoint(-1, -1) : at);
        });
  }

  Desktop& desktop_;
};

WindowSystem::WindowSystem(Desktop& desktop)
    : window_(std::make_unique<MainWindow>(desktop)), filter_(std::make_unique<InputFilter>(desktop)) {}

WindowSystem::~WindowSystem() = default;

QWidget& WindowSystem::mainWindow() {
  return *window_;
}

void WindowSystem::showMainWindow() {
  if (window_->isVisible()) return;
  window_->show();
  window_->activateWindow();
}

TitleBar WindowSystem::mainTitleBar() const {
  const Qt::WindowFlags flags = window_->windowFlags();
  return {.caption = theme::fromQt(window_->windowTitle()),
          .controlBox = flags.testFlag(Qt::WindowSystemMenuHint),
          .closeBox = flags.testFlag(Qt::WindowCloseButtonHint),
          .minimise = flags.testFlag(Qt::WindowMinimizeButtonHint),
          .maximise = flags.testFlag(Qt::WindowMaximizeButtonHint)};
}

void WindowSystem::setTitle(const std::string& title) {
  window_->setWindowTitle(theme::qt(title));
}

void WindowSystem::bringForward() {
  window_->showMaximized();
  window_->raise();
  window_->activateWindow();
}

void WindowSystem::layOut() {
  // New widgets are shown by a queued call, and each layout that changes then asks for its parent's.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  for (int round = 0; round < kMostLayoutRounds; ++round) {
    filter_->sawLayoutRequest = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!filter_->sawLayoutRequest) return;
  }
}

void WindowSystem::collectInput() {
  filter_->holdsScreenWork = true;
  QCoreApplication::processEvents();
  filter_->holdsScreenWork = false;
  for (const auto& [receiver, type] : std::exchange(filter_->heldScreenWork, {})) {
    if (!receiver) continue;
    // Qt asks for its paints at a low priority, after the input.
    const int priority = type == QEvent::UpdateRequest ? Qt::LowEventPriority : Qt::NormalEventPriority;
    QCoreApplication::postEvent(receiver, new QEvent(type), priority);
  }
}

void WindowSystem::pump() {
  layOut();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowSystem::await(std::optional<long long> milliseconds) {
  QTimer alarm;
  if (milliseconds) alarm.start(static_cast<int>(std::min(*milliseconds, 60'000LL)));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WindowSystem::showNotice(std::string_view text) {
  if (!text.empty()) showMainWindow();
  window_->showNotice(theme::qt(text).trimmed());
}

std::string WindowSystem::clipboardText() const {
  return theme::fromQt(QApplication::clipboard()->text());
}

void WindowSystem::setClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(theme::qt(text));
}

struct ReadWatch::State {
  QSocketNotifier notifier;
  Action action;
};

ReadWatch::ReadWatch(int descriptor, Action action)
    : state_(new State{QSocketNotifier(descriptor, QSocketNotifier::Read), std::move(action)}) {
  QObject::connect(&state_->notifier, &QSocketNotifier::activated, [watched = std::weak_ptr(state_)] {
    // It stays readable until the action has run.
    watched.lock()->notifier.setEnabled(false);
    Desktop::current().post([watched] {
      if (watched.expired()) return;
      const Action action = watched.lock()->action;
      action();
      if (const auto state = watched.lock()) state->notifier.setEnabled(true);
    });
  });
}

ReadWatch::~ReadWatch() = default;

}  // namespace rvde::forms
