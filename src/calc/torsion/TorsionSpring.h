// The torsion (leg) spring: its calculation from torques, forces and angles at the lever, the
// leg bending, tolerances and checks.
#pragma once

#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TWerkstoff;

class TSchenkelFeder : public TFeder {
public:
  // The bending stress at point 2 may use 90 % of sigma zul, at the maximum point all of it;
  // values within rounding of the limit pass.
  static constexpr double RatioLimit2 = 0.90001;
  static constexpr double RatioLimitN = 1.00001;

  TSchenkelFeder();  // tauFaktor 0.7, "Mit Beiwert q" on
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TSchenkelFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TSchenkelFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  bool IsNachBaumass() override;
  void InitLoadPoints() override;

  // The full calculation; `computeD` and `computeN` say whether d and n are results, both false
  // while NachBaumass is set. False when it stopped early, with only "Berechnung unvollständig"
  // in Meldungen.
  bool Calculate(bool computeD, bool computeN) override;
  // Recalculates a measured spring from d, Di or De, n, RH, alpha 1 and alpha 2, without leg
  // bending; always false, and Meldungen stays as it was.
  bool CalcKontrolle() override;
  // d from Mn by fixed-point iteration on the bending stress; Mn ends multiplied by q. False
  // without a material (d cleared).
  bool CalcDDraht();

  // Leg bending (degrees) under the force F at the lever radius RH; 0 where E or d is 0.
  double LegBending(double force) const;

  void CalcSlenderness() override;
  void CalcStressFactor() override;
  void CalcStresses() override;
  void CalcNaturalFrequency() override;
  void CalcTolerances() override;
  void CalcStroke() override;
  void CheckResults() override;

  void GetCharacteristic(TCharacteristic& c) override;
  int GetGoodmanData(TGoodmanData& data) override;

  // Report, DIN form sheet and the texts for the outside programs (TorsionReport.cpp).
  void BuildReport() override;
  std::string GetFormValue(int page, int fieldCode) override;
  bool GetFormFlag(int page, const std::string& fieldName) override;
  void WriteKatalogIni(std::vector<std::string>& lines) override;
  void WriteCadParams(std::vector<std::string>& lines) override;
  void GetShopSearch(std::string& value) override;
  void GetCadConfig(std::string& value) override;

private:
  bool Solve(bool computeD, bool computeN);
  bool SolveWireAndRate(bool computeD, bool computeN);
  bool SolvePoint1();
  // Rm min and sigma zul for the current d.
  void SetAdmissibleStress(const TWerkstoff& material);
  // Mn of the stress limit: pi * sigma zul * d^3 / 32.
  void SetStressLimitedMoment();
  // cMa of the geometry, E d^4 / (3666.6 D n); false where D or n is 0.
  bool SetGeometricRate();
  // The factor Y of the leg bending that turns the geometric rate into the effective one.
  double BendingFactor() const;
  // The steps the calculation and the control spring share after their rates and moments.
  void CalcBodyLengths();
  void CalcLegPosition();
  void CalcPitch();
  void CalcWire();
  void CalcLoadedDiameters();
  void CalcCommonResults();

};

}  // namespace dodovir
