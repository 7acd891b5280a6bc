// Writes an archive of varied spring files for exercising and timing the batch re-check:
//
//   springgen OUTDIR --count N --seed S [--damaged K]
//
// The springs are designed as a user would, through the pre-input step of each type with
// randomly chosen inputs; an input the rules refuse or a design that does not complete is
// drawn again. The same seed gives the same files, byte for byte. Files go to
// OUTDIR/<type>/<block>/<type>-NNNNNN.tvf, a thousand to a block; damaged ones, which no loader
// accepts, to OUTDIR/damaged/.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "calc/compression/CompressionPreInput.h"
#include "calc/compression/CompressionSpring.h"
#include "calc/tension/TensionPreInput.h"
#include "calc/tension/TensionSpring.h"
#include "calc/torsion/TorsionPreInput.h"
#include "calc/torsion/TorsionSpring.h"
#include "model/Eyes.h"
#include "model/Materials.h"
#include "support/Cp1252.h"
#include "support/DateTime.h"

namespace dodovir {
namespace {

namespace fs = std::filesystem;

// Draws from the generator by hand: the standard distributions may differ between libraries,
// the engine's sequence does not.
class TDraw {
 public:
  explicit TDraw(std::uint64_t seed) : Engine_(seed) {}
  // Uniform in [lo, hi), rounded to `decimals` as a person would type it.
  double Number(double lo, double hi, int decimals = 1) {
    const double unit = static_cast<double>(Engine_() >> 11) * 0x1.0p-53;
    const double scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    return static_cast<double>(static_cast<long long>((lo + (hi - lo) * unit) * scale)) / scale;
  }
  int Index(int count) { return static_cast<int>(Engine_() % static_cast<std::uint64_t>(count)); }
  bool Chance(int percent) { return Index(100) < percent; }

