#pragma once

// A benchmark is a constant in any file of benchmarks/:
//
//     const bench::Figure kLine("pricing.line_ms", 2, [] {
//       Quote quote = sampleQuote();
//       return bench::timeRuns(200, [&] { bench::keep(price(quote)); }).median();
//     });
//
// Figures that need one costly fixture share it as a static inside a function.

#include <functional>
#include <string>
#include <vector>

namespace rvde::bench {

/// Lists a figure, which is met when what `measure` answers does not exceed `limit`.
struct Figure {
  Figure(std::string name, double limit, std::function<double()> measure);
};

/// Measures the figures whose names begin with one of `prefixes`, or all of them when there is none, and
/// prints "name value limit ok|MISS" for each. False when one was missed or threw, or when none matched.
bool measureFigures(const std::vector<std::string>& prefixes);

/// A quick run only shows that every figure can still be measured, as a renamed control or a changed screen
/// would otherwise end one unnoticed: each takes one short pass over a small fixture, prints "measured" or
/// "UNMEASURED" in place of its limit, and what it measures counts for nothing.
void measureQuickly();
bool isQuick();

/// `count` runs, or one in a quick run.
int runs(int count);

/// A fixture of `count` rows or lines, or a hundredth of them, at least one, in a quick run.
int fixtureOf(int count);

/// What another figure measures in this run, measured now if it was not yet. A figure that is a ratio of two
/// others judges a slower machine by what it does with its own speed.
double measured(const std::string& name);

/// What another figure measures, measured again now, whether or not it was before in this run.
double measuredAgain(const std::string& name);

/// The figure `over` divided by the figure `under`, both measured again in turns, `under` on either side of
/// `over`, so that whatever else the machine does in the meantime weighs on both alike: the middle of
/// several such ratios, or of one in a quick run.
double ratioInTurns(const std::string& over, const std::string& under);

/// The times of several runs, in milliseconds. There must be at least one.
class Timings {
 public:
  explicit Timings(std::vector<double> milliseconds);

  double median() const { return percentile(50); }
  double percentile95() const { return percentile(95); }
  double slowest() const { return percentile(100); }

 private:
  double percentile(size_t percent) const;

  std::vector<double> sorted_;
};

double millisecondsOf(const std::function<void()>& work);

/// Times each of `count` calls, or of one in a quick run. `prepare` goes before each and is not timed.
Timings timeRuns(int count, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// Stops the compiler from dropping work whose result nothing reads.
template <class Result>
void keep(const Result& result) {
  asm volatile("" : : "r"(&result) : "memory");
}

}  // namespace rvde::bench
