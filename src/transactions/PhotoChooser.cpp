#include "transactions/PhotoChooser.h"

#include <QFileDialog>
#include <QStandardPaths>

QImage FileDialogPhotoChooser::choosePicture(Source source, QWidget* parent)
{
    Q_UNUSED(source)
    const QString path = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Choose a Photo"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    return path.isEmpty() ? QImage() : QImage(path);
}
