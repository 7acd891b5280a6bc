// The pieces of the invariant tests over wild input that every spring type shares: a seed that
// can be replayed, a source of wild values, the check that no cell holds infinity or NaN and the
// identities of every spring that calculated (SpringIdentities.h).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "SpringFixture.h"
#include "SpringIdentities.h"
#include "calc/common/PreInput.h"
#include "model/Feder.h"
#include "model/Materials.h"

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

  // Tame values: numbers of the size a spring's fields hold, for the checks that need springs
  // the double range does not swallow.
  void Tame(bool tame) { Tame_ = tame; }

  double operator()() {
    if (Tame_) return std::uniform_real_distribution<double>(0.1, 300)(Random_);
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
  bool Tame_ = false;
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

// Calculate with each setting of its two flags, then CalcKontrolle, each on a fresh spring that
// `setUp` prepares: every float cell finite, a calculation that stops early says only that, and
// one that completes keeps the spring's identities. `after` looks at each calculated spring too.
// False after a failure, so the caller can stop.
template <typename TSpring, typename TSetUp, typename TAfter>
bool ExpectEveryCalculationStaysFinite(const TSetUp& setUp, int mask, const TAfter& after) {
  const std::string masked = " (Given mask " + std::to_string(mask) + ")";
  bool ok = true;
  for (const bool first : {false, true}) {
    for (const bool second : {false, true}) {
      TSpring f;
      setUp(f);
      bool completed = true;
      EXPECT_NO_THROW(completed = f.Calculate(first, second));
      ok = ExpectFiniteCells(f, std::string("Calculate(") + (first ? "true, " : "false, ") +
                                    (second ? "true)" : "false)") + masked) &&
           ok;
      if (!completed) {
        EXPECT_EQ(MessageTexts(f), std::vector<std::string>{"Berechnung unvollständig"}) << masked;
      }
      const std::string calculated = std::string(" after Calculate(") +
                                     (first ? "true, " : "false, ") + (second ? "true)" : "false)");
      ok = ExpectSpringIdentities(f, {first, second, completed}, calculated + masked) && ok;
      after(f);
    }
  }
  TSpring k;
  setUp(k);
  EXPECT_NO_THROW(k.CalcKontrolle());
  return ExpectFiniteCells(k, "CalcKontrolle" + masked) && ok;
}

template <typename TSpring, typename TSetUp>
bool ExpectEveryCalculationStaysFinite(const TSetUp& setUp, int mask) {
  return ExpectEveryCalculationStaysFinite<TSpring>(setUp, mask, [](const TSpring&) {});
}

// A material of the table, now and then none, as a page's material list may leave it.
inline TWerkstoff* WildMaterial(TWildValues& wild) {
  static const char* const codes[] = {"02", "03", "05", "07", "12", "16", "17", "18", "19"};
  if (wild.Below(8) == 0) return nullptr;
  return LstWerkstoff().FindByCode(codes[wild.Below(std::size(codes))]);
}

// A number a page's field can hold: never negative; 0 (an empty field) only when `zero` allows.
inline double WildFieldValue(TWildValues& wild, bool zero = false) {
  for (;;) {
    const double v = std::fabs(wild());
    if (v != 0 || zero) return v;
  }
}

// Every combination of filled number `fields` of a pre-input page, by loads and by dimensions,
// with wild but non-negative numbers and again with tame ones: whatever the page's rules accept
// must design a spring whose cells are all finite and, where the design completes, whose
// identities hold; and so must a recalculation of it and a change of its coils with d following.
// Material and grades are wild too; `prepare` fills the rest that is no such field (options,
// eyes, fields that are no Given input).
template <typename TSpring, typename TValues, std::size_t N, typename TPrepare>
void ExpectAcceptedPreInputStaysFinite(const char* suite, double TValues::*const (&fields)[N],
                                       TPreInputResult (*check)(const TValues&),
                                       bool (*accept)(TSpring&, const TValues&), TPrepare prepare) {
  const std::uint32_t seed = InvariantSeed(suite);
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  TWildValues wild(seed);
  bool anyAccepted = false;
  for (unsigned run = 0; run < 2 * (1u << N); ++run) {
    const unsigned mask = run % (1u << N);
    wild.Tame(run >= (1u << N));
    for (const bool byDimensions : {false, true}) {
      // A combination the rules can accept must not go untried for an unlucky draw of the
      // material or the eyes: draw again a few times.
      TValues values;
      bool accepted = false;
      for (int draw = 0; draw < 8 && !accepted; ++draw) {
        values = TValues{};
        values.NachBaumass = byDimensions;
        values.Werkstoff = WildMaterial(wild);
        values.GradAbm = static_cast<int>(wild.Below(4));  // 0: no button ticked
        values.GradKraft = static_cast<int>(wild.Below(4));
        prepare(values, wild);
        for (std::size_t i = 0; i < N; ++i) {
          values.*fields[i] = (mask >> i) & 1 ? WildFieldValue(wild) : 0;
        }
        accepted = check(values).Accepted;
      }
      if (!accepted) continue;
      anyAccepted = true;
      const std::string what = std::string(byDimensions ? " by dimensions" : " from loads") +
                               (run >= (1u << N) ? ", tame" : ", wild") +
                               " values, filled fields mask " + std::to_string(mask);
      TSpring f;
      bool completed = false;
      EXPECT_NO_THROW(completed = accept(f, values));
      bool ok = ExpectFiniteCells(f, "accepted pre-input" + what);
      ok = ExpectSpringIdentities(f, {true, true, completed}, " designed" + what) && ok;
      // The recalculation from what the spring holds, then the coils as the coil dialog changes
      // them with d following.
      for (const bool dFollows : {false, true}) {
        const std::string again = dFollows ? " with d following the coils" : " recalculated";
        EXPECT_NO_THROW(completed = f.Calculate(dFollows, false));
        ok = ExpectFiniteCells(f, again + what) && ok;
        ok = ExpectSpringIdentities(f, {dFollows, false, completed}, again + what) && ok;
      }
      if (!ok) return;  // one failing input is enough to replay with the seed
    }
  }
  EXPECT_TRUE(anyAccepted) << "the rules accepted nothing; the test checked nothing";
}

}  // namespace dodovir::test
