/*
 * Builds the weekend applicant print: a master band with one line per application and, under each
 * line, a sub-detail band of that application's detail rows. The constructor lays out both bands.
 * OpenDetail runs after qryDetail's SQL is set, reads every detail row once and indexes them by
 * application, so each master record pulls only its own rows.
 */
#include "weekend/CCP030.h"

#include "framework/kit/ListPrint.h"
#include "platform/db/Query.h"

#include <QHash>

TfrmCCP030::TfrmCCP030(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCCP030"));
    qrlTitle->caption = QStringLiteral("주말(공휴일) 신청자 ");
    framework::listprint::layOutColumns(*this,
                                        {{QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 23},
                                         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 21},
                                         {QStringLiteral("점수"), QStringLiteral("LOT_SCORE"), 13},
                                         {QStringLiteral("상태"), QStringLiteral("STATUS_NAME"), 13},
                                         {QStringLiteral("내장객"), QStringLiteral("GUEST_NAME"), 21},
                                         {QStringLiteral("연락처"), QStringLiteral("GUEST_TEL_NO"), 27,
                                          framework::listprint::maskedOf(QStringLiteral("GUEST_TEL_NO"))},
                                         {QStringLiteral("비고"), QStringLiteral("REMARKS"), 79}},
                                        {.titleTop = 1, .centreTitles = false});
    qrbSubDetail = qrpReport->addBand(report::BandKind::SubDetail, QStringLiteral("qrbSubDetail"), 5);
    struct Column {
        const char *field;
        double width;
        framework::listprint::Format format;
    };
    const Column columns[] = {{"COME_DATE", 22, framework::listprint::dateOf(QStringLiteral("COME_DATE"))},
                              {"COME_TIME", 12, {}},
                              {"COURSE_CODE", 10, {}},
                              {"GOLF_RSV_NO", 22, {}},
                              {"CHECKIN_DATE", 22, framework::listprint::dateOf(QStringLiteral("CHECKIN_DATE"))},
                              {"NIGHTS", 10, {}},
                              {"ROOM_TYPE", 12, {}},
                              {"ROOM_CNT", 10, {}},
                              {"HOTEL_RSV_NO", 22, {}}};
    // Sub-detail fields start 24 units in and sit side by side, each drawn one unit narrower than
    // its slot: COME_DATE at 24 with width 21, COME_TIME at 46 with width 11, and so on until the
    // last slot ends at 166.
    double left = 24;
    for (const Column &c : columns) {
        auto *field =
            qrbSubDetail->add<report::ReportField>(QStringLiteral("qrdSub") + QLatin1String(c.field),
                                                   QRectF(left, 0.5, c.width - 1, 4), QString::fromLatin1(c.field));
        field->formatter = c.format;
        left += c.width;
    }
    // Without a database qryDetail stays empty, and OpenDetail dereferences it, so that call needs
    // a form built with a database.
    if (database) qryDetail = std::make_unique<db::Query>(*database);
}

void TfrmCCP030::OpenDetail()
{
    qryDetail->close();
    qryDetail->open();
    cdsDetail = report::ReportData::fromQuery(*qryDetail);
    qryDetail->close();
    // An application is known by its day and number together.
    const auto key = [](const QVariant &date, const QVariant &seq) {
        // For example, a WAIT_DATE of 20240106 and a WAIT_SEQ of 3 give the key 20240106/3.
        return db::variantText(date) + u'/' + db::variantText(seq);
    };
    // Row indexes of cdsDetail for each application, in the order the query returned them.
    QHash<QString, QList<int>> byApplication;
    for (int r = 0; r < cdsDetail.rowCount(); ++r)
        byApplication[key(cdsDetail.value(r, QStringLiteral("WAIT_DATE")),
                          cdsDetail.value(r, QStringLiteral("WAIT_SEQ")))]
            .append(r);
    qrbSubDetail->data = &cdsDetail;
    // The map and the key lambda are captured by value, so the lookup outlives this call; a master
    // record with no detail rows gets an empty list.
    qrbSubDetail->rowsFor = [byApplication, key](const report::ReportRecord &master) {
        return byApplication.value(
            key(master.value(QStringLiteral("WAIT_DATE")), master.value(QStringLiteral("WAIT_SEQ"))));
    };
}
