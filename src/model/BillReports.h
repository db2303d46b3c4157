/*
 * Stores the choices behind a bill report: its type, date range, sorting, name and selected
 * categories. The values are kept as separate attributes in the Record base, and the accessors
 * only translate between C++ types and attribute numbers. Nothing here runs the report.
 */
#pragma once

#include "store/Record.h"

class Category;

// Saved settings of a bill report.
class BillReports : public Record
{
public:
    static constexpr const char* kEntityName = "BillReports";
    static EntityDescription description();

    struct Attr
    {
        // The numbers follow the attribute rows in description(), so reordering one list means
        // reordering the other.
        enum : int {
            billRepType,
            sortByAsc,
            startDate,
            endDate,
            sortByType,
            catesIncOrExc,
            reportName,
            genDateTime,
        };
    };
    struct Rel
    {
        enum : int {
            selCategories,
        };
    };

    QString billRepType() const { return textValue(Attr::billRepType); }
    void setBillRepType(const QString& value) { setTextValue(Attr::billRepType, value); }
    bool sortByAsc() const { return flagValue(Attr::sortByAsc); }
    void setSortByAsc(bool value) { setFlagValue(Attr::sortByAsc, value); }
    // Stored independently of endDate; neither setter compares the two, so keeping the range in
    // order is up to the caller.
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    QDateTime endDate() const { return dateValue(Attr::endDate); }
    void setEndDate(const QDateTime& value) { setDateValue(Attr::endDate, value); }
    QString sortByType() const { return textValue(Attr::sortByType); }
    void setSortByType(const QString& value) { setTextValue(Attr::sortByType, value); }
    // One flag for the whole record, not one for each category in selCategories.
    bool catesIncOrExc() const { return flagValue(Attr::catesIncOrExc); }
    void setCatesIncOrExc(bool value) { setFlagValue(Attr::catesIncOrExc, value); }
    QString reportName() const { return textValue(Attr::reportName); }
    void setReportName(const QString& value) { setTextValue(Attr::reportName, value); }
    QDateTime genDateTime() const { return dateValue(Attr::genDateTime); }
    void setGenDateTime(const QDateTime& value) { setDateValue(Attr::genDateTime, value); }

    // Returned by value on each call; the add and remove methods below change the link itself.
    ToMany<Category> selCategories() const { return toMany<Category>(Rel::selCategories); }
    void addSelCategoriesObject(Category* value);
    void removeSelCategoriesObject(Category* value);
};
