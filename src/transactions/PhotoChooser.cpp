#include "transactions/PhotoChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

FileDialogPhotoChooser::FileDialogPhotoChooser(QString folder)
    : m_folder(std::move(folder))
{
}

QString FileDialogPhotoChooser::picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

FileDialogPhotoChooser::~FileDialogPhotoChooser()
{
    // The chooser goes before the screen's view (and its dialog) when the
    // row is replaced: the dialog closes, unanswered.
    if (m_dialog) {
        m_dialog->disconnect();
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}

QFileDialog* FileDialogPhotoChooser::openDialog() const
{
    return m_dialog;
}

void FileDialogPhotoChooser::choosePicture(Source source, QWidget* parent, Chosen chosen)
{
    Q_UNUSED(source)
    if (m_dialog) {
        // One choice at a time: the open dialog only comes to the front.
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // A folder that does not exist would be taken as a file name to choose
    // and fill the name field.
    const QString folder = !m_folder.isEmpty() && QDir(m_folder).exists() ? m_folder : QDir::homePath();
    auto* dialog = new QFileDialog(parent, QStringLiteral("Choose a Photo"), folder,
                                   QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog = dialog;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        // Released later: the dialog is still on the stack that answers.
        dialog->deleteLater();
        const bool picked = result == QDialog::Accepted && !files.isEmpty();
        chosen(picked ? files.first() : QString());
    });
    dialog->open();
}
