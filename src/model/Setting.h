/*
 * Gives typed access to the stored preferences: passcode, currency, sorting, payee options, dates
 * and a long run of numbered general slots. In each accessor pair the getter and setter share one
 * Attr index and one value kind, and the inherited Record functions do the storing. There is no
 * Rel enum, since the class offers no links to other records. The pairs do not depend on each
 * other, so no call order is needed, but a setting spread over several attributes takes several
 * calls to change.
 */
#pragma once

#include "store/Record.h"

// The single settings row.
class Setting : public Record
{
public:
    static constexpr const char* kEntityName = "Setting";
    static EntityDescription description();

    // Acts as a namespace for the indexes. Without it, the enumerator passcode and the getter
    // passcode() would be two members of one class with the same name, which C++ rejects.
    struct Attr
    {
        // Values are implicit: passcode is 0 and the last entry is 65. Inserting or removing a
        // line shifts the indexes after it, so a new entry placed before currency would turn
        // currency from 1 into 2 and move the rest along. The other record classes list their
        // attributes in description() in the same order as their Attr enum; keep that pairing when
        // changing this one.
        enum : int {
            passcode,
            currency,
            isBefore,
            budgetNewStyle,
            budgetNewStyleCycle,
            // The payee options are not contiguous: six sit here at 5 to 10, while payeeCfged and
            // payeeTranMemo come near the end at 63 and 64.
            payeeName,
            payeeCategory,
            payeeTranType,
            payeeTranAmount,
            payeeMemo,
            payeeTranClear,
            accDRstring,
            accDRstartDate,
            accDRendDate,
            cateDRstring,
            cateDRstartDate,
            cateDRendDate,
            sortType,
            expDRString,
            weekstartday,
            // The numbered names do not run in order. others is 20, others20 is 21 and others1 is
            // 22, so for N from 1 to 19 the index of othersN is 21 + N, which puts others7 at 28.
            // Computing 20 + N instead would land one slot too low, and for others20 it would give
            // 40, which is others19. Use the enumerators rather than arithmetic.
            others,
            others20,
            others1,
            others2,
            others3,
            others4,
            others5,
            others6,
            others7,
            others8,
            others9,
            others10,
            others11,
            others12,
            others13,
            others14,
            others15,
            others16,
            others17,
            others18,
            others19,
            expenseLastView,
            // Unlike the others run, this one is regular: otherBool is 42 and otherBoolN is 42 +
            // N, up to otherBool20 at 62.
            otherBool,
            otherBool1,
            otherBool2,
            otherBool3,
            otherBool4,
            otherBool5,
            otherBool6,
            otherBool7,
            otherBool8,
            otherBool9,
            otherBool10,
            otherBool11,
            otherBool12,
            otherBool13,
            otherBool14,
            otherBool15,
            otherBool16,
            otherBool17,
            otherBool18,
            otherBool19,
            otherBool20,
            payeeCfged,
            payeeTranMemo,
            // Appending after this entry leaves the existing indexes unchanged, which an insertion
            // higher up does not.
            playorder,
        };
    };

