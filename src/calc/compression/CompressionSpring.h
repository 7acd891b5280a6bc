// The compression spring: its calculation modes, result formulas, tolerances and checks.
#pragma once

#include <string>
#include <vector>

#include "model/Feder.h"

namespace dodovir {

class TWerkstoff;

class TDruckFeder : public TFeder {
public:
  TDruckFeder();  // tauFaktor 0.5, nt-n 2, ends ground
  // The defaults, then a full read of the file; Loaded tells whether it succeeded.
  TDruckFeder(TFromFile, const std::string& fileName);
  // The defaults, then a full read of the clipboard lines; with `asNew` the spring forgets the
  // file name and dates it was copied with.
  TDruckFeder(TFromClipboard, const std::vector<std::string>& lines, bool asNew = false);

  void InitLoadPoints() override;
  void UpdateInputMarks() override;

  // Chooses the mode from the Given flags and completes the spring; with d computed it then moves
  // d up the standard series while the pitch exceeds 0.7 Di. False when it stopped early, with
  // only "Berechnung unvollständig" in Meldungen.
  bool Calculate(bool dComputed, bool design) override;
  // Recalculates a measured spring from d, a coil diameter, n, nt-n and L0; always false, and
  // Meldungen stays as it was.
  bool CalcKontrolle() override;

  // One pass of the calculation with the given flags.
  bool Solve(bool dComputed, bool design);
  // d from the maximum force fn by the wire search (d from R and n is TFeder's CalcDDrahtRate).
  bool CalcDDraht(double fn);

  // The result formulas, in the order the result chain runs them.
  void CalcSlenderness() override;
  void CalcStressFactor() override;
  void CalcStresses() override;
  void CalcBlock();
  void CalcPitch();
  void CalcWire();
  void CalcTestForces();
  void CalcNaturalFrequency() override;
  void CalcDiameterIncrease();
  void CalcBuckling();
  void CalcTolerances() override;
  void CalcStroke() override;

  void CheckResults() override;

  void GetCharacteristic(TCharacteristic& c) override;
  int GetGoodmanData(TGoodmanData& data) override;
  int GetRelaxationData(TRelaxationData& data) override;

  // Report, DIN form sheet and the texts for the outside programs.
  void BuildReport() override;
  std::string GetFormValue(int page, int fieldCode) override;
  bool GetFormFlag(int page, const std::string& fieldName) override;
  void WriteKatalogIni(std::vector<std::string>& lines) override;
  void WriteCadParams(std::vector<std::string>& lines) override;
  void GetShopSearch(std::string& value) override;
  void GetCadConfig(std::string& value) override;

private:
  // The steps of Solve after the geometry: the working points from the Given flags, the lengths,
  // d or n, the block and the maximum working point.
  bool SolveWorkingPoints(bool noLength, bool& lengthBound);
  bool SolveMaximumForce(bool dComputed, bool design);
  void SolveBlock(bool noLength, bool lengthBound);
  // The result chain, in its fixed order.
  void CalcResultChain();

};

}  // namespace dodovir
