// The lists follow the form-value and form-flag rules of the three spring types.
#include "calc/common/FormSheetFields.h"

#include <algorithm>

#include "model/BaseFeder.h"

namespace dodovir {

namespace {

// Takes the list by value and appends every integer from `from` to `to`, both included; when
// `from` is greater than `to` nothing is added.
std::vector<int> WithRange(std::vector<int> codes, int from, int to) {
  for (int c = from; c <= to; ++c) codes.push_back(c);
  return codes;
}

// "GG_<kind>_<grade>" for each kind and the grades 1 to 3.
void AddGradeFlags(std::vector<std::string>& names, std::initializer_list<const char*> kinds) {
  // Kinds form the outer loop and grades the inner one, so the names come kind by kind: {"D", "L"}
  // gives "GG_D_1", "GG_D_2", "GG_D_3", "GG_L_1", "GG_L_2", "GG_L_3".
  for (const char* kind : kinds)
    for (int grade = 1; grade <= 3; ++grade)
      names.push_back(std::string("GG_") + kind + "_" + std::to_string(grade));
}

}  // namespace

// Each type has its own fixed list of field codes, and one sort at the end puts it in order, so a
// list can be written or extended in any order.
std::vector<int> FormFieldCodes(int art) {
  std::vector<int> codes;
  switch (art) {
    case ArtDruck:
      codes = {200, 202, 203, 204, 205, 210, 211, 212, 214, 216, 217, 218, 220,
               221, 222, 223, 230, 231, 232, 233, 234, 240, 241, 242, 244, 250,
               251, 260, 261, 262, 280, 281, 282, 283, 284, 285, 286, 287, 288,
               289, 290, 292, 293, 300, 301, 302, 303, 320, 321, 322, 340, 341};
      // Compression springs also get the eight codes from 310 to 317; the sort below places them
      // between 303 and 320.
      codes = WithRange(codes, 310, 317);
      break;
    case ArtZug:
      codes = {200, 202, 203, 204, 210, 212, 213, 214, 215, 216, 217, 220, 221, 222, 223, 230, 231,
               232, 233, 234, 240, 241, 242, 244, 250, 251, 260, 261, 262, 266, 267, 268, 271, 272,
               273, 274, 280, 286, 287, 288, 289, 290, 291, 302, 320, 321, 322, 340, 341};
      break;
    case ArtSchenkel:
      codes = {200, 201, 203, 204, 205, 206, 207, 208, 211, 212, 213, 217, 218, 220,
               221, 222, 223, 224, 225, 230, 231, 232, 233, 234, 235, 236, 240, 241,
               242, 243, 244, 245, 246, 247, 250, 260, 261, 262, 263, 266, 267, 268,
               269, 270, 280, 281, 282, 283, 284, 285, 302, 320, 321, 322, 340, 341};
      break;
    default:
      break;
  }
  // The sort only puts the codes in order and does not remove duplicates, so each code must appear
  // once in its type's list.
  std::sort(codes.begin(), codes.end());
  return codes;
}

// The names are not sorted: first the fixed flags, then three grade flags for each kind, then the
// five FA_ flags. That gives 25 names for compression, 19 for tension and 28 for torsion springs.
std::vector<std::string> FormFlagNames(int art) {
  std::vector<std::string> names;
  switch (art) {
    case ArtDruck:
      names = {"FORM1",          "FORM2",     "WINDUNG_LINKS", "WINDUNG_RECHTS",
               "KUGELGESTRAHLT", "DYNAMISCH", "DORN",          "HUELSE"};
      AddGradeFlags(names, {"D", "L", "E", "F"});
      names.insert(names.end(), {"FA_L0", "FA_2L0ND", "FA_ND", "FA_NDEDI", "FA_L0NDEDI"});
      break;
    case ArtZug:
      names = {"WINDUNG_LINKS", "WINDUNG_RECHTS"};
      AddGradeFlags(names, {"D", "L", "OESE", "F"});
      names.insert(names.end(), {"FA_1L0ND", "FA_2L0ND", "FA_F0D", "FA_1L0D", "FA_2L0D"});
      break;
    case ArtSchenkel:
      names = {"WINDUNG_LINKS",  "WINDUNG_RECHTS",  "RUHEARM_INNEN",  "RUHEARM_AUSSEN",
               "HEBELARM_INNEN", "HEBELARM_AUSSEN", "BELAST_MITWIND", "BELAST_GEGENWIND"};
      AddGradeFlags(names, {"D", "LK", "LS", "ALPHA", "M"});
      names.insert(names.end(), {"FA_ALPHA", "FA_ALPHAND", "FA_ND", "FA_NDI", "FA_ALPHANDI"});
      break;
    default:
      break;
  }
  return names;
}

}  // namespace dodovir
