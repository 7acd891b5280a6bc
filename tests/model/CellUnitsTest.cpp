// Units follow the meaning a spring type gives a cell.
#include <gtest/gtest.h>

#include <string>

#include "model/BaseFeder.h"
#include "model/CellUnits.h"

namespace dodovir {
namespace {

// Each case pairs a cell and a spring type with the unit text CellUnit must return. One cell can
// carry different units per type: cell 28 is "mm" for ArtDruck but "°" for ArtSchenkel. An empty
// string means the cell has no unit for that type, as for cell 1 or 113.
TEST(CellUnits, FollowTheTypesMeaningOfACell) {
  struct TCase {
    int Cell;
    int Art;
    std::string Unit;
  };
  const TCase cases[] = {
      {11, ArtDruck, "mm"},       {28, ArtDruck, "mm"},     {28, ArtSchenkel, "°"},
      {38, ArtZug, "N"},          {45, ArtSchenkel, "Nmm"}, {47, ArtDruck, "N/mm"},
      {47, ArtSchenkel, "Nmm/°"}, {48, ArtSchenkel, "N/°"}, {50, ArtDruck, ""},
      {54, ArtZug, "°"},          {63, ArtDruck, "N/mm²"},  {63, ArtSchenkel, ""},
      {68, ArtDruck, ""},         {68, ArtZug, "N/mm²"},    {82, ArtDruck, "g"},
      {88, ArtDruck, ""},         {88, ArtSchenkel, "mm"},  {89, ArtZug, "°"},
      {100, ArtZug, "N/mm²"},     {103, ArtDruck, "1/s"},   {108, ArtDruck, "N"},
      {108, ArtSchenkel, "°"},    {110, ArtDruck, "mm"},    {111, ArtZug, "°"},
      {112, ArtSchenkel, "Nmm"},  {1, ArtDruck, ""},        {113, ArtZug, ""},
  };
  for (const auto& c : cases) {
    // The trace names both the cell and the type, so a failing row can be found in the table.
    SCOPED_TRACE("cell " + std::to_string(c.Cell) + " type " + std::to_string(c.Art));
    EXPECT_EQ(CellUnit(c.Cell, c.Art), c.Unit);
  }
}

}  // namespace
}  // namespace dodovir
