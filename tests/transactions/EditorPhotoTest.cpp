#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EditorFixture.h"
#include "WindowClicks.h"
#include "kit/ActionSheet.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/NavigationItem.h"
#include "transactions/PhotoChooser.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransactionEditorPickers.h"
#include "transactions/TransactionPhoto.h"
#include "transactions/TransactionPhotoRow.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

using namespace std::chrono_literals;
using Form = TransactionEditForm;

// What a waiting test allows before it gives up; nothing here should come
// near it.
constexpr int kCapMs = 30'000;

// The photo library: hands over whichever file the test names.
class NamedFileChooser : public PhotoChooser
{
public:
    explicit NamedFileChooser(const QString& file) : m_file(file) {}
    bool hasCamera() const override { return false; }
    void choosePicture(Source, QWidget*, Chosen chosen) override { chosen(m_file); }

private:
    const QString& m_file;
};

QByteArray jpeg(const QColor& colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    for (int x = 0; x < 64; x += 8)
        for (int y = 0; y < 48; ++y)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, 90)); // some detail to compress
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

// A picture file whose bytes come only when the test hands them over: a named
// pipe, which whoever reads it waits on. Should nobody hand them over (a
// reader on the window's thread holds the test up), they come anyway after a
// while, and fedBeforeRelease() tells.
class HeldPicture
{
public:
    HeldPicture(const QString& path, QByteArray bytes)
        : m_path(path)
        , m_bytes(std::move(bytes))
    {
        m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (m_made)
            m_feeder = std::thread([this] { feed(); });
    }
    ~HeldPicture()
    {
        release();
        if (m_feeder.joinable())
            m_feeder.join();
    }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    bool made() const { return m_made; }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }
    bool fed() const { return m_fed; }
    bool fedBeforeRelease() const { return m_fedEarly; }

