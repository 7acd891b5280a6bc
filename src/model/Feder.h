// The spring with its 115 quantity cells and the services all spring types share.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/BaseFeder.h"
#include "model/CellIndex.h"
#include "model/Cells.h"

namespace dodovir {

class IComboBox;
class TWerkstoff;
struct TGoodmanData;     // filled by the calculation of each spring type
struct TRelaxationData;  // filled by the calculation of each spring type

// Working points of the force-travel characteristic for the diagrams.
struct TCharacteristic {
  double X[4] = {0, 0, 0, 0};  // travels (torsion: angles)
  double Y[4] = {0, 0, 0, 0};  // forces (torsion: moments)
  std::string Label;           // per point "travel symbol:force symbol;"
  double A = 0;
  double B = 0;
};

// Tags that pick the constructors reading a spring file or a clipboard text.
struct TFromFile {};
struct TFromClipboard {};
inline constexpr TFromFile FromFile{};
inline constexpr TFromClipboard FromClipboard{};

class TFeder : public TBaseFeder {
public:
  // A utilisation ratio counts as exceeded only above this value.
  static constexpr double RatioTolerance = 1.00001;

  explicit TFeder(std::uint8_t art);
  // A spring without type that reads only the header of a file or of clipboard lines, to learn
  // the spring type (FederArt); Loaded tells whether the header was valid.
  TFeder(TFromFile, const std::string& fileName);
  TFeder(TFromClipboard, const std::vector<std::string>& lines);
  ~TFeder() override;

  TWSCtrl WSCtrl;
  IComboBox* DIN2076Combo = nullptr;

  // Cell by index 0..114, as its base class; the typed accessors below assert the class. An index
  // outside the range is a programming error: it asserts, and throws std::out_of_range when
  // assertions are off, so that no neighbouring cell is touched by mistake.
  TDataCtrl& Ctrl(int index);
  const TDataCtrl& Ctrl(int index) const;
  TStringCtrl& Text0() { return Temperature_; }
  // Inline: the calculations read cells in every step. An index outside the range throws
  // std::out_of_range rather than touching a neighbouring cell.
  TBoolCtrl& Bool(int index) { return Bools_[Checked(index, Cell::FirstBool, Cell::LastBool)]; }
  const TBoolCtrl& Bool(int index) const {
    return Bools_[Checked(index, Cell::FirstBool, Cell::LastBool)];
  }
  TGGradCtrl& Grade(int index) { return Grades_[Checked(index, Cell::FirstGrade, Cell::LastGrade)]; }
  const TGGradCtrl& Grade(int index) const {
    return Grades_[Checked(index, Cell::FirstGrade, Cell::LastGrade)];
  }
  TFloatCtrl& Float(int index) { return Floats_[Checked(index, Cell::FirstFloat, Cell::LastFloat)]; }
  const TFloatCtrl& Float(int index) const {
    return Floats_[Checked(index, Cell::FirstFloat, Cell::LastFloat)];
  }
  TOeseCtrl& Eye(int index) { return Eyes_[Checked(index, Cell::FirstEye, Cell::LastEye)]; }
  const TOeseCtrl& Eye(int index) const {
    return Eyes_[Checked(index, Cell::FirstEye, Cell::LastEye)];
  }

  // Shorthands for the value of a float cell and of a bool cell.
  double Val(int index) const { return Float(index).Value; }
  bool Given(int index) const { return Float(index).Given; }
  bool Flag(int index) const { return Bool(index).Value; }

  // Slots 9..27.
  virtual void CalcSlenderness();
  virtual void CalcStressFactor();
  virtual void GetCharacteristic(TCharacteristic& c);
  virtual int GetGoodmanData(TGoodmanData& data);
  virtual int GetRelaxationData(TRelaxationData& data);
  virtual void CalcStresses();
  virtual void CalcNaturalFrequency();
  virtual void CalcTolerances();
  virtual void CalcStroke();
  virtual bool IsNachBaumass();
  virtual void InitLoadPoints();
  virtual void UpdateInputMarks();
  virtual bool Calculate(bool dComputed, bool design);
  virtual bool CalcKontrolle();
  virtual void CheckResults();
  virtual void BuildReport();
  virtual void SetCaptions();
  virtual std::string GetFormValue(int page, int fieldCode);
  virtual bool GetFormFlag(int page, const std::string& fieldName);

