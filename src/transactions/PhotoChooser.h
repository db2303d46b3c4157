#pragma once

#include <QImage>

class QWidget;

// Where a transaction's photo comes from. On the desktop a file dialog stands
// in for the camera and the photo library; tests put their own in its place.
class PhotoChooser
{
public:
    enum class Source { Camera, Library };

    virtual ~PhotoChooser() = default;
    virtual bool hasCamera() const = 0;
    // The picture the user chose; a null image when they cancelled.
    virtual QImage choosePicture(Source source, QWidget* parent) = 0;
};

// A file dialog over the picture files.
class FileDialogPhotoChooser : public PhotoChooser
{
public:
    bool hasCamera() const override { return false; }
    QImage choosePicture(Source source, QWidget* parent) override;
};
