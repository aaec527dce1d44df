#pragma once

#include "framework/bases/ZZI010.h"
#include "platform/db/StoredProc.h"

// Base of the screens whose whole job is one server call: the descendant
// validates its inputs, sets prcProc's parameters and calls this save, then
// reads IsSaved to tell the user the run is complete.
class TfrmCZI090 : public TfrmZZI010
{
    Q_OBJECT
public:
    explicit TfrmCZI090(QWidget *parent = nullptr);

    void bbtSaveClick() override;
    void edtExit(QWidget *control) override;

    db::Query qryTemp;
    db::StoredProc prcProc;
    // False from the start of a save; true once its work is committed.
    bool IsSaved = false;
};
