/*
 * Seeds a consultation table for tests of consultation screens, and gives helpers to read or edit
 * a grid through a typed column enum. SetUp sets the shared user name and then inserts eight rows
 * through addRow. addRow binds each field into one INSERT. Rows with KEY_SEQ 0 are the notes; they
 * get a far output date, while consultations get an empty one. columnOf and type wrap a plain Grid
 * in a TypedGrid of the column enum, so tests can name columns by enum value.
 */
#pragma once

#include "tests/inquiry/PenaltyFixture.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/TypedGrid.h"
#include "tests/support/GridColumn.h"

// Notes (KEY_SEQ 0) and consultations of members sharing the first eight
// digits, one of another member and one whose number does not begin with "00".
class ConsultTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that db() is ready before any row is inserted.
        DbTest::SetUp();
        shared::UserName = QStringLiteral("데모사원");
        addRow(QStringLiteral("0012345600"), 0, QStringLiteral("00"), QStringLiteral("홍길동"), 0,
               QStringLiteral("창가 객실 선호"));
        addRow(QStringLiteral("0012345601"), 0, QStringLiteral("00"), QStringLiteral("홍가족"), 0,
               QStringLiteral("조용한 방"));
        addRow(QStringLiteral("0099999900"), 0, QStringLiteral("00"), QStringLiteral("김다른"), 0,
               QStringLiteral("기타"));
        // The empty name reaches addRow as a null QString and is stored as NULL.
        addRow(QStringLiteral("0012345602"), 0, QStringLiteral("00"), QString(), 0, QStringLiteral("이름 없는 메모"));
        addRow(QStringLiteral("0012345600"), 5, QStringLiteral("A1"), QStringLiteral("홍길동"), 1,
               QStringLiteral("예약문의"));
        addRow(QStringLiteral("0012345601"), 6, QStringLiteral("A2"), QStringLiteral("홍가족"), 2,
               QStringLiteral("취소문의"));
        // The input day is 40 days after today, far from the other rows, which fall 0 to 2 days
        // ahead.
        addRow(QStringLiteral("0012345601"), 7, QStringLiteral("A1"), QStringLiteral("홍가족"), 40,
               QStringLiteral("먼 접수"));
        addRow(QStringLiteral("1112345600"), 8, QStringLiteral("A1"), QStringLiteral("외부"), 0,
               QStringLiteral("00 아님"));
    }
    void addRow(const QString &member, int keySeq, const QString &code, const QString &name, int inputDay,
                const QString &remark)
    {
        db::Query q(
            db(), QStringLiteral("INSERT INTO CA040DT (MEMBER_NO, KEY_SEQ, CONSULT_CODE, MEMBER_NAME, INPUT_DATE, "
                                 "OUTPUT_DATE, INPUT_REMARK, U_EMP_NO) VALUES (:M, :K, :C, :N, :D, :E, :R, 'R1001')"));
        q.setParam(QStringLiteral("M"), member);
        q.setParam(QStringLiteral("K"), keySeq);
        q.setParam(QStringLiteral("C"), code);
        // An empty name is bound as a null QVariant, so the column gets NULL and not an empty
        // string.
        q.setParam(QStringLiteral("N"), name.isEmpty() ? QVariant() : QVariant(name));
        q.setParam(QStringLiteral("D"), daysFromToday(inputDay));
        // Only notes (KEY_SEQ 0) get 99991231 as their output date. Every other row gets an empty
        // QString.
        q.setParam(QStringLiteral("E"), keySeq == 0 ? QStringLiteral("99991231") : QString());
        q.setParam(QStringLiteral("R"), remark);
        q.execSql();
    }
    template <widgets::ColumnEnum E> static QStringList columnOf(widgets::Grid *grid, E col)
    {
        return sortedGridColumn(widgets::TypedGrid<E>(grid), col);
    }
    template <widgets::ColumnEnum E> static void type(widgets::Grid *grid, int row, E col, const QString &text)
    {
        // Writes through the model with EditRole, the way a cell edit does, at the index the typed
        // grid resolves for the enum column.
        grid->model()->setData(widgets::TypedGrid<E>(grid).modelIndex(row, col), text, Qt::EditRole);
    }

    ScriptedPrompter prompter;
};
