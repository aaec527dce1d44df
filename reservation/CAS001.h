#pragma once

#include "reservation/CAI010.h"

// The room reservation desk (caption "객실 예약입력조회"): the reservation
// entry reduced to hotel rooms. It shares the entry's controls, state and
// routines and differs only where its handlers below and its hotel part
// (in CAS001.cpp) say so: no options,
// quotas, points or SMS, a Golf tab that snaps back to the Hotel page, the
// telephone (not the mobile number) required, and its own save procedure.
class TfrmCAS001 : public TfrmCAI010
{
    Q_OBJECT
public:
    explicit TfrmCAS001(QWidget *parent = nullptr);

    void pgcMainChange() override;
    void HotelTabExtras() override;
    void edtExit(QWidget *control) override;
    void ReportSaved() override {} // no search follows the save: the status bar keeps its text

private:
    void dropEntryOnlyControls();
};
