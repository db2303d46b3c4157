/*
 * Turns the choices of the export page into a mail. The page first calls initMemoryDefine() and
 * getDataSouce(); its pickers then change the dates, category and account held here, and mail()
 * reads them when the user goes on. mail() fetches the matching transactions, has
 * TransactionExport write them in the chosen format, and puts the result into the message as
 * attachments or as its body. A working file that fails ends the whole mail, so a message with
 * some of its files missing is not returned.
 */
#include "settings/EmailExportForm.h"

#include <QTemporaryFile>

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "services/MediumDateStyle.h"
#include "services/TransactionExport.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

const QString kAll = QStringLiteral("All");

MailAttachment attachment(const TransactionExport::File& file)
{
    return {file.data, file.mimeType, MailComposer::safeAttachmentName(file.fileName)};
}

} // namespace

EmailExportForm::EmailExportForm(Session& session)
    : m_session(session)
{
}

void EmailExportForm::getDataSouce()
{
    // Without a context both lists stay as they are, empty at first, and the pickers then offer
    // only "All".
    if (!m_session.context)
        return;
    categoryArray = m_session.context->fetch<Category>(FetchTemplates::ipad_fetchAllCategory(),
                                                       sortBy(&Category::categoryName));
    accountArray = m_session.context->fetch<Accounts>({}, sortBy(&Accounts::accName));
}

void EmailExportForm::initMemoryDefine()
{
    // A valid start date marks the form as set up, so a later call keeps the range and the choices
    // already made.
    if (startDate.isValid())
        return;
    const QDateTime now = Clock::now();
    // Six days back and today make seven: on the 13th the range runs from the first second of the
    // 7th to the last second of the 13th.
    startDate = m_session.zvnc->getFirstSecByDate(now.addDays(-6));
    endDate = m_session.zvnc->getLastSecByDate(now);
    category = nullptr;
    accounts = nullptr;
    segIndex = Csv;
}

std::optional<EmailExportForm::DatePick> EmailExportForm::didSelectRow(int row)
{
    // Cleared before the row is looked at, so that after a tap on another row dateSelected() moves
    // neither date.
    selectedIndex = -1;
    if (row == 0) {
        selectedIndex = 0;
        // The end bounds the start from above and, for row 1, the start bounds the end from below,
        // which keeps the range from turning round. With the 7th to the 13th, the start may go
        // back freely but not past the 13th.
        return DatePick{startDate, QDateTime(), endDate};
    }
    if (row == 1) {
        selectedIndex = 1;
        return DatePick{endDate, startDate, QDateTime()};
    }
    return std::nullopt;
}

void EmailExportForm::dateSelected(const QDateTime& picked)
{
    // The picked moment is widened to its whole day, so that transactions from any hour of the
    // first and last day fall within the range.
    if (selectedIndex == 0)
        startDate = m_session.zvnc->getFirstSecByDate(picked);
    else if (selectedIndex == 1)
        endDate = m_session.zvnc->getLastSecByDate(picked);
}

QString EmailExportForm::dayText(const QDateTime& day, bool todayAsWord) const
{
    if (todayAsWord && m_session.zvnc->dateIsToday(day))
        return QStringLiteral("Today");
    return MediumDateStyle::format(day.date());
}

QString EmailExportForm::startDateText(bool todayAsWord) const
{
    return dayText(startDate, todayAsWord);
}

QString EmailExportForm::endDateText(bool todayAsWord) const
{
    return dayText(endDate, todayAsWord);
}

QString EmailExportForm::categoryTitle(int row) const
{
    // Row 0 is "All", so row 3 is entry 2 of the list. value() gives null for a row past the end,
    // which becomes an empty title; at() is reached only for an entry known to be there.
    return row == 0 ? kAll : categoryArray.value(row - 1) ? categoryArray.at(row - 1)->categoryName() : QString();
}

QString EmailExportForm::accountTitle(int row) const
{
    return row == 0 ? kAll : accountArray.value(row - 1) ? accountArray.at(row - 1)->accName() : QString();
}

void EmailExportForm::chooseCategoryRow(int row)
{
    // The second argument is what a row past the end gives: the choice made before stays.
    category = row == 0 ? nullptr : categoryArray.value(row - 1, category);
}

void EmailExportForm::chooseAccountRow(int row)
{
    accounts = row == 0 ? nullptr : accountArray.value(row - 1, accounts);
}

QString EmailExportForm::categoryText() const
{
    return category ? category->categoryName() : kAll;
}

QString EmailExportForm::accountText() const
{
    return accounts ? accounts->accName() : kAll;
}

EmailExportForm::Template EmailExportForm::templateFor(const Category* category, const Accounts* account)
{
    if (account)
        return category ? Template::ByAccountAndCategory : Template::ByAccount;
    return category ? Template::ByCategory : Template::ByDate;
}

