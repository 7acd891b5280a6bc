// Indexes of the 115 quantity cells and their groups. Names follow the compression spring where
// the types share a cell; the other types' meanings are noted where they differ.
#pragma once

namespace dodovir::Cell {

constexpr int Count = 115;

// Cell 0 (text), 1..8 (yes/no), 9..10 (grades), 11..112 (numbers), 113..114 (eye shapes).
constexpr int FirstBool = 1, LastBool = 8;
constexpr int FirstGrade = 9, LastGrade = 10;
constexpr int FirstFloat = 11, LastFloat = 112;
constexpr int FirstEye = 113, LastEye = 114;

constexpr int Arbeitstemperatur = 0;
constexpr int Dauerfest = 1;
constexpr int Geschliffen = 2;      // tension: "Mit Beiwert k"; torsion: double body
constexpr int Kugelgestrahlt = 3;
constexpr int MitBeiwertQ = 5;      // torsion: "Mit Beiwert q"
constexpr int MitBeiwertK = 2;      // tension
constexpr int DoppelterKoerper = 2; // torsion
constexpr int WindLinks = 6;
constexpr int RmFestBerechnet = 7;
constexpr int NachBaumass = 8;
constexpr int GradAbm = 9;
constexpr int GradKraft = 10;

constexpr int d = 11, Di = 12, D = 13, De = 14;
constexpr int L0 = 20, L1 = 21, L2 = 22, Ln = 23, Lc = 24;   // torsion: Lk0 .. Lkn; tension Lk = 24
constexpr int Alpha1 = 27;                                    // torsion
constexpr int s1 = 28, s2 = 29, sn = 30, sc = 31, sh = 32;    // torsion: alpha 2, alpha n, alpha, beta 1, beta 2
constexpr int F0 = 36, F1 = 37, F2 = 38, Fn = 39, Fc = 40;
constexpr int M1 = 44, M2 = 45, Mn = 46;
constexpr int R = 47;                                         // torsion: cMa
constexpr int cFa = 48;
constexpr int n = 50, nt = 51, ntMinusN = 52;
constexpr int w = 55;                                         // spring index D/d
constexpr int N = 88;                                         // torsion: RH
constexpr int G = 96, E = 97, dMin = 98, dMax = 99, RmMin = 100, tauFaktor = 101, k = 102;
constexpr int Oese1 = 113, Oese2 = 114;

// Result cells named after the compression spring; the other types use some of them otherwise.
constexpr int DhMin = 15, DdMax = 16, Dec = 17;          // torsion: Dd alpha 1, 2, n
constexpr int F03 = 41, F07 = 42;                         // test forces 0.3 Fn and 0.7 Fn
constexpr int St = 53, StW = 54;                          // pitch and pitch angle
constexpr int Slenderness = 56;                           // L0/D
constexpr int Sa = 57, Sa2 = 58;                          // least and actual sum of coil gaps
constexpr int tauZul = 59, tauKoZul = 60, tauKhZul = 61;  // torsion: sigma zul, sigma q1, q2
constexpr int tau1 = 62, tau2 = 63, tauN = 64, tauC = 65, tauK2 = 66, tauKh = 67;
constexpr int Ratio2 = 68, RatioN = 69, RatioC = 70, RatioK2 = 71, RatioKh = 72;
constexpr int sK2 = 73, sK1 = 74, sK07 = 75, sK05 = 76;   // buckling travels per seating factor
constexpr int LK2 = 77, LK1 = 78, LK07 = 79, LK05 = 80;   // buckling lengths
constexpr int lDraht = 81, mDraht = 82;
constexpr int fe = 103;
constexpr int TolD = 104, TolDi = 105, TolDe = 106, TolL0 = 107, TolF1 = 108, TolF2 = 109;
constexpr int e1 = 110, e2 = 111, TolDec = 112;

// The tension spring's own meanings of cells (the compression names above serve where they agree).
namespace Zug {
constexpr int Lk = 24;                                  // body length
constexpr int Slenderness = 56;                         // Lk/D
// The initial tension a winding bench and a coiling machine can wind in.
constexpr int RichtkraftBank = 40, RichtkraftAutomat = 41;
constexpr int tauK0 = 65, tauK1 = 66, tauK2 = 67, tauKn = 68;
constexpr int RatioK2 = 69, RatioKn = 70;               // tau k2, tau kn / tau zul
constexpr int RatioK2Ko = 71, RatioKhKh = 72;           // tau k2 / tau ko zul; tau kh / tau kh zul
constexpr int OesenStellung = 89, LH1 = 90, NfW1 = 91, LH2 = 92, NfW2 = 93, m1 = 94, m2 = 95;
constexpr int TolF0 = 108, TolF1 = 109, TolF2 = 110, TolOesenStellung = 111;
}  // namespace Zug

// The torsion spring's own meanings of cells.
namespace Schenkel {
constexpr int DdAlpha1 = 15, DdAlpha2 = 16, DdAlphaN = 17, Di2 = 18, De2 = 19;
constexpr int Lk0 = 20, Lk1 = 21, Lk2 = 22, Lkn = 23;
constexpr int Alpha1 = 27, Alpha2 = 28, AlphaN = 29, Alpha = 30, Beta1 = 31, Beta2 = 32, BetaN = 33;
// |alpha 2 - alpha 1|: the compression stroke cell 32 holds beta 2 here, so the angle takes the
// first free cell of the angle group.
constexpr int WorkingAngle = 34;
constexpr int cMa = 47, cFa = 48;
constexpr int Slenderness = 56;                                     // Lk0/D
constexpr int SigmaZul = 59, SigmaQ1 = 60, SigmaQ2 = 61, SigmaQn = 62;
constexpr int RatioQ2 = 63, RatioQn = 64;                           // sigma q2, qn / sigma zul
constexpr int lAkt = 83, lEnden = 84, lTot = 85, SchenkH = 86, SchenkR = 87;
constexpr int RH = 88, LSH = 89, RR = 90, LSR = 91;
constexpr int q = 102;
constexpr int TolLk0 = 107, TolAlpha = 108, TolF1 = 109, TolF2 = 110, TolM1 = 111, TolM2 = 112;
}  // namespace Schenkel

// A float group: its file key and its cells.
struct TGroup {
  const char* Key;
  int First;
  int Count;
};

// The float groups in file order.
constexpr TGroup FloatGroups[] = {
    {"DM", 11, 9},  {"LN", 20, 7},  {"FW", 27, 9},  {"KR", 36, 7},  {"MO", 43, 4},
    {"FR", 47, 3},  {"WI", 50, 3},  {"ST", 53, 2},  {"VE", 55, 2},  {"AB", 57, 2},
    {"SP", 59, 14}, {"KN", 73, 8},  {"DE", 81, 7},  {"EE", 88, 8},  {"RE", 96, 17},
};

// The input groups, whose cells alone may be Given, in MASTER order.
constexpr TGroup InputGroups[] = {
    {"DM", 11, 9}, {"LN", 20, 7}, {"FW", 27, 9}, {"KR", 36, 7},
    {"MO", 43, 4}, {"FR", 47, 3}, {"WI", 50, 3},
};

constexpr bool IsInputCell(int index) { return index >= 11 && index <= 52; }

}  // namespace dodovir::Cell

namespace dodovir::Cell {

// The file key of the group that holds cell `index`: "AT", "BO", "GG", a float group, "OE".
constexpr const char* GroupKeyOf(int index) {
  if (index == 0) return "AT";
  if (index >= FirstBool && index <= LastBool) return "BO";
  if (index >= FirstGrade && index <= LastGrade) return "GG";
  if (index >= FirstEye && index <= LastEye) return "OE";
  for (const auto& g : FloatGroups)
    if (index >= g.First && index < g.First + g.Count) return g.Key;
  return "";
}

// The class name of cell `index`.
constexpr const char* ClassNameOf(int index) {
  if (index == 0) return "TStringCtrl";
  if (index >= FirstBool && index <= LastBool) return "TBoolCtrl";
  if (index >= FirstGrade && index <= LastGrade) return "TGGradCtrl";
  if (index >= FirstEye && index <= LastEye) return "TOeseCtrl";
  if (index >= FirstFloat && index <= LastFloat) return "TFloatCtrl";
  return "";
}

}  // namespace dodovir::Cell
