/*
 * Declares the golf waiting-list entry screen. It fills in WaitEntryScreen's protected hooks for
 * building, showing, writing, defaulting and checking its own panel fields, and adds charge and
 * rate code lookups plus a row copy. Each code has an edit, a name label and a '...' button, and a
 * filled label is what marks the code as valid.
 */
#pragma once

#include "waitlist/WaitEntry.h"

#include <QStringList>

// 골프 대기자 등록: the golf waiting list.
class TfrmCCI020 : public waitlist::WaitEntryScreen
{
    Q_OBJECT
public:
    explicit TfrmCCI020(QWidget *parent = nullptr);

    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void bbtCopyClick();
    void sbtChargeGubunClick();
    void sbtRateGubunClick();

    widgets::MaskEdit *wmeComeDate = nullptr;
    widgets::MaskEdit *wmeComeTime = nullptr;
    widgets::Edit *wedCourseCode = nullptr;
    widgets::Edit *wedPersonCnt = nullptr;
    widgets::Edit *wedChargeGubun = nullptr;
    widgets::Label *wlbChargeGubun = nullptr;
    QToolButton *sbtChargeGubun = nullptr;
    widgets::Edit *wedRateGubun = nullptr;
    widgets::Label *wlbRateGubun = nullptr;
    QToolButton *sbtRateGubun = nullptr;
    QPushButton *bbtCopy = nullptr;
    // Filled by fillValueLists; a typed course must appear here.
    QStringList CourseCodes;

protected:
    void buildOwnFields(QGridLayout *form) override;
    QString searchStatement(const QString &filters) const override;
    void fillValueLists() override;
    void showOwnFields(int row) override;
    void writeOwnFields(int row) override;
    void setOwnDefaults() override;
    void checkOwnFields() override;
    void takeMember() override;
    QWidget *firstField() const override;

private:
    void lookupChargeKind(bool force);
    void lookupRateKind();
};
