// The picture window: a drawing of the open spring's type, so that the symbols of the form can be
// found on the spring.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QScrollArea;

namespace dodovir {

class TFrmBild : public QDialog {
  Q_OBJECT

public:
  // The pictures are looked for in `pictureDir` (ending in a separator); empty means ProgramDir().
  explicit TFrmBild(QWidget* parent = nullptr, std::string pictureDir = {});

  // Loads the picture of spring type `art` (1 to 3) and shows the window modally; its result.
  int ShowPicture(int art);
  // Loads the picture, or the "not available" text, without showing the window.
  void LoadPicture(int art);

  void SetTexts();
  // True while the "not available" text is shown in place of a picture.
  bool PictureMissing() const;

private:
  std::string PictureDir_;
  int Art_ = 0;
  QScrollArea* ImgArea_ = nullptr;
  QLabel* ImgBild_ = nullptr;
  QLabel* PnlText_ = nullptr;
};

// "DRUCK.BMP", "ZUG.BMP", "SCHENKEL.BMP" for the types 1 to 3; empty for any other type.
std::string PictureFileName(int art);

}  // namespace dodovir
