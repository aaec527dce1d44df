/*
 * Checks that parseSql turns SQL with named :placeholders into forms a driver can run. Each
 * placeholder becomes ? in text and $n in numberedText. Its name is upper-cased into occurrences
 * in order and added once to names. Quoted strings, comments and :: casts stay as written, and
 * TABLE@LINK is rewritten as LINK.TABLE.
 */
#include "platform/db/SqlText.h"

#include <gtest/gtest.h>

TEST(SqlText, PlaceholdersBecomePositionalAndKeepTheirNames)
{
    // occurrences keeps every placeholder in the order it appears, repeats included.
    struct Case {
        const char *sql;
        const char *text;
        QStringList occurrences;
    } cases[] = {
        {"select * from T where A = :a and B = :Bb", "select * from T where A = ? and B = ?", {"A", "BB"}},
        {"where (X = :p0 or :P0 is null)", "where (X = ? or ? is null)", {"P0", "P0"}},
        {"select ':notme', \"a:b\" from T where c = :c", "select ':notme', \"a:b\" from T where c = ?", {"C"}},
        {"select x::text from T -- :comment\nwhere y = :y", "select x::text from T -- :comment\nwhere y = ?", {"Y"}},
        {"select 'it''s :x' from T", "select 'it''s :x' from T", {}},
        {"/* :a */ select :b", "/* :a */ select ?", {"B"}},
    };
    for (const Case &c : cases) {
        const db::ParsedSql &p = db::parseSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.sql;
        EXPECT_EQ(p.occurrences, c.occurrences) << c.sql;
    }
    // names holds each distinct name only once, so :a and :A both fold to A.
    EXPECT_EQ(db::parseSql(QStringLiteral("x = :a or y = :A")).names, QStringList{"A"});
}

TEST(SqlText, DatabaseLinksBecomeQualifiedNames)
{
    EXPECT_EQ(db::parseSql(QStringLiteral("insert into SC_TRAN@SMS (TR_NUM) values (:n)")).text,
              QStringLiteral("insert into SMS.SC_TRAN (TR_NUM) values (?)"));
    EXPECT_EQ(db::parseSql(QStringLiteral("select * from SMSQ_SEND_LOG@LMS L where L.x = 'a@b'")).text,
              QStringLiteral("select * from LMS.SMSQ_SEND_LOG L where L.x = 'a@b'"));
}

TEST(SqlText, NumberedFormUsesOneNumberPerName)
{
    const db::ParsedSql &p = db::parseSql(QStringLiteral("where (a = :x or :X is null) and b = ':y' and c = :y"));
    // :X reuses $1 because it folds to the same name as :x. The quoted ':y' is skipped, so the
    // later :y is the second name and becomes $2.
    EXPECT_EQ(p.numberedText, QStringLiteral("where (a = $1 or $1 is null) and b = ':y' and c = $2"));
}
