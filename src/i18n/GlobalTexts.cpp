// The program-wide texts, kept in one place so every window reads the same words.
#include "i18n/GlobalTexts.h"

#include "i18n/Language.h"

namespace dodovir {

namespace {

// Slot 0 of both name arrays stays default-constructed, that is empty.
TGlobalTexts ReadGlobalTexts() {
  TGlobalTexts t;
  t.Title = Translate(10000, "Tarvelin Vudazivaduvozoro DOVUDE");
  t.FileFilter = Translate(10001, "Federdateien|*.tvf|Alle Dateien|*.*");
  t.OpenTitle = Translate(10002, "Federdatei öffnen");
  t.SaveTitle = Translate(10003, "Feder speichern unter ...");
  t.Incomplete = Translate(10004, "Berechnung unvollständig");
  t.SpringTypeName[1] = Translate(10020, "Druckfeder");
  t.SpringTypeName[2] = Translate(10021, "Zugfeder");
  t.SpringTypeName[3] = Translate(10022, "Schenkelfeder");
  t.ReportKindName[1] = Translate(10030, "Produktion");
  t.ReportKindName[2] = Translate(10031, "Kontrolle");
  return t;
}

TGlobalTexts& Storage() {
  // Filled on first call. A later change of language reaches it only when RefreshGlobalTexts
  // replaces the stored struct.
  static TGlobalTexts texts = ReadGlobalTexts();
  return texts;
}

}  // namespace

const TGlobalTexts& GlobalTexts() { return Storage(); }

// Assigns into the same static object, so references returned earlier by GlobalTexts see the new
// texts.
void RefreshGlobalTexts() { Storage() = ReadGlobalTexts(); }

}  // namespace dodovir
