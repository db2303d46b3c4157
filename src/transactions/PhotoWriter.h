#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

// Keeps a picked picture as a transaction's photo without holding up the
// window: the picture is read, written as a JPEG into the documents folder
// and made into its thumbnail on a worker thread (a 48-megapixel photo takes
// a second or more), and the outcome comes back on the thread that asked.
// No record is touched off that thread.
//
//   auto* writer = new PhotoWriter(documentsPath, this);
//   connect(writer, &PhotoWriter::written, this, [](const PhotoWriter::Outcome& outcome) { ... });
//   writer->write(pickedFile);
//
// A write that nobody hears of any more (a second write started, or the
// writer gone with its screen) leaves no file behind: its file is removed as
// soon as it is written.
class PhotoWriter : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        QString identifier; // the new photo's; empty when it was not kept
        QImage thumbnail;   // 40 x 40
        QString problem;    // why it was not kept, as the alert says it
    };

    explicit PhotoWriter(QString documentsPath, QObject* parent = nullptr);
    ~PhotoWriter() override;

    // Starts keeping `file` and returns at once; a write still running is
    // given up.
    void write(const QString& file);
    // From write() until written() is emitted.
    bool isWriting() const { return bool(m_job); }

signals:
    void written(const PhotoWriter::Outcome& outcome);

private:
    struct Job;
    void landed(const std::shared_ptr<Job>& job);
    void giveUp();

    QString m_documentsPath;
    std::shared_ptr<Job> m_job;
};
