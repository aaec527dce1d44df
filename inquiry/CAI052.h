#pragma once

#include "inquiry/CAI050.h"

// 단체예약블럭 HISTORY: the logged changes of the group room blocks, read-only.
class TfrmCAI052 : public TfrmCAI050
{
    Q_OBJECT
public:
    explicit TfrmCAI052(QWidget *parent = nullptr);

protected:
    QString selectPart() const override;
    QString orderPart() const override { return QStringLiteral("ORDER BY m.EVENT_NO, m.SEQ_NO, m.KEY_SEQ"); }
};
