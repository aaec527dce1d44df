#pragma once

#include "framework/bases/CZI010.h"

#include <QList>
#include <QStringList>

namespace widgets
{
class CodeCombo;
}

// 객실요금 관리: room charges of one season and kind of stay as a matrix of
// guest types by room types; every cell is written back as one menu price.
class TfrmCXI080 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXI080(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtAddClick() override;
    void bbtExcelClick();
    void wcbhotelChange();

    widgets::CodeCombo *wcbhotel = nullptr;
    widgets::CodeCombo *wcbseason = nullptr;
    widgets::CodeCombo *wcbrent = nullptr;
    QPushButton *bbtExcel = nullptr;

    // A hotel's room types as the columns show them.
    struct RoomGroup {
        QString hotel, title;
        QStringList roomTypes;
    };
    // One item of the hotel list: grouped (a band per hotel above its room
    // types) or a single hotel with one blank column after its room types.
    struct Layout {
        QString name, value;
        bool grouped = false;
        QList<RoomGroup> groups;
    };

protected:
    TfrmCXI080(QWidget *parent, const QString &objectName, const QList<Layout> &layouts);
    void SaveChanges() override;

private:
    static Variant screenVariant();
    const Layout &layout() const;
    void applyLayout();
    // Price columns of the layout: the grid column and its room type and hotel.
    struct PriceCell {
        int column;
        QString hotel, roomType;
    };
    QList<PriceCell> priceCells() const;

    QList<Layout> m_layouts;
    int m_layoutIndex = -1;
};
