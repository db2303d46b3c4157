#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

#include "kit/MailComposer.h"

class Accounts;
class Category;
class Session;
class Transaction;

// The e-mail export without its widgets, shared by the phone's
// EmailViewController and the tablet's ipad_EmailViewController: the range,
// category, account and format chosen, what the date picker may show, which
// transactions go out, and the mail built from them. The export changes
// nothing in the store.
//
//   EmailExportForm form(session);
//   form.getDataSouce(); form.initMemoryDefine();     // when the view loads
//   form.chooseCategoryRow(2); form.segIndex = EmailExportForm::Qif;
//   if (auto mail = form.mail(form.segIndex, &error)) composer.send(*mail);
class EmailExportForm
{
public:
    enum Format { Csv = 0, Html = 1, Qif = 2 };
    // The stored query a selection runs, by the two choices.
    enum class Template { ByDate, ByCategory, ByAccount, ByAccountAndCategory };

    explicit EmailExportForm(Session& session);

    QDateTime startDate; // 00:00:00 of the first day
    QDateTime endDate;   // 23:59:59 of the last day
    Category* category = nullptr; // none: all categories
    Accounts* accounts = nullptr; // none: all accounts
    QList<Category*> categoryArray; // by name
    QList<Accounts*> accountArray;  // by name
    int selectedIndex = -1; // the date the picker edits: 0 the start, 1 the end, -1 neither
    int segIndex = Csv;

    // Reads the two lists, once, when the view loads.
    void getDataSouce();
    // The last seven days, today included; only while no range is set.
    void initMemoryDefine();

    // --- The date picker

    // What the picker shows for a tapped row: the value and its bounds
    // (an invalid bound is none).
    struct DatePick
    {
        QDateTime value;
        QDateTime minimum;
        QDateTime maximum;
    };
    // A tap on a row of the table: rows 0 and 1 set the date the picker
    // edits and answer what it shows; other rows leave it editing neither.
    std::optional<DatePick> didSelectRow(int row);
    // The picker turned to a day: moves the date it edits.
    void dateSelected(const QDateTime& picked);
    // The labels: after a pick "Today" for today; at first both dates written out.
    QString startDateText(bool todayAsWord) const;
    QString endDateText(bool todayAsWord) const;

    // --- The category and account pickers: "All" first, then the list.

    int categoryRowCount() const { return int(categoryArray.size()) + 1; }
    int accountRowCount() const { return int(accountArray.size()) + 1; }
    QString categoryTitle(int row) const;
    QString accountTitle(int row) const;
    void chooseCategoryRow(int row);
    void chooseAccountRow(int row);
    QString categoryText() const; // the chosen category's name, or "All"
    QString accountText() const;

    // --- The export

    static Template templateFor(const Category* category, const Accounts* account);
    static QString templateName(Template query);
    // The transactions of the range, category and `account` (none: all), newest first.
    QList<Transaction*> transactions(const Accounts* account) const;
    // The accounts that get a QIF file: the chosen one, or every account.
    QList<Accounts*> qifAccounts() const;
    // "Transaction Data: Dec 7, 2026 - Dec 13, 2026"
    QString subject() const;
    // The mail of a format; none for an unknown format, or when a working
    // file could not be written or read back or the HTML body's file could
    // not be written or read (the reason in `error`). The HTML table is
    // written to a file a piece at a time; one of at most
    // kLongestBodyInTheMessage bytes is then the message's body, for the
    // mail program to take as it takes the other formats' mails when its
    // text fits what that takes, and a longer one stays in its file
    // (MailMessage::bodyFile), which only an .eml file can carry.
    std::optional<MailMessage> mail(int format, QString* error) const;
    // 2 MiB: a table's tags are under 12 times its text, even for rows of
    // the least text, so a longer table holds far more text than the
    // 128 KiB a mail program can be handed (DesktopMailComposer).
    static constexpr qint64 kLongestBodyInTheMessage = 2 * 1024 * 1024;

private:
    QString dayText(const QDateTime& day, bool todayAsWord) const;

    Session& m_session;
};
