#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

#include "services/MoneyTexts.h"
#include "services/PeriodSeconds.h"

class Accounts;
class QIODevice;
class QTemporaryFile;
class Transaction;
class ZVNormalClass;

// The three export formats, byte for byte: a CSV file, an HTML table for a
// message body, and a QIF file for one account. The builders keep the order
// they are given and read nothing from the store beyond the transactions.
// Each text is made once, as the UTF-8 bytes that go out, every value
// converted straight into it. A whole ledger's HTML is tens of megabytes: it
// goes to a file a piece at a time and is never held whole.
//
// Where a value could break its format it is written safely: a quotation
// mark inside a CSV value is doubled (RFC 4180), HTML values are escaped, and
// a line break inside a QIF value becomes a blank. A split reaches the export
// as its parts; a part shows the cleared state of the payment it belongs to.
class TransactionExport
{
public:
    // A file of an export, as attached to the mail.
    struct File
    {
        QByteArray data;
        QString fileName;
        QString mimeType;
    };

    // `documentsPath` holds the working files.
    TransactionExport(const ZVNormalClass& zvnc, const QString& documentsPath);

    static const QByteArray kCsvMessageBody;
    static const QByteArray kQifMessageBody;

    // "Date/Time", "Account", "Category", "Amount", "Type", "Payee", "Note", "Clear".
    static constexpr int kColumns = 8;
    QStringList columnValues(const Transaction* transaction) const;

    // The texts themselves, in UTF-8.
    QByteArray csvText(const QList<Transaction*>& transactions) const;
    QByteArray htmlBody(const QList<Transaction*>& transactions) const; // for a few rows
    static QByteArray qifText(const QList<Transaction*>& transactions, const Accounts* account);

    // The file to attach, written to its working file ("ZentrovaData.csv",
    // "ZentrovaData.qif") atomically and read back; none when that fails,
    // with the reason in `error`. `today` names it.
    std::optional<File> csvFile(const QList<Transaction*>& transactions, const QDate& today, QString* error) const;
    std::optional<File> qifFile(const QList<Transaction*>& transactions, const Accounts* account, const QDate& today,
                                QString* error) const;
    // The HTML body in a new file of the system's temporary folder,
    // "zentrova-export-<process id>-XXXXXX.html" (not the documents folder:
    // the backup takes every file there), removed when the returned object
    // goes, and by a later launch once this run has ended; none when it
    // cannot be written, with the reason in `error`.
    std::unique_ptr<QTemporaryFile> htmlBodyFile(const QList<Transaction*>& transactions, QString* error) const;
    static constexpr const char* kBodyFileStem = "zentrova-export-";
    static constexpr const char* kBodyFileEnding = ".html";

private:
    using RowValues = std::array<QString, kColumns>;
    // For the CSV, the money text is plain (MoneyFormatter::plainText): the
    // file is read by other programs. The HTML body keeps the painted text.
    enum class MoneyText { Painted, Plain };
    RowValues rowValues(const Transaction* transaction, MoneyText money = MoneyText::Painted) const;

    // The local days of the records and their QIF texts, worked out once for
    // all the files of an export.
    struct QifDays
    {
        PeriodSeconds::LocalDays local;
        QHash<qint64, QByteArray> texts; // by Julian day
    };
    static QByteArray qifText(const QList<Transaction*>& transactions, const Accounts* account, QifDays& days);

    // The HTML body written to `out` a piece at a time; false when a write
    // fails (the reason in out's errorString()).
    bool writeHtmlBody(const QList<Transaction*>& transactions, QIODevice& out) const;
    std::optional<File> writeAndReadBack(const QString& workingName, const QByteArray& bytes, QString* error) const;
    // The texts of a moment and of an amount, each made once per export:
    // a ledger repeats its days and amounts many times over.
    QString dateTimeText(const Transaction* t) const;
    QString moneyText(double amount) const;
    QString plainMoneyText(double amount) const;

    QString m_documentsPath;
    mutable PeriodSeconds::LocalDays m_days;
    mutable QHash<qint64, QString> m_dayTexts;   // by Julian day
    mutable QHash<int, QString> m_timeTexts;     // by minute of the day
    mutable QString m_dateTime;                  // the last row's
    mutable MoneyTexts m_moneyTexts;
    mutable MoneyTexts m_plainMoneyTexts;
    mutable QifDays m_qifDays;
};
