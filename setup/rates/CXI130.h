#pragma once

#include "framework/bases/CZI010.h"

#include <QHash>
#include <QStringList>

namespace widgets
{
class CodeCombo;
}

// 패키지 요금 관리: package prices per hotel, season, package, discount
// kind, room type and number of persons, saved row by row through PR_CZI040_01.
class TfrmCXI130 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXI130(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbseason = nullptr;
    widgets::CodeCombo *wcbpkgGubun = nullptr;

protected:
    void FormShow() override;
    // A changed key is sent as the deletion of the stored key and the
    // addition of the new one: the procedure finds rows by the key it is given.
    void SaveChanges() override;

private:
    QStringList keyOf(const QStringList &cells) const;
    void rememberStoredKeys();

    QHash<int, QStringList> m_storedKeys; // row id -> the key the database holds
};
