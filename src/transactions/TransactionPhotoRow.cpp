#include "transactions/TransactionPhotoRow.h"

#include <QFile>

#include "kit/ActionSheet.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "transactions/PhotoWriter.h"
#include "transactions/SelectImageViewController.h"
#include "transactions/TransactionPhoto.h"

namespace {

const QString kCancel = QStringLiteral("Cancel");
const QString kLibrary = QStringLiteral("Photo from Library");

} // namespace

TransactionPhotoRow::TransactionPhotoRow(Session& session, PickerDevice device, ViewController* editor)
    : QObject(editor)
    , m_session(session)
    , m_device(device)
    , m_editor(editor)
    , m_chooser(std::make_unique<FileDialogPhotoChooser>())
    , m_documentsPath(session.documentsPath)
    , m_writer(new PhotoWriter(session.documentsPath, this))
{
    connect(m_writer, &PhotoWriter::written, this, [this](const PhotoWriter::Outcome& outcome) {
        written(outcome.identifier, outcome.thumbnail, outcome.problem);
    });
}

TransactionPhotoRow::~TransactionPhotoRow()
{
    // A write still running is given up by the writer, which goes with this
    // row and removes that file too.
    for (const QString& identifier : std::as_const(m_unkept))
        QFile::remove(TransactionPhoto::filePath(m_documentsPath, identifier));
}

bool TransactionPhotoRow::isWriting() const
{
    return m_writer->isWriting();
}

void TransactionPhotoRow::load(const QString& photoName)
{
    m_photosName.clear();
    m_thumbnail = QImage();
    if (TransactionPhoto::isIdentifier(photoName)) {
        m_photosName = photoName;
        m_thumbnail = TransactionPhoto::thumbnailOf(m_session.documentsPath, photoName);
    }
    emit thumbnailChanged();
}

void TransactionPhotoRow::tap()
{
    if (isWriting())
        return; // the photo picked is on its way
    QWidget* inView = m_editor ? m_editor->view() : nullptr;
    if (hasPhoto()) {
        PromptPresenter::actionSheet(inView, QString(), this, kCancel, QStringLiteral("Delete this Photo"),
                                     {QStringLiteral("View this Photo")})
            .setTag(PhotoActions);
    } else if (m_chooser->hasCamera()) {
        PromptPresenter::actionSheet(inView, QString(), this, kCancel, QString(),
                                     {QStringLiteral("Photo from Camera"), kLibrary})
            .setTag(ChooseWithCamera);
    } else {
        PromptPresenter::actionSheet(inView, QString(), this, kCancel, QString(), {kLibrary})
            .setTag(ChooseFromLibrary);
    }
}

void TransactionPhotoRow::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex == actionSheet->cancelButtonIndex())
        return;
    switch (actionSheet->tag()) {
    case ChooseWithCamera:
        choose(buttonIndex == 0 ? PhotoChooser::Source::Camera : PhotoChooser::Source::Library);
        break;
    case ChooseFromLibrary:
        choose(PhotoChooser::Source::Library);
        break;
    case PhotoActions:
        if (buttonIndex == 1) {
            showPhoto();
        } else {
            PromptPresenter::actionSheet(m_editor ? m_editor->view() : nullptr, QString(), this, kCancel,
                                         QStringLiteral("Remove this Photo"))
                .setTag(RemoveConfirm);
        }
        break;
    case RemoveConfirm:
        remove();
        break;
    }
}

void TransactionPhotoRow::choose(PhotoChooser::Source source)
{
    if (!m_editor)
        return;
    // The answer may come after the editor has gone, or while it goes (the
    // tablet's sheet is closed when the program goes to the background):
    // then it is dropped.
    const QPointer<TransactionPhotoRow> row(this);
    m_chooser->choosePicture(source, m_editor->view(), [row](const QString& file) {
        if (row && row->m_editor && row->m_editor->isViewLoaded())
            row->chosen(file);
    });
}

void TransactionPhotoRow::chosen(const QString& file)
{
    // Cancelled (the chooser is only offered while there is no photo), or a
    // file that could not be kept: the row has no photo.
    remove();
    if (file.isEmpty())
        return;
    m_writer->write(file);
    emit thumbnailChanged();
}

void TransactionPhotoRow::written(const QString& identifier, const QImage& thumbnail, const QString& problem)
{
    const std::function<void()> then = std::exchange(m_afterWriting, {});
    if (identifier.isEmpty()) {
        emit thumbnailChanged();
        PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
        return;
    }
    m_unkept.insert(identifier);
    m_photosName = identifier;
    m_thumbnail = thumbnail;
    emit thumbnailChanged();
    if (then)
        then();
}

void TransactionPhotoRow::showPhoto()
{
    auto* photo = new SelectImageViewController;
    photo->documentsPath = m_session.documentsPath;
    photo->imageName = m_photosName;
    auto* navigation = new NavigationController(photo);
    if (m_device == PickerDevice::Phone || !m_session.shell || !m_editor) {
        if (m_editor)
            m_editor->presentModal(navigation, true);
        return;
    }
    photo->isIpadShow = true;
    ShellActions* shell = m_session.shell;
    auto* popover = new Popover(navigation, m_editor);
    popover->setPopoverContentSize(QSize(500, 416));
    photo->closePopover = [popover] { popover->dismissPopoverAnimated(true); };
    shell->presenter().hold(ShellPresenter::SecondLevel, popover);
    popover->presentPopoverFromRect(QRect(0, 0, 500, 416), m_editor->view(), Popover::ArrowDirectionRight);
}

void TransactionPhotoRow::remove()
{
    // A photo picked here and never saved is named by nothing else: its file
    // goes. The file of a photo the store names stays: the transaction names
    // it until it is saved without it, and keeps no photo it could lose.
    if (m_unkept.remove(m_photosName))
        QFile::remove(TransactionPhoto::filePath(m_documentsPath, m_photosName));
    m_photosName.clear();
    m_thumbnail = QImage();
    emit thumbnailChanged();
}
