#pragma once

#include "platform/print/Report.h"

#include <QObject>
#include <QString>

namespace db
{
class Database;
}

namespace lottery
{

// What a result list hands its letter: the search as the screen shows it.
struct LetterSearch {
    QString upjangCode;
    QString commodityType; // empty: every product
    QString lotCnt;
    QString memberNoFrom, memberNoTo; // empty: no bound
    bool variant1 = true;             // the screen's first radio button
};

// Result letters of a lottery round: one page per application, addressed for
// mailing, one line per wish of the chosen hotel. The four letters share the
// page and differ in their selection, order, address lines and village mark.
class LotLetter : public QObject
{
    Q_OBJECT
public:
    enum class Channel { Any, Internet, NotInternet };
    enum class Mark { None, Village, VillageShort };
    struct Setup {
        QString name;
        Channel channel = Channel::Any;
        Mark mark = Mark::None;
        bool splitAddress = false;   // address1 over two lines before address2
        bool withoutZipOnly = false; // only applications without a zip code
        QString order1, order2;      // ORDER BY of the two variants
    };

    ~LotLetter() override;

    // Reads the letter rows of the search.
    void Open(db::Database &database, const LetterSearch &search);
    void Preview();
    bool ExportPdf(const QString &path);

    report::Report *qrpReport = nullptr;
    report::ReportBand *GroupHeaderBand1 = nullptr;
    report::ReportBand *DetailBand1 = nullptr;
    report::ReportLabel *qrlOffice = nullptr;
    report::ReportData cdsQuery;

protected:
    LotLetter(const Setup &setup, QObject *parent);

private:
    void buildHeader();
    void buildDetail();
    Setup m_setup;
};

} // namespace lottery

class TfrmCFP060 : public lottery::LotLetter
{
    Q_OBJECT
public:
    explicit TfrmCFP060(QObject *parent = nullptr);
};

class TfrmCFP160 : public lottery::LotLetter
{
    Q_OBJECT
public:
    explicit TfrmCFP160(QObject *parent = nullptr);
};

class TfrmCFP170 : public lottery::LotLetter
{
    Q_OBJECT
public:
    explicit TfrmCFP170(QObject *parent = nullptr);
};

class TfrmCFP260 : public lottery::LotLetter
{
    Q_OBJECT
public:
    explicit TfrmCFP260(QObject *parent = nullptr);
};
