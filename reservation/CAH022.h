#pragma once

#include "framework/bases/CZI010.h"
#include "reservation/ModalScreen.h"

class QLabel;

// Complimentary family-hotel nights of a golf special member in the current
// membership year against the allowance, and the nights left. Read-only;
// shown modally through exec().
class TfrmCAH022 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCAH022(QWidget *parent = nullptr);

    int exec() { return m_modal.exec(); }
    void bbtSearchClick() override;
    void bbtCloseClick() override { m_modal.finish(0); }

    // The member number; its first eight characters count together.
    QString MemberNo;

    QLabel *lbl_remain = nullptr;

protected:
    void FormShow() override;

private:
    reservation::ModalScreen m_modal{*this};
};
