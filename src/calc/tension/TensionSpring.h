// The tension spring with an eye at each end: its calculation from the Given flags, the eyes,
// the initial tension, tolerances and checks.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TOese;
class TWerkstoff;

class TZugFeder : public TFeder {
public:
  TZugFeder();  // tauFaktor 0.45, "Mit Beiwert k" on, both eyes "GD"
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TZugFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TZugFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  // Set by every calculation and cleared by the input cases that fix the lengths: while set,
  // L0, L1 and L2 are rebuilt from the body length and the eye heights.
  bool LengthsFollowEyes = false;

  void InitLoadPoints() override;

  // The full calculation; `computeD` and `computeN` say whether d and n are results, both false
  // while NachBaumass is set. False when it stopped early, with only "Berechnung unvollständig"
  // in Meldungen and the cells as far as they were computed.
  bool Calculate(bool computeD, bool computeN) override;
  // Recalculates a measured spring from d, Di or De, n, nt-n, L0, L1, L2 and F0; always false,
  // and Meldungen stays as it was.
  bool CalcKontrolle() override;

  // d by the wire search: with `nGiven` from R and n, otherwise from Fn, with n still to follow
  // (Fn ends multiplied by k). False, and d cleared, without a material (or G = 0 with n given).
  bool CalcDDraht(bool nGiven);
  // L0 := Lk + LH1 + LH2, with L1 and L2 keeping their travels from it.
  void AdjustLengthsToEyes();

  void CalcSlenderness() override;
  void CalcStressFactor() override;
  void CalcStresses() override;
  void CalcNaturalFrequency() override;
  void CalcTolerances() override;
  void CalcStroke() override;
  // The initial tension a coiling machine and, for bent eyes, a winding bench can wind in.
  void CalcInitialTensionGuides();
  void CalcEyePosition();
  void CalcSleeveDiameter();

  void CheckResults() override;

  void GetCharacteristic(TCharacteristic& c) override;
  int GetGoodmanData(TGoodmanData& data) override;

  // Report, DIN form sheet and the texts for the outside programs.
  void BuildReport() override;
  std::string GetFormValue(int page, int fieldCode) override;
  bool GetFormFlag(int page, const std::string& fieldName) override;
  void WriteKatalogIni(std::vector<std::string>& lines) override;
  void WriteCadParams(std::vector<std::string>& lines) override;
  void GetShopSearch(std::string& value) override;
  void GetCadConfig(std::string& value) override;

private:
  // One working point: its force, travel and length cells.
  struct TPoint {
    int F, s, L;
  };
  static constexpr TPoint Point1{Cell::F1, Cell::s1, Cell::L1};
  static constexpr TPoint Point2{Cell::F2, Cell::s2, Cell::L2};

  // The steps of Calculate in their order.
  void SolveWithoutEyesByDimensions();
  bool SolveRateFromGeometry();
  // `rateFromGeometry`: R came from d, D and n and stays when no case fixes it.
  bool SolveWithoutLengths(bool rateFromGeometry);
  bool SolveWithLengths(bool rateFromGeometry);
  bool SolveWireAndCoils(bool computeD, bool computeN);
  void FinishCalculation();
  // The working-point rules of the load cases; false where a division would need a zero.
  bool ByRate(const TPoint& p);                       // R known: p's force or travel
  bool FromTravel(const TPoint& a, const TPoint& b);  // a's force and travel give R
  bool FromLength(const TPoint& a, const TPoint& b);  // a's force and length with L0 give R
  bool AllGiven(std::initializer_list<int> cells) const;
  void ClearUngiven(std::initializer_list<int> cells);
  // The default case: forces and travels that are not given, and R unless the geometry gave it.
  void ClearOpenLoads(bool rateFromGeometry);
  // The lengths from the travels once a working point is fixed.
  void PrevCalc();
  // The results the calculation and the control spring share, from the eye position on.
  void CalcResultChain();
  // Whether the shape is "Keine Öse".
  static bool IsKeine(const TOese* eye);
  // Whether LH1, LH2 and L0 agree and every eye has its height.
  bool EyesAdjusted() const;
  // Whether LH / Di of every eye satisfies its shape's rule.
  bool EyeHeightsInTolerance() const;

};

}  // namespace dodovir
