/*
 * Gives programs one entry to the forms system and hands nearly all the work to the `Desktop` it
 * owns. Timers find that desktop through `Desktop::current()` and share a schedule with it. An
 * `Application` must exist before `current()` is called.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/window_system.h"
#include "platform/forms/screen_prompts.h"

namespace rvde::forms {
namespace {

Application* theApplication = nullptr;

std::shared_ptr<Timer::Schedule> scheduled(Decimal seconds, bool repeats, Action action) {
  Desktop& desktop = Desktop::current();
  // Whole milliseconds, at least 1: 0.25 seconds gives 250, and 0 gives 1. A repeating timer thus
  // never gets the interval 0, which below stands for running once.
  const long long delay = std::max<long long>(1, (seconds * 1000).toInt64());
  auto schedule = std::make_shared<Timer::Schedule>(
      Timer::Schedule{desktop.now() + delay, repeats ? delay : 0, std::move(action)});
  // Desktop and timer get the same object, so `isRunning` can read `spent` from it.
  desktop.schedule(schedule);
  return schedule;
}

}  // namespace

Application::Application(std::string title) : desktop_(std::make_unique<Desktop>()) {
  theApplication = this;
  // Needs `desktop_`, which the initialiser list has already built.
  setTitle(std::move(title));
}

Application::~Application() {
  theApplication = nullptr;
}

Application& Application::current() {
  if (!theApplication) throw std::logic_error("Forms need an Application.");
  return *theApplication;
}

bool Application::run(const Action& program) {
  return desktop_->run(program);
}

void Application::waitUntil(const std::function<bool()>& done) {
  desktop_->waitUntil(done);
}

void Application::quit() {
  // Leaves by exception, so nothing after a call to `quit` runs, and a handler that catches
  // everything on the way would stop it.
  throw Quit();
}

Prompts& Application::prompts() {
  return desktop_->prompts();
}

void Application::setLogFile(std::filesystem::path file) {
  desktop_->prompts().setLogFile(std::move(file));
}

void Application::setTitle(std::string title) {
  desktop_->windows().setTitle(title);
}

void Application::bringForward() {
  desktop_->windows().bringForward();
}

void Application::onCloseRequest(Action handler) {
  desktop_->onCloseRequest = std::move(handler);
}

void Application::later(Action action) {
  desktop_->postLater(std::move(action));
}

void Application::typeAhead(KeyStroke stroke) {
  desktop_->queueKey(stroke);
}

void Application::repaint() {
  desktop_->repaint();
}

std::string Application::clipboardText() const {
  return desktop_->windows().clipboardText();
}

void Application::setClipboardText(std::string_view text) {
  desktop_->windows().setClipboardText(text);
}

void Timer::every(Decimal seconds, Action action) {
  // Starting again replaces this timer's hold on its earlier schedule, so `isRunning` then tells
  // of the new one only.
  schedule_ = scheduled(seconds, true, std::move(action));
}

void Timer::once(Decimal seconds, Action action) {
  schedule_ = scheduled(seconds, false, std::move(action));
}

bool Timer::isRunning() const {
  return schedule_ && !schedule_->spent;
}

}  // namespace rvde::forms