QString EmailExportForm::templateName(Template query)
{
    switch (query) {
    case Template::ByDate:
        return QStringLiteral("iPad_fetchTransactionByDateSplit");
    case Template::ByCategory:
        return QStringLiteral("iPad_fetchTranscationByCategoryWithDate");
    case Template::ByAccount:
        return QStringLiteral("iPad_fetchTranscationByAccountWithDateSplit");
    case Template::ByAccountAndCategory:
        break;
    }
    // The case for both choices breaks out to here, so that the function returns a name on every
    // path.
    return QStringLiteral("iPad_fetchTranscationByAccountCategoryWithDateAll");
}

QList<Transaction*> EmailExportForm::transactions(const Accounts* account) const
{
    if (!m_session.context)
        return {}; // as a failed fetch: no rows, the mail is still built
    Predicate<Transaction> rows;
    // The account is the argument and not the form's own choice, because the QIF export asks once
    // for each account while `accounts` may be null. The category is the form's in every format,
    // so it narrows the QIF files as well.
    switch (templateFor(category, account)) {
    case Template::ByDate:
        rows = FetchTemplates::iPad_fetchTransactionByDateSplit(startDate, endDate);
        break;
    case Template::ByCategory:
        rows = FetchTemplates::iPad_fetchTranscationByCategoryWithDate(startDate, endDate, category);
        break;
    case Template::ByAccount:
        rows = FetchTemplates::iPad_fetchTranscationByAccountWithDateSplit(account, account, startDate, endDate);
        break;
    case Template::ByAccountAndCategory:
        rows = FetchTemplates::iPad_fetchTranscationByAccountCategoryWithDateAll(account, account, startDate, endDate,
                                                                                   category);
        break;
    }
    return m_session.context->fetch<Transaction>(rows, sortBy(&Transaction::dateTimeSeconds, false));
}

QList<Accounts*> EmailExportForm::qifAccounts() const
{
    if (accounts)
        return {accounts};
    QList<Accounts*> live;
    for (Accounts* account : accountArray) {
        if (!account->isDeleted()) // deleted since the list was read
            live.append(account);
    }
    return live;
}

QString EmailExportForm::subject() const
{
    return QStringLiteral("Transaction Data: %1 - %2")
        .arg(MediumDateStyle::format(startDate.date()), MediumDateStyle::format(endDate.date()));
}

std::optional<MailMessage> EmailExportForm::mail(int format, QString* error) const
{
    MailMessage mail;
    mail.subject = subject();
    mail.bodyIsHTML = true;
    const TransactionExport exporter(*m_session.zvnc, m_session.documentsPath);
    // Read once, so that all files of one mail are given the same day even if midnight passes
    // while they are written.
    const QDate today = Clock::today();
    switch (format) {
    case Csv: {
        const std::optional<TransactionExport::File> file = exporter.csvFile(transactions(accounts), today, error);
        if (!file)
            return std::nullopt;
        mail.attachments.append(attachment(*file));
        mail.body = TransactionExport::kCsvMessageBody;
        return mail;
    }
    case Html: {
        std::unique_ptr<QTemporaryFile> file = exporter.htmlBodyFile(transactions(accounts), error);
        if (!file)
            return std::nullopt;
        // A file of exactly 2,097,152 bytes still becomes the body; one byte more and it stays a
        // file.
        if (file->size() > kLongestBodyInTheMessage) {
            // The message must take the file over: a QTemporaryFile by default removes its file
            // when it is destroyed, and this local pointer ends with the return.
            mail.bodyFile = std::move(file);
            return mail;
        }
        // Short enough to be the message's own text, which the mail program
        // is then given as it is given the CSV and QIF mails.
        if (!file->open()) {
            if (error)
                *error = file->errorString();
            return std::nullopt;
        }
        mail.body = file->readAll();
        // readAll() reports no failure of its own, only fewer bytes, so the size is what shows a
        // read that broke off.
        if (mail.body.size() != file->size()) {
            if (error)
                *error = file->errorString();
            return std::nullopt;
        }
        return mail;
    }
    case Qif:
        // Each file is read back before the next account's text replaces it.
        for (Accounts* account : qifAccounts()) {
            const std::optional<TransactionExport::File> file =
                exporter.qifFile(transactions(account), account, today, error);
            // One account that fails drops the mail along with the files already attached for the
            // accounts before it.
            if (!file)
                return std::nullopt;
            mail.attachments.append(attachment(*file));
        }
        mail.body = TransactionExport::kQifMessageBody;
        return mail;
    default:
        // `error` is left as it was here, since no file was tried.
        return std::nullopt;
    }
}
