// A PDF file of A4 pages drawn through the page canvas, written in one piece so that a failed
// export never leaves a half file behind.
#pragma once

#include <memory>
#include <string>

#include "render/QtCanvas.h"

namespace dodovir {

// The document information fields of the file.
struct TPdfInfo {
  std::string Title;
  std::string Subject;
  std::string Keywords;
  std::string Producer;
  std::string Author;
  std::string Creator;
};

// The fields every exported file carries: the program title as title and creator, the
// program's keywords, producer and the maker's web address as author; no subject.
TPdfInfo DefaultPdfInfo();

class TPdfDocument {
 public:
  // Nothing touches `path` before Finish. `pictures` must outlive the pages.
  explicit TPdfDocument(std::string path, const TPictureMap* pictures = nullptr);
  ~TPdfDocument();
  TPdfDocument(const TPdfDocument&) = delete;
  TPdfDocument& operator=(const TPdfDocument&) = delete;

  TPdfInfo Info = DefaultPdfInfo();  // read by Finish

  // Starts the next A4 portrait page and returns its canvas (1 unit = 0.1 mm, origin at the
  // paper's top-left corner), valid until the next BeginPage or Finish. After Finish, or when
  // the engine cannot start, the canvas draws nothing and Finish reports the failure.
  ICanvas& BeginPage();

  // Ends the document (a document without pages gets one blank page) and writes the file
  // through a temporary file. False with a short English `reason` when anything failed; the
  // previous file at the path, if any, is then left as it was.
  bool Finish(std::string& reason);

  const std::string& Path() const { return Path_; }

 private:
  struct TImpl;
  std::string Path_;
  std::unique_ptr<TImpl> Impl_;
};

}  // namespace dodovir