 private:
  std::mt19937_64 Engine_;
};

constexpr const char* MaterialCodes[] = {"02", "03", "04", "05", "07", "12", "16", "17", "18"};
constexpr const char* Companies[] = {"Müller Federn GmbH", "Atelier Dubois", "Nordwerk AG",
                                     "Smith & Sons, Ltd.", "Ø-Technik"};

TWerkstoff* PickMaterial(TDraw& draw) {
  return LstWerkstoff().FindByCode(MaterialCodes[draw.Index(std::size(MaterialCodes))]);
}

void FillHeader(TFeder& f, TDraw& draw, int number) {
  f.SetHeader(THeaderField::Firma, Companies[draw.Index(std::size(Companies))]);
  f.SetHeader(THeaderField::KundenNr, std::to_string(10000 + draw.Index(90000)));
  f.SetHeader(THeaderField::ZeichNr, "Z-" + std::to_string(number));
  if (draw.Chance(30))
    f.SetHeader(THeaderField::Bemerkung, "Prüfmuster\nLos " + std::to_string(number % 97));
  TDateTime day = 0, time = 0;
  TryEncodeDate(2020 + draw.Index(5), 1 + draw.Index(12), 1 + draw.Index(28), day);
  TryEncodeTime(draw.Index(24), draw.Index(60), 0, time);
  f.Erstellt = day + time;
  f.Geaendert = f.Erstellt + draw.Index(400);
}

// A force or moment as typed: to a tenth.
double Tenth(double value) { return static_cast<double>(static_cast<long long>(value * 10)) / 10; }

// What the three pages draw alike: material, grades, De and, in `byDimensionsPercent` of the
// springs, the calculation from d and n instead of the loads.
template <class TInput>
void DrawCommon(TInput& in, TDraw& draw, double deMin, double deMax, int byDimensionsPercent,
                double nMin, double nMax) {
  in.Werkstoff = PickMaterial(draw);
  in.GradAbm = 1 + draw.Index(3);
  in.GradKraft = 1 + draw.Index(3);
  in.De = draw.Number(deMin, deMax);
  if (!draw.Chance(byDimensionsPercent)) return;
  in.NachBaumass = true;
  in.d = draw.Number(in.De / 14, in.De / 5, 2);
  in.n = draw.Number(nMin, nMax, 2);
}

bool DesignCompression(TDruckFeder& f, TDraw& draw) {
  TCompressionPreInput in;
  DrawCommon(in, draw, 4, 60, 25, 3, 16);
  in.Dauerfest = draw.Chance(20);
  in.L0 = draw.Number(1.2 * in.De, 5 * in.De);
  if (!in.NachBaumass) {
    in.s2 = draw.Number(0.1 * in.L0, 0.45 * in.L0);
    in.F2 = draw.Number(0.5, 40) * in.De * in.De / 20;
    if (draw.Chance(50)) {
      in.s1 = draw.Number(0.05 * in.L0, in.s2);
      in.F1 = Tenth(in.F2 * in.s1 / in.s2);
    }
  }
  if (!CheckCompressionPreInput(in).Accepted) return false;
  f.Bool(Cell::Geschliffen).Value = draw.Chance(60);
  f.Bool(Cell::Kugelgestrahlt).Value = draw.Chance(20);
  f.Bool(Cell::WindLinks).Value = draw.Chance(10);
  return AcceptCompressionPreInput(f, in);
}

bool DesignTension(TZugFeder& f, TDraw& draw) {
  TTensionPreInput in;
  DrawCommon(in, draw, 4, 50, 20, 4, 30);
  // Most springs keep the new spring's eyes; some get another shape at both ends.
  in.Oese1 = f.Eye(Cell::Oese1).Oese;
  in.Oese2 = f.Eye(Cell::Oese2).Oese;
  if (draw.Chance(30)) in.Oese1 = in.Oese2 = LstOese().FindByCode(EyeCodes[1 + draw.Index(14)]);
  in.L0 = draw.Number(2 * in.De, 7 * in.De);
  if (!in.NachBaumass) {
    in.F2 = draw.Number(0.5, 25) * in.De * in.De / 20;
    in.F1 = Tenth(in.F2 * draw.Number(0.3, 0.8, 2));
    in.F0 = Tenth(in.F1 * draw.Number(0, 0.4, 2));
    in.s2 = draw.Number(0.2 * in.L0, 1.2 * in.L0);
  }
  if (!CheckTensionPreInput(in).Accepted) return false;
  f.Bool(Cell::MitBeiwertK).Value = draw.Chance(50);
  f.Bool(Cell::Dauerfest).Value = draw.Chance(15);
  return AcceptTensionPreInput(f, in);
}

bool DesignTorsion(TSchenkelFeder& f, TDraw& draw) {
  TTorsionPreInput in;
  DrawCommon(in, draw, 5, 50, 20, 2, 12);
  in.RH = draw.Number(0.6 * in.De, 3 * in.De);
  in.LSH = in.RH;
  in.LSR = draw.Number(0.5 * in.De, 2 * in.De);
  in.Alpha2 = draw.Number(20, 270, 0);
  if (!in.NachBaumass) {
    in.M2 = draw.Number(0.05, 1.5) * in.De * in.De * in.De / 4;
    if (draw.Chance(40)) {
      in.Alpha1 = draw.Number(5, in.Alpha2, 0);
      in.M1 = Tenth(in.M2 * in.Alpha1 / in.Alpha2);
    }
  }
  if (!CheckTorsionPreInput(in).Accepted) return false;
  f.Bool(Cell::MitBeiwertQ).Value = draw.Chance(50);
  f.Bool(Cell::WindLinks).Value = draw.Chance(30);
  return AcceptTorsionPreInput(f, in);
}

// A spring whose design completes; inputs that do not are drawn again.
template <class TSpring>
std::unique_ptr<TFeder> Designed(bool (*design)(TSpring&, TDraw&), TDraw& draw) {
  for (;;) {
    auto spring = std::make_unique<TSpring>();
    if (design(*spring, draw)) return spring;
  }
}

std::unique_ptr<TFeder> DesignSpring(int art, TDraw& draw) {
  if (art == ArtDruck) return Designed(DesignCompression, draw);
  if (art == ArtZug) return Designed(DesignTension, draw);
  return Designed(DesignTorsion, draw);
}

const char* TypeFolder(int art) {
  return art == ArtDruck ? "compression" : art == ArtZug ? "tension" : "torsion";
}

std::string Numbered(int number, int width) {
  const std::string digits = std::to_string(number);
  const int pad = width - static_cast<int>(digits.size());
  return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, '0') + digits;
}

// A file that breaks the format in one of the ways a real archive shows.
std::string Damage(const TFeder& f, int kind, TDraw& draw) {
  std::vector<std::string> lines = f.FileLines;
  std::string text;
  switch (kind % 6) {
    case 0:  // cut off in the middle of the body
      lines.resize(lines.size() / 2);
      break;
    case 1:
      for (auto& l : lines)
        if (l.rfind("DATVERS=", 0) == 0) l = "DATVERS=9.9";
      break;
    case 2:
      for (auto& l : lines)
        if (l.rfind("FEDERART=", 0) == 0) l = "FEDERART=XX";
      break;
    case 3:
      lines.insert(lines.begin() + 3, "FARBE=blau");
      break;
    case 4:  // empty
      return {};
    default:  // noise
      for (int i = 0; i < 200; ++i) text += static_cast<char>(draw.Index(256));
      return text;
  }
  for (const auto& l : lines) text += l + "\r\n";
  return Utf8ToCp1252(text);
}

int Run(const std::vector<std::string>& args) {
  std::string outDir;
  long count = 1000, seed = 1, damaged = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto number = [&](long& value) {
      if (i + 1 >= args.size()) return false;
      const std::string& t = args[++i];
      const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
      return ec == std::errc() && end == t.data() + t.size() && value >= 0;
    };
    const std::string& a = args[i];
    bool ok = true;
    if (a == "--count")
      ok = number(count);
    else if (a == "--seed")
      ok = number(seed);
    else if (a == "--damaged")
      ok = number(damaged);
    else if (!a.empty() && a[0] != '-' && outDir.empty())
      outDir = a;
    else
      ok = false;
    if (!ok) {
      std::cerr << "usage: springgen OUTDIR [--count N] [--seed S] [--damaged K]\n";
      return 2;
    }
  }
  if (outDir.empty()) {
    std::cerr << "usage: springgen OUTDIR [--count N] [--seed S] [--damaged K]\n";
    return 2;
  }