private:
    void feed()
    {
        {
            std::unique_lock lock(m_mutex);
            m_fedEarly = !m_wake.wait_for(lock, 10s, [this] { return m_released; });
        }
        // The reader may not have opened the pipe yet.
        const QByteArray name = QFile::encodeName(m_path);
        int fd = -1;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCapMs);
        while ((fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO
               && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (qsizetype done = 0; done < m_bytes.size();) {
            const ssize_t n = ::write(fd, m_bytes.constData() + done, size_t(m_bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
        m_fed = true;
    }

    QString m_path;
    QByteArray m_bytes;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    std::atomic<bool> m_fed = false;
    std::atomic<bool> m_fedEarly = false;
    std::thread m_feeder;
};

// The phone's and the tablet's editor of a stored transaction, each in its
// window as its opener shows it, picking photos from a library the test fills.
class EditorPhotoTest : public EditorScreenTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        // A reader that leaves a held picture early must not end the test.
        m_sigpipe = std::signal(SIGPIPE, SIG_IGN);
        ASSERT_TRUE(library.isValid());
        red = library.filePath(QStringLiteral("red.jpg"));
        blue = library.filePath(QStringLiteral("blue.jpg"));
        for (const auto& [file, colour] : {std::pair{red, QColor(Qt::red)}, std::pair{blue, QColor(Qt::blue)}}) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(jpeg(colour));
        }
    }
    void TearDown() override
    {
        // Writes given up are finished before the documents folder goes.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(kCapMs));
        EditorScreenTest::TearDown();
        std::signal(SIGPIPE, m_sigpipe);
    }

    bool phone() const { return GetParam(); }

    TransactionEditScreen* openEditor(Transaction* t)
    {
        TransactionEditScreen* editor = nullptr;
        if (phone()) {
            window = std::make_unique<Window>(Window::phoneSize());
            auto* root = new NavigationController(new ViewController);
            window->setRootViewController(root);
            window->show();
            auto* phoneEditor = new TransacationEditViewController(session);
            phoneEditor->form.setTransactionToEdit(t, Form::kEdit);
            root->push(phoneEditor, false);
            editor = phoneEditor;
        } else {
            window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait));
            auto* module = new CountingModule(session, QStringLiteral("Accounts"));
            window->setRootViewController(module);
            window->show();
            shell.presenter().markKindShown(6);
            auto* tabletEditor = new ipad_TransacationEditViewController(session);
            tabletEditor->form.setTransactionToEdit(t, Form::kIpadEdit);
            tabletEditor->closesSheetAfterSave = true;
            auto* sheet = new NavigationController(tabletEditor);
            sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
            module->presentModal(sheet, false);
            editor = tabletEditor;
        }
        settle();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        photoRow(editor)->setChooser(std::make_unique<NamedFileChooser>(chosenFile));
        return editor;
    }

    static TransactionPhotoRow* photoRow(TransactionEditScreen* editor)
    {
        return editor->findChild<TransactionPhotoRow*>();
    }
    static ActivityIndicatorView* writingWheel(TransactionEditScreen* editor)
    {
        auto* pickers = editor->findChild<TransactionEditorPickers*>();
        return pickers ? pickers->photoWriting() : nullptr;
    }
    static bool showsItIsWriting(TransactionEditScreen* editor)
    {
        ActivityIndicatorView* wheel = writingWheel(editor);
        return wheel && wheel->isVisible() && wheel->isAnimating();
    }

    // Clicks the Image row and answers its sheet's `button`.
    void tapImageRow(TransactionEditScreen* editor, const QString& button)
    {
        const int row = int(editor->form.rows().indexOf(Form::kImageRow));
        ASSERT_GE(row, 0);
        clickRowThroughTheWindow(editor->panel()->tableView(), IndexPath::forRow(row, 0));
        const QList<ActionSheet*> sheets = ActionSheet::openSheets();
        ASSERT_FALSE(sheets.isEmpty());
        ASSERT_TRUE(sheets.last()->tapButton(button)) << button.toStdString();
    }
    void pick(TransactionEditScreen* editor, const QString& file)
    {
        chosenFile = file;
        tapImageRow(editor, QStringLiteral("Photo from Library"));
    }
    void removePhoto(TransactionEditScreen* editor)
    {
        tapImageRow(editor, QStringLiteral("Delete this Photo"));
        const QList<ActionSheet*> sheets = ActionSheet::openSheets();
        ASSERT_FALSE(sheets.isEmpty());
        ASSERT_TRUE(sheets.last()->tapButton(QStringLiteral("Remove this Photo")));
    }
    static bool landed(TransactionEditScreen* editor)
    {
        TransactionPhotoRow* row = photoRow(editor);
        return QTest::qWaitFor([row] { return !row->isWriting(); }, kCapMs);
    }
    static void click(QWidget* button)
    {
        ASSERT_TRUE(button);
        clickThroughTheWindow(button);
    }
    static void save(TransactionEditScreen* editor) { click(editor->navigationItem()->rightBarButton()); }
    static void leave(TransactionEditScreen* editor) { click(editor->navigationItem()->leftBarButton()); }

    QStringList photoFiles() const
    {
        return QDir(documents()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    }
    QString fileOf(const QString& identifier) const { return TransactionPhoto::filePath(documents(), identifier); }

    std::unique_ptr<Window> window;
    QTemporaryDir library;
    QString red, blue;
    QString chosenFile;

private:
    void (*m_sigpipe)(int) = SIG_DFL;
};

INSTANTIATE_TEST_SUITE_P(Devices, EditorPhotoTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });

// The picked photo is read and written while the window goes on: the editor
// shows a turning wheel in the Image row until it lands, and a Save pressed
// meanwhile waits for it and then stores it with the transaction.
TEST_P(EditorPhotoTest, APickedPhotoIsWrittenOffTheWindowsThreadAndSaveWaitsForIt)
{
    Transaction* t = stored("expense", 12, food);
    QPointer<TransactionEditScreen> editor = openEditor(t);
    HeldPicture held(library.filePath(QStringLiteral("held.jpg")), jpeg(Qt::darkGreen));
    ASSERT_TRUE(held.made());

    pick(editor, library.filePath(QStringLiteral("held.jpg")));
    EXPECT_FALSE(held.fedBeforeRelease()) << "the window waited for the picture";
    EXPECT_TRUE(photoRow(editor)->isWriting());
    EXPECT_TRUE(showsItIsWriting(editor));
    EXPECT_TRUE(editor->form.photosName.isEmpty());

    // The window still answers: a Save waits for the photo.
    save(editor);
    settle();
    ASSERT_TRUE(editor);
    EXPECT_EQ(t->photoName(), QString());

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, kCapMs)) << "saved and closed once the photo landed";
    EXPECT_TRUE(held.fed());
    ASSERT_TRUE(TransactionPhoto::isIdentifier(t->photoName()));
    EXPECT_EQ(photoFiles(), QStringList{t->photoName() + QStringLiteral(".jpg")});
    EXPECT_NEAR(QColor(QImage(fileOf(t->photoName())).pixel(60, 40)).green(), 128, 24);
    EXPECT_FALSE(context.hasChanges());
}

