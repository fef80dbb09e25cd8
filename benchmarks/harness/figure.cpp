/*
 * Keeps the list of figures, measures the chosen ones and judges each against its limit. Figure
 * constants add themselves before main begins; measureFigures then walks them by name and reports
 * each through measure, which remembers results for the rest of the run. Ratios bypass that memory
 * and measure afresh. The quick switch is shared state that runs and fixtureOf consult, so it must
 * be set before measuring starts.
 */
#include "harness/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

namespace rvde::bench {
namespace {

struct Measurement {
  double limit;
  std::function<double()> measure;
};

// A static inside the function is constructed at first use, so a Figure in another file can
// register whatever order the files are initialized in. Two figures of one name are both kept.
std::multimap<std::string, Measurement>& figures() {
  static std::multimap<std::string, Measurement> byName;
  return byName;
}

/// Of this run, by name.
std::map<std::string, double>& results() {
  static std::map<std::string, double> byName;
  return byName;
}

bool& quickRun() {
  static bool isQuick = false;
  return isQuick;
}

double measure(const std::string& name, const Measurement& figure) {
  if (const auto known = results().find(name); known != results().end()) return known->second;
  const double value = figure.measure();
  // Stored only after a successful measurement: one that throws leaves no entry and is tried again
  // when next asked for.
  results().emplace(name, value);
  return value;
}

bool isChosen(const std::string& name, const std::vector<std::string>& prefixes) {
  const auto begins = [&](const std::string& prefix) { return name.starts_with(prefix); };
  return prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), begins);
}

bool report(const std::string& name, const Measurement& figure) {
  // Stays not-a-number if the measurement throws. Any comparison with it is false, so such a
  // figure counts as a miss without a separate flag.
  double value = std::numeric_limits<double>::quiet_NaN();
  try {
    value = measure(name, figure);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
  }
  if (isQuick()) {
    const bool isMeasured = !std::isnan(value);
    fmt::print("{} {:.3f} {}\n", name, value, isMeasured ? "measured" : "UNMEASURED");
    std::fflush(stdout);
    return isMeasured;
  }
  const bool isMet = value <= figure.limit;
  fmt::print("{} {:.3f} {} {}\n", name, value, figure.limit, isMet ? "ok" : "MISS");
  std::fflush(stdout);
  return isMet;
}

}  // namespace

Figure::Figure(std::string name, double limit, std::function<double()> measure) {
  figures().emplace(std::move(name), Measurement{limit, std::move(measure)});
}

bool measureFigures(const std::vector<std::string>& prefixes) {
  bool anyChosen = false;
  bool allMet = true;
  for (const auto& [name, figure] : figures()) {
    if (!isChosen(name, prefixes)) continue;
    anyChosen = true;
    // The report stands on the left so that it still runs after an earlier miss; the other way
    // round, && would skip it.
    allMet = report(name, figure) && allMet;
  }
  if (!anyChosen) fmt::print(stderr, "No figure has such a name.\n");
  return anyChosen && allMet;
}

void measureQuickly() {
  quickRun() = true;
}

bool isQuick() {
  return quickRun();
}

int runs(int count) {
  return isQuick() ? 1 : count;
}

int fixtureOf(int count) {
  // A fixture of 50 would come to 0 by whole division, hence the minimum of one.
  return isQuick() ? std::max(1, count / 100) : count;
}

double measured(const std::string& name) {
  const auto found = figures().find(name);
  if (found == figures().end()) throw std::logic_error("No figure is named " + name + ".");
  return measure(name, found->second);
}

double measuredAgain(const std::string& name) {
  const auto found = figures().find(name);
  if (found == figures().end()) throw std::logic_error("No figure is named " + name + ".");
  return found->second.measure();
}

double ratioInTurns(const std::string& over, const std::string& under) {
  std::vector<double> ratios;
  for (int turn = 0; turn < runs(5); ++turn) {
    const double before = measuredAgain(under);
    const double measuredOver = measuredAgain(over);
    const double after = measuredAgain(under);
    // With 10 and 14 ms on either side of 24 ms, the ratio is 24 / 12 = 2.
    ratios.push_back(measuredOver / ((before + after) / 2));
  }
  return Timings(ratios).median();
}

Timings::Timings(std::vector<double> milliseconds) : sorted_(std::move(milliseconds)) {
  std::sort(sorted_.begin(), sorted_.end());
}

double Timings::percentile(size_t percent) const {
  // Rounds the rank up: the median of 5 times is (250 + 99) / 100 = 3, the third, and the 95th
  // percentile of 21 is the 20th. With no times the rank is 0, the index wraps round and at()
  // throws.
  const size_t rank = (sorted_.size() * percent + 99) / 100;
  return sorted_.at(rank - 1);
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Timings timeRuns(int count, const std::function<void()>& work, const std::function<void()>& prepare) {
  std::vector<double> milliseconds;
  for (int run = 0; run < runs(count); ++run) {
    if (prepare) prepare();
    milliseconds.push_back(millisecondsOf(work));
  }
  return Timings(std::move(milliseconds));
}

}  // namespace rvde::bench
