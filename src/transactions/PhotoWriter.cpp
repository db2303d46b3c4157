#include "transactions/PhotoWriter.h"

#include <QFile>
#include <QThreadPool>

#include <mutex>

#include "transactions/TransactionPhoto.h"

// One write, shared by the writer and the worker. The worker reads and
// writes only its own fields until it takes the lock; from then on the two
// sides agree under the lock whether anybody still hears of it.
struct PhotoWriter::Job
{
    QString file;
    QString documentsPath;
    std::mutex mutex;
    bool givenUp = false; // under the lock
    bool done = false;    // under the lock; `outcome` is set
    Outcome outcome;
};

namespace {

void removePhoto(const QString& documentsPath, const QString& identifier)
{
    if (const QString path = TransactionPhoto::filePath(documentsPath, identifier); !path.isEmpty())
        QFile::remove(path);
}

} // namespace

PhotoWriter::PhotoWriter(QString documentsPath, QObject* parent)
    : QObject(parent)
    , m_documentsPath(std::move(documentsPath))
{
}

PhotoWriter::~PhotoWriter()
{
    giveUp();
}

void PhotoWriter::write(const QString& file)
{
    giveUp();
    // Here, on the asking thread, before any worker reads a picture.
    TransactionPhoto::allowLargestPictures();
    auto job = std::make_shared<Job>();
    job->file = file;
    job->documentsPath = m_documentsPath;
    m_job = job;
    PhotoWriter* writer = this;
    QThreadPool::globalInstance()->start([job, writer] {
        Outcome outcome;
        const TransactionPhoto::Stored stored = TransactionPhoto::storeFile(job->file, job->documentsPath);
        outcome.identifier = stored.identifier;
        outcome.problem = stored.problem;
        if (!stored.identifier.isEmpty())
            outcome.thumbnail = TransactionPhoto::thumbnailOf(job->documentsPath, stored.identifier);

        const std::lock_guard lock(job->mutex);
        if (job->givenUp) {
            removePhoto(job->documentsPath, outcome.identifier);
            return;
        }
        job->outcome = std::move(outcome);
        job->done = true;
        // The writer is alive: it gives the job up under this lock before
        // it goes. Should it go before the call arrives, the call is dropped
        // and the writer, finding the job done, removes the file itself.
        QMetaObject::invokeMethod(writer, [writer, job] { writer->landed(job); }, Qt::QueuedConnection);
    });
}

void PhotoWriter::landed(const std::shared_ptr<Job>& job)
{
    if (job != m_job)
        return; // given up after it was written: its file is gone already
    m_job.reset();
    emit written(job->outcome);
}

void PhotoWriter::giveUp()
{
    const std::shared_ptr<Job> job = std::move(m_job);
    if (!job)
        return;
    const std::lock_guard lock(job->mutex);
    job->givenUp = true;
    if (job->done)
        removePhoto(job->documentsPath, job->outcome.identifier);
}
