#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// Where a transaction's photo comes from. On the desktop a file dialog stands
// in for the camera and the photo library; tests put their own in its place.
//
// Choosing never blocks: a chooser that waited in an event loop of its own
// would let the program delete the very screen that is waiting for it (the
// tablet's sheet goes when the program goes to the background). The answer
// comes later, through a callback.
class PhotoChooser
{
public:
    enum class Source { Camera, Library };
    // The file of the picture the user chose; empty when they cancelled.
    // Reading it is the receiver's: it may be too large or no picture at all.
    using Chosen = std::function<void(const QString& file)>;

    virtual ~PhotoChooser() = default;
    virtual bool hasCamera() const = 0;
    // Opens the choice over `parent` and returns at once; `chosen` hears the
    // answer once, unless the choice closes with its screen first.
    virtual void choosePicture(Source source, QWidget* parent, Chosen chosen) = 0;
};

// A file dialog over the picture files. The dialog is a child of the screen's
// view: it closes when that screen goes, and then nobody hears of it.
class FileDialogPhotoChooser : public PhotoChooser
{
public:
    // The dialog opens in `folder`, or in the home folder when that does not
    // exist; its file name field starts empty.
    explicit FileDialogPhotoChooser(QString folder = picturesFolder());
    ~FileDialogPhotoChooser() override;

    // The user's pictures folder.
    static QString picturesFolder();

    bool hasCamera() const override { return false; }
    void choosePicture(Source source, QWidget* parent, Chosen chosen) override;

    // The dialog while it is open: for tests.
    QFileDialog* openDialog() const;

private:
    QString m_folder;
    QPointer<QFileDialog> m_dialog;
};
