// The picture of a tension spring's eye shape beside the eye fields of the pre-input page, drawn
// in code so that the sources hold no bitmaps: the end of the coil body and the eye of one type.
#pragma once

#include <QFrame>

namespace dodovir {

class TEyePicture : public QFrame {
  Q_OBJECT

public:
  explicit TEyePicture(QWidget* parent = nullptr);

  // The eye type (1..13) to draw; 0, 14 ("Keine Öse") or any other type leaves the picture empty.
  void SetTyp(int typ);
  // The type drawn; 0 while the picture is empty.
  int Typ() const { return Typ_; }
  static bool HasPicture(int typ) { return typ >= 1 && typ <= 13; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int Typ_ = 0;
};

}  // namespace dodovir