  TDraw draw(static_cast<std::uint64_t>(seed));
  for (long i = 0; i < count + damaged; ++i) {
    const int art = 1 + static_cast<int>(i % 3);
    auto f = DesignSpring(art, draw);
    FillHeader(*f, draw, static_cast<int>(i));
    const bool broken = i >= count;
    const fs::path dir = broken ? fs::path(outDir) / "damaged"
                                : fs::path(outDir) / TypeFolder(art) / Numbered(i / 1000, 3);
    const std::string name = broken ? "damaged-" + Numbered(i - count, 4)
                                    : std::string(TypeFolder(art)) + "-" + Numbered(i, 6);
    std::error_code ec;
    fs::create_directories(dir, ec);
    f->FileName = (dir / (name + ".tvf")).string();
    if (!broken) {
      if (!f->SaveFile()) {
        std::cerr << "springgen: " << f->LastSaveError << '\n';
        return 1;
      }
      continue;
    }
    f->BuildText();
    std::ofstream(f->FileName, std::ios::binary) << Damage(*f, static_cast<int>(i - count), draw);
  }
  std::cout << count << " springs and " << damaged << " damaged files in " << outDir << '\n';
  return 0;
}

}  // namespace
}  // namespace dodovir

int main(int argc, char** argv) { return dodovir::Run({argv + 1, argv + argc}); }
