#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "screens/common/PickerDevice.h"
#include "transactions/PhotoChooser.h"

class Session;
class ViewController;

// The Image row of the transaction editors: the photo's identifier
// (`photosName`) and its 40 x 40 thumbnail, and what a tap on the row offers
// (take or pick a photo, view it, remove it). The editor fills it when it
// loads a transaction, stores photosName() into `photoName` when it saves, and
// redraws its row on thumbnailChanged().
class TransactionPhotoRow : public QObject, public ActionSheetDelegate
{
    Q_OBJECT
public:
    enum SheetTag : int { ChooseWithCamera = 0, ChooseFromLibrary = 1, RemoveConfirm = 2, PhotoActions = 3 };

    TransactionPhotoRow(Session& session, PickerDevice device, ViewController* editor);
    ~TransactionPhotoRow() override;

    QString photosName() const { return m_photosName; }
    // The thumbnail (`photoImageDetail`); null when the row has no photo.
    QImage photoImageDetail() const { return m_thumbnail; }
    bool hasPhoto() const { return !m_thumbnail.isNull(); }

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
    void thumbnailChanged();

private:
    void choose(PhotoChooser::Source source);
    void chosen(const QString& file);
    void showPhoto();
    void remove();

    Session& m_session;
    PickerDevice m_device;
    QPointer<ViewController> m_editor;
    std::unique_ptr<PhotoChooser> m_chooser;
    QString m_photosName;
    QImage m_thumbnail;
};