// A photo picked here that the transaction does not keep leaves no file: one
// removed or replaced before the save, one the editor is left with, one still
// being written when the editor goes. The photo saved stays, and so does the
// file of the photo the transaction had.
TEST_P(EditorPhotoTest, APhotoTheTransactionDoesNotKeepLeavesNoFile)
{
    Transaction* t = stored("expense", 12, food);

    // Removed, and the editor left after another is picked.
    QPointer<TransactionEditScreen> editor = openEditor(t);
    pick(editor, red);
    ASSERT_TRUE(landed(editor));
    ASSERT_EQ(photoFiles().size(), 1);
    removePhoto(editor);
    EXPECT_EQ(photoFiles(), QStringList()) << "removed before a save";
    pick(editor, blue);
    ASSERT_TRUE(landed(editor));
    EXPECT_EQ(photoFiles().size(), 1);
    leave(editor);
    settle();
    ASSERT_TRUE(editor.isNull());
    EXPECT_EQ(photoFiles(), QStringList()) << "left without a save";
    EXPECT_EQ(t->photoName(), QString());

    // Left while the photo is still being written.
    editor = openEditor(t);
    {
        HeldPicture held(library.filePath(QStringLiteral("held.jpg")), jpeg(Qt::darkGreen));
        ASSERT_TRUE(held.made());
        pick(editor, library.filePath(QStringLiteral("held.jpg")));
        EXPECT_TRUE(photoRow(editor)->isWriting());
        leave(editor);
        settle();
        ASSERT_TRUE(editor.isNull());
        held.release();
    }
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kCapMs));
    settle();
    EXPECT_EQ(photoFiles(), QStringList()) << "written after its editor had gone";

    // Saved: it stays, named by the transaction.
    editor = openEditor(t);
    pick(editor, red);
    ASSERT_TRUE(landed(editor));
    save(editor);
    settle();
    ASSERT_TRUE(editor.isNull());
    const QString kept = t->photoName();
    ASSERT_TRUE(TransactionPhoto::isIdentifier(kept));
    EXPECT_EQ(photoFiles(), QStringList{kept + QStringLiteral(".jpg")});

    // Replaced by another and saved: the file the store named stays, the new
    // one is kept, and one picked between them goes.
    editor = openEditor(t);
    removePhoto(editor);
    pick(editor, blue);
    ASSERT_TRUE(landed(editor));
    removePhoto(editor);
    pick(editor, red);
    ASSERT_TRUE(landed(editor));
    save(editor);
    settle();
    ASSERT_TRUE(editor.isNull());
    ASSERT_TRUE(TransactionPhoto::isIdentifier(t->photoName()));
    ASSERT_NE(t->photoName(), kept);
    QStringList both = {kept + QStringLiteral(".jpg"), t->photoName() + QStringLiteral(".jpg")};
    both.sort();
    EXPECT_EQ(photoFiles(), both);
}

// A JPEG cut short decodes without an error, grey where its end is missing:
// it is refused with the alert of a damaged picture, and a Save pressed while
// it was read stores nothing.
TEST_P(EditorPhotoTest, ACutJpegGetsTheAlertOfADamagedOne)
{
    const QByteArray whole = jpeg(Qt::red);
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("damaged.jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(5000, '\x5A')},
        {QStringLiteral("cut.jpg"), whole.left(whole.size() * 2 / 3)},
    };
    Transaction* t = stored("expense", 12, food);
    QPointer<TransactionEditScreen> editor = openEditor(t);
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(library.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        pick(editor, file.fileName());
        save(editor);
        ASSERT_TRUE(QTest::qWaitFor([] { return AlertView::topAlert() != nullptr; }, kCapMs));
        EXPECT_EQ(alertText(), QStringLiteral("Note: The photo could not be read: the picture in the file is damaged."));
        AlertView::topAlert()->tapButton(0);
        settle();
        ASSERT_TRUE(editor) << "nothing saved";
        EXPECT_FALSE(photoRow(editor)->hasPhoto());
        EXPECT_FALSE(showsItIsWriting(editor));
        EXPECT_EQ(photoFiles(), QStringList());
        EXPECT_EQ(t->photoName(), QString());
    }
}

} // namespace
