// Runs long trials of whole clients: quibbel-stress TRIAL [--seed N] [--runs N] [--actions N].
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tests/support/trials.h"

int main(int argc, char** argv) {
  using namespace quibbel::test;
  std::string trial;
  int firstSeed = 1;
  int runs = 1;
  int actions = 5000;
  CLI::App parser("Treats whole clients roughly, and reports what gives way.");
  parser.add_option("TRIAL", trial)
      ->required()
      ->check(CLI::IsMember({"monkey", "hostile", "cuts", "kills"}));
  parser.add_option("--seed", firstSeed, "The seed of the first run; for cuts, the first message");
  parser.add_option("--runs", runs, "How many runs, each with the next seed");
  parser.add_option("--actions", actions, "The actions, or the kills, of each run");
  CLI11_PARSE(parser, argc, argv);

  int failures = 0;
  int seed = firstSeed;
  // A trial that throws leaves more unchanged, so the next seed still runs; only a false from
  // cutTrial ends the loop early.
  for (bool more = true; more && seed < firstSeed + runs; ++seed) {
    try {
      if (trial == "monkey") monkeyTrial(seed, actions);
      if (trial == "hostile") hostileTrial(seed, actions);
      if (trial == "cuts") more = cutTrial(seed);
      if (trial == "kills") killTrial(seed, actions);
    } catch (const std::exception& error) {
      // Worded like the command line so the run can be repeated alone; a non-default --actions
      // must be added by hand.
      fmt::print(stderr, "{} --seed {}: {}\n", trial, seed, error.what());
      ++failures;
    }
  }
  // The loop steps seed even after its last trial, so the difference counts that one: from seed 5,
  // cuts ending at 7 leave 8, giving 3 runs.
  fmt::print("{}: {} runs, {} failed\n", trial, seed - firstSeed, failures);
  return failures == 0 ? 0 : 1;
}
