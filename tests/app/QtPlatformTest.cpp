// The Qt answers to the model's platform interfaces: filter notation, the dialog hook, and the
// clipboard's UTF-8 round trip.
#include <gtest/gtest.h>

#include "app/QtPlatform.h"

namespace dodovir::test {

namespace {

// Each row traces the conversion: "name|pattern" pairs become "name (pattern)" joined by ";;", a
// ";" inside a pattern becomes a blank, "*.*" becomes "*", a name with no pattern gets "(*)", and
// an empty filter stays empty.
TEST(QtPlatformTest, FileFiltersInQtNotation) {
  const struct {
    const char* Filter;
    const char* Expected;
  } cases[] = {
      {"Federdateien|*.tvf|Alle Dateien|*.*", "Federdateien (*.tvf);;Alle Dateien (*)"},
      {"Spring files|*.tvf", "Spring files (*.tvf)"},
      {"Bilder|*.bmp;*.jpg", "Bilder (*.bmp *.jpg)"},
      {"Nur ein Name", "Nur ein Name (*)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToQtFileFilter(c.Filter), QString::fromUtf8(c.Expected));
}

TEST(QtPlatformTest, FileDialogHookAnswersForTheDialog) {
  TFileDialogOptions seen;
  bool seenSave = false;
  // The hook answers in place of the dialog. It records the options and the save flag, and it
  // returns a path only when save is true, so the open dialog below has to come back with nullopt.
  SetFileDialogHook([&](const TFileDialogOptions& options, bool save) -> std::optional<std::string> {
    seen = options;
    seenSave = save;
    return save ? std::optional<std::string>("/tmp/Feder.tvf") : std::nullopt;
  });
  TQtFileDialog saveDialog(true);
  const std::optional<std::string> saved =
      saveDialog.Execute({"Feder speichern unter ...", "Federdateien|*.tvf", "tvf", "/tmp", "a.tvf"});
  EXPECT_EQ(saved, std::optional<std::string>("/tmp/Feder.tvf"));
  EXPECT_TRUE(seenSave);
  EXPECT_EQ(seen.Title, "Feder speichern unter ...");
  EXPECT_EQ(seen.DefaultExt, "tvf");
  EXPECT_EQ(seen.FileName, "a.tvf");

  TQtFileDialog openDialog(false);
  EXPECT_EQ(openDialog.Execute({}), std::nullopt);
  EXPECT_FALSE(seenSave);
  // An empty hook is set so that this lambda, which captures locals of this test, no longer
  // answers for later callers.
  SetFileDialogHook({});
}

TEST(QtPlatformTest, ClipboardKeepsUtf8) {
  TQtClipboard clipboard;
  clipboard.SetText("Öse ½ µm");
  // SetText can fail to reach a clipboard on some platforms, and HasText then stays false. The
  // test skips in that case instead of failing on the UTF-8 check.
  if (!clipboard.HasText()) GTEST_SKIP() << "no clipboard on this platform";
  EXPECT_EQ(clipboard.Text(), "Öse ½ µm");
}

}  // namespace

}  // namespace dodovir::test
