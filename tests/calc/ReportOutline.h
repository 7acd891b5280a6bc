// Reads a built spring report back as short texts, so the report tests of every spring type can
// compare whole sections against tables.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/BlockReport.h"

namespace dodovir::test {

// A line's name in a table: its symbol, else its caption, else "+" for a continuation line
// without caption.
inline std::string LineKey(const TEntryFields& e) {
  if (!e.Symbol.empty()) return e.Symbol;
  if (!e.Caption.empty()) return e.Caption;
  return "+";
}

struct TSectionOutline {
  std::string Title;
  std::vector<std::string> Lines;
  bool operator==(const TSectionOutline&) const = default;
};

inline void PrintTo(const TSectionOutline& s, std::ostream* os) {
  *os << "\n  " << s.Title << ":";
  for (const std::string& line : s.Lines) *os << " [" << line << "]";
}

inline std::vector<const TBlockEntry*> SectionEntries(const TReportBlock* block) {
  const auto* list = dynamic_cast<const TListBlock*>(block);
  return list != nullptr ? list->EntryList() : std::vector<const TBlockEntry*>{};
}

// Each section's title and the keys of its lines after the title.
inline std::vector<TSectionOutline> Outline(const TFederReport& report) {
  std::vector<TSectionOutline> outline;
  for (const TReportBlock* block : report.Blocks()) {
    TSectionOutline section;
    const std::vector<const TBlockEntry*> entries = SectionEntries(block);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TEntryFields fields = entries[i]->Fields();
      if (i == 0 && (fields.Kind == TEntryKind::Title || fields.Kind == TEntryKind::TitleExt)) {
        section.Title = fields.Caption;
      } else {
        section.Lines.push_back(LineKey(fields));
      }
    }
    outline.push_back(section);
  }
  return outline;
}

// The fields of the line `key` in the section titled `title`, if there is one.
inline std::optional<TEntryFields> LineOf(const TFederReport& report, const std::string& title,
                                          const std::string& key) {
  for (const TReportBlock* block : report.Blocks()) {
    const std::vector<const TBlockEntry*> entries = SectionEntries(block);
    if (entries.empty() || entries.front()->Fields().Caption != title) continue;
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const TEntryFields fields = entries[i]->Fields();
      if (LineKey(fields) == key) return fields;
    }
  }
  return std::nullopt;
}

// As LineOf; the test fails when there is no such line.
inline TEntryFields FindLine(const TFederReport& report, const std::string& title,
                             const std::string& key) {
  if (auto line = LineOf(report, title, key)) return *line;
  ADD_FAILURE() << "no line " << key << " in section " << title;
  return {};
}

inline std::vector<std::string> SectionTitles(const TFederReport& report) {
  std::vector<std::string> titles;
  for (const TSectionOutline& s : Outline(report)) titles.push_back(s.Title);
  return titles;
}

// The shown value and unit of a number line, "12,50 ±0,25 mm"; a text line gives its texts.
inline std::string Shown(const TEntryFields& e) {
  if (e.Kind == TEntryKind::Num || e.Kind == TEntryKind::NumZero) {
    return e.UnitText.empty() ? e.ValueText : e.ValueText + " " + e.UnitText;
  }
  return e.Text + "|" + e.CenterText;
}

}  // namespace dodovir::test
