#pragma once

#include "platform/print/ReportBases.h"

// 회원 사용 실적 조회, printed: the member usage history as listed.
class TfrmCDP010 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCDP010(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
