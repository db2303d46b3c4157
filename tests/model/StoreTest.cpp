/*
 * Writes records through one context and reads them back through another on the same file, so what
 * is compared has been through the store. The round trips of values and links walk the model's own
 * descriptions instead of naming classes, which covers a new attribute or to-one link without new
 * test code. Raw SQL is used for amounts written by someone else and to look at the number the
 * file really holds.
 */
#include <QFile>
#include <QVariant>

#include "ModelFixture.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "model/Transaction.h"

namespace {

// A distinct value of the attribute's kind, so that a mixed-up column shows.
QVariant sampleValue(const AttributeDescription& a, int salt)
{
    // The salt is the attribute's position in its entity. Position 3 gives 1003 as an integer,
    // 15.5 as a decimal and 4 March 2014, 13:03:07 as a date; the remainders keep day and minute
    // valid at any position. Flags are true because a lost one would read as false. The halves are
    // exact in binary, so they can be compared for equality.
    switch (a.type) {
    case AttributeType::Text: return QStringLiteral("%1 – ünïcode %2").arg(a.name).arg(salt);
    case AttributeType::Date: return QDateTime(QDate(2014, 3, 1 + salt % 28), QTime(13, salt % 60, 7));
    case AttributeType::Flag: return true;
    case AttributeType::Integer: return qint64(1000 + salt);
    case AttributeType::Decimal:
    case AttributeType::Number: return 12.5 + salt;
    }
    return {};
}

} // namespace

TEST_F(ModelTest, EveryEntityRoundTripsThroughTheFile)
{
    const ObjectModel& model = ZentrovaModel::shared();
    // A fixed count, so that adding or dropping an entity fails here and gets noticed.
    ASSERT_EQ(model.entities().size(), 18);
    {
        auto context = openStore();
        for (const EntityDescription& e : model.entities()) {
            Record* r = context->insert(e.name());
            for (int a = 0; a < e.attributes().size(); ++a)
                r->setValueForKey(e.attributes()[a].name, sampleValue(e.attributes()[a], a));
        }
        saveOrFail(*context);
    }
    auto context = openStore();
    for (const EntityDescription& e : model.entities()) {
        const QList<Record*> rows = context->fetch(e.name());
        ASSERT_EQ(rows.size(), 1) << e.name().toStdString();
        for (int a = 0; a < e.attributes().size(); ++a) {
            const AttributeDescription& attribute = e.attributes()[a];
            EXPECT_EQ(rows[0]->valueForKey(attribute.name), sampleValue(attribute, a))
                << e.name().toStdString() << "." << attribute.name.toStdString();
        }
    }
    // Checked while the second context is still open, as SQLite deletes both files when the last
    // connection closes.
    EXPECT_TRUE(QFile::exists(storePath() + QStringLiteral("-wal")));
    EXPECT_TRUE(QFile::exists(storePath() + QStringLiteral("-shm")));
}

TEST_F(ModelTest, AbsentValuesReadAsEmptyNoZeroAndNoDate)
{
    auto context = openStore();
    Setting* s = context->insert<Setting>();
    EXPECT_EQ(s->currency(), QString());
    EXPECT_FALSE(s->budgetNewStyle());
    EXPECT_FALSE(s->hasValue(Setting::Attr::budgetNewStyle));
    // The getter returns false before and after this call; only hasValue tells a stored NO from an
    // absent one, here and after the file has been read again.
    s->setBudgetNewStyle(false);
    EXPECT_TRUE(s->hasValue(Setting::Attr::budgetNewStyle)); // stored NO is not absent
    Transaction* t = context->insert<Transaction>();
    EXPECT_EQ(t->amount(), 0.0);
    EXPECT_FALSE(t->dateTime().isValid());
    saveOrFail(*context);

    auto reopened = openStore();
    Setting* again = reopened->fetch<Setting>().value(0);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->hasValue(Setting::Attr::budgetNewStyle));
    EXPECT_FALSE(again->hasValue(Setting::Attr::isBefore));
}

