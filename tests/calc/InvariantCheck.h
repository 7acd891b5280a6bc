// The pieces of the invariant tests over wild input that every spring type shares: a seed that
// can be replayed, a source of wild values and the check that no cell holds infinity or NaN.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

#include "model/Feder.h"

namespace dodovir::test {

// DODOVIR_TEST_SEED replays a run; otherwise a fresh seed, printed so a failure can be replayed.
inline std::uint32_t InvariantSeed(const char* suite) {
  const char* fixed = std::getenv("DODOVIR_TEST_SEED");
  const std::uint32_t seed =
      fixed ? static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
  std::cout << "[ seed     ] " << suite << " seed " << seed
            << " (replay with DODOVIR_TEST_SEED=" << seed << ")\n";
  return seed;
}

// Values that break formulas: zero, signs, the limits of double, the poles of the spring index
// (0.75 and -0.5 come out of D/d), and now and then an ordinary number.
class TWildValues {
public:
  explicit TWildValues(std::uint32_t seed) : Random_(seed) {}

  double operator()() {
    static constexpr double Pool[] = {0,   -1,    1e-300, -1e-300, 1e-9,  0.5,   0.75,
                                      2,   20,    200,    1e6,     1e150, 1e300, -1e300,
                                      -20, 3.999, 1e-5,   7.5,     -0.5,  3};
    if (Random_() % 3 == 0) return std::uniform_real_distribution<double>(-50, 300)(Random_);
    return Pool[Random_() % std::size(Pool)];
  }
  // A number in 0 .. n-1.
  unsigned Below(unsigned n) { return static_cast<unsigned>(Random_() % n); }
  bool Coin() { return Random_() % 2 == 0; }

private:
  std::mt19937 Random_;
};

// Every float cell finite; otherwise one failure naming the first bad cell and `what`.
inline bool ExpectFiniteCells(const TFeder& f, const std::string& what) {
  for (int c = Cell::FirstFloat; c <= Cell::LastFloat; ++c) {
    if (!std::isfinite(f.Val(c))) {
      ADD_FAILURE() << what << ": cell " << c << " is " << f.Val(c);
      return false;
    }
  }
  return true;
}

}  // namespace dodovir::test
