// The force loss of a spring wire after 48 hours at a working temperature, from measured
// relaxation data of six wire materials.
#pragma once

#include <string>
#include <vector>

namespace dodovir {

class TWerkstoff;
struct TRelaxationMaterial;  // the constant data of one material number

// Status numbers of TRelaxation.
constexpr int RelaxReady = 0;
constexpr int RelaxNoData = 1;             // no material, or one without relaxation data
constexpr int RelaxInvalidDiameter = 2;
constexpr int RelaxNoTemperatures = 3;
constexpr int RelaxInvalidConfiguration = 4;

// What a compression spring hands the diagrams window: per table temperature the force losses
// after 48 h at F1, F2 and Fn (lists of equal length), the stresses tau 1, tau 2, tau n, and the
// table diameter that Init chose for the spring's d (0 when d lies outside the table).
struct TRelaxationData {
  std::vector<double> LossF1, LossF2, LossFn;
  std::vector<double> Temperatures;
  double Tau1 = 0, Tau2 = 0, TauN = 0;
  double Diameter = 0;
};

// Turns the data of one material, wire diameter and temperature into the coefficients A and B of
// R(tau) = (A + B * tau^1.5)^2 in percent. Problems show only in Status(); no operation throws,
// and a relaxation of 0 means "no value".
class TRelaxation {
public:
  TRelaxation();  // initialised with no material: status 1

  // Status, lists and diameter index for `material` (may be null) and wire diameter d (mm).
  void Init(const TWerkstoff* material, double d);

  int Status() const { return Status_; }
  // Empty for status 0, else the status in the current language.
  std::string StatusText() const;
  std::vector<double> Temperatures() const { return Temperatures_; }
  std::vector<double> Diameters() const { return Diameters_; }

  // Sets A and B for temperature index t and wire diameter d: from the fitted coefficients, or
  // with `interpolate` from the measured records, linearly between the neighbouring table
  // diameters. An index outside the material's temperatures gives status 4 and A = B = 0.
  void SelectTemperature(int t, bool interpolate, double d);

  // R(tau) with the selected A and B; 0 for tau <= 0.
  double RelaxationAt(double tau) const;
  // R(tau) with the measured record of the diameter index and temperature index t; 0 outside the
  // record's stress range or when there is no such record.
  double RelaxationFromTable(int t, double tau) const;

  const TWerkstoff* Material() const { return Material_; }
  int MaterialNumber() const { return MaterialNumber_; }
  // After Init the table diameter found for d (0 when d lies outside the table); after a
  // selection the diameter it used.
  double SelectedDiameter() const { return SelectedDiameter_; }
  int DiameterIndex() const { return DiameterIndex_; }
  double A() const { return A_; }
  double B() const { return B_; }
  // Stress range (N/mm²) of the record behind the last selection.
  double TauFrom() const { return TauFrom_; }
  double TauTo() const { return TauTo_; }

private:
  void SelectFitted(int t, double d);
  void SelectInterpolated(int t, double d);

  int Status_ = RelaxReady;
  const TWerkstoff* Material_ = nullptr;
  int MaterialNumber_ = 0;
  double WireDiameter_ = 0;
  double SelectedDiameter_ = 0;
  const TRelaxationMaterial* Table_ = nullptr;
  std::vector<double> Diameters_;
  std::vector<double> Temperatures_;
  int DiameterCount_ = 0;
  int TemperatureCount_ = 0;
  int DiameterIndex_ = 0;
  double TauFrom_ = 0, TauTo_ = 0;
  double A_ = 0, B_ = 0;
};

// The program's one relaxation object, created on first use with no material.
TRelaxation& Relaxation();

}  // namespace dodovir