// A file written elsewhere may hold amounts no one could enter; read beyond
// the limit they would make every sum over them overflow whole cents.
TEST_F(ModelTest, AmountsBeyondTheLimitReadAsItsEndsAndStayInTheFile)
{
    {
        auto context = openStore();
        // The CASE below picks rows by id and relies on these five getting the ids 1 to 5 in a
        // fresh store.
        for (int i = 0; i < 5; ++i)
            context->insert<Transaction>()->setAmount(1);
        context->insert<Accounts>()->setAmount(-1);
        context->insert<BillRule>()->setAmountDue(2.5);
        saveOrFail(*context);
    }
    // -9e999 is too large for a double and becomes minus infinity. 92233720368547760 is
    // 9223372036854776000 in cents, just above the largest signed 64-bit number,
    // 9223372036854775807. The fourth amount is the limit itself and must come through unchanged.
    execSql(storePath(), "UPDATE \"Transaction\" SET \"amount\" = CASE \"id\" WHEN 1 THEN 1e300 WHEN 2 THEN -9e999"
                         " WHEN 3 THEN 92233720368547760 WHEN 4 THEN 9999999999.99 ELSE 12.5 END;"
                         "UPDATE \"Accounts\" SET \"amount\" = -1e17;");

    auto context = openStore();
    QList<double> amounts;
    for (const Transaction* t : context->fetch<Transaction>({}, sortBy(&Transaction::amount)))
        amounts << t->amount();
    // In ascending order: row 2 at the lower end, row 5 untouched, then rows 1, 3 and 4 all at the
    // upper end.
    EXPECT_EQ(amounts, (QList<double>{-9999999999.99, 12.5, 9999999999.99, 9999999999.99, 9999999999.99}));
    EXPECT_EQ(context->fetch<Accounts>().value(0)->amount(), -9999999999.99);
    EXPECT_EQ(context->fetch<BillRule>().value(0)->amountDue(), 2.5);
    // Pulling an amount to the limit while reading must not count as a change, or the next save
    // would write the limit over the file's number.
    EXPECT_FALSE(context->hasChanges());

    // The file keeps its own number until the record is changed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT \"amount\" FROM \"Transaction\" WHERE \"id\" = 1", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_double(statement, 0), 1e300);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(ModelTest, EveryRelationshipKeepsItsInverseAndSurvivesTheFile)
{
    const ObjectModel& model = ZentrovaModel::shared();
    struct Link { QString entity; qint64 source; qint64 target; const RelationshipDescription* rel; };
    QList<Link> links;
    // Looks at the link from the target's side. A to-many inverse must hold exactly the source and
    // nothing else, a to-one inverse the source itself.
    auto inverseHolds = [&](Record* source, Record* target, const RelationshipDescription& rel) {
        const QVariant back = target->valueForKey(rel.inverse);
        if (model.entity(rel.destination)->relationships()[rel.inverseIndex].toMany)
            return back.value<QList<Record*>>() == QList<Record*>{source};
        return back.value<Record*>() == source;
    };
    {
        auto context = openStore();
        for (const EntityDescription& e : model.entities()) {
            for (const RelationshipDescription& rel : e.relationships()) {
                // Only to-one sides are set; a to-many side is checked as the inverse of one.
                if (rel.toMany)
                    continue;
                // Every relationship gets a new pair of records, so no link replaces another and a
                // to-many inverse has a single member.
                Record* source = context->insert(e.name());
                Record* target = context->insert(rel.destination);
                source->setValueForKey(rel.name, QVariant::fromValue(target));
                EXPECT_TRUE(inverseHolds(source, target, rel)) << rel.name.toStdString();
                // Ids are kept instead of pointers, because the records go with their context at
                // the end of the block. They are taken before the save, so an id given at insert
                // must still be the same in the file.
                links.append({e.name(), source->objectId(), target->objectId(), &rel});
            }
        }
        saveOrFail(*context);
    }
    // Makes sure the loops found relationships at all; with an empty list the checks below would
    // pass without testing anything.
    ASSERT_GT(links.size(), 20);
    auto context = openStore();
    // Gives null when no record has the id, which the ASSERT after the call catches.
    auto byId = [&](const QString& entity, qint64 id) {
        return context->fetch(entity, [id](const Record* r) { return r->objectId() == id; }).value(0);
    };
    for (const Link& link : links) {
        Record* source = byId(link.entity, link.source);
        ASSERT_TRUE(source);
        Record* target = source->valueForKey(link.rel->name).value<Record*>();
        ASSERT_TRUE(target) << link.rel->name.toStdString();
        EXPECT_EQ(target->objectId(), link.target);
        EXPECT_TRUE(inverseHolds(source, target, *link.rel)) << link.rel->name.toStdString();
    }
}
