/*
 * Declares the hotel waiting-list entry screen: the public widgets of its hotel, room, date, count
 * and guest-type fields, its change and exit handlers, and the WaitEntryScreen hooks it overrides.
 */
#pragma once

#include "waitlist/WaitEntry.h"

#include <QHash>

// 호텔 대기자 등록: the hotel waiting list.
class TfrmCCI010 : public waitlist::WaitEntryScreen
{
    Q_OBJECT
public:
    explicit TfrmCCI010(QWidget *parent = nullptr);

    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtGuestTypeClick();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::MaskEdit *wmeCheckInDate = nullptr;
    widgets::Edit *wedNights = nullptr;
    widgets::Edit *wedRoomCnt = nullptr;
    widgets::Edit *wedGuestType = nullptr;
    // Shows the resolved guest-type name; empty means the code in wedGuestType is not resolved.
    widgets::Label *wlbGuestType = nullptr;
    QToolButton *sbtGuestType = nullptr;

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
    // Resolves wedGuestType into its name; force makes it run even while a name is shown.
    void lookupGuestType(bool force);
};
