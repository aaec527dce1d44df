#pragma once

#include "framework/bases/ZZH000.h"
#include "platform/widgets/TypedGrid.h"

class QLabel;
class QProgressBar;

namespace widgets
{
class Grid;
}

// The travel agency's virtual-card sheet: loads it into a grid and notes
// each card on the matching hotel reservation and its deposit rows. The
// notes keep only a masked card number and the agency's reference; the
// card number and validity go enciphered into the deposit's card columns,
// and the CVC is never stored.
class TfrmCBH010 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmCBH010(QWidget *parent = nullptr);

    // Grid columns the save reads (sheet columns F to J).
    enum class Col { CardNo = 6, ValidYear = 7, Cvc = 8, Amount = 9, AgencyRsvNo = 10 };
    static constexpr int Columns = 13;

    void btnLoadClick();
    void btnSaveClick();

    // A file's rows into the grid, as the load does after the file was chosen.
    void LoadGridFromExcel(const QString &fileName);

    QPushButton *btnLoad = nullptr;
    QPushButton *btnSave = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *lblCount = nullptr;
    widgets::Grid *rgrGrid = nullptr;
    widgets::TypedGrid<Col> rgrGridCols;
};

namespace payment
{
// What the import writes into remarks: its bracket, then at most 200
// characters of the old remarks from just after their first "]".
QString CardImportRemarks(const QString &bracket, const QString &oldRemarks);
// A card number shown with all but its last four digits hidden.
QString MaskCardNumber(const QString &cardNo);
} // namespace payment
