// The picture window shows the bitmap unscaled from its top-left corner, as it was drawn for
// this window's size; a missing file gives a plain text instead of an error.
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "i18n/Language.h"
#include "model/BaseFeder.h"
#include "support/ProgramDir.h"
#include "ui/DialogHook.h"

namespace dodovir {

// Only the types 1 to 3 have a file; any other type gives an empty name, and LoadPicture then
// shows the text without looking for a file.
std::string PictureFileName(int art) {
  switch (art) {
    case ArtDruck: return "DRUCK.BMP";
    case ArtZug: return "ZUG.BMP";
    case ArtSchenkel: return "SCHENKEL.BMP";
    default: return {};
  }
}

TFrmBild::TFrmBild(QWidget* parent, std::string pictureDir)
    : QDialog(parent), PictureDir_(pictureDir.empty() ? ProgramDir() : std::move(pictureDir)) {
  setObjectName(QStringLiteral("FrmBild"));
  // With CustomizeWindowHint only the listed hints apply: a title bar, a system menu and a close
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  ImgBild_ = new QLabel;
  ImgBild_->setObjectName(QStringLiteral("ImgBild"));
  ImgBild_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ImgArea_ = new QScrollArea;
  ImgArea_->setFrameShape(QFrame::NoFrame);
  ImgArea_->setWidget(ImgBild_);
  ImgArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scroll area shares the white palette, so the space beside a smaller bitmap stays white.
  ImgArea_->setPalette(pal);

  PnlText_ = new QLabel;
  PnlText_->setObjectName(QStringLiteral("PnlText"));
  PnlText_->setAlignment(Qt::AlignCenter);
  QFont font = PnlText_->font();
  font.setPointSizeF(font.pointSizeF() * 1.3);
  PnlText_->setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ImgArea_);
  layout->addWidget(PnlText_);
  // Larger bitmaps scroll inside the fixed 800 by 600 window and are not scaled.
  setFixedSize(800, 600);
  SetTexts();
}

void TFrmBild::SetTexts() {
  // The text is always set; the title only while a picture is shown, so a language change renames
  // the shown spring type.
  PnlText_->setText(QString::fromStdString(Translate(11550, "Bild nicht verfügbar")));
  if (!PictureMissing() && Art_ != 0)
    setWindowTitle(QString::fromStdString(FederArtName(Art_)));
}

// The text label is not yet hidden before the first LoadPicture, so this reads true until a
// picture has loaded.
bool TFrmBild::PictureMissing() const { return !PnlText_->isHidden(); }

void TFrmBild::LoadPicture(int art) {
  Art_ = art;
  const std::string name = PictureFileName(art);
  const QString file = QString::fromStdString(PictureDir_ + name);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QPixmap picture;
  if (!name.empty() && QFileInfo::exists(file)) picture.load(file);
  if (!picture.isNull()) {
    setWindowTitle(QString::fromStdString(FederArtName(art)));
    PnlText_->hide();
    ImgBild_->setPixmap(picture);
    // The label takes the pixmap's size, which lets the scroll area scroll it.
    ImgBild_->adjustSize();
    ImgArea_->show();
  } else {
    // A file that exists but does not load is as good as missing.
    setWindowTitle(QString());
    ImgBild_->clear();
    ImgArea_->hide();
    PnlText_->show();
  }
  QApplication::restoreOverrideCursor();
}

int TFrmBild::ShowPicture(int art) {
  LoadPicture(art);
  return ExecDialog(*this);
}

}  // namespace dodovir
