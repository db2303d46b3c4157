/*
 * Tests the photo row of the transaction editor from the tap to the stored file. A tap opens a
 * sheet, the sheet asks a chooser for a picture, and the chooser answers through a callback, at
 * once or much later. The row then writes the picture in the background under a generated
 * identifier, so the tests wait for it before they look at the documents folder, the thumbnail or
 * an alert. Scripted choosers stand in where the source does not matter, and the real file dialog
 * is used where its opening, closing and answer are the subject.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "screens/common/PickerFixture.h"
#include "transactions/SelectImageViewController.h"
#include "transactions/TransactionPhoto.h"
#include "transactions/TransactionPhotoRow.h"

namespace {

// Pictures saved as files, as a camera or a photo library leaves them.
QString savedPicture(const QImage& picture)
{
    // Static, so the folder lasts until the program ends and the files outlive the choosers that
    // hand them out. The counter keeps their names apart: picked-1.png, picked-2.png and so on.
    static QTemporaryDir folder;
    static int count = 0;
    const QString file = folder.filePath(QStringLiteral("picked-%1.png").arg(++count));
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
    return file;
}

// Hands out one picture per request, or a cancellation.
class ScriptedChooser : public PhotoChooser
{
public:
    // A null picture leaves the path empty, and an empty path is how a cancelled choice is
    // answered. The file is written once, here, and later requests get the same path.
    ScriptedChooser(const QImage& picture, bool camera)
        : m_file(picture.isNull() ? QString() : savedPicture(picture))
        , m_camera(camera)
    {
    }
    bool hasCamera() const override { return m_camera; }
    void choosePicture(Source, QWidget*, Chosen chosen) override { chosen(m_file); }

private:
    QString m_file;
    bool m_camera;
};

// Keeps the answer for the test to give, as a dialog left open does.
class HeldChooser : public PhotoChooser
{
public:
    // Refers to the test's own variable, which has to outlive the chooser. The callback can then
    // still be called after the row and its chooser are gone.
    explicit HeldChooser(Chosen& held) : m_held(held) {}
    bool hasCamera() const override { return false; }
    void choosePicture(Source, QWidget*, Chosen chosen) override { m_held = std::move(chosen); }

private:
    Chosen& m_held;
};

QImage picture(int width, int height)
{
    // Left half red, right half blue; top quarter green across.
    QImage image(width, height, QImage::Format_RGB32);
    // The divisions are whole-number ones. At 400 x 100, rows 0 to 24 are green; below them
    // columns 0 to 199 are red and 200 to 399 blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y < height / 4 ? qRgb(0, 255, 0) : x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

} // namespace

class TransactionPhotoTest : public PickerTest
{
protected:
    // Pushes a second screen over the editor and pops it at once, which leaves the editor on top.
    // Tests that bring their own chooser pass a null image and replace the scripted one
    // afterwards.
    TransactionPhotoRow* rowFor(FakeTransactionEditor* editor, PickerDevice device, QImage chosen, bool camera = false)
    {
        push(editor, new FakeQuickEntry);
        navigation->pop(false);
        auto* row = new TransactionPhotoRow(session, device, editor);
        row->setChooser(std::make_unique<ScriptedChooser>(std::move(chosen), camera));
        return row;
    }

    static ActionSheet* sheet()
    {
        const QList<ActionSheet*> open = ActionSheet::openSheets();
        // The newest sheet is the one in use, because a button may open a further sheet, as
        // deleting a photo does. Null means that no sheet is open.
        return open.isEmpty() ? nullptr : open.last();
    }
    // Returns nothing because the fatal assertions of GoogleTest need a void function. A failure
    // ends this helper, not the test that called it.
    void chooseFromLibrary(TransactionPhotoRow* row)
    {
        row->tap();
        ASSERT_TRUE(sheet());
        ASSERT_TRUE(sheet()->tapButton(QStringLiteral("Photo from Library")));
    }
    // Objects released with deleteLater() go away only when their delete events are delivered.
    // This delivers them at once, so a test can check that a dialog is gone.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The picked photo is written off the window's thread: waits until it
    // has landed in the row, or its alert is up.
    static bool landed(TransactionPhotoRow* row)
    {
        // Returns at once when nothing is being written, so it belongs after the choice. After
        // 30,000 milliseconds it gives up and returns false.
        return QTest::qWaitFor([row] { return !row->isWriting(); }, 30'000);
    }

    // The row takes ownership of the chooser. The returned pointer is borrowed and must not be
    // used once the row has another chooser or is gone.
    static FileDialogPhotoChooser* useFileDialog(TransactionPhotoRow* row, const QString& folder)
    {
        auto chooser = std::make_unique<FileDialogPhotoChooser>(folder);
        FileDialogPhotoChooser* files = chooser.get();
        row->setChooser(std::move(chooser));
        return files;
    }
    // Qt's own widget dialog gives its name field this object name. A native dialog has no such
    // child, and the result is then null.
    static QLineEdit* nameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    // Picks the file in the photo dialog and answers it as its Open button
    // does (the file dialog's own accept is not public).
    void pickInDialog(TransactionPhotoRow* row, FileDialogPhotoChooser* files, const QString& file)
    {
        chooseFromLibrary(row);
        QFileDialog* dialog = files->openDialog();
        ASSERT_TRUE(dialog);
        dialog->selectFile(file);
        // The cast changes the access, not the behaviour: accept() is virtual, so the file
        // dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_FALSE(dialog->isVisible());
    }

    static QStringList buttons(const ActionSheet* s)
    {
        QStringList titles;
        for (int i = 0; i < s->numberOfButtons(); ++i)
            titles.append(s->buttonTitleAtIndex(i));
        return titles;
    }
};

TEST_F(TransactionPhotoTest, APickedPhotoIsStoredShownAndRemoved)
{
    auto* editor = new FakeTransactionEditor;
    TransactionPhotoRow* row = rowFor(editor, PickerDevice::Phone, picture(120, 80));

    row->tap();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(buttons(sheet()), QStringList({"Photo from Library", "Cancel"})) << "no camera here";
    sheet()->tapButton(QStringLiteral("Photo from Library"));
    ASSERT_TRUE(landed(row));
    // The row holds an identifier and no path; the path is worked out from it and the documents
    // folder.
    ASSERT_TRUE(TransactionPhoto::isIdentifier(row->photosName()));
    const QString file = TransactionPhoto::filePath(documents(), row->photosName());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QImage(file).size(), QSize(120, 80));
    // The stored file keeps its 120 x 80 pixels, while the row's own image is a square of 40 x 40.
    EXPECT_EQ(row->photoImageDetail().size(), QSize(40, 40));

    row->tap();
    // With a photo in place the same tap offers to delete or view it, and no longer to pick one.
    EXPECT_EQ(buttons(sheet()), QStringList({"Delete this Photo", "View this Photo", "Cancel"}));
    sheet()->tapButton(QStringLiteral("View this Photo"));
    ASSERT_EQ(window->presentedViewControllers().size(), 1);
    // The photo opens in a navigation controller of its own, presented over the window, so the
    // photo screen is that controller's top screen.
    auto* shown = qobject_cast<NavigationController*>(window->presentedViewControllers().first());
    ASSERT_TRUE(shown);
    auto* photo = qobject_cast<SelectImageViewController*>(shown->topViewController());
    ASSERT_TRUE(photo);
    EXPECT_FALSE(photo->viewImage->pixmap().isNull());
    photo->cancel();
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());

    row->tap();
    sheet()->tapButton(QStringLiteral("Delete this Photo"));
    // Deleting takes two steps: the first button opens a second sheet, and the photo stays until
    // Remove is tapped there.
    EXPECT_EQ(buttons(sheet()), QStringList({"Remove this Photo", "Cancel"}));
    sheet()->tapButton(QStringLiteral("Remove this Photo"));
    EXPECT_TRUE(row->photosName().isEmpty());
    EXPECT_FALSE(row->hasPhoto());
    EXPECT_FALSE(QFile::exists(file)) << "picked here and never saved: nothing names it";
}

TEST_F(TransactionPhotoTest, WithACameraBothSourcesAreOffered)
{
    // The null image makes the chooser answer with a cancellation, so the camera button can be
    // tapped without a picture arriving.
    TransactionPhotoRow* row = rowFor(new FakeTransactionEditor, PickerDevice::Phone, QImage(), true);
    row->tap();
    EXPECT_EQ(buttons(sheet()), QStringList({"Photo from Camera", "Photo from Library", "Cancel"}));
    sheet()->tapButton(QStringLiteral("Photo from Camera"));
    EXPECT_FALSE(row->hasPhoto()) << "cancelled";
}

TEST_F(TransactionPhotoTest, OnlyAGeneratedIdentifierNamesAFile)
{
    TransactionPhotoRow* row = rowFor(new FakeTransactionEditor, PickerDevice::Phone, QImage());
    // None of these has the form that isIdentifier() accepts, not even the last, which resembles
    // one. Such a name counts as no photo, and its file path is empty.
    for (const char* stored : {"../Zentrova1.0.0", "/etc/passwd", "", "abc", "5f0e8e0a-3c1b-4c39-9a5e-1d2c3b4a5f60"}) {
        row->load(QString::fromLatin1(stored));
        EXPECT_FALSE(row->hasPhoto()) << stored;
        EXPECT_TRUE(TransactionPhoto::filePath(documents(), QString::fromLatin1(stored)).isEmpty()) << stored;
    }
    // Well formed, but no file was written under it. The row keeps the name, so a photo whose file
    // cannot be read is not dropped from the transaction.
    const QString missing = TransactionPhoto::newIdentifier();
    row->load(missing);
    EXPECT_TRUE(row->hasPhoto()) << "an unreadable file still counts as a photo";
    EXPECT_EQ(row->photosName(), missing);
    EXPECT_EQ(row->photoImageDetail().pixel(20, 20), qRgb(255, 255, 255)) << "with a blank thumbnail";
}

TEST_F(TransactionPhotoTest, APhotoThatCannotBeWrittenIsReportedAndNotKept)
{
    // A plain file where the documents folder should be: nothing can be
    // written below it, whoever runs the test.
    const QString notAFolder = documentsFile(QStringLiteral("not-a-folder"));
    QFile blocker(notAFolder);
    // Opening for writing creates the file, and closing it leaves it empty. It is there to take
    // the place of a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Changed before the row is made and the picture chosen, so the write is aimed below the plain
    // file and fails.
    session.documentsPath = notAFolder;
    TransactionPhotoRow* row = rowFor(new FakeTransactionEditor, PickerDevice::Phone, picture(10, 10));
    row->tap();
    sheet()->tapButton(QStringLiteral("Photo from Library"));
    // The wait also ends after a failed write. The checks that follow tell the two results apart:
    // no photo, no name, and an alert.
    ASSERT_TRUE(landed(row));
    EXPECT_FALSE(row->hasPhoto());
    EXPECT_TRUE(row->photosName().isEmpty());
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->title(), "Note");
}

TEST_F(TransactionPhotoTest, TheThumbnailIsCutFromTheCentre)
{
    // A wide picture loses its sides: the centre column holds both halves.
    const QImage wide = TransactionPhoto::thumbnail(picture(400, 100));
    EXPECT_EQ(wide.size(), QSize(40, 40));
    // The middle 100 x 100 of the picture, columns 150 to 249, shrinks by 2.5 to 40 x 40. Column 5
    // then comes from about column 163, which is red, and column 35 from about 238, which is blue.
    // Row 30 comes from about row 76, below the green band.
    EXPECT_EQ(QColor(wide.pixel(5, 30)).red(), 255);
    EXPECT_EQ(QColor(wide.pixel(35, 30)).blue(), 255);
    // A tall picture loses its top and bottom: the green band is cut away.
    const QImage tall = TransactionPhoto::thumbnail(picture(100, 400));
    // Rows 150 to 249 are kept, and the green band covers rows 0 to 99, so nothing of it reaches
    // the thumbnail.
    EXPECT_NE(QColor(tall.pixel(20, 1)).green(), 255);
    // A square picture is scaled whole: the green band stays on top.
    const QImage square = TransactionPhoto::thumbnail(picture(200, 200));
    // The green band covers rows 0 to 49 of 200. Shrunk by 5 it fills rows 0 to 9 of the
    // thumbnail, so row 2 lies inside it.
    EXPECT_EQ(QColor(square.pixel(20, 2)).green(), 255);
}

// The file dialog opens over the editor and the tap returns at once; the
// picture comes when the dialog is answered.
TEST_F(TransactionPhotoTest, TheFileDialogOpensWithoutWaitingAndItsAnswerLandsInTheRow)
{
    auto* editor = new FakeTransactionEditor;
    TransactionPhotoRow* row = rowFor(editor, PickerDevice::Phone, QImage());
    auto chooser = std::make_unique<FileDialogPhotoChooser>();
    FileDialogPhotoChooser* files = chooser.get();
    row->setChooser(std::move(chooser));
    const QString beach = documentsFile(QStringLiteral("beach.png"));
    ASSERT_TRUE(picture(90, 60).save(beach));

    chooseFromLibrary(row);
    // A QPointer turns null when its object is deleted, which lets the test see that the dialog
    // has been released.
    QPointer<QFileDialog> dialog = files->openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // As a child of the editor's view, the dialog is destroyed together with that view.
    EXPECT_EQ(dialog->parentWidget(), editor->view());
    dialog->reject();
    flushDeletes();
    EXPECT_FALSE(dialog) << "released once answered";
    EXPECT_FALSE(row->hasPhoto());

    chooseFromLibrary(row);
    // The first dialog is gone, so the one opened by the second tap has to be fetched again.
    dialog = files->openDialog();
    ASSERT_TRUE(dialog);
    dialog->selectFile(beach);
    // As the Open button does (the file dialog's own accept is not public).
    static_cast<QDialog*>(dialog.data())->accept();
    ASSERT_TRUE(landed(row));
    ASSERT_TRUE(row->hasPhoto());
    EXPECT_EQ(QImage(TransactionPhoto::filePath(documents(), row->photosName())).size(), QSize(90, 60));
}

// Left open, the dialog closes with its screen; an answer that comes after
// the screen has gone changes nothing and writes no file.
TEST_F(TransactionPhotoTest, AChoiceStillOpenWhenItsScreenGoesIsDropped)
{
    auto* editor = new FakeTransactionEditor;
    TransactionPhotoRow* row = rowFor(editor, PickerDevice::Phone, QImage());
    auto chooser = std::make_unique<FileDialogPhotoChooser>();
    FileDialogPhotoChooser* files = chooser.get();
    row->setChooser(std::move(chooser));
    chooseFromLibrary(row);
    QPointer<QFileDialog> dialog = files->openDialog();
    ASSERT_TRUE(dialog);
    // Destroys the window with the editor while the dialog is still unanswered.
    window.reset();
    flushDeletes();
    EXPECT_FALSE(dialog);

    // Declared before the row is built, because the chooser stores the callback here by reference.
    // It stays usable after the window has gone.
    PhotoChooser::Chosen answer;
    editor = new FakeTransactionEditor;
    row = rowFor(editor, PickerDevice::Phone, QImage());
    row->setChooser(std::make_unique<HeldChooser>(answer));
    chooseFromLibrary(row);
    ASSERT_TRUE(answer);
    window.reset();
    flushDeletes();
    // Listed after the screen has gone and just before the answer, so a difference can come only
    // from the answer itself.
    const QStringList before = QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The picture is saved in a temporary folder of its own, so making it does not change the
    // listing of the documents folder.
    answer(savedPicture(picture(30, 20)));
    EXPECT_EQ(QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(TransactionPhotoTest, TheFileDialogOpensOnAFolderThatExistsWithAnEmptyName)
{
    auto* editor = new FakeTransactionEditor;
    TransactionPhotoRow* row = rowFor(editor, PickerDevice::Phone, QImage());
    // Just a path: the folder is not created, so the dialog has to fall back to the home folder.
    // The second round uses a folder that exists and expects the dialog to open there.
    const QString missing = documentsFile(QStringLiteral("Pictures"));
    const QString existing = documents();
    for (const QString& folder : {missing, existing}) {
        SCOPED_TRACE(folder.toStdString());
        FileDialogPhotoChooser* files = useFileDialog(row, folder);
        chooseFromLibrary(row);
        QFileDialog* dialog = files->openDialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(nameField(dialog));
        EXPECT_EQ(nameField(dialog)->text(), QString());
        EXPECT_EQ(dialog->directory(), QDir(folder == missing ? QDir::homePath() : existing));
        dialog->reject();
        // Removes the answered dialog before the next round gives the row a new chooser.
        flushDeletes();
    }
}

TEST_F(TransactionPhotoTest, APhotoOfFortyEightMegapixelsIsKeptWholeAsAJpegAndShown)
{
    QTemporaryDir camera;
    const QString shot = camera.filePath(QStringLiteral("IMG_0001.JPG"));
    {
        // 8000 x 6000 are 48 million pixels, or about 144 MB at three bytes each. The inner block
        // frees the image before the row starts to read the file.
        QImage taken(8000, 6000, QImage::Format_RGB888);
        taken.fill(QColor(200, 40, 40));
        ASSERT_TRUE(taken.save(shot, "JPEG", 90));
    }
    TransactionPhotoRow* row = rowFor(new FakeTransactionEditor, PickerDevice::Phone, QImage());
    pickInDialog(row, useFileDialog(row, camera.path()), shot);
    ASSERT_TRUE(landed(row));
    EXPECT_FALSE(AlertView::topAlert());
    ASSERT_TRUE(row->hasPhoto());
    // The reader takes format and size from the file itself, which shows that the stored copy is
    // still a JPEG of full size without decoding it whole.
    QImageReader stored(TransactionPhoto::filePath(documents(), row->photosName()));
    EXPECT_EQ(stored.format(), "jpeg");
    EXPECT_EQ(stored.size(), QSize(8000, 6000));
    // JPEG is lossy, so the red of 200 may be off by up to 8.
    EXPECT_NEAR(QColor(row->photoImageDetail().pixel(20, 20)).red(), 200, 8);

    row->tap();
    sheet()->tapButton(QStringLiteral("View this Photo"));
    ASSERT_EQ(window->presentedViewControllers().size(), 1);
    auto* photo = qobject_cast<SelectImageViewController*>(
        qobject_cast<NavigationController*>(window->presentedViewControllers().first())->topViewController());
    ASSERT_TRUE(photo);
    EXPECT_FALSE(photo->viewImage->pixmap().isNull());
}

TEST_F(TransactionPhotoTest, AFileThatCannotBeReadIsNotAttachedAndAnAlertSaysWhy)
{
    // A real JPEG made in memory, so that the oversized case differs from a valid picture in its
    // stated size alone.
    QByteArray small;
    {
        QBuffer buffer(&small);
        buffer.open(QIODevice::WriteOnly);
        picture(30, 20).save(&buffer, "JPEG");
    }
    // The same picture whose header claims 10,000 x 10,000 pixels.
    QByteArray huge = small;
    // Finds the marker that starts the frame header of a baseline JPEG. Two bytes of marker, two
    // of length and one of precision come first, so the height stands at offset 5 and the width at
    // offset 7.
    const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC0", 2));
    // indexOf() returns -1 when the marker is missing, and the writes below would then miss the
    // header.
    ASSERT_GT(frame, 0);
    for (const qsizetype at : {frame + 5, frame + 7}) {
        // The sizes are stored with the high byte first: 10000 is 39 * 256 + 16, so the bytes are
        // 39 and 16. Both sides together claim 100 million pixels, above the limit of 64 million.
        huge[at] = char(10000 >> 8);
        huge[at + 1] = char(10000 & 0xFF);
    }
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* message;
    };
    // The three cases fail at different points. The first opens with a JPEG signature and is
    // therefore taken for a picture, but a damaged one; the empty file is not recognized at all;
    // the last is refused for the size in its header.
    const Case cases[] = {
        {"corrupt.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(5000, '\x5A'),
         "The photo could not be read: the picture in the file is damaged."},
        {"empty.png", QByteArray(), "The photo could not be read: the file is not a picture."},
        {"huge.jpg", huge, "The photo could not be read: it has more than 64 megapixels."},
    };
    QTemporaryDir camera;
    TransactionPhotoRow* row = rowFor(new FakeTransactionEditor, PickerDevice::Phone, QImage());
    FileDialogPhotoChooser* files = useFileDialog(row, camera.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(camera.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // Listed anew in each round, right before the pick, so the comparison covers this file
        // alone.
        const QStringList before = QDir(documents()).entryList(QDir::Files);
        pickInDialog(row, files, file.fileName());
        ASSERT_TRUE(landed(row));
        EXPECT_FALSE(row->hasPhoto());
        EXPECT_TRUE(row->photosName().isEmpty());
        EXPECT_EQ(QDir(documents()).entryList(QDir::Files), before) << "no file written";
        ASSERT_TRUE(AlertView::topAlert());
        EXPECT_EQ(AlertView::topAlert()->message(), QString::fromLatin1(c.message));
        // Dismisses the alert, so that the one found in the next round belongs to that round.
        AlertView::topAlert()->tapButton(0);
    }
}