  // The spring file's header and body lines (FederText.cpp).
  bool ReadHeader(int startLine) override;
  bool ReadBody(int startLine) override;
  void WriteHeader() override;
  void WriteBody() override;
  // Lastpunkte := 0, then InitLoadPoints unless NachBaumass is set.
  void AfterLoad() override;

  void ReadControls();
  void WriteControls();
  void ClearGiven();
  // The MASTER value of the spring file: per input group its key and the 1-based positions of
  // its Given cells, "DM,1,4,;LN,;FW,;KR,3,;MO,;FR,;WI,".
  std::string GetGivenList() const;
  void SetGivenList(std::string_view value);
  // Copies G, E, d-min, d-max from the material; false without one.
  bool ApplyMaterial();
  // Makes d, Di, D, De consistent from whichever of De, Di, D is Given (in that order).
  void CalcDiameters();
  // w := D / d, 0 when d is 0.
  void CalcSpringIndex();
  // d from the rate R and the active coils n, by the wire search below with
  // d = (8 n R D(d)^3 / G)^(1/4). False, and d cleared, without a material or with G = 0.
  bool CalcDDrahtRate();

protected:
  // Stores a result; a value that overflowed to infinity or NaN is stored as 0, the model's
  // "no value", so no cell ever shows one.
  void Put(int cell, double value);

  // Every calculation starts so: Modified, and Meldungen holding only "Berechnung unvollständig"
  // until the checks of a completed calculation replace it.
  void StartCalculation();
  // The checks of a completed calculation start so: Meldungen emptied for their lines.
  void StartChecks();

  // Rm min of the material at the current d; tau zul (torsion: sigma zul) := tauFaktor * Rm min.
  void SetAdmissibleStress(const TWerkstoff& material);

  // The fixed-point search of d that the spring types share. From d (or, without one, the
  // material's thinnest wire) each pass sets Rm min and tau zul for the estimate and asks `next`
  // for the new estimate, given the estimate and the mean coil diameter that goes with it while
  // the given coil diameter stays fixed; a negative answer (a negative root argument) or tau zul
  // 0 ends with d = 0. It settles within 0.0001 mm or gives up, traced, after 30 passes with the
  // last estimate. Afterwards d, Rm min, tau zul and the coil diameters belong to the result.
  using TWireStep = std::function<double(double estimate, double coilDiameter)>;
  void IterateWire(const TWerkstoff& material, const TWireStep& next);

  // St.W := the pitch angle of St. on the mean diameter, 0 when D is 0.
  void PutPitchAngle();
  // lDraht := `length`, mDraht := its weight in g; 0 without a material.
  void PutWire(double length);
  // fe of a helical spring from d, D, n, G and the density; 0 where one of them gives none.
  void PutNaturalFrequency();
  // The points as (travel cell, force cell) pairs, the rest (0, 0); the label names each pair.
  void FillCharacteristic(TCharacteristic& c, std::initializer_list<std::pair<int, int>> points,
                          double a, double b) const;

  // The bodies of the spring types' constructors from a file and from the clipboard: a full
  // read into this spring, Loaded := its result. A file of another spring type does not load,
  // and FederArt stays this spring's own type whatever the text said. With `asNew` the pasted
  // spring forgets its file name and dates.
  void LoadAs(const std::string& fileName);
  void PasteAs(const std::vector<std::string>& lines, bool asNew);

private:
  // Loaded := false with a problem when the text held another type; FederArt := `own` again.
  void KeepOwnType(std::uint8_t own);

  // Meldungen holds the single entry of a calculation that stopped early; a change of language
  // then translates that entry instead of checking half-computed results.
  bool Incomplete_ = false;

  // The position of `index` in the array of cells first..last.
  static std::size_t Checked(int index, int first, int last) {
    if (index < first || index > last) [[unlikely]]
      OutOfRange(index, first, last);
    return static_cast<std::size_t>(index - first);
  }
  [[noreturn]] static void OutOfRange(int index, int first, int last);

  TStringCtrl Temperature_;
  std::array<TBoolCtrl, 8> Bools_;
  std::array<TGGradCtrl, 2> Grades_;
  std::array<TFloatCtrl, 102> Floats_;
  std::array<TOeseCtrl, 2> Eyes_;
};

}  // namespace dodovir
