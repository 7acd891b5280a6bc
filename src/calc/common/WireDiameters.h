// The standard wire diameter series, the wire diameter allowances and the choice lists of wire
// diameters and coil numbers that the forms offer.
#pragma once

#include <array>

namespace dodovir {

class IStringList;

// The standard wire diameters (mm), ascending. Class B materials use them from 0.3 on
// (position 14 counted from 1), class C materials from the first.
inline constexpr std::array<double, 87> StandardWireDiameters = {
    0.07, 0.08, 0.09, 0.1,  0.11, 0.12, 0.14, 0.16, 0.18, 0.2,  0.22, 0.25, 0.28, 0.3,  0.32,
    0.34, 0.36, 0.38, 0.4,  0.43, 0.45, 0.48, 0.5,  0.53, 0.56, 0.6,  0.63, 0.65, 0.7,  0.75,
    0.8,  0.85, 0.9,  0.95, 1.0,  1.05, 1.1,  1.2,  1.25, 1.3,  1.4,  1.5,  1.6,  1.7,  1.8,
    1.9,  2.0,  2.1,  2.25, 2.4,  2.5,  2.6,  2.8,  3.0,  3.2,  3.4,  3.6,  3.8,  4.0,  4.25,
    4.5,  4.75, 5.0,  5.3,  5.6,  6.0,  6.3,  6.5,  7.0,  7.5,  8.0,  8.5,  9.0,  9.5,  10.0,
    10.5, 11.0, 12.0, 12.5, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0};

// Upper allowance (mm) of wire diameter d for the material's class letter ('B' or 'C', either
// case); 0 outside 0.3..20 (class B), 0.07..20 (class C) and for any other letter.
double WireAllowance(char klasse, double d);

// The next standard diameter larger than d in the series of the class letter (either case); 0
// when there is none or the letter is unknown; 20 for every d above 19. When `list` is given it
// is cleared and receives the diameters around d (up to two below, the result, up to three
// above) with two decimals and `decimalChar`.
double NextWireDiameter(char klasse, IStringList* list, double d, char decimalChar = ',');

// Fills `list` with the coil numbers on the quarter grid around n, and n itself where it lies at
// least 0.05 above the quarter below it; two decimals and `decimalChar`. A non-finite n leaves
// the list empty.
void CoilNumberChoices(IStringList& list, double n, char decimalChar = ',');

}  // namespace dodovir
