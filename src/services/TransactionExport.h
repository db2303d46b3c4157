#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "services/MoneyTexts.h"
#include "services/PeriodSeconds.h"

class Accounts;
class Transaction;
class ZVNormalClass;

// The three export formats, byte for byte: a CSV file, an HTML table for a
// message body, and a QIF file for one account. The builders keep the order
// they are given and read nothing from the store beyond the transactions.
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

    static const QString kCsvMessageBody;
    static const QString kQifMessageBody;

    // "Date/Time", "Account", "Category", "Amount", "Type", "Payee", "Note", "Clear".
    static constexpr int kColumns = 8;
    QStringList columnValues(const Transaction* transaction) const;

    // The texts themselves.
    QString csvText(const QList<Transaction*>& transactions) const;
    QString htmlBody(const QList<Transaction*>& transactions) const;
    static QString qifText(const QList<Transaction*>& transactions, const Accounts* account);

    // The file to attach, written to its working file ("ZentrovaData.csv",
    // "ZentrovaData.qif") atomically and read back; none when that fails,
    // with the reason in `error`. `today` names it.
    std::optional<File> csvFile(const QList<Transaction*>& transactions, const QDate& today, QString* error) const;
    std::optional<File> qifFile(const QList<Transaction*>& transactions, const Accounts* account, const QDate& today,
                                QString* error) const;

    // The date as the medium style writes it: "Dec 13, 2026".
    static QString mediumDateText(const QDate& date);

private:
    using RowValues = std::array<QString, kColumns>;
    RowValues rowValues(const Transaction* transaction) const;

    // The local days of the records and their QIF texts, worked out once for
    // all the files of an export.
    struct QifDays
    {
        PeriodSeconds::LocalDays local;
        QHash<qint64, QString> texts; // by Julian day
    };
    static QString qifText(const QList<Transaction*>& transactions, const Accounts* account, QifDays& days);

    std::optional<File> writeAndReadBack(const QString& workingName, const QString& text, QString* error) const;
    // The texts of a moment and of an amount, each made once per export:
    // a ledger repeats its days and amounts many times over.
    QString dateTimeText(const Transaction* t) const;
    QString moneyText(double amount) const;

    QString m_documentsPath;
    mutable PeriodSeconds::LocalDays m_days;
    mutable QHash<qint64, QString> m_dayTexts;   // by Julian day
    mutable QHash<int, QString> m_timeTexts;     // by minute of the day
    mutable MoneyTexts m_moneyTexts;
    mutable QifDays m_qifDays;
};
