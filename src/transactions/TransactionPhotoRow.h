#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "screens/common/PickerDevice.h"
#include "transactions/PhotoChooser.h"

class PhotoWriter;
class Session;
class ViewController;

// The Image row of the transaction editors: the photo's identifier
// (`photosName`) and its 40 x 40 thumbnail, and what a tap on the row offers
// (take or pick a photo, view it, remove it). The editor fills it when it
// loads a transaction, stores photosName() into `photoName` when it saves, and
// redraws its row on thumbnailChanged().
//
// A picked photo is written by a PhotoWriter off the window's thread; the row
// is "writing" until it lands. A photo picked here that the transaction does
// not keep (removed or replaced before a save, or the editor closed without
// one) has its file removed; the file of a photo the store already names
// stays.
class TransactionPhotoRow : public QObject, public ActionSheetDelegate
{
    Q_OBJECT
public:
    enum SheetTag : int { ChooseWithCamera = 0, ChooseFromLibrary = 1, RemoveConfirm = 2, PhotoActions = 3 };

    TransactionPhotoRow(Session& session, PickerDevice device, ViewController* editor);
    // Removes the files of the photos picked here and not kept.
    ~TransactionPhotoRow() override;

    QString photosName() const { return m_photosName; }
    // The thumbnail (`photoImageDetail`); null when the row has no photo.
    QImage photoImageDetail() const { return m_thumbnail; }
    bool hasPhoto() const { return !m_thumbnail.isNull(); }
    // A picked photo is being written; the row has no photo meanwhile.
    bool isWriting() const;
    // Runs `then` once the photo being written has landed in the row; not
    // when it could not be kept (its alert says why). The latest call wins.
    void afterWriting(std::function<void()> then) { m_afterWriting = std::move(then); }
    // The editor saved: the transaction keeps the photo shown.
    void keep() { m_unkept.clear(); }

    // From a stored `photoName`: used only when it is a generated identifier.
    // An unreadable file still counts as a photo, with a blank thumbnail.
    void load(const QString& photoName);

    // The row was tapped: offers the choices that fit as an action sheet.
    void tap();

    // The camera and library stand-in; the row keeps a file dialog until told
    // otherwise. Its answer reaches the row only while the editor is there.
    void setChooser(std::unique_ptr<PhotoChooser> chooser) { m_chooser = std::move(chooser); }

    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

signals:
    // The thumbnail changed, or writing a photo began or ended.
    void thumbnailChanged();

private:
    void choose(PhotoChooser::Source source);
    void chosen(const QString& file);
    void written(const QString& identifier, const QImage& thumbnail, const QString& problem);
    void showPhoto();
    void remove();

    Session& m_session;
    PickerDevice m_device;
    QPointer<ViewController> m_editor;
    std::unique_ptr<PhotoChooser> m_chooser;
    QString m_documentsPath;
    PhotoWriter* m_writer;
    std::function<void()> m_afterWriting;
    QSet<QString> m_unkept; // written here, not (yet) saved with the transaction
    QString m_photosName;
    QImage m_thumbnail;
};
