#include "platform/os/window_titles.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "platform/base/text.h"

namespace rvde {
namespace {

// The few calls of the X library that a window walk needs. It is loaded when asked for, so that the program
// runs, and answers false, where there is none.
using Display = void;
using Window = unsigned long;
using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using DefaultRoot = Window (*)(Display*);
using QueryTree = int (*)(Display*, Window, Window*, Window*, Window**, unsigned int*);
using FetchName = int (*)(Display*, Window, char**);
using Free = int (*)(void*);
using MapRaised = int (*)(Display*, Window);
using Flush = int (*)(Display*);

constexpr std::size_t kLongestTitle = 127;

struct XLibrary {
  void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  ~XLibrary() {
    if (handle) dlclose(handle);
  }
  template <class Function>
  Function get(const char* name) const {
    return reinterpret_cast<Function>(dlsym(handle, name));
  }
};

bool matches(std::string shown, std::string_view title, bool exact, bool ignoreCase) {
  if (shown.size() > kLongestTitle) shown.resize(kLongestTitle);
  if (ignoreCase) shown = upper(shown);
  return exact ? beginsWith(shown, title) : contains(shown, title);
}

}  // namespace

bool isexerunning(std::string_view title, bool exact, bool ignoreCase, bool bringToFront) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  const XLibrary x;
  if (!x.handle) return false;
  auto open = x.get<OpenDisplay>("XOpenDisplay");
  auto close = x.get<CloseDisplay>("XCloseDisplay");
  auto root = x.get<DefaultRoot>("XDefaultRootWindow");
  auto tree = x.get<QueryTree>("XQueryTree");
  auto name = x.get<FetchName>("XFetchName");
  auto free = x.get<Free>("XFree");
  auto raise = x.get<MapRaised>("XMapRaised");
  auto flush = x.get<Flush>("XFlush");
  if (!open || !close || !root || !tree || !name || !free || !raise || !flush) return false;
  Display* screen = open(nullptr);
  if (!screen) return false;
  const std::string wanted = ignoreCase ? upper(title) : std::string(title);
  Window rootWindow = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  bool found = false;
  if (tree(screen, root(screen), &rootWindow, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) {
      char* shown = nullptr;
      if (!name(screen, children[i], &shown) || !shown) continue;
      found = *shown && matches(shown, wanted, exact, ignoreCase);
      free(shown);
      if (found && bringToFront) raise(screen, children[i]);
    }
    if (children) free(children);
  }
  flush(screen);
  close(screen);
  return found;
}

}  // namespace rvde