    QString passcode() const { return textValue(Attr::passcode); }
    void setPasscode(const QString& value) { setTextValue(Attr::passcode, value); }
    QString currency() const { return textValue(Attr::currency); }
    void setCurrency(const QString& value) { setTextValue(Attr::currency, value); }
    bool isBefore() const { return flagValue(Attr::isBefore); }
    void setIsBefore(bool value) { setFlagValue(Attr::isBefore, value); }
    // The flag and the cycle text are separate attributes. Switching the flag off does not clear
    // the cycle here, so a caller that wants both reset has to set both.
    bool budgetNewStyle() const { return flagValue(Attr::budgetNewStyle); }
    void setBudgetNewStyle(bool value) { setFlagValue(Attr::budgetNewStyle, value); }
    QString budgetNewStyleCycle() const { return textValue(Attr::budgetNewStyleCycle); }
    void setBudgetNewStyleCycle(const QString& value) { setTextValue(Attr::budgetNewStyleCycle, value); }
    // An on/off option, not a name: the text itself is Payee::name(). The same split holds for
    // payeeCategory, payeeTranType, payeeTranAmount and payeeMemo, which are flags here while the
    // matching values or links belong to Payee.
    bool payeeName() const { return flagValue(Attr::payeeName); }
    void setPayeeName(bool value) { setFlagValue(Attr::payeeName, value); }
    bool payeeCategory() const { return flagValue(Attr::payeeCategory); }
    void setPayeeCategory(bool value) { setFlagValue(Attr::payeeCategory, value); }
    bool payeeTranType() const { return flagValue(Attr::payeeTranType); }
    void setPayeeTranType(bool value) { setFlagValue(Attr::payeeTranType, value); }
    bool payeeTranAmount() const { return flagValue(Attr::payeeTranAmount); }
    void setPayeeTranAmount(bool value) { setFlagValue(Attr::payeeTranAmount, value); }
    bool payeeMemo() const { return flagValue(Attr::payeeMemo); }
    void setPayeeMemo(bool value) { setFlagValue(Attr::payeeMemo, value); }
    bool payeeTranClear() const { return flagValue(Attr::payeeTranClear); }
    void setPayeeTranClear(bool value) { setFlagValue(Attr::payeeTranClear, value); }
    // This text and the two dates after it are three independent attributes. The setters neither
    // derive one from another nor compare them, so the caller keeps the three consistent.
    QString accDRstring() const { return textValue(Attr::accDRstring); }
    void setAccDRstring(const QString& value) { setTextValue(Attr::accDRstring, value); }
    QDateTime accDRstartDate() const { return dateValue(Attr::accDRstartDate); }
    void setAccDRstartDate(const QDateTime& value) { setDateValue(Attr::accDRstartDate, value); }
    QDateTime accDRendDate() const { return dateValue(Attr::accDRendDate); }
    void setAccDRendDate(const QDateTime& value) { setDateValue(Attr::accDRendDate, value); }
    // Same three-part shape as the accDR group, but on indexes 14 to 16 instead of 11 to 13, so
    // the two groups can hold different choices.
    QString cateDRstring() const { return textValue(Attr::cateDRstring); }
    void setCateDRstring(const QString& value) { setTextValue(Attr::cateDRstring, value); }
    QDateTime cateDRstartDate() const { return dateValue(Attr::cateDRstartDate); }
    void setCateDRstartDate(const QDateTime& value) { setDateValue(Attr::cateDRstartDate, value); }
    QDateTime cateDRendDate() const { return dateValue(Attr::cateDRendDate); }
    void setCateDRendDate(const QDateTime& value) { setDateValue(Attr::cateDRendDate, value); }
    QString sortType() const { return textValue(Attr::sortType); }
    void setSortType(const QString& value) { setTextValue(Attr::sortType, value); }
    // Text only: no start and end dates accompany it, unlike the accDR and cateDR groups. The
    // capital S in String also differs from accDRstring and cateDRstring, which matters because
    // identifiers are case-sensitive.
    QString expDRString() const { return textValue(Attr::expDRString); }
    void setExpDRString(const QString& value) { setTextValue(Attr::expDRString, value); }
    // Returned as text and not parsed here, so a caller that needs a number for day arithmetic has
    // to convert it first.
    QString weekstartday() const { return textValue(Attr::weekstartday); }
    void setWeekstartday(const QString& value) { setTextValue(Attr::weekstartday, value); }
    // others to others20 are 21 text slots whose names say nothing of their content. Look up the
    // callers of a slot before giving it a new use, since a stored value may already sit in it.
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    QString others20() const { return textValue(Attr::others20); }
    void setOthers20(const QString& value) { setTextValue(Attr::others20, value); }
    QString others1() const { return textValue(Attr::others1); }
    void setOthers1(const QString& value) { setTextValue(Attr::others1, value); }
    QString others2() const { return textValue(Attr::others2); }
    void setOthers2(const QString& value) { setTextValue(Attr::others2, value); }
    QString others3() const { return textValue(Attr::others3); }
    void setOthers3(const QString& value) { setTextValue(Attr::others3, value); }
    QString others4() const { return textValue(Attr::others4); }
    void setOthers4(const QString& value) { setTextValue(Attr::others4, value); }
    QString others5() const { return textValue(Attr::others5); }
    void setOthers5(const QString& value) { setTextValue(Attr::others5, value); }
    QString others6() const { return textValue(Attr::others6); }
    void setOthers6(const QString& value) { setTextValue(Attr::others6, value); }
    QString others7() const { return textValue(Attr::others7); }
    void setOthers7(const QString& value) { setTextValue(Attr::others7, value); }
    QString others8() const { return textValue(Attr::others8); }
    void setOthers8(const QString& value) { setTextValue(Attr::others8, value); }
    QString others9() const { return textValue(Attr::others9); }
    void setOthers9(const QString& value) { setTextValue(Attr::others9, value); }
    QString others10() const { return textValue(Attr::others10); }
    void setOthers10(const QString& value) { setTextValue(Attr::others10, value); }
    QString others11() const { return textValue(Attr::others11); }
    void setOthers11(const QString& value) { setTextValue(Attr::others11, value); }
    QString others12() const { return textValue(Attr::others12); }
    void setOthers12(const QString& value) { setTextValue(Attr::others12, value); }
    QString others13() const { return textValue(Attr::others13); }
    void setOthers13(const QString& value) { setTextValue(Attr::others13, value); }
    QString others14() const { return textValue(Attr::others14); }
    void setOthers14(const QString& value) { setTextValue(Attr::others14, value); }
    QString others15() const { return textValue(Attr::others15); }
    void setOthers15(const QString& value) { setTextValue(Attr::others15, value); }
    QString others16() const { return textValue(Attr::others16); }
    void setOthers16(const QString& value) { setTextValue(Attr::others16, value); }
    QString others17() const { return textValue(Attr::others17); }
    void setOthers17(const QString& value) { setTextValue(Attr::others17, value); }
    QString others18() const { return textValue(Attr::others18); }
    void setOthers18(const QString& value) { setTextValue(Attr::others18, value); }
    QString others19() const { return textValue(Attr::others19); }
    void setOthers19(const QString& value) { setTextValue(Attr::others19, value); }
    QString expenseLastView() const { return textValue(Attr::expenseLastView); }
    void setExpenseLastView(const QString& value) { setTextValue(Attr::expenseLastView, value); }
    // Despite the names, otherBool to otherBool20 carry doubles. Passing true hands on 1.0 and
    // false 0.0 through the ordinary C++ conversion. A getter used as a condition counts a nonzero
    // result as true, so 0.5 would pass a plain if yet fail a comparison with 1.
    double otherBool() const { return decimalValue(Attr::otherBool); }
    void setOtherBool(double value) { setDecimalValue(Attr::otherBool, value); }
    double otherBool1() const { return decimalValue(Attr::otherBool1); }
    void setOtherBool1(double value) { setDecimalValue(Attr::otherBool1, value); }
    double otherBool2() const { return decimalValue(Attr::otherBool2); }
    void setOtherBool2(double value) { setDecimalValue(Attr::otherBool2, value); }
    double otherBool3() const { return decimalValue(Attr::otherBool3); }
    void setOtherBool3(double value) { setDecimalValue(Attr::otherBool3, value); }
    double otherBool4() const { return decimalValue(Attr::otherBool4); }
    void setOtherBool4(double value) { setDecimalValue(Attr::otherBool4, value); }
    double otherBool5() const { return decimalValue(Attr::otherBool5); }
    void setOtherBool5(double value) { setDecimalValue(Attr::otherBool5, value); }
    double otherBool6() const { return decimalValue(Attr::otherBool6); }
    void setOtherBool6(double value) { setDecimalValue(Attr::otherBool6, value); }
    double otherBool7() const { return decimalValue(Attr::otherBool7); }
    void setOtherBool7(double value) { setDecimalValue(Attr::otherBool7, value); }
    double otherBool8() const { return decimalValue(Attr::otherBool8); }
    void setOtherBool8(double value) { setDecimalValue(Attr::otherBool8, value); }
    double otherBool9() const { return decimalValue(Attr::otherBool9); }
    void setOtherBool9(double value) { setDecimalValue(Attr::otherBool9, value); }
    double otherBool10() const { return decimalValue(Attr::otherBool10); }
    void setOtherBool10(double value) { setDecimalValue(Attr::otherBool10, value); }
    double otherBool11() const { return decimalValue(Attr::otherBool11); }
    void setOtherBool11(double value) { setDecimalValue(Attr::otherBool11, value); }
    double otherBool12() const { return decimalValue(Attr::otherBool12); }
    void setOtherBool12(double value) { setDecimalValue(Attr::otherBool12, value); }
    double otherBool13() const { return decimalValue(Attr::otherBool13); }
    void setOtherBool13(double value) { setDecimalValue(Attr::otherBool13, value); }
    double otherBool14() const { return decimalValue(Attr::otherBool14); }
    void setOtherBool14(double value) { setDecimalValue(Attr::otherBool14, value); }
    double otherBool15() const { return decimalValue(Attr::otherBool15); }
    void setOtherBool15(double value) { setDecimalValue(Attr::otherBool15, value); }
    double otherBool16() const { return decimalValue(Attr::otherBool16); }
    void setOtherBool16(double value) { setDecimalValue(Attr::otherBool16, value); }
    double otherBool17() const { return decimalValue(Attr::otherBool17); }
    void setOtherBool17(double value) { setDecimalValue(Attr::otherBool17, value); }
    double otherBool18() const { return decimalValue(Attr::otherBool18); }
    void setOtherBool18(double value) { setDecimalValue(Attr::otherBool18, value); }
    double otherBool19() const { return decimalValue(Attr::otherBool19); }
    void setOtherBool19(double value) { setDecimalValue(Attr::otherBool19, value); }
    double otherBool20() const { return decimalValue(Attr::otherBool20); }
    void setOtherBool20(double value) { setDecimalValue(Attr::otherBool20, value); }
    // Goes through the decimal functions, whereas the six payee options from payeeName to
    // payeeTranClear use the flag functions. Keep getter and setter on the same kind when changing
    // either.
    double payeeCfged() const { return decimalValue(Attr::payeeCfged); }
    void setPayeeCfged(double value) { setDecimalValue(Attr::payeeCfged, value); }
    // A number, not memo text; the text of similar name is Payee::tranMemo().
    double payeeTranMemo() const { return decimalValue(Attr::payeeTranMemo); }
    void setPayeeTranMemo(double value) { setDecimalValue(Attr::payeeTranMemo, value); }
    double playorder() const { return decimalValue(Attr::playorder); }
    void setPlayorder(double value) { setDecimalValue(Attr::playorder, value); }
};
