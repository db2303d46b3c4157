/*
 * Gives typed access to the saved choices of a report: its name and type, date span, sorting, and
 * the accounts and categories selected for it. Simple values go through Attr indexes and the two
 * selections through Rel indexes, both into functions inherited from Record. The class only stores
 * the choices; it runs no report itself.
 */
#pragma once

#include "store/Record.h"

class Accounts;
class Category;

// Saved settings of a transaction report.
class TransactionReports : public Record
{
public:
    static constexpr const char* kEntityName = "TransactionReports";
    static EntityDescription description();

    struct Attr
    {
        // Order must stay in step with the attribute list in description(): startDate is 2 and
        // endDate is 3 in both.
        enum : int {
            transactionRepType,
            accsIncOrExc,
            startDate,
            endDate,
            sortByAccOrCate,
            sortByAsc,
            reportName,
            catesIncOrExc,
            genDateTime,
        };
    };
    struct Rel
    {
        enum : int {
            selAccounts,
            selCategories,
        };
    };

    QString transactionRepType() const { return textValue(Attr::transactionRepType); }
    void setTransactionRepType(const QString& value) { setTextValue(Attr::transactionRepType, value); }
    // One flag covers the whole account selection; catesIncOrExc does the same for categories, so
    // the two selections can be treated differently.
    bool accsIncOrExc() const { return flagValue(Attr::accsIncOrExc); }
    void setAccsIncOrExc(bool value) { setFlagValue(Attr::accsIncOrExc, value); }
    // Start and end are set separately and not compared here, so the caller supplies a sensible
    // pair.
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    QDateTime endDate() const { return dateValue(Attr::endDate); }
    void setEndDate(const QDateTime& value) { setDateValue(Attr::endDate, value); }
    // Sorting takes two attributes: this text picks the key and the sortByAsc flag gives the
    // direction.
    QString sortByAccOrCate() const { return textValue(Attr::sortByAccOrCate); }
    void setSortByAccOrCate(const QString& value) { setTextValue(Attr::sortByAccOrCate, value); }
    bool sortByAsc() const { return flagValue(Attr::sortByAsc); }
    void setSortByAsc(bool value) { setFlagValue(Attr::sortByAsc, value); }
    QString reportName() const { return textValue(Attr::reportName); }
    void setReportName(const QString& value) { setTextValue(Attr::reportName, value); }
    bool catesIncOrExc() const { return flagValue(Attr::catesIncOrExc); }
    void setCatesIncOrExc(bool value) { setFlagValue(Attr::catesIncOrExc, value); }
    QDateTime genDateTime() const { return dateValue(Attr::genDateTime); }
    void setGenDateTime(const QDateTime& value) { setDateValue(Attr::genDateTime, value); }

    // The selection is edited through the add and remove functions, one record per call; there is
    // no setter that replaces the whole set.
    ToMany<Accounts> selAccounts() const { return toMany<Accounts>(Rel::selAccounts); }
    void addSelAccountsObject(Accounts* value);
    void removeSelAccountsObject(Accounts* value);
    ToMany<Category> selCategories() const { return toMany<Category>(Rel::selCategories); }
    void addSelCategoriesObject(Category* value);
    void removeSelCategoriesObject(Category* value);
};
